"""The fifteen items staff carry (drinks, dishes, lotions), drawn standing on (cx, base): about 30 x 44
px at scale 1. Used for the carried items, on the counters of the stations, in the order bubbles and
for the 48 px icons.
"""

import math

from _station_kit import solid, clipped, rr, poly, sparkle, FINE, LINE
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, path, rect, circle, ellipse, outlined, num, PathBuilder

GLASS_EDGE = "white"


def _scaled(fragment, cx, base, s):
    """Items are drawn around (0, 0) = the middle of their base; this places and scales them."""
    return g(fragment, transform=f"translate({num(cx)} {num(base)}) scale({num(s)})")


def _glass_shine(x, y, h):
    return path(f"M{num(x)} {num(y)} L{num(x)} {num(y + h)}", stroke="white", stroke_width=2.2, stroke_linecap="round",
                stroke_opacity=0.85)


def straw(x0, y0, x1, y1, colour="coral", line=1.2):
    d = f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}"
    return g(path(d, stroke="ink", stroke_width=3.4 + line * 2, stroke_linecap="round"),
             path(d, stroke="white", stroke_width=3.4, stroke_linecap="round"),
             path(d, stroke=colour, stroke_width=3.4, stroke_linecap="butt", stroke_dasharray="2.2 2.2"))


def citrus_wheel(cx, cy, r, colour="btn_top", rind="btn_bottom", line=FINE):
    segs = " ".join(f"M{num(cx)} {num(cy)} L{num(cx + math.cos(a) * r * 0.72)} {num(cy + math.sin(a) * r * 0.72)}"
                    for a in [k * math.pi / 3 for k in range(6)])
    return g(circle(cx, cy, r, fill=rind, **outlined(line)), circle(cx, cy, r * 0.78, fill=colour),
             path(segs, stroke="white", stroke_width=1, stroke_opacity=0.8),
             circle(cx, cy, r, fill="none", **outlined(line)))


def cherry(cx, cy, r=3.2, line=1.2):
    return g(path(f"M{num(cx)} {num(cy - r)} q2 -5 6 -6", fill="none", stroke="leaf_dark", stroke_width=1.4,
                  stroke_linecap="round"),
             circle(cx, cy, r, fill="coral_dark", **outlined(line)),
             circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, fill="white", fill_opacity=0.85))


def scoop(cx, cy, r, colour, line=FINE):
    """An ice-cream scoop with a drippy lower edge."""
    pb = PathBuilder().M(cx - r, cy + r * 0.25)
    pb.C(cx - r * 1.05, cy - r * 1.2, cx + r * 1.05, cy - r * 1.2, cx + r, cy + r * 0.25)
    drips = [(0.7, 0.45), (0.35, 0.2), (0.0, 0.55), (-0.4, 0.25), (-0.75, 0.4)]
    for dx, dy in drips:
        pb.Q(cx + r * (dx + 0.17), cy + r * (0.25 + dy), cx + r * (dx - 0.1), cy + r * 0.3)
    pb.Z()
    d = pb.d
    shade = f"M{num(cx - r)} {num(cy + r * 0.05)} Q{num(cx)} {num(cy + r * 0.35)} {num(cx + r * 1.2)} {num(cy - r * 0.4)} V{num(cy + r)} H{num(cx - r)} Z"
    hi = f"M{num(cx - r * 0.55)} {num(cy - r * 0.45)} a{num(r * 0.25)} {num(r * 0.16)} -30 1 1 0.1 0 Z"
    return g(solid(d, colour, line, shade, None), ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.24, r * 0.14,
                                                          fill="white", fill_opacity=0.8,
                                                          transform=f"rotate(-30 {num(cx - r * 0.45)} {num(cy - r * 0.45)})"))


def plate(rx=19, y=-3, line=FINE):
    return g(ellipse(0, y + 1, rx, rx * 0.34, fill=darken("pool_tile", 0.12), **outlined(line)),
             ellipse(0, y - 0.5, rx * 0.72, rx * 0.22, fill="white"))


