"""The story comics: one framed panel (600 x 340) per page, under level/story/textures/, and the
comic screen's background and caption strip.

The story: Mara inherits her Aunt Coral's run-down holiday club on Sunreef island. With Tiko the
barman and Lani the lifeguard she brings back the night club, then the pool, then the beach, until
the whole resort shines and Aunt Coral comes to see it. The words are in the string table
(story_*); the pages are level/story/<comic>/story_<n>.lua.
"""

import math
import random

from journey._people import person
from _scenery import palm_tree, cloud, sparkle, umbrella, deck_chair, beach_ball, bush, wave_line, poly_path
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, polygon, outlined, num, round_rect_path,
                                rounded_star)

PW, PH = 600, 340
FRAME = 8


def panel(name, draw):
    """A comic panel: the scene drawn by draw(doc) inside a rounded ink frame with a drop shadow."""
    doc = Svg(PW, PH, name=f"story-{name}")
    clip = doc.clip(path(round_rect_path(FRAME, FRAME, PW - 2 * FRAME - 4, PH - 2 * FRAME - 4, 18)))
    doc.add(path(round_rect_path(FRAME + 4, FRAME + 6, PW - 2 * FRAME - 4, PH - 2 * FRAME - 4, 18), fill="shadow",
                 fill_opacity=0.3))
    scene = Svg(PW, PH, name=f"story-{name}-scene")
    scene.prefix = doc.prefix + "-s"
    scene._defs = doc._defs
    draw(scene)
    doc.add(g(*scene._body, clip_path=clip))
    doc.add(path(round_rect_path(FRAME, FRAME, PW - 2 * FRAME - 4, PH - 2 * FRAME - 4, 18), fill="none", **outlined(4)))
    return doc


# ------------------------------------------------------------------------------------ settings

def day_sky(doc, top="sky_top", low="sky_low", horizon=200):
    doc.add(rect(0, 0, PW, horizon + 10, fill=doc.linear([(0, top), (1, low)])))


def sunset_sky(doc, horizon=200):
    doc.add(rect(0, 0, PW, horizon + 10, fill=doc.linear([(0, "club_violet"), (0.55, "coral"), (1, "sun_glow")])))
    doc.add(circle(420, horizon, 46, fill="sun", fill_opacity=0.9))


def night_sky(doc, horizon=220):
    doc.add(rect(0, 0, PW, horizon + 10, fill=doc.linear([(0, "club_night"), (1, "club_violet")])))
    rng = random.Random(9)
    for _ in range(40):
        doc.add(circle(rng.random() * PW, rng.random() * horizon, 1 + rng.random() * 1.5, fill="white",
                       fill_opacity=0.5 + rng.random() * 0.5))


def sea_band(doc, y, h=80, colour="sea"):
    doc.add(rect(0, y, PW, h, fill=doc.linear([(0, darken(colour, 0.15)), (1, lighten(colour, 0.2))])))
    for k in range(3):
        pts = wave_line(0, PW, y + 14 + k * 22, 3, 60, phase=k)
        doc.add(path(poly_path(pts, close=False), fill="none", stroke="foam", stroke_width=2, stroke_opacity=0.6))


def sand_floor(doc, y, colour="sand"):
    doc.add(rect(0, y, PW, PH - y, fill=doc.linear([(0, colour), (1, darken(colour, 0.1))])))


def club_room(doc, lights=True):
    doc.add(rect(0, 0, PW, PH, fill="club_night"))
    doc.add(rect(0, 230, PW, 110, fill="club_floor"))
    for i in range(9):
        for j in range(2):
            if (i + j) % 2 == 0:
                doc.add(rect(i * 68, 236 + j * 52, 64, 48, fill="club_tile", fill_opacity=0.8))
    if lights:
        for k, colour in enumerate(("club_pink", "club_cyan", "club_yellow", "club_pink", "club_cyan")):
            x = 60 + k * 120
            doc.add(polygon([(x, 0), (x - 60, 240), (x + 60, 240)], fill=colour, fill_opacity=0.18))
            doc.add(circle(x, 14, 10, fill=colour, **outlined(2)))


