"""Scenery pieces shared by the menu and area backgrounds: palms, clouds, waves, umbrellas, props.

Every function returns SVG text. Outline weight follows depth: foreground 3 px, middle ground 2 px,
far away none (shapes separate by value instead).
"""

import math
import random

from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (g, path, rect, circle, ellipse, polygon, smooth, blob, outlined, num,
                                PathBuilder, rounded_star, round_rect_path)


def _pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def poly_path(points, close=True):
    pb = PathBuilder().M(*points[0])
    for p in points[1:]:
        pb.L(*p)
    if close:
        pb.Z()
    return pb.d


# ---------------------------------------------------------------------------------------- palms

def palm_trunk(bx, by, tx, ty, w0, w1, bend, ring_step=13, line=3):
    """A tapered, gently curved trunk from the base (bx, by) to the top (tx, ty)."""
    mx, my = (bx + tx) / 2 + bend, (by + ty) / 2

    def at(t):
        x = (1 - t) ** 2 * bx + 2 * (1 - t) * t * mx + t * t * tx
        y = (1 - t) ** 2 * by + 2 * (1 - t) * t * my + t * t * ty
        dx = 2 * (1 - t) * (mx - bx) + 2 * t * (tx - mx)
        dy = 2 * (1 - t) * (my - by) + 2 * t * (ty - my)
        n = math.hypot(dx, dy) or 1
        return x, y, -dy / n, dx / n

    steps = 24
    left, right, rings = [], [], []
    for i in range(steps + 1):
        t = i / steps
        x, y, nx, ny = at(t)
        w = (w0 + (w1 - w0) * t) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    length = sum(math.dist(left[i], left[i + 1]) for i in range(steps))
    count = max(2, int(length / ring_step))
    for k in range(1, count):
        t = k / count
        x, y, nx, ny = at(t)
        w = (w0 + (w1 - w0) * t) / 2
        a, b = (x + nx * w, y + ny * w), (x - nx * w, y - ny * w)
        # A ring: a shallow arc across the trunk, bowed downwards.
        rings.append(f"M{num(a[0])} {num(a[1])} Q{num(x)} {num(y + w * 0.55)} {num(b[0])} {num(b[1])}")
    outline = poly_path(left + right[::-1])
    shade = poly_path([((l[0] + r[0]) / 2 + (r[0] - l[0]) * 0.12, (l[1] + r[1]) / 2) for l, r in zip(left, right)]
                      + right[::-1])
    return g(path(outline, fill="trunk"),
             path(shade, fill="trunk_dark", fill_opacity=0.55),
             path(" ".join(rings), fill="none", stroke="trunk_dark", stroke_width=max(1.5, line * 0.7),
                  stroke_linecap="round"),
             path(outline, fill="none", **outlined(line)))


def palm_leaf(ox, oy, angle, length, droop, width, line=2.5, serrate=True, colour="leaf", dark="leaf_dark"):
    """One frond: a midrib leaving (ox, oy) at angle (degrees, 0 = right, -90 = up), bending down.

    The upper edge is smooth; the lower edge splits into soft leaflets that point towards the tip.
    """
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    n = 12

    def mid(t):
        return ox + dx * length * t, oy + dy * length * t + droop * t * t

    def normal(t):
        x0, y0 = mid(max(0.0, t - 0.01))
        x1, y1 = mid(min(1.0, t + 0.01))
        hx, hy = x1 - x0, y1 - y0
        hn = math.hypot(hx, hy) or 1
        return -hy / hn, hx / hn, hx / hn, hy / hn

    # The side whose normal points down (screen y grows downwards) is the lower side.
    side = 1 if normal(0.5)[1] > 0 else -1
    upper, lower, rib = [], [], []
    for i in range(n + 1):
        t = i / n
        x, y = mid(t)
        px, py, tx, ty = normal(t)
        px, py = px * side, py * side
        w = width * (math.sin(math.pi * min(t * 1.08, 1)) ** 0.6) * (1 - 0.3 * t)
        upper.append((x - px * w * 0.8, y - py * w * 0.8))
        if serrate and 2 < i < n:
            if i % 2:
                lower.append((x + px * w * 1.3 + tx * length * 0.06, y + py * w * 1.3 + ty * length * 0.06))
            else:
                lower.append((x + px * w * 0.55, y + py * w * 0.55))
        else:
            lower.append((x + px * w, y + py * w))
        rib.append((x, y))
    up = smooth(upper, closed=False)
    low = poly_path(lower[::-1], close=False).replace("M", "L", 1)
    shape = up + " " + low + " Z"
    lower_half = poly_path(rib + lower[::-1])
    return g(path(shape, fill=colour),
             path(lower_half, fill=dark, fill_opacity=0.7),
             path(smooth(rib, closed=False), fill="none", stroke=dark, stroke_width=1.8, stroke_linecap="round"),
             path(shape, fill="none", **outlined(line)))