# ------------------------------------------------------------------------------------- club

def daiquiri(line=LINE):
    bowl = "M-16 -36 Q-15 -21 0 -20 Q15 -21 16 -36 Z"
    drink = "M-14.5 -34 Q-13 -23 0 -22 Q13 -23 14.5 -34 Z"
    berry = "M9 -40 C5 -44 7 -48 11 -46.5 C15 -48 17 -44 13 -40 L11 -36 Z"
    return g(
        ellipse(0, -2, 10, 2.6, fill=mix("white", "pool_light", 0.5), **outlined(FINE)),
        path("M0 -20 V-3", stroke="ink", stroke_width=4.6, stroke_linecap="round"),
        path("M0 -20 V-3", stroke="white", stroke_width=2, stroke_linecap="round"),
        path(drink, fill=lighten("coral", 0.12)),
        path("M-14.5 -34 Q0 -31 14.5 -34 Q0 -37 -14.5 -34 Z", fill=lighten("coral", 0.5)),
        path("M4 -23 Q12 -25 14 -33 L14.5 -24 Z", fill=darken("coral", 0.25), fill_opacity=0.6),
        path(bowl, fill="white", fill_opacity=0.15, **outlined(line)),
        ellipse(0, -36, 16, 2.4, fill="none", **outlined(FINE)),
        _glass_shine(-11, -33, 7),
        g(path(berry, fill="coral_dark", **outlined(FINE)),
          path("M8 -46.5 L11 -49.5 L14 -46.5 L11 -47.5 Z", fill="leaf", **outlined(1)),
          circle(9.5, -43, 0.7, fill="sun_glow"), circle(12.5, -42, 0.7, fill="sun_glow")),
    )


def cuba_libre(line=LINE):
    glass = "M-11 -40 L-9.5 -2.5 Q0 0 9.5 -2.5 L11 -40 Z"
    drink = "M-10.5 -32 L-9.3 -4 Q0 -1.5 9.3 -4 L10.5 -32 Z"
    cola = mix("club_wood", "btn_edge", 0.35)
    cubes = g(*[rect(x, y, 7, 7, rx=1.8, fill="white", fill_opacity=0.7, stroke="white", stroke_width=0.8,
                     transform=f"rotate({a} {x + 3.5} {y + 3.5})") for x, y, a in ((-8, -33, 12), (0, -31, -8), (-4, -25, 20))])
    lime = g(path("M-14 -40 A9 9 0 0 1 -1 -42 Z", fill="leaf", **outlined(FINE)),
             path("M-12.5 -40.2 A7 7 0 0 1 -2.5 -41.6 Z", fill=lighten("leaf", 0.45)))
    return g(straw(5, -30, 12, -52, "coral"),
             path(drink, fill=cola),
             path("M3 -31 L10.5 -32 L9.3 -4 L4 -3 Z", fill=darken(cola, 0.3), fill_opacity=0.6),
             cubes,
             path("M-10.5 -32 Q0 -30.5 10.5 -32", fill="none", stroke=lighten(cola, 0.4), stroke_width=1.5),
             path(glass, fill="white", fill_opacity=0.14, **outlined(line)),
             _glass_shine(-7, -36, 26),
             lime)


