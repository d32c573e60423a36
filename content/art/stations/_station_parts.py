"""Parts the production stations, events and decorations are built from: counters in each area's
style and upgrade level, item signs, awnings, thatch, string lights, wheels, plants.

Object coordinates: the object's feet on y = 0, x = 0 in its middle, y growing downwards.
"""

import math

from _station_kit import (solid, box, slab, cylinder, leg, stroke_line, ground_shadow, sparkle, star, rr, poly, clipped,
                          FINE, LINE)
from _station_items import item
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, path, rect, circle, ellipse, outlined, num, PathBuilder

# Per area and level: the counter's body colour, top colour, trim colour and a pattern.
COUNTER_STYLES = {
    ("club", 1): ("club_wood", "club_wood_lt", None, None),
    ("club", 2): ("club_purple", "club_violet", "club_cyan", "neon"),
    ("club", 3): ("club_violet", "club_night", "sun", "neon_gold"),
    ("pool", 1): ("pool_wall", "pool_tile", None, None),
    ("pool", 2): ("btn2_bottom", "pool_tile", "white", "stripes"),
    ("pool", 3): ("pool_tile", "pool_wall", "sun", "mosaic"),
    ("beach", 1): ("trunk", "beach_thatch", None, "planks"),
    ("beach", 2): ("beach_thatch", "trunk", "coral", "bamboo"),
    ("beach", 3): ("coral", "trunk", "sun", "tiki"),
}


def counter(area, level, x0=-46, x1=46, top=-50, depth=9):
    """A counter seen from the front: its front face from `top` down to the floor and a top slab."""
    body, top_colour, trim, pattern = COUNTER_STYLES[(area, level)]
    w = x1 - x0
    face = rr(x0, top, w, -top, 4)
    extra = []
    if pattern == "planks":
        extra.append(path(" ".join(f"M{x0} {y} H{x1}" for y in range(top + 12, 0, 12)), stroke=darken(body, 0.35),
                          stroke_width=1.5))
    elif pattern == "bamboo":
        extra.append(path(" ".join(f"M{x} {top} V0" for x in range(x0 + 8, x1, 9)), stroke=darken(body, 0.3),
                          stroke_width=1.4))
        extra.append(path(" ".join(f"M{x} {top + 10 + (x % 3) * 8} h4" for x in range(x0 + 4, x1, 9)),
                          stroke=darken(body, 0.3), stroke_width=1.4))
    elif pattern == "stripes":
        extra.append(path(" ".join(f"M{x} {top} V0" for x in range(x0 + 8, x1, 16)), stroke="white",
                          stroke_width=7, stroke_opacity=0.85))
    elif pattern == "mosaic":
        tiles = []
        for row, y in enumerate(range(top + 6, -4, 8)):
            for col, x in enumerate(range(x0 + 4 + (row % 2) * 4, x1 - 4, 8)):
                colour = ("pool_tile_bl", "pool_deep", "pool_light")[(row + col) % 3]
                tiles.append(rect(x, y, 6.5, 6.5, rx=1, fill=colour))
        extra.append(g(*tiles))
    elif pattern == "tiki":
        extra.append(path(f"M{x0} {top + 14} H{x1} M{x0} {top + 30} H{x1}", stroke="sun", stroke_width=4))
        extra.append(path(" ".join(f"M{x} {top + 16} l5 6 l5 -6" for x in range(x0 + 4, x1 - 8, 10)), fill="none",
                          stroke="ink", stroke_width=1.2))
    parts = [ground_shadow(0, 0, w * 0.52, 5),
             solid(face, body, LINE, rr(x1 - w * 0.24, top - 2, w * 0.3, -top + 4, 0), rr(x0 + 4, top + 12, 4, -top - 18, 2),
                   extra=extra)]
    if pattern in ("neon", "neon_gold"):
        glow = "club_cyan" if pattern == "neon" else "club_pink"
        parts.append(path(f"M{x0 + 6} {top + 16} H{x1 - 6}", stroke=glow, stroke_width=7, stroke_opacity=0.35,
                          stroke_linecap="round"))
        parts.append(path(f"M{x0 + 6} {top + 16} H{x1 - 6}", stroke=lighten(glow, 0.5), stroke_width=2.5,
                          stroke_linecap="round"))
    if trim and pattern in ("neon_gold", "mosaic", "tiki"):
        parts.append(path(f"M{x0 + 2} -4 H{x1 - 2}", stroke=trim, stroke_width=3))
    parts.append(slab(x0 - 3, top - depth + 3, w + 6, depth, top_colour))
    if trim and pattern in ("neon_gold", "mosaic", "tiki", "stripes"):
        parts.append(path(f"M{x0 - 1} {top + 1.5} H{x1 + 1}", stroke=trim, stroke_width=2))
    return g(*parts)