def palm_crown(cx, cy, size, sway=0.0, line=2.5, seed=1, leaves=None):
    """A crown of fronds around (cx, cy); sway (-1..1) tilts and bends every frond the same way."""
    rng = random.Random(seed)
    leaves = leaves or [(-100, 0.7), (-76, 0.68), (-168, 1.0), (-130, 0.95), (-50, 0.95), (-12, 1.0),
                        (165, 0.78), (15, 0.78)]
    back, front = [], []
    for ang, k in leaves:
        length = size * k * (0.92 + rng.random() * 0.12)
        droop = size * 0.62 * k * (0.9 + rng.random() * 0.2)
        droop *= 0.4 + 0.6 * abs(math.cos(math.radians(ang)))     # fronds that reach up bend less
        a = ang + sway * 9 * (1.2 if -100 < ang < -80 else 1)
        d = droop * (1 + sway * 0.12 * (1 if math.cos(math.radians(ang)) > 0 else -1))
        leaf = palm_leaf(cx, cy, a, length, d, size * 0.2 * (0.9 + 0.2 * k), line=line)
        (back if ang > 100 or -110 < ang < -70 else front).append(leaf)
    nuts = g(circle(cx - 7, cy + 7, size * 0.075, fill="trunk_dark", **outlined(line * 0.8)),
             circle(cx + 6, cy + 8, size * 0.075, fill="trunk_dark", **outlined(line * 0.8)),
             circle(cx, cy + 2, size * 0.075, fill=lighten("trunk_dark", 0.15), **outlined(line * 0.8)))
    return g(*back, *front, nuts)


def palm_tree(bx, by, height, lean=0.0, sway=0.0, size=None, line=3, seed=1, w0=None):
    """A whole palm: base at (bx, by), crown about height pixels above, lean in pixels sideways."""
    tx, ty = bx + lean, by - height
    size = size or height * 0.55
    w0 = w0 or max(10, height * 0.09)
    trunk = palm_trunk(bx, by, tx + sway * 4, ty, w0, w0 * 0.62, bend=-lean * 0.35, line=line)
    crown = palm_crown(tx + sway * 4, ty, size, sway=sway, line=line * 0.85, seed=seed)
    return g(trunk, crown)


# ------------------------------------------------------------------------------------ sky, sea

def cloud(cx, cy, w, h, seed=1, colour="white", shade=None, outline=None):
    """A fluffy cloud with a flat-ish bottom: overlapping puffs plus a soft underside."""
    rng = random.Random(seed)
    puffs = []
    count = max(3, int(w / (h * 0.8)))
    for i in range(count):
        t = (i + 0.5) / count
        x = cx - w / 2 + w * t
        r = h * (0.45 + 0.45 * math.sin(math.pi * t)) * (0.85 + rng.random() * 0.3)
        puffs.append((x, cy - r * 0.35, r))
    body = g(*[circle(x, y, r) for x, y, r in puffs], rect(cx - w / 2, cy - h * 0.3, w, h * 0.3 + 2, rx=h * 0.3))
    shade = shade or mix(colour, "sky_top", 0.35)
    parts = []
    if outline:
        parts.append(g(*[circle(x, y, r + outline[1]) for x, y, r in puffs],
                       rect(cx - w / 2 - outline[1], cy - h * 0.3 - outline[1], w + 2 * outline[1],
                            h * 0.3 + 2 + 2 * outline[1], rx=h * 0.3), fill=outline[0]))
    parts.append(g(body, fill=shade))
    parts.append(g(*[circle(x, y - h * 0.08, r * 0.94) for x, y, r in puffs],
                   rect(cx - w / 2 + h * 0.1, cy - h * 0.38, w - h * 0.2, h * 0.2, rx=h * 0.1), fill=colour))
    return g(*parts)


def wave_line(x0, x1, y, amp, period, phase=0.0):
    """Points of a sine line from x0 to x1."""
    pts = []
    steps = max(8, int((x1 - x0) / (period / 8)))
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        pts.append((x, y + math.sin((x / period) * 2 * math.pi + phase) * amp))
    return pts


def scallop_path(x0, x1, y, bump, width, down=True):
    """A row of round scallops (foam edges, awning edges, thatch fringes)."""
    pb = PathBuilder().M(x0, y)
    x = x0
    sweep = 0 if down else 1
    while x < x1 - 0.01:
        nx = min(x1, x + width)
        pb.A((nx - x) / 2, bump, 0, 0, sweep, nx, y)
        x = nx
    return pb.d


def sparkle(cx, cy, r, colour="white", line=None):
    d = rounded_star(cx, cy, r, r * 0.28, count=4, rotation=-90, roundness=0.08)
    if line:
        return path(d, fill=colour, **outlined(line))
    return path(d, fill=colour)


