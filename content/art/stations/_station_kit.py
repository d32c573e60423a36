"""Drawing kit of the stations, items and markers: outlined solids with one shade and one highlight,
ground shadows, sparkles, the level-0 ghost, and the sequence helpers that turn drawings into the
animated textures the game plays.

Conventions (docs/art-direction.md): ink outlines with round joins, 2.5 px around an object and
1.5 px for details; flat fills, one shade towards `shadow` on the right or lower side, one white
highlight on the upper left; crisp flat ground shadows. Every station picture stands on its origin:
the canvas's bottom centre is the station's position, the object's feet are GROUND px above it.
"""

import hashlib
import math

from sunreef_assets.atlas import AtlasSequence
from sunreef_assets.palette import lighten, darken, mix, resolve
from sunreef_assets.svg import (g, el, path, rect, circle, ellipse, polygon, outlined, num, PathBuilder,
                                round_rect_path, rounded_star, smooth)

LINE = 2.5      # outline of an object
FINE = 1.5      # outline of details
GROUND = 6      # the object's feet above the canvas bottom (room for its shadow)
SHADE = 0.3     # how far a shade mixes towards `shadow`


def _uid(kind, text):
    return kind + hashlib.sha1(text.encode("utf-8")).hexdigest()[:10]


def clipped(shape_d, *children):
    """children drawn only inside the shape (its shade and highlight). The id comes from the shape,
    so the same drawing always gives the same text."""
    inner = "".join(c for c in children if c)
    if not inner:
        return ""
    cid = _uid("c", shape_d)
    return (el("defs", el("clipPath", path(shape_d), id=cid)) + g(inner, clip_path=f"url(#{cid})"))


def solid(d, colour, line=LINE, shade=None, hi=None, hi_opacity=0.55, extra=(), shade_amount=SHADE):
    """A filled outlined shape; `shade` and `hi` are path data clipped to it (the shade side and the
    highlight); `extra` are more fragments clipped to it (stripes, patterns)."""
    inside = list(extra)
    if shade:
        inside.append(path(shade, fill=darken(colour, shade_amount)))
    if hi:
        inside.append(path(hi, fill="white", fill_opacity=hi_opacity))
    return g(path(d, fill=colour), clipped(d, *inside), path(d, fill="none", **outlined(line)) if line else "")


def rr(x, y, w, h, r):
    return round_rect_path(x, y, w, h, r)


def poly(points, close=True):
    pb = PathBuilder().M(*points[0])
    for p in points[1:]:
        pb.L(*p)
    if close:
        pb.Z()
    return pb.d


def box(x, y, w, h, colour, r=3, line=LINE, side=0.26, bottom=0.0, hi=True, extra=(), shade_amount=SHADE):
    """A rounded box seen from the front: the right `side` fraction (and the lower `bottom` fraction)
    in shade, a highlight strip along the upper left."""
    d = rr(x, y, w, h, r)
    shade = []
    if side:
        shade.append(rr(x + w * (1 - side), y - 2, w * side + 4, h + 4, 0))
    if bottom:
        shade.append(rr(x - 2, y + h * (1 - bottom), w + 4, h * bottom + 4, 0))
    highlight = None
    if hi:
        inset = min(3.0, w * 0.12, h * 0.12)
        highlight = rr(x + inset, y + inset, max(2.0, min(w * 0.12, 6)), max(2.0, h - inset * 2 - h * bottom), 2)
    return solid(d, colour, line, " ".join(shade) if shade else None, highlight, extra=extra,
                 shade_amount=shade_amount)


def slab(x, y, w, depth, colour, line=LINE, r=3):
    """The top of a counter or table seen a little from above: a lit band with a thin front edge."""
    d = rr(x, y, w, depth, r)
    edge = rr(x - 2, y + depth * 0.62, w + 4, depth, 0)
    hi = rr(x + 4, y + 2, w * 0.45, max(1.5, depth * 0.22), 1)
    return solid(d, lighten(colour, 0.18), line, edge, hi, hi_opacity=0.6)