def margarita(line=LINE):
    bowl = "M-18 -40 L-7 -31 Q-6 -24 0 -23 Q6 -24 7 -31 L18 -40 Z"
    drink = "M-15.5 -38 L-6.2 -30.5 Q-5.4 -25 0 -24.5 Q5.4 -25 6.2 -30.5 L15.5 -38 Z"
    green = lighten("leaf", 0.3)
    salt = " ".join(f"M{num(x)} {num(-40.5 + (0.4 if i % 2 else -0.4))} h0.1" for i, x in enumerate(range(-16, 17, 3)))
    return g(
        ellipse(0, -2, 10, 2.6, fill=mix("white", "pool_light", 0.5), **outlined(FINE)),
        path("M0 -23 V-3", stroke="ink", stroke_width=4.6, stroke_linecap="round"),
        path("M0 -23 V-3", stroke="white", stroke_width=2, stroke_linecap="round"),
        path(drink, fill=green),
        path("M2 -25 Q6 -26 7 -31 L15.5 -38 L11 -38 L4 -30 Z", fill=darken(green, 0.25), fill_opacity=0.6),
        path("M-15.5 -38 L15.5 -38", stroke=lighten(green, 0.5), stroke_width=2),
        path(bowl, fill="white", fill_opacity=0.12, **outlined(line)),
        path(salt, stroke="white", stroke_width=2.6, stroke_linecap="round"),
        _glass_shine(-12, -37.5, 4),
        citrus_wheel(15, -42, 6.5, colour=lighten("leaf", 0.4), rind="leaf_dark"),
    )


def pizza(line=LINE):
    return g(_pizza(line), transform="translate(0 -1) scale(1.25)")


def _pizza(line):
    crust = mix("sand_shade", "trunk", 0.35)
    cut = " ".join(f"M0 -9 L{num(math.cos(a) * 15)} {num(-9 + math.sin(a) * 5.6)}" for a in (0.5, 2.2, 3.7, 5.3))
    return g(plate(21, -3, FINE),
             ellipse(0, -7, 17, 6.8, fill=darken(crust, 0.2), **outlined(line)),
             ellipse(0, -9, 17, 6.4, fill=crust, **outlined(FINE)),
             ellipse(0, -9.3, 14, 5, fill="coral"),
             path("M-13 -9 Q-9 -14 0 -14 Q10 -14 13 -9 Q8 -5 0 -4.6 Q-9 -5 -13 -9 Z", fill=lighten("sun", 0.35)),
             path(cut, stroke=darken(crust, 0.1), stroke_width=1, stroke_opacity=0.7),
             *[g(ellipse(x, y, 2.6, 1.5, fill="coral_dark", **outlined(0.8))) for x, y in ((-7, -10), (2, -12), (8, -8), (-2, -7))],
             path("M-2 -11.5 q2 -2 4 0 q-2 1.2 -4 0 Z", fill="leaf", stroke="leaf_dark", stroke_width=0.6),
             ellipse(-8, -12, 3, 1, fill="white", fill_opacity=0.7))


def fishbowl(line=LINE):
    bowl = "M-12 -38 Q-21 -30 -19 -18 Q-16 -6 0 -5 Q16 -6 19 -18 Q21 -30 12 -38 Z"
    drink = "M-17.5 -26 Q-18 -19 -16 -14 Q-12 -7 0 -6.5 Q12 -7 16 -14 Q18 -19 17.5 -26 Q0 -23 -17.5 -26 Z"
    blue = mix("club_cyan", "club_purple", 0.35)
    return g(
        ellipse(0, -3, 10, 2.6, fill=mix("white", "pool_light", 0.5), **outlined(FINE)),
        straw(-4, -20, -13, -50, "club_pink"),
        straw(3, -20, 9, -52, "club_yellow"),
        path(drink, fill=blue),
        path("M-17.5 -26 Q0 -22 17.5 -26 Q0 -28.5 -17.5 -26 Z", fill=lighten(blue, 0.4)),
        path("M6 -8 Q15 -10 17 -20 L18 -12 L10 -6 Z", fill=darken(blue, 0.3), fill_opacity=0.6),
        citrus_wheel(-8, -15, 5, colour="btn_top", rind="btn_bottom"),
        circle(7, -14, 2.5, fill="white", fill_opacity=0.6), circle(11, -19, 1.6, fill="white", fill_opacity=0.6),
        path(bowl, fill="white", fill_opacity=0.12, **outlined(line)),
        ellipse(0, -38, 12, 2.6, fill="none", **outlined(FINE)),
        path("M-15 -30 Q-17 -22 -14 -15", fill="none", stroke="white", stroke_width=2.4, stroke_linecap="round",
             stroke_opacity=0.85),
        cherry(13, -40),
    )


