"""The night club as a play area: a warm, neon-lit lounge seen from above the dance floor.

level/core/club/scenery/background.png (800 x 600) with the foreground pieces fg_*.png, the layout
"a" (layout_a.lua) and its navigation graph level/core/club/navgraph_a.xml. Where everything goes:
README.md in this folder.

Back wall (behind the HUD strip down to y 200): the snack corner on the left (behind the cooking and
combination stands), the stage with the neon sign in the middle (behind the dance floor), the
cocktail bar's bottle shelves on the right (behind the three drink stations). The floor is open from
y 215 to the bottom edge; the dance floor (a separate picture) lies on a calm stretch in the middle,
lounge rugs mark the seats, and the red carpet at the bottom left is the entrance and the queue.
"""

import random

from backgrounds.club import neon, disco_ball     # the club's neon tubes and disco ball, as on its menu picture
from scenery._kit import W, H, glow, contact_shadow, potted_plant, rows, perspective_x, vignette, publish
from scenery._layout import Layout, Spot, Queue
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (g, path, rect, circle, ellipse, outlined, num, round_rect_path,
                                smooth)

WALL = 200        # the floor meets the back wall here
CARPET = (0, 518, 282, 586)

LAYOUT_A = Layout(
    area="club", name="a",
    walk=[(0, 212), (800, 212), (800, 596), (0, 596)],
    spots=[
        Spot("cooking", "cooking", 78, 272, 92, 86, reach=(0, 22), depth=60),
        Spot("combination", "combination", 182, 272, 84, 86, reach=(0, 22), depth=60),
        Spot("garbage", "garbage", 246, 268, 36, 52, reach=(0, 20), depth=26),
        Spot("item", "item1", 602, 272, 70, 86, reach=(0, 22), depth=60),
        Spot("item", "item2", 682, 272, 70, 86, reach=(0, 22), depth=60),
        Spot("item", "item3", 762, 272, 70, 86, reach=(0, 22), depth=60),
        Spot("droparea", "dancefloor", 400, 402, 290, 156, reach=(0, 20), depth=156),
        Spot("seat", "seat1", 80, 352, 58, 62, reach=(0, 16)),
        Spot("seat", "seat2", 190, 352, 58, 62, reach=(0, 16)),
        Spot("seat", "seat3", 80, 456, 58, 62, reach=(0, 16)),
        Spot("seat", "seat4", 190, 456, 58, 62, reach=(0, 16)),
        Spot("seat", "seat5", 630, 470, 58, 62, reach=(0, 16)),
        Spot("seat", "seat6", 738, 470, 58, 62, reach=(0, 16)),
        Spot("panic", "drummer", 590, 372, 60, 60, reach=None, depth=30),
        Spot("decoration", "deco1", 752, 376, 64, 60, reach=None, depth=30),
        Spot("decoration", "deco2", 352, 590, 70, 50, reach=None, depth=30),
        Spot("decoration", "deco3", 560, 590, 70, 50, reach=None, depth=30),
    ],
    queue=Queue("ClubChair", pos=(236, 556), offset=(-50, 0), capacity=4),
    entrance=(-40, 556),
    staff=[(414, 488), (470, 500)],
    junctions=[(234, 330), (300, 470), (120, 300), (560, 300), (690, 330), (140, 405), (250, 405), (540, 440),
               (680, 405), (680, 540), (300, 540), (470, 545), (620, 555), (760, 560), (560, 505), (230, 510)],
    drop_places=[(286, 436), (330, 436), (510, 436)],
    drop_exits=[(230, 380), (580, 330)],
)


# ------------------------------------------------------------------------------------------ wall

def wall(doc):
    doc.add(rect(0, 0, W, WALL, fill=doc.linear([(0, "club_night"), (0.55, "club_violet"), (1, mix("club_violet", "club_purple", 0.4))])))
    # Soft vertical panels, lit from the lamps below.
    for x in range(0, W, 50):
        doc.add(rect(x + 2, 60, 46, WALL - 72, rx=6, fill="club_night", fill_opacity=0.22))
        doc.add(rect(x + 4, 62, 3, WALL - 76, fill="white", fill_opacity=0.05))


