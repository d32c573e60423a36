"""The main menu's animated decorations, as looping animated textures (sheet PNG + XML sequence).

p1 "ui/menu/seagull": a gull flapping (8 frames, 80 ms); the screen moves it across the sky.
p2 "ui/menu/palm": a palm swaying in the breeze (12 frames, 110 ms); registration point at the foot of
   the trunk, so it stands where it is placed.
p3 "ui/menu/sparkles": glints twinkling on the sea (12 frames, 90 ms), 320 x 90.
Also the particle pictures of the menu: a bubble and a sparkle.
"""

import math
import random

from _scenery import palm_tree, sparkle
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import Svg, g, path, circle, ellipse, outlined, num, rounded_star, PathBuilder


def gull(phase):
    """One frame of the gull; phase 0..1 over a wing beat."""
    cx, cy = 40, 32
    lift = math.cos(phase * 2 * math.pi)           # 1 = wings up, -1 = wings down
    body_bob = -lift * 2
    parts = []

    def wing(side):
        sx = cx + side * 6
        sy = cy - 3 + body_bob
        ex, ey = cx + side * 20, cy - 6 - lift * 12 + body_bob
        tx, ty = cx + side * 36, cy - 2 - lift * 20 + body_bob
        pb = (PathBuilder().M(sx, sy - 3).Q(cx + side * 12, ey - 6, ex, ey - 2).Q(cx + side * 28, ey - 2 - lift * 3, tx, ty)
              .Q(cx + side * 26, ey + 5, ex, ey + 4).Q(cx + side * 12, sy + 4, sx, sy + 4).Z())
        tip = (PathBuilder().M(tx, ty).Q(cx + side * 30, ey - lift * 4, cx + side * 27, ey + 1)
               .L(cx + side * 30, ey + 4).Q(cx + side * 33, (ey + ty) / 2 + 3, tx, ty).Z())
        return g(path(pb.d, fill="white"), path(tip.d, fill="ink_soft"),
                 path(pb.d, fill="none", **outlined(2.2)))

    parts.append(wing(-1))
    parts.append(wing(1))
    # Body, head, beak and eye (front three-quarter view, looking left).
    by = cy + body_bob
    parts.append(ellipse(cx, by + 2, 8, 9, fill="white", **outlined(2.2)))
    parts.append(ellipse(cx + 2, by + 5, 4, 4, fill=mix("white", "ink_soft", 0.25)))
    parts.append(circle(cx - 2, by - 7, 6.5, fill="white", **outlined(2.2)))
    parts.append(path(f"M{cx - 7} {by - 7} L{cx - 15} {by - 5} L{cx - 7} {by - 3.5} Z", fill="btn_bottom", **outlined(1.6)))
    parts.append(circle(cx - 4, by - 9, 1.6, fill="ink"))
    parts.append(path(f"M{cx - 3} {by + 11} l-2 4 M{cx + 3} {by + 11} l2 4", stroke="btn_bottom", stroke_width=2,
                      stroke_linecap="round"))
    return g(*parts)


def palm_frame(sway):
    return palm_tree(125, 292, 206, lean=12, sway=sway, size=118, line=2.6, seed=6, w0=17)


def sparkles_frame(i, count, spots):
    parts = []
    for x, y, r, phase in spots:
        v = math.sin(2 * math.pi * (i / count + phase))
        if v <= 0:
            continue
        k = v ** 1.5
        parts.append(ellipse(x, y, r * 2.4 * k, r * 0.5 * k, fill="sun_glow", fill_opacity=0.45 * k))
        parts.append(sparkle(x, y, r * k, colour="white"))
        parts.append(circle(x, y, r * 0.22 * k, fill="sun_glow"))
    return g(*parts)


def bubble():
    doc = Svg(32, 32, name="bubble")
    doc.add(circle(16, 16, 13, fill=doc.radial([(0, "white", 0.05), (0.75, "white", 0.25), (1, "white", 0.85)]),
                   stroke="white", stroke_width=1.6, stroke_opacity=0.9))
    doc.add(ellipse(11, 10, 4, 2.5, fill="white", fill_opacity=0.9, transform="rotate(-35 11 10)"))
    doc.add(circle(21, 22, 1.5, fill="white", fill_opacity=0.7))
    return doc


def sparkle_particle():
    doc = Svg(32, 32, name="sparkle")
    doc.add(circle(16, 16, 10, fill=doc.radial([(0, "sun_glow", 0.9), (1, "sun_glow", 0)])))
    doc.add(sparkle(16, 16, 14, colour="white"))
    return doc


def build(sink):
    sink.sheet("ui/menu/seagull", [gull(i / 8) for i in range(8)], 80, 64, (40, 32), 80)
    sink.sheet("ui/menu/palm", [palm_frame(math.sin(2 * math.pi * i / 12)) for i in range(12)], 250, 300,
               (125, 292), 110)
    rng = random.Random(17)
    spots = [(20 + rng.random() * 280, 12 + rng.random() * 66, 5 + rng.random() * 6, rng.random()) for _ in range(11)]
    sink.sheet("ui/menu/sparkles", [sparkles_frame(i, 12, spots) for i in range(12)], 320, 90, (160, 45), 90)
    sink.image("ui/particles/bubble.png", bubble())
    sink.image("ui/particles/sparkle.png", sparkle_particle())