def sign(cx, cy, item_type, area, level, r=None):
    """The round sign that tells what a station makes: the item on a disc, bigger and brighter as
    the station is upgraded (a lit ring of bulbs at level 3)."""
    r = r or (16 + level * 2)
    rim = {"club": "club_pink", "pool": "btn2_bottom", "beach": "coral"}[area]
    parts = []
    if level >= 3:
        glow = {"club": "club_pink", "pool": "sun_glow", "beach": "sun_glow"}[area]
        parts.append(circle(cx, cy, r + 9, fill=glow, fill_opacity=0.35))
    parts.append(circle(cx + 2, cy + 3, r + 1, fill="shadow", fill_opacity=0.3))
    parts.append(circle(cx, cy, r, fill=rim if level > 1 else "wood", **outlined(LINE)))
    parts.append(circle(cx, cy, r - 4, fill="cream", **outlined(FINE)))
    parts.append(item(item_type, cx, cy + r * 0.56, r / 26.0, line=2.8))
    if level >= 3:
        for k in range(10):
            a = 2 * math.pi * k / 10
            parts.append(circle(cx + math.cos(a) * (r - 2), cy + math.sin(a) * (r - 2), 1.8,
                                fill="sun_glow", stroke="ink", stroke_width=0.8))
    return g(*parts)


def post(x, top, bottom, colour="trunk_dark", width=5):
    return leg(x, top, x, bottom, colour, width)


def awning(x0, x1, y, h, colours=("coral", "white"), line=LINE, scallops=5):
    """A striped canopy seen from the front, with a scalloped edge."""
    w = x1 - x0
    top = y - h
    d = PathBuilder().M(x0 + 4, top).L(x1 - 4, top).L(x1 + 4, y)
    step = (w + 8) / scallops
    for i in range(scallops):
        xa = x1 + 4 - i * step
        pb_x = xa - step
        d.Q(xa - step / 2, y + step * 0.45, pb_x, y)
    d.Z()
    stripes = []
    n = scallops * 2
    for i in range(n):
        if i % 2:
            continue
        xa = x0 - 4 + (w + 8) * i / n
        xb = x0 - 4 + (w + 8) * (i + 1) / n
        ta = x0 + 4 + (w - 8) * i / n
        tb = x0 + 4 + (w - 8) * (i + 1) / n
        stripes.append(poly([(ta, top - 2), (tb, top - 2), (xb, y + 12), (xa, y + 12)]))
    return solid(d.d, colours[1], line, None, None,
                 extra=[path(" ".join(stripes), fill=colours[0]),
                        path(f"M{x0 - 6} {y - h * 0.35} H{x1 + 6} V{y + 14} H{x0 - 6} Z", fill="shadow", fill_opacity=0.18),
                        path(f"M{x0 + 6} {top + 3} H{x1 - 6}", stroke="white", stroke_width=2, stroke_opacity=0.6)])


def thatch(x0, x1, y, h, line=LINE):
    """A thatched roof edge: a straw band with a ragged fringe."""
    top = y - h
    n = int((x1 - x0 + 12) / 6)
    outline = PathBuilder().M(x0 + 6, top).L(x1 - 6, top).L(x1 + 6, y)
    for i in range(n, 0, -1):
        xa = x0 - 6 + i * (x1 - x0 + 12) / n
        outline.L(xa - 3, y + (5 if (i - 1) % 2 else 8)).L(xa - (x1 - x0 + 12) / n, y)
    outline.Z()
    strands = " ".join(f"M{num(x0 + 6 + k * (x1 - x0 - 12) / 12)} {num(top + 2)} l{num(-2 + k * 0.35)} {num(h - 2)}"
                       for k in range(13))
    return solid(outline.d, "beach_thatch", line, f"M{x0 - 10} {num(y - h * 0.35)} H{x1 + 10} V{y + 10} H{x0 - 10} Z", None,
                 extra=[path(strands, stroke=darken("beach_thatch", 0.3), stroke_width=1.2)])


def string_lights(x0, x1, y, sag=6, count=7, colours=("sun", "club_pink", "club_cyan", "coral")):
    d = f"M{num(x0)} {num(y)} Q{num((x0 + x1) / 2)} {num(y + sag * 2)} {num(x1)} {num(y)}"
    bulbs = []
    for k in range(count):
        t = (k + 0.5) / count
        bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        by = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        c = colours[k % len(colours)]
        bulbs.append(circle(bx, by + 3, 4.5, fill=c, fill_opacity=0.35))
        bulbs.append(ellipse(bx, by + 3, 2.2, 2.8, fill=lighten(c, 0.3), stroke="ink", stroke_width=1))
    return g(path(d, fill="none", stroke="ink", stroke_width=1.4), *bulbs)