def pilaster(doc, x):
    """A lit column between two wall sections, with a warm sconce."""
    doc.add(rect(x - 14, 40, 28, WALL - 40, fill=doc.linear([(0, "club_purple"), (1, "club_violet")]), **outlined(2)))
    doc.add(rect(x - 10, 44, 5, WALL - 48, fill="white", fill_opacity=0.18))
    doc.add(glow(doc, x, 112, 60, 70, "club_yellow", 0.45))
    doc.add(path(f"M{x - 12} 104 L{x + 12} 104 L{x + 8} 122 L{x - 8} 122 Z", fill="club_yellow", **outlined(2)))
    doc.add(rect(x - 7, 106, 5, 12, rx=2, fill="white", fill_opacity=0.7))


def snack_corner(doc):
    """Left: warm wooden panelling, a chalk board with food pictures, two pendant lamps."""
    doc.add(rect(0, 74, 236, WALL - 74, fill=doc.linear([(0, "club_wood"), (1, darken("club_wood", 0.25))]), **outlined(2)))
    for x in range(14, 236, 28):
        doc.add(path(f"M{x} 78 V{WALL - 2}", stroke=darken("club_wood", 0.35), stroke_width=2))
        doc.add(path(f"M{x + 3} 78 V{WALL - 2}", stroke="club_wood_lt", stroke_width=1.5, stroke_opacity=0.6))
    doc.add(rect(0, 74, 236, 8, fill="club_wood_lt", **outlined(2)))
    # Chalk board with a burger, fries and a cocktail drawn in chalk.
    bx, by, bw, bh = 52, 92, 132, 70
    doc.add(rect(bx + 3, by + 5, bw, bh, rx=8, fill="shadow", fill_opacity=0.35))
    doc.add(rect(bx, by, bw, bh, rx=8, fill="club_wood_lt", **outlined(2.5)))
    doc.add(rect(bx + 7, by + 7, bw - 14, bh - 14, rx=4, fill="#2B2247"))
    chalk = dict(fill="none", stroke="#F6F1FF", stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round",
                 stroke_opacity=0.9)
    cx, cy = bx + 34, by + 36
    doc.add(path(f"M{cx - 16} {cy - 2} Q{cx} {cy - 20} {cx + 16} {cy - 2} Z M{cx - 17} {cy + 3} H{cx + 17} "
                 f"M{cx - 16} {cy + 8} Q{cx} {cy + 16} {cx + 16} {cy + 8} Z", **chalk))
    doc.add(path(f"M{cx - 14} {cy + 3} q4 -3 8 0 t8 0 t8 0", fill="none", stroke="leaf", stroke_width=2, stroke_linecap="round"))
    fx, fy = bx + 70, by + 36
    doc.add(path(f"M{fx - 10} {fy - 4} L{fx + 10} {fy - 4} L{fx + 7} {fy + 16} L{fx - 7} {fy + 16} Z", **chalk))
    doc.add(path(f"M{fx - 7} {fy - 4} L{fx - 9} {fy - 18} M{fx - 2} {fy - 4} L{fx - 2} {fy - 20} M{fx + 3} {fy - 4} "
                 f"L{fx + 5} {fy - 19} M{fx + 7} {fy - 4} L{fx + 10} {fy - 15}", fill="none", stroke="club_yellow",
                 stroke_width=2.2, stroke_linecap="round"))
    gx, gy = bx + 104, by + 30
    doc.add(path(f"M{gx - 13} {gy - 10} L{gx + 13} {gy - 10} L{gx} {gy + 4} Z M{gx} {gy + 4} V{gy + 18} "
                 f"M{gx - 8} {gy + 18} H{gx + 8}", **chalk))
    doc.add(circle(gx + 10, gy - 12, 4, fill="none", stroke="club_pink", stroke_width=2))
    # Pendant lamps hanging into the picture from above.
    for lx in (40, 196):
        doc.add(path(f"M{lx} 0 V84", stroke="club_night", stroke_width=2))
        doc.add(glow(doc, lx, 108, 56, 46, "club_yellow", 0.5))
        doc.add(path(f"M{lx - 16} 98 Q{lx} 78 {lx + 16} 98 Z", fill="btn_bottom", **outlined(2)))
        doc.add(ellipse(lx, 99, 9, 3.5, fill="sun_glow"))
        doc.add(path(f"M{lx - 10} 92 Q{lx - 6} 86 {lx - 1} 85", fill="none", stroke="white", stroke_width=1.6,
                     stroke_opacity=0.7, stroke_linecap="round"))


