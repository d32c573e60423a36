"""Area 0, the night club: a friendly neon night with a lit dance floor.

Room for play: the floor below y 215 is open. The lit dance floor (the "DanceFloor" drop area) spans
x 215-585, y 262-472; lounge rugs for chairs and bars lie left (x 20-210) and right (x 590-780);
guests come in over the red carpet at the bottom left. The wall above y 215 is decoration only.
"""

import math
import random

from _scenery import poly_path, sparkle, bush
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, polygon, smooth, outlined, num,
                                PathBuilder, round_rect_path)

W, H = 800, 600
WALL = 215
VANISH = (400, -420)


def neon(doc, d, colour, width=5, glow=9):
    """A neon tube: a wide blurred halo, the coloured tube and a white-hot core."""
    blur = doc.blur(glow / 2, extent=0.6)
    return g(path(d, fill="none", stroke=colour, stroke_width=width + glow, stroke_opacity=0.55,
                  stroke_linecap="round", stroke_linejoin="round", filter=blur),
             path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round"),
             path(d, fill="none", stroke=lighten(colour, 0.7), stroke_width=width * 0.35, stroke_linecap="round",
                  stroke_linejoin="round"))


def wall(doc):
    doc.add(rect(0, 0, W, WALL, fill=doc.linear([(0, "club_night"), (1, "club_violet")])))
    # Panels between pilasters.
    for i in range(9):
        x = 8 + i * 88
        doc.add(path(round_rect_path(x + 8, 40, 72, WALL - 64, 10),
                     fill=doc.linear([(0, darken("club_violet", 0.15)), (1, "club_violet")]),
                     stroke=darken("club_night", 0.2), stroke_width=2))
        doc.add(rect(x - 3, 0, 10, WALL - 14, fill="club_purple", fill_opacity=0.55))
        doc.add(rect(x - 1, 0, 2.5, WALL - 14, fill="white", fill_opacity=0.12))
    # Skirting board with a cyan light strip.
    doc.add(rect(0, WALL - 16, W, 16, fill="club_night", **outlined(2)))
    doc.add(neon(doc, f"M0 {WALL - 8} H{W}", "club_cyan", width=3, glow=8))


def string_lights(doc):
    rng = random.Random(3)
    colours = ["club_yellow", "club_pink", "club_cyan"]
    for y0, sag, x0, x1 in ((18, 30, -20, 400), (18, 30, 400, 820)):
        pts = []
        for i in range(21):
            t = i / 20
            pts.append((x0 + (x1 - x0) * t, y0 + sag * 4 * t * (1 - t)))
        doc.add(path(smooth(pts, closed=False), fill="none", stroke="club_night", stroke_width=2))
        for i, (x, y) in enumerate(pts[1:-1:2]):
            c = colours[(i + (0 if x0 < 0 else 1)) % 3]
            doc.add(circle(x, y + 7, 11, fill=doc.radial([(0, c, 0.55), (1, c, 0)])))
            doc.add(ellipse(x, y + 7, 4.5, 5.5, fill=c, stroke="club_night", stroke_width=1.5))
            doc.add(circle(x - 1.4, y + 5.5, 1.4, fill="white", fill_opacity=0.9))


def speaker(doc, x, y, w, h):
    parts = [path(round_rect_path(x, y, w, h, 8), fill=doc.linear([(0, "#3A2A66"), (1, "club_night")]), **outlined(3))]
    for cy, r in ((y + h * 0.3, w * 0.22), (y + h * 0.68, w * 0.34)):
        cx = x + w / 2
        parts.append(circle(cx, cy, r + 4, fill="club_night", **outlined(2)))
        parts.append(circle(cx, cy, r, fill=doc.radial([(0, "club_purple"), (1, "#251650")]), **outlined(2)))
        parts.append(circle(cx, cy, r * 0.3, fill="club_violet", **outlined(1.5)))
        parts.append(path(f"M{num(cx - r * 0.6)} {num(cy - r * 0.5)} A{num(r * 0.8)} {num(r * 0.8)} 0 0 1 {num(cx + r * 0.1)} {num(cy - r * 0.8)}",
                          fill="none", stroke="club_cyan", stroke_width=2, stroke_opacity=0.6, stroke_linecap="round"))
    parts.append(rect(x + 6, y + 6, 6, h - 12, fill="white", fill_opacity=0.12, rx=3))
    doc.add(g(*parts))


