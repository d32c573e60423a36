"""The program icon for desktops: content/icon/icon.py draws it, this step writes it into the freedesktop
hicolor theme layout (hicolor/NxN/apps/sunreef.png and hicolor/scalable/apps/sunreef.svg).

The generator has a function build(sink) like the art generators; it hands its drawings to
sink.icon(svg, sizes) (rasterised at each pixel size) and sink.scalable(svg).
"""

import os

from . import art, paths
from .svg import Svg

ICON_NAME = "sunreef"
GENERATOR = os.path.join(paths.CONTENT_DIR, "icon", "icon.py")


class IconSink:
    def __init__(self, out_dir, work_dir):
        self.out_dir = out_dir
        self.work_dir = work_dir
        self.jobs = []          # (svg path, png path, pixel size)
        self.written = []

    def _target(self, folder, extension):
        name = os.path.join("hicolor", folder, "apps", ICON_NAME + extension)
        os.makedirs(os.path.dirname(os.path.join(self.out_dir, name)), exist_ok=True)
        self.written.append(name)
        return os.path.join(self.out_dir, name)

    def scalable(self, svg):
        with open(self._target("scalable", ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg.text() if isinstance(svg, Svg) else svg)

    def icon(self, svg, sizes):
        work = os.path.join(self.work_dir, f"icon-{len(self.jobs)}.svg")
        with open(work, "w", encoding="utf-8") as f:
            f.write(svg.text() if isinstance(svg, Svg) else svg)
        for size in sizes:
            self.jobs.append((work, self._target(f"{size}x{size}", ".png"), size))


def build_all(out_dir, work_dir, jobs=2):
    """Writes the icons under out_dir; returns their names relative to it."""
    folder = os.path.join(work_dir, "icons")
    os.makedirs(folder, exist_ok=True)
    sink = IconSink(out_dir, folder)
    art.load_generator(GENERATOR).build(sink)
    art.rasterise_svg_files(sink.jobs, jobs)
    return sink.written