def stage(doc):
    """Middle: velvet curtains framing the neon palm under the moon, a disco ball above."""
    doc.add(rect(250, 60, 300, WALL - 60, fill=doc.linear([(0, "club_night"), (1, "#2B1A5E")])))
    # Curtains: folds in warm magenta.
    for side in (-1, 1):
        x0 = 250 if side < 0 else 550
        folds = []
        for k in range(4):
            fx = x0 - side * (k * 12)
            folds.append(f"M{fx} 60 Q{fx - side * 6} {num(130)} {fx - side * 2} {WALL}")
        inner = x0 - side * 50
        shape = f"M{x0} 60 L{inner} 60 Q{inner + side * 14} 120 {inner + side * 4} {WALL} L{x0} {WALL} Z"
        doc.add(path(shape, fill=doc.linear([(0, "#C2358A"), (1, "#7C2170")]), **outlined(2)))
        doc.add(path(" ".join(folds), fill="none", stroke="#5E1A58", stroke_width=2, stroke_opacity=0.7))
        doc.add(path(f"M{x0 - side * 6} 64 V{WALL - 4}", stroke="white", stroke_width=2, stroke_opacity=0.2))
    doc.add(path("M250 60 H550", stroke="club_yellow", stroke_width=6, stroke_opacity=0.85))
    doc.add(path("M250 60 H550", **outlined(2), fill="none"))
    cx, cy = 400, 150
    doc.add(glow(doc, cx, cy, 150, 60, "club_pink", 0.18))
    trunk = f"M{cx - 4} {cy + 34} Q{cx - 1} {cy + 8} {cx + 6} {cy - 14}"
    fronds = (f"M{cx + 6} {cy - 14} Q{cx - 14} {cy - 32} {cx - 34} {cy - 12} "
              f"M{cx + 6} {cy - 14} Q{cx - 8} {cy - 20} {cx - 20} {cy + 2} "
              f"M{cx + 6} {cy - 14} Q{cx + 26} {cy - 34} {cx + 46} {cy - 16} "
              f"M{cx + 6} {cy - 14} Q{cx + 22} {cy - 18} {cx + 32} {cy + 4}")
    doc.add(neon(doc, trunk, "club_yellow", 5, 8))
    doc.add(neon(doc, fronds, "club_cyan", 4, 8))
    mx, my = cx + 70, cy - 28
    moon = f"M{mx} {my - 16} A17 17 0 1 0 {mx + 20} {my + 10} A13 13 0 1 1 {mx} {my - 16} Z"
    doc.add(neon(doc, moon, "club_pink", 3.5, 7))
    waves = f"M{cx - 84} {cy + 34} q9 -9 18 0 t18 0 t18 0 M{cx + 30} {cy + 34} q9 -9 18 0 t18 0 t18 0"
    doc.add(neon(doc, waves, "club_pink", 3.5, 7))
    for x, y, r in ((cx - 70, cy - 30, 5), (cx - 52, cy - 44, 3.5), (cx + 100, cy + 4, 4)):
        doc.add(neon(doc, f"M{x - r} {y} H{x + r} M{x} {y - r} V{y + r}", "club_yellow", 2.2, 5))
    # Round wall speakers in the curtain gaps.
    for sx in (322, 478):
        doc.add(circle(sx, 168, 19, fill="#2B1A5E", **outlined(2)))
        doc.add(circle(sx, 168, 12, fill=doc.radial([(0, "club_purple"), (1, "club_night")]), **outlined(1.5)))
        doc.add(circle(sx, 168, 4, fill="club_violet"))
        doc.add(path(f"M{sx - 9} {160} A12 12 0 0 1 {sx + 1} {156}", fill="none", stroke="club_cyan", stroke_width=1.6,
                     stroke_opacity=0.7, stroke_linecap="round"))