def neon_sign(doc, x, y, w=220):
    doc.add(path(round_rect_path(x, y, w, 46, 14), fill="club_violet", **outlined(3)))
    doc.add(path(round_rect_path(x + 12, y + 12, w - 24, 22, 10), fill="none", stroke="club_pink", stroke_width=5))
    doc.add(path(round_rect_path(x + 12, y + 12, w - 24, 22, 10), fill="none", stroke="white", stroke_width=1.5))
    doc.add(path(rounded_star(x + w / 2, y + 23, 8, 3.5, 5), fill="club_yellow"))


def pool_water(doc, y, h=120):
    doc.add(rect(0, y - 14, PW, 14, fill="pool_tile"))
    doc.add(rect(0, y, PW, h, fill=doc.linear([(0, "pool_light"), (0.4, "pool_water"), (1, "pool_deep")])))
    rng = random.Random(3)
    for _ in range(18):
        doc.add(ellipse(rng.random() * PW, y + 10 + rng.random() * (h - 20), 14 + rng.random() * 20, 2, fill="white",
                        fill_opacity=0.5))


def seaweed(doc, x, y, s=1.0):
    for k in range(5):
        a = -60 + k * 30
        ex, ey = x + math.cos(math.radians(a - 90)) * 30 * s, y + math.sin(math.radians(a - 90)) * 24 * s
        doc.add(path(f"M{num(x)} {num(y)} Q{num((x + ex) / 2 + 8)} {num((y + ey) / 2)} {num(ex)} {num(ey)}",
                     fill="none", stroke="leaf_dark", stroke_width=6 * s, stroke_linecap="round"))
    doc.add(ellipse(x, y, 26 * s, 8 * s, fill=mix("leaf_dark", "sand", 0.3), **outlined(2)))


def firework(doc, x, y, r, colour):
    for k in range(12):
        a = math.radians(k * 30)
        doc.add(path(f"M{num(x + math.cos(a) * r * 0.3)} {num(y + math.sin(a) * r * 0.3)} "
                     f"L{num(x + math.cos(a) * r)} {num(y + math.sin(a) * r)}", fill="none", stroke=colour,
                     stroke_width=3, stroke_linecap="round"))
    doc.add(circle(x, y, r * 0.18, fill="white"))


# ------------------------------------------------------------------------------------ scenes

def intro_1(doc):
    doc.add(rect(0, 0, PW, PH, fill="#F6E6CF"))
    doc.add(path(round_rect_path(360, 40, 190, 140, 10), fill="sky_low", **outlined(3)))
    doc.add(rect(360, 130, 190, 50, fill="sea"))
    doc.add(palm_tree(510, 182, 90, lean=-8, seed=3))
    doc.add(rect(0, 270, PW, 70, fill="wood"))
    doc.add(person("mara", 200, 300, 1.1, arms="hold", mood="surprised"))
    # The letter she holds, with a palm stamp.
    doc.add(path(round_rect_path(170, 190, 64, 44, 4), fill="white", **outlined(2.5)))
    doc.add(rect(214, 194, 14, 16, fill="coral", **outlined(1.5)))
    for k in range(3):
        doc.add(rect(178, 204 + k * 9, 30, 3, fill="ink_soft"))
    doc.add(sparkle(250, 170, 12, colour="sun"))


def intro_2(doc):
    day_sky(doc)
    doc.add(cloud(120, 60, 160, 44, seed=2))
    # The island ahead, a little grey and tired.
    doc.add(path("M300 200 C340 130 520 120 600 150 L600 210 Z", fill=mix("sand", "ink_soft", 0.35), **outlined(2)))
    doc.add(rect(420, 140, 70, 40, fill=mix("club_violet", "ink_soft", 0.5), **outlined(2)))
    doc.add(palm_tree(360, 190, 70, lean=14, seed=5))
    sea_band(doc, 200, 140)
    # The boat with Mara in it.
    doc.add(path("M70 250 L300 250 L270 300 L100 300 Z", fill="white", **outlined(3)))
    doc.add(rect(92, 262, 196, 10, fill="coral"))
    doc.add(person("mara", 200, 262, 0.75, arms="point", facing=1))
    doc.add(rect(150, 160, 5, 92, fill="trunk", **outlined(1.5)))
    doc.add(path("M155 165 L230 235 L155 235 Z", fill="foam", **outlined(2)))