# -------------------------------------------------------------------------------------- pool

def orange_juice_glass(line=LINE):
    glass = "M-11 -42 L-9 -2.5 Q0 0 9 -2.5 L11 -42 Z"
    drink = "M-10.5 -34 L-8.8 -4 Q0 -1.6 8.8 -4 L10.5 -34 Z"
    return g(straw(2, -30, 13, -52, "btn2_bottom"),
             path(drink, fill="btn_bottom"),
             path("M-10.5 -34 Q0 -32.5 10.5 -34 L10.4 -31 Q0 -29.5 -10.4 -31 Z", fill="btn_top"),
             path("M3 -31 L10.4 -31 L8.8 -4 L4 -3 Z", fill=darken("btn_bottom", 0.25), fill_opacity=0.6),
             circle(-4, -20, 1.5, fill="sun_glow", fill_opacity=0.8), circle(2, -14, 1.1, fill="sun_glow", fill_opacity=0.8),
             path(glass, fill="white", fill_opacity=0.14, **outlined(line)),
             _glass_shine(-7, -38, 28),
             citrus_wheel(-11, -42, 7))


def sundae(line=LINE):
    cup = "M-15 -24 Q-14 -12 -3 -10 L-2 -4 L-8 -2.5 Q0 0 8 -2.5 L2 -4 L3 -10 Q14 -12 15 -24 Z"
    return g(
        scoop(-5, -28, 8.5, lighten("coral", 0.45)),
        scoop(5, -30, 8.5, "cream"),
        path("M-3 -36 Q1 -33 4 -37 Q8 -33 11 -31", fill="none", stroke="trunk_dark", stroke_width=2.2,
             stroke_linecap="round"),
        g(rect(8, -50, 4.5, 16, rx=1, fill="sand_shade", **outlined(1.1), transform="rotate(22 10 -42)"),
          path("M9.5 -48 l2 0 M8.5 -44 l2 0 M7.5 -40 l2 0", stroke="trunk", stroke_width=0.8,
               transform="rotate(22 10 -42)")),
        cherry(1, -41),
        path(cup, fill="white", fill_opacity=0.55, **outlined(line)),
        path("M-13 -22 Q-12 -14 -5 -12", fill="none", stroke="white", stroke_width=2, stroke_linecap="round"),
        path("M-15 -24 H15", stroke="ink", stroke_width=line, stroke_linecap="round"),
    )


def sun_label(cx, cy, r, colour="sun"):
    rays = " ".join(f"M{num(cx + math.cos(a) * r * 1.25)} {num(cy + math.sin(a) * r * 1.25)} "
                    f"L{num(cx + math.cos(a) * r * 1.75)} {num(cy + math.sin(a) * r * 1.75)}"
                    for a in [k * math.pi / 4 for k in range(8)])
    return g(path(rays, stroke=colour, stroke_width=1.6, stroke_linecap="round"),
             circle(cx, cy, r, fill=colour, stroke="btn_edge", stroke_width=1))


def pump_bottle(line=LINE):
    body = rr(-10, -34, 20, 32, 5)
    return g(
        rect(-3, -42, 6, 8, fill="white", **outlined(FINE)),
        path("M-1 -42 V-46 H9 V-43", fill="none", stroke="ink", stroke_width=4.6, stroke_linejoin="round"),
        path("M-1 -42 V-46 H9 V-43", fill="none", stroke="white", stroke_width=2, stroke_linejoin="round"),
        rect(-5.5, -36.5, 11, 4, rx=1.5, fill="pool_tile", **outlined(FINE)),
        solid(body, "btn2_bottom", line, rr(4, -36, 10, 36, 0), rr(-7.5, -31, 3, 24, 1.5)),
        rr_label(-7, -27, 14, 17),
        sun_label(0, -18.5, 3.6),
    )


