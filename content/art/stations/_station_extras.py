"""Decorations (levels 1-3), the panic instruments ("Normal", "Playing", "Cooldown"), the garbage
cans ("Normal", "Used") and the queue spots.

Object coordinates: feet on y = 0, x = 0 in the middle.
"""

import math
import random

from _station_kit import (solid, box, slab, cylinder, leg, stroke_line, ground_shadow, sparkle, star, rr, poly, clipped,
                          music_note, FINE, LINE)
from _station_parts import (awning, thatch, string_lights, wheel, potted_plant, fruit, bottle, bulb_row, post)
from _station_items import item
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, el, path, rect, circle, ellipse, outlined, num, PathBuilder

# ------------------------------------------------------------------------------ decorations


def parasol(cx, top, radius, colours, pole=70, line=LINE, tilt=0):
    """A patio parasol seen a little from below: a scalloped canopy on a pole."""
    base = top + pole
    h = radius * 0.45
    canopy = PathBuilder().M(cx - radius, top + h)
    canopy.Q(cx - radius * 0.8, top, cx, top - 2).Q(cx + radius * 0.8, top, cx + radius, top + h)
    n = 6
    for i in range(n):
        x1 = cx + radius - (i + 1) * 2 * radius / n
        canopy.Q(cx + radius - (i + 0.5) * 2 * radius / n, top + h + 6, x1, top + h)
    canopy.Z()
    panels = []
    for i in range(0, n, 2):
        xa = cx - radius + i * 2 * radius / n
        xb = cx - radius + (i + 1) * 2 * radius / n
        panels.append(poly([(cx, top - 4), (xb, top + h + 8), (xa, top + h + 8)]))
    return g(stroke_line(f"M{num(cx)} {num(top)} V{num(base)}", "white", 3),
             solid(canopy.d, colours[1], line, f"M{num(cx - radius - 4)} {num(top + h * 0.55)} H{num(cx + radius + 4)} V{num(top + h + 10)} H{num(cx - radius - 4)} Z",
                   None, extra=[path(" ".join(panels), fill=colours[0])]),
             circle(cx, top - 3, 4, fill=colours[0], **outlined(FINE)),
             transform=f"rotate({tilt} {num(cx)} {num(base)})" if tilt else None)


def round_table(cx, top, rx, colour="white"):
    return g(leg(cx, top + 2, cx, 0, "ink_soft", 4),
             ellipse(cx, -1, rx * 0.45, 3, fill="ink_soft", **outlined(FINE)),
             solid(f"M{num(cx - rx)} {num(top)} A{num(rx)} {num(rx * 0.3)} 0 1 0 {num(cx + rx)} {num(top)} A{num(rx)} {num(rx * 0.3)} 0 1 0 {num(cx - rx)} {num(top)} Z",
                   colour, LINE, f"M{num(cx)} {num(top - 10)} H{num(cx + rx + 4)} V{num(top + 10)} H{num(cx)} Z", None),
             path(f"M{num(cx - rx)} {num(top)} V{num(top + 3)} A{num(rx)} {num(rx * 0.3)} 0 0 0 {num(cx + rx)} {num(top + 3)} V{num(top)}",
                  fill=darken(colour, 0.2), **outlined(FINE)))


def pool_umbrella(level):
    colours = {1: ("coral", "white"), 2: ("btn2_bottom", "white"), 3: ("sun", "coral")}[level]
    parts = [ground_shadow(6, 0, 44 + level * 6, 8)]
    if level >= 2:
        parts.append(round_table(0, -34, 22))
        parts.append(item("PoolOrangeJuiceItem", -8, -36, 0.55, 3))
    parts.append(parasol(0, -118 - level * 4, 44 + level * 6, colours, pole=118 + level * 4))
    if level >= 2:
        parts.append(ellipse(0, 0, 10, 3, fill="ink_soft", **outlined(FINE)))
        parts.append(g(leg(-32, -30, -34, 0, "pool_tile", 3), leg(-20, -30, -18, 0, "pool_tile", 3),
                       slab(-38, -34, 24, 6, "pool_tile"), solid(rr(-36, -58, 20, 24, 6), "pool_tile", LINE, rr(-22, -60, 8, 28, 0), None)))
    if level >= 3:
        parts.append(string_lights(-52, 52, -104, sag=4, count=8))
        parts.append(g(leg(20, -30, 18, 0, "pool_tile", 3), leg(32, -30, 34, 0, "pool_tile", 3),
                       slab(14, -34, 24, 6, "pool_tile"), solid(rr(16, -58, 20, 24, 6), "pool_tile", LINE, rr(30, -60, 8, 28, 0), None)))
    return g(*parts)


