"""The level textures every area shares (level/core/common/textures/): the character shadow, the
hearts, the flying star, the command markers (tinted in each employee's colour by the game), the
placement markers of the drop areas, the cooking progress bar, the order bubble's background, the
upgrade badge's buttons and recommendation sticker, a station highlight; and the pictures of the
level particle effects (level/core/common/particles/).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from _station_kit import solid, rr, sparkle, star, heart_path, music_note, drop_shadow, FINE, LINE  # noqa: E402
from _station_bubbles import bubble_background  # noqa: E402
from sunreef_assets.palette import lighten, darken, mix  # noqa: E402
from sunreef_assets.svg import Svg, g, el, path, rect, circle, ellipse, outlined, num, rounded_star  # noqa: E402

TEXTURES = "level/core/common/textures"
PARTICLES = "level/core/common/particles"


def shadow():
    """Under every character: a crisp flat ellipse (the game places it at the feet)."""
    doc = Svg(64, 22, name="shadow")
    doc.add(ellipse(32, 11, 29, 9, fill="shadow", fill_opacity=0.3))
    return doc


def heart(colour):
    """The guests' patience hearts: 14 x 13, drawn 12 px apart in a row of five."""
    doc = Svg(14, 13, name=f"heart_{colour}")
    fill = {"red": "coral", "grey": "off_bottom", "blue": "btn2_bottom"}[colour]
    d = heart_path(7, 6.4, 5.6)
    doc.add(path(d, fill=fill, **outlined(1.6)))
    doc.add(ellipse(4.6, 4.4, 1.6, 1, fill="white", fill_opacity=0.85 if colour != "grey" else 0.5,
                    transform="rotate(-35 4.6 4.4)"))
    return doc


def effect_star():
    """The star that flies from a happy departing guest to the star counter."""
    doc = Svg(36, 36, name="effect_star")
    doc.add(circle(18, 18, 16, fill=doc.radial([(0, "sun_glow", 0.9), (0.6, "sun_glow", 0.35), (1, "sun_glow", 0)])))
    doc.add(star(18, 18.5, 12, "sun", line=2))
    doc.add(sparkle(28, 8, 4, "white"))
    return doc


def marker_back():
    """The command marker's body, white so the game can tint it in the employee's colour."""
    doc = Svg(40, 48, name="marker_back")
    doc.add(path("M20 44 L13 33 H27 Z", fill="white"))
    doc.add(circle(20, 24, 15, fill="white"))
    return doc


def marker_front():
    """Drawn over the tinted body: the outline, a shade on the lower right, a gloss on the upper left;
    the number is written in the middle (the centre of the picture)."""
    doc = Svg(40, 48, name="marker_front")
    pin = "M20 44 L13.5 34.5 A15 15 0 1 1 26.5 34.5 Z"
    doc.add(path("M31 13 A15 15 0 0 1 26.5 34.5 L20 44 L24 34 A13 13 0 0 0 31 13 Z", fill="shadow", fill_opacity=0.3))
    doc.add(path("M10 17 A12 12 0 0 1 20 11", fill="none", stroke="white", stroke_width=3, stroke_linecap="round",
                 stroke_opacity=0.85))
    doc.add(path(pin, fill="none", **outlined(2.5)))
    return doc


MARKER_STATES = {"out": ("white", 0.85), "right": ("leaf", 1.0), "wrong": ("coral_dark", 1.0), "optional": ("sun", 1.0)}


def _marker_ring(doc, cx, cy, rx, ry, state, arrows=None):
    colour, alpha = MARKER_STATES[state]
    dark = "ink" if state != "out" else "ink_soft"
    doc.add(ellipse(cx, cy, rx - 4, ry - 4, fill=colour, fill_opacity=0.22 if state != "out" else 0.16))
    doc.add(ellipse(cx, cy, rx - 4, ry - 4, fill="none", stroke=dark, stroke_width=10, stroke_opacity=0.55))
    doc.add(ellipse(cx, cy, rx - 4, ry - 4, fill="none", stroke=colour, stroke_width=6, stroke_opacity=alpha))
    doc.add(ellipse(cx, cy, rx - 4, ry - 4, fill="none", stroke="white", stroke_width=1.5, stroke_opacity=0.7,
                    stroke_dasharray="10 14"))
    if state == "optional":
        doc.add(ellipse(cx, cy, rx - 16, ry - 12, fill="none", stroke=colour, stroke_width=2.5, stroke_dasharray="6 6"))
    if arrows:
        for ax, ay, rot in arrows:
            tip = f"M-7 4 L0 -5 L7 4 Z"
            doc.add(g(path(tip, fill=colour, stroke=dark, stroke_width=1.6, stroke_linejoin="round"),
                      transform=f"translate({num(ax)} {num(ay)}) rotate({rot})"))