def rr_label(x, y, w, h):
    return path(rr(x, y, w, h, 3), fill="white", stroke="ink", stroke_width=1, stroke_opacity=0.5)


def burger(line=LINE):
    bun = mix("sand_shade", "trunk", 0.3)
    top = "M-15 -17 Q-15 -33 0 -33 Q15 -33 15 -17 Z"
    seeds = g(*[ellipse(x, y, 1.2, 0.7, fill="cream", transform=f"rotate({a} {x} {y})")
                for x, y, a in ((-7, -27, -20), (-1, -30, 10), (5, -27, 30), (9, -22, -10), (-10, -21, 15), (2, -23, 0))])
    lettuce = PathBuilder().M(-16, -16)
    for i in range(8):
        x = -16 + 4 * (i + 1)
        lettuce.Q(x - 2, -11 if i % 2 else -13, x, -15)
    lettuce.L(16, -17).L(-16, -17).Z()
    return g(plate(20, -3, FINE),
             rr_path(-14, -10, 28, 6, 3, bun, line),
             rr_path(-15, -14, 30, 5, 2.5, "trunk_dark", FINE),
             path(lettuce.d, fill="leaf", **outlined(FINE)),
             path("M-13 -16 L13 -16 L6 -11 L2 -14 Z", fill="sun", **outlined(1)),
             solid(top, bun, line, "M0 -40 H20 V-10 H4 Q10 -20 6 -33 Z", None),
             seeds,
             ellipse(-7, -28, 3.5, 1.8, fill="white", fill_opacity=0.6, transform="rotate(-25 -7 -28)"),
             path("M1 -33 V-43", stroke="trunk", stroke_width=1.5),
             path("M1 -43 L9 -41 L1 -38.5 Z", fill="coral", **outlined(1)))


def rr_path(x, y, w, h, r, colour, line):
    return path(rr(x, y, w, h, r), fill=colour, **outlined(line))


def float_glass(line=LINE):
    glass = "M-12 -30 Q-13 -12 -6 -8 L-5 -3 Q0 -1 5 -3 L6 -8 Q13 -12 12 -30 Z"
    drink = "M-11.5 -27 Q-12 -12 -5.5 -8.8 L-4.5 -4 Q0 -2.4 4.5 -4 L5.5 -8.8 Q12 -12 11.5 -27 Z"
    return g(straw(-3, -26, -12, -50, "coral"),
             path(drink, fill=mix("btn_bottom", "coral", 0.25)),
             circle(-5, -15, 1.4, fill="white", fill_opacity=0.7), circle(3, -11, 1.1, fill="white", fill_opacity=0.7),
             scoop(2, -31, 10.5, "cream"),
             cherry(4, -42),
             path(glass, fill="white", fill_opacity=0.16, **outlined(line)),
             path("M-9 -25 Q-10 -15 -5 -11", fill="none", stroke="white", stroke_width=2, stroke_linecap="round"),
             ellipse(0, -2.5, 8, 2, fill=mix("white", "pool_light", 0.5), **outlined(FINE)))


# ------------------------------------------------------------------------------------- beach

def takeaway_juice(line=LINE):
    cup = "M-11 -32 L-8.5 -2.5 Q0 0 8.5 -2.5 L11 -32 Z"
    dome = "M-12.5 -32 Q-12 -42 0 -42 Q12 -42 12.5 -32 Z"
    return g(straw(2, -38, 9, -54, "leaf"),
             path(cup, fill="btn_bottom", **outlined(line)),
             path("M4 -31 L11 -32 L8.5 -2.5 L3.5 -2 Z", fill=darken("btn_bottom", 0.28)),
             path("M-8 -29 L-6.5 -6", stroke="white", stroke_width=2.2, stroke_linecap="round", stroke_opacity=0.7),
             circle(0, -17, 6.2, fill="white", **outlined(1)),
             citrus_wheel(0, -17, 4.6),
             path(dome, fill="white", fill_opacity=0.5, **outlined(FINE)),
             rr_path(-13, -34, 26, 3.5, 1.6, "white", FINE),
             path("M-8 -36 Q-7 -40 -2 -40.5", fill="none", stroke="white", stroke_width=1.8, stroke_linecap="round"))