def neon_sign(doc):
    # A neon palm under a crescent moon, framed by two waves: the club's night-time emblem.
    cx, cy = 400, 128
    doc.add(path(round_rect_path(cx - 122, cy - 72, 244, 138, 22), fill="club_night", fill_opacity=0.7,
                 stroke="club_purple", stroke_width=3))
    trunk = f"M{cx - 6} {cy + 52} Q{cx - 2} {cy + 10} {cx + 8} {cy - 22}"
    fronds = (f"M{cx + 8} {cy - 22} Q{cx - 22} {cy - 46} {cx - 48} {cy - 20} "
              f"M{cx + 8} {cy - 22} Q{cx - 14} {cy - 30} {cx - 30} {cy + 2} "
              f"M{cx + 8} {cy - 22} Q{cx + 34} {cy - 48} {cx + 62} {cy - 24} "
              f"M{cx + 8} {cy - 22} Q{cx + 30} {cy - 28} {cx + 44} {cy + 4}")
    doc.add(neon(doc, trunk, "club_yellow", 6))
    doc.add(neon(doc, fronds, "club_cyan", 5))
    moon = f"M{cx + 66} {cy - 58} A24 24 0 1 0 {cx + 94} {cy - 20} A18 18 0 1 1 {cx + 66} {cy - 58} Z"
    doc.add(neon(doc, moon, "club_pink", 4))
    waves = (f"M{cx - 100} {cy + 44} q12 -12 24 0 t24 0 t24 0 M{cx + 28} {cy + 44} q12 -12 24 0 t24 0 t24 0")
    doc.add(neon(doc, waves, "club_pink", 4))
    for x, y, r in ((cx - 92, cy - 46, 6), (cx - 70, cy - 60, 4), (cx + 104, cy + 10, 5)):
        doc.add(neon(doc, f"M{x - r} {y} H{x + r} M{x} {y - r} V{y + r}", "club_yellow", 2.5, 6))


def disco_ball(doc, cx, cy, r, per_radius=4):
    """A mirror ball hanging from the top edge; `per_radius` mirrors across its radius (fewer read better small)."""
    doc.add(path(f"M{cx} 0 V{cy - r}", stroke="club_night", stroke_width=3))
    doc.add(circle(cx, cy, r * 2.2, fill=doc.radial([(0, "white", 0.35), (1, "white", 0)])))
    clip = doc.clip(circle(cx, cy, r))
    tiles = [circle(cx, cy, r, fill=doc.radial([(0, "#E9E4FF"), (0.7, "#9C8FD6"), (1, "#5C4A9E")], cx=0.35, cy=0.3))]
    rng = random.Random(7)
    step = r / per_radius
    for row in range(-4, 5):
        for col in range(-5, 6):
            x, y = cx + col * step + (row % 2) * step / 2, cy + row * step
            if math.hypot(x - cx, y - cy) < r and rng.random() < 0.35:
                tiles.append(rect(x - step / 2 + 1, y - step / 2 + 1, step - 2, step - 2, fill="white",
                                  fill_opacity=0.25 + rng.random() * 0.5))
    lines = " ".join(f"M{num(cx - r)} {num(cy + k * step)} H{num(cx + r)}" for k in range(-4, 5))
    lines += " " + " ".join(f"M{num(cx + k * step)} {num(cy - r)} V{num(cy + r)}" for k in range(-5, 6))
    tiles.append(path(lines, stroke="#4A3C84", stroke_width=1, stroke_opacity=0.6))
    doc.add(g(*tiles, clip_path=clip))
    doc.add(circle(cx, cy, r, fill="none", **outlined(2.5)))
    doc.add(sparkle(cx - r * 0.4, cy - r * 0.4, r * 0.45))
    doc.add(sparkle(cx + r * 0.9, cy + r * 0.5, r * 0.3, colour="club_yellow"))


