"""The main menu scene: a sunny bay seen from the beach, with the club's beach bar on the right.

Layout (800 x 600): the logo sits over the sky at the top centre, the buttons in a column over the
calm middle (x 270-530, y 280-590). The animated decorations go on top: "p1" the seagull in the sky,
"p2" the swaying palm standing on the sand at (548, 478) (its registration point is the foot of the trunk), "p3" the sea sparkles over (40-360, 330-420).
"""

import math
import random

from _scenery import (palm_tree, cloud, wave_line, scallop_path, umbrella, deck_chair, starfish, shell,
                      beach_ball, bush, flower, poly_path, sparkle)
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, polygon, smooth, outlined, num,
                                PathBuilder, round_rect_path, rounded_star)

W, H = 800, 600
HORIZON = 300


def sky(doc):
    doc.add(rect(0, 0, W, HORIZON + 10, fill=doc.linear([(0, "sky_top"), (0.75, mix("sky_top", "sky_low", 0.7)),
                                                          (1, "sky_low")])))
    doc.add(ellipse(560, HORIZON, 420, 170, fill=doc.radial([(0, "sun_glow", 0.85), (0.5, "sun_glow", 0.35),
                                                             (1, "sun_glow", 0)])))
    # Far clouds sit low and pale; near clouds are big and bright.
    for cx, cy, w, h, seed in ((300, 268, 150, 26, 5), (470, 280, 110, 20, 6), (120, 255, 120, 24, 7)):
        doc.add(g(cloud(cx, cy, w, h, seed=seed, colour="#F4FCFF", shade=mix("sky_low", "sky_top", 0.25)),
                  opacity=0.85))
    doc.add(cloud(110, 70, 230, 62, seed=11))
    doc.add(cloud(720, 120, 190, 52, seed=12))
    doc.add(cloud(620, 40, 120, 34, seed=13))


def island(doc):
    # A far island with two palms: no outlines, shapes separated by value only.
    far = mix("leaf_dark", "sea_deep", 0.45)
    doc.add(path("M18 306 C40 282 80 262 120 262 C160 262 190 284 236 306 Z", fill=far, transform="translate(466 112) scale(0.62)"))
    doc.add(path("M70 306 C90 290 120 284 150 288 C175 292 190 300 206 306 Z", fill=mix(far, "sand", 0.35), transform="translate(466 112) scale(0.62)"))
    for bx, h, lean in ((536, 34, -6), (556, 26, 5)):
        doc.add(path(f"M{bx} 284 Q{bx + lean * 0.4} {284 - h * 0.5} {bx + lean} {284 - h}", fill="none",
                     stroke=darken(far, 0.2), stroke_width=3.5, stroke_linecap="round"))
        for a in (-160, -120, -60, -20, 200, -20):
            rad = math.radians(a)
            tx, ty = bx + lean, 284 - h
            ex, ey = tx + math.cos(rad) * 13, ty + math.sin(rad) * 8 + 5
            doc.add(path(f"M{num(tx)} {num(ty)} Q{num((tx + ex) / 2)} {num(ty - 8)} {num(ex)} {num(ey)}", fill="none",
                         stroke=darken(far, 0.1), stroke_width=3.5, stroke_linecap="round"))


def sailboat(doc, x, y, s=1.0):
    doc.add(path(f"M{x - 22 * s} {y} L{x + 22 * s} {y} L{x + 15 * s} {y + 8 * s} L{x - 15 * s} {y + 8 * s} Z",
                 fill="coral", **outlined(1.5)))
    doc.add(path(f"M{x} {y - 2} L{x} {y - 40 * s} L{x + 20 * s} {y - 6 * s} Z", fill="white", **outlined(1.5)))
    doc.add(path(f"M{x - 3} {y - 4} L{x - 3} {y - 32 * s} L{x - 18 * s} {y - 6 * s} Z", fill="sun_glow",
                 **outlined(1.5)))


def sea(doc):
    top, bottom = HORIZON, 470
    doc.add(rect(0, top, W, bottom - top + 20, fill=doc.linear([(0, "sea_deep"), (0.35, "sea"),
                                                              (1, lighten("sea", 0.25))])))
    doc.add(rect(0, top, W, 3, fill="foam", fill_opacity=0.6))
    rng = random.Random(21)
    # Light streaks: short flat ellipses, sparser and smaller towards the horizon.
    for i in range(70):
        y = top + 8 + (rng.random() ** 1.6) * (bottom - top - 30)
        depth = (y - top) / (bottom - top)
        x = rng.random() * W
        w = 8 + depth * 46 * (0.6 + rng.random() * 0.6)
        doc.add(ellipse(x, y, w, 1.2 + depth * 2.2, fill="foam", fill_opacity=0.25 + depth * 0.35))
    # The sun's glitter path near the horizon.
    for i in range(18):
        y = top + 6 + i * 6
        w = 30 + i * 6
        x = 560 + (rng.random() - 0.5) * 40
        doc.add(ellipse(x, y, w * (0.4 + rng.random() * 0.6), 1.6 + i * 0.12, fill="sun_glow",
                        fill_opacity=0.5 - i * 0.02))


