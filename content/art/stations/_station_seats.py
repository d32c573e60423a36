"""The seats ("ClubChair", "PoolSunChair", "BeachSunChair") and the queue spots.

Seats are drawn in "guest coordinates": (0, 0) is where the seated guest's feet point goes. The club
chair is seen from the front (the guest sits with the seat 28 px above its feet point); the sun
loungers from the side, head end to the right (the lying guest rests about 8 px above its feet
point, its back rising to the right). Every seat of an area has the same footprint at every level,
so its anchors never change with upgrades (see README.md).
"""

from _station_kit import (solid, box, slab, cylinder, leg, stroke_line, ground_shadow, sparkle, rr, poly, clipped,
                          plot, FINE, LINE, GROUND, SequenceBuilder)
from _station_items import item, citrus_wheel
from _station_extras import queue_spot
from _station_litter import spill, crumpled, tipped_glass, peel, can, crumbs, sand_pile, confetti, stink, foam
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, path, rect, circle, ellipse, outlined, num, PathBuilder

# ----------------------------------------------------------------------------- the club chair
# Object coordinates of the chair: its front feet on y = 0; the guest's feet point is (0, 8).

CHAIR_W, CHAIR_H = 100, 104       # canvas; the chair's ground line is GROUND above the bottom
CHAIR_GUEST_Y = 8                 # guest feet point below the chair's ground line


def _chair_legs(colour, xs=(-31, 31), top=-18, width=4.5):
    return g(*[leg(x, top, x * 1.04, 0, colour, width) for x in xs])


def club_chair(level):
    if level == 1:
        wood, cushion = "club_wood", "club_purple"
        back = "M-30 -30 V-70 Q-30 -90 0 -90 Q30 -90 30 -70 V-30 H21 V-68 Q21 -80 0 -80 Q-21 -80 -21 -68 V-30 Z"
        slats = g(*[solid(rr(x - 3.5, -78, 7, 48, 3), wood, FINE, rr(x + 1, -80, 4, 52, 0), None) for x in (-10, 0, 10)])
        parts = [ground_shadow(0, 0, 36),
                 slats,
                 solid(back, wood, LINE, rr(16, -94, 20, 70, 0), "M-26 -40 V-70 Q-26 -84 -12 -86 L-12 -83 Q-22 -80 -23 -70 V-40 Z"),
                 _chair_legs("club_wood"),
                 slab(-34, -28, 68, 10, wood),
                 solid(rr(-30, -31, 60, 8, 4), cushion, FINE, rr(14, -33, 20, 12, 0), rr(-24, -30, 22, 2.5, 1.2))]
        return g(*parts)
    if level == 2:
        velvet, trim = mix("club_cyan", "club_purple", 0.4), "club_pink"
        back = "M-34 -40 L-34 -78 Q-34 -92 -18 -92 L18 -92 Q34 -92 34 -78 L34 -40 Z"
        tufts = g(*[circle(x, y, 1.6, fill=darken(velvet, 0.45)) for x in (-16, 0, 16) for y in (-80, -64)])
        arm = lambda x: solid(rr(x - 9, -52, 18, 34, 8), velvet, LINE, rr(x + 2, -56, 12, 44, 0),
                              rr(x - 6, -49, 4, 22, 2))
        parts = [ground_shadow(0, 0, 42),
                 solid(back, velvet, LINE, rr(14, -96, 24, 64, 0), rr(-29, -86, 6, 36, 3)),
                 path("M-27 -48 V-76 Q-27 -85 -17 -85 H17 Q27 -85 27 -76 V-48", fill="none",
                      stroke=lighten(velvet, 0.25), stroke_width=2),
                 tufts,
                 _chair_legs("sun", xs=(-30, 30), top=-14, width=4),
                 solid(rr(-36, -30, 72, 17, 7), velvet, LINE, rr(16, -32, 24, 22, 0), None),
                 solid(rr(-27, -36, 54, 10, 5), trim, FINE, rr(10, -38, 20, 14, 0), rr(-22, -34.5, 20, 2.5, 1.2)),
                 arm(-33), arm(33)]
        return g(*parts)
    # level 3: the round-backed velvet throne with gold trim
    velvet, gold = "club_pink", "sun"
    back = "M-38 -40 L-40 -74 Q-40 -100 0 -100 Q40 -100 40 -74 L38 -40 Z"
    tufts = g(*[circle(x, y, 1.7, fill=darken(velvet, 0.45)) for x, y in
                ((-20, -84), (0, -88), (20, -84), (-26, -68), (-9, -72), (9, -72), (26, -68), (-18, -56), (0, -58), (18, -56))])
    arm = lambda x: g(solid(rr(x - 10, -56, 20, 38, 9), velvet, LINE, rr(x + 2, -60, 14, 46, 0), rr(x - 7, -52, 4, 24, 2)),
                      circle(x, -53, 5, fill=gold, **outlined(FINE)))
    parts = [ground_shadow(0, 0, 46),
             solid(back, velvet, LINE, rr(16, -104, 30, 70, 0), rr(-33, -86, 6, 38, 3)),
             path("M-32 -46 L-33 -74 Q-33 -93 0 -93 Q33 -93 33 -74 L32 -46", fill="none", stroke=gold, stroke_width=2.4),
             tufts,
             circle(0, -100, 6, fill=gold, **outlined(FINE)),
             sparkle(-22, -96, 5, "white"),
             _chair_legs(gold, xs=(-32, 32), top=-14, width=5),
             solid(rr(-38, -30, 76, 18, 7), velvet, LINE, rr(16, -32, 26, 22, 0), None),
             path("M-36 -16 H36", stroke=gold, stroke_width=2.2),
             solid(rr(-28, -37, 56, 11, 5), lighten(velvet, 0.2), FINE, rr(10, -39, 22, 15, 0), rr(-23, -35.5, 20, 2.5, 1.2)),
             arm(-36), arm(36)]
    return g(*parts)


