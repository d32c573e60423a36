"""The loading screen: the resort at dusk seen from the sea (backgrounds/loading.png, 800 x 600;
the middle band y 300-540 stays calm for the title, the bar and the tip) and the loading bar
(ui/loading/bar.png, 480 x 24, shown from its left end as far as the level has loaded) in its
trough (ui/loading/bar_back.png, 500 x 44, centred under it)."""

import random

from _scenery import palm_tree, cloud, sparkle
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, outlined, round_rect_path

W, H = 800, 600


def background():
    doc = Svg(W, H, name="loading-bg")
    doc.add(rect(0, 0, W, 300, fill=doc.linear([(0, "club_violet"), (0.6, "coral"), (1, "sun_glow")])))
    doc.add(circle(600, 290, 70, fill="sun", fill_opacity=0.95))
    doc.add(cloud(180, 90, 220, 56, seed=3, colour=lighten("coral", 0.5), shade="coral"))
    doc.add(cloud(640, 150, 160, 40, seed=4, colour=lighten("coral", 0.55), shade="coral"))
    # The island on the horizon with its evening lights.
    doc.add(path("M120 300 C200 220 520 210 700 300 Z", fill=mix("club_night", "coral", 0.25)))
    rng = random.Random(12)
    for _ in range(24):
        doc.add(circle(220 + rng.random() * 400, 262 + rng.random() * 34, 2.2, fill="club_yellow"))
    for x, lean in ((200, 10), (520, -8)):
        doc.add(g(palm_tree(x, 286, 70, lean=lean, seed=x, line=0), opacity=0.75))
    doc.add(rect(0, 300, W, 300, fill=doc.linear([(0, darken("sea", 0.2)), (1, "sea_deep")])))
    for _ in range(60):
        y = 305 + rng.random() * 290
        doc.add(ellipse(rng.random() * W, y, 8 + (y - 300) / 8, 1.5, fill="sun_glow", fill_opacity=0.25))
    for x, y in ((90, 60), (730, 40), (420, 30)):
        doc.add(sparkle(x, y, 8, colour="sun_glow"))
    return doc


def bar():
    doc = Svg(480, 24, name="loading-bar")
    doc.add(path(round_rect_path(0, 0, 480, 24, 12), fill=doc.linear([(0, "btn_top"), (1, "btn_bottom")])))
    doc.add(path(round_rect_path(6, 3, 468, 7, 4), fill="white", fill_opacity=0.45))
    return doc


def bar_back():
    doc = Svg(500, 44, name="loading-bar-back")
    doc.add(path(round_rect_path(3, 6, 494, 36, 18), fill="shadow", fill_opacity=0.3))
    doc.add(path(round_rect_path(2, 2, 494, 36, 18), fill="cream", **outlined(3)))
    doc.add(path(round_rect_path(9, 8, 480, 24, 12), fill="cream_shade"))
    return doc


def build(sink):
    sink.image("backgrounds/loading.png", background())
    sink.image("ui/loading/bar.png", bar())
    sink.image("ui/loading/bar_back.png", bar_back())