def cocktail_bar(doc):
    """Right: a mirrored bar back with two lit shelves of bottles and a neon cocktail glass."""
    x0 = 564
    doc.add(rect(x0, 74, W - x0, WALL - 74, fill=doc.linear([(0, darken("club_wood", 0.3)), (1, darken("club_wood", 0.45))]),
                 **outlined(2)))
    doc.add(rect(x0 + 12, 82, W - x0 - 24, WALL - 96, rx=6,
                 fill=doc.linear([(0, "#4B3A8F"), (0.5, "#6A4FB8"), (1, "#3B2A78")], x2=1, y2=0.3), **outlined(2)))
    # Mirror gleams.
    doc.add(path(f"M{x0 + 40} 86 L{x0 + 62} 86 L{x0 + 30} {WALL - 16} L{x0 + 8 + 12} {WALL - 16} Z", fill="white",
                 fill_opacity=0.08))
    doc.add(path(f"M{x0 + 150} 86 L{x0 + 160} 86 L{x0 + 128} {WALL - 16} L{x0 + 118} {WALL - 16} Z", fill="white",
                 fill_opacity=0.07))
    rng = random.Random(12)
    bottle_cols = ["club_pink", "club_cyan", "club_yellow", "#7CF29A", "#FF9A5C", "#B58BFF", "coral"]
    for shelf_y in (118, 160):
        doc.add(glow(doc, (x0 + W) / 2, shelf_y - 10, 130, 22, "club_yellow", 0.32))
        x = x0 + 24
        i = 0
        while x < W - 26:
            c = bottle_cols[(i * 3 + shelf_y) % len(bottle_cols)]
            h = 22 + rng.random() * 10
            w = 9 + rng.random() * 4
            doc.add(path(f"M{num(x)} {shelf_y} V{num(shelf_y - h + 8)} Q{num(x)} {num(shelf_y - h + 4)} {num(x + w * 0.3)} "
                         f"{num(shelf_y - h + 2)} V{num(shelf_y - h - 6)} H{num(x + w * 0.7)} V{num(shelf_y - h + 2)} "
                         f"Q{num(x + w)} {num(shelf_y - h + 4)} {num(x + w)} {num(shelf_y - h + 8)} V{shelf_y} Z",
                         fill=c, **outlined(1.5)))
            doc.add(rect(x + 2, shelf_y - h + 10, 2.5, h - 14, fill="white", fill_opacity=0.55))
            x += w + 6 + rng.random() * 4
            i += 1
        doc.add(rect(x0 + 14, shelf_y, W - x0 - 28, 6, fill="#CFE9FF", fill_opacity=0.85, **outlined(1.5)))
        doc.add(path(f"M{x0 + 16} {shelf_y + 7} H{W - 16}", stroke="club_cyan", stroke_width=3, stroke_opacity=0.6))
    # Neon cocktail glass between the shelves and the ceiling.
    gx, gy = 700, 88
    doc.add(neon(doc, f"M{gx - 18} {gy - 6} L{gx + 18} {gy - 6} L{gx} {gy + 12} Z M{gx} {gy + 12} V{gy + 24} "
                      f"M{gx - 9} {gy + 24} H{gx + 9}", "club_cyan", 2.8, 6))
    doc.add(neon(doc, f"M{gx + 8} {gy - 14} L{gx + 14} {gy - 4}", "club_yellow", 2.5, 5))
    doc.add(neon(doc, f"M{gx + 22} {gy - 16} A5 5 0 1 1 {gx + 21.9} {gy - 16}", "club_pink", 2.5, 5))


def string_lights(doc):
    colours = ["club_yellow", "club_pink", "club_cyan"]
    for x0, x1, y0, sag, shift in ((-20, 250, 64, 14, 0), (550, 820, 64, 14, 1)):
        pts = [(x0 + (x1 - x0) * i / 14, y0 + sag * 4 * (i / 14) * (1 - i / 14)) for i in range(15)]
        doc.add(path(smooth(pts, closed=False), fill="none", stroke="club_night", stroke_width=1.8))
        for i, (x, y) in enumerate(pts[1:-1]):
            c = colours[(i + shift) % 3]
            doc.add(circle(x, y + 6, 10, fill=doc.radial([(0, c, 0.6), (1, c, 0)])))
            doc.add(ellipse(x, y + 6, 3.8, 4.8, fill=c, stroke="club_night", stroke_width=1.2))
            doc.add(circle(x - 1.2, y + 4.8, 1.2, fill="white", fill_opacity=0.9))


def skirting(doc):
    doc.add(rect(0, WALL - 12, W, 12, fill="club_night", **outlined(2)))
    doc.add(neon(doc, f"M0 {WALL - 6} H{W}", "club_cyan", 2.5, 7))


# ----------------------------------------------------------------------------------------- floor

