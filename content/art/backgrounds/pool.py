"""Area 1, the pool: a sunny villa terrace around a turquoise pool.

Room for play: the deck around the pool is open (left x 20-180 and right x 620-780 for loungers,
the strip y 160-225 under the villa for the drink and food stations, the front y 470-600). The pool
(the "Pool" drop area) spans x 190-610, y 232-452. Guests arrive along the path at the bottom left.
"""

import math
import random

from _scenery import palm_tree, bush, flower, poly_path, sparkle, scallop_path, wave_line
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, smooth, outlined, num, PathBuilder,
                                round_rect_path)

W, H = 800, 600
FACADE = 150
POOL = (190, 232, 420, 220)   # x, y, w, h of the water including the coping


def deck(doc):
    doc.add(rect(0, FACADE, W, H - FACADE, fill="pool_deck"))
    rng = random.Random(4)
    joints = []
    y = FACADE + 6
    row = 0
    while y < H:
        h = 46 + row * 2
        off = (row % 2) * 32
        joints.append(f"M0 {num(y)} H{W}")
        x = -off
        while x < W:
            joints.append(f"M{num(x)} {num(y)} V{num(y + h)}")
            x += 64
        # Lightly varied stones.
        for k in range(0, 14):
            sx = -off + k * 64
            tone = rng.random()
            if tone < 0.3:
                doc.add(rect(sx + 2, y + 2, 60, h - 4, fill="white", fill_opacity=0.12))
            elif tone > 0.8:
                doc.add(rect(sx + 2, y + 2, 60, h - 4, fill="pool_deck_dk", fill_opacity=0.18))
        y += h
        row += 1
    doc.add(path(" ".join(joints), stroke="pool_deck_dk", stroke_width=2, stroke_opacity=0.7))


def facade(doc):
    # Villa wall with arched windows, shutters and flower boxes, under a terracotta roof.
    doc.add(rect(0, 0, W, FACADE, fill=doc.linear([(0, lighten("pool_wall", 0.2)), (1, "pool_wall")])))
    for i, x in enumerate(range(40, W, 130)):
        if i == 3:
            # A wide doorway in the middle with a striped awning.
            doc.add(path(f"M{x - 8} {FACADE} V70 A46 46 0 0 1 {x + 84} 70 V{FACADE} Z", fill="#7A5236", **outlined(3)))
            doc.add(path(f"M{x + 4} {FACADE} V74 A34 34 0 0 1 {x + 72} 74 V{FACADE} Z", fill=doc.linear([(0, "#2A6F8A"), (1, "#1C4F66")])))
            doc.add(path(f"M{x + 38} 42 V{FACADE}", stroke="#7A5236", stroke_width=3))
            continue
        doc.add(path(f"M{x} 112 V68 A28 28 0 0 1 {x + 56} 68 V112 Z", fill=doc.linear([(0, "pool_light"), (1, "pool_tile_bl")]),
                     **outlined(3)))
        doc.add(path(f"M{x + 28} 42 V112 M{x} 82 H{x + 56}", stroke="white", stroke_width=4))
        doc.add(path(f"M{x + 6} 72 Q{x + 14} 56 {x + 24} 52", fill="none", stroke="white", stroke_width=3, stroke_opacity=0.7))
        for sx in (x - 22, x + 58):
            doc.add(rect(sx, 44, 20, 70, rx=3, fill="btn2_bottom", **outlined(2.5)))
            doc.add(path(" ".join(f"M{sx + 3} {yy} H{sx + 17}" for yy in range(52, 110, 8)), stroke="btn2_edge", stroke_width=2))
        doc.add(rect(x - 8, 112, 72, 14, rx=3, fill="pool_terra", **outlined(2.5)))
        for k in range(5):
            doc.add(flower(x - 2 + k * 15, 110, 6, ("coral", "#FF9AC8", "sun")[k % 3]))
    # Roof: terracotta tiles along the top edge.
    doc.add(rect(0, 0, W, 30, fill="pool_terra", **outlined(3)))
    doc.add(path(scallop_path(-10, W + 10, 30, 9, 26), fill="pool_terra", **outlined(3)))
    doc.add(path(" ".join(f"M{x} 2 V30" for x in range(3, W, 26)), stroke=darken("pool_terra", 0.25), stroke_width=2))
    doc.add(rect(0, 4, W, 6, fill="white", fill_opacity=0.25))
    # Bougainvillea climbing the corners.
    rng = random.Random(8)
    for cx in (10, 790):
        for i in range(26):
            x = cx + (rng.random() - 0.5) * 70
            y = 30 + rng.random() * 110
            doc.add(circle(x, y, 7 + rng.random() * 5, fill="leaf_dark"))
        for i in range(22):
            x = cx + (rng.random() - 0.5) * 64
            y = 30 + rng.random() * 104
            doc.add(flower(x, y, 5 + rng.random() * 3, "#FF5FA2"))
    # Terrace step where the wall meets the deck.
    doc.add(rect(0, FACADE - 8, W, 14, fill=lighten("pool_deck", 0.3), **outlined(2.5)))
    doc.add(rect(0, FACADE + 6, W, 8, fill="shadow", fill_opacity=0.15))