# ------------------------------------------------------------------------------------ props

def umbrella(cx, top, radius, colours=("coral", "white"), pole_len=None, line=3, tilt=0, panels=6):
    """A beach umbrella seen from the side: canopy of alternating panels on a pole."""
    pole_len = pole_len or radius * 1.7
    h = radius * 0.55
    parts = []
    # Pole first (behind the canopy).
    parts.append(path(f"M{cx} {top} L{cx} {top + pole_len}", fill="none", stroke="ink", stroke_width=7,
                      stroke_linecap="round"))
    parts.append(path(f"M{cx} {top} L{cx} {top + pole_len}", fill="none", stroke="white", stroke_width=3,
                      stroke_linecap="round"))
    left, right = cx - radius, cx + radius
    base_y = top + h
    for i in range(panels):
        x0 = left + 2 * radius * i / panels
        x1 = left + 2 * radius * (i + 1) / panels
        colour = colours[i % len(colours)]
        pb = (PathBuilder().M(cx, top).L(x0, base_y).A((x1 - x0) / 2, h * 0.22, 0, 0, 0, x1, base_y).Z())
        parts.append(path(pb.d, fill=colour))
    canopy = (PathBuilder().M(left, base_y).Q(left + radius * 0.1, top + h * 0.05, cx, top)
              .Q(right - radius * 0.1, top + h * 0.05, right, base_y).Z().d)
    parts.insert(1, path(canopy, fill=colours[0]))
    # Light on the upper left of the canopy, shade along the scalloped rim.
    parts.append(path(scallop_path(left, right, base_y, h * 0.22, 2 * radius / panels), fill="none",
                      stroke="shadow", stroke_opacity=0.25, stroke_width=5))
    parts.append(path(canopy, fill="none", **outlined(line)))
    edge = scallop_path(left, right, base_y, h * 0.22, 2 * radius / panels)
    parts.append(path(edge, fill="none", **outlined(line)))
    parts.append(circle(cx, top - 3, 5, fill=colours[0], **outlined(line * 0.8)))
    return g(*parts, transform=f"rotate({tilt} {cx} {top + pole_len})" if tilt else None)


def deck_chair(x, y, w, colour="btn2_bottom", line=3, flip=False):
    """A reclining sun lounger seen from the side; (x, y) is its front foot on the ground."""
    h = w * 0.42
    parts = []
    frame = "trunk_dark"
    # Legs and frame.
    parts.append(path(f"M{x} {y} L{x + w * 0.15} {y - h * 0.45} M{x + w * 0.75} {y} L{x + w * 0.7} {y - h * 0.45}",
                      fill="none", stroke="ink", stroke_width=7, stroke_linecap="round"))
    parts.append(path(f"M{x} {y} L{x + w * 0.15} {y - h * 0.45} M{x + w * 0.75} {y} L{x + w * 0.7} {y - h * 0.45}",
                      fill="none", stroke=frame, stroke_width=3.5, stroke_linecap="round"))
    seat = (PathBuilder().M(x - w * 0.05, y - h * 0.45).L(x + w * 0.62, y - h * 0.45).L(x + w * 1.0, y - h * 1.05)
            .L(x + w * 1.1, y - h * 0.95).L(x + w * 0.72, y - h * 0.3).L(x - w * 0.05, y - h * 0.3).Z().d)
    parts.append(path(seat, fill=colour, **outlined(line)))
    # Stripes across the cushion.
    for t in (0.18, 0.42):
        sx = x - w * 0.05 + w * 0.67 * t
        parts.append(rect(sx, y - h * 0.45, w * 0.07, h * 0.15, fill="white", fill_opacity=0.85))
    parts.append(path(f"M{x + w * 0.66} {y - h * 0.44} L{x + w * 0.99} {y - h}", fill="none", stroke="white",
                      stroke_width=w * 0.05, stroke_opacity=0.85))
    parts.append(path(seat, fill="none", **outlined(line)))
    transform = f"translate({num(2 * x + w * 0.5)} 0) scale(-1 1)" if flip else None
    return g(*parts, transform=transform)


def starfish(cx, cy, r, rotation=0, colour="coral", line=2):
    d = rounded_star(cx, cy, r, r * 0.45, count=5, rotation=-90 + rotation, roundness=0.35)
    dots = [circle(cx + math.cos(math.radians(-90 + rotation + k * 72)) * r * 0.45,
                   cy + math.sin(math.radians(-90 + rotation + k * 72)) * r * 0.45, r * 0.07, fill="white",
                   fill_opacity=0.8) for k in range(5)]
    return g(path(d, fill=colour, **outlined(line)), *dots)


