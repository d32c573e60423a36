"""Pictures of the screens a level pushes and of its smaller notices.

level/core/common/hud/:
- panel_objectives.png: the objectives and results panel (600 x 500, the dialogs' wooden frame),
  goal_row.png (520 x 40) behind each of up to six goal lines, stat_plate.png (124 x 52) for money,
  time, stars and score (their icons: ui/icons/coin, clock, star and icon_score.png here),
  rating_0.png, rating_1.png, rating_2.png (88 x 100): the result's badge (not won, won, won with
  every optional goal);
- pause_badge.png (96 x 96): the sun with pause bars on the pause panel (which is ui/panels/dialog_medium);
- upgrade_strip.png (800 x 70): the upgrade screen's strip with the upgrade points and the hint plate;
  continue_up/over/down/disabled.png (212 x 72): its "continue" button, the menus' orange button with a
  go-arrow at its right end (labels centred on the button sit 12 px left of the middle);
- panic_notice.png (150 x 46): the panic cooldown notice's background (an hourglass and a text plate).
Places of every text: README.md in this folder.
"""

import math

from _ui import panel, raised_control, raised_size, STATES, PAD_X, PAD_TOP, LIP
from hud._hudkit import board, plate, nail, hourglass, tick
from hud.strip import W, H, BOARD_H
from sunreef_assets.palette import lighten
from sunreef_assets.svg import (Svg, g, path, circle, ellipse, outlined, num, round_rect_path,
                                rounded_star)

OBJECTIVES = (600, 500)
GOAL_ROW = (520, 40)
STAT_PLATE = (124, 52)
RATING = (88, 100)
CONTINUE = (196, 48)       # face with its lip

# Screen rectangles of the upgrade strip's texts (x, y, w, h).
UPGRADE_GEOMETRY = {
    "upgradePointsText": (62, 12, 96, 34),
    "rollOverText": (188, 8, 380, 44),
    "continueButton": (584, -2, 212, 72),
}


def objectives_panel():
    w, h = OBJECTIVES
    doc = Svg(w + 8, h + 12, name="hud_objectives")
    doc.add(panel(doc, 2, 2, w, h))
    return doc


def goal_row():
    w, h = GOAL_ROW
    doc = Svg(w + 4, h + 4, name="hud_goal_row")
    doc.add(path(round_rect_path(2, 2, w, h, 12), fill="white", fill_opacity=0.6, **outlined(2, "cream_shade")))
    doc.add(path(round_rect_path(8, 5, w - 16, h * 0.32, 6), fill="white", fill_opacity=0.5))
    return doc


def stat_plate():
    w, h = STAT_PLATE
    doc = Svg(w + 6, h + 6, name="hud_stat_plate")
    doc.add(path(round_rect_path(4, 5, w, h, 14), fill="shadow", fill_opacity=0.18))
    doc.add(path(round_rect_path(2, 2, w, h, 14), fill=doc.linear([(0, "white"), (1, "cream")]),
                 **outlined(2.5, "wood")))
    # The icon's socket on the left.
    doc.add(circle(28, 2 + h / 2, 19, fill="cream_shade", fill_opacity=0.7))
    return doc


def score_icon():
    """48 x 48 in the interface icons' style: a trophy."""
    doc = Svg(48, 48, name="hud_icon_score")
    cup = ("M13 8 H35 V16 Q35 29 24 31 Q13 29 13 16 Z")
    handles = "M13 12 Q4 12 6 20 Q8 26 15 25 M35 12 Q44 12 42 20 Q40 26 33 25"
    base = "M20 31 H28 L29 37 H19 Z M14 37 H34 Q36 37 36 40 V42 H12 V40 Q12 37 14 37 Z"
    for d, fill in ((base, "trunk"), (cup, "btn_top")):
        doc.add(path(d, fill="shadow", fill_opacity=0.28, transform="translate(1.5 2.5)"))
    doc.add(path(handles, fill="none", stroke="ink", stroke_width=6, stroke_linecap="round"))
    doc.add(path(handles, fill="none", stroke="btn_bottom", stroke_width=2.6, stroke_linecap="round"))
    doc.add(path(base, fill=doc.linear([(0, lighten("trunk", 0.2)), (1, "trunk_dark")]), **outlined(3)))
    doc.add(path(cup, fill=doc.linear([(0, "#FFF08A"), (1, "btn_bottom")]), **outlined(3)))
    doc.add(path(rounded_star(24, 18, 6, 3, roundness=0.2), fill="white", fill_opacity=0.8))
    doc.add(path("M17 11 Q17 20 20 25", fill="none", stroke="white", stroke_width=2.2, stroke_linecap="round",
                 stroke_opacity=0.8))
    return doc


