"""The beach mini-game: ten sand castles in two looks each, the odd things that lie about on the sand
(the ring's distractors), the game's beach and the wave that washes a castle away.

Every castle is a list of pieces; each piece is drawn into its own picture and the castle's
puzzle.xml gives the middle of each picture in the finished castle (the screen's pixels). The
castles stand on the ground line GROUND around x = 400 and fit inside the spinning ring (its middle
(400, 320), radius 240), so no piece is wider or taller than 150 px.

Look 1 is dry sand with coral flags; look 2 is darker wet sand with teal flags and shells pressed into
the walls, and the lopsided castles are mirrored.
"""

import math

from _scenery import starfish, shell, beach_ball, poly_path, sparkle, cloud, wave_line
from sunreef_assets.palette import mix
from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, outlined, num, PathBuilder, round_rect_path

ROOT = "level/sandcastle/textures"
MARGIN = 6
GROUND = 430

LOOKS = {
    1: {"fill": "beach_sand", "shade": "beach_dune", "dots": "beach_wet", "flag": "coral", "shells": False},
    2: {"fill": "beach_dune", "shade": "beach_wet", "dots": "sand_shade", "flag": "btn2_bottom", "shells": True},
}

# (picture name, kind, width, height, middle x, middle y); kinds: block (crenellated), gate (with a
# door), tower (tall, with windows), cone, dome, flag, lamp (a lighthouse tower with stripes).
CASTLES = {
    1: [("keep", "block", 110, 90, 400, 385), ("roof", "cone", 96, 70, 400, 305), ("flag", "flag", 34, 44, 400, 250),
        ("wall_left", "block", 70, 45, 318, 408), ("wall_right", "block", 70, 45, 482, 408)],
    2: [("tower_left", "tower", 56, 120, 330, 370), ("tower_right", "tower", 56, 120, 470, 370),
        ("gate", "gate", 84, 70, 400, 395), ("roof_left", "cone", 70, 55, 330, 283), ("roof_right", "cone", 70, 55, 470, 283)],
    3: [("hall", "gate", 120, 80, 400, 390), ("dome", "dome", 110, 60, 400, 320), ("turret_left", "tower", 40, 90, 320, 385),
        ("turret_right", "tower", 40, 90, 480, 385), ("flag_left", "flag", 30, 40, 320, 320), ("flag_right", "flag", 30, 40, 480, 320)],
    4: [("base", "block", 100, 70, 400, 395), ("middle", "block", 80, 70, 400, 325), ("top", "block", 60, 60, 400, 260),
        ("flag", "flag", 30, 40, 400, 210), ("annex", "block", 60, 40, 325, 410)],
    5: [("wall_left", "block", 70, 55, 347, 402), ("wall_right", "block", 70, 55, 453, 402),
        ("tower_left", "tower", 44, 100, 300, 380), ("tower_right", "tower", 44, 100, 500, 380),
        ("keep", "tower", 64, 140, 400, 360), ("roof", "cone", 74, 60, 400, 262)],
    6: [("hall", "gate", 110, 70, 400, 395), ("dome", "dome", 90, 50, 400, 335), ("tower_left", "tower", 40, 80, 330, 390),
        ("tower_right", "tower", 40, 80, 470, 390), ("cap_left", "dome", 44, 30, 330, 337), ("cap_right", "dome", 44, 30, 470, 337)],
    7: [("tower_left", "tower", 60, 130, 330, 365), ("tower_right", "tower", 60, 130, 470, 365), ("gate", "gate", 80, 80, 400, 390),
        ("cap_left", "dome", 70, 40, 330, 290), ("cap_right", "dome", 70, 40, 470, 290), ("flag", "flag", 30, 40, 400, 330)],
    8: [("wall_left", "block", 90, 60, 355, 400), ("wall_right", "block", 90, 60, 445, 400),
        ("corner_left", "tower", 40, 90, 295, 385), ("corner_right", "tower", 40, 90, 505, 385),
        ("keep", "block", 70, 60, 400, 345), ("flag", "flag", 34, 44, 400, 293)],
    9: [("lighthouse", "lamp", 60, 150, 400, 355), ("lantern", "dome", 70, 44, 400, 262), ("flag", "flag", 30, 40, 400, 222),
        ("hut", "gate", 70, 50, 335, 405), ("jetty", "block", 60, 35, 465, 412)],
    10: [("gate", "gate", 100, 70, 400, 395), ("tower_left", "tower", 50, 120, 320, 370), ("tower_right", "tower", 50, 120, 480, 370),
         ("keep", "block", 80, 100, 400, 330), ("roof", "cone", 86, 64, 400, 250), ("cap_left", "cone", 58, 46, 320, 287),
         ("cap_right", "cone", 58, 46, 480, 287)],
}
# Castles that lean to one side are mirrored in their second look.
LOPSIDED = {1: False, 2: False, 3: False, 4: True, 5: False, 6: False, 7: False, 8: False, 9: True, 10: False}