def marker(shape, state):
    """Placement markers, at their largest (the game scales them down to the pulsing size): a ring
    on the floor ("circle"), a wide one with arrows left and right ("horz"), a tall one with arrows up
    and down ("vert"); "out" before the guest is over the area, "right" for a good place, "wrong"
    for a bad one, "optional" for a conga dancer after it was placed."""
    if shape == "circle":
        doc = Svg(144, 76, name=f"marker_{shape}_{state}")
        _marker_ring(doc, 72, 38, 70, 36, state)
    elif shape == "horz":
        doc = Svg(232, 68, name=f"marker_{shape}_{state}")
        _marker_ring(doc, 116, 34, 104, 32, state, arrows=[(8, 34, -90), (224, 34, 90)])
    else:
        doc = Svg(120, 300, name=f"marker_{shape}_{state}")
        _marker_ring(doc, 60, 150, 52, 138, state, arrows=[(60, 8, 0), (60, 292, 180)])
    return doc


def bar_back():
    """The cooking progress bar's frame (vertical; the filling grows upwards inside it)."""
    doc = Svg(20, 66, name="bar_back")
    doc.add(rect(3.5, 3.5, 15, 61, rx=7.5, fill="shadow", fill_opacity=0.3))
    doc.add(rect(2, 2, 15, 61, rx=7.5, fill="cream", **outlined(2.5)))
    doc.add(rect(5, 5, 9, 55, rx=4.5, fill=darken("cream_shade", 0.15)))
    return doc


def bar_front():
    """The filling: drawn from the bottom up to the progress, centred in the frame."""
    doc = Svg(20, 66, name="bar_front")
    fill = doc.linear([(0, "leaf"), (0.5, "sun"), (1, "btn_bottom")], x1=0, y1=1, x2=0, y2=0)
    doc.add(rect(5, 5, 9, 55, rx=4.5, fill=fill))
    doc.add(rect(6.5, 8, 2.5, 48, rx=1.2, fill="white", fill_opacity=0.6))
    return doc


def upgrade_button(next_level):
    """The upgrade badge's button: an up arrow and pips for the level it buys; the price is written
    by the game in the cream field (x 32..94, y 12..38 of the picture)."""
    doc = Svg(104, 52, name=f"upgrade_button_{next_level}")
    face = rr(4, 8, 94, 34, 17)
    doc.add(path(face, fill="shadow", fill_opacity=0.3, transform="translate(2 3)"))
    doc.add(path(face, fill=doc.linear([(0, "btn_top"), (1, "btn_bottom")]), **outlined(2.5)))
    doc.add(path(rr(32, 12, 62, 26, 13), fill="cream", **outlined(1.5)))
    doc.add(circle(21, 25, 13, fill="leaf", **outlined(2)))
    doc.add(path("M21 33 V18 M14 24 L21 17 L28 24", fill="none", stroke="white", stroke_width=3.4, stroke_linecap="round",
                 stroke_linejoin="round"))
    doc.add(path("M12 14 Q18 10 26 11", fill="none", stroke="white", stroke_width=2, stroke_linecap="round", stroke_opacity=0.8))
    for k in range(3):
        x = 50 + k * 14
        lit = k < next_level
        doc.add(rounded_star_path(doc, x, 7, 6, lit))
    return doc


def rounded_star_path(doc, cx, cy, r, lit):
    return path(rounded_star(cx, cy, r, r * 0.48, roundness=0.2), fill="sun" if lit else "off_bottom", **outlined(1.5))


def upgrade_recommend():
    """The sticker on the station the game recommends upgrading next."""
    doc = Svg(48, 48, name="upgrade_recommend")
    burst = rounded_star(24, 24, 21, 16, count=12, roundness=0.3)
    doc.add(path(burst, fill="shadow", fill_opacity=0.3, transform="translate(1.5 2.5)"))
    doc.add(path(burst, fill="coral", **outlined(2.5)))
    doc.add(path("M24 34 V16 M16 23 L24 15 L32 23", fill="none", stroke="white", stroke_width=4, stroke_linecap="round",
                 stroke_linejoin="round"))
    doc.add(sparkle(36, 11, 5, "white"))
    return doc