# ------------------------------------------------------------------------------------------ rating

def rays(cx, cy, r0, r1, count, colour, opacity=1.0, width=None):
    parts = []
    for i in range(count):
        a = math.radians(i * 360 / count - 90)
        da = math.radians(180 / count * 0.45)
        parts.append(path(f"M{num(cx + math.cos(a - da) * r0)} {num(cy + math.sin(a - da) * r0)} "
                          f"L{num(cx + math.cos(a) * r1)} {num(cy + math.sin(a) * r1)} "
                          f"L{num(cx + math.cos(a + da) * r0)} {num(cy + math.sin(a + da) * r0)} Z", fill=colour,
                          fill_opacity=opacity))
    return g(*parts)


def rating(level):
    """0: not won (a coral badge with a loop arrow: try again), 1: won (a teal medal with a tick),
    2: won with every optional goal (a gold medal with a star and sun rays)."""
    w, h = RATING
    doc = Svg(w, h, name=f"hud_rating_{level}")
    cx, cy, r = w / 2, 40, 28
    if level == 2:
        doc.add(rays(cx, cy, r + 2, r + 15, 16, "sun", 0.9))
    if level > 0:
        # Ribbon tails below the medal.
        col = ("btn2_bottom", "coral")[level - 1]
        for side in (-1, 1):
            d = (f"M{num(cx + side * 6)} {num(cy + 14)} L{num(cx + side * 22)} {num(cy + 50)} L{num(cx + side * 13)} "
                 f"{num(cy + 45)} L{num(cx + side * 8)} {num(cy + 55)} L{num(cx - side * 6)} {num(cy + 20)} Z")
            doc.add(path(d, fill=col, **outlined(2.5)))
    top, bottom, edge = {0: ("#FFB3A3", "coral", "coral_dark"), 1: ("btn2_top", "btn2_bottom", "btn2_edge"),
                         2: ("#FFF3A0", "btn_top", "btn_edge")}[level]
    doc.add(circle(cx + 2, cy + 3, r, fill="shadow", fill_opacity=0.3))
    doc.add(circle(cx, cy, r, fill=edge, **outlined(3)))
    doc.add(circle(cx, cy - 1.5, r - 3, fill=doc.linear([(0, top), (1, bottom)])))
    doc.add(circle(cx, cy, r, fill="none", **outlined(3)))
    doc.add(circle(cx, cy - 1, r - 8, fill="none", stroke="white", stroke_width=2, stroke_opacity=0.5,
                   stroke_dasharray="4 4"))
    if level == 2:
        doc.add(path(rounded_star(cx, cy - 1, 15, 7.5, roundness=0.2), fill="white", **outlined(2.5)))
        doc.add(path(rounded_star(cx, cy - 1, 8, 4, roundness=0.2), fill="sun_glow"))
    elif level == 1:
        doc.add(tick(cx, cy - 1, 2.6, colour="ink", width=10))
        doc.add(tick(cx, cy - 1, 2.6, colour="white", width=5.5))
    else:
        # A looping arrow: have another go.
        arc = (f"M{num(cx + 10)} {num(cy - 10)} A13 13 0 1 0 {num(cx + 13)} {num(cy + 4)}")
        doc.add(path(arc, fill="none", stroke="ink", stroke_width=9, stroke_linecap="round"))
        doc.add(path(arc, fill="none", stroke="white", stroke_width=4.5, stroke_linecap="round"))
        head = f"M{num(cx + 3)} {num(cy - 16)} L{num(cx + 17)} {num(cy - 14)} L{num(cx + 12)} {num(cy - 1)} Z"
        doc.add(path(head, fill="white", **outlined(2.5)))
    doc.add(ellipse(cx - r * 0.5, cy - r * 0.55, 6, 3.2, fill="white", fill_opacity=0.8,
                    transform=f"rotate(-35 {num(cx - r * 0.5)} {num(cy - r * 0.55)})"))
    return doc


# ------------------------------------------------------------------------------------------- pause

def pause_badge():
    doc = Svg(96, 96, name="hud_pause_badge")
    cx, cy = 48, 47
    doc.add(rays(cx, cy, 30, 45, 12, "sun", 0.95))
    doc.add(circle(cx + 2, cy + 3, 31, fill="shadow", fill_opacity=0.3))
    doc.add(circle(cx, cy, 31, fill="btn_edge", **outlined(3)))
    doc.add(circle(cx, cy - 2, 28, fill=doc.linear([(0, "#FFF08A"), (1, "btn_bottom")])))
    doc.add(circle(cx, cy, 31, fill="none", **outlined(3)))
    for x in (cx - 9, cx + 9):
        doc.add(path(round_rect_path(x - 5.5, cy - 15, 11, 30, 4), fill="white", **outlined(2.5)))
    doc.add(ellipse(cx - 17, cy - 17, 6, 3.2, fill="white", fill_opacity=0.85, transform=f"rotate(-40 {cx - 17} {cy - 17})"))
    return doc


