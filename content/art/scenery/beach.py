"""The beach as a play area: a wide sunny beach with the sea across the back.

level/core/beach/scenery/background.png (800 x 600) with the foreground pieces fg_*.png, the layout
"a" (layout_a.lua) and its navigation graph level/core/beach/navgraph_a.xml. Where everything goes:
README.md in this folder.

Back (behind the HUD strip down to y 262): the sky and the open sea, the beach bar's thatched hut on
the left (behind the three drink and lotion stands), the lifeguard tower on the right (behind the
grill and the combination stand). The sea's middle stretch is kept calm for the sea drop area (a
separate picture: the swimming zone with its buoys) that lies over it down to the shore. The dry sand
is open from y 276 to the bottom; the boardwalk at the bottom left is the entrance and the queue.
"""

import random

from _scenery import palm_crown, cloud, wave_line, starfish, shell, poly_path
from scenery._kit import W, H, glow, contact_shadow, vignette, grass_tuft, lifebuoy, publish
from scenery._layout import Layout, Spot, Queue
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (g, path, rect, circle, ellipse, outlined, num, PathBuilder, round_rect_path,
                                smooth)

HORIZON = 100
SHORE = 246          # where the foam meets the sand (middle of the picture)
BOARDWALK = (0, 538, 250, 592)

LAYOUT_A = Layout(
    area="beach", name="a",
    walk=[(0, 276), (800, 276), (800, 596), (0, 596)],
    spots=[
        Spot("item", "item1", 52, 336, 70, 86, reach=(0, 22), depth=50),
        Spot("item", "item2", 132, 336, 70, 86, reach=(0, 22), depth=50),
        Spot("item", "item3", 212, 336, 70, 86, reach=(0, 22), depth=50),
        Spot("garbage", "garbage", 274, 318, 36, 52, reach=(0, 20), depth=24),
        Spot("cooking", "cooking", 604, 336, 92, 86, reach=(0, 22), depth=50),
        Spot("combination", "combination", 700, 336, 84, 86, reach=(0, 22), depth=50),
        Spot("droparea", "sea", 440, 252, 340, 150, reach=(0, 28), depth=0, solid=False),
        Spot("seat", "seat1", 336, 430, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat2", 476, 430, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat3", 616, 430, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat4", 336, 522, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat5", 476, 522, 112, 56, reach=(0, 16), depth=30),
        Spot("seat", "seat6", 616, 522, 112, 56, reach=(0, 16), depth=30),
        Spot("panic", "drummer", 762, 470, 56, 60, reach=None, depth=26),
        Spot("decoration", "deco1", 186, 446, 70, 90, reach=None, depth=26),
        Spot("decoration", "deco2", 760, 586, 70, 60, reach=None, depth=26),
        Spot("decoration", "deco3", 406, 596, 70, 50, reach=None, depth=22),
    ],
    queue=Queue("BeachSunChair", pos=(206, 566), offset=(-48, 0), capacity=4),
    entrance=(-40, 566),
    staff=[(262, 392), (268, 470)],
    junctions=[(300, 352), (406, 300), (520, 300), (652, 372), (770, 300), (406, 476), (546, 476), (690, 476),
               (270, 530), (406, 566), (546, 566), (690, 566), (110, 420), (60, 490), (256, 340), (770, 400)],
    drop_places=[(318, 288), (364, 288), (560, 288)],
    drop_exits=[(300, 284), (500, 330)],
)


# --------------------------------------------------------------------------------------- sky, sea

def sky(doc):
    doc.add(rect(0, 0, W, HORIZON + 4, fill=doc.linear([(0, "beach_sky"), (1, "beach_haze")])))
    doc.add(glow(doc, 700, 40, 260, 120, "sun_glow", 0.85))
    doc.add(circle(720, 26, 34, fill="sun"))
    doc.add(g(cloud(140, 84, 150, 26, seed=21, colour="white"), opacity=0.95))
    doc.add(g(cloud(440, 90, 100, 18, seed=22, colour="#F4FCFF"), opacity=0.85))


