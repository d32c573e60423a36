"""Where the pipeline finds its sources and writes its results."""

import glob
import os

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(os.path.dirname(TOOLS_DIR))
CONTENT_DIR = os.path.join(REPO_DIR, "content")
ASSETS_DIR = os.path.join(REPO_DIR, "assets")
# The program icon for desktops (installed with the game, not read by it).
ICONS_DIR = os.path.join(REPO_DIR, "packaging", "icons")

# sunreef-tool as `make` builds it; it converts the fonts and packs the sprite sheets.
DEFAULT_TOOL = os.path.join(REPO_DIR, "build", "sunreef-tool")

# Everything the pipeline owns under assets/: folders, files or shell-style patterns. A level's folder
# also holds hand-written scripts and graphs, so only the generated parts of it are named (a new
# generated layout's graph is added here). A full build clears these first; the reproducibility
# check uses them to spot stale files.
GENERATED_ROOTS = ["ui", "backgrounds", "characters", "audio", "cursor", "fonts", "fx/textures", "strings.xml",
                   "level/core/common/hud", "level/core/common/textures/goals",
                   "level/core/common/textures/goal_*.png", "level/core/*/scenery",
                   "level/core/club/navgraph_a.xml", "level/core/pool/navgraph_a.xml",
                   "level/core/beach/navgraph_a.xml"]
# The level art of the resort's places and things (content/art/stations) and the level effects
# (content/fx/level); the level scripts beside them are written by hand.
GENERATED_ROOTS += ["level/core/common/textures", "level/core/common/particles"]
# The sand-castle game's castles (pictures and puzzle files), distractors, beach and wave
# (content/art/sandcastle); its wave display and effects beside them are written by hand.
GENERATED_ROOTS += ["level/sandcastle/textures"]
# The drink belt's bar, belt, fruit, drinks and customers (content/art/sandwich).
GENERATED_ROOTS += ["level/sandwich/textures"]
# The rhythm drums' pads, balls, beam, hand and pool stage (content/art/ravingballs).
GENERATED_ROOTS += ["level/ravingballs/textures"]
GENERATED_ROOTS += [f"level/core/{area}/{kind}" for area in ("club", "pool", "beach")
                    for kind in ("stations", "items", "particles")]
# The story comics' panels and page background (content/art/journey); their pages are scripts.
GENERATED_ROOTS += ["level/story/textures"]
GENERATED_ROOTS += [f"level/core/beach/textures/{name}.{ext}" for name in ("fishingboat", "jetBike", "windsurfer")
                    for ext in ("png", "xml")]
# The desktop icons the pipeline owns under packaging/icons/.
ICON_ROOTS = ["hicolor"]


def generated_entries(root, roots=None):
    """The files and folders under root that roots (GENERATED_ROOTS by default) name, relative to root,
    sorted."""
    found = set()
    for entry in GENERATED_ROOTS if roots is None else roots:
        for match in glob.glob(os.path.join(glob.escape(root), entry)):
            found.add(os.path.relpath(match, root).replace(os.sep, "/"))
    return sorted(found)


def generated_files(root, roots=None):
    """Every generated file under root (of roots, GENERATED_ROOTS by default), relative to root with "/"
    separators, sorted."""
    names = set()
    for entry in generated_entries(root, roots):
        path = os.path.join(root, entry)
        if os.path.isfile(path):
            names.add(entry)
        for folder, _, files in os.walk(path):
            for f in files:
                names.add(os.path.relpath(os.path.join(folder, f), root).replace(os.sep, "/"))
    return sorted(names)
