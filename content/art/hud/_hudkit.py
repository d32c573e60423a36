"""Shared pieces of the in-level interface: the wooden board, sunken plates, tags and small icons.

The in-level interface is the menus' dialog look made slim: wood frames (wood / wood_dark), cream
plates sunk into them, 2.5-3 px ink outlines, crisp 30 % shadows, light from the upper left. Every
place a text goes is a plain plate; the words come from the game (strings.xml and numbers).
"""

import math

from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import (g, path, rect, circle, ellipse, outlined, num, PathBuilder, round_rect_path,
                                rounded_star)


def board(doc, x, y, w, h, radius=14, bottom_only=False):
    """A wooden board (the HUD strip's base). bottom_only rounds just the lower corners."""
    if bottom_only:
        d = (PathBuilder().M(x, y).H(x + w).V(y + h - radius).A(radius, radius, 0, 0, 1, x + w - radius, y + h)
             .H(x + radius).A(radius, radius, 0, 0, 1, x, y + h - radius).Z().d)
    else:
        d = round_rect_path(x, y, w, h, radius)
    wood = doc.linear([(0, lighten("wood", 0.18)), (0.6, "wood"), (1, darken("wood", 0.12))])
    parts = [path(d, fill="shadow", fill_opacity=0.3, transform="translate(0 5)"),
             path(d, fill=wood, **outlined(3))]
    # Plank seams and grain, then a light bevel along the top.
    seams = " ".join(f"M{num(x + w * k / 5)} {num(y + 3)} V{num(y + h - 3)}" for k in range(1, 5))
    parts.append(path(seams, stroke="wood_dark", stroke_width=1.5, stroke_opacity=0.35))
    grain = " ".join(f"M{num(x + 10)} {num(y + h * t)} H{num(x + w - 10)}" for t in (0.33, 0.62, 0.86))
    parts.append(path(grain, stroke="wood_dark", stroke_width=1, stroke_opacity=0.18, stroke_dasharray="40 18 90 24"))
    parts.append(rect(x + 6, y + 3, w - 12, 5, rx=2.5, fill="white", fill_opacity=0.25))
    return g(*parts)


def plate(doc, x, y, w, h, radius=None, fill="cream"):
    """A cream plate sunk into the wood: dark rim, inner shade along the top, a thin light lip below."""
    radius = h * 0.35 if radius is None else radius
    inner = doc.linear([(0, darken(fill, 0.08)), (0.35, fill), (1, lighten(fill, 0.3))])
    return g(path(round_rect_path(x, y + 1.5, w, h, radius), fill="white", fill_opacity=0.35),
             path(round_rect_path(x, y, w, h, radius), fill=inner, **outlined(2.5, "wood_dark")),
             path(round_rect_path(x + 3, y + 2.5, w - 6, h * 0.22, min(radius, h * 0.11)), fill="shadow",
                  fill_opacity=0.1))


def trough(doc, x, y, w, h, radius):
    """The dark channel the money bar fills."""
    return g(path(round_rect_path(x, y, w, h, radius), fill=doc.linear([(0, "#5A3A22"), (1, "#7A5234")]),
                  **outlined(2.5)),
             path(round_rect_path(x + 3, y + 3, w - 6, 6, 3), fill="shadow", fill_opacity=0.3))


def tag(doc, x, y, w, h):
    """A small hanging tag (targets under the bar and the clock)."""
    return g(path(round_rect_path(x + 2, y + 3, w, h, h / 2), fill="shadow", fill_opacity=0.3),
             path(round_rect_path(x, y, w, h, h / 2), fill=doc.linear([(0, "white"), (1, "cream")]),
                  **outlined(2.5, "wood_dark")))


def nail(cx, cy, r=3.2):
    return g(circle(cx, cy, r, fill="sun", **outlined(1.5, "wood_dark")),
             circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill="white", fill_opacity=0.8))


# ------------------------------------------------------------------------------- small drawings

def coin(doc, cx, cy, r, line=2.5):
    return g(circle(cx + r * 0.08, cy + r * 0.12, r, fill="shadow", fill_opacity=0.28),
             circle(cx, cy + r * 0.1, r, fill="btn_edge", **outlined(line)),
             circle(cx, cy, r, fill=doc.linear([(0, "#FFF08A"), (1, "sun")]), **outlined(line)),
             circle(cx, cy, r * 0.62, fill="none", stroke="btn_edge", stroke_width=max(1.2, r * 0.1),
                    stroke_opacity=0.6),
             ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.2, r * 0.12, fill="white", fill_opacity=0.9,
                     transform=f"rotate(-40 {num(cx - r * 0.45)} {num(cy - r * 0.45)})"))


def star(doc, cx, cy, r, line=2.5, fill=None):
    d = rounded_star(cx, cy, r, r * 0.48, roundness=0.2)
    return g(path(d, fill="shadow", fill_opacity=0.28, transform=f"translate({num(r * 0.08)} {num(r * 0.12)})"),
             path(d, fill=fill or doc.linear([(0, "#FFF08A"), (1, "btn_top")]), **outlined(line)),
             path(rounded_star(cx, cy, r * 0.55, r * 0.28, roundness=0.2), fill="white", fill_opacity=0.3),
             ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.16, r * 0.1, fill="white", fill_opacity=0.9,
                     transform=f"rotate(-30 {num(cx - r * 0.3)} {num(cy - r * 0.3)})"))


