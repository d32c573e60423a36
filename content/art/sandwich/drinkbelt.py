"""The night club's drink belt: the juice bar behind it, the belt, the counter, the order balloon, the
blender, seven fruits that ride the belt, the three drink bases (the "top" buttons, which are also the
finished drinks) and three customers with their pleased and cross faces.

Sizes follow the game's fixed layout: the band is centred on (424, 338) and repeats every 35 px, the
counter is centred on (172, 456), the balloon's picture has its middle 122 px right of the balloon's
place, the blender stands at (695, 327) and a customer's picture is centred 100 px left of and 170 px
below the customer.
"""

import math

from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, outlined, num, PathBuilder, round_rect_path

ROOT = "level/sandwich/textures"
PERIOD = 35


def background():
    doc = Svg(800, 600, name="swbg")
    wall = doc.linear([(0, "club_night"), (1, "club_violet")])
    doc.add(rect(0, 0, 800, 600, fill=wall))
    for k in range(9):
        x = 40 + k * 95
        doc.add(rect(x, 60, 60, 190, fill="club_purple", fill_opacity=0.35))
    neon = "M470 70 Q520 30 570 70 T670 70"
    doc.add(path(neon, fill="none", stroke="club_pink", stroke_width=10, stroke_opacity=0.3, stroke_linecap="round"))
    doc.add(path(neon, fill="none", stroke="club_pink", stroke_width=4, stroke_linecap="round"))
    for k, colour in enumerate(("club_cyan", "club_yellow", "club_pink", "club_cyan")):
        doc.add(circle(480 + k * 60, 150, 14, fill=colour, fill_opacity=0.25), circle(480 + k * 60, 150, 6, fill=colour))
    doc.add(rect(0, 380, 800, 220, fill="club_floor"))
    for k in range(12):
        doc.add(rect(k * 70, 380, 34, 220, fill="club_tile", fill_opacity=0.35))
    # the belt's frame and legs
    doc.add(rect(330, 360, 480, 22, fill="club_wood", **outlined(2.5)))
    for x in (380, 560, 740):
        doc.add(rect(x, 382, 16, 100, fill="club_wood_lt", **outlined(2)))
    return doc


