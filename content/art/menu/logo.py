"""The "Sunreef" title lettering: round brush strokes, "Sun" sunny, "reef" sea-coloured, on a rising sun.

Letters are centre-line strokes (round caps and joins) drawn in layers: shadow, white sticker rim,
ink outline, colour, gloss. Coordinates of a letter: x from its left, y from the cap line (0) to the
baseline (100); lower-case letters start at the x-height (38).
"""

import math

from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import Svg, g, path, circle, ellipse, rect, rounded_star, outlined, num

W = 24          # stroke width of the letters
LETTERS = [
    # (centre-line path, advance, colour group, tilt in degrees, lift in px)
    ("M57 16 C48 -1 10 -2 10 24 C10 46 58 42 58 70 C58 100 14 104 4 80", 84, "sun", -5, 0),
    ("M0 38 V72 Q0 100 23 100 Q46 100 46 72 V38 M46 40 V100", 80, "sun", 3, 6),
    ("M0 100 V38 M0 66 Q0 38 23 38 Q46 38 46 66 V100", 86, "sun", -3, 2),
    ("M0 100 V38 M0 70 Q1 40 30 40", 60, "sea", 4, 8),
    ("M4 69 H53 Q54 36 28 36 Q2 36 2 68 Q2 101 29 101 Q44 101 53 90", 82, "sea", -3, 3),
    ("M4 69 H53 Q54 36 28 36 Q2 36 2 68 Q2 101 29 101 Q44 101 53 90", 82, "sea", 3, 7),
    ("M15 100 V34 Q15 5 43 9 M0 47 H37", 52, "sea", -4, 1),
]

WIDTH, HEIGHT = 620, 250


def letter_groups(x0, y0):
    """[(transform, path, colour)] for every letter, placed along a gentle arc."""
    out = []
    x = x0
    total = sum(a for _, a, _, _, _ in LETTERS)
    for d, advance, colour, tilt, lift in LETTERS:
        t = (x - x0 + advance / 2) / total
        arc = -math.sin(t * math.pi) * 14          # the word bows upwards in the middle
        cx, cy = x + advance / 2 - 14, y0 + 60
        transform = f"translate({num(x)} {num(y0 + arc + lift)}) rotate({tilt} {num(advance / 2 - 14)} 60)"
        out.append((transform, d, colour))
        x += advance
    return out


def build(sink):
    doc = Svg(WIDTH, HEIGHT, name="logo")
    letters = letter_groups(40, 72)
    top_y, bottom_y = 60, 190

    # The rising sun behind "Sun": rays, halo, disc.
    sx, sy = 132, 92
    rays = []
    for i in range(14):
        a = i * 360 / 14
        rays.append(path(f"M{sx} {sy} L{sx - 12} {sy - 96} Q{sx} {sy - 102} {sx + 12} {sy - 96} Z",
                         transform=f"rotate({num(a)} {sx} {sy})"))
    ray_fill = doc.radial([(0, "sun", 0.9), (0.6, "sun", 0.5), (1, "sun", 0)], cx=sx, cy=sy, r=100, user=True)
    doc.add(g(*rays, fill=ray_fill))
    doc.add(circle(sx, sy, 70, fill=doc.radial([(0, "sun_glow", 0.95), (1, "sun_glow", 0)])))
    doc.add(circle(sx, sy, 52, fill=doc.linear([(0, "#FFF09A"), (1, "btn_top")]), **outlined(4)))
    doc.add(ellipse(sx - 22, sy - 24, 13, 8, fill="white", fill_opacity=0.7, transform=f"rotate(-35 {sx - 22} {sy - 24})"))

    # A wave swoosh under "reef".
    wave = "M318 204 C352 184 384 220 426 202 C462 186 496 214 540 196 C560 189 574 188 588 192"
    doc.add(path(wave, fill="none", stroke="shadow", stroke_opacity=0.3, stroke_width=22, stroke_linecap="round",
                 transform="translate(0 7)"))
    doc.add(path(wave, fill="none", stroke="white", stroke_width=24, stroke_linecap="round"))
    doc.add(path(wave, fill="none", stroke="ink", stroke_width=15, stroke_linecap="round"))
    doc.add(path(wave, fill="none", stroke="sea", stroke_width=8, stroke_linecap="round"))
    doc.add(path("M346 196 C364 189 376 198 392 200", fill="none", stroke="foam", stroke_width=3,
                 stroke_linecap="round"))

    gradients = {
        "sun": doc.linear([(0, "#FFF08A"), (0.45, "btn_top"), (1, "#FF7A1A")], x1=0, y1=top_y, x2=0,
                          y2=bottom_y, user=True),
        "sea": doc.linear([(0, "#9DF3F0"), (0.45, "btn2_top"), (1, "sea")], x1=0, y1=top_y, x2=0,
                          y2=bottom_y, user=True),
    }

    def strokes(width, colour, **extra):
        return [path(d, transform=t, fill="none", stroke=colour if colour else gradients[c], stroke_width=width,
                     stroke_linecap="round", stroke_linejoin="round", **extra) for t, d, c in letters]

    doc.add(g(*strokes(W + 24, "shadow"), opacity=0.35, transform="translate(3 9)"))
    doc.add(g(*strokes(W + 24, "white")))
    doc.add(g(*strokes(W + 11, "ink")))
    doc.add(g(*strokes(W, None)))
    # Gloss on the upper half of each stroke: a white band masked by the letters themselves.
    letter_mask = doc.mask(*strokes(W - 8, "white"))
    doc.add(rect(0, 0, WIDTH, 124, fill="white", fill_opacity=0.45, mask=letter_mask))

    # Sparkles.
    for x, y, r in ((590, 66, 13), (30, 180, 9), (556, 42, 6)):
        doc.add(path(rounded_star(x, y, r, r * 0.32, count=4, rotation=-90, roundness=0.1), fill="white",
                     **outlined(2.2)))
    sink.image("ui/menu/logo.png", doc)
