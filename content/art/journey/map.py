"""The map of the resort and its pieces.

backgrounds/map_<column>_<row>.png (four tiles of 800 x 600 making 1600 x 1200): Sunreef island in
the sea. The night club's plaza lies in the
north-west (the camera looks at (318, 368)), the pool terrace in the north-east (1092, 298) and the
beach along the south shore (676, 736). The level trails are laid over it at run time by the map
screen (scripts/states/statelevelselector.lua), so the picture keeps those regions open: club
x 60-600 y 120-620, pool x 800-1420 y 60-560, beach x 380-1000 y 640-1060.

ui/map/: the level buttons (open, won, locked; 60 x 60), the medals, the trail dot, the drifting
clouds, the area signs, the look signs of the five parts of a place (style_0 = no look chosen yet)
and the look chooser's pictures.
"""

import math
import random

from _scenery import palm_tree, cloud, sparkle, umbrella, bush, flower, starfish, shell, poly_path
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, polygon, smooth, outlined, num, blob,
                                round_rect_path, rounded_star)

W, H = 1600, 1200

# The three looks of a part of the resort: the colours of its awnings, flags and flowers.
STYLES = {1: ("coral", "#FFB3A3"), 2: ("btn2_bottom", "#9BEDE6"), 3: ("btn_bottom", "#FFD98A")}


def sea(doc):
    doc.add(rect(0, 0, W, H, fill=doc.linear([(0, "sea_deep"), (0.5, "sea"), (1, "sea_deep")])))
    rng = random.Random(31)
    for _ in range(160):
        x, y = rng.random() * W, rng.random() * H
        doc.add(ellipse(x, y, 10 + rng.random() * 26, 1.6 + rng.random() * 1.4, fill="foam",
                        fill_opacity=0.18 + rng.random() * 0.2))


def island(doc):
    rng = random.Random(7)
    outline = [(40, 210), (140, 90), (420, 60), (700, 110), (820, 40), (1200, 20), (1500, 90), (1570, 300),
               (1500, 560), (1340, 640), (1180, 700), (1120, 880), (1000, 1090), (700, 1150), (360, 1110),
               (250, 940), (90, 820), (20, 560)]
    shape = smooth(outline, closed=True, tension=0.9)
    doc.add(path(shape, fill="foam", opacity=0.75, transform="translate(0 10) scale(1.0)"))
    doc.add(path(shape, fill="sand", **outlined(3)))
    # Wet sand along the shore: the same shape a little smaller, in a lighter band.
    inner = [(x + (800 - x) * 0.06, y + (600 - y) * 0.06) for x, y in outline]
    doc.add(path(smooth(inner, closed=True, tension=0.9), fill=lighten("sand", 0.25)))
    # Grass in the middle of the island, around the three places.
    grass = [(x + (760 - x) * 0.2, y + (520 - y) * 0.22) for x, y in outline]
    doc.add(path(smooth(grass, closed=True, tension=0.9), fill=mix("leaf", "sand", 0.35), **outlined(2)))
    for _ in range(70):
        x, y = 140 + rng.random() * 1300, 120 + rng.random() * 820
        doc.add(ellipse(x, y, 6 + rng.random() * 10, 2 + rng.random() * 3, fill="leaf_dark", fill_opacity=0.25))


def club_plaza(doc):
    # A violet tiled plaza with the club house on its north side and neon lights.
    doc.add(path(round_rect_path(50, 140, 560, 480, 60), fill="club_floor", **outlined(3)))
    for i in range(0, 8):
        for j in range(0, 7):
            x, y = 70 + i * 68, 158 + j * 66
            if (i + j) % 2 == 0:
                doc.add(path(round_rect_path(x, y, 60, 58, 10), fill="club_tile", fill_opacity=0.75))
    doc.add(path(round_rect_path(190, 70, 280, 90, 18), fill="club_violet", **outlined(3)))
    doc.add(path(round_rect_path(210, 84, 240, 22, 10), fill="club_pink", **outlined(2)))
    for k, colour in enumerate(("club_cyan", "club_yellow", "club_pink", "club_cyan")):
        doc.add(circle(225 + k * 70, 138, 9, fill=colour, **outlined(2)))
        doc.add(circle(225 + k * 70, 138, 18, fill=colour, fill_opacity=0.2))
    for x, y in ((70, 600), (600, 600), (600, 150)):
        doc.add(palm_tree(x, y, 110, lean=12 if x < 300 else -12, seed=x))