def flower_bed(cx, w, h, seed, flowers, colours=("coral", "sun", "club_pink", "white")):
    rng = random.Random(seed)
    bed = f"M{num(cx - w / 2)} 0 Q{num(cx - w / 2)} {num(-h)} {num(cx)} {num(-h)} Q{num(cx + w / 2)} {num(-h)} {num(cx + w / 2)} 0 Z"
    parts = [solid(bed, "pool_grass", LINE, f"M{num(cx)} {num(-h - 4)} H{num(cx + w)} V4 H{num(cx)} Z", None)]
    for i in range(flowers):
        fx = cx - w * 0.38 + w * 0.76 * (i + 0.5) / flowers + (rng.random() - 0.5) * 6
        fy = -h * 0.35 - rng.random() * h * 0.45
        c = colours[i % len(colours)]
        petals = g(*[circle(fx + math.cos(a) * 2.6, fy + math.sin(a) * 2.6, 2.3) for a in [k * 2 * math.pi / 5 for k in range(5)]],
                   fill=c, stroke="ink", stroke_width=0.9)
        parts.append(g(path(f"M{num(fx)} {num(fy)} v5", stroke="leaf_dark", stroke_width=1.4), petals, circle(fx, fy, 1.4, fill="sun")))
    return g(*parts)


def shrub(cx, base, w, h, seed=3, colour="leaf", flowers=0):
    rng = random.Random(seed)
    puffs = []
    n = max(3, int(w / 16))
    for i in range(n):
        t = (i + 0.5) / n
        r = h * (0.38 + 0.22 * math.sin(math.pi * t)) * (0.9 + rng.random() * 0.2)
        puffs.append((cx - w / 2 + w * t, base - r * 0.9, r))
    parts = [g(*[circle(x, y, r + LINE) for x, y, r in puffs], fill="ink"),
             g(*[circle(x, y, r) for x, y, r in puffs], fill=darken(colour, 0.3)),
             g(*[circle(x - r * 0.15, y - r * 0.18, r * 0.8) for x, y, r in puffs], fill=colour),
             *[ellipse(x - r * 0.35, y - r * 0.45, r * 0.25, r * 0.13, fill="white", fill_opacity=0.4) for x, y, r in puffs]]
    for k in range(flowers):
        x, y, r = puffs[k % len(puffs)]
        parts.append(circle(x + (rng.random() - 0.5) * r, y - r * 0.3 + (rng.random() - 0.5) * r * 0.5, 2.6,
                            fill=("coral", "club_pink", "white")[k % 3], stroke="ink", stroke_width=0.9))
    return g(*parts)


def pool_garden(level):
    parts = [ground_shadow(2, 0, 56, 7)]
    if level == 1:
        parts.append(flower_bed(0, 90, 16, 1, 6))
    elif level == 2:
        parts += [shrub(-26, -8, 40, 34, 2, flowers=3), shrub(26, -8, 40, 30, 5, flowers=2), flower_bed(0, 100, 16, 2, 7)]
    else:
        # a stone birdbath with a little statue fountain in the middle of the bed
        parts += [shrub(-32, -8, 44, 38, 2, flowers=4), shrub(32, -8, 44, 34, 5, flowers=3)]
        parts += [solid(rr(-6, -44, 12, 34, 3), "pool_tile", LINE, rr(2, -46, 8, 38, 0), None),
                  solid("M-18 -46 Q0 -34 18 -46 Z", "pool_tile", LINE, None, None),
                  ellipse(0, -46, 18, 4, fill="pool_water", **outlined(FINE)),
                  path("M0 -47 Q-2 -58 -8 -56 M0 -47 Q2 -58 8 -56", fill="none", stroke="pool_light", stroke_width=2.4,
                       stroke_linecap="round"),
                  sparkle(-10, -58, 4, "white")]
        parts.append(flower_bed(0, 110, 18, 3, 9))
    return g(*parts)


def pool_plants(level):
    if level == 1:
        return potted_plant(0, 0, 1.6)
    if level == 2:
        return g(potted_plant(-20, 0, 1.5), potted_plant(22, 0, 1.2, leaf="pool_grass"))
    return g(palm_pot(-4, 0), potted_plant(-34, 0, 1.2, pot="btn2_bottom"), potted_plant(30, 0, 1.3, leaf="pool_grass"))