def pool(doc):
    x, y, w, h = POOL
    # Shadow, coping stones, mosaic band, water.
    doc.add(path(round_rect_path(x + 4, y + 8, w, h, 44), fill="shadow", fill_opacity=0.2))
    doc.add(path(round_rect_path(x, y, w, h, 44), fill="pool_tile", **outlined(3)))
    stones = []
    for k in range(0, int(w / 30) + 1):
        stones.append(f"M{x + k * 30} {y} v14 M{x + k * 30} {y + h} v-14")
    for k in range(0, int(h / 30) + 1):
        stones.append(f"M{x} {y + k * 30} h14 M{x + w} {y + k * 30} h-14")
    doc.add(path(" ".join(stones), stroke="pool_deck_dk", stroke_width=1.5, stroke_opacity=0.5,
                 clip_path=doc.clip(path(round_rect_path(x, y, w, h, 44)))))
    ix, iy, iw, ih = x + 16, y + 16, w - 32, h - 32
    doc.add(path(round_rect_path(ix, iy, iw, ih, 30), fill="pool_tile_bl", **outlined(2.5)))
    water_clip = doc.clip(path(round_rect_path(ix + 8, iy + 10, iw - 16, ih - 18, 24)))
    water = [rect(ix, iy, iw, ih, fill=doc.linear([(0, "pool_water"), (1, "pool_deep")]))]
    # Caustics: soft wavy light lines.
    rng = random.Random(12)
    for k in range(14):
        yy = iy + 18 + k * 12
        pts = wave_line(ix, ix + iw, yy, 3 + rng.random() * 2, 40 + rng.random() * 30, rng.random() * 6)
        water.append(path(smooth(pts, closed=False), fill="none", stroke="pool_light", stroke_width=2,
                          stroke_opacity=0.35 + rng.random() * 0.2, stroke_dasharray=f"{20 + rng.randrange(30)} {10 + rng.randrange(20)}"))
    # The dark band along the top edge (the wall under the coping) and the sky's reflection.
    water.append(rect(ix, iy, iw, 22, fill=doc.linear([(0, "pool_deep", 0.65), (1, "pool_deep", 0)])))
    water.append(ellipse(ix + iw * 0.72, iy + ih * 0.4, 90, 30, fill="white", fill_opacity=0.14))
    for sx, sy, r in ((ix + 70, iy + 60, 9), (ix + 300, iy + 120, 7), (ix + 200, iy + 40, 6), (ix + 330, iy + 50, 8)):
        water.append(sparkle(sx, sy, r))
    doc.add(g(*water, clip_path=water_clip))
    doc.add(path(round_rect_path(ix + 8, iy + 10, iw - 16, ih - 18, 24), fill="none", stroke="pool_deep", stroke_width=2))
    # Corner steps (left) and a ladder (right).
    steps = []
    cx, cy = ix + 8, iy + ih - 8
    for k, r in enumerate((78, 58, 38)):
        steps.append(path(f"M{cx} {cy - r} A{r} {r} 0 0 1 {cx + r} {cy} L{cx} {cy} Z",
                          fill="pool_light", fill_opacity=0.22 + k * 0.12))
        steps.append(path(f"M{cx} {cy - r} A{r} {r} 0 0 1 {cx + r} {cy}", fill="none", stroke="white",
                          stroke_width=3, stroke_opacity=0.85))
    doc.add(g(*steps, clip_path=water_clip))
    lx = x + w - 70
    for dx in (0, 30):
        doc.add(path(f"M{lx + dx} {y + 4} q0 -16 10 -16 q10 0 10 16 V{y + 60}", fill="none", stroke="ink", stroke_width=8,
                     stroke_linecap="round"))
        doc.add(path(f"M{lx + dx} {y + 4} q0 -16 10 -16 q10 0 10 16 V{y + 60}", fill="none", stroke="#E6F0F5", stroke_width=4,
                     stroke_linecap="round"))
    for k in range(2):
        doc.add(path(f"M{lx + 20} {y + 34 + k * 16} H{lx + 30}", stroke="#E6F0F5", stroke_width=3))