def sand_dots(x, y, w, h, colour, seed):
    """A few grains pressed into the sand, placed by a fixed rule so the picture never changes."""
    dots = []
    for k in range(max(3, int(w * h / 900))):
        fx = ((seed * 37 + k * 61) % 97) / 97.0
        fy = ((seed * 53 + k * 29) % 89) / 89.0
        dots.append(circle(x + 5 + fx * (w - 10), y + 5 + fy * (h - 10), 1.3 + (k % 3) * 0.4, fill=colour,
                           fill_opacity=0.7))
    return dots


def crenel_outline(x, y, w, h, merlons):
    """A wall's outline with merlons on its top edge."""
    if merlons < 2:
        return round_rect_path(x, y, w, h, 3)
    top = y + min(12, h * 0.22)
    step = w / (2 * merlons - 1)
    pb = PathBuilder().M(x, y + h).L(x, top)
    for k in range(2 * merlons - 1):
        x0, x1 = x + k * step, x + (k + 1) * step
        if k % 2 == 0:
            pb.L(x0, y).L(x1, y).L(x1, top)
        else:
            pb.L(x1, top)
    return pb.L(x + w, y + h).Z().d


def body(doc, outline_d, x, y, w, h, look, seed):
    """Sand fill, a shade on the right, grains, a highlight on the upper left and the ink outline."""
    clip = doc.clip(path(outline_d))
    parts = [path(outline_d, fill=look["fill"]),
             g(rect(x + w * 0.68, y - 2, w * 0.4, h + 4, fill=look["shade"]),
               *sand_dots(x, y, w, h, look["dots"], seed), clip_path=clip),
             path(f"M{num(x + 4)} {num(y + h * 0.3)} L{num(x + 4)} {num(y + h - 8)}", fill="none", stroke="white",
                  stroke_width=2.5, stroke_linecap="round", stroke_opacity=0.55)]
    return parts


def shells_on(x, y, w, h, look, seed):
    if not look["shells"] or w < 40:
        return []
    count = 2 if w > 70 else 1
    return [shell(x + w * (k + 1) / (count + 1), y + h * 0.42, 6, rotation=(seed * 40 + k * 70) % 60 - 30, line=1.2)
            for k in range(count)]


def draw_piece(kind, w, h, look, seed):
    doc = Svg(w + 2 * MARGIN, h + 2 * MARGIN, name=f"sc{seed}")
    x, y = MARGIN, MARGIN
    if kind in ("block", "gate", "tower", "lamp"):
        merlons = 0 if kind == "lamp" else max(2, int(w / 22))
        d = crenel_outline(x, y, w, h, merlons)
        doc.add(*body(doc, d, x, y, w, h, look, seed))
        if kind == "gate":
            dw, dh = w * 0.36, h * 0.55
            dx, dy = x + (w - dw) / 2, y + h - dh
            door = (PathBuilder().M(dx, y + h).L(dx, dy + dw / 2).A(dw / 2, dw / 2, 0, 0, 1, dx + dw, dy + dw / 2)
                    .L(dx + dw, y + h).Z().d)
            doc.add(path(door, fill="ink", fill_opacity=0.75))
        if kind in ("tower", "lamp"):
            for k in range(1 if h < 110 else 2):
                wy = y + h * (0.3 + 0.3 * k)
                doc.add(path(round_rect_path(x + w / 2 - 5, wy, 10, 14, 5), fill="ink", fill_opacity=0.7))
        if kind == "lamp":
            for k in range(3):
                by = y + h * (0.18 + 0.3 * k)
                doc.add(rect(x + 2, by, w - 4, 9, fill=look["flag"], fill_opacity=0.8))
        doc.add(*shells_on(x, y, w, h, look, seed))
        doc.add(path(d, fill="none", **outlined(2.5)))
    elif kind == "cone":
        d = (PathBuilder().M(x, y + h).Q(x + w * 0.3, y + h * 0.45, x + w / 2, y).Q(x + w * 0.7, y + h * 0.45, x + w, y + h)
             .Z().d)
        doc.add(*body(doc, d, x, y, w, h, look, seed))
        for k in range(1, 3):
            ry = y + h * (0.35 + 0.25 * k)
            half = w / 2 * (0.35 + 0.25 * k) * 0.95
            doc.add(path(f"M{num(x + w / 2 - half)} {num(ry)} Q{num(x + w / 2)} {num(ry + 5)} {num(x + w / 2 + half)} {num(ry)}",
                         fill="none", stroke="ink", stroke_width=1.5, stroke_opacity=0.5))
        doc.add(path(d, fill="none", **outlined(2.5)))
    elif kind == "dome":
        d = (PathBuilder().M(x, y + h).C(x, y - h * 0.25, x + w, y - h * 0.25, x + w, y + h).Z().d)
        doc.add(*body(doc, d, x, y, w, h, look, seed))
        doc.add(*shells_on(x, y + h * 0.2, w, h, look, seed))
        doc.add(path(d, fill="none", **outlined(2.5)))
    elif kind == "flag":
        pole_x = x + w * 0.25
        doc.add(path(f"M{num(pole_x)} {num(y + h)} L{num(pole_x)} {num(y + 1)}", fill="none", stroke="ink", stroke_width=3,
                     stroke_linecap="round"))
        cloth = (PathBuilder().M(pole_x, y + 2).Q(pole_x + w * 0.45, y + h * 0.05, x + w, y + h * 0.22)
                 .Q(pole_x + w * 0.45, y + h * 0.3, pole_x, y + h * 0.46).Z().d)
        doc.add(path(cloth, fill=look["flag"], **outlined(2)))
        doc.add(circle(pole_x, y + 2, 2.6, fill="sun", **outlined(1.2)))
    return doc