def palm_pot(cx, base):
    fronds = []
    for a, l in ((-160, 30), (-120, 34), (-80, 34), (-40, 30), (-20, 26), (-140, 28)):
        rad = math.radians(a)
        tx, ty = cx + math.cos(rad) * l, base - 62 + math.sin(rad) * l * 0.7 + 8
        fronds.append(path(f"M{num(cx)} {num(base - 62)} Q{num((cx + tx) / 2)} {num(base - 72)} {num(tx)} {num(ty)} "
                           f"Q{num((cx + tx) / 2 + 3)} {num(base - 60)} {num(cx)} {num(base - 60)} Z", fill="leaf", **outlined(FINE)))
    return g(ground_shadow(cx, base, 16, 4),
             stroke_line(f"M{num(cx)} {num(base - 24)} Q{num(cx + 4)} {num(base - 44)} {num(cx)} {num(base - 62)}", "trunk", 5),
             *fronds,
             solid(f"M{num(cx - 14)} {num(base - 26)} L{num(cx - 10)} {num(base)} H{num(cx + 10)} L{num(cx + 14)} {num(base - 26)} Z",
                   "pool_terra", LINE, f"M{num(cx + 3)} {num(base - 30)} H{num(cx + 18)} V{num(base + 2)} H{num(cx + 3)} Z", None),
             rect(cx - 15, base - 30, 30, 6, rx=2, fill=lighten("pool_terra", 0.15), **outlined(FINE)))


def beach_umbrella(level):
    colours = {1: ("coral", "white"), 2: ("btn2_bottom", "sun"), 3: ("club_pink", "white")}[level]
    parts = [ground_shadow(8, 0, 46, 8), parasol(0, -116, 50, colours, pole=116, tilt=-8)]
    if level >= 2:
        # a cool box and a towel under it
        parts.insert(1, g(path("M-44 -2 L-8 -8 L10 0 L-30 6 Z", fill="btn2_top", **outlined(FINE)),
                          path("M-36 -1 L-4 -6 M-28 2 L2 -3", stroke="white", stroke_width=2.4)))
        parts.append(g(solid(rr(16, -22, 26, 20, 3), "coral", LINE, rr(34, -24, 10, 24, 0), None),
                       slab(14, -26, 30, 6, "white"), rect(24, -30, 10, 4, rx=2, fill="white", **outlined(1))))
    if level >= 3:
        # a striped windbreak behind
        parts.insert(0, g(*[leg(x, -46, x, 0, "trunk", 3) for x in (-58, -30, -2)],
                          solid("M-58 -44 L-2 -44 L-2 -6 L-58 -6 Z", "white", LINE, None, None,
                                extra=[path("M-44 -44 V-6 M-16 -44 V-6", stroke="club_cyan", stroke_width=12)]),
                          transform="translate(0 -2)"))
    return g(*parts)


def beach_tent(level):
    if level == 1:
        tent = "M-40 0 L0 -58 L40 0 Z"
        return g(ground_shadow(4, 0, 46, 7),
                 solid(tent, "btn_top", LINE, "M0 -60 L44 2 H0 Z", None,
                       extra=[path("M-20 0 L0 -58 L20 0", fill="none", stroke="coral", stroke_width=6)]),
                 path("M-10 0 L0 -30 L10 0 Z", fill=darken("btn_top", 0.45), **outlined(FINE)),
                 path("M0 -58 V-66", stroke="ink", stroke_width=2), path("M0 -66 L10 -63 L0 -60 Z", fill="coral", **outlined(1)))
    if level == 2:
        # a square cabana with drapes
        roof = "M-46 -64 L0 -84 L46 -64 Z"
        return g(ground_shadow(4, 0, 52, 8),
                 *[leg(x, -64, x, 0, "trunk", 4) for x in (-42, 42)],
                 path("M-42 -64 Q-30 -30 -38 0 L-26 0 Q-22 -34 -30 -64 Z", fill="white", **outlined(FINE)),
                 path("M42 -64 Q30 -30 38 0 L26 0 Q22 -34 30 -64 Z", fill="white", **outlined(FINE)),
                 solid(roof, "btn2_bottom", LINE, "M0 -90 L50 -60 H0 Z", None,
                       extra=[path("M-23 -74 L0 -84 L23 -74", fill="none", stroke="white", stroke_width=5)]),
                 solid(rr(-46, -66, 92, 8, 3), "white", FINE, None, None))
    # level 3: a tiki cabana with a thatched roof, a daybed and lanterns
    return g(ground_shadow(4, 0, 58, 9),
             *[leg(x, -70, x, 0, "trunk_dark", 5) for x in (-46, 46)],
             path("M-46 -70 Q-34 -36 -40 0 L-28 0 Q-24 -38 -34 -70 Z", fill="coral", **outlined(FINE)),
             path("M46 -70 Q34 -36 40 0 L28 0 Q24 -38 34 -70 Z", fill="coral", **outlined(FINE)),
             g(solid(rr(-30, -22, 60, 14, 5), "cream", LINE, rr(18, -24, 14, 18, 0), None),
               leg(-26, -8, -26, 0, "trunk_dark", 3), leg(26, -8, 26, 0, "trunk_dark", 3),
               solid(rr(-26, -30, 16, 9, 4), "btn2_top", FINE, None, None)),
             thatch(-52, 52, -66, 26),
             string_lights(-44, 44, -62, sag=4, count=6, colours=("sun", "coral")),
             path("M0 -92 V-100", stroke="ink", stroke_width=2), path("M0 -100 L10 -97 L0 -94 Z", fill="btn2_bottom", **outlined(1)))


