"""A tiny SVG writer for the art generators.

Numbers are written with at most two decimals so that the text (and so the rasterised PNG) is the same
on every run. Colour attributes accept palette tokens ("ink", "sea") as well as "#RRGGBB".
"""

import math

from .palette import resolve

COLOUR_ATTRS = {"fill", "stroke", "stop-color", "flood-color", "lighting-color", "color"}


def num(v):
    if isinstance(v, str):
        return v
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attr_name(key):
    if key == "class_":
        return "class"
    if key.startswith("xlink_"):
        return "xlink:" + key[6:]
    return key.replace("_", "-")


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = _attr_name(key)
        if name in COLOUR_ATTRS and isinstance(value, str):
            value = resolve(value)
        out.append(f' {name}="{num(value)}"')
    return "".join(out)


def el(tag, *children, **kw):
    inner = "".join(c for c in children if c)
    if inner:
        return f"<{tag}{attrs(**kw)}>{inner}</{tag}>"
    return f"<{tag}{attrs(**kw)}/>"


def g(*children, **kw):
    return el("g", *children, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def rect(x, y, w, h, **kw):
    return el("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in points), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def use(ref, **kw):
    return el("use", href="#" + ref, **kw)


def translate(x, y):
    return f"translate({num(x)} {num(y)})"


def rotate(a, cx=0, cy=0):
    return f"rotate({num(a)} {num(cx)} {num(cy)})"


def scale(sx, sy=None):
    return f"scale({num(sx)} {num(sx if sy is None else sy)})"


# Outline conventions of the art direction: round joins and caps everywhere.
def outlined(width, colour="ink", **kw):
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round", **kw)


class PathBuilder:
    """Builds path data: PathBuilder().M(0, 0).L(10, 0).Z().d"""

    def __init__(self):
        self.parts = []

    def _add(self, op, *values):
        self.parts.append(op + " ".join(num(v) for v in values))
        return self

    def M(self, x, y):
        return self._add("M", x, y)

    def L(self, x, y):
        return self._add("L", x, y)

    def H(self, x):
        return self._add("H", x)

    def V(self, y):
        return self._add("V", y)

    def C(self, x1, y1, x2, y2, x, y):
        return self._add("C", x1, y1, x2, y2, x, y)

    def Q(self, x1, y1, x, y):
        return self._add("Q", x1, y1, x, y)

    def A(self, rx, ry, rot, large, sweep, x, y):
        return self._add("A", rx, ry, rot, int(large), int(sweep), x, y)

    def Z(self):
        self.parts.append("Z")
        return self

    @property
    def d(self):
        return " ".join(self.parts)


def smooth(points, closed=True, tension=1.0):
    """Path data for a smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 2:
        return ""
    pb = PathBuilder().M(*points[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[n - 1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        pb.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        pb.Z()
    return pb.d


def blob(cx, cy, rx, ry, rng, count=9, wobble=0.12, start=0.0):
    """A soft organic closed shape (bushes, clouds, stones); rng is a random.Random."""
    pts = []
    for i in range(count):
        a = start + 2 * math.pi * i / count
        k = 1 + (rng.random() * 2 - 1) * wobble
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth(pts, closed=True)


def star_points(cx, cy, r_out, r_in, count=5, rotation=-90):
    pts = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + 180.0 * i / count)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def rounded_star(cx, cy, r_out, r_in, count=5, rotation=-90, roundness=0.18):
    """A star with softly rounded tips (the friendly star of the icon style)."""
    pts = star_points(cx, cy, r_out, r_in, count, rotation)
    pb = PathBuilder()
    n = len(pts)
    for i in range(n):
        prev, cur, nxt = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = (cur[0] + (prev[0] - cur[0]) * roundness, cur[1] + (prev[1] - cur[1]) * roundness)
        b = (cur[0] + (nxt[0] - cur[0]) * roundness, cur[1] + (nxt[1] - cur[1]) * roundness)
        (pb.M if i == 0 else pb.L)(*a)
        pb.Q(cur[0], cur[1], b[0], b[1])
    return pb.Z().d


def round_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (PathBuilder().M(x + r, y).H(x + w - r).A(r, r, 0, 0, 1, x + w, y + r).V(y + h - r)
            .A(r, r, 0, 0, 1, x + w - r, y + h).H(x + r).A(r, r, 0, 0, 1, x, y + h - r).V(y + r)
            .A(r, r, 0, 0, 1, x + r, y).Z().d)


class Svg:
    """One SVG document: defs (gradients, filters, clips) plus body elements."""

    def __init__(self, width, height, name="art"):
        self.width = width
        self.height = height
        self.prefix = name.replace("/", "_")
        self._defs = []
        self._body = []
        self._next_id = 0

    def uid(self, kind):
        self._next_id += 1
        return f"{self.prefix}-{kind}{self._next_id}"

    def define(self, text):
        self._defs.append(text)

    def add(self, *items):
        for item in items:
            if item:
                self._body.append(item)

    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(el("stop", offset=offset, stop_color=colour, stop_opacity=opacity))
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False, **kw):
        gid = self.uid("lg")
        units = "userSpaceOnUse" if user else None
        self.define(el("linearGradient", *self._stops(stops), id=gid, x1=x1, y1=y1, x2=x2, y2=y2,
                       gradientUnits=units, **kw))
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False, **kw):
        gid = self.uid("rg")
        units = "userSpaceOnUse" if user else None
        self.define(el("radialGradient", *self._stops(stops), id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                       gradientUnits=units, **kw))
        return f"url(#{gid})"

    def blur(self, std, extent=0.5):
        fid = self.uid("blur")
        lo, size = -extent, 1 + 2 * extent
        self.define(el("filter", el("feGaussianBlur", stdDeviation=std), id=fid, x=lo, y=lo,
                       width=size, height=size))
        return f"url(#{fid})"

    def clip(self, *shapes):
        cid = self.uid("clip")
        self.define(el("clipPath", *shapes, id=cid))
        return f"url(#{cid})"

    def mask(self, *shapes):
        mid = self.uid("mask")
        self.define(el("mask", *shapes, id=mid, maskUnits="userSpaceOnUse", x=0, y=0,
                       width=self.width, height=self.height))
        return f"url(#{mid})"

    def symbol(self, content):
        sid = self.uid("sym")
        self.define(el("g", content, id=sid))
        return sid

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        return head + defs + "".join(self._body) + "</svg>\n"