def cone(line=LINE):
    wafer = "M-10 -22 L0 -1 L10 -22 Z"
    grid = " ".join(f"M{num(-10 + k * 4)} -22 L{num(-3 + k * 2.6)} {num(-8 + k * 0.4)}" for k in range(5))
    grid += " " + " ".join(f"M{num(10 - k * 4)} -22 L{num(3 - k * 2.6)} {num(-8 + k * 0.4)}" for k in range(5))
    sprinkles = g(*[rect(x, y, 3, 1.2, rx=0.6, fill=c, transform=f"rotate({a} {x} {y})")
                    for x, y, a, c in ((-5, -37, 30, "sun"), (2, -40, -20, "btn2_bottom"), (6, -33, 60, "coral"),
                                       (-8, -29, -40, "club_cyan"), (0, -34, 10, "club_pink"), (-2, -44, 70, "sun"))])
    return g(path(wafer, fill="sand_shade"),
             clipped(wafer, path(grid, stroke="trunk", stroke_width=1.1), path("M3 -22 L10 -22 L0 -1 Z", fill="shadow",
                                                                               fill_opacity=0.25)),
             path(wafer, fill="none", **outlined(line)),
             scoop(0, -24, 10, lighten("btn2_top", 0.35)),
             scoop(0, -34, 8.5, lighten("coral", 0.45)),
             sprinkles)


def squeeze_bottle(line=LINE):
    body = "M-9 -36 L-11 -6 Q-11 -2 -7 -2 L7 -2 Q11 -2 11 -6 L9 -36 Z"
    return g(rr_path(-6.5, -44, 13, 9, 2.5, "coral", FINE),
             rect(-4, -47, 8, 3.5, rx=1.4, fill="coral_dark", **outlined(1.2)),
             solid(body, "btn_top", line, "M4 -40 H14 V0 H5 Z", "M-7 -31 L-8.5 -9 L-6 -9 L-4.5 -31 Z"),
             path("M-9 -36 H9", stroke="ink", stroke_width=line),
             circle(0, -19, 7.5, fill="white", **outlined(1)),
             sun_label(0, -19, 3.4, "btn_bottom"))


def corn(line=LINE):
    return g(_corn(line), transform="scale(1.22)")


def _corn(line):
    cob = "M-17 -12 Q-19 -20 -12 -21 L14 -18 Q20 -17 18 -11 Q16 -7 10 -7.5 L-12 -8 Q-16 -8 -17 -12 Z"
    kernels = " ".join(f"M{num(x)} -20 L{num(x + 1)} -8" for x in range(-11, 15, 4))
    rows = "M-16 -16 Q0 -14.5 17 -14 M-15 -11 Q0 -10 15 -9.8"
    husk = "M-17 -12 Q-24 -22 -28 -14 Q-25 -10 -20 -11 Q-24 -4 -17 -6 Z"
    return g(plate(21, -3, FINE),
             path(husk, fill="leaf", **outlined(FINE)),
             solid(cob, "sun", line, "M-20 -10.5 Q0 -9 20 -12 V0 H-20 Z", "M-12 -19.5 L10 -17.5 L10 -16 L-12 -17.5 Z",
                   extra=[path(kernels, stroke="btn_top", stroke_width=1.2), path(rows, fill="none", stroke="btn_top",
                                                                                 stroke_width=1.2)]),
             path("M-6 -20 L-3 -8 M4 -19 L6 -8", stroke="trunk_dark", stroke_width=2.4, stroke_linecap="round",
                  stroke_opacity=0.7),
             rect(-3, -24, 8, 5, rx=1.5, fill=lighten("sun", 0.5), **outlined(1)))