def beach_fountain(level, phase=0):
    if level == 1:
        # an outdoor shower post
        return g(ground_shadow(2, 0, 20, 5),
                 ellipse(0, -2, 18, 5, fill="beach_wet", **outlined(FINE)),
                 stroke_line("M0 -2 V-78 Q0 -86 10 -86 H18", "btn2_bottom", 4.5),
                 solid(rr(12, -90, 14, 7, 3), "pool_tile", FINE, None, None),
                 path("M15 -82 l-2 10 M19 -82 v12 M23 -82 l2 10", stroke="pool_water", stroke_width=2, stroke_linecap="round",
                      stroke_dasharray="3 3"),
                 rect(-5, -42, 10, 6, rx=2, fill="coral", **outlined(1)))
    bowl_colour = "beach_rock" if level == 2 else "coral"
    parts = [ground_shadow(4, 0, 44, 7),
             solid("M-40 -20 Q-38 -2 0 0 Q38 -2 40 -20 Z", bowl_colour, LINE, "M10 -24 H46 V4 H10 Z", None),
             ellipse(0, -20, 40, 8, fill="pool_water", **outlined(LINE)),
             ellipse(-10, -21, 12, 2.5, fill="pool_light"),
             solid(rr(-7, -54, 14, 34, 4), bowl_colour, LINE, rr(2, -56, 8, 38, 0), None),
             solid("M-20 -56 Q0 -46 20 -56 Z", bowl_colour, LINE, None, None),
             ellipse(0, -56, 20, 4, fill="pool_water", **outlined(FINE))]
    jets = "M0 -58 Q-4 -76 -16 -66 M0 -58 Q4 -76 16 -66 M0 -58 V-74"
    parts.append(path(jets, fill="none", stroke="white", stroke_width=4.5, stroke_linecap="round"))
    parts.append(path(jets, fill="none", stroke="pool_water", stroke_width=2.2, stroke_linecap="round"))
    if level >= 3:
        parts.append(g(*[potted_plant(x, 0, 0.7, pot="coral") for x in (-44, 44)]))
        parts.append(sparkle(-14, -78, 5, "white"))
        parts.append(g(*[circle(x, -22, 3, fill="sun", **outlined(1)) for x in (-26, 26)]))
    return g(*parts)


def club_radio(level):
    if level == 1:
        # a boombox on a crate
        return g(ground_shadow(2, 0, 30, 5),
                 box(-22, -24, 44, 24, "club_wood", 3),
                 path("M-22 -12 H22", stroke=darken("club_wood", 0.35), stroke_width=1.5),
                 solid(rr(-26, -52, 52, 28, 5), "ink_soft", LINE, rr(12, -54, 16, 32, 0), None),
                 path("M-16 -52 Q-16 -62 -6 -62 H6 Q16 -62 16 -52", fill="none", stroke="ink", stroke_width=3),
                 *[g(circle(x, -38, 9, fill="club_night", **outlined(FINE)), circle(x, -38, 4, fill="ink_soft"))
                   for x in (-14, 14)],
                 rect(-4, -48, 8, 5, rx=1, fill="club_cyan", **outlined(1)))
    if level == 2:
        # a jukebox
        body = "M-26 0 V-60 Q-26 -84 0 -84 Q26 -84 26 -60 V0 Z"
        return g(ground_shadow(4, 0, 32, 6),
                 solid(body, "club_wood_lt", LINE, "M10 -90 H30 V2 H10 Z", "M-22 -60 Q-22 -78 -8 -80 L-8 -76 Q-18 -74 -18 -60 Z"),
                 path("M-18 -58 Q-18 -74 0 -74 Q18 -74 18 -58 Z", fill="club_cyan", fill_opacity=0.8, **outlined(FINE)),
                 rect(-18, -52, 36, 16, rx=2, fill="cream", **outlined(FINE)),
                 path("M-14 -46 H14 M-14 -42 H14", stroke="ink_soft", stroke_width=1.2),
                 rect(-18, -30, 36, 22, rx=3, fill="club_night", **outlined(FINE)),
                 path("M-14 -26 H14 M-14 -20 H14 M-14 -14 H14", stroke="ink_soft", stroke_width=2))
    # level 3: a neon jukebox with bubbling tubes and glow
    body = "M-30 0 V-64 Q-30 -92 0 -92 Q30 -92 30 -64 V0 Z"
    return g(ground_shadow(4, 0, 36, 7),
             path(body, fill="club_pink", fill_opacity=0.25, transform="scale(1.12 1.04) translate(0 2)"),
             solid(body, "club_purple", LINE, "M12 -96 H34 V2 H12 Z", "M-26 -64 Q-26 -84 -10 -87 L-10 -83 Q-22 -80 -22 -64 Z"),
             path("M-24 -6 V-62 Q-24 -86 0 -86 Q24 -86 24 -62 V-6", fill="none", stroke="club_pink", stroke_width=5),
             path("M-24 -6 V-62 Q-24 -86 0 -86 Q24 -86 24 -62 V-6", fill="none", stroke=lighten("club_pink", 0.5), stroke_width=1.8),
             path("M-16 -60 Q-16 -76 0 -76 Q16 -76 16 -60 Z", fill="club_yellow", **outlined(FINE)),
             rect(-16, -54, 32, 16, rx=2, fill="cream", **outlined(FINE)),
             rect(-16, -32, 32, 22, rx=3, fill="club_night", **outlined(FINE)),
             path("M-12 -28 H12 M-12 -22 H12 M-12 -16 H12", stroke="club_cyan", stroke_width=2),
             music_note(26, -96, 5, "club_cyan"), music_note(-30, -90, 4.5, "club_yellow"))