def cylinder(cx, top, rx, ry, height, colour, line=LINE, lid=None, side=0.32):
    """An upright cylinder (bin, drum, pot) with its top ellipse; `lid` colours the top."""
    x0, x1, bottom = cx - rx, cx + rx, top + height
    body = (PathBuilder().M(x0, top).L(x0, bottom).A(rx, ry, 0, 0, 0, x1, bottom).L(x1, top)
            .A(rx, ry, 0, 0, 1, x0, top).Z().d)
    shade = rr(cx + rx * (1 - 2 * side), top - ry, rx * 2 * side + 4, height + ry * 3, 0)
    hi = rr(x0 + rx * 0.18, top + ry + 2, max(2.0, rx * 0.2), max(2.0, height - ry * 2 - 4), 2)
    top_d = f"M{num(x0)} {num(top)} A{num(rx)} {num(ry)} 0 1 1 {num(x1)} {num(top)} A{num(rx)} {num(ry)} 0 1 1 {num(x0)} {num(top)} Z"
    return g(solid(body, colour, line, shade, hi),
             path(top_d, fill=lid or lighten(colour, 0.25), **outlined(line)))


def leg(x0, y0, x1, y1, colour="trunk_dark", width=5, line=FINE):
    """A leg or pole: a thick ink stroke with the colour inside."""
    return g(path(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", stroke="ink", stroke_width=width + line * 2,
                  stroke_linecap="round"),
             path(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", stroke=colour, stroke_width=width,
                  stroke_linecap="round"))


def stroke_line(d, colour, width, line=FINE):
    """A path drawn as a coloured band with an ink rim (rails, ropes, pipes)."""
    return g(path(d, fill="none", stroke="ink", stroke_width=width + line * 2, stroke_linecap="round",
                  stroke_linejoin="round"),
             path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round"))


def ground_shadow(cx, y, rx, ry=None, opacity=0.28):
    """The crisp flat shadow an object casts on the floor: light from the upper left puts it a
    little to the right and down."""
    return ellipse(cx + 3, y + 1.5, rx, ry if ry is not None else max(3.0, rx * 0.2), fill="shadow",
                   fill_opacity=opacity)


def sparkle(cx, cy, r, colour="white", opacity=1.0, line=None):
    d = rounded_star(cx, cy, r, r * 0.28, count=4, rotation=-90, roundness=0.08)
    if line:
        return path(d, fill=colour, fill_opacity=opacity, **outlined(line))
    return path(d, fill=colour, fill_opacity=opacity)


def star(cx, cy, r, colour="sun", line=FINE, rotation=-90):
    d = rounded_star(cx, cy, r, r * 0.48, count=5, rotation=rotation, roundness=0.2)
    hi = rounded_star(cx - r * 0.18, cy - r * 0.2, r * 0.38, r * 0.18, count=5, rotation=rotation, roundness=0.3)
    return solid(d, colour, line, shade=poly([(cx, cy - r * 2), (cx + r * 2, cy - r * 2), (cx + r * 2, cy + r * 2),
                                              (cx - r * 2, cy + r * 2), (cx, cy)]), hi=hi, hi_opacity=0.7)


def heart_path(cx, cy, s):
    """A heart about 2s wide centred on (cx, cy)."""
    return (f"M{num(cx)} {num(cy + s * 0.85)} C{num(cx - s * 1.2)} {num(cy + s * 0.1)} {num(cx - s * 1.05)} "
            f"{num(cy - s * 0.85)} {num(cx - s * 0.5)} {num(cy - s * 0.85)} C{num(cx - s * 0.15)} {num(cy - s * 0.85)} "
            f"{num(cx)} {num(cy - s * 0.55)} {num(cx)} {num(cy - s * 0.4)} C{num(cx)} {num(cy - s * 0.55)} "
            f"{num(cx + s * 0.15)} {num(cy - s * 0.85)} {num(cx + s * 0.5)} {num(cy - s * 0.85)} C{num(cx + s * 1.05)} "
            f"{num(cy - s * 0.85)} {num(cx + s * 1.2)} {num(cy + s * 0.1)} {num(cx)} {num(cy + s * 0.85)} Z")


def music_note(cx, cy, s, colour="club_pink", line=FINE):
    """An eighth note; (cx, cy) is the middle of its head."""
    head = (f"M{num(cx - s * 0.55)} {num(cy)} a{num(s * 0.55)} {num(s * 0.42)} -20 1 0 {num(s * 1.1)} 0 "
            f"a{num(s * 0.55)} {num(s * 0.42)} -20 1 0 {num(-s * 1.1)} 0 Z")
    stem = f"M{num(cx + s * 0.45)} {num(cy - s * 0.1)} V{num(cy - s * 1.9)} q{num(s * 0.2)} {num(s * 0.7)} {num(s * 0.9)} {num(s * 0.95)}"
    return g(path(stem, fill="none", stroke="ink", stroke_width=s * 0.34 + line * 2, stroke_linecap="round",
                  stroke_linejoin="round"),
             path(stem, fill="none", stroke=colour, stroke_width=s * 0.34, stroke_linecap="round",
                  stroke_linejoin="round"),
             path(head, fill=colour, **outlined(line)))


def bubbles(points, colour="white"):
    """Soap bubbles: (x, y, r) each."""
    out = []
    for x, y, r in points:
        out.append(circle(x, y, r, fill=colour, fill_opacity=0.35, stroke="pool_deep", stroke_width=1.2,
                          stroke_opacity=0.8))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.28, fill="white", fill_opacity=0.9))
    return g(*out)