def club_chair_dirty(level):
    return g(club_chair(level),
             spill(4, -33, 14, lighten("coral", 0.15), seed=3),
             crumbs(-8, -33, 10, "sun"),
             confetti(2, -35, 18),
             tipped_glass(30, -2, mix("club_wood", "btn_edge", 0.35), angle=-80),
             crumpled(-32, -2, 14, 8, "white", seed=7),
             stink(2, -44))


def club_chair_cleaning(level, phase):
    return g(club_chair(level), foam(0, -32, 56, phase, seed=level))


# ------------------------------------------------------------------------------ sun loungers
# Guest coordinates: the lying guest's feet point is (0, 0); the surface it rests on is the line
# (-52, -8) to (-3, -8), then the back rest up to (46, -38). The lounger's feet are on y = LOUNGER_GROUND.

LOUNGER_W, LOUNGER_H = 176, 96
LOUNGER_FEET_X = 96               # the guest's feet point across the canvas
LOUNGER_GROUND = 9
SURFACE = [(-54, -8), (-3, -8), (46, -38)]


def _surface_band(top_offset, thickness, x0=-54, x1=46, slope_end=(46, -38)):
    """Path of a band following the lying surface: from top_offset above it down `thickness`."""
    ex, ey = slope_end
    a = (x0, -8 - top_offset)
    b = (-3 - top_offset * 0.3, -8 - top_offset)
    c = (ex + top_offset * 0.55, ey - top_offset * 0.85)
    n = (0.52, 0.85)          # the back rest's outward normal (unit, pointing down-right)
    c2 = (c[0] + n[0] * thickness, c[1] + n[1] * thickness)
    b2 = (b[0] + thickness * 0.3, b[1] + thickness)
    a2 = (a[0], a[1] + thickness)
    return poly([a, b, c, c2, b2, a2])


def _rounded_band(d_points, colour, line, radius=3):
    return solid(d_points, colour, line)


def lounger_frame(colour, legs=((-46, -4), (-10, -4), (26, -18)), width=4.5):
    return g(*[leg(x, y, x + (2 if x > 0 else 0), LOUNGER_GROUND, colour, width) for x, y in legs])


