"""The drop areas ("Pool", "DanceFloor", "Sea": large areas guests are dropped on, levels 1-3) and the
event stations ("Bar", "DanceArea", "BeachCart": a meter that fills, "Normal", "Level_0" ...
"Level_3", "Broadcasting" and one animation per activity).

Object coordinates: the area's front edge (or the station's feet) on y = 0, x = 0 in the middle.
"""

import math
import random

from _station_kit import (solid, box, slab, cylinder, leg, stroke_line, ground_shadow, sparkle, star, rr, poly, clipped,
                          music_note, FINE, LINE)
from _station_parts import (counter, awning, thatch, string_lights, wheel, potted_plant, bottle, bulb_row, post)
from _station_icons import activity, swim_ring
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, el, path, rect, circle, ellipse, outlined, num, PathBuilder

# ----------------------------------------------------------------------------------- the pool
POOL_W, POOL_H = 440, 230          # canvas
POOL_BASIN = (-200, -200, 400, 190)  # x, y, w, h of the basin's outer edge (object coordinates)


def _water(x, y, w, h, r, seed, level):
    rng = random.Random(seed)
    gid = f"poolwater{level}"
    grad = el("defs", el("linearGradient", el("stop", offset=0, stop_color="pool_water"),
                         el("stop", offset=1, stop_color="pool_deep"), id=gid, x1=0, y1=0, x2=0, y2=1))
    d = rr(x, y, w, h, r)
    caustics = []
    for _ in range(22):
        cx, cy = x + 14 + rng.random() * (w - 28), y + 12 + rng.random() * (h - 24)
        caustics.append(f"M{num(cx - 9)} {num(cy)} q4.5 -4 9 0 q4.5 4 9 0")
    return g(grad, path(d, fill=f"url(#{gid})"),
             clipped(d, path(" ".join(caustics), fill="none", stroke="pool_light", stroke_width=1.6, stroke_opacity=0.7,
                             stroke_linecap="round"),
                     path(f"M{x} {y} h{w} v12 h{-w} Z", fill="pool_deep", fill_opacity=0.35)),
             path(d, fill="none", **outlined(LINE)))


def pool_area(level):
    x, y, w, h = POOL_BASIN
    coping = 13
    parts = [ground_shadow(0, 0, w / 2 + 8, 8, opacity=0.18)]
    border = "pool_tile"
    parts.append(solid(rr(x, y, w, h, 28), border, LINE, rr(x - 2, y + h - 7, w + 4, 12, 0), None))
    if level >= 2:
        tiles = []
        for i, tx in enumerate(range(x + 10, x + w - 10, 10)):
            tiles.append(rect(tx, y + 3, 8, 8, rx=1.5, fill=("pool_tile_bl", "pool_deep")[i % 2]))
        parts.append(g(*tiles))
    wx, wy, ww, wh = x + coping, y + coping, w - 2 * coping, h - 2 * coping - 2
    parts.append(_water(wx, wy, ww, wh, 18, level, level))
    # the steps and ladder at the right
    parts.append(g(stroke_line(f"M{x + w - 52} {y + 4} V{y + 30} Q{x + w - 52} {y + 40} {x + w - 42} {y + 40}", "pool_tile", 3.5),
                   stroke_line(f"M{x + w - 34} {y + 4} V{y + 30} Q{x + w - 34} {y + 40} {x + w - 24} {y + 40}", "pool_tile", 3.5),
                   path(f"M{x + w - 52} {y + 16} H{x + w - 34} M{x + w - 52} {y + 26} H{x + w - 34}", stroke="ink", stroke_width=1.5)))
    if level >= 2:
        # a rope of floats across and a swim ring
        floats = []
        ry = wy + wh * 0.55
        for i, fx in enumerate(range(int(wx + 8), int(wx + ww - 6), 12)):
            floats.append(ellipse(fx, ry, 5.5, 3.6, fill=("coral", "white")[i % 2], stroke="ink", stroke_width=1.1))
        parts.append(g(path(f"M{wx} {num(ry)} H{wx + ww}", stroke="ink", stroke_width=1.4), *floats))
        parts.append(g(swim_ring(), transform=f"translate({x + 80} {num(wy + wh * 0.3)}) scale(0.9)"))
    if level >= 3:
        glows = g(*[ellipse(gx, wy + wh - 8, 22, 9, fill="pool_light", fill_opacity=0.55) for gx in (x + 90, 0, x + w - 90)],
                  *[ellipse(gx, wy + wh - 4, 5, 2.5, fill="sun_glow", **outlined(1)) for gx in (x + 90, 0, x + w - 90)])
        parts.append(glows)
        # a diving board reaching out over the water from the far edge, its shadow on the water below
        bx = x + 40
        board = f"M{bx - 13} {y - 2} H{bx + 13} V{y + 40} Q{bx + 13} {y + 48} {bx} {y + 48} Q{bx - 13} {y + 48} {bx - 13} {y + 40} Z"
        parts.append(g(path(board, fill="pool_deep", fill_opacity=0.45, transform="translate(6 14)"),
                       solid(rr(bx - 17, y - 10, 34, 14, 3), "pool_tile", LINE, rr(bx + 6, y - 12, 14, 18, 0), None),
                       solid(board, "white", LINE, f"M{bx + 5} {y - 4} H{bx + 16} V{y + 50} H{bx + 5} Z",
                             f"M{bx - 10} {y + 2} h3 v34 h-3 Z",
                             extra=[path(f"M{bx - 13} {y + 14} H{bx + 13} M{bx - 13} {y + 20} H{bx + 13}",
                                         stroke="btn2_bottom", stroke_width=3)])))
        parts.append(g(sparkle(x + 150, wy + 30, 6, "white"), sparkle(x + 260, wy + 70, 5, "white"),
                       sparkle(x + 330, wy + 40, 4, "white")))
        parts.append(g(*[potted_plant(px, y + 8, 0.9) for px in (x + w - 14, x + 14)]))
    return g(*parts)


