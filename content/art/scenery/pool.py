"""The pool as a play area: a sunny stone deck between the villa, a view of the sea and the pool bar.

level/core/pool/scenery/background.png (800 x 600) with the foreground pieces fg_*.png, the layout
"a" (layout_a.lua) and its navigation graph level/core/pool/navgraph_a.xml. Where everything goes:
README.md in this folder.

Back (behind the HUD strip down to y 196): the villa's kitchen door on the left (behind the grill and
the combination stand), a white balustrade with the sea and palms beyond in the middle (behind the
pool), the pool bar under its striped awning on the right (behind the three drink and lotion stands).
The deck is open from y 208 to the bottom; the pool (a separate picture) lies on a calm stretch in
the middle; guests come in through the garden gate at the bottom left and queue on the stone path.
"""

import math
import random

from _scenery import palm_crown, palm_tree, cloud, bush, flower, scallop_path
from scenery._kit import (W, H, glow, contact_shadow, potted_plant, rows, perspective_x, vignette, grass_tuft,
                          frond_shadow, publish)
from scenery._layout import Layout, Spot, Queue
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (g, path, rect, circle, ellipse, outlined, num)

WALL = 196
HORIZON = 128
PATH_TOP = 522

LAYOUT_A = Layout(
    area="pool", name="a",
    walk=[(0, 208), (800, 208), (800, 596), (0, 596)],
    spots=[
        Spot("cooking", "cooking", 78, 270, 92, 86, reach=(0, 22), depth=62),
        Spot("combination", "combination", 182, 270, 84, 86, reach=(0, 22), depth=62),
        Spot("garbage", "garbage", 246, 264, 36, 52, reach=(0, 20), depth=26),
        Spot("item", "item1", 602, 270, 70, 86, reach=(0, 22), depth=62),
        Spot("item", "item2", 682, 270, 70, 86, reach=(0, 22), depth=62),
        Spot("item", "item3", 762, 270, 70, 86, reach=(0, 22), depth=62),
        Spot("droparea", "pool", 420, 426, 320, 172, reach=(0, 20), depth=172),
        Spot("seat", "seat1", 112, 352, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat2", 112, 428, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat3", 112, 504, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat4", 700, 370, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat5", 700, 446, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat6", 700, 522, 112, 56, reach=(0, 16), depth=30),
        Spot("panic", "drummer", 448, 596, 56, 60, reach=None, depth=26),
        Spot("decoration", "deco1", 330, 594, 80, 60, reach=None, depth=26),
        Spot("decoration", "deco2", 560, 594, 80, 60, reach=None, depth=26),
        Spot("decoration", "deco3", 662, 596, 70, 60, reach=None, depth=26),
    ],
    queue=Queue("PoolSunChair", pos=(246, 560), offset=(-50, 0), capacity=4),
    entrance=(-40, 560),
    staff=[(420, 492), (476, 500)],
    junctions=[(230, 300), (216, 395), (600, 320), (606, 410), (612, 470), (300, 470), (210, 466),
               (640, 560), (470, 552), (330, 540), (770, 320), (760, 410), (760, 484), (540, 470), (214, 540)],
    drop_places=[(300, 458), (346, 458), (544, 458)],
    drop_exits=[(232, 350), (608, 352)],
)


# ------------------------------------------------------------------------------------------- back

def sky_and_sea(doc):
    doc.add(rect(0, 0, W, HORIZON + 4, fill=doc.linear([(0, "sky_top"), (1, "sky_low")])))
    doc.add(glow(doc, 400, HORIZON, 260, 60, "sun_glow", 0.8))
    doc.add(cloud(330, 96, 120, 26, seed=3))
    doc.add(g(cloud(470, 112, 90, 18, seed=4, colour="#F4FCFF"), opacity=0.9))
    doc.add(rect(0, HORIZON, W, WALL - HORIZON, fill=doc.linear([(0, "sea_deep"), (1, "sea")])))
    rng = random.Random(8)
    for _ in range(26):
        x, y = 250 + rng.random() * 300, HORIZON + 4 + rng.random() * 40
        doc.add(ellipse(x, y, 6 + rng.random() * 16, 1.2, fill="foam", fill_opacity=0.45))
    # A far island with a palm or two: no outlines, separated by value.
    far = mix("leaf_dark", "sea_deep", 0.45)
    doc.add(path(f"M268 {HORIZON + 1} C286 {HORIZON - 12} 318 {HORIZON - 16} 338 {HORIZON - 8} C350 {HORIZON - 4} 356 "
                 f"{HORIZON} 362 {HORIZON + 1} Z", fill=far))
    for bx, h, lean in ((306, 22, -4), (322, 17, 4)):
        doc.add(path(f"M{bx} {HORIZON - 8} Q{bx + lean * 0.4} {HORIZON - 8 - h * 0.5} {bx + lean} {HORIZON - 8 - h}",
                     fill="none", stroke=darken(far, 0.2), stroke_width=2.5, stroke_linecap="round"))
        tx, ty = bx + lean, HORIZON - 8 - h
        for a in (-160, -120, -60, -20):
            ex, ey = tx + math.cos(math.radians(a)) * 10, ty + math.sin(math.radians(a)) * 6 + 4
            doc.add(path(f"M{num(tx)} {num(ty)} Q{num((tx + ex) / 2)} {num(ty - 6)} {num(ex)} {num(ey)}", fill="none",
                         stroke=darken(far, 0.1), stroke_width=2.5, stroke_linecap="round"))
    # A little sail far out.
    doc.add(path(f"M500 {HORIZON + 14} L500 {HORIZON - 4} L510 {HORIZON + 12} Z", fill="white"))
    doc.add(path(f"M493 {HORIZON + 15} H512 L509 {HORIZON + 18} H496 Z", fill="coral"))


def palms_beyond(doc):
    # Two palms behind the balustrade frame the view (middle ground: 2 px lines).
    doc.add(palm_tree(286, WALL - 30, 110, lean=-14, seed=6, size=70, line=2))
    doc.add(palm_tree(520, WALL - 30, 124, lean=16, seed=7, size=76, line=2))


def balustrade(doc):
    top, base = WALL - 44, WALL - 4
    doc.add(rect(236, base - 4, 330, 8, fill="pool_wall", **outlined(2)))
    for x in range(250, 556, 17):
        d = (f"M{x - 5} {base - 4} Q{x - 8} {base - 14} {x - 3} {base - 20} Q{x - 7} {base - 28} {x - 4} {top + 8} "
             f"H{x + 4} Q{x + 7} {base - 28} {x + 3} {base - 20} Q{x + 8} {base - 14} {x + 5} {base - 4} Z")
        doc.add(path(d, fill="pool_wall", **outlined(1.5)))
        doc.add(path(f"M{x + 1} {top + 10} V{base - 6}", stroke="pool_deck_dk", stroke_width=2, stroke_opacity=0.35))
    doc.add(rect(232, top, 338, 10, rx=3, fill=lighten("pool_wall", 0.3), **outlined(2)))
    doc.add(rect(236, top + 2, 330, 3, fill="white", fill_opacity=0.7))
    # Flower pots on the balustrade's ends.
    for x in (246, 556):
        doc.add(potted_plant(x, top + 2, 0.42, pot="pool_terra", seed=3 if x < 400 else 4, kind="flowers", line=2))


def villa(doc):
    """Left: the villa's corner with the kitchen door (the grill and the combination stand stand before it)."""
    x1 = 240
    doc.add(rect(0, 0, x1, WALL, fill=doc.linear([(0, lighten("pool_wall", 0.25)), (1, "pool_wall")]), **outlined(2)))
    # Shade under the eaves and on the right side.
    doc.add(rect(0, 60, x1, 14, fill="pool_deck_dk", fill_opacity=0.25))
    doc.add(rect(x1 - 12, 60, 12, WALL - 60, fill="shadow", fill_opacity=0.1))
    # Roof edge: terracotta tiles (mostly under the HUD).
    doc.add(rect(-4, 34, x1 + 16, 28, fill="pool_terra", **outlined(2.5)))
    doc.add(path(scallop_path(-4, x1 + 12, 62, 7, 24), fill="pool_terra", **outlined(2.5)))
    doc.add(path(" ".join(f"M{x} 36 V62" for x in range(8, x1 + 12, 24)), stroke=darken("pool_terra", 0.25),
                 stroke_width=1.6))
    # Kitchen door: an arch with a bead curtain and a lantern.
    dx, dw = 96, 76
    doc.add(path(f"M{dx} {WALL} V118 A{dw / 2} {dw / 2} 0 0 1 {dx + dw} 118 V{WALL} Z", fill="pool_terra",
                 **outlined(2.5)))
    doc.add(path(f"M{dx + 8} {WALL} V120 A{dw / 2 - 8} {dw / 2 - 8} 0 0 1 {dx + dw - 8} 120 V{WALL} Z",
                 fill=doc.linear([(0, "#7A4A2C"), (1, "#5A3420")])))
    cols = ["coral", "sun", "btn2_top", "white"]
    for k in range(8):
        x = dx + 14 + k * 7
        doc.add(path(f"M{x} 92 V{WALL - 6}", stroke=cols[k % 4], stroke_width=2.5, stroke_dasharray="4 3",
                     stroke_opacity=0.85))
    # Windows with teal shutters and flower boxes.
    for wx in (20, 196):
        doc.add(rect(wx - 2, 98, 30, 46, rx=3, fill=doc.linear([(0, "pool_light"), (1, "pool_tile_bl")]), **outlined(2)))
        doc.add(path(f"M{wx + 13} 98 V144 M{wx - 2} 120 H{wx + 28}", stroke="white", stroke_width=2.5))
        for sx in (wx - 14, wx + 30):
            if 0 < sx < x1 - 10:
                doc.add(rect(sx, 96, 12, 50, rx=2, fill="btn2_bottom", **outlined(2)))
                doc.add(path(" ".join(f"M{sx + 2} {yy} H{sx + 10}" for yy in range(102, 142, 6)), stroke="btn2_edge",
                             stroke_width=1.5))
        doc.add(rect(wx - 6, 144, 38, 9, rx=2, fill="pool_terra", **outlined(2)))
        for k in range(4):
            doc.add(flower(wx - 2 + k * 10, 143, 4.5, ("coral", "#FF9AC8", "sun")[k % 3]))
    # Lantern beside the door.
    doc.add(path("M186 104 H194 L196 126 H184 Z", fill="sun_glow", **outlined(2)))
    doc.add(glow(doc, 190, 114, 20, 20, "sun_glow", 0.6))
    # Bougainvillea over the corner.
    rng = random.Random(8)
    for i in range(30):
        x, y = x1 - 18 + (rng.random() - 0.5) * 46, 64 + rng.random() * 56
        doc.add(circle(x, y, 6 + rng.random() * 4, fill="leaf_dark"))
    for i in range(26):
        x, y = x1 - 18 + (rng.random() - 0.5) * 44, 62 + rng.random() * 54
        doc.add(circle(x, y, 3.2 + rng.random() * 2, fill=("#FF5FA8", "#FF8AC2", "#E23D8E")[i % 3]))


def pool_bar(doc):
    """Right: the pool bar with shelves of fruit and juices under a striped awning."""
    x0 = 560
    doc.add(rect(x0, 0, W - x0, WALL, fill=doc.linear([(0, lighten("pool_wall", 0.2)), (1, "pool_wall")]), **outlined(2)))
    # Back panel with shelves.
    doc.add(rect(x0 + 14, 108, W - x0 - 28, WALL - 112, rx=4, fill=doc.linear([(0, "trunk"), (1, "trunk_dark")]),
                 **outlined(2)))
    rng = random.Random(14)
    fruit = ["btn_bottom", "sun", "coral", "leaf", "#FF9AC8"]
    for sy in (142, 178):
        doc.add(rect(x0 + 18, sy, W - x0 - 36, 5, fill=lighten("trunk", 0.3), **outlined(1.5)))
        x = x0 + 26
        i = 0
        while x < W - 30:
            if i % 3 == 0:
                # A glass jug of juice.
                c = ("btn_top", "#FF9A5C", "coral")[(i // 3) % 3]
                doc.add(path(f"M{x} {sy} V{sy - 18} Q{x} {sy - 22} {x + 4} {sy - 24} H{x + 12} Q{x + 16} {sy - 22} "
                             f"{x + 16} {sy - 18} V{sy} Z", fill="white", fill_opacity=0.75, **outlined(1.5)))
                doc.add(rect(x + 2, sy - 14, 12, 13, rx=2, fill=c))
                doc.add(rect(x + 3, sy - 20, 2, 16, fill="white", fill_opacity=0.8))
                x += 22
            else:
                c = fruit[(i + sy) % len(fruit)]
                r = 5 + rng.random() * 2
                doc.add(circle(x + r, sy - r, r, fill=c, **outlined(1.5)))
                doc.add(circle(x + r - 1.8, sy - r - 1.8, 1.4, fill="white", fill_opacity=0.8))
                x += 2 * r + 4
            i += 1
    # Striped awning with a scalloped edge (its top under the HUD).
    top, bottom = 40, 96
    stripes = []
    for i, x in enumerate(range(x0 - 10, W + 10, 24)):
        stripes.append(rect(x, top, 24, bottom - top, fill="coral" if i % 2 == 0 else "white"))
    clip = doc.clip(rect(x0 - 10, top, W - x0 + 20, bottom - top + 10))
    doc.add(g(*stripes, clip_path=clip))
    doc.add(path(f"M{x0 - 10} {top} H{W + 10} V{bottom} H{x0 - 10} Z", fill="none", **outlined(2.5)))
    for i, x in enumerate(range(x0 - 10, W + 10, 24)):
        doc.add(path(f"M{x} {bottom} A12 10 0 0 0 {x + 24} {bottom} Z", fill="coral" if i % 2 == 0 else "white",
                     **outlined(2.5)))
    doc.add(rect(x0 - 10, bottom - 12, W - x0 + 20, 12, fill="shadow", fill_opacity=0.12))
    doc.add(rect(x0 - 10, top + 6, W - x0 + 20, 6, fill="white", fill_opacity=0.3))


def wall_base(doc):
    doc.add(rect(0, WALL - 8, W, 12, fill=lighten("pool_deck_dk", 0.1), **outlined(2)))
    doc.add(rect(0, WALL - 7, W, 3, fill="white", fill_opacity=0.35))


# ------------------------------------------------------------------------------------------- deck

def deck(doc):
    top = WALL + 4
    doc.add(rect(0, top, W, H - top, fill=doc.linear([(0, darken("pool_deck", 0.06)), (1, lighten("pool_deck", 0.08))])))
    ys = rows(top, H, 38, 4)
    rng = random.Random(4)
    joints = []
    for r in range(len(ys) - 1):
        y0, y1 = ys[r], ys[r + 1]
        joints.append(f"M0 {num(y1)} H{W}")
        step = 76
        off = (r % 2) * step / 2
        for k in range(-7, 8):
            xf = 400 + k * step + off
            xa, xb = perspective_x(xf, y0, H, strength=0.12), perspective_x(xf, y1, H, strength=0.12)
            joints.append(f"M{num(xa)} {num(y0)} L{num(xb)} {num(y1)}")
            tone = rng.random()
            x2a = perspective_x(xf + step, y0, H, strength=0.12)
            x2b = perspective_x(xf + step, y1, H, strength=0.12)
            quad = f"M{num(xa + 2)} {num(y0 + 2)} L{num(x2a - 2)} {num(y0 + 2)} L{num(x2b - 2)} {num(y1 - 2)} L{num(xb + 2)} {num(y1 - 2)} Z"
            if tone < 0.28:
                doc.add(path(quad, fill="white", fill_opacity=0.14))
            elif tone > 0.82:
                doc.add(path(quad, fill="pool_deck_dk", fill_opacity=0.16))
    doc.add(path(" ".join(joints), stroke="pool_deck_dk", stroke_width=1.8, stroke_opacity=0.75))
    doc.add(path(" ".join(f"M0 {num(y + 2)} H{W}" for y in ys[1:-1]), stroke="white", stroke_width=1.2, stroke_opacity=0.3))


def garden_path(doc):
    """The way in: a strip of lawn at the bottom left with a stone path from the gate."""
    lawn = f"M-10 {PATH_TOP - 14} Q150 {PATH_TOP - 26} 300 {PATH_TOP - 8} Q318 {PATH_TOP + 30} 304 {H + 10} L-10 {H + 10} Z"
    doc.add(path(lawn, fill=doc.linear([(0, "pool_grass"), (1, darken("pool_grass", 0.12))]), **outlined(2.5)))
    doc.add(path(f"M0 {PATH_TOP - 8} Q150 {PATH_TOP - 20} 292 {PATH_TOP - 3}", fill="none", stroke="white",
                 stroke_width=3, stroke_opacity=0.35, stroke_linecap="round"))
    # Stepping stones along the queue line.
    for i, x in enumerate(range(18, 300, 44)):
        y = 562 + (i % 2) * 3
        doc.add(ellipse(x + 1, y + 3, 21, 11, fill="shadow", fill_opacity=0.2))
        doc.add(ellipse(x, y, 21, 11, fill="pool_tile", **outlined(2)))
        doc.add(ellipse(x - 6, y - 4, 7, 2.5, fill="white", fill_opacity=0.8))
    for x, y, s in ((40, 526, 1), (150, 530, 2), (252, 534, 3), (96, 596, 4), (210, 598, 5)):
        doc.add(grass_tuft(x, y, 14, colour="pool_grass", dark=darken("pool_grass", 0.25), line=1.5, seed=s))
    for x, y, c in ((70, 532, "coral"), (188, 536, "#FF9AC8"), (276, 596, "sun"), (22, 598, "white")):
        doc.add(flower(x, y, 5, c))


def sun_inlay(doc, cx, cy, r):
    """A flat mosaic sun set into the deck where the staff wait."""
    sy = 0.42
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        da = math.radians(9)
        rays.append(f"M{num(cx + math.cos(a - da) * r * 0.62)} {num(cy + math.sin(a - da) * r * 0.62 * sy)} "
                    f"L{num(cx + math.cos(a) * r)} {num(cy + math.sin(a) * r * sy)} "
                    f"L{num(cx + math.cos(a + da) * r * 0.62)} {num(cy + math.sin(a + da) * r * 0.62 * sy)} Z")
    doc.add(ellipse(cx, cy, r + 8, (r + 8) * sy, fill="pool_tile", fill_opacity=0.7, stroke="pool_deck_dk",
                    stroke_width=1.5))
    doc.add(path(" ".join(rays), fill="pool_terra", fill_opacity=0.75, stroke="pool_deck_dk", stroke_width=1.2))
    doc.add(ellipse(cx, cy, r * 0.58, r * 0.58 * sy, fill="sun", stroke="pool_deck_dk", stroke_width=1.5))
    doc.add(ellipse(cx - r * 0.15, cy - r * 0.1 * sy, r * 0.25, r * 0.1, fill="white", fill_opacity=0.5))


def deck_light(doc):
    # Sunlight: warm on the deck, cool reflected light where the pool will be.
    doc.add(glow(doc, 420, 340, 230, 120, "pool_light", 0.35))
    doc.add(glow(doc, 150, 260, 200, 60, "sun_glow", 0.3))
    doc.add(glow(doc, 680, 260, 200, 60, "sun_glow", 0.3))
    # Palms outside the picture throw their crowns' shade onto the deck.
    doc.add(frond_shadow(doc, 10, 330, 130, seed=2, opacity=0.12))
    doc.add(frond_shadow(doc, 800, 470, 140, seed=5, opacity=0.12))
    # Soft shade cast by the awning and the villa onto the deck's back edge.
    doc.add(rect(0, WALL + 4, W, 14, fill=doc.linear([(0, "shadow", 0.16), (1, "shadow", 0)])))


def background(doc):
    sky_and_sea(doc)
    palms_beyond(doc)
    balustrade(doc)
    villa(doc)
    pool_bar(doc)
    wall_base(doc)
    deck(doc)
    deck_light(doc)
    sun_inlay(doc, 448, 520, 46)
    garden_path(doc)
    doc.add(vignette(doc, "pool_deck_dk", 0.22))


# ------------------------------------------------------------------------------------ foreground

def fg_leaves_left(doc, w, h):
    """Palm fronds reaching in over the villa's corner from a palm just outside the picture."""
    doc.add(palm_crown(-10, 2, 104, line=3, seed=11, leaves=[(-20, 1.0), (10, 1.05), (35, 0.95), (60, 0.75)]))


def fg_hedge_right(doc, w, h):
    doc.add(contact_shadow(50, h - 6, 44, 8))
    doc.add(bush(52, h - 4, 84, 58, seed=12, colour="pool_grass", dark="leaf_dark", line=3, flowers=4,
                 flower_colour="#FF9AC8"))


# name: ((x, y of the picture's top left on the screen, width, height), drawing)
FOREGROUND = {
    "fg_leaves_left": ((0, 56, 150, 96), fg_leaves_left),
    "fg_hedge_right": ((722, 528, 78, 72), fg_hedge_right),
}


def build(sink):
    publish(sink, "pool", background, FOREGROUND, LAYOUT_A)