def pool_terrace(doc):
    doc.add(path(round_rect_path(790, 50, 650, 520, 40), fill="pool_deck", **outlined(3)))
    for k in range(12):
        doc.add(rect(800 + k * 54, 60, 2, 500, fill="pool_deck_dk", fill_opacity=0.4))
    pool = "M900 130 C1000 90 1240 90 1330 150 C1400 200 1380 330 1300 380 C1220 430 1020 420 940 370 C860 320 840 170 900 130 Z"
    doc.add(path(pool, fill="pool_tile", **outlined(3), transform="translate(-8 -8) scale(1.012)"))
    doc.add(path(pool, fill=doc.linear([(0, "pool_light"), (0.4, "pool_water"), (1, "pool_deep")]), **outlined(2.5)))
    rng = random.Random(4)
    for _ in range(26):
        x, y = 930 + rng.random() * 360, 150 + rng.random() * 220
        doc.add(ellipse(x, y, 12 + rng.random() * 18, 2, fill="white", fill_opacity=0.45))
    for x in (1420, 1430):
        doc.add(palm_tree(x, 540, 120, lean=-16, seed=x))
    doc.add(bush(830, 540, 90, 40, seed=2, flowers=4))


def beach(doc):
    # The south shore: a wide dune with the jetty into the sea.
    doc.add(path("M340 660 C520 610 860 620 1060 660 C1130 760 1080 1000 980 1080 C800 1130 520 1120 420 1060 "
                 "C330 980 300 760 340 660 Z", fill="beach_dune", **outlined(2.5)))
    doc.add(path(round_rect_path(980, 980, 40, 200, 8), fill="trunk", **outlined(2.5)))
    for k in range(9):
        doc.add(rect(980, 990 + k * 20, 40, 3, fill="trunk_dark"))
    for x, y, c in ((380, 700, ("coral", "white")), (1040, 720, ("btn2_bottom", "white"))):
        doc.add(umbrella(x, y, 44, colours=c))
    for x, y in ((330, 1000), (1080, 900)):
        doc.add(palm_tree(x, y, 120, lean=10, seed=y))
    doc.add(starfish(700, 1100, 14, 12))
    doc.add(shell(520, 1090, 10, -20))


def paths_between(doc):
    # Sandy paths joining the three places.
    for d in ("M590 380 C680 360 740 300 800 300", "M520 620 C560 660 600 660 640 690",
              "M1100 560 C1080 620 1040 660 1000 680"):
        doc.add(path(d, fill="none", stroke="sand_shade", stroke_width=34, stroke_linecap="round"))
        doc.add(path(d, fill="none", stroke="sand", stroke_width=26, stroke_linecap="round"))


def build_background(sink):
    doc = Svg(W, H, name="map_bg")
    sea(doc)
    island(doc)
    paths_between(doc)
    club_plaza(doc)
    pool_terrace(doc)
    beach(doc)
    for x, y in ((80, 60), (1540, 1140), (60, 1120), (1540, 40)):
        doc.add(sparkle(x, y, 12, colour="sun_glow"))
    # Four 800 x 600 tiles: a texture may be at most 1024 pixels on a side.
    for col in range(2):
        for row in range(2):
            tile = Svg(800, 600, name=f"map_bg_{col}_{row}")
            tile._defs = doc._defs
            tile.add(g(*doc._body, transform=f"translate({-800 * col} {-600 * row})"))
            sink.image(f"backgrounds/map_{col}_{row}.png", tile)


def level_button(name, body, rim, state):
    doc = Svg(60, 60, name=f"map-{name}")
    doc.add(circle(31, 33, 24, fill="shadow", fill_opacity=0.3))
    if state == "over":
        doc.add(circle(30, 30, 28, fill="sun_glow", fill_opacity=0.7))
    doc.add(circle(30, 30, 24, fill=rim, **outlined(3)))
    doc.add(circle(30, 28, 19, fill=doc.linear([(0, lighten(body, 0.3)), (1, body)]), **outlined(2)))
    doc.add(ellipse(24, 20, 8, 4, fill="white", fill_opacity=0.55))
    return doc


