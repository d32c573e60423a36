"""Shared sprite-sheet pages: many animated textures cut from a few large pictures.

A generator hands the sink a list of AtlasSequence (sink.atlas): each is one animated texture (an
XML sequence with its own Lua script) whose frames all share one canvas. The sink rasterises every
different frame once, trims the transparent margins, spreads the sequences over as few pages of at
most 1024 x 1024 as it can (a sequence never spans two pages), packs each page with `sunreef-tool
anim sheet`, and writes one XML per sequence that cuts its frames out of its page. The engine caches
a picture by name, so all the sequences of one page share one texture in memory.

Trimming keeps what the game relies on: a picture whose registration point is the canvas centre is
placed by its height (a station stands its picture's bottom on its position), so every frame of a
sequence keeps the canvas's bottom edge and one common height (the top is cut to the highest pixel
of all the frames of its crop group, an even height), while each frame's sides are cut to its own
pixels and its registration point moved to match.
"""

import hashlib
import os
import xml.etree.ElementTree as ET
from dataclasses import dataclass

from .pngio import alpha_bounds, read_rgba, write_rgba
from .tool import run_tool

PAGE_SIDE = 1024        # the engine's largest texture side
PADDING = 1             # the packer's gap between frames


@dataclass
class AtlasSequence:
    """One animated texture: `frames` are SVG fragments drawn on a width x height canvas (scripts
    number them from 1); `script` holds one Lua function per animation name; `reg` is the
    registration point, the canvas centre when None (a picture is then centred like a still image, and
    its frames are trimmed); sequences with the same `crop_group` are cut to the same height (a
    station's levels and their previews)."""
    name: str
    width: int
    height: int
    frames: list
    script: str
    reg: tuple = None
    crop_group: str = None


def next_power_of_two(n):
    p = 1
    while p < n:
        p <<= 1
    return p


def shelf_fits(sizes, side=PAGE_SIDE, padding=PADDING):
    """Whether pictures of these (w, h) sizes fit one page the way the packer lays them out: tallest
    first, in shelves from the top, trying every power-of-two row width up to the page side."""
    if not sizes:
        return True
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    widest = max(w for w, _ in sizes)
    row = next_power_of_two(widest)
    while row <= side:
        x = y = shelf = 0
        for i in order:
            w, h = sizes[i]
            if x > 0 and x + w > row:
                y += shelf + padding
                x = shelf = 0
            shelf = max(shelf, h)
            x += w + padding
        if next_power_of_two(y + shelf) <= side:
            return True
        row *= 2
    return False


def unique_frames(sequence):
    """Frame key (hash of the drawing) per frame, so repeated drawings are drawn and stored once."""
    return [hashlib.sha1(f"{sequence.width}x{sequence.height}:{svg}".encode("utf-8")).hexdigest()[:16]
            for svg in sequence.frames]


def assign_pages(sequences, frames_of, size_of):
    """Sequences (largest first) go to the first page they fit on; frames_of(seq) lists its picture
    keys, size_of(key) their sizes. Returns lists of sequences."""
    def area(seq):
        return sum(size_of(k)[0] * size_of(k)[1] for k in set(frames_of(seq)))

    pages = []          # [sequences, {key: (w, h)}]
    for seq in sorted(sequences, key=lambda s: (-area(s), s.name)):
        own = {k: size_of(k) for k in frames_of(seq)}
        if not shelf_fits(list(own.values())):
            raise SystemExit(f"atlas: the frames of {seq.name} do not fit one {PAGE_SIDE} x {PAGE_SIDE} page")
        for page in pages:
            merged = dict(page[1], **own)
            if shelf_fits(list(merged.values())):
                page[0].append(seq)
                page[1] = merged
                break
        else:
            pages.append([[seq], own])
    return [sorted(page[0], key=lambda s: s.name) for page in pages]


def sequence_xml(name, page_png, page_w, page_h, frames, script):
    """The engine's sequence XML; frames: (name, x, y, w, h, regx, regy)."""
    def esc(text):
        out = []
        for ch in text:
            if ch == "&":
                out.append("&amp;")
            elif ch == "<":
                out.append("&lt;")
            elif ch == ">":
                out.append("&gt;")
            elif ch == '"':
                out.append("&quot;")
            elif ch == "'":
                out.append("&apos;")
            elif ord(ch) < 32:
                out.append(f"&#{ord(ch)};")
            else:
                out.append(ch)
        return "".join(out)

    first = frames[0]
    lines = [f'<sequence name="{esc(name)}">',
             f'  <img name="{esc(page_png)}" regx="{first[5]}" regy="{first[6]}" w="{page_w}" h="{page_h}"/>',
             "  <framelist>"]
    for fname, x, y, w, h, rx, ry in frames:
        lines.append(f'    <frame name="{esc(fname)}" x="{x}" y="{y}" w="{w}" h="{h}" regx="{rx}" regy="{ry}"/>')
    lines.append("  </framelist>")
    lines.append(f'  <script luascript="{esc(script)}"/>')
    lines.append("</sequence>")
    return "\n".join(lines) + "\n"