def floor(doc):
    doc.add(rect(0, WALL, W, H - WALL, fill=doc.linear([(0, mix("club_violet", "club_purple", 0.45)),
                                                        (1, mix("club_floor", "club_violet", 0.55))])))
    # Big tiles in a soft checker: rows get a little deeper towards the viewer, joints lean to the middle.
    ys = rows(WALL, H, 40, 5)
    cols = range(-10, 10)
    for r in range(len(ys) - 1):
        y0, y1 = ys[r], ys[r + 1]
        for k in cols:
            if (r + k) % 2:
                continue
            quad = [(perspective_x(400 + k * 84, y0, H), y0), (perspective_x(400 + (k + 1) * 84, y0, H), y0),
                    (perspective_x(400 + (k + 1) * 84, y1, H), y1), (perspective_x(400 + k * 84, y1, H), y1)]
            doc.add(path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in quad) + " Z", fill="club_tile",
                         fill_opacity=0.6))
            doc.add(ellipse((quad[0][0] + quad[1][0]) / 2 - 14, y0 + (y1 - y0) * 0.3, 18, 2.4, fill="white",
                            fill_opacity=0.08))
    lines = [f"M0 {num(y)} H{W}" for y in ys[1:-1]]
    for k in range(-10, 11):
        x_front = 400 + k * 84
        lines.append(f"M{num(perspective_x(x_front, WALL, H))} {WALL} L{num(x_front)} {H}")
    doc.add(path(" ".join(lines), stroke=darken("club_floor", 0.2), stroke_width=1.6, stroke_opacity=0.6))
    # The front edge of every row catches a little light: the floor reads as tiles, not haze.
    doc.add(path(" ".join(f"M0 {num(y + 1.5)} H{W}" for y in ys[1:-1]), stroke="white", stroke_width=1,
                 stroke_opacity=0.1))


def floor_light(doc):
    # Warm lamp light along the wall and pooling under the sconces, the neon's colours around the dance floor.
    for cx, c, o in ((40, "club_yellow", 0.32), (196, "club_yellow", 0.32), (250, "club_yellow", 0.26),
                     (550, "club_yellow", 0.26), (680, "club_pink", 0.24)):
        doc.add(glow(doc, cx, WALL + 24, 110, 30, c, o))
    for cx, cy in ((120, 300), (690, 330)):
        doc.add(glow(doc, cx, cy, 170, 80, "btn_top", 0.14))
    doc.add(glow(doc, 400, 324, 240, 130, "club_pink", 0.2))
    doc.add(glow(doc, 480, 350, 150, 90, "club_yellow", 0.12))


def light_beams(doc):
    """Coloured spotlight beams from the ceiling converging on the dance floor."""
    for sx, tx, colour in ((268, 330, "club_pink"), (532, 470, "club_cyan"), (400, 400, "club_yellow")):
        grad = doc.linear([(0, colour, 0.3), (1, colour, 0.0)], x1=sx, y1=60, x2=tx, y2=420, user=True)
        spread = 80 if sx != 400 else 100
        doc.add(path(f"M{sx - 8} 60 L{sx + 8} 60 L{tx + spread} 420 L{tx - spread} 420 Z", fill=grad))


def rug(doc, cx, cy, rx, ry, colour, accent):
    doc.add(ellipse(cx, cy + 5, rx, ry, fill="shadow", fill_opacity=0.35))
    doc.add(ellipse(cx, cy, rx, ry, fill=doc.radial([(0, lighten(colour, 0.15)), (1, colour)]), **outlined(2.5)))
    doc.add(ellipse(cx, cy, rx - 12, ry - 10, fill="none", stroke=accent, stroke_width=3.5, stroke_dasharray="14 9",
                    stroke_linecap="round"))
    doc.add(ellipse(cx, cy, rx - 26, ry - 22, fill="none", stroke=accent, stroke_width=1.5, stroke_opacity=0.55))
    doc.add(ellipse(cx - rx * 0.35, cy - ry * 0.45, rx * 0.3, ry * 0.12, fill="white", fill_opacity=0.08))