def wheel(cx, cy, r, colour="ink_soft"):
    spokes = " ".join(f"M{num(cx)} {num(cy)} L{num(cx + math.cos(a) * r * 0.8)} {num(cy + math.sin(a) * r * 0.8)}"
                      for a in [k * math.pi / 3 for k in range(6)])
    return g(circle(cx, cy, r, fill="ink"), circle(cx, cy, r - 2.5, fill=lighten(colour, 0.5)),
             path(spokes, stroke=colour, stroke_width=1.4), circle(cx, cy, 2.5, fill=colour, **outlined(1)))


def potted_plant(cx, base, s=1.0, pot="pool_terra", leaf="leaf"):
    pot_d = f"M{num(cx - 9 * s)} {num(base - 16 * s)} L{num(cx - 7 * s)} {num(base)} L{num(cx + 7 * s)} {num(base)} L{num(cx + 9 * s)} {num(base - 16 * s)} Z"
    leaves = []
    for a, l in ((-120, 20), (-95, 24), (-70, 21), (-145, 15), (-40, 16)):
        rad = math.radians(a)
        tx, ty = cx + math.cos(rad) * l * s, base - 16 * s + math.sin(rad) * l * s
        leaves.append(path(f"M{num(cx)} {num(base - 15 * s)} Q{num((cx + tx) / 2 - 5 * s)} {num((base - 16 * s + ty) / 2)} "
                           f"{num(tx)} {num(ty)} Q{num((cx + tx) / 2 + 5 * s)} {num((base - 16 * s + ty) / 2 + 3 * s)} "
                           f"{num(cx)} {num(base - 15 * s)} Z", fill=leaf, **outlined(FINE)))
    return g(ground_shadow(cx, base, 10 * s, 3 * s), *leaves,
             solid(pot_d, pot, LINE, f"M{num(cx + 2 * s)} {num(base - 20 * s)} H{num(cx + 12 * s)} V{num(base + 2)} H{num(cx + 2 * s)} Z", None),
             rect(cx - 10 * s, base - 19 * s, 20 * s, 4 * s, rx=1.5, fill=lighten(pot, 0.15), **outlined(FINE)))


def fruit(cx, cy, r, colour="btn_bottom", leaf=True):
    parts = [circle(cx, cy, r, fill=colour, **outlined(FINE)),
             path(f"M{num(cx + r * 0.1)} {num(cy - r * 0.2)} A{num(r * 0.8)} {num(r * 0.8)} 0 0 1 {num(cx + r * 0.2)} {num(cy + r * 0.8)}",
                  fill="none", stroke=darken(colour, 0.3), stroke_width=r * 0.5, stroke_opacity=0.6),
             circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, fill="white", fill_opacity=0.7)]
    if leaf:
        parts.append(path(f"M{num(cx)} {num(cy - r)} q{num(r * 0.5)} {num(-r * 0.6)} {num(r)} {num(-r * 0.2)} q{num(-r * 0.5)} {num(r * 0.4)} {num(-r)} {num(r * 0.2)} Z",
                          fill="leaf", **outlined(1)))
    return g(*parts)


def fruit_pile(cx, base, colour="btn_bottom", count=5, r=5):
    spots = [(-r * 1.8, 0), (0, 0), (r * 1.8, 0), (-r * 0.9, -r * 1.5), (r * 0.9, -r * 1.5), (0, -r * 3)][:count]
    return g(*[fruit(cx + x, base - r + y, r, colour, leaf=(i == count - 1)) for i, (x, y) in enumerate(spots)])


def bottle(cx, base, colour, h=24, label="cream", line=FINE):
    body = (f"M{num(cx - 5)} {num(base)} V{num(base - h * 0.55)} Q{num(cx - 5)} {num(base - h * 0.7)} {num(cx - 2)} "
            f"{num(base - h * 0.75)} V{num(base - h)} H{num(cx + 2)} V{num(base - h * 0.75)} Q{num(cx + 5)} "
            f"{num(base - h * 0.7)} {num(cx + 5)} {num(base - h * 0.55)} V{num(base)} Z")
    return g(solid(body, colour, line, f"M{num(cx + 1.5)} {num(base - h)} H{num(cx + 8)} V{num(base + 1)} H{num(cx + 1.5)} Z",
                   f"M{num(cx - 3.5)} {num(base - h * 0.5)} h1.6 v{num(h * 0.4)} h-1.6 Z", hi_opacity=0.7),
             rect(cx - 5, base - h * 0.4, 10, h * 0.2, fill=label, stroke="ink", stroke_width=0.8))


def bulb_row(x0, x1, y, on=True, colour="sun_glow", count=6):
    out = []
    for k in range(count):
        x = x0 + (x1 - x0) * k / (count - 1)
        if on:
            out.append(circle(x, y, 4, fill=colour, fill_opacity=0.35))
        out.append(circle(x, y, 2.2, fill=colour if on else "ink_soft", stroke="ink", stroke_width=0.9))
    return g(*out)
