"""Hair styles: a crown over the top of the head (with its fringe) plus the hair behind the head.

Each style returns (back, front): lists of (name, path, fill, details) in head coordinates (see _face).
`back` is drawn behind the head (and behind the body seen from the front), `front` over the head.
Seen from behind, the crown covers the whole head and `back` is drawn over it.
"""

import math

from sunreef_assets.palette import darken
from sunreef_assets.svg import PathBuilder

from characters._rig import detail_path, ellipse_path, rounded_poly


class Head:
    def __init__(self, cx, cy, rx, ry, view):
        self.cx, self.cy, self.R, self.Q, self.view = cx, cy, rx, ry, view


# --------------------------------------------------------------------------------- hairlines

def _fringe(kind, h, x0, y0, x1, y1, dx):
    """The hairline from the right temple (x0, y0) to the left one (x1, y1), as path commands."""
    pb = PathBuilder()
    R, Q, cx, cy = h.R, h.Q, h.cx + dx, h.cy
    if kind == "swoop":       # side-swept: high on the right, a lock sweeping down to the left brow
        pb.Q(cx + R * 0.55, cy - Q * 0.35, cx + R * 0.15, cy - Q * 0.55)
        pb.Q(cx - R * 0.25, cy - Q * 0.3, cx - R * 0.62, cy - Q * 0.34)
        pb.Q(cx - R * 0.85, cy - Q * 0.3, x1, y1)
    elif kind == "bangs":     # straight, blunt
        pb.Q(cx + R * 0.85, cy - Q * 0.2, cx + R * 0.55, cy - Q * 0.22)
        pb.Q(cx, cy - Q * 0.1, cx - R * 0.55, cy - Q * 0.22)
        pb.Q(cx - R * 0.85, cy - Q * 0.2, x1, y1)
    elif kind == "part":      # neat, parted on the left, high hairline
        pb.Q(cx + R * 0.6, cy - Q * 0.42, cx + R * 0.1, cy - Q * 0.5)
        pb.Q(cx - R * 0.3, cy - Q * 0.38, cx - R * 0.42, cy - Q * 0.55)
        pb.Q(cx - R * 0.75, cy - Q * 0.45, x1, y1)
    elif kind == "curly":     # a row of curls
        n = 5
        pts = [(x0, y0)]
        for i in range(1, n + 1):
            t = i / (n + 1)
            x = x0 + (x1 - x0) * t
            y = cy - Q * (0.28 + 0.12 * math.sin(math.pi * t))
            pts.append((x, y))
        pts.append((x1, y1))
        for i in range(1, len(pts)):
            a, b = pts[i - 1], pts[i]
            mxp, myp = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 4.5
            pb.Q(mxp, myp, b[0], b[1])
    elif kind == "spiky":
        n = 5
        for i in range(1, n + 1):
            t = i / (n + 1)
            x = x0 + (x1 - x0) * t
            pb.L(x + 2.5, cy - Q * 0.45)
            pb.L(x, cy - Q * 0.12 + (1.5 if i % 2 else -1))
        pb.L(x1, y1)
    elif kind == "quiff":     # short, swept up off the forehead
        pb.Q(cx + R * 0.6, cy - Q * 0.4, cx + R * 0.2, cy - Q * 0.55)
        pb.Q(cx - R * 0.2, cy - Q * 0.45, cx - R * 0.5, cy - Q * 0.5)
        pb.Q(cx - R * 0.8, cy - Q * 0.45, x1, y1)
    elif kind == "middle":    # parted in the middle, falling to both sides
        pb.Q(cx + R * 0.55, cy - Q * 0.45, cx + 1, cy - Q * 0.62)
        pb.Q(cx - R * 0.55, cy - Q * 0.45, x1, y1)
    else:                     # "round": a simple soft hairline
        pb.Q(cx + R * 0.5, cy - Q * 0.32, cx, cy - Q * 0.35)
        pb.Q(cx - R * 0.5, cy - Q * 0.32, x1, y1)
    return " ".join(pb.parts)