def club_fence(level):
    gold = "sun" if level >= 2 else "ink_soft"
    rope = {1: "coral_dark", 2: "coral_dark", 3: "club_pink"}[level]
    xs = {1: (-36, 36), 2: (-54, 0, 54), 3: (-60, 0, 60)}[level]
    parts = [ground_shadow(2, 0, max(xs) + 14, 6)]
    for a, b in zip(xs, xs[1:]):
        if level >= 3:  # the neon rope glows
            parts.append(path(f"M{a} -36 Q{(a + b) / 2} -18 {b} -36", fill="none", stroke="club_cyan", stroke_width=14,
                              stroke_opacity=0.3, stroke_linecap="round"))
        parts.append(path(f"M{a} -36 Q{(a + b) / 2} -18 {b} -36", fill="none", stroke="ink", stroke_width=7, stroke_linecap="round"))
        parts.append(path(f"M{a} -36 Q{(a + b) / 2} -18 {b} -36", fill="none", stroke=rope, stroke_width=4, stroke_linecap="round"))
        parts.append(path(f"M{a + 4} -35 Q{(a + b) / 2} -20 {b - 4} -35", fill="none", stroke="white", stroke_width=1.2,
                          stroke_opacity=0.5))
    for x in xs:
        parts.append(g(ellipse(x, -2, 10, 3.5, fill=gold, **outlined(FINE)),
                       stroke_line(f"M{x} -4 V-38", gold, 4),
                       circle(x, -42, 5.5, fill=gold, **outlined(FINE)),
                       circle(x - 1.5, -43.5, 1.6, fill="white")))
    if level >= 3:
        parts.insert(1, g(*[potted_plant(x, 0, 0.8, pot="club_purple") for x in (-30, 30)]))
    return g(*parts)


def bar_stool(cx, seat_colour, metal):
    return g(ground_shadow(cx, 0, 10, 3),
             ellipse(cx, -2, 9, 3, fill=metal, **outlined(FINE)),
             stroke_line(f"M{cx} -4 V-36", metal, 3.5),
             path(f"M{cx - 8} -16 H{cx + 8}", stroke="ink", stroke_width=4.5, stroke_linecap="round"),
             path(f"M{cx - 8} -16 H{cx + 8}", stroke=metal, stroke_width=2, stroke_linecap="round"),
             solid(rr(cx - 12, -44, 24, 9, 4.5), seat_colour, LINE, rr(cx + 4, -46, 10, 12, 0), rr(cx - 9, -42, 8, 2, 1)))


def club_stools(level):
    if level == 1:
        return g(bar_stool(-16, "club_wood", "ink_soft"), bar_stool(16, "club_wood", "ink_soft"))
    if level == 2:
        return g(bar_stool(-30, "club_pink", "pool_tile"), bar_stool(0, "club_pink", "pool_tile"),
                 bar_stool(30, "club_pink", "pool_tile"))
    return g(bar_stool(-44, "club_purple", "sun"),
             g(ground_shadow(0, 0, 16, 4), ellipse(0, -2, 12, 3.5, fill="sun", **outlined(FINE)), stroke_line("M0 -4 V-52", "sun", 4),
               solid("M-22 -56 A22 6 0 1 0 22 -56 A22 6 0 1 0 -22 -56 Z", "club_night", LINE, None, None),
               item("CubaLibreItem", -6, -57, 0.5, 3.4), item("MargaritaItem", 8, -57, 0.5, 3.4)),
             bar_stool(44, "club_purple", "sun"))