def pool_lounger(level):
    shadow = ground_shadow(-2, LOUNGER_GROUND, 56, 5)
    if level == 1:
        white = "pool_tile"
        body = poly([(-56, -9), (-4, -9), (43, -40), (49, -35), (1, -2), (-56, -2)])
        slats = " ".join(f"M{x} -8 V-3" for x in range(-48, -4, 7))
        slats += " " + " ".join(f"M{num(x)} {num(y)} l4 5" for x, y in ((6, -14), (14, -19.5), (22, -25), (30, -30.5), (38, -36)))
        return g(shadow, lounger_frame(darken(white, 0.2), width=4),
                 solid(body, white, LINE, "M-60 -5 H60 V10 H-60 Z", "M-53 -8 H-10 V-7 H-53 Z",
                       extra=[path(slats, stroke=darken(white, 0.28), stroke_width=1.6, stroke_linecap="round")]),
                 leg(34, -26, 44, LOUNGER_GROUND, darken(white, 0.2), 4))
    if level == 2:
        wood, pad = "trunk", "btn2_bottom"
        frame = poly([(-57, -6), (-2, -6), (44, -36), (48, -31), (2, 0), (-57, 0)])
        cushion = _surface_band(0, 6)
        stripes = " ".join(f"M{x} -9 V0" for x in range(-44, -6, 10)) + " M10 -16 l6 7 M24 -25 l6 7 M37 -33 l5 6"
        return g(shadow, lounger_frame("trunk_dark"),
                 solid(frame, wood, LINE, "M-60 -3 H60 V10 H-60 Z", None),
                 solid(cushion, pad, LINE, "M-60 -4 H60 V10 H-60 Z", "M-52 -13 H-8 V-12 H-52 Z",
                       extra=[path(stripes, stroke="white", stroke_width=3, stroke_opacity=0.85)]),
                 leg(34, -24, 44, LOUNGER_GROUND, "trunk_dark", 4.5))
    # level 3: a deep cushion on a teak frame, a pillow, a side table with a drink at the foot end
    wood, pad = "trunk_dark", "cream"
    frame = poly([(-58, -5), (-1, -5), (45, -35), (49, -29), (3, 1), (-58, 1)])
    cushion = _surface_band(1, 8)
    buttons = g(*[circle(x, y, 1.4, fill=darken(pad, 0.45)) for x, y in ((-44, -5), (-30, -5), (-16, -5), (8, -13), (24, -23))])
    pillow = solid(rr(30, -46, 20, 12, 5), "coral", FINE, rr(40, -48, 14, 16, 0), rr(33, -44, 8, 2.5, 1.2),
                   extra=[path("M32 -40 H48", stroke="white", stroke_width=2, stroke_opacity=0.8)])
    table = g(leg(-74, -16, -76, LOUNGER_GROUND, wood, 3.5), leg(-62, -16, -60, LOUNGER_GROUND, wood, 3.5),
              slab(-80, -20, 24, 6, "trunk"), item("PoolOrangeJuiceItem", -68, -19, 0.55, 3))
    return g(shadow, ground_shadow(-68, LOUNGER_GROUND, 12, 3), table, lounger_frame(wood, width=5),
             solid(frame, "trunk", LINE, "M-60 -2 H60 V10 H-60 Z", None),
             path("M-56 -1 H0", stroke="sun", stroke_width=1.6),
             solid(cushion, pad, LINE, "M-60 -3 H60 V10 H-60 Z", "M-52 -14 H-8 V-13 H-52 Z",
                   extra=[path("M-54 -4.5 H-4 L44 -34", fill="none", stroke="coral", stroke_width=2.5)]),
             buttons, pillow,
             leg(35, -23, 45, LOUNGER_GROUND, wood, 5))


