"""The figure rig: a skeleton posed per frame and drawn as SVG groups, one group per part.

Figure coordinates: the origin is the point between the feet on the ground, x to the right, y down
(so the head is at negative y). Every part is drawn in its own local coordinates, with its pivot
(the joint it turns about) at the local origin and, for limbs, the segment running down the local +y
axis; `Part.transform` places it (translate to the pivot, rotate, optionally flip).

Parts are drawn in layers. Inside a layer the outlines merge (all outlines are laid down first, then
all fills), so an arm made of an upper arm, a forearm and a hand reads as one shape without lines at
its joints; between layers the outlines separate the shapes (an arm in front of the body).

Light comes from the upper left: every part gets one shade on its lower right (its own shape pushed
towards the light and laid over a darker copy) and may get a white highlight.
"""

import math

from _scenery import poly_path
from sunreef_assets.palette import darken, resolve
from sunreef_assets.svg import num, PathBuilder

OUTLINE = 3.0          # body outline (art direction: 3 px for foreground characters)
DETAIL = 2.0           # inner details
SHADE = 0.28           # shade strength towards the palette's shadow colour
LIGHT = (-0.62, -0.78)  # direction towards the light, in figure (= world) coordinates


# ------------------------------------------------------------------------------------ geometry

def rot(x, y, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return x * c - y * s, x * s + y * c


def add(p, q):
    return p[0] + q[0], p[1] + q[1]


def sub(p, q):
    return p[0] - q[0], p[1] - q[1]


def angle_down(p, q):
    """Rotation (degrees) that turns the local +y axis to point from p to q."""
    return math.degrees(math.atan2(q[1] - p[1], q[0] - p[0])) - 90.0


def two_bone(root, target, l1, l2, bend):
    """Places the middle joint of a two-segment limb whose end should reach target.

    bend +1 or -1 picks the side the joint goes to (seen along root -> target: +1 is to the right
    on screen when the limb points down); 0 keeps the limb straight and shortens both segments
    (a leg seen from the front that lifts its foot towards the viewer). Returns (joint, end, l1, l2)
    with the segment lengths actually used.
    """
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(dx, dy)
    if bend == 0:
        d = max(d, 4.0)
        k = min(1.0, d / (l1 + l2))
        ux, uy = (dx / d, dy / d) if d > 1e-6 else (0.0, 1.0)
        joint = (root[0] + ux * l1 * k, root[1] + uy * l1 * k)
        end = (root[0] + ux * (l1 + l2) * k, root[1] + uy * (l1 + l2) * k)
        return joint, end, l1 * k, l2 * k
    d = min(max(d, abs(l1 - l2) + 0.5), l1 + l2 - 0.05)
    a = math.atan2(dy, dx)
    cos_b = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    b = math.acos(max(-1.0, min(1.0, cos_b)))
    ja = a - bend * b
    joint = (root[0] + math.cos(ja) * l1, root[1] + math.sin(ja) * l1)
    end = (root[0] + math.cos(a) * d, root[1] + math.sin(a) * d)
    return joint, end, l1, l2


# ------------------------------------------------------------------------------------ shapes

def capsule(length, w0, w1=None):
    """A limb segment from (0, 0) down to (0, length), w0 wide at the top and w1 at the bottom."""
    w1 = w0 if w1 is None else w1
    r0, r1 = w0 / 2, w1 / 2
    return (PathBuilder().M(-r0, 0).A(r0, r0, 0, 0, 1, r0, 0).L(r1, length)
            .A(r1, r1, 0, 0, 1, -r1, length).Z().d)


def ellipse_path(cx, cy, rx, ry):
    return (PathBuilder().M(cx - rx, cy).A(rx, ry, 0, 0, 1, cx + rx, cy).A(rx, ry, 0, 0, 1, cx - rx, cy).Z().d)


poly = poly_path      # a polygon's path data (shared with the scenery)


def rounded_poly(points, radius):
    """A closed polygon whose corners are rounded with quadratic curves."""
    n = len(points)
    pb = PathBuilder()
    for i in range(n):
        prev, cur, nxt = points[i - 1], points[i], points[(i + 1) % n]
        r = radius[i] if isinstance(radius, (list, tuple)) else radius
        la = math.dist(prev, cur) or 1
        lb = math.dist(cur, nxt) or 1
        ka, kb = min(r / la, 0.5), min(r / lb, 0.5)
        a = (cur[0] + (prev[0] - cur[0]) * ka, cur[1] + (prev[1] - cur[1]) * ka)
        b = (cur[0] + (nxt[0] - cur[0]) * kb, cur[1] + (nxt[1] - cur[1]) * kb)
        (pb.M if i == 0 else pb.L)(*a)
        pb.Q(cur[0], cur[1], b[0], b[1])
    return pb.Z().d


# ------------------------------------------------------------------------------------ parts

class Part:
    """One drawn piece: a closed shape with a fill, its shade and highlight, and details.

    x, y, angle: where the local origin (the pivot) sits in figure coordinates and how far the part
    is turned (degrees, clockwise); flip mirrors the local x axis. clip: details drawn inside the
    shape (patterns, a garment's edge); details: drawn on top, unclipped; highlight: (cx, cy, rx, ry,
    opacity) in local coordinates or None; shade: how far the lit copy is pushed (0: flat).
    """

    def __init__(self, name, shape, fill, x=0.0, y=0.0, angle=0.0, flip=False, clip=(), details=(),
                 highlight=None, shade=3.0, outline=OUTLINE, shade_colour=None, under=(), opacity=1.0):
        self.name = name
        self.shape = shape
        self.fill = fill
        self.x, self.y, self.angle, self.flip = x, y, angle, flip
        self.clip = list(clip)
        self.details = list(details)
        self.under = list(under)       # drawn before the fill, inside the outline (rare)
        self.highlight = highlight
        self.shade = shade
        self.outline = outline
        self.shade_colour = shade_colour
        self.opacity = opacity         # see-through parts (a veil) have no merged outline

    def transform(self):
        t = f"translate({num(self.x)} {num(self.y)})"
        if abs(self.angle) > 0.005:
            t += f" rotate({num(self.angle)})"
        if self.flip:
            t += " scale(-1 1)"
        return t

    def local_light(self, k):
        """The world light direction (scaled by k) in this part's local coordinates."""
        lx, ly = rot(LIGHT[0] * k, LIGHT[1] * k, -self.angle)
        return (-lx if self.flip else lx), ly


class Canvas:
    """Per-frame state: unique ids for clip paths."""

    def __init__(self, prefix="c"):
        self.prefix = prefix
        self.count = 0

    def uid(self):
        self.count += 1
        return f"{self.prefix}{self.count}"


def render_layer(parts, canvas):
    """All outlines first (merged), then each part's fill, shade, clipped details and details."""
    parts = [p for p in parts if p is not None]
    if not parts:
        return ""
    out = ["<g>"]
    for p in parts:
        if p.outline > 0:
            out.append(f'<path d="{p.shape}" transform="{p.transform()}" fill="{resolve("ink")}" '
                       f'stroke="{resolve("ink")}" stroke-width="{num(p.outline * 2)}" stroke-linejoin="round"/>')
    for p in parts:
        out.append(_part_body(p, canvas))
    out.append("</g>")
    return "".join(out)


def _part_body(p, canvas):
    fill = resolve(p.fill)
    see_through = f' opacity="{num(p.opacity)}"' if p.opacity < 1 else ""
    body = [f'<g transform="{p.transform()}"{see_through}>']
    body.extend(p.under)
    needs_clip = p.shade > 0 or p.clip or p.highlight
    if not needs_clip:
        body.append(f'<path d="{p.shape}" fill="{fill}"/>')
    else:
        cid = canvas.uid()
        body.append(f'<clipPath id="{cid}"><path d="{p.shape}"/></clipPath>')
        if p.shade > 0:
            shade = resolve(p.shade_colour) if p.shade_colour else darken(fill, SHADE)
            lx, ly = p.local_light(p.shade)
            body.append(f'<path d="{p.shape}" fill="{shade}"/>')
            body.append(f'<g clip-path="url(#{cid})"><path d="{p.shape}" fill="{fill}" '
                        f'transform="translate({num(lx)} {num(ly)})"/>')
        else:
            body.append(f'<path d="{p.shape}" fill="{fill}"/><g clip-path="url(#{cid})">')
        body.extend(p.clip)
        if p.highlight:
            cx, cy, rx, ry, op = p.highlight
            body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                        f'fill="#FFFFFF" fill-opacity="{num(op)}"/>')
        body.append("</g>")
    body.extend(p.details)
    body.append("</g>")
    return "".join(body)


def detail_path(d, colour="ink", width=DETAIL, fill="none", **extra):
    more = "".join(f' {k.replace("_", "-")}="{num(v)}"' for k, v in extra.items())
    return (f'<path d="{d}" fill="{resolve(fill) if fill != "none" else "none"}" stroke="{resolve(colour)}" '
            f'stroke-width="{num(width)}" stroke-linecap="round" stroke-linejoin="round"{more}/>')


def fill_path(d, colour, opacity=None):
    op = f' fill-opacity="{num(opacity)}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{resolve(colour)}"{op}/>'


def fill_ellipse(cx, cy, rx, ry, colour, opacity=None, stroke=None, width=DETAIL):
    op = f' fill-opacity="{num(opacity)}"' if opacity is not None else ""
    st = (f' stroke="{resolve(stroke)}" stroke-width="{num(width)}"' if stroke else "")
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{resolve(colour)}"{op}{st}/>'