# ----------------------------------------------------------------------------- the dance floor
FLOOR_W, FLOOR_H = 420, 236
FLOOR_TOP_W, FLOOR_BOTTOM_W, FLOOR_DEPTH = 320, 400, 200


def dance_floor(level, phase=0):
    tw, bw, depth = FLOOR_TOP_W, FLOOR_BOTTOM_W, FLOOR_DEPTH
    top, bottom = -depth - 10, -10
    outline = poly([(-tw / 2, top), (tw / 2, top), (bw / 2, bottom), (-bw / 2, bottom)])
    cols, rows = 7, 5
    tiles = []
    palettes = {1: None, 2: ["club_pink", "club_cyan", "club_yellow", "club_purple"],
                3: ["club_pink", "club_cyan", "club_yellow", "club_purple", "coral"]}
    for r in range(rows):
        for c in range(cols):
            def at(u, v):
                yy = top + (bottom - top) * v
                half = (tw + (bw - tw) * v) / 2
                return (-half + 2 * half * u, yy)
            u0, u1, v0, v1 = c / cols, (c + 1) / cols, r / rows, (r + 1) / rows
            quad = [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)]
            inset = [(px + (cx - px) * 0.08, py + (cy - py) * 0.08) for (px, py), (cx, cy) in
                     zip(quad, [((quad[0][0] + quad[2][0]) / 2, (quad[0][1] + quad[2][1]) / 2)] * 4)]
            if palettes[level] is None:
                colour = ("club_wood_lt", "club_wood")[(r + c) % 2]
                tiles.append(path(poly(quad), fill=colour))
            else:
                pal = palettes[level]
                colour = pal[(r * 3 + c * 2 + phase) % len(pal)]
                lit = (r + c + phase) % 3 == 0
                tiles.append(path(poly(quad), fill="club_floor"))
                tiles.append(path(poly(inset), fill=lighten(colour, 0.35) if lit else colour, fill_opacity=1 if lit else 0.8))
                if lit:
                    cxm = sum(p[0] for p in quad) / 4
                    cym = sum(p[1] for p in quad) / 4
                    tiles.append(ellipse(cxm - 6, cym - 4, 8, 3, fill="white", fill_opacity=0.55))
    rim = poly([(-tw / 2 - 10, top - 8), (tw / 2 + 10, top - 8), (bw / 2 + 12, bottom + 8), (-bw / 2 - 12, bottom + 8)])
    parts = [ground_shadow(0, bottom + 8, bw / 2 + 10, 8, opacity=0.2),
             solid(rim, "club_violet" if level < 3 else "club_night", LINE,
                   poly([(-bw, bottom - 2), (bw, bottom - 2), (bw, bottom + 20), (-bw, bottom + 20)]), None),
             g(*tiles),
             path(outline, fill="none", **outlined(FINE))]
    if level == 1:
        parts.append(path(" ".join(f"M{num(-tw / 2 + tw * k / 14)} {top} L{num(-bw / 2 + bw * k / 14)} {bottom}" for k in range(1, 14)),
                          stroke=darken("club_wood", 0.3), stroke_width=1))
    if level >= 3:
        lights = []
        for k in range(12):
            t = k / 11
            lx = -bw / 2 - 6 + (bw + 12) * t
            lights.append(circle(lx, bottom + 4, 4.5, fill=("club_pink", "club_cyan", "club_yellow")[(k + phase) % 3],
                                 fill_opacity=0.4))
            lights.append(circle(lx, bottom + 4, 2.2, fill="white", stroke="ink", stroke_width=0.8))
        parts.append(g(*lights))
        parts.append(g(sparkle(-90, top + 40, 7, "white"), sparkle(110, top + 90, 6, "white"), sparkle(-20, top + 150, 5, "white")))
    return g(*parts)