def clock(doc, cx, cy, r, line=2.5):
    parts = [circle(cx + r * 0.08, cy + r * 0.12, r, fill="shadow", fill_opacity=0.28),
             circle(cx, cy, r, fill="btn2_bottom", **outlined(line)),
             circle(cx, cy, r * 0.74, fill="white", **outlined(line * 0.7))]
    for i in range(4):
        a = math.radians(i * 90)
        parts.append(path(f"M{num(cx + math.sin(a) * r * 0.5)} {num(cy - math.cos(a) * r * 0.5)} "
                          f"L{num(cx + math.sin(a) * r * 0.64)} {num(cy - math.cos(a) * r * 0.64)}",
                          stroke="ink_soft", stroke_width=max(1.2, r * 0.1), stroke_linecap="round"))
    parts.append(path(f"M{num(cx)} {num(cy)} V{num(cy - r * 0.5)} M{num(cx)} {num(cy)} L{num(cx + r * 0.34)} "
                      f"{num(cy + r * 0.18)}", fill="none", **outlined(max(1.6, r * 0.16))))
    parts.append(circle(cx, cy, r * 0.12, fill="coral"))
    parts.append(ellipse(cx - r * 0.55, cy - r * 0.55, r * 0.16, r * 0.1, fill="white", fill_opacity=0.85,
                         transform=f"rotate(-40 {num(cx - r * 0.55)} {num(cy - r * 0.55)})"))
    # Two bells on top: a stopwatch, the timer of a level.
    return g(path(f"M{num(cx - r * 0.2)} {num(cy - r * 1.02)} H{num(cx + r * 0.2)}", stroke="ink",
                  stroke_width=max(3, r * 0.3), stroke_linecap="round"), *parts)


def flag(cx, cy, s=1.0):
    """A small goal flag (the targets)."""
    return g(path(f"M{num(cx - 4 * s)} {num(cy + 8 * s)} V{num(cy - 8 * s)}", stroke="ink", stroke_width=2,
                  stroke_linecap="round"),
             path(f"M{num(cx - 3 * s)} {num(cy - 8 * s)} Q{num(cx + 2 * s)} {num(cy - 10 * s)} {num(cx + 7 * s)} "
                  f"{num(cy - 6 * s)} L{num(cx + 7 * s)} {num(cy)} Q{num(cx + 2 * s)} {num(cy - 4 * s)} "
                  f"{num(cx - 3 * s)} {num(cy - 2 * s)} Z", fill="coral", **outlined(1.5)))


def hourglass(doc, cx, cy, h, line=2.2):
    w = h * 0.62
    glass = (f"M{num(cx - w / 2)} {num(cy - h / 2)} H{num(cx + w / 2)} Q{num(cx + w / 2)} {num(cy - h * 0.1)} "
             f"{num(cx + w * 0.1)} {num(cy)} Q{num(cx + w / 2)} {num(cy + h * 0.1)} {num(cx + w / 2)} {num(cy + h / 2)} "
             f"H{num(cx - w / 2)} Q{num(cx - w / 2)} {num(cy + h * 0.1)} {num(cx - w * 0.1)} {num(cy)} "
             f"Q{num(cx - w / 2)} {num(cy - h * 0.1)} {num(cx - w / 2)} {num(cy - h / 2)} Z")
    sand_top = (f"M{num(cx - w * 0.3)} {num(cy - h * 0.2)} H{num(cx + w * 0.3)} Q{num(cx + w * 0.2)} {num(cy - h * 0.06)} "
                f"{num(cx)} {num(cy - h * 0.02)} Q{num(cx - w * 0.2)} {num(cy - h * 0.06)} {num(cx - w * 0.3)} "
                f"{num(cy - h * 0.2)} Z")
    sand_bottom = (f"M{num(cx - w * 0.38)} {num(cy + h * 0.44)} Q{num(cx)} {num(cy + h * 0.18)} {num(cx + w * 0.38)} "
                   f"{num(cy + h * 0.44)} Z")
    return g(path(glass, fill="shadow", fill_opacity=0.28, transform="translate(1.5 2)"),
             path(glass, fill="#EAF8FF", **outlined(line)),
             path(sand_top, fill="sun"), path(sand_bottom, fill="sun"),
             path(f"M{num(cx)} {num(cy)} V{num(cy + h * 0.3)}", stroke="btn_top", stroke_width=1.5),
             rect(cx - w / 2 - 3, cy - h / 2 - 3, w + 6, 5, rx=2, fill="trunk", **outlined(line * 0.8)),
             rect(cx - w / 2 - 3, cy + h / 2 - 2, w + 6, 5, rx=2, fill="trunk", **outlined(line * 0.8)),
             path(f"M{num(cx - w * 0.3)} {num(cy - h * 0.36)} Q{num(cx - w * 0.32)} {num(cy - h * 0.22)} "
                  f"{num(cx - w * 0.16)} {num(cy - h * 0.12)}", fill="none", stroke="white", stroke_width=1.5,
                  stroke_linecap="round"))


def tick(cx, cy, s, colour="white", width=None):
    return path(f"M{num(cx - 5 * s)} {num(cy)} L{num(cx - 1.5 * s)} {num(cy + 3.8 * s)} L{num(cx + 5.5 * s)} "
                f"{num(cy - 4.2 * s)}", fill="none", stroke=colour, stroke_width=width or 2.6 * s,
                stroke_linecap="round", stroke_linejoin="round")
