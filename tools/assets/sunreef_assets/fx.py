"""The particle pictures of the effects: content/fx/*.svg rasterised into fx/textures/, with the
animation files (content/fx/*.xml) of the animated ones copied beside their sheets; and the level
effects: the particle scripts under content/fx/level/ copied to the same place under assets/level/."""

import glob
import os
import shutil

from .art import rasterise_svg_files
from .paths import CONTENT_DIR

SOURCE_DIR = os.path.join(CONTENT_DIR, "fx")
TARGET = "fx/textures"
LEVEL_SOURCE = os.path.join(SOURCE_DIR, "level")


def build_all(out_dir, jobs=2):
    folder = os.path.join(out_dir, TARGET)
    os.makedirs(folder, exist_ok=True)
    written, pictures = [], []
    for svg in sorted(glob.glob(os.path.join(SOURCE_DIR, "*.svg"))):
        name = os.path.splitext(os.path.basename(svg))[0] + ".png"
        pictures.append((svg, os.path.join(folder, name)))
        written.append(f"{TARGET}/{name}")
    rasterise_svg_files(pictures, jobs)
    for xml in sorted(glob.glob(os.path.join(SOURCE_DIR, "*.xml"))):
        shutil.copyfile(xml, os.path.join(folder, os.path.basename(xml)))
        written.append(f"{TARGET}/{os.path.basename(xml)}")
    for script in sorted(glob.glob(os.path.join(LEVEL_SOURCE, "**", "*.lua"), recursive=True)):
        name = "level/" + os.path.relpath(script, LEVEL_SOURCE).replace(os.sep, "/")
        os.makedirs(os.path.dirname(os.path.join(out_dir, name)), exist_ok=True)
        shutil.copyfile(script, os.path.join(out_dir, name))
        written.append(name)
    return written