DECORATIONS = {
    # type: (area, drawing, canvas w, h, what it is)
    "PoolUmbrella": ("pool", pool_umbrella, 132, 150, "a patio parasol; with a table and chairs; with lights"),
    "PoolGarden": ("pool", pool_garden, 132, 84, "a flower bed; with shrubs; with a birdbath fountain"),
    "PoolPlants": ("pool", pool_plants, 100, 96, "a potted plant; two pots; a potted palm with two more"),
    "BeachUmbrella": ("beach", beach_umbrella, 140, 144, "a beach umbrella; with towel and cool box; with a windbreak"),
    "BeachTent": ("beach", beach_tent, 130, 116, "a little tent; a cabana with drapes; a tiki cabana with a daybed"),
    "BeachFountain": ("beach", beach_fountain, 110, 100, "an outdoor shower; a stone fountain; a coral fountain with plants"),
    "ClubRadio": ("club", club_radio, 84, 112, "a boombox; a jukebox; a neon jukebox"),
    "ClubFence": ("club", club_fence, 150, 64, "velvet rope posts: two, three gold ones, with plants and neon"),
    "ClubStools": ("club", club_stools, 120, 90, "bar stools: two, three, with a high table and drinks"),
}

# ------------------------------------------------------------------------------ instruments

INSTRUMENT_STYLES = {
    "club": {"wood": "club_purple", "metal": "pool_tile", "accent": "club_pink", "stand": "ink_soft", "pans": False},
    "pool": {"wood": "trunk", "metal": "sun", "accent": "btn2_bottom", "stand": "pool_tile", "pans": False},
    "beach": {"wood": "beach_thatch", "metal": "sun", "accent": "coral", "stand": "trunk", "pans": True},
}


def marimba(style, level, hit=None):
    n = 5 + level
    w = 20 + n * 11
    bars = []
    colours = ["coral", "btn_top", "sun", "leaf", "btn2_top", "club_cyan", "club_pink", "club_purple"]
    for i in range(n):
        x = -w / 2 + 10 + i * 11
        h = 30 - i * 1.6
        lift = -2 if hit == i % 3 else 0
        bars.append(solid(rr(x, -46 - h * 0.25 + lift, 9, h * 0.5 + 8, 2.5), colours[i % len(colours)] if level >= 2 else
                          lighten(style["wood"], 0.25), FINE, rr(x + 5, -60, 6, 40, 0), None))
    frame = g(leg(-w / 2 + 6, -36, -w / 2 + 2, 0, style["wood"], 4.5), leg(w / 2 - 6, -36, w / 2 - 2, 0, style["wood"], 4.5),
              stroke_line(f"M{num(-w / 2)} -38 H{num(w / 2)}", style["wood"], 5))
    tubes = g(*[rect(-w / 2 + 12 + i * 11, -34, 5, 10 + i * 2, rx=2, fill=style["metal"], **outlined(1)) for i in range(n)]) \
        if level >= 2 else ""
    mallets = g(*[g(path(f"M{x} -60 l8 -14", stroke="ink", stroke_width=3.6, stroke_linecap="round"),
                    path(f"M{x} -60 l8 -14", stroke="trunk", stroke_width=1.6, stroke_linecap="round"),
                    circle(x, -60, 4, fill="coral", **outlined(1))) for x in ((-12, 14) if hit is None else (-20 + hit * 12, 2 + hit * 6))])
    return g(ground_shadow(0, 0, w / 2 + 4, 5), tubes, frame, *bars, mallets)


def steel_pans(style, level, hit=None):
    """The beach's drums: steel pans on stands, one, two or three."""
    parts = [ground_shadow(0, 0, 30 + level * 8, 6)]
    spots = {1: [(0, -34, 20)], 2: [(-20, -32, 18), (20, -38, 18)], 3: [(-30, -30, 17), (0, -44, 19), (30, -32, 17)]}[level]
    for i, (x, top, r) in enumerate(spots):
        bounce = -2 if hit is not None and i == hit % len(spots) else 0
        parts.append(g(*[leg(x + dx, top + 8, x + dx * 1.6, 0, style["stand"], 3) for dx in (-r * 0.6, r * 0.6)]))
        pan = f"M{x - r} {top + bounce} V{top + 9 + bounce} A{r} {r * 0.32} 0 0 0 {x + r} {top + 9 + bounce} V{top + bounce} Z"
        parts.append(solid(pan, "off_top", LINE, f"M{x + r * 0.3} {top - 10} H{x + r + 4} V{top + 20} H{x + r * 0.3} Z", None,
                           extra=[path(f"M{x - r} {top + 5 + bounce} H{x + r}", stroke=style["accent"], stroke_width=3)]))
        parts.append(ellipse(x, top + bounce, r, r * 0.32, fill="pool_tile", **outlined(FINE)))
        parts.append(g(*[ellipse(x + dx, top + bounce + dy, r * 0.22, r * 0.1, fill="none", stroke="ink_soft", stroke_width=1)
                         for dx, dy in ((-r * 0.45, 0), (r * 0.4, 0.5), (0, -r * 0.14), (0, r * 0.16))]))
    mallet_x = spots[(hit or 0) % len(spots)][0]
    parts.append(g(path(f"M{mallet_x + 6} {spots[0][1] - 10} l10 -14", stroke="ink", stroke_width=3.6, stroke_linecap="round"),
                   path(f"M{mallet_x + 6} {spots[0][1] - 10} l10 -14", stroke="trunk", stroke_width=1.6, stroke_linecap="round"),
                   circle(mallet_x + 6, spots[0][1] - 10, 3.5, fill="coral", **outlined(1))))
    return g(*parts)