def intro_3(doc):
    day_sky(doc, horizon=150)
    doc.add(rect(0, 150, PW, 190, fill="sand"))
    doc.add(path(round_rect_path(150, 40, 300, 200, 16), fill="club_violet", **outlined(3)))
    doc.add(path(round_rect_path(255, 130, 90, 110, 8), fill="club_night", **outlined(3)))
    neon_sign(doc, 190, 60)
    doc.add(person("tiko", 120, 310, 0.95, arms="wave"))
    doc.add(person("mara", 300, 320, 1.0, arms="up"))
    doc.add(person("lani", 480, 310, 0.95, arms="down"))


def club_begin(doc):
    club_room(doc)
    neon_sign(doc, 190, 40)
    doc.add(person("guest1", 180, 320, 0.9, arms="up"))
    doc.add(person("guest3", 420, 320, 0.9, arms="up", facing=-1))
    doc.add(person("tiko", 540, 300, 0.7, arms="hold"))
    for x, y in ((90, 120), (300, 170), (500, 110)):
        doc.add(sparkle(x, y, 10, colour="club_yellow"))


def club_end(doc):
    club_room(doc)
    for k, who in enumerate(("guest1", "guest2", "guest3", "guest1", "guest2")):
        doc.add(person(who, 70 + k * 80, 330, 0.7, arms="up" if k % 2 else "wave"))
    doc.add(person("mara", 500, 320, 0.95, arms="point", facing=1))
    # Her thought: the sun and a pool.
    doc.add(ellipse(470, 90, 80, 50, fill="white", **outlined(3)))
    doc.add(circle(420, 150, 10, fill="white", **outlined(2)))
    doc.add(circle(450, 80, 18, fill="sun", **outlined(2)))
    doc.add(path(round_rect_path(470, 92, 60, 24, 10), fill="pool_water", **outlined(2)))


def pool_begin(doc):
    day_sky(doc, horizon=140)
    doc.add(rect(0, 140, PW, 60, fill="pool_deck"))
    pool_water(doc, 214, 126)
    doc.add(deck_chair(70, 190, 90))
    doc.add(deck_chair(440, 190, 90, colour="coral"))
    doc.add(person("lani", 300, 210, 0.9, arms="point", facing=1))
    doc.add(path("M330 130 Q380 150 390 220", fill="none", stroke="pool_light", stroke_width=8, stroke_linecap="round"))


def pool_end(doc):
    day_sky(doc, horizon=140)
    doc.add(rect(0, 140, PW, 60, fill="pool_deck"))
    pool_water(doc, 214, 126)
    rng = random.Random(5)
    for k in range(6):
        x, y = 60 + k * 95, 250 + rng.random() * 50
        doc.add(circle(x, y, 20, fill="none", stroke="coral", stroke_width=8))
        doc.add(circle(x, y - 14, 13, fill="#FFD7B8", **outlined(2)))
    doc.add(person("tiko", 470, 200, 0.85, arms="point", facing=1))
    doc.add(umbrella(120, 80, 50, colours=("btn2_bottom", "white")))


def beach_begin(doc):
    day_sky(doc, horizon=130)
    sea_band(doc, 130, 60, colour="beach_sea")
    sand_floor(doc, 190, "beach_sand")
    for x, y in ((80, 250), (200, 300), (450, 240), (540, 310)):
        seaweed(doc, x, y)
    doc.add(person("mara", 320, 320, 1.0, arms="hold"))
    doc.add(path("M300 230 L260 330", fill="none", stroke="trunk", stroke_width=6, stroke_linecap="round"))
    doc.add(circle(520, 60, 30, fill="sun", **outlined(2)))


def beach_end(doc):
    sunset_sky(doc, horizon=150)
    sea_band(doc, 150, 50, colour="beach_sea")
    sand_floor(doc, 200, "beach_sand")
    doc.add(umbrella(110, 170, 50, colours=("coral", "white")))
    doc.add(umbrella(480, 180, 50, colours=("btn2_bottom", "white")))
    doc.add(person("guest2", 220, 320, 0.8, arms="wave"))
    doc.add(person("lani", 360, 320, 0.85, arms="up"))
    doc.add(beach_ball(540, 300, 22))
    doc.add(palm_tree(40, 330, 160, lean=16, seed=8))