def pineapple_cup(line=LINE):
    body = "M-13 -26 Q-15 -10 -9 -3 Q0 0 9 -3 Q15 -10 13 -26 Q0 -30 -13 -26 Z"
    pattern = " ".join(f"M{num(-16 + k * 6)} -28 L{num(-4 + k * 6)} -1" for k in range(5)) + " " + \
              " ".join(f"M{num(16 - k * 6)} -28 L{num(4 - k * 6)} -1" for k in range(5))
    crown = ("M-8 -28 Q-14 -36 -16 -40 Q-8 -37 -4 -32 Q-6 -42 -2 -47 Q1 -40 1 -33 Q4 -42 10 -45 Q8 -36 5 -30 "
             "Q10 -34 15 -34 Q11 -29 7 -27 Z")
    umbrella = ("M6 -48 Q14 -56 22 -48 Q18 -49.5 14 -47.5 Q10 -49.5 6 -48 Z")
    return g(path(crown, fill="leaf", **outlined(FINE)),
             path("M-3 -33 Q-2 -40 0 -44 M5 -31 Q8 -38 9 -42", fill="none", stroke="leaf_dark", stroke_width=1.2),
             straw(-4, -26, -10, -50, "club_pink"),
             path("M14 -48 L8 -24", stroke="trunk", stroke_width=1.4),
             path(umbrella, fill="coral", **outlined(1.2)),
             path("M10 -49 L14 -55.5 L18 -49", fill="none", stroke="white", stroke_width=1, stroke_opacity=0.8),
             solid(body, "btn_top", line, "M4 -32 H18 V0 H3 Q9 -12 4 -32 Z", None,
                   extra=[path(pattern, stroke=darken("btn_top", 0.2), stroke_width=1.2)]),
             ellipse(0, -26.5, 12.5, 3, fill=lighten("sun", 0.4), **outlined(FINE)),
             path("M-10 -22 Q-11 -12 -7 -6", fill="none", stroke="white", stroke_width=2.2, stroke_linecap="round",
                  stroke_opacity=0.7))


ITEMS = {
    # item type name: (drawing, file name, what it is)
    "DaiquiriItem": (daiquiri, "daiquiri", "a strawberry daiquiri in a coupe"),
    "CubaLibreItem": (cuba_libre, "cubalibre", "a cola highball with lime and ice"),
    "MargaritaItem": (margarita, "margarita", "a lime margarita with a salted rim"),
    "ClubCookingItem": (pizza, "clubcooking", "a pizza on a plate (club oven)"),
    "ClubCombinationItem": (fishbowl, "clubcombination", "a party fishbowl cocktail with two straws"),
    "PoolOrangeJuiceItem": (orange_juice_glass, "orangejuice", "a tall glass of orange juice"),
    "PoolIceCreamItem": (sundae, "icecream", "an ice-cream sundae"),
    "PoolSuntanItem": (pump_bottle, "suntan", "a pump bottle of sun lotion"),
    "PoolCookingItem": (burger, "cooking", "a burger on a plate (pool barbecue)"),
    "PoolCombinationItem": (float_glass, "combination", "an orange float with a scoop of vanilla"),
    "BeachOrangeJuiceItem": (takeaway_juice, "orangejuice", "fresh orange juice in a cup with a lid"),
    "BeachIceCreamItem": (cone, "icecream", "a waffle cone with two scoops"),
    "BeachSuntanItem": (squeeze_bottle, "suntan", "a squeeze bottle of sun lotion"),
    "BeachCookingItem": (corn, "cooking", "grilled corn on the cob"),
    "BeachCombinationItem": (pineapple_cup, "combination", "a pineapple cocktail with a paper umbrella"),
}


def item(type_name, cx=0, base=0, s=1.0, line=LINE):
    return _scaled(ITEMS[type_name][0](line), cx, base, s)
