"""Where the pipeline finds its sources and writes its results."""

import os

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(os.path.dirname(TOOLS_DIR))
CONTENT_DIR = os.path.join(REPO_DIR, "content")
ASSETS_DIR = os.path.join(REPO_DIR, "assets")

# sunreef-tool as `make` builds it; it converts the fonts and packs the sprite sheets.
DEFAULT_TOOL = os.path.join(REPO_DIR, "build", "sunreef-tool")

# Everything the pipeline owns under assets/ (used by the reproducibility check to spot stale files).
GENERATED_ROOTS = ["ui", "backgrounds", "audio", "cursor", "fonts", "fx/textures", "strings.xml"]
# The level art of the resort's places and things (content/art/stations) and the level effects
# (content/fx/level); the level scripts beside them are written by hand.
GENERATED_ROOTS += ["level/core/common/textures", "level/core/common/particles"]
GENERATED_ROOTS += [f"level/core/{area}/{kind}" for area in ("club", "pool", "beach")
                    for kind in ("stations", "items", "particles")]
GENERATED_ROOTS += [f"level/core/beach/textures/{name}.{ext}" for name in ("fishingboat", "jetBike", "windsurfer")
                    for ext in ("png", "xml")]