def garden_edges(doc):
    # Lawn strips with hedges at both sides of the deck, under the palms.
    for side in (-1, 1):
        x0 = 0 if side < 0 else W - 28
        doc.add(rect(x0, FACADE + 6, 28, H, fill="pool_grass", **outlined(2.5)))
    doc.add(bush(14, 600, 120, 70, seed=21, flowers=3, flower_colour="#FF9AC8"))
    doc.add(bush(790, 600, 140, 76, seed=22, flowers=4, flower_colour="sun"))


def pot(doc, x, y, s=1.0, flower_colour="coral"):
    doc.add(ellipse(x + 4, y + 2, 30 * s, 8 * s, fill="shadow", fill_opacity=0.25))
    doc.add(path(f"M{x - 24 * s} {y - 40 * s} L{x + 24 * s} {y - 40 * s} L{x + 17 * s} {y} L{x - 17 * s} {y} Z",
                 fill=doc.linear([(0, lighten("pool_terra", 0.15)), (1, darken("pool_terra", 0.15))]), **outlined(3)))
    doc.add(rect(x - 27 * s, y - 48 * s, 54 * s, 11 * s, rx=3, fill="pool_terra", **outlined(3)))
    doc.add(bush(x, y - 44 * s, 62 * s, 46 * s, seed=int(x), flowers=4, flower_colour=flower_colour))


def palm_shadows(doc):
    for cx, cy in ((120, 250), (690, 240)):
        doc.add(ellipse(cx, cy, 95, 34, fill="shadow", fill_opacity=0.12))


def path_entrance(doc):
    # Stepping stones through the lawn at the bottom left.
    for i, (x, y) in enumerate(((60, 588), (92, 556), (118, 526), (150, 500))):
        doc.add(ellipse(x, y, 24 - i, 11 - i * 0.5, fill=lighten("pool_deck", 0.25), **outlined(2.5)))


def build(sink):
    doc = Svg(W, H, name="pool")
    deck(doc)
    facade(doc)
    palm_shadows(doc)
    pool(doc)
    garden_edges(doc)
    path_entrance(doc)
    pot(doc, 176, 214, 0.8, "coral")
    pot(doc, 626, 214, 0.8, "sun")
    pot(doc, 770, 470, 0.9, "#FF9AC8")
    doc.add(palm_tree(18, 330, 250, lean=46, seed=31, size=150))
    doc.add(palm_tree(786, 318, 240, lean=-40, seed=32, size=146))
    sink.image("backgrounds/pool.png", doc)