def drums(style, level, hit=None):
    """Bongos (level 1), a pair of congas (2), three congas (3); steel pans at the beach."""
    if style["pans"]:
        return steel_pans(style, level, hit)
    parts = [ground_shadow(0, 0, 34 + level * 4, 6)]
    sizes = {1: [(-14, 14, 30), (14, 12, 27)], 2: [(-16, 13, 46), (14, 12, 40)],
             3: [(-26, 13, 46), (0, 14, 50), (26, 12, 42)]}[level]
    for i, (x, r, h) in enumerate(sizes):
        squash = 2 if hit is not None and i == hit % len(sizes) else 0
        body = f"M{x - r} {-h} Q{x - r - 2} {-h * 0.4} {x - r * 0.7} 0 H{x + r * 0.7} Q{x + r + 2} {-h * 0.4} {x + r} {-h} Z"
        parts.append(solid(body, style["wood"] if level < 3 or i != 1 else "coral", LINE,
                           f"M{x + r * 0.35} {-h - 4} H{x + r + 6} V4 H{x + r * 0.35} Z", None,
                           extra=[path(f"M{x - r} {-h * 0.55} H{x + r}", stroke=style["accent"], stroke_width=3)]))
        parts.append(ellipse(x, -h + squash * 0.5, r, 4 - squash * 0.5, fill="cream", **outlined(FINE)))
    return g(*parts)