def shell(cx, cy, r, rotation=0, colour="#FFD9C7", line=2):
    """A scallop shell: fan with ribs."""
    pb = (PathBuilder().M(cx - r * 0.25, cy + r * 0.55).Q(cx - r * 1.1, cy - r * 0.2, cx, cy - r * 0.85)
          .Q(cx + r * 1.1, cy - r * 0.2, cx + r * 0.25, cy + r * 0.55).Z())
    ribs = " ".join(f"M{num(cx)} {num(cy + r * 0.5)} L{num(cx + r * 0.75 * math.sin(math.radians(a)))} "
                    f"{num(cy + r * 0.5 - r * 1.1 * math.cos(math.radians(a)))}" for a in (-50, -25, 0, 25, 50))
    return g(path(pb.d, fill=colour), path(ribs, fill="none", stroke="coral", stroke_opacity=0.6, stroke_width=1.5),
             path(pb.d, fill="none", **outlined(line)), transform=f"rotate({rotation} {cx} {cy})")


def beach_ball(cx, cy, r, line=2.5, turn=0.0):
    """A striped beach ball: six gores curving out of a pole at the upper left; turn (0..1) spins it."""
    cols = ["coral", "white", "sun", "white", "btn2_bottom", "white"]
    px, py = cx - r * 0.28, cy - r * 0.42
    parts = [circle(cx, cy, r, fill="white")]
    for k in range(6):
        a0 = math.radians(k * 60 + turn * 60)
        a1 = math.radians((k + 1) * 60 + turn * 60)
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))

        def ctrl(p):
            mx, my = (px + p[0]) / 2, (py + p[1]) / 2
            dx, dy = p[0] - px, p[1] - py
            return mx - dy * 0.22, my + dx * 0.22

        c0, c1 = ctrl(p0), ctrl(p1)
        d = (f"M{num(px)} {num(py)} Q{num(c0[0])} {num(c0[1])} {num(p0[0])} {num(p0[1])} "
             f"A{num(r)} {num(r)} 0 0 1 {num(p1[0])} {num(p1[1])} Q{num(c1[0])} {num(c1[1])} {num(px)} {num(py)} Z")
        parts.append(path(d, fill=cols[k]))
    parts.append(circle(px, py, r * 0.13, fill="white", **outlined(1.2)))
    shade = (f"M{num(cx + r)} {num(cy)} A{num(r)} {num(r)} 0 0 1 {num(cx - r * 0.6)} {num(cy + r * 0.8)} "
             f"A{num(r * 1.05)} {num(r * 1.05)} 0 0 0 {num(cx + r)} {num(cy)} Z")
    parts.append(path(shade, fill="shadow", fill_opacity=0.2))
    parts.append(circle(cx, cy, r, fill="none", **outlined(line)))
    parts.append(ellipse(cx - r * 0.55, cy - r * 0.1, r * 0.12, r * 0.2, fill="white", fill_opacity=0.8,
                         transform=f"rotate(20 {num(cx - r * 0.55)} {num(cy - r * 0.1)})"))
    return g(*parts)


def bush(cx, cy, w, h, seed=3, colour="leaf", dark="leaf_dark", line=2.5, flowers=0, flower_colour="coral"):
    rng = random.Random(seed)
    parts = []
    n = max(3, int(w / (h * 0.55)))
    puffs = []
    for i in range(n):
        t = (i + 0.5) / n
        r = h * (0.4 + 0.25 * math.sin(math.pi * t)) * (0.85 + rng.random() * 0.3)
        puffs.append((cx - w / 2 + w * t, cy - r * 0.6, r))
    outline = g(*[circle(x, y, r + line) for x, y, r in puffs], fill="ink")
    parts.append(outline)
    parts.append(g(*[circle(x, y, r) for x, y, r in puffs], fill=dark))
    parts.append(g(*[circle(x - r * 0.12, y - r * 0.15, r * 0.82) for x, y, r in puffs], fill=colour))
    for x, y, r in puffs:
        parts.append(ellipse(x - r * 0.35, y - r * 0.45, r * 0.25, r * 0.14, fill="white", fill_opacity=0.35))
    for k in range(flowers):
        x, y, r = puffs[rng.randrange(len(puffs))] if False else puffs[k % len(puffs)]
        fx = x + (rng.random() - 0.5) * r
        fy = y + (rng.random() - 0.6) * r * 0.8
        parts.append(flower(fx, fy, 5 + rng.random() * 2, flower_colour))
    return g(*parts)


def flower(cx, cy, r, colour="coral"):
    petals = [circle(cx + math.cos(math.radians(a)) * r * 0.62, cy + math.sin(math.radians(a)) * r * 0.62, r * 0.5)
              for a in range(0, 360, 72)]
    return g(g(*petals, fill=colour, stroke="ink", stroke_width=1.2), circle(cx, cy, r * 0.34, fill="sun"))