def band():
    w, h = 900, 56
    doc = Svg(w, h, name="swband")
    doc.add(path(round_rect_path(2, 4, w - 4, h - 10, 20), fill="#4B4566", **outlined(2.5)))
    for k in range(w // PERIOD + 1):
        x = 10 + k * PERIOD
        doc.add(rect(x, 10, 6, h - 22, fill="#6E6790"))
    doc.add(rect(4, 8, w - 8, 5, fill="white", fill_opacity=0.25))
    return doc


def counter():
    w, h = 344, 200
    doc = Svg(w, h, name="swcase")
    doc.add(rect(4, 30, w - 8, h - 34, fill="club_wood", **outlined(3)))
    doc.add(rect(4, 30, w - 8, 26, fill="club_wood_lt", **outlined(3)))
    for k in range(4):
        doc.add(rect(24 + k * 80, 74, 56, 100, fill="club_wood_lt", fill_opacity=0.5, **outlined(2)))
    doc.add(path("M14 36 L330 36", stroke="white", stroke_width=3, stroke_opacity=0.4, stroke_linecap="round"))
    return doc


def balloon():
    w, h = 330, 130
    doc = Svg(w, h, name="swballoon")
    d = (PathBuilder().M(30, 10).L(w - 30, 10).Q(w - 6, 10, w - 6, 34).L(w - 6, 84).Q(w - 6, 108, w - 30, 108)
         .L(70, 108).L(34, 126).L(46, 108).L(30, 108).Q(6, 108, 6, 84).L(6, 34).Q(6, 10, 30, 10).Z().d)
    doc.add(path(d, fill="white", **outlined(3)))
    doc.add(path("M24 30 L24 80", stroke="club_cyan", stroke_width=3, stroke_opacity=0.4, stroke_linecap="round"))
    return doc


def blender(interior=False):
    w, h = 120, 190
    doc = Svg(w, h, name="swblender" + ("in" if interior else ""))
    if interior:
        doc.add(path("M30 40 L90 40 L84 120 L36 120 Z", fill="club_pink", fill_opacity=0.8))
        for k in range(5):
            doc.add(circle(44 + (k * 13) % 36, 60 + k * 11, 4, fill="white", fill_opacity=0.7))
        return doc
    jug = "M22 22 L98 22 L88 128 L32 128 Z"
    doc.add(path(jug, fill="pool_light", fill_opacity=0.55, **outlined(3)))
    doc.add(path("M98 40 Q118 50 112 86 Q108 104 92 108", fill="none", **outlined(5)))
    doc.add(rect(16, 10, 88, 16, fill="club_violet", **outlined(2.5)))
    doc.add(path("M26 132 L94 132 L104 182 L16 182 Z", fill="club_purple", **outlined(3)))
    doc.add(circle(60, 158, 10, fill="club_yellow", **outlined(2)))
    doc.add(path("M34 34 L40 118", stroke="white", stroke_width=4, stroke_opacity=0.7, stroke_linecap="round"))
    return doc


def fruit(name):
    doc = Svg(72, 72, name="sw" + name)
    c = 36
    if name == "strawberry":
        body = PathBuilder().M(c, 62).C(10, 46, 12, 20, c, 20).C(60, 20, 62, 46, c, 62).Z().d
        doc.add(path(body, fill="coral", **outlined(2.5)))
        for k in range(8):
            doc.add(ellipse(24 + (k * 9) % 26, 30 + (k * 7) % 24, 1.6, 2.4, fill="sun"))
        doc.add(path("M24 20 L36 12 L48 20 L40 24 L36 18 L32 24 Z", fill="leaf", **outlined(2)))
    elif name == "banana":
        d = PathBuilder().M(12, 24).Q(20, 62, 60, 56).Q(64, 50, 58, 48).Q(28, 50, 20, 20).Z().d
        doc.add(path(d, fill="sun", **outlined(2.5)))
        doc.add(rect(10, 16, 10, 8, fill="trunk_dark", **outlined(1.5)))
    elif name == "pineapple":
        doc.add(path("M36 22 L26 4 L34 14 L36 2 L40 14 L48 4 Z", fill="leaf", **outlined(2)))
        doc.add(ellipse(c, 44, 18, 24, fill="btn_top", **outlined(2.5)))
        for k in range(-2, 3):
            doc.add(path(f"M{num(c - 16)} {num(44 + k * 9)} L{num(c + 16)} {num(44 + k * 9 + 12)}", stroke="trunk", stroke_width=1.5))
    elif name == "lime":
        doc.add(circle(c, c, 24, fill="leaf", **outlined(2.5)))
        doc.add(circle(c, c, 17, fill="#C9F07A"))
        for k in range(8):
            a = math.radians(k * 45)
            doc.add(path(f"M{c} {c} L{num(c + 17 * math.cos(a))} {num(c + 17 * math.sin(a))}", stroke="leaf", stroke_width=1.5))
    elif name == "mango":
        body = PathBuilder().M(20, 20).C(44, 4, 66, 30, 56, 52).C(46, 68, 16, 62, 14, 40).C(12, 30, 14, 24, 20, 20).Z().d
        doc.add(path(body, fill="btn_bottom", **outlined(2.5)))
        doc.add(path("M20 20 Q22 12 30 10", fill="none", stroke="leaf_dark", stroke_width=3))
    elif name == "watermelon":
        d = "M8 26 A28 28 0 0 0 64 26 Z"
        doc.add(path(d, fill="coral", **outlined(2.5)))
        doc.add(path("M8 26 A28 28 0 0 0 64 26", fill="none", stroke="leaf", stroke_width=6))
        for k in range(5):
            doc.add(ellipse(20 + k * 8, 34 + (k % 2) * 6, 1.6, 2.6, fill="ink"))
    elif name == "kiwi":
        doc.add(circle(c, c, 24, fill="trunk", **outlined(2.5)))
        doc.add(circle(c, c, 19, fill="leaf"))
        doc.add(circle(c, c, 7, fill="#EAF7C6"))
        for k in range(10):
            a = math.radians(k * 36)
            doc.add(circle(c + 11 * math.cos(a), c + 11 * math.sin(a), 1.5, fill="ink"))
    doc.add(path("M22 30 Q24 24 30 22", fill="none", stroke="white", stroke_width=3, stroke_opacity=0.6, stroke_linecap="round"))
    return doc


def drink(name):
    doc = Svg(72, 84, name="sw" + name)
    if name == "milkshake":
        doc.add(path("M18 24 L54 24 L48 78 L24 78 Z", fill="#FFD6E8", **outlined(2.5)))
        doc.add(path("M16 24 Q20 8 36 10 Q52 8 56 24 Z", fill="white", **outlined(2.5)))
        doc.add(circle(36, 8, 5, fill="coral", **outlined(1.5)))
        doc.add(path("M44 20 L54 2", stroke="club_cyan", stroke_width=4, stroke_linecap="round"))
    elif name == "slush":
        doc.add(path("M14 20 L58 20 L50 58 L22 58 Z", fill="club_cyan", fill_opacity=0.8, **outlined(2.5)))
        doc.add(path("M36 58 L36 76 M24 78 L48 78", stroke="ink", stroke_width=3, stroke_linecap="round"))
        for k in range(6):
            doc.add(rect(20 + k * 6, 24 + (k % 3) * 8, 6, 6, fill="white", fill_opacity=0.7))
        doc.add(ellipse(52, 20, 8, 5, fill="leaf", **outlined(1.5)))
    elif name == "coconut":
        doc.add(ellipse(36, 50, 26, 24, fill="trunk", **outlined(2.5)))
        doc.add(ellipse(36, 34, 22, 7, fill="white", **outlined(2)))
        doc.add(path("M40 34 L56 6", stroke="club_pink", stroke_width=4, stroke_linecap="round"))
        doc.add(path("M20 30 Q16 12 30 14 Q26 22 28 30", fill="club_yellow", **outlined(1.5)))
    doc.add(path("M24 40 L26 60", stroke="white", stroke_width=3, stroke_opacity=0.5, stroke_linecap="round"))
    return doc


CUSTOMERS = {
    "customer_1": {"skin": "#F2C29B", "hair": "club_pink", "top": "club_cyan", "long": True},
    "customer_2": {"skin": "#B9825A", "hair": "ink", "top": "club_yellow", "long": False},
    "customer_3": {"skin": "#E8B48F", "hair": "sun", "top": "coral", "long": True},
}


def customer(look, face):
    w, h = 200, 300
    doc = Svg(w, h, name="swcust" + face)
    cx = w / 2
    if look["long"]:
        doc.add(path(f"M{cx - 58} 150 Q{cx - 70} 60 {cx} 50 Q{cx + 70} 60 {cx + 58} 150 Z", fill=look["hair"], **outlined(3)))
    doc.add(path(f"M20 300 Q24 200 {cx} 196 Q{w - 24} 200 {w - 20} 300 Z", fill=look["top"], **outlined(3)))
    doc.add(rect(cx - 14, 170, 28, 34, fill=look["skin"], **outlined(2.5)))
    doc.add(ellipse(cx, 120, 54, 60, fill=look["skin"], **outlined(3)))
    doc.add(path(f"M{cx - 56} 110 Q{cx - 50} 50 {cx} 56 Q{cx + 50} 50 {cx + 56} 110 Q{cx + 20} 80 {cx - 56} 110 Z",
                 fill=look["hair"], **outlined(3)))
    eye_y = 124
    if face == "happy":
        for side in (-1, 1):
            doc.add(path(f"M{cx + side * 22 - 8} {eye_y} Q{cx + side * 22} {eye_y - 10} {cx + side * 22 + 8} {eye_y}",
                         fill="none", stroke="ink", stroke_width=3, stroke_linecap="round"))
        doc.add(path(f"M{cx - 20} 148 Q{cx} 176 {cx + 20} 148 Z", fill="coral_dark", **outlined(2.5)))
    elif face == "angry":
        for side in (-1, 1):
            doc.add(circle(cx + side * 22, eye_y, 5, fill="ink"))
            doc.add(path(f"M{cx + side * 34} {eye_y - 18} L{cx + side * 10} {eye_y - 10}", stroke="ink", stroke_width=4,
                         stroke_linecap="round"))
        doc.add(path(f"M{cx - 16} 160 Q{cx} 148 {cx + 16} 160", fill="none", stroke="ink", stroke_width=3, stroke_linecap="round"))
        doc.add(ellipse(cx + 40, 100, 8, 12, fill="club_cyan", fill_opacity=0.8, **outlined(1.5)))
    else:
        for side in (-1, 1):
            doc.add(circle(cx + side * 22, eye_y, 5, fill="ink"))
            doc.add(circle(cx + side * 22 - 1.5, eye_y - 1.5, 1.6, fill="white"))
        doc.add(path(f"M{cx - 16} 152 Q{cx} 164 {cx + 16} 152", fill="none", stroke="ink", stroke_width=3, stroke_linecap="round"))
    for side in (-1, 1):
        doc.add(ellipse(cx + side * 34, 146, 9, 5, fill="coral", fill_opacity=0.35))
    return doc


FRUITS = ("strawberry", "banana", "pineapple", "lime", "mango", "watermelon", "kiwi")
DRINKS = ("milkshake", "slush", "coconut")


def build(sink):
    sink.image(f"{ROOT}/background.png", background())
    sink.image(f"{ROOT}/band.png", band())
    sink.image(f"{ROOT}/case.png", counter())
    sink.image(f"{ROOT}/balloon.png", balloon())
    sink.image(f"{ROOT}/blender.png", blender())
    sink.image(f"{ROOT}/blender_interior.png", blender(interior=True))
    for name in FRUITS:
        sink.image(f"{ROOT}/{name}.png", fruit(name))
    for name in DRINKS:
        sink.image(f"{ROOT}/{name}.png", drink(name))
    for name, look in CUSTOMERS.items():
        sink.image(f"{ROOT}/{name}.png", customer(look, "neutral"))
        sink.image(f"{ROOT}/{name}_happy.png", customer(look, "happy"))
        sink.image(f"{ROOT}/{name}_angry.png", customer(look, "angry"))