def sea(doc):
    doc.add(rect(0, HORIZON, W, SHORE - HORIZON + 30, fill=doc.linear([(0, "beach_far"), (0.45, "beach_sea"),
                                                                         (1, lighten("beach_sea", 0.25))])))
    doc.add(rect(0, HORIZON, W, 2.5, fill="foam", fill_opacity=0.7))
    # A far island and a sail on the horizon (no outlines: far away).
    far = mix("leaf_dark", "beach_far", 0.5)
    doc.add(path(f"M470 {HORIZON + 1} C490 {HORIZON - 10} 528 {HORIZON - 14} 556 {HORIZON - 6} C566 {HORIZON - 2} 574 "
                 f"{HORIZON} 580 {HORIZON + 1} Z", fill=far))
    doc.add(path(f"M120 {HORIZON + 8} L120 {HORIZON - 10} L131 {HORIZON + 6} Z", fill="white"))
    doc.add(path(f"M113 {HORIZON + 9} H133 L130 {HORIZON + 12} H116 Z", fill="coral"))
    rng = random.Random(41)
    for _ in range(80):
        y = HORIZON + 6 + (rng.random() ** 1.4) * (SHORE - HORIZON - 26)
        depth = (y - HORIZON) / (SHORE - HORIZON)
        x = rng.random() * W
        doc.add(ellipse(x, y, 6 + depth * 30 * (0.6 + rng.random() * 0.6), 1 + depth * 1.6, fill="foam",
                        fill_opacity=0.2 + depth * 0.3))
    # Sun glitter under the sun, kept to the right of the calm stretch.
    for i in range(12):
        y = HORIZON + 5 + i * 6
        doc.add(ellipse(700 + (rng.random() - 0.5) * 30, y, 14 + i * 4, 1.3 + i * 0.1, fill="sun_glow",
                        fill_opacity=0.55 - i * 0.035))


def shore(doc):
    line = wave_line(-10, W + 10, SHORE, 5, 210, 0.6)
    sand = poly_path(line + [(W + 10, H + 10), (-10, H + 10)])
    doc.add(path(sand, fill=doc.linear([(0, "beach_wet"), (0.08, "beach_dune"), (0.25, "beach_sand"),
                                        (1, lighten("beach_sand", 0.12))])))
    wet = poly_path(line + [(x, y + 16) for x, y in line[::-1]])
    doc.add(path(wet, fill="beach_wet", fill_opacity=0.75))
    foam = smooth(line, closed=False)
    doc.add(path(foam, fill="none", stroke="foam", stroke_width=8, stroke_linecap="round"))
    doc.add(path(foam, fill="none", stroke="white", stroke_width=2.5, stroke_linecap="round", transform="translate(0 -3)"))
    outer = wave_line(-10, W + 10, SHORE - 20, 4, 150, 2.1)
    doc.add(path(smooth(outer, closed=False), fill="none", stroke="foam", stroke_width=2.5, stroke_opacity=0.7,
                 stroke_dasharray="70 36", stroke_linecap="round"))


def sand_details(doc):
    rng = random.Random(6)
    for _ in range(120):
        x, y = rng.random() * W, SHORE + 30 + rng.random() * (H - SHORE - 30)
        doc.add(ellipse(x, y, 1.6 + rng.random() * 1.8, 0.9 + rng.random() * 0.8, fill="beach_wet", fill_opacity=0.55))
    # Soft dunes: gentle shade waves in the sand.
    for y0, x0, x1 in ((372, 250, 780), (470, 120, 700), (560, 300, 800)):
        pts = wave_line(x0, x1, y0, 6, 180, x0 * 0.01)
        doc.add(path(smooth(pts, closed=False), fill="none", stroke="beach_dune", stroke_width=10, stroke_opacity=0.5,
                     stroke_linecap="round"))
        doc.add(path(smooth([(x, y - 4) for x, y in pts], closed=False), fill="none", stroke="white", stroke_width=2,
                     stroke_opacity=0.3, stroke_linecap="round"))
    # Footprints from the boardwalk to the water.
    for i in range(9):
        x, y = 258 + i * 20, 520 - i * 24 + (i % 2) * 8
        doc.add(ellipse(x, y, 4.5, 2.6, fill="beach_wet", fill_opacity=0.7, transform=f"rotate(-40 {x} {y})"))
    # Shells and a starfish near the edges, out of the way of play.
    doc.add(starfish(36, 470, 11, 12))
    doc.add(shell(788, 372, 8, 20))
    doc.add(shell(292, 596, 7, -30, colour="#FFE6B0"))
    doc.add(starfish(560, 596, 9, -18, colour="btn_top"))


# ---------------------------------------------------------------------------------- beach bar hut