def beach_lounger(level):
    shadow = ground_shadow(-2, LOUNGER_GROUND, 56, 5)
    if level == 1:
        # a folding wooden lounger with a striped canvas sling
        wood = "trunk"
        canvas_d = "M-54 -9 Q-30 -4 -3 -7 L43 -38 L47 -32 L2 -1 Q-30 2 -54 -3 Z"
        stripes = " ".join(f"M{x} -12 V2" for x in range(-48, -2, 8)) + " M6 -10 l5 7 M18 -18 l5 7 M30 -26 l5 7 M40 -33 l4 6"
        return g(shadow,
                 leg(-50, -5, -42, LOUNGER_GROUND, wood, 4), leg(-44, -5, -54, LOUNGER_GROUND, wood, 4),
                 leg(-4, -4, 6, LOUNGER_GROUND, wood, 4),
                 solid(canvas_d, "white", LINE, None, None,
                       extra=[path(stripes, stroke="coral", stroke_width=4)]),
                 stroke_line("M-56 -5 L0 -3 L46 -35", wood, 3.5),
                 leg(30, -26, 40, LOUNGER_GROUND, wood, 4))
    bamboo = mix("beach_thatch", "sand_shade", 0.3)
    frame = poly([(-57, -6), (-2, -6), (44, -36), (48, -31), (2, 0), (-57, 0)])
    joints = " ".join(f"M{x} -6 V0" for x in (-44, -28, -12))
    cushion = _surface_band(0, 6)
    parts = [shadow]
    if level == 3:
        # a woven hood behind the head end
        hood = "M22 -20 Q18 -70 52 -78 Q70 -78 72 -60 L64 -12 Z"
        weave = " ".join(f"M{num(22 + k * 7)} {num(-22 - k * 7)} Q{num(50 + k * 2)} {num(-70 + k)} {num(70 - k)} {num(-60 + k * 6)}"
                         for k in range(0, 6))
        parts.append(solid(hood, "beach_thatch", LINE, "M58 -90 H80 V0 H58 Z", "M27 -30 Q25 -62 46 -71 L48 -68 Q30 -60 31 -30 Z",
                           extra=[path(weave, fill="none", stroke=darken("beach_thatch", 0.3), stroke_width=1.3)]))
        parts.append(path("M22 -20 Q18 -70 52 -78 Q70 -78 72 -60", fill="none", stroke="coral", stroke_width=3))
        parts.append(leg(62, -16, 66, LOUNGER_GROUND, "trunk_dark", 5))
    parts += [lounger_frame(darken(bamboo, 0.25)),
              solid(frame, bamboo, LINE, "M-60 -3 H60 V10 H-60 Z", None,
                    extra=[path(joints, stroke=darken(bamboo, 0.35), stroke_width=1.5)]),
              solid(cushion, "sun" if level == 2 else "btn2_top", LINE, "M-60 -4 H60 V10 H-60 Z",
                    "M-52 -13 H-8 V-12 H-52 Z",
                    extra=[path("M-54 -10 H-4 L44 -40", fill="none", stroke="white", stroke_width=2,
                                stroke_dasharray="3 3", stroke_opacity=0.9)]),
              leg(34, -24, 44, LOUNGER_GROUND, darken(bamboo, 0.25), 4.5)]
    if level == 3:
        parts.append(g(cylinder(-70, -16, 9, 3.5, 20, "coral", line=FINE), rect(-79, -10, 18, 3, fill="white")))
    return g(*parts)


def towel(colour="coral", stripe="white"):
    """A towel spread on the lounger (its "Occupied" look)."""
    d = _surface_band(2.5, 3.5, x0=-48, x1=40, slope_end=(40, -34))
    return solid(d, colour, FINE, None, None,
                 extra=[path("M-40 -14 V-6 M-30 -14 V-6 M18 -26 l5 6 M28 -32 l4 5", stroke=stripe, stroke_width=3)])


