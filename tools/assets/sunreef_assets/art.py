"""Runs the art generators under content/art and rasterises their SVG with rsvg-convert.

A generator is a Python file with a function build(sink). It hands finished drawings to the sink:
sink.image(name, svg) for a still PNG, sink.sheet(name, frames, ...) for an animated texture (its
frames packed by `sunreef-tool anim sheet` into one sheet PNG plus the XML sequence the engine reads),
sink.animation(name, frames, script) for a sheet whose frames each have their own canvas, registration
point and anchors and are trimmed to what they show (the characters), sink.atlas(folder, prefix,
sequences) for many animated textures sharing a few sheet pages (atlas.py). Names are relative to the
output folder.
"""

import importlib.util
import os
import subprocess
import sys

from dataclasses import dataclass, field

from .atlas import Atlas
from .svg import Svg
from .tool import run_tool


@dataclass
class SheetFrame:
    """One frame of sink.animation: SVG drawn on a width x height canvas, registered at reg (x, y);
    anchors: name -> (x, y) relative to the registration point."""
    name: str
    svg: str
    width: int
    height: int
    reg: tuple
    anchors: dict = field(default_factory=dict)


def load_generator(path):
    name = "content_" + os.path.relpath(path).replace(os.sep, "_").replace(".", "_")
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    if not hasattr(module, "build"):
        raise SystemExit(f"{path}: an art generator needs a build(sink) function")
    return module


class ArtSink:
    def __init__(self, out_dir, work_dir, tool=None):
        self.out_dir = out_dir
        self.work_dir = work_dir
        self.tool = tool        # sunreef-tool, which packs the sprite sheets
        self.jobs = []          # (svg path, png path)
        self.sheets = []        # (name, frame pngs, extra sunreef-tool arguments)
        self.atlases = []       # Atlas, packed after rasterising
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

    def sheet(self, name, frames, frame_w, frame_h, reg, delay_ms, script=None, frame_names=None):
        """An animated texture: name 'ui/menu/seagull' gives seagull.xml and its sheet seagull.png.

        frames: SVG fragments drawn in a frame_w x frame_h box; reg: the registration point (x, y)
        inside a frame; delay_ms: time per frame of the looping default animation "DoAnim". Each
        frame is rasterised on its own and `sunreef-tool anim sheet` packs them (see rasterise).
        """
        base = os.path.basename(name)
        folder = os.path.join(self.work_dir, "frames", name)
        pngs = self._frame_jobs(folder, [SheetFrame(frame_names[i] if frame_names else f"{base}_{i + 1:02d}", frame,
                                                    frame_w, frame_h, reg) for i, frame in enumerate(frames)])
        script_path = os.path.join(folder, "script.lua")
        with open(script_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(script or default_loop_script(len(frames), delay_ms))
        self.sheets.append((name, pngs, ["--reg", f"{reg[0]},{reg[1]}", "--script", script_path]))

    def animation(self, name, frames, script):
        """An animated texture of SheetFrames, trimmed to their visible pixels when packed, with the
        Lua script that plays its animations (frame numbers count from 1 in the order given)."""
        folder = os.path.join(self.work_dir, "frames", name)
        pngs = self._frame_jobs(folder, frames)
        info = []
        for frame in frames:
            anchors = "".join(f" {key}={x},{y}" for key, (x, y) in sorted(frame.anchors.items()))
            info.append(f"{frame.name} {frame.reg[0]},{frame.reg[1]}{anchors}\n")
        script_path = os.path.join(folder, "script.lua")
        info_path = os.path.join(folder, "frames.txt")
        with open(script_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(script)
        with open(info_path, "w", encoding="utf-8", newline="\n") as f:
            f.writelines(info)
        self.sheets.append((name, pngs, ["--trim", "--layout", "skyline", "--frame-info", info_path, "--script",
                                          script_path]))

    def _frame_jobs(self, folder, frames):
        """Writes each frame's SVG document into folder and queues it; returns the PNG paths."""
        os.makedirs(folder, exist_ok=True)
        pngs = []
        for frame in frames:
            doc = Svg(frame.width, frame.height, name=frame.name)
            doc.add(frame.svg)
            svg_path = os.path.join(folder, frame.name + ".svg")
            with open(svg_path, "w", encoding="utf-8") as f:
                f.write(doc.text())
            pngs.append(os.path.join(folder, frame.name + ".png"))
            self.jobs.append((svg_path, pngs[-1]))
        return pngs

    def atlas(self, folder, prefix, sequences):
        """Animated textures (atlas.AtlasSequence) that share sheet pages: folder/NAME.xml for each
        sequence, folder/PREFIX1.png, PREFIX2.png ... for the pages."""
        atlas = Atlas(folder, prefix, sequences, self.work_dir)

        def svg_text(width, height, name, fragment):
            doc = Svg(width, height, name=name)
            doc.add(fragment)
            return doc.text()

        self.jobs += atlas.drawings(svg_text)
        self.atlases.append(atlas)

    def rasterise(self, jobs=2):
        """Rasterises every drawing, then packs the frames of each sheet and atlas."""
        rasterise_svg_files(self.jobs, jobs)
        for atlas in self.atlases:
            atlas.pack(self.tool, self._target)
        for name, pngs, options in self.sheets:
            base = self._target(name + ".xml")[:-4]
            self._target(name + ".png")
            run_tool(self.tool, ["anim", "sheet", base, *pngs, *options], f"sprite sheet {name}")


def rasterise_svg_files(pairs, jobs=2):
    """pairs: (svg path, png path) at the drawing's own size, or (svg path, png path, pixel size) for a
    square picture of that size; rsvg-convert runs on `jobs` files at a time."""
    from concurrent.futures import ThreadPoolExecutor
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(_rsvg, pairs))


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
    svg_path, png_path = job[:2]
    size = ["-w", str(job[2]), "-h", str(job[2])] if len(job) > 2 else []
    result = subprocess.run(["rsvg-convert", "--format", "png", *size, "-o", png_path, svg_path],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise SystemExit(f"rsvg-convert failed on {svg_path}")
