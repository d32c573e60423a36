"""Area 2, the beach: bright sand, a turquoise bay and a lifeguard tower.

Room for play: the sand x 90-670, y 290-570 is open for umbrellas, loungers and carts; the sea
(the "Sea" drop area) is the band y 105-262 across the middle; guests come down the boardwalk at the
bottom left. The lifeguard tower on the right and the palms at the edges frame the scene.
"""

import math
import random

from _scenery import (palm_tree, cloud, wave_line, scallop_path, starfish, shell, bush, poly_path, sparkle,
                      beach_ball)
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, smooth, outlined, num, PathBuilder,
                                round_rect_path)

W, H = 800, 600
HORIZON = 104
SHORE = 262


def sky(doc):
    doc.add(rect(0, 0, W, HORIZON + 4, fill=doc.linear([(0, "beach_sky"), (1, "beach_haze")])))
    sx, sy = 736, 10
    for i in range(12):
        a = i * 30 + 8
        doc.add(path(f"M{sx} {sy} L{sx - 10} {sy - 120} Q{sx} {sy - 126} {sx + 10} {sy - 120} Z", fill="sun",
                     fill_opacity=0.35, transform=f"rotate({a} {sx} {sy})"))
    doc.add(circle(sx, sy, 70, fill=doc.radial([(0, "sun_glow", 0.9), (1, "sun_glow", 0)])))
    doc.add(circle(sx, sy, 46, fill=doc.linear([(0, "#FFF09A"), (1, "btn_top")]), **outlined(3)))
    doc.add(cloud(160, 50, 170, 44, seed=41))
    doc.add(cloud(470, 36, 120, 32, seed=42))
    doc.add(g(cloud(320, 92, 140, 22, seed=43, colour="#F4FCFF"), opacity=0.8))


def sea(doc):
    doc.add(rect(0, HORIZON, W, SHORE - HORIZON + 30, fill=doc.linear([(0, "beach_far"), (0.5, "beach_sea"),
                                                                     (1, lighten("beach_sea", 0.25))])))
    doc.add(rect(0, HORIZON, W, 3, fill="foam", fill_opacity=0.7))
    rng = random.Random(44)
    for i in range(60):
        y = HORIZON + 8 + (rng.random() ** 1.3) * (SHORE - HORIZON - 24)
        depth = (y - HORIZON) / (SHORE - HORIZON)
        x = rng.random() * W
        w = 10 + depth * 40 * (0.6 + rng.random() * 0.6)
        doc.add(path(f"M{num(x - w)} {num(y)} Q{num(x)} {num(y - 3 - depth * 3)} {num(x + w)} {num(y)}", fill="none",
                     stroke="foam", stroke_width=1.5 + depth * 2, stroke_opacity=0.35 + depth * 0.35,
                     stroke_linecap="round"))
    # Rocks and a small lighthouse on a far islet at the right.
    doc.add(path("M560 112 Q590 92 620 100 Q650 96 668 112 Z", fill=mix("beach_rock", "beach_far", 0.4)))
    doc.add(path("M604 100 L608 70 L620 70 L624 100 Z", fill="white"))
    doc.add(rect(606, 80, 16, 6, fill="coral"))
    doc.add(rect(607, 62, 14, 9, fill="coral_dark"))
    doc.add(circle(614, 66, 3, fill="sun"))
    for x, y, r in ((704, 214, 26), (742, 230, 18), (88, 226, 16)):
        doc.add(path(f"M{x - r} {y + 4} Q{x - r * 0.8} {y - r * 0.8} {x} {y - r * 0.9} Q{x + r * 0.9} {y - r * 0.7} {x + r} {y + 4} Z",
                     fill=doc.linear([(0, lighten("beach_rock", 0.2)), (1, "beach_rock")]), **outlined(2.5)))
        doc.add(path(f"M{x - r - 8} {y + 4} q8 -5 16 0 t16 0 t16 0 t16 0", fill="none", stroke="foam", stroke_width=3,
                     stroke_linecap="round"))