def beach_hut(doc):
    """Left: a thatched beach bar; the drink stands stand in front of its counter."""
    base = 274
    parts = []
    parts.append(contact_shadow(118, base + 2, 136, 10, 0.22))
    # Back wall of bamboo.
    parts.append(rect(-6, 130, 246, base - 130, fill=mix("trunk", "beach_sand", 0.35), **outlined(2.5)))
    for x in range(8, 240, 16):
        parts.append(path(f"M{x} 132 V{base - 2}", stroke=darken(mix("trunk", "beach_sand", 0.35), 0.18),
                          stroke_width=2))
    # Shelves with coconuts, pineapples and bottles.
    for sy in (176, 214):
        parts.append(rect(6, sy, 222, 6, fill="trunk_dark", **outlined(1.8)))
    rng = random.Random(3)
    for i, x in enumerate(range(18, 222, 26)):
        kind = i % 3
        if kind == 0:
            parts.append(circle(x + 6, 166, 9, fill="trunk_dark", **outlined(1.8)))
            parts.append(circle(x + 3, 163, 2, fill="white", fill_opacity=0.5))
        elif kind == 1:
            parts.append(ellipse(x + 6, 164, 7, 11, fill="sun", **outlined(1.8)))
            parts.append(path(f"M{x + 6} 153 l-5 -8 M{x + 6} 153 l0 -10 M{x + 6} 153 l5 -8", stroke="leaf_dark",
                              stroke_width=2.5, stroke_linecap="round"))
        else:
            c = ("btn2_bottom", "coral", "leaf")[i % 3]
            parts.append(rect(x, 150, 12, 26, rx=4, fill=c, **outlined(1.8)))
            parts.append(rect(x + 2.5, 154, 2.5, 16, fill="white", fill_opacity=0.7))
    for i, x in enumerate(range(16, 226, 22)):
        c = ("btn_top", "#FF9A5C", "#FF9AC8", "btn2_top")[i % 4]
        parts.append(path(f"M{x} 214 L{x + 2} 196 H{x + 14} L{x + 16} 214 Z", fill=c, **outlined(1.6)))
        parts.append(path(f"M{x + 10} 196 L{x + 14} 186", stroke="ink", stroke_width=1.5))
    # Posts.
    for x in (6, 232):
        parts.append(rect(x - 7, 104, 14, base - 104, fill="trunk", **outlined(2.5)))
        parts.append(rect(x - 3, 108, 3.5, base - 112, fill="white", fill_opacity=0.3))
    # Counter.
    parts.append(rect(-6, 236, 246, base - 236, fill="trunk", **outlined(2.5)))
    for x in range(10, 240, 20):
        parts.append(path(f"M{x} 240 V{base - 2}", stroke="trunk_dark", stroke_width=1.8))
    parts.append(path(round_rect_path(-10, 228, 256, 12, 4), fill=lighten("trunk", 0.25), **outlined(2.5)))
    parts.append(rect(-4, 230, 240, 3, fill="white", fill_opacity=0.45))
    # Thatched roof with a fringe.
    roof = "M-20 136 L30 72 Q118 52 210 72 L262 136 Z"
    parts.append(path(roof, fill="beach_thatch", **outlined(2.5)))
    strands = []
    for i in range(36):
        x = -10 + i * 7.5
        strands.append(f"M{num(x + 8)} {num(70 + rng.random() * 8)} L{num(x)} {num(128 + rng.random() * 6)}")
    parts.append(path(" ".join(strands), stroke=darken("beach_thatch", 0.3), stroke_width=1.5, stroke_opacity=0.6,
                      clip_path=doc.clip(path(roof))))
    fringe = PathBuilder().M(-20, 128)
    for i in range(0, 29):
        x = -20 + i * 10
        fringe.L(x + 5, 146 + (i % 3) * 4).L(x + 10, 128)
    fringe.L(262, 128).L(262, 120).L(-20, 120).Z()
    parts.append(path(fringe.d, fill=lighten("beach_thatch", 0.1), **outlined(2.2)))
    parts.append(path("M32 76 Q118 58 206 76", fill="none", stroke="white", stroke_width=3.5, stroke_opacity=0.35,
                      stroke_linecap="round"))
    # A hanging sign with a pineapple drink.
    parts.append(path("M92 146 V156 M146 146 V156", stroke="ink", stroke_width=2))
    parts.append(path(round_rect_path(80, 154, 78, 30, 8), fill="cream", **outlined(2.5)))
    parts.append(path("M108 160 L130 160 L126 178 L112 178 Z", fill="btn_top", **outlined(1.8)))
    parts.append(path("M124 160 L132 150", stroke="ink", stroke_width=1.8))
    parts.append(path("M126 152 Q134 144 142 152 Z", fill="coral", **outlined(1.5)))
    parts.append(circle(112, 161, 4, fill="leaf", **outlined(1.3)))
    doc.add(g(*parts))