def ending_1(doc):
    sunset_sky(doc, horizon=170)
    sea_band(doc, 170, 170, colour="sea_deep")
    doc.add(path("M60 240 C140 160 460 150 560 230 Z", fill="sand", **outlined(3)))
    doc.add(rect(160, 190, 80, 40, fill="club_violet", **outlined(2)))
    doc.add(path(round_rect_path(300, 200, 120, 26, 10), fill="pool_water", **outlined(2)))
    for x in (120, 470):
        doc.add(palm_tree(x, 232, 80, lean=8, seed=x))
    for k in range(10):
        doc.add(circle(150 + k * 32, 226 - (k % 3) * 6, 3, fill="club_yellow"))


def ending_2(doc):
    day_sky(doc, horizon=160)
    sand_floor(doc, 160)
    doc.add(person("coral", 220, 320, 1.0, arms="hold", facing=1))
    doc.add(person("mara", 360, 320, 1.0, arms="hold", facing=-1))
    doc.add(path("M290 120 C275 100 300 85 310 100 C320 85 345 100 330 120 L310 140 Z", fill="coral", **outlined(2.5)))
    doc.add(palm_tree(520, 300, 180, lean=-20, seed=4))


def ending_3(doc):
    night_sky(doc, horizon=240)
    doc.add(rect(0, 240, PW, 100, fill="club_floor"))
    neon_sign(doc, 190, 190)
    for x, y, r, c in ((120, 80, 50, "club_pink"), (300, 60, 60, "club_yellow"), (480, 100, 46, "club_cyan")):
        firework(doc, x, y, r, c)
    for k, who in enumerate(("tiko", "guest1", "mara", "coral", "lani")):
        doc.add(person(who, 70 + k * 115, 335, 0.55, arms="up"))


def rebuild(doc):
    day_sky(doc, horizon=200)
    sand_floor(doc, 200)
    doc.add(person("tiko", 170, 320, 0.95, arms="up"))
    # A paint pot and a new flag for the part of the resort that gets its new look.
    doc.add(path("M340 250 L400 250 L394 310 L346 310 Z", fill="btn2_bottom", **outlined(3)))
    doc.add(ellipse(370, 250, 30, 8, fill="btn2_top", **outlined(2.5)))
    doc.add(rect(470, 130, 6, 180, fill="trunk", **outlined(1.5)))
    doc.add(path("M476 132 C500 124 520 144 546 136 L546 176 C520 184 500 164 476 172 Z", fill="coral", **outlined(2)))
    doc.add(sparkle(530, 110, 14, colour="sun"))
    doc.add(sparkle(320, 200, 10, colour="white"))


SCENES = {
    "intro_1": intro_1, "intro_2": intro_2, "intro_3": intro_3,
    "club_begin": club_begin, "club_end": club_end, "pool_begin": pool_begin, "pool_end": pool_end,
    "beach_begin": beach_begin, "beach_end": beach_end,
    "ending_1": ending_1, "ending_2": ending_2, "ending_3": ending_3, "rebuild": rebuild,
}


def comic_background():
    # Pool tiles under soft light: the comic's page.
    doc = Svg(800, 600, name="story-bg-pool")
    doc.add(rect(0, 0, 800, 600, fill="pool_light"))
    for i in range(0, 800, 40):
        for j in range(0, 600, 40):
            if (i // 40 + j // 40) % 2 == 0:
                doc.add(rect(i, j, 40, 40, fill="pool_tile_bl", fill_opacity=0.35))
    doc.add(rect(0, 0, 800, 600, fill=doc.radial([(0, "white", 0.6), (1, "white", 0)])))
    return doc


def caption_strip():
    doc = Svg(620, 110, name="comic-caption")
    doc.add(path(round_rect_path(6, 8, 606, 96, 18), fill="shadow", fill_opacity=0.25))
    doc.add(path(round_rect_path(4, 4, 606, 96, 18), fill="cream", **outlined(3)))
    return doc


def build(sink):
    for name, draw in SCENES.items():
        sink.image(f"level/story/textures/{name}.png", panel(name, draw))
    sink.image("level/story/textures/bg_pool.png", comic_background())
    sink.image("ui/comic/caption.png", caption_strip())