def shore(doc):
    edge = wave_line(-10, W + 10, SHORE, 6, 210, 0.4)
    sand = poly_path(edge + [(W + 10, H + 10), (-10, H + 10)])
    doc.add(path(sand, fill=doc.linear([(0, "beach_wet"), (0.08, "beach_sand"), (1, lighten("beach_sand", 0.1))])))
    wet = poly_path(edge + [(x, y + 18) for x, y in edge[::-1]])
    doc.add(path(wet, fill="beach_wet", fill_opacity=0.75))
    doc.add(path(smooth(edge, closed=False), fill="none", stroke="foam", stroke_width=10, stroke_linecap="round"))
    doc.add(path(smooth([(x, y - 4) for x, y in edge], closed=False), fill="none", stroke="white", stroke_width=3))
    outer = [(x, y - 24) for x, y in wave_line(-10, W + 10, SHORE, 5, 150, 2.0)]
    doc.add(path(smooth(outer, closed=False), fill="none", stroke="foam", stroke_width=3, stroke_opacity=0.7,
                 stroke_dasharray="70 36", stroke_linecap="round"))
    # Dunes: soft darker swells of sand towards the front, with grass tufts.
    doc.add(path("M-10 600 Q120 520 300 560 Q420 590 520 600 Z", fill="beach_dune", fill_opacity=0.7))
    doc.add(path("M480 600 Q640 530 810 548 L810 600 Z", fill="beach_dune", fill_opacity=0.7))
    rng = random.Random(45)
    for i in range(110):
        x, y = rng.random() * W, 290 + rng.random() * 310
        doc.add(ellipse(x, y, 1.6 + rng.random() * 2, 1 + rng.random() * 0.8, fill="beach_wet", fill_opacity=0.6))
    for x, y in ((200, 580), (250, 572), (560, 578), (610, 566), (720, 560)):
        tuft = " ".join(f"M{x} {y} q{dx * 0.4} -12 {dx} -{18 + abs(dx) * 0.3}" for dx in (-10, -4, 3, 9))
        doc.add(path(tuft, fill="none", stroke="ink", stroke_width=5, stroke_linecap="round"))
        doc.add(path(tuft, fill="none", stroke="leaf", stroke_width=2.5, stroke_linecap="round"))


def boardwalk(doc):
    # Planks from the bottom left corner up onto the sand.
    parts = []
    for i in range(9):
        t = i / 9
        cx, cy = 40 + t * 170, 596 - t * 190
        w = 96 - t * 30
        h = 20 - t * 6
        parts.append(path(round_rect_path(cx - w / 2, cy - h / 2, w, h, 4), fill="trunk", **outlined(2.5),
                          transform=f"rotate(-14 {num(cx)} {num(cy)})"))
        parts.append(path(f"M{num(cx - w / 2 + 6)} {num(cy - h / 4)} H{num(cx + w / 2 - 6)}", stroke="white",
                          stroke_opacity=0.3, stroke_width=2, transform=f"rotate(-14 {num(cx)} {num(cy)})"))
    for side in (-1, 1):
        for i in range(0, 9, 3):
            t = i / 9
            x, y = 40 + t * 170 + side * (52 - t * 16), 596 - t * 190 - side * 10
            parts.append(rect(x - 4, y - 34, 8, 34, fill="trunk_dark", **outlined(2)))
    doc.add(g(*parts))
    doc.add(path("M-10 560 Q60 520 160 470 Q200 452 236 430", fill="none", stroke="ink", stroke_width=6, stroke_opacity=0))


