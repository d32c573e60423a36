"""Slider rail and knob, check box states and tick, the round close button."""

import math

from _ui import STATES, raised_control, LIP
from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, round_rect_path, outlined, PathBuilder

RAIL_W = 24       # rail width; the knob image is 48 wide, so a slider script uses offset -12 to centre it
CAP_H = 14
MID_H = 8
KNOB = 40


def rail_piece(part):
    h = CAP_H if part != "mid" else MID_H
    doc = Svg(RAIL_W, h, name=f"rail_{part}")
    x, w = 3, RAIL_W - 6
    r = w / 2
    # A sunken groove: outline, dark fill, a light stripe for the far wall.
    if part == "top":
        shape = round_rect_path(x, 2, w, h - 2 + r + 4, r)
    elif part == "bot":
        shape = round_rect_path(x, -r - 4, w, h - 2 + r + 4, r)
    else:
        shape = f"M{x} -2 H{x + w} V{h + 2} H{x} Z"
    fill = doc.linear([(0, darken("wood_dark", 0.15)), (0.5, "wood_dark"), (1, "wood")], x1=0, y1=0, x2=1, y2=0)
    doc.add(path(shape, fill=fill, **outlined(2.5)))
    inner_x = x + 5
    if part == "mid":
        doc.add(rect(inner_x, 0, 3, h, fill="shadow", fill_opacity=0.35))
        doc.add(rect(x + w - 5, 0, 2, h, fill="white", fill_opacity=0.3))
    elif part == "top":
        doc.add(path(f"M{inner_x + 1.5} {h} V{r + 1} ", stroke="shadow", stroke_opacity=0.35, stroke_width=3))
    else:
        doc.add(path(f"M{inner_x + 1.5} 0 V{h - r - 1}", stroke="shadow", stroke_opacity=0.35, stroke_width=3))
    return doc


def knob(hover):
    doc = Svg(KNOB + 8, KNOB + 10, name="knob_hover" if hover else "knob")
    cx, cy, r = (KNOB + 8) / 2, KNOB / 2 + 3, KNOB / 2 - 2
    top, bottom = ("#FFE27A", "btn_top") if hover else ("btn_top", "btn_bottom")
    if hover:
        doc.add(circle(cx, cy, r + 5, fill="sun_glow", filter=doc.blur(3, 0.4)))
    doc.add(circle(cx + 1, cy + 4, r, fill="shadow", fill_opacity=0.3))
    doc.add(circle(cx, cy + 3, r, fill="btn_edge", **outlined(3)))
    doc.add(circle(cx, cy, r, fill=doc.linear([(0, top), (1, bottom)]), **outlined(3)))
    # Grip: three short ridges, so the knob reads as "grab me".
    for dx in (-6, 0, 6):
        doc.add(path(f"M{cx + dx} {cy - 6} V{cy + 6}", **outlined(2.5, "btn_edge")))
    doc.add(ellipse(cx - 7, cy - 9, 6, 3.5, fill="white", fill_opacity=0.8, transform=f"rotate(-30 {cx - 7} {cy - 9})"))
    return doc


BOX = 36


def check_box(state):
    size = BOX + 8
    doc = Svg(size, size, name=f"check_{state}")
    x = y = 4
    edge, fill_top, fill_bottom = "wood_dark", "cream_shade", "white"
    if state == "over":
        doc.add(path(round_rect_path(x - 3, y - 3, BOX + 6, BOX + 6, 12), fill="sun", fill_opacity=0.85,
                     filter=doc.blur(1.5, 0.3)))
    if state == "down":
        fill_top, fill_bottom = "wood", "cream_shade"
    if state == "disabled":
        edge, fill_top, fill_bottom = "off_edge", "off_bottom", "off_top"
    grad = doc.linear([(0, fill_top), (0.4, fill_bottom)])
    doc.add(path(round_rect_path(x, y, BOX, BOX, 9), fill=grad, **outlined(3, "ink" if state != "disabled" else "ink_soft")))
    if state != "disabled":
        doc.add(path(round_rect_path(x + 4, y + BOX - 10, BOX - 8, 5, 2.5), fill="white", fill_opacity=0.6))
    return doc


def tick():
    size = BOX + 8
    doc = Svg(size, size, name="tick")
    pb = PathBuilder().M(11, 23).L(19, 31).L(34, 9)
    doc.add(path(pb.d, fill="none", stroke="shadow", stroke_opacity=0.3, stroke_width=9, stroke_linecap="round",
                 stroke_linejoin="round", transform="translate(1.5 2.5)"))
    doc.add(path(pb.d, fill="none", stroke="ink", stroke_width=10, stroke_linecap="round", stroke_linejoin="round"))
    doc.add(path(pb.d, fill="none", stroke="leaf", stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    doc.add(path("M13 23.5 L19 29", fill="none", stroke="white", stroke_opacity=0.6, stroke_width=1.8,
                 stroke_linecap="round"))
    return doc


def close_button(state):
    d = 46
    w, h = d + 16, d + LIP + 16
    doc = Svg(w, h, name=f"close_{state}")
    doc.add(raised_control(doc, 8, 8, d, d + LIP, state, "coral", radius=d / 2))
    pushed = LIP - 1 if state == "down" else 0
    cx, cy = 8 + d / 2, 8 + pushed + (d) / 2
    arm = 9
    x_path = f"M{cx - arm} {cy - arm} L{cx + arm} {cy + arm} M{cx + arm} {cy - arm} L{cx - arm} {cy + arm}"
    ink = "ink" if state != "disabled" else "ink_soft"
    doc.add(path(x_path, fill="none", stroke=ink, stroke_width=9, stroke_linecap="round"))
    doc.add(path(x_path, fill="none", stroke="white", stroke_width=4.5, stroke_linecap="round"))
    return doc


def build(sink):
    for part in ("top", "mid", "bot"):
        sink.image(f"ui/controls/slider_rail_{part}.png", rail_piece(part))
    sink.image("ui/controls/slider_knob.png", knob(False))
    sink.image("ui/controls/slider_knob_over.png", knob(True))
    for state in STATES:
        sink.image(f"ui/controls/checkbox_{state}.png", check_box(state))
        sink.image(f"ui/controls/close_{state}.png", close_button(state))
    sink.image("ui/controls/checkbox_tick.png", tick())
