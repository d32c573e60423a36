"""Where the pipeline finds its sources and writes its results."""

import os

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(os.path.dirname(TOOLS_DIR))
CONTENT_DIR = os.path.join(REPO_DIR, "content")
ASSETS_DIR = os.path.join(REPO_DIR, "assets")

# Everything the pipeline owns under assets/ (used by the reproducibility check to spot stale files).
GENERATED_ROOTS = ["ui", "backgrounds", "audio", "cursor", "fonts", "fx/textures", "strings.xml"]