class Atlas:
    """The sequences of one folder and page prefix, from one generator."""

    def __init__(self, folder, prefix, sequences, work_dir):
        names = [s.name for s in sequences]
        if len(set(names)) != len(names):
            raise SystemExit(f"atlas {folder}/{prefix}: two sequences share a name")
        self.folder = folder
        self.prefix = prefix
        self.sequences = sequences
        self.work_dir = os.path.join(work_dir, "atlas", folder.replace("/", "_") + "_" + prefix)
        os.makedirs(self.work_dir, exist_ok=True)
        self.keys = {seq.name: unique_frames(seq) for seq in sequences}

    def drawings(self, make_svg_text):
        """(svg path, png path) of every different frame; make_svg_text(width, height, name, fragment)."""
        jobs, seen = [], set()
        for seq in self.sequences:
            for key, svg in zip(self.keys[seq.name], seq.frames):
                if key in seen:
                    continue
                seen.add(key)
                svg_path = os.path.join(self.work_dir, key + ".svg")
                with open(svg_path, "w", encoding="utf-8") as f:
                    f.write(make_svg_text(seq.width, seq.height, key, svg))
                jobs.append((svg_path, self.png(key)))
        return jobs

    def png(self, key):
        return os.path.join(self.work_dir, key + ".png")

    def trim(self):
        """Cuts every frame to its pixels (see the module's notes); returns per sequence the list of
        (picture key, width, height, regx, regy) of its frames."""
        bounds, pixels = {}, {}
        for keys in self.keys.values():
            for key in keys:
                if key not in pixels:
                    w, h, rows = read_rgba(self.png(key))
                    pixels[key] = rows
                    bounds[key] = alpha_bounds(w, h, rows)
        tops = {}
        for seq in self.sequences:
            group = seq.crop_group or seq.name
            seq_top = min((bounds[k][1] for k in self.keys[seq.name] if bounds[k]), default=0)
            tops[group] = min(tops.get(group, seq_top), seq_top)
        out = {}
        for seq in self.sequences:
            if seq.reg is not None:
                out[seq.name] = [(k, seq.width, seq.height, seq.reg[0], seq.reg[1]) for k in self.keys[seq.name]]
                continue
            if seq.width % 2 or seq.height % 2:
                raise SystemExit(f"atlas: {seq.name} needs an even canvas ({seq.width} x {seq.height})")
            top = max(0, tops[seq.crop_group or seq.name] - 1)
            top -= top % 2
            height = seq.height - top
            frames = []
            for key in self.keys[seq.name]:
                box = bounds[key] or (seq.width // 2 - 1, seq.height - 2, seq.width // 2 + 1, seq.height)
                x0, x1 = max(0, box[0] - 1), min(seq.width, box[2] + 1)
                cut = f"{key}-{x0}-{top}"
                if not os.path.exists(self.png(cut)):
                    write_rgba(self.png(cut), pixels[key], x0, top, x1, seq.height)
                frames.append((cut, x1 - x0, height, seq.width // 2 - x0, height // 2))
            out[seq.name] = frames
        return out

    def pack(self, tool, target):
        """Packs the pages; target(name) gives the output path of a file name and records it."""
        frames = self.trim()
        sizes = {key: (w, h) for seq_frames in frames.values() for key, w, h, _, _ in seq_frames}
        pages = assign_pages(self.sequences, lambda seq: [f[0] for f in frames[seq.name]], lambda key: sizes[key])
        for number, page in enumerate(pages, 1):
            page_name = f"{self.prefix}{number}"
            keys = []
            for seq in page:
                for key, *_ in frames[seq.name]:
                    if key not in keys:
                        keys.append(key)
            base = os.path.join(self.work_dir, page_name)
            run_tool(tool, ["anim", "sheet", base, *[self.png(k) for k in keys]], f"atlas page {self.folder}/{page_name}")
            root = ET.parse(base + ".xml").getroot()
            img = root.find("img")
            page_w, page_h = int(img.get("w")), int(img.get("h"))
            rects = {f.get("name"): tuple(int(f.get(a)) for a in ("x", "y", "w", "h"))
                     for f in root.find("framelist").findall("frame")}
            with open(base + ".png", "rb") as src, open(target(f"{self.folder}/{page_name}.png"), "wb") as dst:
                dst.write(src.read())
            for seq in page:
                listed = []
                for i, (key, _, _, regx, regy) in enumerate(frames[seq.name], 1):
                    x, y, w, h = rects[key]
                    listed.append((f"{seq.name}_{i:02d}", x, y, w, h, regx, regy))
                with open(target(f"{self.folder}/{seq.name}.xml"), "w", encoding="utf-8", newline="\n") as f:
                    f.write(sequence_xml(seq.name, page_name + ".png", page_w, page_h, listed, seq.script))
