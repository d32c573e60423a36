"""Drawing pieces shared by the three play areas: light, floors seen from above, plants, foreground parts.

The play view looks down on the floor at a steep angle, so floors recede only a little (rows get a bit
shorter towards the back) and everything standing on them is drawn from the front. Outline weight
follows depth as everywhere: back wall 2 px, floor details 1.5-2 px, foreground 3 px.
"""

import math
import random

from _scenery import palm_crown, bush
from sunreef_assets.palette import lighten
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, outlined, num, PathBuilder)

W, H = 800, 600
HUD = 70          # the HUD strip covers the top 70 pixels of the play view


def glow(doc, cx, cy, rx, ry, colour, opacity=0.5, mid=0.35):
    """A soft pool of light (radial gradient, no outline)."""
    fill = doc.radial([(0, colour, opacity), (mid, colour, opacity * 0.6), (1, colour, 0)])
    return ellipse(cx, cy, rx, ry, fill=fill)


def contact_shadow(cx, cy, rx, ry, opacity=0.28):
    return ellipse(cx, cy, rx, ry, fill="shadow", fill_opacity=opacity)


def rows(y0, y1, first, growth):
    """Row boundaries from y0 down to y1: rows start `first` high and grow by `growth` each (depth)."""
    out = [y0]
    h = first
    while out[-1] < y1:
        out.append(min(y1, out[-1] + h))
        h += growth
    return out


def perspective_x(x, y, y_front, vanish_x=400, strength=0.16):
    """Where a line that meets the front edge at x lies at height y (lines lean towards the middle)."""
    k = 1 - strength * (y_front - y) / y_front
    return vanish_x + (x - vanish_x) * k


def potted_plant(x, y, scale=1.0, pot="pool_terra", seed=4, kind="palm", line=3, leaf="leaf", leaf_dark="leaf_dark"):
    """A plant in a round pot standing at (x, y) (the pot's foot)."""
    s = scale
    parts = [contact_shadow(x + 4 * s, y + 2, 34 * s, 9 * s)]
    body = (PathBuilder().M(x - 28 * s, y - 46 * s).L(x + 28 * s, y - 46 * s).Q(x + 26 * s, y - 8 * s, x + 18 * s, y)
            .L(x - 18 * s, y).Q(x - 26 * s, y - 8 * s, x - 28 * s, y - 46 * s).Z().d)
    if kind == "palm":
        parts.append(palm_crown(x + 2 * s, y - 70 * s, 70 * s, line=line * 0.8, seed=seed,
                                leaves=[(-100, 0.8), (-70, 0.75), (-150, 0.9), (-125, 0.95), (-45, 0.95), (-15, 0.9),
                                        (160, 0.7), (20, 0.7)]))
        parts.append(path(f"M{num(x)} {num(y - 44 * s)} Q{num(x + 3 * s)} {num(y - 60 * s)} {num(x + 2 * s)} {num(y - 72 * s)}",
                          fill="none", stroke="ink", stroke_width=8 * s, stroke_linecap="round"))
        parts.append(path(f"M{num(x)} {num(y - 44 * s)} Q{num(x + 3 * s)} {num(y - 60 * s)} {num(x + 2 * s)} {num(y - 72 * s)}",
                          fill="none", stroke="trunk", stroke_width=4.5 * s, stroke_linecap="round"))
    else:
        parts.append(bush(x, y - 44 * s, 84 * s, 56 * s, seed=seed, flowers=4 if kind == "flowers" else 0,
                          colour=leaf, dark=leaf_dark, line=line * 0.85,
                          flower_colour="#FF9AC8" if seed % 2 else "coral"))
    parts.append(path(body, fill=pot, **outlined(line)))
    parts.append(path(f"M{num(x + 8 * s)} {num(y - 44 * s)} Q{num(x + 22 * s)} {num(y - 30 * s)} {num(x + 16 * s)} {num(y - 2)} "
                      f"L{num(x + 18 * s)} {num(y)} Q{num(x + 26 * s)} {num(y - 8 * s)} {num(x + 28 * s)} {num(y - 46 * s)} Z",
                      fill="shadow", fill_opacity=0.25))
    parts.append(rect(x - 32 * s, y - 54 * s, 64 * s, 12 * s, rx=5 * s, fill=lighten(pot, 0.12), **outlined(line)))
    parts.append(rect(x - 26 * s, y - 52 * s, 22 * s, 3.5 * s, rx=1.5, fill="white", fill_opacity=0.5))
    return g(*parts)