def station_highlight():
    """A soft glowing ring on the floor to point at a station (tutorial, hints)."""
    doc = Svg(176, 64, name="station_highlight")
    doc.add(ellipse(88, 32, 84, 28, fill=doc.radial([(0, "sun_glow", 0), (0.7, "sun_glow", 0.35), (1, "sun_glow", 0)])))
    doc.add(ellipse(88, 32, 72, 22, fill="none", stroke="white", stroke_width=4, stroke_opacity=0.9))
    doc.add(ellipse(88, 32, 72, 22, fill="none", stroke="sun", stroke_width=2, stroke_dasharray="12 10"))
    return doc


# ------------------------------------------------------------------------- particle pictures

def coin_particle():
    doc = Svg(28, 28, name="p_coin")
    doc.add(ellipse(14, 15, 11, 11, fill="btn_edge", **outlined(1.8)))
    doc.add(ellipse(14, 13.5, 11, 10.5, fill="sun", **outlined(1.8)))
    doc.add(ellipse(14, 13.5, 6.5, 6, fill="none", stroke="btn_edge", stroke_width=1.4, stroke_opacity=0.7))
    doc.add(ellipse(9.5, 9, 2.4, 1.4, fill="white", fill_opacity=0.9, transform="rotate(-40 9.5 9)"))
    return doc


def note_particle():
    doc = Svg(28, 32, name="p_note")
    doc.add(music_note(12, 22, 7, "white", line=1.8))
    return doc


def puff_particle():
    doc = Svg(32, 32, name="p_puff")
    doc.add(circle(16, 16, 14, fill=doc.radial([(0, "white", 0.95), (0.6, "white", 0.6), (1, "white", 0)])))
    return doc


def ripple_particle():
    doc = Svg(64, 24, name="p_ripple")
    doc.add(ellipse(32, 12, 29, 9.5, fill="none", stroke="white", stroke_width=2.6, stroke_opacity=0.95))
    doc.add(ellipse(32, 12, 22, 6.5, fill="none", stroke="white", stroke_width=1.2, stroke_opacity=0.5))
    return doc


def heart_particle():
    doc = Svg(24, 22, name="p_heart")
    doc.add(path(heart_path(12, 11, 9), fill="white", **outlined(1.8)))
    doc.add(ellipse(8, 7.5, 2.4, 1.5, fill="white", transform="rotate(-35 8 7.5)"))
    return doc


def streak_particle():
    doc = Svg(12, 40, name="p_streak")
    doc.add(rect(3, 2, 6, 36, rx=3, fill=doc.linear([(0, "white", 0), (0.5, "white", 0.95), (1, "white", 0)])))
    return doc


def build(sink):
    sink.image(f"{TEXTURES}/shadow.png", shadow())
    for colour in ("red", "grey", "blue"):
        sink.image(f"{TEXTURES}/heart_{colour}.png", heart(colour))
    sink.image(f"{TEXTURES}/effect_star.png", effect_star())
    sink.image(f"{TEXTURES}/marker_back.png", marker_back())
    sink.image(f"{TEXTURES}/marker_front.png", marker_front())
    for shape, states in (("circle", ("out", "right", "wrong", "optional")), ("horz", ("out", "right", "wrong")),
                          ("vert", ("out", "right", "wrong"))):
        for state in states:
            sink.image(f"{TEXTURES}/marker_{shape}_{state}.png", marker(shape, state))
    sink.image(f"{TEXTURES}/bar_back.png", bar_back())
    sink.image(f"{TEXTURES}/bar_front.png", bar_front())
    sink.image(f"{TEXTURES}/bubble_background.png", bubble_background())
    for level in (1, 2, 3):
        sink.image(f"{TEXTURES}/upgrade_button_{level}.png", upgrade_button(level))
    sink.image(f"{TEXTURES}/upgrade_recommend.png", upgrade_recommend())
    sink.image(f"{TEXTURES}/station_highlight.png", station_highlight())
    for name, draw in (("coin", coin_particle), ("note", note_particle), ("puff", puff_particle),
                       ("ripple", ripple_particle), ("heart", heart_particle), ("streak", streak_particle)):
        sink.image(f"{PARTICLES}/{name}.png", draw())