# ----------------------------------------------------------------------------------- the sea
SEA_W, SEA_H = 600, 170


def buoy(cx, cy, colour="coral", s=1.0):
    d = f"M{num(cx - 7 * s)} {num(cy)} Q{num(cx - 8 * s)} {num(cy - 14 * s)} {num(cx)} {num(cy - 15 * s)} Q{num(cx + 8 * s)} {num(cy - 14 * s)} {num(cx + 7 * s)} {num(cy)} Z"
    return g(ellipse(cx, cy + 1, 12 * s, 3.5 * s, fill="foam", fill_opacity=0.8),
             solid(d, colour, FINE, f"M{num(cx + 1)} {num(cy - 18 * s)} H{num(cx + 10 * s)} V{num(cy + 2)} H{num(cx + 1)} Z", None,
                   extra=[path(f"M{num(cx - 8 * s)} {num(cy - 7 * s)} H{num(cx + 8 * s)}", stroke="white", stroke_width=3 * s)]),
             path(f"M{num(cx - 9 * s)} {num(cy + 1)} q4.5 -2.5 9 0 q4.5 2.5 9 0", fill="none", stroke="white", stroke_width=1.6))


def sea_area(level):
    """A marked swimming zone on the sea: buoys and a rope, then a raft, then a jetty with flags."""
    parts = []
    pts = [(-270 + 540 * k / 12, -40 - 26 * math.sin(math.pi * k / 12)) for k in range(13)]
    if level >= 2:
        parts.append(path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts), fill="none", stroke="ink", stroke_width=3))
        parts.append(path("M" + " L".join(f"{num(x)} {num(y)}" for x, y in pts), fill="none", stroke="sun", stroke_width=1.4,
                          stroke_dasharray="4 3"))
    chosen = pts[::2] if level >= 2 else pts[::4]
    for i, (bx, by) in enumerate(chosen):
        parts.append(buoy(bx, by + 2, ("coral", "sun")[i % 2], 1.0 if level < 3 else 1.15))
    if level >= 2:
        # a floating raft
        raft = poly([(-60, -112), (10, -112), (20, -96), (-50, -96)])
        parts.insert(0, g(ellipse(-20, -96, 48, 7, fill="foam", fill_opacity=0.8),
                          solid(raft, "trunk", LINE, poly([(-60, -100), (30, -100), (30, -90), (-60, -90)]), None,
                                extra=[path("M-46 -112 L-36 -96 M-30 -112 L-20 -96 M-14 -112 L-4 -96 M2 -112 L12 -96",
                                            stroke="trunk_dark", stroke_width=1.4)]),
                          stroke_line("M-40 -108 V-124 Q-40 -128 -36 -128 H-30", "pool_tile", 2.5)))
    if level >= 3:
        # a jetty coming in from the right with flags
        deck = poly([(150, -150), (280, -150), (292, -126), (162, -126)])
        planks = " ".join(f"M{x} -150 L{x + 12} -126" for x in range(164, 280, 12))
        parts.insert(0, g(*[g(leg(x, -128, x, -104, "trunk_dark", 6), ellipse(x, -104, 9, 3, fill="foam"))
                            for x in (170, 210, 250, 285)],
                          solid(deck, "trunk", LINE, poly([(150, -134), (300, -134), (300, -120), (150, -120)]), None,
                                extra=[path(planks, stroke="trunk_dark", stroke_width=1.3)]),
                          *[g(path(f"M{x} -150 V-176", stroke="ink", stroke_width=2),
                              path(f"M{x} -176 L{x + 14} -171 L{x} -166 Z", fill=c, **outlined(1)))
                            for x, c in ((170, "coral"), (230, "btn2_bottom"), (276, "sun"))]))
        parts.append(g(sparkle(-120, -110, 6, "white"), sparkle(60, -70, 5, "white"), sparkle(200, -40, 6, "white")))
    return g(*parts)


