"""The beach activities' sprites, added under a guest while it fishes, rides the water bike or
windsurfs: the water around its craft (the craft itself is part of the guest's own frames). Drawn
facing left like the guests (the game mirrors them with the guest); registered at the guest's feet
point, which is the craft's water line. "DoAnim" loops the frames.
"""

import math

from sunreef_assets.svg import g, path, ellipse, circle, num

# name: (canvas w, h, registration point)
WAKES = {"fishingboat": (200, 48, (100, 24)), "jetBike": (200, 56, (60, 30)), "windsurfer": (150, 48, (50, 26))}


def _arc(cx, cy, rx, ry, a0, a1, width, opacity):
    x0, y0 = cx + rx * math.cos(a0), cy + ry * math.sin(a0)
    x1, y1 = cx + rx * math.cos(a1), cy + ry * math.sin(a1)
    large = 1 if (a1 - a0) > math.pi else 0
    return path(f"M{num(x0)} {num(y0)} A{num(rx)} {num(ry)} 0 {large} 1 {num(x1)} {num(y1)}", fill="none", stroke="foam",
                stroke_width=width, stroke_opacity=opacity, stroke_linecap="round")


def fishing_ripples(phase):
    cx, cy = 100, 24
    parts = [ellipse(cx, cy + 2, 50, 8, fill="sea_deep", fill_opacity=0.18)]
    for k in range(3):
        t = (k + phase / 3) / 3
        rx, ry = 52 + t * 44, 9 + t * 12
        parts.append(_arc(cx, cy, rx, ry, 0.15, math.pi - 0.15, 2.6 * (1 - t) + 0.8, 0.9 * (1 - t)))
    return g(*parts)


def bike_wake(phase):
    rx, ry = 60, 30
    parts = [ellipse(rx + 30, ry + 2, 40, 6, fill="sea_deep", fill_opacity=0.18)]
    for k in range(4):
        t = ((k + phase / 3) / 4)
        x = rx + 30 + t * 100
        w = 6 + t * 16
        parts.append(path(f"M{num(x - w)} {num(ry - 2 - t * 6)} Q{num(x)} {num(ry + 4)} {num(x + w)} {num(ry - 2 - t * 6)}",
                          fill="none", stroke="foam", stroke_width=4 * (1 - t) + 1, stroke_opacity=0.95 * (1 - t) + 0.05,
                          stroke_linecap="round"))
    parts.append(path(f"M{rx + 26} {ry} Q{rx + 80} {ry - 4} {rx + 136} {ry - 12} Q{rx + 80} {ry + 10} {rx + 26} {ry + 6} Z",
                      fill="foam", fill_opacity=0.75))
    for k in range(6):
        a = (k * 1.7 + phase) % 3
        parts.append(circle(rx + 36 + k * 12 + a * 3, ry - 12 - ((k * 5 + phase * 4) % 10), 1.6 + (k % 2),
                            fill="white", fill_opacity=0.9))
    return g(*parts)


def surf_wake(phase):
    rx, ry = 50, 26
    parts = [ellipse(rx + 8, ry + 2, 36, 5, fill="sea_deep", fill_opacity=0.18),
             path(f"M{rx + 20} {ry} Q{rx + 60} {ry - 3} {rx + 96} {ry - 8} Q{rx + 60} {ry + 7} {rx + 20} {ry + 5} Z", fill="foam",
                  fill_opacity=0.7)]
    for k in range(3):
        t = (k + phase / 3) / 3
        x = rx + 24 + t * 70
        parts.append(path(f"M{num(x - 5 - t * 8)} {num(ry - 3 - t * 4)} Q{num(x)} {num(ry + 3)} {num(x + 5 + t * 8)} {num(ry - 3 - t * 4)}",
                          fill="none", stroke="foam", stroke_width=3 * (1 - t) + 1, stroke_opacity=0.9 * (1 - t) + 0.1,
                          stroke_linecap="round"))
    return g(*parts)


DRAWINGS = {"fishingboat": fishing_ripples, "jetBike": bike_wake, "windsurfer": surf_wake}


def build_wakes(sink):
    for name, (w, h, reg) in WAKES.items():
        frames = [DRAWINGS[name](p) for p in range(3)]
        script = ("function DoAnim()\n    while true do\n        delay(140);\n        frames{1,2,3};\n    end\nend\n")
        sink.sheet(f"level/core/beach/textures/{name}", frames, w, h, reg, 140, script=script)
