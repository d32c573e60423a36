"""Runs the art generators under content/art and rasterises their SVG with rsvg-convert.

A generator is a Python file with a function build(sink). It hands finished drawings to the sink:
sink.image(name, svg) for a still PNG, sink.sheet(name, frames, ...) for an animated texture (one
sheet PNG plus the XML sequence the engine reads). Names are relative to the output folder.
"""

import importlib.util
import os
import subprocess
import sys

from .svg import Svg, g, translate


def load_generator(path):
    name = "content_" + os.path.relpath(path).replace(os.sep, "_").replace(".", "_")
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    if not hasattr(module, "build"):
        raise SystemExit(f"{path}: an art generator needs a build(sink) function")
    return module


class ArtSink:
    def __init__(self, out_dir, work_dir, keep_svg=False):
        self.out_dir = out_dir
        self.work_dir = work_dir
        self.keep_svg = keep_svg
        self.jobs = []          # (svg path, png path)
        self.written = []

    def _target(self, name):
        target = os.path.join(self.out_dir, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        self.written.append(name)
        return target

    def image(self, name, svg):
        """name: 'ui/buttons/large_up.png'; svg: an Svg document or its text."""
        text = svg.text() if isinstance(svg, Svg) else svg
        work = os.path.join(self.work_dir, name[:-4] + ".svg")
        os.makedirs(os.path.dirname(work), exist_ok=True)
        with open(work, "w", encoding="utf-8") as f:
            f.write(text)
        self.jobs.append((work, self._target(name)))

    def text_file(self, name, text):
        with open(self._target(name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)

    def sheet(self, name, frames, frame_w, frame_h, reg, delay_ms, columns=None, script=None,
              frame_names=None):
        """An animated texture: name 'ui/menu/seagull' gives seagull.xml and seagull_sheet.png.

        frames: SVG fragments drawn in a frame_w x frame_h box; reg: the registration point (x, y)
        inside a frame; delay_ms: time per frame of the looping default animation "DoAnim".
        """
        count = len(frames)
        columns = columns or min(count, max(1, 1024 // frame_w))
        rows = (count + columns - 1) // columns
        width, height = columns * frame_w, rows * frame_h
        if width > 1024 or height > 1024:
            raise SystemExit(f"{name}: sheet {width}x{height} is larger than a 1024 texture")
        base = os.path.basename(name)
        doc = Svg(width, height, name=base)
        rects = []
        for i, frame in enumerate(frames):
            x, y = (i % columns) * frame_w, (i // columns) * frame_h
            rects.append((x, y))
            doc.add(g(frame, transform=translate(x, y)))
        self.image(name + "_sheet.png", doc)
        script = script or default_loop_script(count, delay_ms)
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 f'<sequence name="{base}" source="{base}_sheet.png">',
                 f'  <img name="{base}_sheet.png" regx="{reg[0]}" regy="{reg[1]}" w="{width}" h="{height}"/>',
                 "  <framelist>"]
        for i, (x, y) in enumerate(rects):
            fname = frame_names[i] if frame_names else f"{base}_{i + 1:02d}"
            lines.append(f'    <frame name="{fname}" x="{x}" y="{y}" w="{frame_w}" h="{frame_h}" '
                         f'regx="{reg[0]}" regy="{reg[1]}"/>')
        lines.append("  </framelist>")
        lines.append(f"  <script>\n{script}  </script>")
        lines.append("</sequence>")
        self.text_file(name + ".xml", "\n".join(lines) + "\n")

    def rasterise(self, jobs=2):
        from concurrent.futures import ThreadPoolExecutor
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            list(pool.map(_rsvg, self.jobs))


def default_loop_script(count, delay_ms):
    """Loops through every frame; delay() sets the time per frame, frames{} plays the list."""
    frames = ",".join(str(i) for i in range(1, count + 1))
    return ("function DoAnim()\n"
            "    while true do\n"
            f"        delay({delay_ms});\n"
            f"        frames{{{frames}}};\n"
            "    end\n"
            "end\n")


def _rsvg(job):
    svg_path, png_path = job
    result = subprocess.run(["rsvg-convert", "--format", "png", "-o", png_path, svg_path],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise SystemExit(f"rsvg-convert failed on {svg_path}")
