"""Where the pipeline finds its sources and writes its results."""

import os

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(os.path.dirname(TOOLS_DIR))
CONTENT_DIR = os.path.join(REPO_DIR, "content")
ASSETS_DIR = os.path.join(REPO_DIR, "assets")

# sunreef-tool as `make` builds it; it converts the fonts and packs the sprite sheets.
DEFAULT_TOOL = os.path.join(REPO_DIR, "build", "sunreef-tool")

# Everything the pipeline owns under assets/ (used by the reproducibility check to spot stale files).
GENERATED_ROOTS = ["ui", "backgrounds", "characters", "audio", "cursor", "fonts", "fx/textures", "strings.xml"]