# ----------------------------------------------------------------------------------------- upgrade

def upgrade_points_icon(doc, cx, cy, r):
    """An upgrade point: a sun coin with an arrow going up."""
    return g(circle(cx + 1.5, cy + 2.5, r, fill="shadow", fill_opacity=0.28),
             rays(cx, cy, r - 2, r + 6, 12, "btn_top"),
             circle(cx, cy, r, fill=doc.linear([(0, "#8BE07A"), (1, "leaf_dark")]), **outlined(2.5)),
             path(f"M{num(cx)} {num(cy - r * 0.62)} L{num(cx + r * 0.55)} {num(cy)} H{num(cx + r * 0.22)} "
                  f"V{num(cy + r * 0.6)} H{num(cx - r * 0.22)} V{num(cy)} H{num(cx - r * 0.55)} Z", fill="white",
                  **outlined(2)),
             ellipse(cx - r * 0.5, cy - r * 0.5, r * 0.2, r * 0.12, fill="white", fill_opacity=0.8,
                     transform=f"rotate(-40 {num(cx - r * 0.5)} {num(cy - r * 0.5)})"))


def upgrade_strip():
    doc = Svg(W, H, name="hud_upgrade_strip")
    doc.add(board(doc, -4, -4, W + 8, BOARD_H + 4, radius=16, bottom_only=True))
    x, y, w, h = UPGRADE_GEOMETRY["upgradePointsText"]
    doc.add(plate(doc, x, y, w, h, 11))
    doc.add(upgrade_points_icon(doc, x - 26, y + h / 2, 19))
    x, y, w, h = UPGRADE_GEOMETRY["rollOverText"]
    doc.add(plate(doc, x, y, w, h, 12, fill="white"))
    for nx in (174, 578):
        doc.add(nail(nx, 29))
    return doc


def continue_button(state):
    fw, fh = CONTINUE
    iw, ih = raised_size(fw, fh)
    doc = Svg(iw, ih, name=f"hud_continue_{state}")
    doc.add(raised_control(doc, PAD_X, PAD_TOP, fw, fh, state, "orange"))
    # The go-arrow in a round badge at the right end of the face.
    pushed = LIP - 1 if state == "down" else 0
    cx, cy = PAD_X + fw - 24, PAD_TOP + pushed + (fh - LIP) / 2
    disabled = state == "disabled"
    doc.add(circle(cx, cy, 14, fill="off_edge" if disabled else "btn_edge", fill_opacity=0.55))
    arrow = (f"M{num(cx - 6)} {num(cy - 5)} H{num(cx + 1)} V{num(cy - 10)} L{num(cx + 9)} {num(cy)} "
             f"L{num(cx + 1)} {num(cy + 10)} V{num(cy + 5)} H{num(cx - 6)} Z")
    doc.add(path(arrow, fill="off_top" if disabled else "white", **outlined(2.2, "ink_soft" if disabled else "ink")))
    return doc


# ------------------------------------------------------------------------------------------ panic

def panic_notice():
    w, h = 150, 46
    doc = Svg(w, h, name="hud_panic_notice")
    doc.add(path(round_rect_path(4, 6, w - 6, h - 8, 16), fill="shadow", fill_opacity=0.3))
    doc.add(path(round_rect_path(2, 2, w - 6, h - 8, 16), fill=doc.linear([(0, "white"), (1, "cream")]),
                 **outlined(2.5, "coral_dark")))
    doc.add(path(round_rect_path(8, 5, w - 30, 6, 3), fill="white", fill_opacity=0.8))
    doc.add(hourglass(doc, 24, 21, 24))
    return doc


def build(sink):
    base = "level/core/common/hud/"
    sink.image(f"{base}panel_objectives.png", objectives_panel())
    sink.image(f"{base}goal_row.png", goal_row())
    sink.image(f"{base}stat_plate.png", stat_plate())
    sink.image(f"{base}icon_score.png", score_icon())
    for level in (0, 1, 2):
        sink.image(f"{base}rating_{level}.png", rating(level))
    sink.image(f"{base}pause_badge.png", pause_badge())
    sink.image(f"{base}upgrade_strip.png", upgrade_strip())
    for state in STATES:
        sink.image(f"{base}continue_{state}.png", continue_button(state))
    sink.image(f"{base}panic_notice.png", panic_notice())