def grass_tuft(x, y, h, colour="leaf", dark="leaf_dark", line=2, seed=1):
    rng = random.Random(seed)
    blades = []
    for k in range(5):
        a = -90 + (k - 2) * 17 + (rng.random() - 0.5) * 8
        length = h * (0.7 + rng.random() * 0.4) * (1.1 if k == 2 else 1)
        ex = x + math.cos(math.radians(a)) * length
        ey = y + math.sin(math.radians(a)) * length
        cx = x + math.cos(math.radians(a + (8 if k > 2 else -8))) * length * 0.5
        cy = y + math.sin(math.radians(a)) * length * 0.5
        w = 3.2 + rng.random() * 1.2
        d = (f"M{num(x - w)} {num(y)} Q{num(cx - w * 0.5)} {num(cy)} {num(ex)} {num(ey)} "
             f"Q{num(cx + w * 0.5)} {num(cy)} {num(x + w)} {num(y)} Z")
        blades.append(path(d, fill=colour if k % 2 else dark, **outlined(line)))
    return g(*blades)


def vignette(doc, colour, strength=0.35, cy=0.55):
    return rect(0, 0, W, H, fill=doc.radial([(0, colour, 0), (0.72, colour, 0), (1, colour, strength)],
                                             cx=0.5, cy=cy, r=0.78))


def silhouette_filter(doc, colour="shadow"):
    """A filter that paints a drawing as one flat colour (its shadow on the ground)."""
    from sunreef_assets.svg import el
    fid = doc.uid("silhouette")
    doc.define(el("filter", el("feFlood", flood_color=colour), el("feComposite", in2="SourceAlpha", operator="in"),
                  id=fid, x=-0.1, y=-0.1, width=1.2, height=1.2))
    return f"url(#{fid})"


def frond_shadow(doc, cx, cy, size, seed=1, opacity=0.1, squash=0.42, leaves=None):
    """The soft shadow a palm crown outside the picture casts on the ground around (cx, cy)."""
    crown = palm_crown(cx, cy, size, line=0.1, seed=seed, leaves=leaves)
    return g(g(crown, filter=silhouette_filter(doc)), opacity=opacity,
             transform=f"translate(0 {num(cy)}) scale(1 {num(squash)}) translate(0 {num(-cy)})")


def lifebuoy(cx, cy, r, band, shadow=False):
    """A white ring with four coral bands; r is the middle of the ring, band its width."""
    parts = []
    if shadow:
        parts.append(circle(cx + 1, cy + 1.5, r, fill="none", stroke="shadow", stroke_opacity=0.28,
                            stroke_width=band + 1))
    parts.append(circle(cx, cy, r, fill="none", stroke="ink", stroke_width=band + 4))
    parts.append(circle(cx, cy, r, fill="none", stroke="white", stroke_width=band))
    for a in (0, 90, 180, 270):
        a0, a1 = math.radians(a - 24), math.radians(a + 24)
        parts.append(path(f"M{num(cx + r * math.cos(a0))} {num(cy + r * math.sin(a0))} A{num(r)} {num(r)} 0 0 1 "
                          f"{num(cx + r * math.cos(a1))} {num(cy + r * math.sin(a1))}", fill="none", stroke="coral",
                          stroke_width=band))
    return g(*parts)


def publish(sink, area, background, foreground, layout):
    """Writes an area: its background (drawn by background(doc)), its foreground pieces
    (name -> ((x, y, w, h) on the screen, draw(doc, w, h))) and its layout's files."""
    doc = Svg(W, H, name=f"{area}_play")
    background(doc)
    sink.image(f"level/core/{area}/scenery/background.png", doc)
    for name, ((x, y, w, h), draw) in foreground.items():
        piece = Svg(w, h, name=f"{area}_{name}")
        draw(piece, w, h)
        sink.image(f"level/core/{area}/scenery/{name}.png", piece)
    from scenery._layout import write
    write(sink, layout)