def lounger_dirty(kind, level):
    base = pool_lounger(level) if kind == "pool" else beach_lounger(level)
    common = [crumpled(-30, -12, 22, 9, "coral", seed=11, stripe="white"),
              spill(-2, LOUNGER_GROUND + 1, 12, lighten("btn_bottom", 0.1), seed=5)]
    if kind == "pool":
        extra = [peel(10, -15, 0.9), tipped_glass(-52, LOUNGER_GROUND, "btn_bottom", angle=-85),
                 crumbs(20, -22, 8, "sand_shade")]
    else:
        extra = [sand_pile(-14, -8, 22, 6), sand_pile(14, LOUNGER_GROUND + 2, 18, 5), can(-50, LOUNGER_GROUND - 1),
                 path("M4 -14 q6 -6 12 -2 q4 3 9 -3", fill="none", stroke="leaf_dark", stroke_width=3, stroke_linecap="round")]
    return g(base, *common, *extra, stink(-10, -24))


def lounger_cleaning(kind, level, phase):
    base = pool_lounger(level) if kind == "pool" else beach_lounger(level)
    return g(base, foam(-10, -10, 70, phase, seed=level + 3))


# ------------------------------------------------------------------------------ sequences

def seat_sequences(kind, prefix):
    """The "Normal", "Occupied", "Dirty", "Cleaning" sequences of levels 1-3 and the level-0 ghost."""
    out = []
    for level in (0, 1, 2, 3):
        if kind == "club":
            w, h = CHAIR_W, CHAIR_H
            place = lambda frag: g(frag, transform=f"translate({w // 2} {h - GROUND})")
            normal = club_chair(max(level, 1))
            occupied = normal
            dirty = club_chair_dirty(max(level, 1))
            cleaning = [club_chair_cleaning(max(level, 1), p) for p in (0, 1.5)]
            plot_y, plot_rx = 0, 42
        else:
            w, h = LOUNGER_W, LOUNGER_H
            place = lambda frag: g(frag, transform=f"translate({LOUNGER_FEET_X} {h - GROUND - LOUNGER_GROUND})")
            lounger = pool_lounger if kind == "pool" else beach_lounger
            normal = lounger(max(level, 1))
            occupied = g(normal, towel("coral" if kind == "pool" else "btn2_bottom"))
            dirty = lounger_dirty(kind, max(level, 1))
            cleaning = [lounger_cleaning(kind, max(level, 1), p) for p in (0, 1.5)]
            plot_y, plot_rx = LOUNGER_GROUND, 62
        seq = SequenceBuilder(f"{prefix}_{level}", w, h)
        if level == 0:
            seq.add("Normal", place(plot(0, plot_y, plot_rx)), 1000, False)
            out.append(seq.build())
            continue
        seq.add("Normal", place(normal), 1000, False)
        seq.add("Occupied", place(occupied), 1000, False)
        seq.add("Dirty", place(dirty), 1000, False)
        seq.add("Cleaning", [place(c) for c in cleaning], 180, True)
        out.append(seq.build())
    return out


# Relative to the station's position (see README.md): the picture is moved by imageOffset so that the
# seat stands to the left of the point where staff work (position + (0, 12)) and the seated guest is
# drawn in front of it (its feet 2 px below the position).
SEAT_ANCHORS = {
    "club": {"imageOffset": (-46, 0), "servicePoint": (-46, 2), "reachPoint": (0, 34), "markPoint": (-46, -132),
             "upgradeButtonPos": (-46, 26)},
    "pool": {"imageOffset": (-92, 17), "servicePoint": (-84, 2), "reachPoint": (0, 34), "markPoint": (-76, -104),
             "upgradeButtonPos": (-84, 32)},
    "beach": {"imageOffset": (-92, 17), "servicePoint": (-84, 2), "reachPoint": (0, 34), "markPoint": (-76, -104),
              "upgradeButtonPos": (-84, 32)},
}

QUEUE_W, QUEUE_H = 84, 72
QUEUE_OFFSET = (-44, 0)         # suggested step between waiting places: the line grows to the left


def queue_spot_sequence(area):
    """The front of a queue (at the queue's "pos"): a post with an arrow towards the seats."""
    place = lambda frag: g(frag, transform=f"translate({QUEUE_W // 2} {QUEUE_H - GROUND})")
    return SequenceBuilder("queue", QUEUE_W, QUEUE_H).add("Normal", place(queue_spot(area)), 1000, False).build()