def lifeguard_tower(doc):
    """Right: the lifeguard's tower on the shore (behind the grill and the combination stand)."""
    parts = []
    bx, base = 672, 268
    parts.append(contact_shadow(bx + 8, base + 2, 62, 8, 0.22))
    for lx, tx in ((bx - 40, bx - 28), (bx + 40, bx + 28)):
        parts.append(path(f"M{lx} {base} L{tx} 168", stroke="ink", stroke_width=10, stroke_linecap="round"))
        parts.append(path(f"M{lx} {base} L{tx} 168", stroke="white", stroke_width=5, stroke_linecap="round"))
    parts.append(path(f"M{bx - 36} {base - 8} L{bx + 30} 176 M{bx + 36} {base - 8} L{bx - 30} 176", stroke="coral",
                      stroke_width=4, stroke_linecap="round"))
    # Ladder.
    parts.append(path(f"M{bx - 8} {base} L{bx - 4} 170 M{bx + 10} {base} L{bx + 14} 170", stroke="trunk_dark",
                      stroke_width=3))
    parts.append(path(" ".join(f"M{bx - 8 + (base - y) * 0.04} {y} H{bx + 10 + (base - y) * 0.04}"
                               for y in range(180, base, 14)), stroke="trunk", stroke_width=3))
    # Cabin and platform.
    parts.append(rect(bx - 46, 160, 92, 12, rx=3, fill="trunk", **outlined(2.5)))
    parts.append(rect(bx - 36, 112, 72, 50, rx=4, fill="white", **outlined(2.5)))
    parts.append(rect(bx - 28, 120, 56, 22, rx=3, fill=doc.linear([(0, "sky_low"), (1, "sky_top")]), **outlined(2)))
    parts.append(path(f"M{bx - 22} 136 L{bx - 10} 124", stroke="white", stroke_width=3, stroke_opacity=0.8))
    parts.append(rect(bx - 36, 146, 72, 7, fill="coral"))
    parts.append(path(f"M{bx - 50} 114 L{bx} 84 L{bx + 50} 114 Z", fill="coral", **outlined(2.5)))
    parts.append(path(f"M{bx - 30} 102 L{bx} 84 L{bx + 12} 91", fill="none", stroke="white", stroke_width=3,
                      stroke_opacity=0.5))
    parts.append(path(f"M{bx} 84 V64", stroke="ink", stroke_width=2.5))
    parts.append(path(f"M{bx} 64 L{bx + 22} 70 L{bx} 76 Z", fill="sun", **outlined(2)))
    # Lifebuoy on the cabin.
    parts.append(lifebuoy(bx + 46, 140, 12, 6))
    doc.add(g(*parts))


def boardwalk(doc):
    x0, y0, x1, y1 = BOARDWALK
    doc.add(rect(x0, y0 + 6, x1 - x0 + 4, y1 - y0, fill="shadow", fill_opacity=0.18))
    doc.add(path(round_rect_path(x0 - 20, y0, x1 - x0 + 20, y1 - y0, 6), fill="trunk", **outlined(2.5)))
    for x in range(x0 + 10, x1, 22):
        doc.add(path(f"M{x} {y0 + 2} V{y1 - 2}", stroke="trunk_dark", stroke_width=2))
        doc.add(path(f"M{x + 3} {y0 + 3} V{y1 - 3}", stroke="white", stroke_width=1.2, stroke_opacity=0.25))
    doc.add(rect(x0, y0 + 3, x1 - x0 - 6, 3, fill="white", fill_opacity=0.3))
    # Rope posts along the back edge.
    posts = [(18, y0 + 2), (126, y0 + 2), (234, y0 + 2)]
    for (xa, ya), (xb, yb) in zip(posts, posts[1:]):
        d = f"M{xa} {ya - 26} Q{(xa + xb) / 2} {ya - 10} {xb} {yb - 26}"
        doc.add(path(d, fill="none", stroke="ink", stroke_width=6, stroke_linecap="round"))
        doc.add(path(d, fill="none", stroke="#F2E2B8", stroke_width=3, stroke_linecap="round"))
    for x, y in posts:
        doc.add(rect(x - 5, y - 32, 10, 34, rx=3, fill="trunk_dark", **outlined(2)))
        doc.add(rect(x - 3, y - 30, 2.5, 28, fill="white", fill_opacity=0.3))


def background(doc):
    sky(doc)
    sea(doc)
    shore(doc)
    doc.add(glow(doc, 440, SHORE + 30, 260, 40, "white", 0.25))
    sand_details(doc)
    beach_hut(doc)
    lifeguard_tower(doc)
    boardwalk(doc)
    doc.add(vignette(doc, "beach_wet", 0.22))


# ------------------------------------------------------------------------------------ foreground

def fg_leaves_right(doc, w, h):
    """Fronds of a palm just outside the picture, reaching in over the tower from the top right."""
    doc.add(palm_crown(w + 12, -2, 88, line=3, seed=13, leaves=[(-165, 1.0), (172, 1.05), (146, 0.95)]))


def fg_grass_left(doc, w, h):
    for i, gx in enumerate((14, 52, 96)):
        doc.add(grass_tuft(gx, h + 2, 24, colour="leaf", dark="leaf_dark", line=2, seed=20 + i))


# name: ((x, y of the picture's top left on the screen, width, height), drawing)
FOREGROUND = {
    "fg_leaves_right": ((700, 56, 100, 80), fg_leaves_right),
    "fg_grass_left": ((0, 572, 120, 28), fg_grass_left),
}


def build(sink):
    publish(sink, "beach", background, FOREGROUND, LAYOUT_A)