def shore(doc):
    # Wet sand band and foam scallops where the waves reach the beach.
    shore_pts = wave_line(-10, W + 10, 452, 7, 260, 1.2)
    shore_pts = [(x, y - (x / W) * 18) for x, y in shore_pts]
    sand_d = poly_path(shore_pts + [(W + 10, H + 10), (-10, H + 10)])
    doc.add(path(sand_d, fill=doc.linear([(0, "sand_shade"), (0.12, "sand"), (1, lighten("sand", 0.15))])))
    wet = poly_path(shore_pts + [(x, y + 14) for x, y in shore_pts[::-1]])
    doc.add(path(wet, fill="sand_shade", fill_opacity=0.8))
    foam = smooth(shore_pts, closed=False)
    doc.add(path(foam, fill="none", stroke="foam", stroke_width=9, stroke_linecap="round"))
    doc.add(path(foam, fill="none", stroke="white", stroke_width=3, stroke_linecap="round", transform="translate(0 -4)"))
    # A second, softer foam line a little out at sea.
    outer = [(x, y - 22) for x, y in wave_line(-10, W + 10, 452, 5, 170, 0.2)]
    outer = [(x, y - (x / W) * 18) for x, y in outer]
    doc.add(path(smooth(outer, closed=False), fill="none", stroke="foam", stroke_width=3, stroke_opacity=0.7,
                 stroke_dasharray="60 40", stroke_linecap="round"))
    # Sand texture: small speckles and footprints of the morning's first guests.
    rng = random.Random(5)
    for i in range(90):
        x, y = rng.random() * W, 480 + rng.random() * 120
        doc.add(ellipse(x, y, 2 + rng.random() * 2, 1 + rng.random(), fill="sand_shade", fill_opacity=0.7))
    for i in range(7):
        x, y = 330 + i * 24, 590 - i * 16 + (i % 2) * 8
        doc.add(ellipse(x, y, 5, 3, fill="sand_shade", fill_opacity=0.8, transform=f"rotate(-30 {x} {y})"))