def puzzle_xml(castle, look_number):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f"<!-- castle {castle}, look {look_number}: one element per piece -->",
             "<puzzle>"]
    for name, _kind, _w, _h, cx, cy in pieces_of(castle, look_number):
        lines.append(f'  <piece x="{cx}" y="{cy}" url="{name}"/>')
    lines.append("</puzzle>")
    return "\n".join(lines) + "\n"


def pieces_of(castle, look_number):
    pieces = CASTLES[castle]
    if look_number == 2 and LOPSIDED[castle]:
        return [(name, kind, w, h, 800 - cx, cy) for name, kind, w, h, cx, cy in pieces]
    return pieces


# ------------------------------------------------------------------------------------- distractors

def distractor(number):
    size = 84
    doc = Svg(size, size, name=f"scd{number}")
    c = size / 2
    if number == 1:
        doc.add(shell(c, c + 4, 30, rotation=-8, line=2.5))
    elif number == 2:
        doc.add(starfish(c, c, 34, rotation=12, line=2.5))
    elif number == 3:
        doc.add(beach_ball(c, c, 32, line=2.5))
    elif number == 4:  # a bucket
        body_d = poly_path([(18, 30), (66, 30), (60, 74), (24, 74)])
        doc.add(path(body_d, fill="btn2_top", **outlined(2.5)))
        doc.add(rect(20, 30, 44, 8, fill="btn2_bottom", **outlined(2)))
        doc.add(path("M20 32 Q42 2 64 32", fill="none", stroke="ink", stroke_width=2.5))
        doc.add(path("M28 44 L30 66", stroke="white", stroke_width=3, stroke_linecap="round", stroke_opacity=0.6))
    elif number == 5:  # a spade
        doc.add(path("M42 8 L42 50", fill="none", stroke="trunk", stroke_width=6, stroke_linecap="round"))
        doc.add(path("M42 8 L42 50", fill="none", stroke="ink", stroke_width=1.5, stroke_opacity=0.4))
        blade = PathBuilder().M(28, 48).L(56, 48).Q(58, 70, 42, 80).Q(26, 70, 28, 48).Z().d
        doc.add(path(blade, fill="coral", **outlined(2.5)))
        doc.add(rect(34, 4, 16, 8, fill="trunk_dark", **outlined(2)))
    elif number == 6:  # a crab
        for side in (-1, 1):
            for k in range(3):
                doc.add(path(f"M{num(c + side * 14)} {num(c + 4 + k * 6)} L{num(c + side * 32)} {num(c + 8 + k * 8)}",
                             stroke="ink", stroke_width=2.5, stroke_linecap="round"))
            doc.add(circle(c + side * 28, c - 16, 9, fill="coral", **outlined(2)))
            doc.add(path(f"M{num(c + side * 28)} {num(c - 25)} L{num(c + side * 28)} {num(c - 16)}", stroke="ink",
                         stroke_width=2))
        doc.add(ellipse(c, c + 6, 24, 16, fill="coral", **outlined(2.5)))
        for side in (-1, 1):
            doc.add(circle(c + side * 7, c - 12, 4, fill="white", **outlined(1.5)))
            doc.add(circle(c + side * 7, c - 11, 1.6, fill="ink"))
    elif number == 7:  # a flip-flop
        sole = PathBuilder().M(42, 6).C(62, 6, 62, 40, 56, 58).C(52, 80, 32, 80, 28, 58).C(22, 40, 22, 6, 42, 6).Z().d
        doc.add(path(sole, fill="club_pink", **outlined(2.5)))
        doc.add(path("M42 22 Q30 36 30 50 M42 22 Q54 36 54 50", fill="none", stroke="sun", stroke_width=4,
                     stroke_linecap="round"))
        doc.add(circle(42, 22, 3, fill="sun", **outlined(1.2)))
    return doc


