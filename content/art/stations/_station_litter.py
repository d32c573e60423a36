"""What makes a seat dirty (spills, crumpled towels, peels, cans, sand, stink lines) and what shows
it being cleaned (foam and sparkles), drawn around a point."""

import math
import random

from _station_kit import solid, rr, poly, sparkle, bubbles, FINE
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, path, rect, circle, ellipse, outlined, num, blob, PathBuilder


def spill(cx, cy, rx, colour, seed=1):
    d = blob(cx, cy, rx, rx * 0.32, random.Random(seed), count=8, wobble=0.22)
    return g(path(d, fill=colour, fill_opacity=0.9, **outlined(1.2)),
             ellipse(cx - rx * 0.35, cy - rx * 0.08, rx * 0.22, rx * 0.06, fill="white", fill_opacity=0.7))


def crumpled(cx, cy, w, h, colour, seed=2, stripe=None):
    rng = random.Random(seed)
    d = blob(cx, cy, w / 2, h / 2, rng, count=9, wobble=0.25)
    creases = " ".join(f"M{num(cx + (rng.random() - 0.5) * w * 0.6)} {num(cy + (rng.random() - 0.5) * h * 0.5)} "
                       f"l{num((rng.random() - 0.5) * w * 0.35)} {num((rng.random() - 0.3) * h * 0.35)}" for _ in range(4))
    extra = []
    if stripe:
        extra.append(path(f"M{num(cx - w * 0.6)} {num(cy - h * 0.1)} L{num(cx + w * 0.6)} {num(cy + h * 0.2)}",
                          stroke=stripe, stroke_width=h * 0.22))
    return g(solid(d, colour, FINE, f"M{num(cx)} {num(cy - h)} H{num(cx + w)} V{num(cy + h)} H{num(cx - w * 0.2)} Z", None,
                   extra=extra),
             path(creases, stroke=darken(colour, 0.35), stroke_width=1, stroke_linecap="round"))


def tipped_glass(cx, cy, colour, angle=-70):
    glass = "M-6 -16 L-5 0 L5 0 L6 -16 Z"
    return g(path("M-5.5 -12 L-4.8 -1 L4.8 -1 L5.5 -12 Z", fill=colour),
             path(glass, fill="white", fill_opacity=0.3, **outlined(FINE)),
             path("M-3 -14 V-3", stroke="white", stroke_width=1.4, stroke_linecap="round"),
             transform=f"translate({num(cx)} {num(cy)}) rotate({angle})")


def peel(cx, cy, s=1.0):
    d = ("M0 0 Q-9 -2 -12 -8 Q-6 -5 -2 -5 Q-4 -11 -1 -15 Q1 -9 2 -5 Q7 -9 12 -8 Q8 -2 0 0 Z")
    return g(path(d, fill="sun", **outlined(FINE)), path("M-1 -1 L1 -4", stroke="trunk_dark", stroke_width=1.5),
             transform=f"translate({num(cx)} {num(cy)}) scale({num(s)})")


def can(cx, cy, colour="coral", angle=12):
    body = rr(-9, -5, 18, 10, 2.5)
    return g(solid(body, colour, FINE, rr(-9, 1, 18, 6, 0), rr(-6, -3.5, 10, 2, 1)),
             ellipse(9, 0, 2, 5, fill="pool_tile", **outlined(1.1)),
             rect(-3, -5, 5, 10, fill="white", fill_opacity=0.55),
             transform=f"translate({num(cx)} {num(cy)}) rotate({angle})")


def crumbs(cx, cy, spread, colour="sand_shade", seed=3, count=7):
    rng = random.Random(seed)
    return g(*[circle(cx + (rng.random() - 0.5) * spread * 2, cy + (rng.random() - 0.5) * spread * 0.6,
                      1.2 + rng.random() * 1.2, fill=colour, stroke="ink", stroke_width=0.8) for _ in range(count)])


def sand_pile(cx, cy, w, h):
    d = f"M{num(cx - w / 2)} {num(cy)} Q{num(cx - w * 0.2)} {num(cy - h)} {num(cx)} {num(cy - h)} Q{num(cx + w * 0.25)} {num(cy - h)} {num(cx + w / 2)} {num(cy)} Z"
    return solid(d, "beach_dune", FINE, f"M{num(cx + w * 0.05)} {num(cy - h * 2)} H{num(cx + w)} V{num(cy + 2)} H{num(cx + w * 0.05)} Z",
                 None)


def confetti(cx, cy, spread, seed=4, count=9):
    rng = random.Random(seed)
    colours = ["club_pink", "club_cyan", "club_yellow", "coral", "leaf"]
    out = []
    for i in range(count):
        x = cx + (rng.random() - 0.5) * spread * 2
        y = cy + (rng.random() - 0.5) * spread * 0.5
        out.append(rect(x, y, 4, 2, rx=0.8, fill=colours[i % len(colours)], transform=f"rotate({rng.randrange(0, 180)} {num(x)} {num(y)})"))
    return g(*out)


def stink(cx, cy, h=14):
    """Three wavy lines rising: it smells, clean it."""
    out = []
    for k, dx in enumerate((-8, 0, 8)):
        x, y = cx + dx, cy - (2 if k == 1 else 0)
        d = (f"M{num(x)} {num(y)} q-3 {num(-h * 0.25)} 0 {num(-h * 0.5)} q3 {num(-h * 0.25)} 0 {num(-h * 0.5)}")
        out.append(path(d, fill="none", stroke="white", stroke_width=4.2, stroke_linecap="round", stroke_opacity=0.9))
        out.append(path(d, fill="none", stroke=mix("leaf_dark", "ink_soft", 0.4), stroke_width=2.2, stroke_linecap="round"))
    return g(*out)


def foam(cx, cy, w, phase, seed=5):
    """Cleaning: soap foam on the surface, bubbles rising and sparkles; phase 0, 1, 2 moves them."""
    rng = random.Random(seed)
    puffs = []
    for i in range(7):
        x = cx - w / 2 + w * (i + 0.5) / 7 + (rng.random() - 0.5) * 4
        r = 4 + rng.random() * 3
        puffs.append((x, cy - r * 0.4, r))
    suds = g(*[circle(x, y, r + 1.2, fill="pool_deep") for x, y, r in puffs],
             *[circle(x, y, r, fill="white") for x, y, r in puffs],
             *[circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill="pool_light") for x, y, r in puffs])
    rising = []
    for i in range(6):
        base_x = cx - w / 2 + w * rng.random()
        t = ((i / 6) + phase / 3) % 1.0
        rising.append((base_x + math.sin(t * 6 + i) * 3, cy - 8 - t * 34, 2 + 3 * (1 - t)))
    glints = []
    for i in range(3):
        t = ((i / 3) + phase / 3) % 1.0
        x = cx - w * 0.4 + w * 0.8 * ((i * 0.37 + phase * 0.29) % 1.0)
        glints.append(sparkle(x, cy - 14 - 16 * t, 4 + 5 * math.sin(math.pi * t), "white", line=1.2))
    return g(suds, bubbles(rising), *glints)
