"""Icons of the activities and events (what a guest asks for when it is not an item), drawn around
(0, 0) about 40 px across, plus the small badges the order bubbles add (drag, turn, return, deciding).
"""

import math

from _station_kit import solid, rr, poly, sparkle, star, music_note, heart_path, FINE, LINE
from _station_items import item, straw, citrus_wheel
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, path, rect, circle, ellipse, outlined, num, PathBuilder


def _at(fragment, cx, cy, s):
    return g(fragment, transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def conga():
    """A conga drum with two notes."""
    body = "M-10 -14 Q-14 2 -9 16 H9 Q14 2 10 -14 Z"
    return g(solid(body, "coral", LINE, "M3 -20 H16 V20 H3 Q8 2 3 -20 Z", "M-8 -8 Q-10 2 -7 10 L-5 10 Q-7 2 -6 -8 Z",
                   extra=[path("M-12 -2 H12 M-12 6 H12", stroke="sun", stroke_width=3)]),
             ellipse(0, -14, 10, 3.5, fill="cream", **outlined(FINE)),
             music_note(14, -8, 5, "club_cyan"), music_note(-15, -2, 4.5, "club_yellow"))


def square_dance():
    """A cowboy hat."""
    crown = "M-9 -2 Q-11 -16 -4 -16 Q0 -12 4 -16 Q11 -16 9 -2 Z"
    brim = "M-20 -1 Q-18 6 0 6 Q18 6 20 -1 Q14 3 0 2 Q-14 3 -20 -1 Z"
    return g(solid(crown, "trunk", LINE, "M2 -20 H14 V2 H2 Z", "M-7 -4 Q-8 -12 -5 -13 L-4 -11 Q-6 -10 -5 -4 Z"),
             path("M-9 -5 Q0 -2 9 -5 L9 -2 Q0 1 -9 -2 Z", fill="coral_dark", **outlined(1)),
             solid(brim, lighten("trunk", 0.1), LINE),
             star(14, -14, 5, "sun"))


def tango():
    """A red rose."""
    petals = "M-8 -8 Q-10 -18 0 -17 Q10 -18 8 -8 Q6 0 0 1 Q-6 0 -8 -8 Z"
    return g(path("M0 0 Q-2 10 2 20", fill="none", stroke="ink", stroke_width=5, stroke_linecap="round"),
             path("M0 0 Q-2 10 2 20", fill="none", stroke="leaf_dark", stroke_width=2.4, stroke_linecap="round"),
             path("M0 9 Q-10 4 -13 10 Q-6 14 0 10 Z", fill="leaf", **outlined(1.2)),
             path("M1 13 Q10 8 13 13 Q7 17 1 14 Z", fill="leaf", **outlined(1.2)),
             solid(petals, "coral_dark", LINE, "M1 -20 H12 V4 H1 Z", None),
             path("M-4 -10 Q0 -15 4 -10 Q2 -6 -2 -7", fill="none", stroke=darken("coral_dark", 0.4), stroke_width=1.4),
             ellipse(-5, -12, 2, 1.2, fill="white", fill_opacity=0.7))


def sailboat():
    hull = "M-16 6 H16 L11 14 H-11 Z"
    return g(path("M-1 -18 V6", stroke="ink", stroke_width=2.4),
             path("M1 -17 L14 3 H1 Z", fill="white", **outlined(FINE)),
             path("M-3 -12 L-13 3 H-3 Z", fill="coral", **outlined(FINE)),
             solid(hull, "btn2_bottom", LINE, "M4 4 H20 V16 H4 Z", None),
             path("M-18 17 q4 -3 8 0 q4 3 8 0 q4 -3 8 0 q4 3 8 0", fill="none", stroke="pool_deep", stroke_width=2,
                  stroke_linecap="round"))


def swim_ring():
    ring = "M-16 0 A16 12 0 1 1 16 0 A16 12 0 1 1 -16 0 Z M-7 0 A7 5 0 1 0 7 0 A7 5 0 1 0 -7 0 Z"
    stripes = " ".join(f"M{num(math.cos(a) * 6)} {num(math.sin(a) * 4.4)} L{num(math.cos(a) * 17)} {num(math.sin(a) * 13)}"
                       for a in (0.6, 2.2, 3.8, 5.4))
    return g(path(ring, fill="white", fill_rule="evenodd", **outlined(LINE)),
             path(ring, fill="none", fill_rule="evenodd", stroke="coral", stroke_width=0),
             path(stripes, stroke="coral", stroke_width=6),
             path(ring, fill="none", **outlined(LINE)),
             path("M-20 12 q5 -4 10 0 q5 4 10 0 q5 -4 10 0 q5 4 10 0", fill="none", stroke="pool_deep", stroke_width=2.2,
                  stroke_linecap="round"),
             ellipse(-9, -7, 3, 1.6, fill="white", transform="rotate(-25 -9 -7)"))


def volleyball(r=15, turn=0.0):
    seams = (f"M{num(-r)} 0 Q0 {num(-r * 0.45)} {num(r)} 0 M{num(-r * 0.45)} {num(-r * 0.9)} Q{num(r * 0.2)} 0 "
             f"{num(-r * 0.2)} {num(r * 0.98)} M{num(r * 0.5)} {num(-r * 0.86)} Q{num(r * 0.05)} {num(-r * 0.3)} {num(r * 0.75)} {num(r * 0.65)}")
    d = f"M{num(-r)} 0 A{num(r)} {num(r)} 0 1 1 {num(r)} 0 A{num(r)} {num(r)} 0 1 1 {num(-r)} 0 Z"
    return g(solid(d, "white", LINE, f"M{num(r * 0.2)} {num(-r * 1.2)} A{num(r * 1.4)} {num(r * 1.4)} 0 0 1 {num(-r * 0.9)} {num(r * 1.2)} H{num(r * 1.5)} V{num(-r * 1.2)} Z",
                   None, extra=[path(f"M{num(-r)} {num(r * 0.1)} Q0 {num(-r * 0.35)} {num(r)} {num(r * 0.1)} V{num(r)} H{num(-r)} Z",
                                     fill="sun", fill_opacity=0.8),
                                path(f"M{num(-r * 0.45)} {num(-r)} Q{num(r * 0.3)} 0 {num(-r * 0.15)} {num(r)} H{num(-r)} V{num(-r)} Z",
                                     fill="btn2_bottom", fill_opacity=0.7)]),
             path(seams, fill="none", stroke="ink", stroke_width=1.5, transform=f"rotate({num(turn * 90)})"),
             ellipse(-r * 0.45, -r * 0.45, r * 0.22, r * 0.13, fill="white", transform=f"rotate(-40 {num(-r * 0.45)} {num(-r * 0.45)})"))


def fishing():
    fish = "M-2 6 Q6 -1 14 6 Q6 13 -2 6 Z M-2 6 L-8 1 L-7 6 L-8 11 Z"
    return g(path("M-16 16 L8 -18", stroke="ink", stroke_width=5, stroke_linecap="round"),
             path("M-16 16 L8 -18", stroke="trunk", stroke_width=2.6, stroke_linecap="round"),
             path("M8 -18 Q14 -10 12 2", fill="none", stroke="ink_soft", stroke_width=1.2),
             circle(-11, 9, 3, fill="ink_soft", **outlined(1)),
             g(solid(fish, "btn2_top", FINE, "M4 7 H16 V14 H4 Z", None), circle(9, 4.5, 1.2, fill="ink"),
               transform="translate(2 2) rotate(-10 6 6)"))


def water_bike():
    body = "M-18 6 Q-16 -2 -4 -2 L4 -10 L10 -10 L8 -2 Q16 -1 18 4 Q10 10 -14 10 Q-18 9 -18 6 Z"
    return g(solid(body, "coral", LINE, "M-20 4 H22 V14 H-20 Z", "M-12 1 Q-8 -1 -2 -1 L-2 1 Q-8 1 -12 3 Z"),
             path("M4 -10 L-2 -14", stroke="ink", stroke_width=4, stroke_linecap="round"),
             path("M-16 6 H14", stroke="white", stroke_width=2, stroke_opacity=0.9),
             path("M-22 14 q-4 -6 -10 -4 M-20 11 q-6 -8 -12 -10", fill="none", stroke="pool_light", stroke_width=3,
                  stroke_linecap="round"),
             path("M-22 14 q-4 -6 -10 -4 M-20 11 q-6 -8 -12 -10", fill="none", stroke="pool_deep", stroke_width=1.2,
                  stroke_linecap="round"))


def windsurf():
    sail = "M-2 -20 Q12 -8 10 10 L-2 10 Z"
    return g(path("M-16 14 Q0 10 16 14 Q0 18 -16 14 Z", fill="white", **outlined(FINE)),
             path("M-3 -20 V12", stroke="ink", stroke_width=2.4),
             solid(sail, "btn_top", LINE, None, None, extra=[path("M-2 -6 Q6 -2 11 -2 V4 H-2 Z", fill="coral")]),
             path("M-2 0 H10", stroke="ink_soft", stroke_width=2))


def disco_ball():
    d = "M-14 2 A14 14 0 1 1 14 2 A14 14 0 1 1 -14 2 Z"
    tiles = " ".join(f"M-14 {y} H14" for y in (-6, 2, 10)) + " " + " ".join(f"M{x} -12 Q{x * 1.3} 2 {x} 16" for x in (-7, 0, 7))
    return g(path("M0 -12 V-20", stroke="ink", stroke_width=2),
             solid(d, "ink_soft", LINE, "M2 -14 H16 V18 H2 Z", None, extra=[path(tiles, stroke="pool_tile", stroke_width=1)]),
             sparkle(-6, -4, 5, "white"), sparkle(12, -12, 4, "club_yellow"), sparkle(-14, 14, 3.5, "club_cyan"))


def limbo():
    return g(path("M-16 18 V-6 M16 18 V-6", stroke="ink", stroke_width=6, stroke_linecap="round"),
             path("M-16 18 V-6 M16 18 V-6", stroke="trunk", stroke_width=3, stroke_linecap="round"),
             path("M-20 -4 H20", stroke="ink", stroke_width=7, stroke_linecap="round"),
             path("M-20 -4 H20", stroke="coral", stroke_width=4, stroke_linecap="round"),
             path("M-14 -4 H-8 M0 -4 H6 M14 -4 H18", stroke="white", stroke_width=4),
             path("M-18 -12 q2 -6 0 -10 q4 4 3 10 Z M16 -12 q2 -6 0 -10 q4 4 3 10 Z", fill="btn_bottom", **outlined(1)),
             path("M-8 8 H8", stroke="ink_soft", stroke_width=2, stroke_dasharray="2 3"))


def maracas():
    def one(a, colour):
        return g(path("M0 4 V18", stroke="ink", stroke_width=5.5, stroke_linecap="round"),
                 path("M0 4 V18", stroke="trunk", stroke_width=2.8, stroke_linecap="round"),
                 solid("M-8 -4 A8 9 0 1 1 8 -4 A8 9 0 1 1 -8 -4 Z", colour, LINE, "M2 -16 H10 V6 H2 Z", None,
                       extra=[path("M-8 -4 H8", stroke="sun", stroke_width=2.5)]),
                 transform=f"rotate({a})")
    return g(g(one(-25, "coral"), transform="translate(-7 -2)"), g(one(25, "leaf"), transform="translate(8 0)"))


def high_heel():
    shoe = "M-16 8 Q-18 -2 -12 -4 Q-2 -6 6 6 L14 6 Q18 -8 20 -8 L18 10 H14 L12 10 H-14 Q-16 10 -16 8 Z"
    return g(solid(shoe, "club_pink", LINE, "M2 4 H22 V12 H2 Z", "M-13 -1 Q-8 -3 -4 -1 L-5 1 Q-9 -1 -13 1 Z"),
             path("M16 10 V18", stroke="ink", stroke_width=3.6, stroke_linecap="round"),
             sparkle(-6, -14, 5, "club_yellow", line=1), sparkle(10, -16, 3.5, "white", line=1))


def trophy():
    cup = "M-11 -16 H11 Q11 2 0 4 Q-11 2 -11 -16 Z"
    return g(path("M-11 -12 Q-19 -12 -17 -4 Q-15 2 -8 0 M11 -12 Q19 -12 17 -4 Q15 2 8 0", fill="none", stroke="ink",
                  stroke_width=4.5),
             path("M-11 -12 Q-19 -12 -17 -4 Q-15 2 -8 0 M11 -12 Q19 -12 17 -4 Q15 2 8 0", fill="none", stroke="sun",
                  stroke_width=2),
             solid(cup, "sun", LINE, "M3 -20 H16 V6 H3 Z", "M-8 -13 H-5 V-4 H-8 Z"),
             rect(-3, 3, 6, 7, fill="sun", **outlined(FINE)),
             solid(rr(-10, 10, 20, 6, 2), "trunk", FINE, rr(4, 8, 8, 10, 0), None),
             star(0, -8, 4.5, "white", line=1))


def cheers():
    return g(g(item("DaiquiriItem", 0, 0, 0.7, 3.2), transform="translate(-8 16) rotate(-14)"),
             g(item("MargaritaItem", 0, 0, 0.7, 3.2), transform="translate(9 16) rotate(14)"),
             sparkle(0, -16, 5, "club_yellow", line=1))


def sand_castle():
    body = "M-18 12 V-2 H-12 V-6 H-8 V-2 H-4 V-10 H-2 V-14 H2 V-10 H4 V-2 H8 V-6 H12 V-2 H18 V12 Z"
    return g(solid(body, "beach_dune", LINE, "M6 -16 H20 V14 H6 Z", "M-16 0 H-14 V10 H-16 Z",
                   extra=[path("M-2 12 V5 Q0 2 2 5 V12 Z", fill=darken("beach_dune", 0.4))]),
             path("M0 -14 V-22", stroke="ink", stroke_width=1.6),
             path("M0 -22 L8 -19.5 L0 -17 Z", fill="coral", **outlined(1)))


def parachute():
    canopy = "M-18 -6 Q-18 -22 0 -22 Q18 -22 18 -6 Q13 -9 9 -6 Q4 -9 0 -6 Q-4 -9 -9 -6 Q-13 -9 -18 -6 Z"
    return g(path("M-17 -7 L-3 10 M17 -7 L3 10 M-5 -7 L-2 10 M5 -7 L2 10", stroke="ink_soft", stroke_width=1.2),
             solid(canopy, "btn_top", LINE, None, None,
                   extra=[path("M-9 -24 V-5 M9 -24 V-5", stroke="coral", stroke_width=6),
                          path("M0 -24 V-5", stroke="white", stroke_width=4)]),
             circle(0, 12, 3.5, fill="btn2_bottom", **outlined(1.2)),
             path("M-3 15 L-4 20 M3 15 L4 20", stroke="ink", stroke_width=1.6, stroke_linecap="round"))


def dune_buggy():
    body = "M-18 4 L-14 -4 H-4 L0 -10 H10 L14 -2 H18 L18 6 H-18 Z"
    return g(solid(body, "btn2_bottom", LINE, "M-20 2 H22 V8 H-20 Z", None),
             path("M-2 -10 L4 -16 H10", fill="none", stroke="ink", stroke_width=2.4, stroke_linecap="round"),
             g(*[g(circle(x, 8, 7, fill="ink"), circle(x, 8, 3.2, fill="ink_soft"), circle(x, 8, 1.2, fill="white"))
                 for x in (-11, 12)]),
             path("M-24 10 q-3 -4 -7 -3 M-22 6 q-4 -5 -8 -4", fill="none", stroke="beach_dune", stroke_width=3,
                  stroke_linecap="round"))


def thinking():
    """Deciding: a thought cloud with three dots."""
    cloud = ("M-14 4 Q-20 4 -18 -4 Q-20 -12 -11 -12 Q-8 -19 1 -16 Q8 -20 13 -13 Q20 -11 18 -3 Q21 4 13 5 "
             "Q10 10 2 7 Q-5 11 -9 6 Q-12 7 -14 4 Z")
    return g(solid(cloud, "white", LINE, "M4 -22 H24 V12 H4 Z", None, shade_amount=0.12),
             circle(-11, 12, 3, fill="white", **outlined(FINE)), circle(-16, 17, 1.8, fill="white", **outlined(1.2)),
             *[circle(x, -3, 2.4, fill="ink_soft") for x in (-7, 0, 7)])


ACTIVITIES = {
    "Conga": conga, "SquareDance": square_dance, "Tango": tango,
    "Boat": sailboat, "Swim": swim_ring, "Volley": volleyball,
    "Fishing": fishing, "WaterBike": water_bike, "WindSurf": windsurf,
    "Dance": disco_ball, "Limbo": limbo, "Salsa": maracas,
    "LadiesNight": high_heel, "SportsNight": trophy, "OpenBar": cheers,
    "SandCastle": sand_castle, "Parachute": parachute, "DuneBuggy": dune_buggy,
}


def activity(name, cx=0, cy=0, s=1.0):
    return _at(ACTIVITIES[name](), cx, cy, s)


def badge(kind, cx, cy, r=8):
    """A small round badge at a bubble's corner: "drag" (a hand pointing, take me to a chair),
    "turn" (two arrows: turn me over), "return" (an arrow back)."""
    parts = [circle(cx + 1, cy + 1.5, r, fill="shadow", fill_opacity=0.3),
             circle(cx, cy, r, fill="btn2_bottom", **outlined(FINE))]
    if kind == "drag":
        parts.append(path(f"M{num(cx - r * 0.5)} {num(cy + r * 0.45)} L{num(cx + r * 0.45)} {num(cy - r * 0.5)} "
                          f"M{num(cx - r * 0.05)} {num(cy - r * 0.5)} H{num(cx + r * 0.45)} V{num(cy - r * 0.05)}",
                          fill="none", stroke="white", stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round"))
    elif kind == "turn":
        parts.append(path(f"M{num(cx - r * 0.5)} {num(cy)} A{num(r * 0.5)} {num(r * 0.5)} 0 1 1 {num(cx)} {num(cy + r * 0.5)}",
                          fill="none", stroke="white", stroke_width=2, stroke_linecap="round"))
        parts.append(path(f"M{num(cx - r * 0.8)} {num(cy - r * 0.2)} L{num(cx - r * 0.5)} {num(cy + r * 0.15)} L{num(cx - r * 0.15)} {num(cy - r * 0.2)}",
                          fill="none", stroke="white", stroke_width=2, stroke_linecap="round", stroke_linejoin="round"))
    elif kind == "return":
        parts.append(path(f"M{num(cx + r * 0.5)} {num(cy + r * 0.3)} V{num(cy - r * 0.2)} H{num(cx - r * 0.4)} "
                          f"M{num(cx - r * 0.1)} {num(cy - r * 0.5)} L{num(cx - r * 0.45)} {num(cy - r * 0.2)} L{num(cx - r * 0.1)} {num(cy + r * 0.1)}",
                          fill="none", stroke="white", stroke_width=2, stroke_linecap="round", stroke_linejoin="round"))
    return g(*parts)