# ----------------------------------------------------------------------------------- events
EVENT_SIZES = {"Bar": (200, 176), "DanceArea": (196, 200), "BeachCart": (176, 196)}
EVENT_ACTIVITIES = {"Bar": ("LadiesNight", "SportsNight", "OpenBar"), "DanceArea": ("Dance", "Limbo", "Salsa"),
                    "BeachCart": ("SandCastle", "Parachute", "DuneBuggy")}


def meter(cx, bottom, level, blink=0, accent="club_pink"):
    """A column of three lamps with a star on top: level k lights k lamps; full, the star shines."""
    parts = [solid(rr(cx - 11, bottom - 70, 22, 70, 9), "club_night", LINE, rr(cx + 4, bottom - 72, 9, 74, 0), None)]
    colours = ["sun", "btn_top", "btn_bottom"]
    for i in range(3):
        ly = bottom - 12 - i * 20
        on = level > i
        if on:
            parts.append(circle(cx, ly, 10, fill=colours[i], fill_opacity=0.35))
        parts.append(circle(cx, ly, 6.5, fill=colours[i] if on else "ink_soft", **outlined(FINE)))
        if on:
            parts.append(circle(cx - 2, ly - 2, 2, fill="white", fill_opacity=0.85))
    full = level >= 3
    if full and blink == 0:
        parts.append(circle(cx, bottom - 82, 16, fill="sun_glow", fill_opacity=0.6))
    parts.append(star(cx, bottom - 82, 11 if full else 9, "sun" if full else "ink_soft", line=LINE))
    if full and blink == 0:
        parts.append(g(sparkle(cx - 16, bottom - 96, 5, "white", line=1), sparkle(cx + 17, bottom - 90, 4, "white", line=1)))
    return g(*parts)


def screen(cx, cy, name=None, blink=0, w=46, h=38, frame="club_violet"):
    """The event's display: empty, or an activity's icon with a blinking frame."""
    parts = [solid(rr(cx - w / 2, cy - h / 2, w, h, 7), frame, LINE, rr(cx + w / 2 - 10, cy - h / 2 - 2, 12, h + 4, 0), None),
             rect(cx - w / 2 + 5, cy - h / 2 + 5, w - 10, h - 10, rx=4, fill="cream" if name else "club_night",
                  **outlined(FINE))]
    if name:
        parts.append(activity(name, cx, cy, 0.68))
        if blink == 0:
            parts.append(path(rr(cx - w / 2 - 4, cy - h / 2 - 4, w + 8, h + 8, 10), fill="none", stroke="sun_glow", stroke_width=3))
    return g(*parts)


def megaphone(cx, cy, rings=0):
    body = f"M{cx - 8} {cy - 4} L{cx + 10} {cy - 12} V{cy + 12} L{cx - 8} {cy + 4} Z"
    parts = [solid(body, "coral", LINE, f"M{cx} {cy} H{cx + 14} V{cy + 14} H{cx} Z", None),
             solid(rr(cx - 14, cy - 5, 7, 10, 2), "pool_tile", FINE, None, None)]
    for k in range(rings):
        r = 8 + k * 8
        parts.append(path(f"M{cx + 12 + r * 0.2} {cy - r} A{r} {r} 0 0 1 {cx + 12 + r * 0.2} {cy + r}", fill="none",
                          stroke="white", stroke_width=3, stroke_linecap="round"))
    return g(*parts)


