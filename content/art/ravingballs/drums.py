"""The pool's rhythm game: four drum pads (red, blue, yellow, green) seen from above with their glow,
the glowing balls that fly to them, the light beam behind a ball, the drummer's hand and the pool
terrace by night that the game is played on.
"""

import math

from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, outlined, num, PathBuilder

ROOT = "level/ravingballs/textures"
COLOURS = {
    "red": ("coral", "coral_dark"),
    "blue": ("btn2_top", "btn2_bottom"),
    "yellow": ("sun", "btn_bottom"),
    "green": ("leaf", "leaf_dark"),
}


def pad(colour):
    top, dark = COLOURS[colour]
    doc = Svg(124, 124, name="rbpad" + colour)
    doc.add(ellipse(62, 70, 56, 50, fill="shadow", fill_opacity=0.3))
    doc.add(circle(62, 62, 56, fill=dark, **outlined(3)))
    skin = doc.radial([(0, "white"), (0.7, "#FFF6E6"), (1, "cream_shade")], cx=0.4, cy=0.35)
    doc.add(circle(62, 60, 44, fill=skin, **outlined(2.5)))
    for k in range(8):
        a = math.radians(k * 45)
        doc.add(circle(62 + 51 * math.cos(a), 62 + 51 * math.sin(a), 3.5, fill="sun", **outlined(1.2)))
    doc.add(path("M34 44 Q44 30 62 28", fill="none", stroke="white", stroke_width=4, stroke_linecap="round", stroke_opacity=0.8))
    return doc


def blur(colour):
    top, _dark = COLOURS[colour]
    doc = Svg(180, 180, name="rbblur" + colour)
    glow = doc.radial([(0, top, 0.9), (0.55, top, 0.45), (1, top, 0)])
    doc.add(circle(90, 90, 90, fill=glow))
    return doc


def ball(colour):
    top, dark = COLOURS[colour]
    doc = Svg(48, 48, name="rbball" + colour)
    glow = doc.radial([(0, "white", 0.9), (0.5, top, 0.5), (1, top, 0)])
    doc.add(circle(24, 24, 24, fill=glow))
    doc.add(circle(24, 24, 13, fill=top, **outlined(2.5)))
    doc.add(circle(20, 20, 4, fill="white", fill_opacity=0.85))
    return doc


def light():
    doc = Svg(128, 24, name="rblight")
    beam = doc.linear([(0, "white", 0), (0.7, "sun_glow", 0.5), (1, "white", 0.9)], x1=0, y1=0, x2=1, y2=0)
    doc.add(path("M0 10 L128 2 L128 22 L0 14 Z", fill=beam))
    return doc


def hand():
    doc = Svg(64, 72, name="rbhand")
    palm = PathBuilder().M(18, 70).L(14, 36).Q(12, 28, 20, 28).L(22, 10).Q(24, 2, 30, 4).Q(34, 6, 34, 12).L(34, 26)
    palm = palm.Q(42, 22, 46, 28).Q(54, 26, 54, 34).Q(60, 34, 58, 44).L(54, 62).L(52, 70).Z().d
    doc.add(path(palm, fill="#F2C29B", **outlined(2.5)))
    doc.add(path("M34 28 L34 38 M46 30 L46 40", stroke="ink", stroke_width=1.5, stroke_opacity=0.6))
    doc.add(rect(16, 62, 38, 10, fill="btn2_bottom", **outlined(2)))
    return doc


def background():
    doc = Svg(800, 600, name="rbbg")
    sky = doc.linear([(0, "club_night"), (1, "club_violet")])
    doc.add(rect(0, 0, 800, 600, fill=sky))
    for k in range(24):
        doc.add(circle((k * 137) % 800, 20 + (k * 53) % 120, 1.5 + (k % 3) * 0.6, fill="white", fill_opacity=0.7))
    doc.add(rect(0, 150, 800, 450, fill="pool_deck_dk"))
    for k in range(9):
        doc.add(path(f"M{k * 100} 150 L{k * 100 - 120} 600", stroke="pool_deck", stroke_width=3, stroke_opacity=0.5))
    water = doc.linear([(0, "pool_water"), (1, "pool_deep")])
    doc.add(path("M120 190 L680 190 L740 330 L60 330 Z", fill=water, **outlined(3)))
    for k in range(5):
        y = 210 + k * 24
        doc.add(path(f"M{100 + k * 10} {y} Q300 {y - 8} 400 {y} T{700 - k * 10} {y}", fill="none", stroke="pool_light",
                     stroke_width=2, stroke_opacity=0.6))
    for k, colour in enumerate(("club_pink", "club_cyan", "club_yellow", "club_pink", "club_cyan", "club_yellow", "club_pink")):
        x = 60 + k * 113
        doc.add(path(f"M{x} 0 L{x} 40", stroke="ink", stroke_width=2))
        doc.add(circle(x, 46, 14, fill=colour, fill_opacity=0.3), circle(x, 46, 7, fill=colour, **outlined(1.5)))
    # the stage the pads stand on
    doc.add(ellipse(400, 478, 370, 78, fill="club_purple", **outlined(3)))
    doc.add(ellipse(400, 470, 350, 66, fill="club_tile"))
    return doc


def build(sink):
    for colour in COLOURS:
        sink.image(f"{ROOT}/button_{colour}.png", pad(colour))
        sink.image(f"{ROOT}/blur_{colour}.png", blur(colour))
        sink.image(f"{ROOT}/ball_{colour}.png", ball(colour))
    sink.image(f"{ROOT}/light.png", light())
    sink.image(f"{ROOT}/handcursor.png", hand())
    sink.image(f"{ROOT}/background.png", background())