# ---------------------------------------------------------------------------------- beach and wave

def background():
    w, h = 800, 600
    doc = Svg(w, h, name="scbg")
    sky = doc.linear([(0, "beach_sky"), (1, "beach_haze")])
    doc.add(rect(0, 0, w, 92, fill=sky))
    doc.add(cloud(150, 38, 120, 34, seed=4), cloud(640, 30, 90, 26, seed=9))
    doc.add(rect(0, 88, w, 46, fill="beach_far"))
    doc.add(path(poly_path(wave_line(0, w, 118, 3, 60), close=False), fill="none", stroke="foam", stroke_width=2, stroke_opacity=0.7))
    sand = doc.linear([(0, "beach_wet"), (0.12, "beach_sand"), (1, "beach_dune")])
    doc.add(path(f"M0 134 Q200 124 400 132 T800 130 L800 600 L0 600 Z", fill=sand))
    # the patch of flattened sand the castles stand on
    doc.add(ellipse(400, GROUND + 8, 190, 34, fill="beach_wet", fill_opacity=0.55))
    doc.add(ellipse(400, GROUND + 4, 170, 24, fill="beach_sand", fill_opacity=0.7))
    for k in range(60):
        fx = ((k * 71) % 797)
        fy = 150 + ((k * 43) % 440)
        doc.add(circle(fx, fy, 1.4 + (k % 3) * 0.5, fill="sand_shade", fill_opacity=0.6))
    doc.add(starfish(60, 540, 18, rotation=20), shell(742, 556, 14, rotation=-20))
    doc.add(sparkle(700, 60, 8))
    return doc


def wave():
    """The wave that sweeps over the beach from left to right: foam in front (on the right), sea behind.
    At most 1024 px wide: the engine takes no wider texture."""
    w, h = 1000, 640
    doc = Svg(w, h, name="scwave")
    sea = doc.linear([(0, "beach_far"), (0.7, "beach_sea"), (1, "pool_light")], x1=0, y1=0, x2=1, y2=0)
    front = [(900 + 30 * math.sin(k * 0.7), k * 40) for k in range(17)]
    d = "M0 0 " + " ".join(f"L{num(x)} {num(y)}" for x, y in front) + f" L0 {h} Z"
    doc.add(path(d, fill=sea))
    foam = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in front)
    doc.add(path(foam, fill="none", stroke="foam", stroke_width=26, stroke_linecap="round", stroke_linejoin="round"))
    doc.add(path(foam, fill="none", stroke="white", stroke_width=10, stroke_linecap="round", stroke_linejoin="round"))
    for k in range(14):
        doc.add(circle(860 + 40 * math.sin(k * 1.3), 20 + k * 45, 9 + (k % 3) * 3, fill="white", fill_opacity=0.85))
    for k in range(8):
        y = 40 + k * 75
        doc.add(path(poly_path(wave_line(60, 820, y, 6, 90, phase=k), close=False), fill="none", stroke="foam", stroke_width=3,
                     stroke_opacity=0.45))
    return doc


def build(sink):
    seed = 0
    for castle in sorted(CASTLES):
        for look_number in (1, 2):
            look = LOOKS[look_number]
            folder = f"{ROOT}/puzzle_{castle}_{look_number}"
            drawn = set()
            for name, kind, w, h, _cx, _cy in pieces_of(castle, look_number):
                seed += 1
                if name in drawn:
                    continue
                drawn.add(name)
                sink.image(f"{folder}/{name}.png", draw_piece(kind, w, h, look, seed))
            sink.text_file(f"{folder}/puzzle.xml", puzzle_xml(castle, look_number))
    for number in range(1, 8):
        sink.image(f"{ROOT}/common/d{number}.png", distractor(number))
    sink.image(f"{ROOT}/background.png", background())
    sink.image(f"{ROOT}/wave.png", wave())