def lock_button():
    doc = level_button("locked", "off_bottom", "off_edge", "up")
    doc.add(path(round_rect_path(22, 30, 16, 12, 3), fill="ink_soft", **outlined(1.5)))
    doc.add(path("M25 30 L25 25 C25 19 35 19 35 25 L35 30", fill="none", stroke="ink_soft", stroke_width=2.5))
    return doc


def medal(level):
    colour = "sun" if level == 2 else "#D9D6E3"
    doc = Svg(30, 36, name=f"medal-{level}")
    doc.add(path("M9 2 L15 14 L21 2 Z", fill="coral", **outlined(1.5)))
    doc.add(circle(15, 22, 11, fill=colour, **outlined(2)))
    doc.add(path(rounded_star(15, 22, 6.5, 3, 5), fill=lighten(colour, 0.4), **outlined(1)))
    return doc


def style_sign(style):
    # A little flag post: the part's look (a grey stake while none is chosen).
    doc = Svg(44, 56, name=f"style-{style}")
    doc.add(ellipse(22, 51, 12, 4, fill="shadow", fill_opacity=0.3))
    doc.add(rect(20, 8, 4, 44, fill="trunk", **outlined(1.5)))
    if style == 0:
        doc.add(path("M24 10 L40 16 L24 22 Z", fill="off_top", **outlined(1.5)))
    else:
        main, light = STYLES[style]
        doc.add(path("M24 8 C30 6 36 12 42 10 L42 26 C36 28 30 22 24 24 Z", fill=main, **outlined(1.5)))
        doc.add(circle(33, 17, 3.5, fill=light))
    return doc


def style_choice(style, over):
    main, light = STYLES[style]
    doc = Svg(100, 100, name=f"style-choice-{style}-{'over' if over else 'up'}")
    if over:
        doc.add(circle(50, 50, 49, fill="sun_glow", fill_opacity=0.8))
    doc.add(circle(52, 54, 42, fill="shadow", fill_opacity=0.3))
    doc.add(circle(50, 50, 42, fill=light, **outlined(3)))
    doc.add(umbrella(50, 30, 28, colours=(main, "white"), pole_len=30, line=2))
    doc.add(flower(28, 74, 6, colour=main))
    doc.add(flower(72, 74, 6, colour=main))
    return doc


def area_sign(area):
    colours = {"club": "club_purple", "pool": "pool_deep", "beach": "btn_bottom"}
    doc = Svg(180, 60, name=f"sign-{area}")
    doc.add(path(round_rect_path(6, 8, 168, 44, 20), fill="shadow", fill_opacity=0.3))
    doc.add(path(round_rect_path(4, 4, 168, 44, 20), fill=colours[area], **outlined(3)))
    doc.add(path(round_rect_path(14, 8, 148, 12, 6), fill="white", fill_opacity=0.3))
    return doc


def build(sink):
    build_background(sink)
    sink.image("ui/map/level_open.png", level_button("open", "btn_bottom", "btn_edge", "up"))
    sink.image("ui/map/level_open_over.png", level_button("open-over", "btn_top", "btn_edge", "over"))
    sink.image("ui/map/level_won.png", level_button("won", "btn2_bottom", "btn2_edge", "up"))
    sink.image("ui/map/level_won_over.png", level_button("won-over", "btn2_top", "btn2_edge", "over"))
    sink.image("ui/map/level_locked.png", lock_button())
    for level in (1, 2):
        sink.image(f"ui/map/medal_{level}.png", medal(level))
    dot = Svg(14, 14, name="trail-dot")
    dot.add(circle(7, 7, 4.5, fill="white", fill_opacity=0.9, **outlined(1.5, "sand_shade")))
    sink.image("ui/map/trail_dot.png", dot)
    for n, (w, h) in ((1, (220, 70)), (2, (170, 56))):
        doc = Svg(w + 20, h + 20, name=f"map-cloud-{n}")
        doc.add(cloud(w / 2 + 10, h * 0.75 + 10, w, h, seed=40 + n))
        sink.image(f"ui/map/cloud_{n}.png", doc)
    for style in range(4):
        sink.image(f"ui/map/style_{style}.png", style_sign(style))
    for style in (1, 2, 3):
        sink.image(f"ui/map/style_choice_{style}.png", style_choice(style, False))
        sink.image(f"ui/map/style_choice_{style}_over.png", style_choice(style, True))
    for area in ("club", "pool", "beach"):
        sink.image(f"ui/map/sign_{area}.png", area_sign(area))