def crown(h, fringe="round", volume=2.0, temple=4.0, peak=0.0):
    """The hair over the top of the head; `temple`: how far down the sides reach (below the middle)."""
    R, Q, cx, cy = h.R + volume, h.Q + volume, h.cx, h.cy
    if h.view == "back":
        return (PathBuilder().M(cx - R, cy).A(R, Q + peak, 0, 0, 1, cx + R, cy).L(cx + R - 0.5, cy + h.Q * 0.45)
                .Q(cx + h.R * 0.5, cy + h.Q * 0.95, cx, cy + h.Q * 0.9).Q(cx - h.R * 0.5, cy + h.Q * 0.95,
                                                                         cx - R + 0.5, cy + h.Q * 0.45).Z().d)
    if h.view == "side":
        dx = -4.5
        pb = (PathBuilder().M(cx - R + 1, cy + temple * 0.5).L(cx - R + 1, cy - 2)
              .A(R, Q + peak, 0, 0, 1, cx + R, cy).L(cx + R - 0.5, cy + h.Q * 0.5)
              .Q(cx + h.R * 0.75, cy + h.Q * 0.9, cx + h.R * 0.45, cy + h.Q * 0.55)
              .Q(cx + h.R * 0.5, cy + 2, cx + h.R * 0.3, cy - 3))
        x0, y0 = cx + h.R * 0.3, cy - 3
        x1, y1 = cx - h.R + 2.5, cy + temple * 0.5
        return pb.d + " " + _fringe(fringe, h, x0, y0, x1, y1, dx) + " Z"
    x0, y0 = cx + h.R - 2.5, cy + temple
    x1, y1 = cx - h.R + 2.5, cy + temple
    pb = (PathBuilder().M(cx - R, cy + temple).L(cx - R, cy).A(R, Q + peak, 0, 0, 1, cx + R, cy)
          .L(cx + R, cy + temple).Q(cx + R - 1, cy + temple + 2.5, x0, y0))
    return pb.d + " " + _fringe(fringe, h, x0, y0, x1, y1, 0.0) + f" Q{cx - R + 1:.2f} {cy + temple + 2.5:.2f} {cx - R:.2f} {cy + temple:.2f} Z"


def curls_outline(cx, cy, rx, ry, bumps=11, depth=2.6, start=0.0, stop=360.0, close=True):
    """A bumpy (curly) ellipse outline, from angle start to stop (degrees, 0 = right, clockwise)."""
    pb = PathBuilder()
    span = stop - start
    n = bumps
    pts = []
    for i in range(n + 1):
        a = math.radians(start + span * i / n)
        pts.append((cx + math.cos(a) * rx, cy + math.sin(a) * ry))
    pb.M(*pts[0])
    for i in range(1, len(pts)):
        a0 = math.radians(start + span * (i - 0.5) / n)
        k = 1 + depth / max(rx, ry) * 2.2
        pb.Q(cx + math.cos(a0) * rx * k, cy + math.sin(a0) * ry * k, *pts[i])
    if close:
        pb.Z()
    return pb.d


# --------------------------------------------------------------------------------- styles