def entrance_carpet(doc):
    x0, y0, x1, y1 = CARPET
    doc.add(rect(x0 - 10, y0 + 5, x1 - x0 + 10, y1 - y0, rx=10, fill="shadow", fill_opacity=0.35))
    doc.add(path(round_rect_path(x0 - 20, y0, x1 - x0 + 20, y1 - y0, 10),
                 fill=doc.linear([(0, "#E0456A"), (1, "#B8324F")]), **outlined(2.5)))
    doc.add(path(f"M{x0} {y0 + 8} H{x1 - 8} M{x0} {y1 - 8} H{x1 - 8}", stroke="club_yellow", stroke_width=2.5,
                 stroke_opacity=0.85))
    doc.add(path(f"M{x0} {y0 + 14} H{x1 - 14}", stroke="white", stroke_width=2, stroke_opacity=0.15))
    # Gold posts and a velvet rope along the back edge of the carpet (the front one is a foreground piece).
    doc.add(velvet_rope([(24, y0 + 2), (132, y0 + 2), (240, y0 + 2)]))


def floor_details(doc):
    # A few confetti and sparkles on the floor keep the empty tiles lively (none on the dance floor place).
    rng = random.Random(31)
    cols = ["club_pink", "club_cyan", "club_yellow"]
    for i in range(26):
        x, y = rng.random() * W, WALL + 30 + rng.random() * (H - WALL - 40)
        if 240 < x < 560 and 230 < y < 420:
            continue
        if x < 290 and y > 505:
            continue
        doc.add(rect(x, y, 6, 3, rx=1, fill=cols[i % 3], fill_opacity=0.7, transform=f"rotate({rng.randint(0, 170)} {num(x)} {num(y)})"))


def background(doc):
    wall(doc)
    snack_corner(doc)
    stage(doc)
    cocktail_bar(doc)
    pilaster(doc, 250)
    pilaster(doc, 550)
    string_lights(doc)
    disco_ball(doc, 400, 84, 15, per_radius=3.5)
    skirting(doc)
    floor(doc)
    floor_light(doc)
    rug(doc, 136, 404, 130, 92, mix("club_purple", "club_pink", 0.25), "club_pink")
    rug(doc, 684, 452, 118, 74, mix("club_violet", "club_cyan", 0.3), "club_cyan")
    light_beams(doc)
    entrance_carpet(doc)
    floor_details(doc)
    doc.add(vignette(doc, "club_night", 0.3))


# ------------------------------------------------------------------------------------ foreground

def velvet_rope(posts, sag=22, post_h=34):
    """Gold posts standing at `posts` (their feet) joined by a sagging velvet rope."""
    parts = []
    for (xa, ya), (xb, yb) in zip(posts, posts[1:]):
        d = f"M{num(xa)} {num(ya - post_h + 4)} Q{num((xa + xb) / 2)} {num(ya - post_h + 4 + sag)} {num(xb)} {num(yb - post_h + 4)}"
        parts.append(path(d, fill="none", stroke="ink", stroke_width=8, stroke_linecap="round"))
        parts.append(path(d, fill="none", stroke="#D13A5E", stroke_width=4.5, stroke_linecap="round"))
        parts.append(path(d, fill="none", stroke="white", stroke_width=1.2, stroke_opacity=0.4, transform="translate(0 -1.5)"))
    for x, y in posts:
        parts.append(contact_shadow(x + 3, y + 1, 12, 4, 0.4))
        parts.append(rect(x - 3.5, y - post_h, 7, post_h, fill="club_yellow", **outlined(2)))
        parts.append(ellipse(x, y, 9, 3.5, fill="club_yellow", **outlined(2)))
        parts.append(circle(x, y - post_h - 3, 6.5, fill="club_yellow", **outlined(2)))
        parts.append(circle(x - 2, y - post_h - 5, 2, fill="white", fill_opacity=0.85))
    return g(*parts)


def fg_rope(doc, w, h):
    """The front rope of the queue on the red carpet."""
    doc.add(velvet_rope([(24, 52), (132, 52), (240, 52)], sag=16, post_h=30))


def fg_plant_right(doc, w, h):
    doc.add(potted_plant(56, h - 4, 0.95, pot="club_purple", seed=5, kind="palm"))


# name: ((x, y of the picture's top left on the screen, width, height), drawing)
FOREGROUND = {
    "fg_rope": ((0, 540, 290, 60), fg_rope),
    "fg_plant_right": ((712, 470, 88, 130), fg_plant_right),
}


def build(sink):
    publish(sink, "club", background, FOREGROUND, LAYOUT_A)