def plot(cx, ground_y, rx):
    """The look of a station that is not bought yet (upgrade level 0): its place marked on the floor
    with a dashed outline and a round plus badge (hovering it on the upgrade screen shows level 1)."""
    ry = max(10.0, rx * 0.28)
    return g(ellipse(cx + 2, ground_y + 2, rx, ry, fill="shadow", fill_opacity=0.15),
             ellipse(cx, ground_y, rx, ry, fill="white", fill_opacity=0.3, stroke="white", stroke_width=3,
                     stroke_dasharray="9 7", stroke_linecap="round"),
             plus_badge(cx, ground_y - ry - 8, 12))


def drop_shadow(fragment, dx=1.5, dy=2.5, opacity=0.28):
    """The fragment with a crisp flat shadow of its own shape, offset down and right."""
    fid = f"drop{num(dx)}_{num(dy)}_{num(opacity)}".replace(".", "p")
    filt = el("defs", el("filter",
                         el("feOffset", **{"in": "SourceAlpha"}, dx=dx, dy=dy, result="off"),
                         el("feFlood", flood_color="shadow", flood_opacity=opacity, result="ink"),
                         el("feComposite", **{"in": "ink"}, in2="off", operator="in", result="shade"),
                         el("feMerge", el("feMergeNode", **{"in": "shade"}), el("feMergeNode", **{"in": "SourceGraphic"})),
                         id=fid, x="-0.1", y="-0.1", width="1.3", height="1.3"))
    return g(filt, g(fragment, filter=f"url(#{fid})"))


def plus_badge(cx, cy, r=11):
    arms = f"M{num(cx - r * 0.5)} {num(cy)} H{num(cx + r * 0.5)} M{num(cx)} {num(cy - r * 0.5)} V{num(cy + r * 0.5)}"
    return g(circle(cx + 1.5, cy + 2, r, fill="shadow", fill_opacity=0.3),
             circle(cx, cy, r, fill="btn2_bottom", **outlined(2)),
             path(arms, stroke="white", stroke_width=r * 0.32, stroke_linecap="round"))


def shift(fragment, dx, dy):
    return g(fragment, transform=f"translate({num(dx)} {num(dy)})")


# ---------------------------------------------------------------------------------- sequences

def anim_script(animations, default=None):
    """Lua of a sequence: animations maps a name to (frame numbers, ms per frame, loop). A still is
    one frame; DoAnim plays `default` (the first name when None)."""
    out = []
    for name, (frames, ms, loop) in animations.items():
        listed = ",".join(str(f) for f in frames)
        body = f"    delay({ms});\n"
        if loop:
            body += f"    while true do\n        frames{{{listed}}};\n    end\n"
        else:
            body += f"    frames{{{listed}}};\n"
        out.append(f"function {name}()\n{body}end\n")
    first = default or next(iter(animations))
    out.append(f"function DoAnim()\n    {first}();\nend\n")
    return "".join(out)


class SequenceBuilder:
    """Collects the frames of one sequence; add(name, drawings, ms, loop) appends an animation whose
    frames are the drawings (a drawing already added is reused, so states can share frames)."""

    def __init__(self, name, width, height, reg=None):
        self.name, self.width, self.height, self.reg = name, width, height, reg
        self.frames = []
        self.animations = {}

    def frame(self, drawing):
        if drawing in self.frames:
            return self.frames.index(drawing) + 1
        self.frames.append(drawing)
        return len(self.frames)

    def add(self, anim, drawings, ms=120, loop=True):
        if isinstance(drawings, str):
            drawings = [drawings]
        self.animations[anim] = ([self.frame(d) for d in drawings], ms, loop)
        return self

    def build(self, default=None):
        return AtlasSequence(self.name, self.width, self.height, list(self.frames),
                             anim_script(self.animations, default), self.reg)


def still(name, width, height, drawing, anim="Normal"):
    return SequenceBuilder(name, width, height).add(anim, drawing, 1000, False).build()