def cymbals(style, level, hit=None):
    parts = [ground_shadow(0, 0, 30 + level * 4, 6)]
    stands = {1: [(0, -64)], 2: [(-18, -62), (18, -74)], 3: [(-26, -60), (0, -80), (26, -66)]}[level]
    for i, (x, top) in enumerate(stands):
        tilt = (-8 if hit is not None and i == hit % len(stands) else 0) + (6 if x > 0 else -6 if x < 0 else 0)
        parts.append(g(path(f"M{x - 12} 0 L{x} -14 L{x + 12} 0 M{x} -14 V{top}", fill="none", stroke="ink", stroke_width=5.5,
                            stroke_linecap="round", stroke_linejoin="round"),
                       path(f"M{x - 12} 0 L{x} -14 L{x + 12} 0 M{x} -14 V{top}", fill="none", stroke=style["stand"],
                            stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round")))
        rx = 20 + level * 2
        parts.append(g(solid(f"M{x - rx} {top} Q{x} {top - 10} {x + rx} {top} Q{x} {top + 5} {x - rx} {top} Z", style["metal"],
                             LINE, f"M{x} {top - 12} H{x + rx + 4} V{top + 6} H{x} Z", None,
                             extra=[path(f"M{x - rx * 0.6} {top - 1} Q{x} {top - 5} {x + rx * 0.6} {top - 1}", fill="none",
                                         stroke="white", stroke_width=1.2, stroke_opacity=0.7)]),
                       circle(x, top - 4, 2.4, fill="ink_soft", **outlined(1)),
                       transform=f"rotate({tilt} {x} {top})"))
    return g(*parts)


INSTRUMENTS = {"Marimba": marimba, "Drums": drums, "Cymbals": cymbals}


def instrument(area, kind, level, state="Normal", phase=0):
    """state "Normal": ready with a glint; "Playing": bouncing with notes; "Cooldown": dimmed with a
    little clock."""
    style = INSTRUMENT_STYLES[area]
    hit = phase if state == "Playing" else None
    base = INSTRUMENTS[kind](style, level, hit)
    if state == "Playing":
        notes = g(music_note(-26 + phase * 6, -78 - phase * 6, 6, style["accent"]),
                  music_note(24 - phase * 4, -90 + phase * 5, 5, "club_yellow" if area == "club" else "coral"),
                  sparkle(0, -96 + phase * 3, 5 + phase, "white", line=1))
        return g(g(base, transform=f"translate(0 {(0, -2, 0)[phase]})"), notes)
    if state == "Cooldown":
        fid = "cooldowngrey"
        filt = el("defs", el("filter", el("feColorMatrix", type="saturate", values="0.25"), id=fid))
        clock = g(circle(30, -74, 11, fill="white", **outlined(LINE)),
                  path("M30 -74 V-81 M30 -74 L35 -71", stroke="ink", stroke_width=2.2, stroke_linecap="round"),
                  path("M30 -74 L30 -85 A11 11 0 0 1 40.5 -77 Z", fill="btn2_top", fill_opacity=0.7))
        return g(filt, g(base, filter=f"url(#{fid})", opacity=0.7), clock)
    return g(base, sparkle(-18, -70, 5, "white", line=1) if phase == 0 else sparkle(16, -62, 4, "white", line=1))


# ------------------------------------------------------------------------------ garbage cans

def garbage_can(area, lid_open=0):
    """lid_open 0 closed, 1 and 2 opening (the "Used" animation)."""
    if area == "club":
        body, lid = "pool_tile", "ink_soft"
    elif area == "pool":
        body, lid = "leaf", "leaf_dark"
    else:
        body, lid = "trunk", "trunk_dark"
    parts = [ground_shadow(0, 0, 20, 5)]
    can_d = "M-17 -48 L-14 -2 Q0 1 14 -2 L17 -48 Z"
    extra = [path("M-8 -44 L-6 -6 M0 -44 V-5 M8 -44 L6 -6", stroke=darken(body, 0.3), stroke_width=1.8)]
    if area == "beach":
        extra = [path("M-17 -34 H17 M-16 -16 H16", stroke="ink_soft", stroke_width=3)]
    parts.append(solid(can_d, body, LINE, "M5 -52 H22 V4 H5 Z", "M-13 -42 L-11 -10 L-9 -10 L-11 -42 Z", extra=extra))
    if area == "pool":
        parts.append(path("M-6 -26 a6 6 0 1 1 12 0 l-3 -2 m3 2 l2 -3", fill="none", stroke="white", stroke_width=2,
                          stroke_linecap="round"))
    angle = (0, -35, -70)[lid_open]
    parts.append(g(solid(rr(-20, -54, 40, 7, 3), lid, LINE, rr(8, -56, 14, 10, 0), None),
                   rect(-5, -58, 10, 5, rx=2, fill=lid, **outlined(FINE)),
                   transform=f"rotate({angle} -20 -50)"))
    if area == "club":
        parts.append(path("M-15 -10 Q0 -7 15 -10", fill="none", stroke="club_pink", stroke_width=2.5))
    return g(*parts)


# ------------------------------------------------------------------------------ queue spots

def queue_spot(area):
    """Where a line of waiting guests starts: a sign post with an arrow (and a rope in the club)."""
    if area == "club":
        return g(ellipse(0, -2, 30, 9, fill="coral_dark", **outlined(FINE)),
                 ellipse(0, -3, 24, 6.5, fill="coral"),
                 ellipse(3, 0, 12, 3, fill="shadow", fill_opacity=0.3),
                 ellipse(0, -2, 8, 3, fill="sun", **outlined(FINE)),
                 stroke_line("M0 -4 V-40", "sun", 4),
                 circle(0, -44, 5.5, fill="sun", **outlined(FINE)),
                 circle(-1.5, -45.5, 1.6, fill="white"),
                 path("M-2 -38 Q-16 -22 -34 -32", fill="none", stroke="ink", stroke_width=7, stroke_linecap="round"),
                 path("M-2 -38 Q-16 -22 -34 -32", fill="none", stroke="coral_dark", stroke_width=4, stroke_linecap="round"))
    mat, wood = ("btn2_bottom", "pool_tile") if area == "pool" else ("beach_wet", "trunk")
    feet = g(*[g(ellipse(x, y, 3.2, 2, fill="white" if area == "pool" else darken("beach_wet", 0.3)),
                 ellipse(x + 4, y + 1, 1.2, 0.9, fill="white" if area == "pool" else darken("beach_wet", 0.3)))
               for x, y in ((-12, -4), (4, -1))])
    arrow = "M-14 -52 H6 V-58 L18 -48 L6 -38 V-44 H-14 Z"
    return g(ellipse(0, -2, 30, 9, fill=mat, **outlined(FINE)) if area == "pool" else ellipse(0, -2, 30, 8, fill=mat, fill_opacity=0.6),
             feet,
             ground_shadow(20, -2, 6, 2),
             stroke_line("M18 -2 V-40", wood if area == "beach" else "ink_soft", 4),
             g(solid(arrow, "coral" if area == "beach" else "btn_top", LINE, "M-20 -48 H24 V-34 H-20 Z", "M-12 -51 H2 V-50 H-12 Z"),
               transform="translate(16 0)"))