def floor_point(u, v):
    """Floor coordinates: u = -1..1 across, v = 0 (wall) .. 1 (front edge); returns screen x, y."""
    y = WALL + (H - WALL) * v
    half = 400 + 250 * v                   # the floor widens towards the viewer
    return 400 + u * half, y


def floor(doc):
    doc.add(rect(0, WALL, W, H - WALL, fill=doc.linear([(0, darken("club_floor", 0.25)), (1, "club_floor")])))
    # Board lines converging towards the back.
    lines = []
    for k in range(-12, 13):
        x0, y0 = floor_point(k / 8, 0)
        x1, y1 = floor_point(k / 8, 1)
        lines.append(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}")
    for k in range(1, 9):
        v = (k / 8) ** 1.35
        lines.append(f"M0 {num(WALL + (H - WALL) * v)} H{W}")
    doc.add(path(" ".join(lines), stroke="club_tile", stroke_width=1.6, stroke_opacity=0.8))


def dance_floor(doc):
    cols, rows = 6, 4
    top, bottom = 262, 472
    tl, tr, bl, br = (232, top), (568, top), (204, bottom), (596, bottom)

    def corner(u, v):
        x_left = tl[0] + (bl[0] - tl[0]) * v
        x_right = tr[0] + (br[0] - tr[0]) * v
        return x_left + (x_right - x_left) * u, top + (bottom - top) * v

    # Rim and base.
    rim = poly_path([(tl[0] - 10, top - 8), (tr[0] + 10, top - 8), (br[0] + 14, bottom + 12), (bl[0] - 14, bottom + 12)])
    doc.add(path(rim, fill="shadow", fill_opacity=0.5, transform="translate(0 8)"))
    doc.add(path(rim, fill=doc.linear([(0, "#6B58B8"), (1, "club_violet")]), **outlined(3)))
    colours = ["club_pink", "club_cyan", "club_yellow", "club_purple"]
    for r in range(rows):
        for c in range(cols):
            q = [corner(c / cols, r / rows), corner((c + 1) / cols, r / rows), corner((c + 1) / cols, (r + 1) / rows),
                 corner(c / cols, (r + 1) / rows)]
            colour = colours[(r * 3 + c * 2 + (r // 2)) % 4]
            inset = [(x + (sum(p[0] for p in q) / 4 - x) * 0.12, y + (sum(p[1] for p in q) / 4 - y) * 0.14) for x, y in q]
            doc.add(path(poly_path(q), fill=darken(colour, 0.35), stroke="club_night", stroke_width=2.5))
            doc.add(path(poly_path(inset), fill=doc.radial([(0, lighten(colour, 0.55)), (0.7, colour),
                                                            (1, darken(colour, 0.15))])))
            # A glint on the upper left of each tile.
            x, y = inset[0]
            doc.add(ellipse(x + 12, y + 8, 7, 2.5, fill="white", fill_opacity=0.55))
    doc.add(path(poly_path([tl, tr, br, bl]), fill="none", **outlined(3)))


def light_beams(doc):
    for sx, tx, colour in ((30, 330, "club_pink"), (770, 470, "club_cyan"), (400, 400, "club_yellow")):
        grad = doc.linear([(0, colour, 0.38), (1, colour, 0.0)], x1=sx, y1=0, x2=tx, y2=470, user=True)
        spread = 90 if sx != 400 else 120
        doc.add(path(f"M{sx - 10} 0 L{sx + 10} 0 L{tx + spread} 470 L{tx - spread} 470 Z", fill=grad))


def rug(doc, cx, cy, rx, ry, colour, accent):
    doc.add(ellipse(cx, cy + 6, rx, ry, fill="shadow", fill_opacity=0.35))
    doc.add(ellipse(cx, cy, rx, ry, fill=colour, **outlined(3)))
    doc.add(ellipse(cx, cy, rx - 12, ry - 9, fill="none", stroke=accent, stroke_width=4, stroke_dasharray="14 8"))
    doc.add(ellipse(cx, cy, rx * 0.45, ry * 0.45, fill=accent, fill_opacity=0.35))


def velvet_rope(doc):
    # The entrance: a red carpet from the bottom edge with two gold posts and a rope.
    doc.add(path("M20 600 L60 470 L150 470 L170 600 Z", fill=doc.linear([(0, "#B8324F"), (1, "coral_dark")]), **outlined(3)))
    doc.add(path("M34 600 L68 482 M156 600 L142 482", stroke="club_yellow", stroke_width=3, stroke_opacity=0.8))
    for x, y in ((44, 520), (180, 520)):
        doc.add(ellipse(x, y + 50, 16, 6, fill="shadow", fill_opacity=0.4))
        doc.add(rect(x - 4, y, 8, 50, fill="club_yellow", **outlined(2.5)))
        doc.add(circle(x, y - 4, 8, fill="club_yellow", **outlined(2.5)))
        doc.add(circle(x - 2.5, y - 6.5, 2.5, fill="white", fill_opacity=0.8))
    doc.add(path("M180 524 Q150 560 118 540", fill="none", stroke="ink", stroke_width=9, stroke_linecap="round"))
    doc.add(path("M180 524 Q150 560 118 540", fill="none", stroke="#D13A5E", stroke_width=5, stroke_linecap="round"))


def potted_palm(doc, x, y, scale=1.0, flip=False):
    from _scenery import palm_crown
    s = scale
    parts = [ellipse(x, y + 4, 36 * s, 9 * s, fill="shadow", fill_opacity=0.4),
             path(f"M{x - 26 * s} {y - 44 * s} L{x + 26 * s} {y - 44 * s} L{x + 19 * s} {y} L{x - 19 * s} {y} Z",
                  fill=doc.linear([(0, "club_purple"), (1, "club_violet")]), **outlined(3)),
             rect(x - 29 * s, y - 52 * s, 58 * s, 12 * s, rx=4, fill="#7A62C8", **outlined(3)),
             path(f"M{x} {y - 50 * s} Q{x + 3 * s} {y - 90 * s} {x + 6 * s} {y - 120 * s}", stroke="ink", stroke_width=9 * s,
                  stroke_linecap="round", fill="none"),
             path(f"M{x} {y - 50 * s} Q{x + 3 * s} {y - 90 * s} {x + 6 * s} {y - 120 * s}", stroke="trunk", stroke_width=5 * s,
                  stroke_linecap="round", fill="none"),
             palm_crown(x + 6 * s, y - 120 * s, 78 * s, line=2.5, seed=9)]
    doc.add(g(*parts, transform=f"translate({2 * x} 0) scale(-1 1)" if flip else None))


def vignette(doc):
    doc.add(rect(0, 0, W, H, fill=doc.radial([(0, "club_night", 0), (0.75, "club_night", 0), (1, "club_night", 0.45)],
                                             cx=0.5, cy=0.55, r=0.75)))


def build(sink):
    doc = Svg(W, H, name="club")
    wall(doc)
    string_lights(doc)
    speaker(doc, 26, 58, 90, 138)
    speaker(doc, 684, 58, 90, 138)
    neon_sign(doc)
    disco_ball(doc, 250, 62, 26)
    floor(doc)
    # Reflections of the neon on the polished floor.
    for cx, c in ((400, "club_cyan"), (140, "club_pink"), (660, "club_yellow")):
        doc.add(ellipse(cx, WALL + 40, 120, 26, fill=doc.radial([(0, c, 0.3), (1, c, 0)])))
    rug(doc, 112, 380, 104, 74, "#6E3FA8", "club_pink")
    rug(doc, 688, 380, 104, 74, "#2F5FA8", "club_cyan")
    dance_floor(doc)
    light_beams(doc)
    potted_palm(doc, 236, 232, 0.8)
    potted_palm(doc, 566, 232, 0.8, flip=True)
    velvet_rope(doc)
    vignette(doc)
    sink.image("backgrounds/club.png", doc)