def beach_bar(doc):
    """The club's beach bar on the right edge, cut by the frame."""
    parts = []
    # Deck on short stilts.
    for x in (612, 680, 748):
        parts.append(rect(x, 486, 12, 26, fill="trunk_dark", **outlined(2.5)))
    parts.append(path(round_rect_path(592, 472, 230, 20, 6), fill="trunk", **outlined(3)))
    for x in range(608, 800, 26):
        parts.append(path(f"M{x} 474 V490", stroke="trunk_dark", stroke_width=1.5))
    # Back wall and shelves with bottles.
    parts.append(rect(630, 300, 190, 100, fill=mix("trunk", "sand", 0.45), **outlined(3)))
    parts.append(rect(640, 336, 170, 7, fill="trunk_dark", **outlined(2)))
    cols = ["btn2_bottom", "coral", "leaf", "sun", "#FF9AC8", "btn2_top", "coral"]
    for i, x in enumerate(range(652, 800, 20)):
        c = cols[i % len(cols)]
        parts.append(path(round_rect_path(x, 312, 10, 24, 3), fill=c, **outlined(1.8)))
        parts.append(rect(x + 3, 306, 4, 7, fill=c, **outlined(1.5)))
    # Posts.
    for x in (628, 790):
        parts.append(rect(x - 7, 300, 14, 176, fill="trunk", **outlined(3)))
        parts.append(rect(x - 3, 304, 4, 168, fill="white", fill_opacity=0.25))
    # Counter: planks with a light top board.
    parts.append(rect(610, 392, 210, 82, fill="trunk", **outlined(3)))
    for x in range(626, 820, 22):
        parts.append(path(f"M{x} 396 V470", stroke="trunk_dark", stroke_width=2))
    parts.append(path(round_rect_path(600, 382, 220, 16, 5), fill=lighten("trunk", 0.25), **outlined(3)))
    parts.append(rect(608, 385, 200, 4, fill="white", fill_opacity=0.4))
    # A lifebuoy on the front post.
    parts.append(circle(628, 432, 19, fill="none", stroke="ink", stroke_width=15))
    parts.append(circle(628, 432, 19, fill="none", stroke="white", stroke_width=9))
    for a in (0, 90, 180, 270):
        parts.append(path(f"M{628 + 19 * math.cos(math.radians(a - 22)):.2f} {432 + 19 * math.sin(math.radians(a - 22)):.2f} "
                          f"A19 19 0 0 1 {628 + 19 * math.cos(math.radians(a + 22)):.2f} {432 + 19 * math.sin(math.radians(a + 22)):.2f}",
                          fill="none", stroke="coral", stroke_width=9))
    # Drinks on the counter: a coconut with a straw and a tall glass with a paper umbrella.
    parts.append(circle(676, 372, 11, fill="trunk_dark", **outlined(2.2)))
    parts.append(path("M680 362 L688 346", stroke="ink", stroke_width=5, stroke_linecap="round"))
    parts.append(path("M680 362 L688 346", stroke="coral", stroke_width=2.5, stroke_linecap="round"))
    parts.append(path("M736 384 L732 352 L756 352 L752 384 Z", fill="#FFB36B", **outlined(2.2)))
    parts.append(path("M734 358 L754 358", stroke="white", stroke_width=2, stroke_opacity=0.7))
    parts.append(path("M746 352 L752 334", stroke="ink", stroke_width=2))
    parts.append(path("M742 336 Q752 324 762 336 Z", fill="btn2_top", **outlined(2)))
    # Thatched roof, with a fringe of straw and strands.
    roof = "M596 310 L650 232 Q720 206 830 214 L830 310 Z"
    parts.append(path(roof, fill="beach_thatch", **outlined(3)))
    rng = random.Random(9)
    strands = []
    for i in range(30):
        x = 610 + i * 7.5
        strands.append(f"M{num(x + 10)} {num(238 + rng.random() * 10)} L{num(x)} {num(300 + rng.random() * 6)}")
    parts.append(path(" ".join(strands), stroke=darken("beach_thatch", 0.3), stroke_width=1.6, stroke_opacity=0.7,
                      clip_path=doc.clip(path(roof))))
    fringe = PathBuilder().M(590, 300)
    for i in range(0, 24):
        x = 590 + i * 10
        fringe.L(x + 5, 318 + (i % 3) * 4).L(x + 10, 300)
    fringe.L(830, 300).L(830, 292).L(590, 292).Z()
    parts.append(path(fringe.d, fill=lighten("beach_thatch", 0.1), **outlined(2.5)))
    parts.append(path("M652 236 Q720 212 828 220", fill="none", stroke="white", stroke_width=4, stroke_opacity=0.35,
                      stroke_linecap="round"))
    # Sign: a board with the club's sun-over-wave emblem (no words, the logo says them).
    parts.append(path("M660 300 L662 282 M748 300 L746 282", stroke="ink", stroke_width=2.5))
    parts.append(path(round_rect_path(640, 248, 132, 40, 10), fill="cream", **outlined(3)))
    parts.append(circle(706, 272, 13, fill="sun", **outlined(2)))
    parts.append(path("M676 278 Q690 268 704 278 T732 278 T760 278 L760 284 L676 284 Z", fill="sea", **outlined(2)))
    parts.append(rect(644, 284, 124, 0.1))
    # Stools in front of the counter.
    for x in (652, 736):
        parts.append(path(f"M{x - 10} 520 L{x - 4} 470 M{x + 10} 520 L{x + 4} 470", stroke="ink", stroke_width=6,
                          stroke_linecap="round"))
        parts.append(path(f"M{x - 10} 520 L{x - 4} 470 M{x + 10} 520 L{x + 4} 470", stroke="trunk_dark",
                          stroke_width=2.5, stroke_linecap="round"))
        parts.append(ellipse(x, 470, 22, 7, fill="coral", **outlined(2.5)))
        parts.append(ellipse(x - 5, 468, 8, 2, fill="white", fill_opacity=0.5))
    doc.add(ellipse(710, 520, 110, 12, fill="shadow", fill_opacity=0.15))
    doc.add(g(*parts))


def foreground(doc):
    # Left: a big palm leaning in from the edge, an umbrella and a lounger.
    doc.add(ellipse(150, 560, 110, 14, fill="shadow", fill_opacity=0.15))
    doc.add(umbrella(160, 380, 88, colours=("coral", "white"), pole_len=170, tilt=-6))
    doc.add(deck_chair(110, 560, 150, colour="btn2_bottom"))
    doc.add(palm_tree(-10, 640, 380, lean=60, seed=4, size=190, line=3))
    doc.add(beach_ball(260, 556, 24))
    doc.add(starfish(86, 584, 16, 15))
    doc.add(shell(232, 590, 10, -20))
    doc.add(shell(566, 590, 9, 25, colour="#FFE6B0"))
    doc.add(starfish(600, 560, 12, -20, colour="btn_top"))
    # A bush with flowers at the foot of the bar.
    doc.add(bush(586, 520, 90, 52, seed=8, flowers=3))


def build(sink):
    doc = Svg(W, H, name="menu_bg")
    sky(doc)
    sea(doc)
    island(doc)
    sailboat(doc, 250, 298, 0.7)
    shore(doc)
    beach_bar(doc)
    foreground(doc)
    sink.image("backgrounds/mainmenu.png", doc)