def event_bar(state, level=0, blink=0, name=None):
    parts = [ground_shadow(0, 0, 92, 7)]
    # the back shelf with bottles and a neon arch
    parts.append(solid(rr(-80, -122, 160, 70, 6), "club_wood", LINE, rr(50, -124, 34, 74, 0), None))
    parts.append(path("M-74 -90 H74", stroke="club_wood_lt", stroke_width=4))
    cols = ["leaf_dark", "club_wood_lt", "coral", "club_cyan", "sun", "club_pink", "btn2_bottom"]
    for i, bx in enumerate(range(-66, 70, 19)):
        parts.append(bottle(bx, -92, cols[i % len(cols)], 22))
        parts.append(bottle(bx + 8, -56, cols[(i + 3) % len(cols)], 20))
    parts.append(counter("club", 3, x0=-86, x1=86, top=-46))
    parts.append(path("M-84 -150 Q0 -186 84 -150", fill="none", stroke="club_pink", stroke_width=9, stroke_opacity=0.35,
                      stroke_linecap="round"))
    parts.append(path("M-84 -150 Q0 -186 84 -150", fill="none", stroke=lighten("club_pink", 0.5), stroke_width=3,
                      stroke_linecap="round"))
    parts.append(screen(0, -142, name, blink))
    parts.append(meter(-66, -60, level, blink))
    if state == "Broadcasting":
        parts.append(megaphone(50, -138, rings=1 + blink))
    return g(*parts)


def event_dj(state, level=0, blink=0, name=None):
    parts = [ground_shadow(0, 0, 90, 7)]
    for sx in (-72, 72):
        parts.append(g(solid(rr(sx - 18, -84, 36, 84, 5), "club_night", LINE, rr(sx + 8, -86, 12, 88, 0), None),
                       circle(sx, -58, 12, fill="club_violet", **outlined(FINE)), circle(sx, -58, 5, fill="ink_soft"),
                       circle(sx, -24, 9, fill="club_violet", **outlined(FINE)), circle(sx, -24, 3.5, fill="ink_soft")))
    desk = rr(-52, -54, 104, 54, 6)
    eq = []
    for i, bx in enumerate(range(-40, 41, 10)):
        hgt = 8 + ((i * 7 + blink * 5) % 20) if state in ("Broadcasting",) or name else 6 + (i % 3) * 3
        eq.append(rect(bx - 3, -14 - hgt, 6, hgt, rx=1.5, fill=("club_cyan", "club_pink", "club_yellow")[i % 3]))
    parts.append(solid(desk, "club_purple", LINE, rr(30, -56, 24, 58, 0), None, extra=eq))
    parts.append(slab(-58, -62, 116, 10, "club_violet"))
    for tx in (-28, 28):
        parts.append(g(ellipse(tx, -63, 16, 5, fill="club_night", **outlined(FINE)), ellipse(tx, -64, 6, 2, fill="coral"),
                       path(f"M{tx + 12} -66 l6 -4", stroke="pool_tile", stroke_width=2)))
    parts.append(stroke_line("M0 -60 V-116", "ink_soft", 3))
    parts.append(screen(0, -132, name, blink, frame="club_purple"))
    parts.append(meter(-72, -92, level, blink))
    if state == "Broadcasting":
        parts.append(megaphone(52, -124, rings=1 + blink))
        parts.append(g(music_note(-30, -100, 6, "club_cyan"), music_note(34, -96, 5, "club_yellow")))
    return g(*parts)


def event_cart(state, level=0, blink=0, name=None):
    parts = [ground_shadow(0, 0, 74, 7)]
    parts.append(g(post(-56, -126, -40, "trunk_dark", 4), post(56, -126, -40, "trunk_dark", 4)))
    body = rr(-62, -70, 124, 54, 6)
    parts.append(solid(body, "btn2_top", LINE, rr(36, -72, 30, 58, 0), rr(-58, -64, 4, 40, 2),
                       extra=[path("M-62 -42 H62", stroke="white", stroke_width=8, stroke_opacity=0.85),
                              path("M-62 -42 H62", stroke="coral", stroke_width=2.5)]))
    parts.append(slab(-66, -78, 132, 10, "sun"))
    parts.append(g(wheel(-40, -12, 12), wheel(40, -12, 12)))
    parts.append(awning(-64, 64, -120, 22, ("coral", "white")))
    parts.append(g(*[g(path(f"M{x} -142 V-160", stroke="ink", stroke_width=1.8),
                       path(f"M{x} -160 L{x + 12} -156 L{x} -152 Z", fill=c, **outlined(1)))
                     for x, c in ((-50, "sun"), (50, "btn2_bottom"))]))
    parts.append(screen(4, -100, name, blink, frame="coral"))
    parts.append(meter(-40, -82, level, blink, accent="coral"))
    if state == "Broadcasting":
        parts.append(megaphone(42, -100, rings=1 + blink))
    return g(*parts)


EVENTS = {"Bar": event_bar, "DanceArea": event_dj, "BeachCart": event_cart}