def lifeguard_tower(doc, x, y):
    """A lifeguard tower on stilts; (x, y) is the middle of its feet."""
    parts = [ellipse(x + 10, y + 4, 80, 12, fill="shadow", fill_opacity=0.2)]
    for dx in (-44, 44):
        parts.append(path(f"M{x + dx} {y} L{x + dx * 0.7} {y - 110}", stroke="ink", stroke_width=11, stroke_linecap="round"))
        parts.append(path(f"M{x + dx} {y} L{x + dx * 0.7} {y - 110}", stroke="white", stroke_width=6, stroke_linecap="round"))
    parts.append(path(f"M{x - 40} {y - 20} L{x + 34} {y - 80} M{x + 40} {y - 20} L{x - 34} {y - 80}", stroke="ink",
                      stroke_width=7, stroke_linecap="round"))
    parts.append(path(f"M{x - 40} {y - 20} L{x + 34} {y - 80} M{x + 40} {y - 20} L{x - 34} {y - 80}", stroke="coral",
                      stroke_width=3, stroke_linecap="round"))
    # Ladder.
    parts.append(path(f"M{x - 6} {y + 2} L{x - 14} {y - 110} M{x + 14} {y + 2} L{x + 6} {y - 110}", stroke="trunk_dark",
                      stroke_width=4))
    parts.append(path(" ".join(f"M{x - 7 - k * 0.9} {y - 12 - k * 13} H{x + 12 - k * 0.9}" for k in range(8)),
                      stroke="trunk_dark", stroke_width=3))
    # Cabin with a striped roof and a flag.
    parts.append(rect(x - 54, y - 118, 108, 12, rx=3, fill="trunk", **outlined(3)))
    parts.append(path(round_rect_path(x - 44, y - 176, 88, 60, 6), fill="white", **outlined(3)))
    parts.append(rect(x - 34, y - 164, 68, 26, rx=4, fill="beach_sky", **outlined(2.5)))
    parts.append(path(f"M{x - 30} {y - 160} L{x - 18} {y - 142}", stroke="white", stroke_width=3, stroke_opacity=0.8))
    parts.append(rect(x - 44, y - 132, 88, 10, fill="coral", **outlined(2)))
    roof = f"M{x - 62} {y - 170} L{x} {y - 204} L{x + 62} {y - 170} Z"
    parts.append(path(roof, fill="coral", **outlined(3)))
    parts.append(path(f"M{x - 31} {y - 187} L{x} {y - 170} M{x + 31} {y - 187} L{x} {y - 170}", stroke="white",
                      stroke_width=5))
    parts.append(path(roof, fill="none", **outlined(3)))
    parts.append(path(f"M{x} {y - 204} V{y - 236}", stroke="ink", stroke_width=3))
    parts.append(path(f"M{x} {y - 236} L{x + 26} {y - 229} L{x} {y - 222} Z", fill="sun", **outlined(2)))
    # A lifebuoy hanging on the railing.
    parts.append(circle(x + 50, y - 96, 13, fill="none", stroke="ink", stroke_width=12))
    parts.append(circle(x + 50, y - 96, 13, fill="none", stroke="white", stroke_width=7))
    parts.append(path(f"M{x + 37} {y - 96} A13 13 0 0 1 {x + 50} {y - 109} M{x + 63} {y - 96} A13 13 0 0 1 {x + 50} {y - 83}",
                      fill="none", stroke="coral", stroke_width=7))
    doc.add(g(*parts))


def sandcastle(doc, x, y):
    c = "beach_dune"
    doc.add(ellipse(x, y + 2, 50, 9, fill="shadow", fill_opacity=0.18))
    doc.add(path(f"M{x - 44} {y} L{x - 40} {y - 26} L{x + 40} {y - 26} L{x + 44} {y} Z", fill=c, **outlined(2.5)))
    for dx, h in ((-30, 52), (0, 66), (30, 52)):
        doc.add(path(f"M{x + dx - 11} {y - 24} L{x + dx - 9} {y - h} L{x + dx + 9} {y - h} L{x + dx + 11} {y - 24} Z",
                     fill=lighten(c, 0.1), **outlined(2.5)))
        doc.add(path(f"M{x + dx - 9} {y - h} v-6 h5 v4 h8 v-4 h5 v6", fill=lighten(c, 0.1), **outlined(2)))
    doc.add(path(f"M{x - 7} {y} v-12 a7 7 0 0 1 14 0 v12 Z", fill="beach_wet", **outlined(2)))
    doc.add(path(f"M{x} {y - 72} V{y - 96}", stroke="ink", stroke_width=2.5))
    doc.add(path(f"M{x} {y - 96} L{x + 18} {y - 90} L{x} {y - 84} Z", fill="coral", **outlined(2)))


def build(sink):
    doc = Svg(W, H, name="beach")
    sky(doc)
    sea(doc)
    shore(doc)
    boardwalk(doc)
    lifeguard_tower(doc, 724, 356)
    sandcastle(doc, 702, 560)
    doc.add(starfish(620, 420, 14, 20))
    doc.add(shell(380, 590, 10, 15))
    doc.add(shell(450, 300, 8, -30, colour="#FFE6B0"))
    doc.add(starfish(300, 318, 10, -10, colour="btn_top"))
    doc.add(bush(30, 600, 120, 60, seed=46, flowers=2))
    doc.add(palm_tree(10, 430, 300, lean=54, seed=47, size=160))
    doc.add(palm_tree(-20, 560, 200, lean=40, seed=48, size=120))
    doc.add(palm_tree(812, 610, 214, lean=-34, seed=49, size=124))
    sink.image("backgrounds/beach.png", doc)