def style(name, h, colour, accent):
    """(back, front) for the named style; accent colours ties and clips."""
    cx, cy, R, Q, view = h.cx, h.cy, h.R, h.Q, h.view
    dark = darken(colour, 0.3)
    back, front = [], []
    strand = lambda d: detail_path(d, colour=dark, width=1.6)

    def tie(x, y, r=2.8):
        return ("tie", ellipse_path(x, y, r, r), accent, [])

    if name == "short":
        front.append(("crown", crown(h, "swoop", 1.5, -1.0), colour, []))
    elif name == "side_part":
        front.append(("crown", crown(h, "part", 1.5, -2.0), colour,
                      [] if view == "back" else [strand(PathBuilder().M(cx - R * 0.42, cy - Q * 0.55).Q(cx - R * 0.3, cy - Q - 1, cx - R * 0.1, cy - Q - 1.5).d)]))
    elif name == "quiff":
        front.append(("crown", crown(h, "quiff", 2.0, -1.0), colour, []))
        wx = cx - (R * 0.35 if view == "side" else R * 0.12)
        if view != "back":
            wave = (PathBuilder().M(wx - 13, cy - Q * 0.55).Q(wx - 14, cy - Q - 10, wx + 2, cy - Q - 9)
                    .Q(wx + 13, cy - Q - 8, wx + 15, cy - Q - 1).Q(wx + 4, cy - Q - 3, wx - 3, cy - Q * 0.6).Z().d)
            front.append(("wave", wave, colour, [strand(PathBuilder().M(wx - 7, cy - Q * 0.75).Q(wx - 5, cy - Q - 5, wx + 6, cy - Q - 5).d)]))
    elif name == "mop":       # a mop of curls
        if view == "back":
            front.append(("crown", curls_outline(cx, cy - 1, R + 4, Q + 3, 13, 2.8), colour, []))
        else:
            sh = 2.5 if view == "side" else 0
            top = curls_outline(cx + sh, cy - 2, R + 3.5, Q + 3, 8, 2.6, 172, 368, False)
            if view == "side":
                edge = (PathBuilder().L(cx + R * 0.75, cy + Q * 0.55).Q(cx + R * 0.4, cy + Q * 0.5, cx + R * 0.35, cy)
                        .Q(cx, cy - Q * 0.3, cx - R * 0.2, cy - Q * 0.42).Q(cx - R * 0.55, cy - Q * 0.28, cx - R * 0.7, cy - Q * 0.44)
                        .Q(cx - R * 0.95, cy - Q * 0.3, cx - R - 1, cy - 1).Z())
            else:
                edge = (PathBuilder().L(cx + R + 1, cy + 5).Q(cx + R * 0.78, cy + 2, cx + R * 0.7, cy - Q * 0.35)
                        .Q(cx + R * 0.35, cy - Q * 0.22, cx + R * 0.1, cy - Q * 0.45).Q(cx - R * 0.2, cy - Q * 0.25, cx - R * 0.45, cy - Q * 0.45)
                        .Q(cx - R * 0.72, cy - Q * 0.28, cx - R * 0.72, cy + 1).Q(cx - R * 0.8, cy + 3, cx - R - 1, cy + 5).Z())
            front.append(("crown", top + " " + " ".join(edge.parts), colour, []))
    elif name == "spiky":
        base = crown(h, "swoop", 2.0, -1.0)
        spikes = []
        n = 6
        for i in range(n + 1):
            a = math.radians(200 + 140 * i / n)
            r = 1.0 if i % 2 == 0 else 1.2
            spikes.append((cx + math.cos(a) * (R + 1) * r + (1.5 if view == "side" else 0),
                           cy - 2 + math.sin(a) * (Q + 1) * r))
        front.append(("spikes", rounded_poly(spikes + [(cx, cy - 2)], 2.2), colour, []))
        front.append(("crown", base, colour, []))
    elif name == "buzz":
        front.append(("crown", crown(h, "round", 0.8, -3.0), colour, []))
    elif name == "bald":      # a shiny top; a horseshoe of hair low round the back, tufts above the ears
        if view == "back":
            ring = curls_outline(cx, cy + 2, R + 1.5, Q * 0.62, 8, 1.4, 0, 180, False)
            front.append(("ring", ring + f" L{cx - R + 2:.2f} {cy + 1:.2f} Q{cx:.2f} {cy + 6:.2f} {cx + R - 2:.2f} {cy + 1:.2f} Z",
                          colour, []))
        else:
            sides = [(1, cx + R - 4)] if view == "side" else [(-1, cx - R + 2), (1, cx + R - 2)]
            for sgn, x in sides:
                back.append(("tuft", curls_outline(x + sgn * 1.5, cy - 4, 4.2, 6.0, 5, 1.3), colour, []))
    elif name == "long":
        front.append(("crown", crown(h, "middle", 2.5, 6.0), colour, []))
        length = Q + 22
        if view == "back":
            back.append(("long", rounded_poly([(cx - R - 3, cy - 2), (cx + R + 3, cy - 2), (cx + R + 5, cy + length),
                                               (cx - R - 5, cy + length)], [14, 14, 6, 6]), colour,
                         [strand(PathBuilder().M(cx - 6, cy + 10).L(cx - 7, cy + length - 3).M(cx + 6, cy + 10)
                                 .L(cx + 7, cy + length - 3).d)]))
        elif view == "side":
            back.append(("long", rounded_poly([(cx - R * 0.2, cy - 6), (cx + R + 4, cy - 4), (cx + R + 6, cy + length),
                                               (cx - R * 0.1, cy + length - 2)], [12, 12, 6, 6]), colour, []))
        else:
            back.append(("long", rounded_poly([(cx - R - 4, cy - 4), (cx + R + 4, cy - 4), (cx + R + 6, cy + length),
                                               (cx - R - 6, cy + length)], [14, 14, 6, 6]), colour, []))
    elif name == "wavy":      # shoulder length and wavy, side-swept
        front.append(("crown", crown(h, "swoop", 2.5, 5.0), colour, []))
        length = Q + 12
        pts = [(cx - R - 4, cy - 4), (cx + R + 4, cy - 4), (cx + R + 6, cy + length), (cx + R - 2, cy + length + 3),
               (cx - R + 2, cy + length + 3), (cx - R - 6, cy + length)]
        if view == "side":
            pts = [(cx - R * 0.1, cy - 6), (cx + R + 4, cy - 4), (cx + R + 7, cy + length),
                   (cx + R, cy + length + 3), (cx, cy + length + 1)]
        back.append(("wavy", rounded_poly(pts, 7), colour, []))
    elif name == "bob":
        front.append(("crown", crown(h, "bangs" if accent == "bangs" else "swoop", 3.0, 9.0), colour, []))
        pts = [(cx - R - 4, cy - 6), (cx + R + 4, cy - 6), (cx + R + 5, cy + Q * 0.85), (cx - R - 5, cy + Q * 0.85)]
        if view == "side":
            pts = [(cx - R * 0.3, cy - 6), (cx + R + 4, cy - 6), (cx + R + 5, cy + Q * 0.85), (cx - R * 0.2, cy + Q * 0.8)]
        back.append(("bob", rounded_poly(pts, [12, 12, 5, 5]), colour, []))
    elif name == "ponytail":
        front.append(("crown", crown(h, "swoop", 2.0, 0.0), colour, []))
        if view == "back":
            back.append(("tail", rounded_poly([(cx - 5, cy - Q * 0.5), (cx + 5, cy - Q * 0.5), (cx + 7, cy + Q + 6),
                                               (cx, cy + Q + 12), (cx - 7, cy + Q + 6)], 5), colour,
                         [strand(PathBuilder().M(cx, cy).L(cx, cy + Q + 6).d)]))
            back.append(tie(cx, cy - Q * 0.45))
        else:
            sx = 1
            base = (cx + R * 0.55 * sx, cy - Q * 0.75)
            back.append(("tail", rounded_poly([(base[0] - 4, base[1] - 3), (base[0] + 9, base[1] - 4),
                                               (base[0] + 17, base[1] + 10), (base[0] + 13, base[1] + 30),
                                               (base[0] + 6, base[1] + 18), (base[0], base[1] + 6)], 5), colour, []))
            front.append(tie(base[0] + 1, base[1] + 1))
    elif name == "pigtails":
        front.append(("crown", crown(h, "bangs", 2.0, 2.0), colour, []))
        for sgn in (-1, 1):
            if view == "side" and sgn < 0:
                continue
            x = cx + sgn * (R + 2) if view != "side" else cx + R * 0.6
            y = cy - 2
            tail = rounded_poly([(x - 4, y), (x + 4, y), (x + 7 * sgn + 3, y + 16), (x + 3 * sgn, y + 26),
                                 (x - 4 + 4 * sgn, y + 14)], 5)
            back.append(("pigtail", tail, colour, []))
            front.append(tie(x, y + 1, 3.2))
    elif name == "bun":
        front.append(("crown", crown(h, "middle", 2.0, 2.0), colour, []))
        bx = cx + (3 if view == "side" else 0)
        (back if view != "back" else front).append(("bun", ellipse_path(bx, cy - Q - 5, 9, 7.5), colour, []))
    elif name == "afro":
        big = curls_outline(cx, cy - 3, R + 9, Q + 8, 14, 2.6)
        back.append(("afro", big, colour, []))
        if view != "back":
            front.append(("crown", crown(h, "curly", 3.5, -2.0), colour, []))
        else:
            front.append(("crown", curls_outline(cx, cy - 3, R + 9, Q + 8, 14, 2.6), colour, []))
    elif name == "curls":     # short silver curls with volume
        if view == "back":
            front.append(("crown", curls_outline(cx, cy - 1, R + 5, Q + 4, 13, 2.6), colour, []))
        else:
            back.append(("puff", curls_outline(cx + (3 if view == "side" else 0), cy - 2, R + 6, Q + 4, 12, 2.6),
                         colour, []))
            front.append(("crown", crown(h, "curly", 4.0, 2.0), colour, []))
    elif name == "braid":
        front.append(("crown", crown(h, "middle", 2.0, 1.0), colour, []))
        if view == "front":
            x0, y0 = cx + R - 2, cy + 2
            links = [ellipse_path(x0 + 1, y0 + 5 + i * 6.5, 4.2, 4.0) for i in range(4)]
            for i, d in enumerate(links):
                back.append(("braid", d, colour, []))
        else:
            x0 = cx + (R * 0.6 if view == "side" else 0)
            for i in range(5):
                back.append(("braid", ellipse_path(x0, cy + 4 + i * 6.5, 4.4, 4.1), colour, []))
            back.append(tie(x0, cy + 4 + 5 * 6.5 - 2))
    elif name == "none":
        pass
    return back, front
