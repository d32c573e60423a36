"""The production stations: the nine item stations ("Normal", "DeliveringItem"), the three cooking
stations ("Empty", "Working", "Ready0" ... "Ready4") and the three combination stations ("Normal",
"DeliveringItem"), each at upgrade levels 1-3 plus the level-0 ghost.

Object coordinates: feet on y = 0, x = 0 in the middle. Item stations: a counter 92 px wide with its
top at y = -50, the machine on it, the round sign at the upper left and the made item appears at
ITEM_POINT on the counter's right.
"""

import math

from _station_kit import (solid, box, slab, cylinder, leg, stroke_line, ground_shadow, sparkle, rr, poly, clipped,
                          plot, music_note, FINE, LINE, GROUND, SequenceBuilder)
from _station_items import item, citrus_wheel, scoop, straw
from _station_parts import (counter, sign, post, awning, thatch, string_lights, wheel, potted_plant, fruit, fruit_pile,
                            bottle, bulb_row)
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import g, path, rect, circle, ellipse, outlined, num, PathBuilder

TOP = -50                   # counter top
ITEM_POINT = (30, -52)      # where a made item stands
SIGN = (-30, -112)
MAKER_W, MAKER_H = 116, 150
COOK_W, COOK_H = 140, 150

CANOPY = {"club": ("club_pink", "club_violet"), "pool": ("coral", "white"), "beach": ("btn2_bottom", "white")}


def canopy(area, level, x0=-50, x1=50, y=-104):
    """What rises above a station as it is upgraded: posts and an awning (thatch at the beach) at
    level 2, and string lights as well at level 3."""
    if level < 2:
        return "", ""
    back = g(post(x0 + 4, y, TOP, "trunk_dark" if area != "club" else "club_night", 4.5),
             post(x1 - 4, y, TOP, "trunk_dark" if area != "club" else "club_night", 4.5))
    if area == "beach":
        front = thatch(x0, x1, y, 22)
    elif area == "club":
        front = g(solid(rr(x0 - 4, y - 18, x1 - x0 + 8, 18, 6), "club_violet", LINE, rr(x0 - 4, y - 6, x1 - x0 + 8, 12, 0), None),
                  path(f"M{x0 + 4} {y - 9} H{x1 - 4}", stroke="club_cyan", stroke_width=7, stroke_opacity=0.35,
                       stroke_linecap="round"),
                  path(f"M{x0 + 4} {y - 9} H{x1 - 4}", stroke=lighten("club_cyan", 0.5), stroke_width=2.5,
                       stroke_linecap="round"))
    else:
        front = awning(x0, x1, y, 20, CANOPY[area])
    if level >= 3:
        front = g(front, string_lights(x0, x1, y + (12 if area != "club" else 2), sag=5, count=7))
    return back, front


# ------------------------------------------------------------------------------- machines
# Each draws on the counter top (y = TOP); phase None = idle, 0..2 = working.

def blender(cx, level, phase, colour):
    base_y = TOP - 2
    shake = (0, -1.2, 1.2)[phase] if phase is not None else 0
    jar_h = 26 + level * 3
    jar = f"M{num(cx - 11)} {num(base_y - 12 - jar_h)} L{num(cx - 8)} {num(base_y - 12)} H{num(cx + 8)} L{num(cx + 11)} {num(base_y - 12 - jar_h)} Z"
    fill_top = base_y - 12 - jar_h * (0.7 if phase is None else 0.8)
    liquid = f"M{num(cx - 10)} {num(fill_top)} L{num(cx - 8)} {num(base_y - 13)} H{num(cx + 8)} L{num(cx + 10)} {num(fill_top)} Z"
    swirl = ""
    if phase is not None:
        swirl = path(f"M{num(cx - 6)} {num(fill_top + 6 + phase * 3)} q6 -5 12 0 M{num(cx - 5)} {num(fill_top + 14 - phase * 2)} q5 4 10 0",
                     fill="none", stroke="white", stroke_width=1.6, stroke_opacity=0.8)
    body_colour = {1: "ink_soft", 2: "coral", 3: "sun"}[level]
    parts = [solid(rr(cx - 12, base_y - 13, 24, 13, 3), body_colour, LINE, rr(cx + 4, base_y - 15, 10, 17, 0), None),
             circle(cx, base_y - 6.5, 2.6, fill="white", **outlined(1)),
             path(liquid, fill=colour),
             swirl,
             path(jar, fill="white", fill_opacity=0.18, **outlined(LINE)),
             path(f"M{num(cx - 7)} {num(base_y - 14 - jar_h + 4)} V{num(base_y - 16)}", stroke="white", stroke_width=2,
                  stroke_linecap="round", stroke_opacity=0.8),
             rr_fill(cx - 12, base_y - 16 - jar_h, 24, 5, 2, "ink_soft")]
    if phase is not None:
        parts.append(path(f"M{num(cx - 18)} {num(base_y - 30)} l-4 -2 M{num(cx - 18)} {num(base_y - 22)} l-5 0 "
                          f"M{num(cx + 18)} {num(base_y - 30)} l4 -2 M{num(cx + 18)} {num(base_y - 22)} l5 0",
                          stroke="ink", stroke_width=1.6, stroke_linecap="round"))
    return g(*parts, transform=f"translate({num(shake)} 0)")


def rr_fill(x, y, w, h, r, colour, line=FINE):
    return path(rr(x, y, w, h, r), fill=colour, **outlined(line))


def tap_tower(cx, level, phase, drink):
    """A tower with taps; the working one pours a stream into a glass."""
    base_y = TOP - 2
    h = 40 + level * 4
    tower = rr(cx - 8, base_y - h, 16, h, 4)
    colour = {1: "ink_soft", 2: "club_wood_lt", 3: "sun"}[level]
    parts = [solid(tower, colour, LINE, rr(cx + 2, base_y - h - 2, 10, h + 4, 0), rr(cx - 5, base_y - h + 4, 3, h - 10, 1.5)),
             circle(cx, base_y - h + 9, 5, fill="coral", **outlined(FINE)),
             circle(cx, base_y - h + 9, 2, fill="white")]
    for side in (-1, 1):
        tx = cx + side * 10
        parts.append(path(f"M{num(cx + side * 7)} {num(base_y - 24)} H{num(tx + side * 2)} V{num(base_y - 19)}", fill="none",
                          stroke="ink", stroke_width=5, stroke_linejoin="round"))
        parts.append(path(f"M{num(cx + side * 7)} {num(base_y - 24)} H{num(tx + side * 2)} V{num(base_y - 19)}", fill="none",
                          stroke="pool_tile", stroke_width=2.4, stroke_linejoin="round"))
        parts.append(rect(tx + side * 2 - 2.5, base_y - 34, 5, 9, rx=2, fill="club_night", **outlined(1)))
    parts.append(rect(cx - 20, base_y - 4, 40, 4, rx=1.5, fill="ink_soft", **outlined(1)))
    if phase is not None:
        parts.append(path(f"M{num(cx + 12)} {num(base_y - 19)} V{num(base_y - 9)}", stroke=drink, stroke_width=2.6,
                          stroke_dasharray=f"{3 + phase} 1.5", stroke_linecap="round"))
        glass_fill = (0.3, 0.55, 0.8)[phase]
        parts.append(g(path(f"M-5 -12 L-4 0 H4 L5 -12 Z", fill="white", fill_opacity=0.3, **outlined(1.2)),
                       path(f"M-4.6 {num(-12 * glass_fill)} L-4 -0.8 H4 L4.6 {num(-12 * glass_fill)} Z", fill=drink),
                       transform=f"translate({num(cx + 12)} {num(base_y - 3)})"))
    return g(*parts)


def slush_machine(cx, level, phase, colour):
    base_y = TOP - 2
    h = 44 + level * 4
    body = rr(cx - 16, base_y - h, 32, h, 5)
    tank = rr(cx - 12, base_y - h + 5, 24, h - 22, 6)
    body_colour = {1: "pool_tile", 2: "club_cyan", 3: "club_pink"}[level]
    turn = (phase or 0) * 40
    swirl = path(f"M{num(cx - 8)} {num(base_y - h + 14)} q8 -6 16 0 q-8 6 -16 12 q8 -4 16 4", fill="none",
                 stroke=lighten(colour, 0.5), stroke_width=2.2, stroke_linecap="round",
                 transform=f"rotate({turn} {num(cx)} {num(base_y - h / 2 - 6)})")
    parts = [solid(body, body_colour, LINE, rr(cx + 6, base_y - h - 2, 14, h + 4, 0), None),
             path(tank, fill=colour),
             clipped(tank, swirl, path(f"M{num(cx - 12)} {num(base_y - h + 5)} h24 v5 h-24 Z", fill="white", fill_opacity=0.5)),
             path(tank, fill="none", **outlined(FINE)),
             path(f"M{num(cx - 8)} {num(base_y - h + 9)} v{num(h - 32)}", stroke="white", stroke_width=2,
                  stroke_opacity=0.7, stroke_linecap="round"),
             rect(cx - 3, base_y - 16, 6, 7, rx=1.5, fill="club_night", **outlined(1)),
             rect(cx - 14, base_y - 5, 28, 4, rx=1.5, fill="ink_soft", **outlined(1))]
    if phase is not None:
        parts.append(path(f"M{num(cx)} {num(base_y - 9)} V{num(base_y - 5)}", stroke=colour, stroke_width=3,
                          stroke_linecap="round"))
    return g(*parts)


def juice_jar(cx, level, phase):
    base_y = TOP - 2
    h = 34 + level * 4
    jar = f"M{num(cx - 13)} {num(base_y - h)} Q{num(cx - 15)} {num(base_y - 8)} {num(cx - 10)} {num(base_y - 6)} H{num(cx + 10)} Q{num(cx + 15)} {num(base_y - 8)} {num(cx + 13)} {num(base_y - h)} Z"
    level_y = base_y - h * (0.75 - 0.08 * (phase or 0))
    juice = f"M{num(cx - 13.5)} {num(level_y)} Q{num(cx - 15)} {num(base_y - 8)} {num(cx - 10)} {num(base_y - 7)} H{num(cx + 10)} Q{num(cx + 15)} {num(base_y - 8)} {num(cx + 13.5)} {num(level_y)} Z"
    parts = [leg(cx - 10, base_y - 6, cx - 12, base_y, "ink_soft", 3), leg(cx + 10, base_y - 6, cx + 12, base_y, "ink_soft", 3),
             path(juice, fill="btn_bottom"),
             citrus_wheel(cx - 4, level_y + 9, 5), citrus_wheel(cx + 5, level_y + 16, 4.5),
             path(jar, fill="white", fill_opacity=0.2, **outlined(LINE)),
             path(f"M{num(cx - 9)} {num(base_y - h + 5)} Q{num(cx - 11)} {num(base_y - 14)} {num(cx - 8)} {num(base_y - 10)}",
                  fill="none", stroke="white", stroke_width=2.2, stroke_linecap="round"),
             ellipse(cx, base_y - h, 14, 3.5, fill={1: "pool_tile", 2: "btn2_bottom", 3: "sun"}[level], **outlined(FINE)),
             path(f"M{num(cx + 13)} {num(base_y - 14)} h6 v4", fill="none", stroke="ink", stroke_width=4.4,
                  stroke_linejoin="round"),
             path(f"M{num(cx + 13)} {num(base_y - 14)} h6 v4", fill="none", stroke="pool_tile", stroke_width=2,
                  stroke_linejoin="round")]
    if phase is not None:
        parts.append(path(f"M{num(cx + 19)} {num(base_y - 10)} V{num(base_y - 4 + phase)}", stroke="btn_bottom",
                          stroke_width=2.4, stroke_linecap="round", stroke_dasharray="3 1.5"))
    return g(*parts)


def freezer(cx, level, phase):
    """An ice-cream freezer seen from the front: a glass top showing tubs of every colour."""
    base_y = TOP - 2
    tubs = ["cream", lighten("coral", 0.4), lighten("btn2_top", 0.35), "trunk", lighten("sun", 0.3)][:2 + level]
    w = 16 + 10 * len(tubs)
    parts = [rr_fill(cx - w / 2, base_y - 10, w, 10, 3, "pool_tile", FINE)]
    for i, colour in enumerate(tubs):
        tx = cx - w / 2 + 8 + i * 10
        parts.append(ellipse(tx, base_y - 11, 4.8, 3, fill=colour, **outlined(1)))
        parts.append(path(f"M{num(tx - 3)} {num(base_y - 12)} q3 -3 6 0", fill="none", stroke="white", stroke_width=1.2))
    lid_open = phase is not None
    if lid_open:
        parts.append(path(f"M{num(cx - w / 2)} {num(base_y - 11)} L{num(cx - w / 2 + 4)} {num(base_y - 30)} H{num(cx + w / 2 - 4)} L{num(cx + w / 2)} {num(base_y - 11)}",
                          fill="pool_light", fill_opacity=0.35, **outlined(FINE)))
        sx = cx - w / 2 + 12 + phase * 8
        parts.append(g(path(f"M{num(sx)} {num(base_y - 16)} l10 -14", stroke="ink", stroke_width=4.6, stroke_linecap="round"),
                       path(f"M{num(sx)} {num(base_y - 16)} l10 -14", stroke="pool_tile", stroke_width=2.2, stroke_linecap="round"),
                       circle(sx, base_y - 16, 4.5, fill=tubs[phase % len(tubs)], **outlined(1))))
    else:
        parts.append(path(rr(cx - w / 2, base_y - 14, w, 5, 2), fill="pool_light", fill_opacity=0.5, **outlined(FINE)))
    # a stack of cones or cups beside it
    parts.append(g(*[path(f"M{num(cx + w / 2 + 4)} {num(base_y - 20 + k * 5)} l4 9 l4 -9 Z", fill="sand_shade", **outlined(1))
                     for k in range(3)]))
    return g(*parts)


def lotion_rack(cx, level, phase, beach=False):
    base_y = TOP - 2
    colours = ["btn2_bottom", "btn_top", "coral", "leaf", "club_cyan"][:2 + level]
    shelf_w = 14 + 9 * len(colours)
    parts = [rr_fill(cx - shelf_w / 2 - 2, base_y - 34, 4, 34, 1.5, "trunk", FINE),
             rr_fill(cx + shelf_w / 2 - 2, base_y - 34, 4, 34, 1.5, "trunk", FINE),
             rr_fill(cx - shelf_w / 2 - 4, base_y - 20, shelf_w + 8, 4, 1.5, "wood", FINE)]
    for i, colour in enumerate(colours):
        bx = cx - shelf_w / 2 + 8 + i * 9
        parts.append(bottle(bx, base_y - 20, colour, h=14, label="white"))
        parts.append(bottle(bx, base_y, colour, h=14, label="white"))
    # the big pump dispenser: pressed while working
    press = (0, 3, 1)[phase] if phase is not None else 0
    dx = cx + shelf_w / 2 + 13
    parts.append(g(rr_fill(dx - 3, base_y - 40 + press, 6, 8, 1.5, "white"),
                   path(f"M{num(dx)} {num(base_y - 40 + press)} v-4 h8 v3", fill="none", stroke="ink", stroke_width=4.2,
                        stroke_linejoin="round"),
                   path(f"M{num(dx)} {num(base_y - 40 + press)} v-4 h8 v3", fill="none", stroke="white", stroke_width=1.8,
                        stroke_linejoin="round"),
                   solid(rr(dx - 9, base_y - 32, 18, 32, 5), "btn_top" if beach else "btn2_bottom", LINE,
                         rr(dx + 3, base_y - 34, 10, 36, 0), rr(dx - 6, base_y - 28, 3, 20, 1.5)),
                   circle(dx, base_y - 17, 5, fill="sun", stroke="btn_edge", stroke_width=1)))
    if phase is not None:
        parts.append(circle(dx + 9, base_y - 34 + press + phase * 3, 2.2, fill="white", **outlined(1)))
    return g(*parts)


def press(cx, level, phase):
    """A hand juice press with a lever over a glass."""
    base_y = TOP - 2
    lever = (0, 14, 26)[phase] if phase is not None else 0
    metal = {1: "ink_soft", 2: "btn2_bottom", 3: "sun"}[level]
    parts = [rr_fill(cx - 12, base_y - 5, 24, 5, 2, metal),
             stroke_line(f"M{num(cx - 8)} {num(base_y - 4)} V{num(base_y - 42)}", metal, 4),
             g(stroke_line(f"M{num(cx - 8)} {num(base_y - 40)} l28 -8", metal, 3.6),
               circle(cx + 20, base_y - 48, 3.4, fill="coral", **outlined(1)),
               transform=f"rotate({lever} {num(cx - 8)} {num(base_y - 40)})"),
             path(f"M{num(cx - 4)} {num(base_y - 30)} h14 l-3 6 h-8 Z", fill="pool_tile", **outlined(FINE)),
             fruit(cx + 3, base_y - 34, 5),
             g(path("M-5 -13 L-4 0 H4 L5 -13 Z", fill="white", fill_opacity=0.3, **outlined(1.2)),
               path(f"M-4.5 {num(-4 - (phase or 0) * 3)} L-4 -0.8 H4 L4.5 {num(-4 - (phase or 0) * 3)} Z", fill="btn_bottom"),
               transform=f"translate({num(cx + 3)} {num(base_y - 6)})")]
    if phase is not None:
        parts.append(path(f"M{num(cx + 3)} {num(base_y - 24)} V{num(base_y - 18)}", stroke="btn_bottom", stroke_width=2.2,
                          stroke_dasharray="2 1.5"))
    return g(*parts)


def strawberry_bowl(cx, base):
    return g(path(f"M{num(cx - 11)} {num(base - 9)} Q{num(cx)} {num(base + 3)} {num(cx + 11)} {num(base - 9)} Z", fill="pool_tile", **outlined(FINE)),
             *[path(f"M{num(x)} {num(base - 9)} c-3 -4 -1 -7 2 -6 c3 -1 5 2 2 6 l-2 2 Z", fill="coral_dark", **outlined(1))
               for x in (cx - 5, cx + 1, cx + 6)],
             *[path(f"M{num(x - 1)} {num(base - 15)} l1.5 -2 l1.5 2", fill="leaf", stroke="leaf_dark", stroke_width=0.8)
               for x in (cx - 4, cx + 2)])


ITEM_MAKERS = {
    # station type: (area, item type, machine, props drawn at the counter's right at level >= 2)
    "DaiquiriStation": ("club", "DaiquiriItem", lambda l, p: blender(-2, l, p, lighten("coral", 0.12)),
                        lambda l: strawberry_bowl(30, TOP - 2)),
    "CubaLibreStation": ("club", "CubaLibreItem", lambda l, p: tap_tower(-4, l, p, mix("club_wood", "btn_edge", 0.35)),
                         lambda l: g(bottle(24, TOP - 2, "club_wood_lt", 26), bottle(36, TOP - 2, "leaf_dark", 22))),
    "MargaritaStation": ("club", "MargaritaItem", lambda l, p: slush_machine(-2, l, p, lighten("leaf", 0.3)),
                         lambda l: g(fruit(26, TOP - 7, 5.5, "leaf"), fruit(36, TOP - 6, 5, "leaf", leaf=False))),
    "PoolOrangeJuiceStation": ("pool", "PoolOrangeJuiceItem", lambda l, p: juice_jar(-2, l, p),
                               lambda l: fruit_pile(30, TOP - 2, "btn_bottom", 5, 5)),
    "PoolIceCreamStation": ("pool", "PoolIceCreamItem", lambda l, p: freezer(-6, l, p),
                            lambda l: ""),
    "PoolSuntanStation": ("pool", "PoolSuntanItem", lambda l, p: lotion_rack(-12, l, p),
                          lambda l: ""),
    "BeachOrangeJuiceStation": ("beach", "BeachOrangeJuiceItem", lambda l, p: press(-6, l, p),
                                lambda l: fruit_pile(28, TOP - 2, "btn_bottom", 6, 5)),
    "BeachIceCreamStation": ("beach", "BeachIceCreamItem", lambda l, p: freezer(-6, l, p),
                             lambda l: ""),
    "BeachSuntanStation": ("beach", "BeachSuntanItem", lambda l, p: lotion_rack(-12, l, p, beach=True),
                           lambda l: ""),
}


def item_station(kind, level, phase=None):
    area, item_type, machine, props = ITEM_MAKERS[kind]
    back, front = canopy(area, level)
    parts = [back]
    if kind == "BeachIceCreamStation":
        parts.append(ice_cream_cart(level))
    else:
        parts.append(counter(area, level))
    parts.append(machine(level, phase))
    if level >= 2:
        parts.append(props(level))
    if phase is not None:
        parts.append(item(item_type, ITEM_POINT[0], ITEM_POINT[1], 0.85, 2.6))
    parts.append(front)
    if level == 1:
        parts.append(post(SIGN[0], SIGN[1], TOP - 6, "trunk_dark", 4))
    parts.append(sign(SIGN[0], SIGN[1], item_type, area, level))
    if level >= 3:
        parts.append(potted_plant(46, 0, 0.8, pot={"club": "club_purple", "pool": "pool_terra", "beach": "coral"}[area]))
    return g(*parts)


def ice_cream_cart(level):
    """The beach's ice-cream station is a push cart on wheels."""
    body = {1: "pool_tile", 2: "btn2_top", 3: "club_pink"}[level]
    parts = [ground_shadow(0, 0, 50, 5),
             stroke_line(f"M40 {TOP + 8} L58 {TOP - 8}", "ink_soft", 3.5),
             solid(rr(-46, TOP, 92, -TOP - 12, 6), body, LINE, rr(24, TOP - 2, 26, -TOP, 0), rr(-42, TOP + 6, 4, 22, 2),
                   extra=[path(f"M-46 {TOP + 16} H46", stroke="white", stroke_width=6, stroke_opacity=0.8),
                          circle(-14, TOP + 24, 8, fill="white", stroke="ink", stroke_width=1)]),
             item("BeachIceCreamItem", -14, TOP + 32, 0.38, 3),
             wheel(-30, -9, 9), wheel(30, -9, 9),
             slab(-49, TOP - 6, 98, 9, "pool_tile")]
    return g(*parts)


# ------------------------------------------------------------------------------- cooking

COOKERS = {
    "ClubCookingStation": ("club", "ClubCookingItem"),
    "PoolCookingStation": ("pool", "PoolCookingItem"),
    "BeachCookingStation": ("beach", "BeachCookingItem"),
}
COOK_TOP = -46
SHELF_X = 40                # the dish shelf's middle
BAR_POS = (60, -78)         # where the progress bar goes (barX, barY)


def flames(cx, base, w, phase, big=True):
    out = []
    for k in range(3):
        x = cx - w / 3 + k * w / 3
        h = (10 + 6 * ((k + phase) % 3)) * (1.0 if big else 0.6)
        d = f"M{num(x - 5)} {num(base)} Q{num(x - 6)} {num(base - h * 0.6)} {num(x)} {num(base - h)} Q{num(x + 6)} {num(base - h * 0.6)} {num(x + 5)} {num(base)} Z"
        out.append(path(d, fill="btn_bottom", **outlined(1.2)))
        out.append(path(f"M{num(x - 2.5)} {num(base)} Q{num(x - 3)} {num(base - h * 0.35)} {num(x)} {num(base - h * 0.6)} Q{num(x + 3)} {num(base - h * 0.35)} {num(x + 2.5)} {num(base)} Z",
                        fill="sun"))
    return g(*out)


def pizza_oven(level, state, phase):
    """state: "empty", "working" or "ready"."""
    brick = {1: "coral_dark", 2: "pool_terra", 3: "club_purple"}[level]
    w = 64 + level * 4
    dome = f"M{num(-w / 2 - 8)} {COOK_TOP} Q{num(-w / 2 - 6)} {COOK_TOP - 58} 0 {COOK_TOP - 60} Q{num(w / 2 + 6)} {COOK_TOP - 58} {num(w / 2 - 8 + 8)} {COOK_TOP} Z"
    mouth = f"M-16 {COOK_TOP} V{COOK_TOP - 16} Q-16 {COOK_TOP - 30} 0 {COOK_TOP - 30} Q16 {COOK_TOP - 30} 16 {COOK_TOP - 16} V{COOK_TOP} Z"
    bricks = " ".join(f"M{num(-w / 2 + 2)} {COOK_TOP - 12 * k} H{num(w / 2 - 2)}" for k in range(1, 5))
    bricks += " " + " ".join(f"M{x} {COOK_TOP - 12 * k} v-12" for k in range(1, 5) for x in range(-w // 2 + 8 + (k % 2) * 8, w // 2, 16))
    inner = {"empty": "club_night", "working": "btn_edge", "ready": mix("club_night", "btn_edge", 0.45)}[state]
    parts = [solid(dome, brick, LINE, f"M14 {COOK_TOP - 70} H60 V10 H14 Z", f"M-26 {COOK_TOP - 30} Q-22 {COOK_TOP - 50} -4 {COOK_TOP - 54} L-4 {COOK_TOP - 50} Q-18 {COOK_TOP - 46} -22 {COOK_TOP - 30} Z",
                   extra=[path(bricks, stroke=darken(brick, 0.35), stroke_width=1.3)]),
             path(mouth, fill=inner, **outlined(LINE))]
    if state == "working":
        parts.append(flames(0, COOK_TOP - 2, 26, phase))
        parts.append(ellipse(0, COOK_TOP - 10, 14, 9, fill="sun_glow", fill_opacity=0.35))
    elif state == "ready":
        parts.append(g(*[circle(x, COOK_TOP - 3, 2.5, fill="btn_bottom", **outlined(0.8)) for x in (-7, 0, 7)]))
    parts.append(path(f"M-18 {COOK_TOP - 16} Q-18 {COOK_TOP - 33} 0 {COOK_TOP - 33} Q18 {COOK_TOP - 33} 18 {COOK_TOP - 16}",
                      fill="none", stroke="sand_shade" if level < 3 else "sun", stroke_width=4))
    # the chimney
    parts.insert(0, solid(rr(10, COOK_TOP - 76, 12, 24, 2), darken(brick, 0.1), LINE, rr(17, COOK_TOP - 78, 7, 28, 0), None))
    if level >= 3:
        parts.append(path(f"M-34 {COOK_TOP - 6} Q-30 {COOK_TOP - 58} 0 {COOK_TOP - 62} Q30 {COOK_TOP - 58} 34 {COOK_TOP - 6}",
                          fill="none", stroke="club_pink", stroke_width=2.5, stroke_opacity=0.9))
    return g(*parts)


def grill(level, state, phase, beach=False):
    """A barbecue on legs (pool) or a fire pit with a grate (beach)."""
    parts = []
    if beach:
        if level == 1:
            # half an oil drum on crossed legs
            parts.append(leg(-26, COOK_TOP + 14, -16, 0, "trunk_dark", 4))
            parts.append(leg(-14, COOK_TOP + 14, -28, 0, "trunk_dark", 4))
            parts.append(leg(26, COOK_TOP + 14, 16, 0, "trunk_dark", 4))
            parts.append(leg(14, COOK_TOP + 14, 28, 0, "trunk_dark", 4))
            drum = f"M-34 {COOK_TOP} Q-33 {COOK_TOP + 24} 0 {COOK_TOP + 26} Q33 {COOK_TOP + 24} 34 {COOK_TOP} Z"
            parts.append(solid(drum, "coral", LINE, f"M12 {COOK_TOP - 4} H40 V{COOK_TOP + 30} H12 Z", None,
                               extra=[path(f"M-20 {COOK_TOP + 2} V{COOK_TOP + 22} M0 {COOK_TOP + 2} V{COOK_TOP + 26} M20 {COOK_TOP + 2} V{COOK_TOP + 22}",
                                           stroke=darken("coral", 0.3), stroke_width=2)]))
        else:
            parts.append(solid(rr(-38, COOK_TOP + 6, 76, -COOK_TOP - 12, 8), "beach_rock" if level == 2 else "coral",
                               LINE, rr(20, COOK_TOP + 4, 24, -COOK_TOP, 0), rr(-34, COOK_TOP + 12, 4, 20, 2),
                               extra=[path(f"M-38 {COOK_TOP + 22} H38", stroke="sun", stroke_width=4)] if level == 3 else
                               [path(f"M-38 {COOK_TOP + 20} H38 M-20 {COOK_TOP + 6} V{COOK_TOP + 20} M10 {COOK_TOP + 6} V{COOK_TOP + 20} M-6 {COOK_TOP + 20} V-6 M24 {COOK_TOP + 20} V-6",
                                     stroke=darken("beach_rock", 0.3), stroke_width=1.5)]))
        fire_base = COOK_TOP + (6 if level >= 2 else 2)
    else:
        body = {1: "ink_soft", 2: "coral_dark", 3: "btn2_bottom"}[level]
        parts.append(leg(-24, COOK_TOP + 8, -30, 0, "ink_soft", 4))
        parts.append(leg(24, COOK_TOP + 8, 30, 0, "ink_soft", 4))
        bowl = f"M-34 {COOK_TOP} Q-32 {COOK_TOP + 22} 0 {COOK_TOP + 24} Q32 {COOK_TOP + 22} 34 {COOK_TOP} Z"
        parts.append(solid(bowl, body, LINE, f"M12 {COOK_TOP - 4} H40 V{COOK_TOP + 30} H12 Z", f"M-28 {COOK_TOP + 4} Q-26 {COOK_TOP + 14} -16 {COOK_TOP + 18} L-15 {COOK_TOP + 15} Q-23 {COOK_TOP + 11} -25 {COOK_TOP + 4} Z"))
        if level >= 2:
            parts.append(g(wheel(-30, -6, 6), wheel(30, -6, 6)))
        fire_base = COOK_TOP + 2
        if level >= 3:
            hood = f"M-34 {COOK_TOP - 2} Q-34 {COOK_TOP - 34} 0 {COOK_TOP - 36} Q34 {COOK_TOP - 34} 34 {COOK_TOP - 2} Z"
            parts.insert(0, g(solid(hood, body, LINE, f"M12 {COOK_TOP - 40} H40 V{COOK_TOP} H12 Z", None),
                              rr_fill(-6, COOK_TOP - 38, 12, 4, 2, "sun"),
                              circle(-16, COOK_TOP - 18, 3, fill="sun", **outlined(1)),
                              transform=f"translate(0 -14)"))
    coals = "club_night" if state == "empty" else ("btn_edge" if state == "working" else mix("club_night", "btn_edge", 0.5))
    parts.append(ellipse(0, fire_base - 2, 30, 6, fill=coals, **outlined(FINE)))
    if state == "working":
        parts.append(flames(0, fire_base - 3, 40, phase, big=False))
    # grate
    bars = " ".join(f"M{x} {fire_base - 8} v5" for x in range(-26, 27, 6))
    parts.append(path(f"M-30 {fire_base - 5} H30", stroke="ink", stroke_width=3.5, stroke_linecap="round"))
    parts.append(path(bars, stroke="ink", stroke_width=1.6))
    if state == "working":
        dish = "PoolCookingItem" if not beach else "BeachCookingItem"
        parts.append(item(dish, -10, fire_base - 4, 0.55, 3.2))
        parts.append(item(dish, 12, fire_base - 4, 0.55, 3.2))
    return g(*parts)


def dish_shelf(area, level, count, wide=False):
    """The side table where the cooked dishes wait: 0 to 4 of them."""
    x = SHELF_X
    item_type = COOKERS[[k for k, v in COOKERS.items() if v[0] == area][0]][1]
    top = -32
    wood = {"club": "club_wood", "pool": "trunk", "beach": "beach_thatch"}[area]
    parts = [ground_shadow(x, 0, 24, 4),
             leg(x - 19, top, x - 20, 0, darken(wood, 0.2), 4), leg(x + 19, top, x + 20, 0, darken(wood, 0.2), 4),
             slab(x - 25, top - 4, 50, 8, wood)]
    spots = [(x - 11, top - 1), (x + 11, top - 1), (x, top - 10), (x, top - 19)]
    for i in range(count):
        sx, sy = spots[i]
        parts.append(item(item_type, sx, sy, 0.78, 3.0))
    if count:
        parts.append(sparkle(x + 22, top - 34, 5.5, "white", line=1))
        parts.append(path(f"M{x - 6} {top - 34 - count * 4} q-3 -4 0 -8 q3 -4 0 -8 M{x + 4} {top - 32 - count * 4} q-3 -4 0 -8 q3 -4 0 -8",
                          fill="none", stroke="white", stroke_width=2, stroke_linecap="round", stroke_opacity=0.85))
    return g(*parts)


def cooking_station(kind, level, state, phase=0, dishes=0):
    area, _ = COOKERS[kind]
    back, front = canopy(area, level, x0=-52, x1=58, y=-108)
    if area == "club":
        cooker = g(counter("club", level, x0=-48, x1=16, top=COOK_TOP), shift_x(pizza_oven(level, state, phase), -16))
    elif area == "pool":
        cooker = shift_x(grill(level, state, phase), -18)
    else:
        cooker = shift_x(grill(level, state, phase, beach=True), -18)
    parts = [back, dish_shelf(area, level, dishes), cooker, front]
    dish = COOKERS[kind][1]
    if level == 1:
        parts.append(post(SHELF_X + 8, -98, -36, "trunk_dark", 4))
    parts.append(sign(SHELF_X + 8, -98, dish, area, level, r=18))
    if level >= 3:
        parts.append(potted_plant(-56, 0, 0.75, pot={"club": "club_purple", "pool": "pool_terra", "beach": "coral"}[area]))
    return g(*parts)


def shift_x(fragment, dx):
    return g(fragment, transform=f"translate({dx} 0)")


# ---------------------------------------------------------------------------- combination

COMBINERS = {
    "ClubCombinationStation": ("club", "ClubCombinationItem"),
    "PoolCombinationStation": ("pool", "PoolCombinationItem"),
    "BeachCombinationStation": ("beach", "BeachCombinationItem"),
}


def shaker(cx, level, phase):
    base_y = TOP - 2
    tilt = (0, -25, 25)[phase] if phase is not None else 0
    lift = 8 if phase is not None else 0
    metal = {1: "off_bottom", 2: "pool_tile", 3: "sun"}[level]
    body = f"M{num(cx - 9)} {num(base_y)} L{num(cx - 11)} {num(base_y - 26)} H{num(cx + 11)} L{num(cx + 9)} {num(base_y)} Z"
    cap = f"M{num(cx - 10)} {num(base_y - 26)} L{num(cx - 6)} {num(base_y - 36)} H{num(cx + 6)} L{num(cx + 10)} {num(base_y - 26)} Z"
    s = g(solid(body, metal, LINE, f"M{num(cx + 3)} {num(base_y - 30)} H{num(cx + 14)} V{num(base_y + 2)} H{num(cx + 3)} Z",
                f"M{num(cx - 7)} {num(base_y - 4)} L{num(cx - 8.5)} {num(base_y - 22)} H{num(cx - 6)} L{num(cx - 4.5)} {num(base_y - 4)} Z"),
          solid(cap, lighten(metal, 0.1), LINE, None, None),
          rr_fill(cx - 3, base_y - 41, 6, 5, 2, metal),
          transform=f"translate(0 {-lift}) rotate({tilt} {num(cx)} {num(base_y - 18)})")
    parts = [s]
    if phase is not None:
        parts.append(path(f"M{num(cx - 20)} {num(base_y - 40)} q-4 6 0 12 M{num(cx + 20)} {num(base_y - 40)} q4 6 0 12",
                          fill="none", stroke="ink", stroke_width=1.6, stroke_linecap="round"))
        parts.append(sparkle(cx + 18 - phase * 10, base_y - 50, 4, "white", line=1))
    return g(*parts)


def soda_fountain(cx, level, phase):
    base_y = TOP - 2
    colours = ["btn_bottom", "coral", "leaf", "club_cyan"][:1 + level]
    w = 22 + 10 * len(colours)
    parts = [solid(rr(cx - w / 2, base_y - 46, w, 46, 6), {1: "pool_tile", 2: "coral", 3: "btn2_bottom"}[level], LINE,
                   rr(cx + w / 2 - 10, base_y - 48, 12, 50, 0), rr(cx - w / 2 + 4, base_y - 42, 3, 30, 1.5)),
             rr_fill(cx - w / 2 + 4, base_y - 42, w - 8, 12, 3, "white")]
    for i, colour in enumerate(colours):
        tx = cx - w / 2 + 13 + i * 10
        parts.append(circle(tx, base_y - 36, 3.6, fill=colour, **outlined(1)))
        parts.append(rect(tx - 2, base_y - 28, 4, 8, rx=1.5, fill="ink_soft", **outlined(1)))
    parts.append(rr_fill(cx - w / 2 + 2, base_y - 6, w - 4, 5, 2, "ink_soft"))
    if phase is not None:
        tx = cx - w / 2 + 13
        parts.append(path(f"M{num(tx)} {num(base_y - 20)} V{num(base_y - 10)}", stroke="btn_bottom", stroke_width=2.6,
                          stroke_dasharray=f"{2 + phase} 1.5"))
        parts.append(scoop(cx + w / 2 - 12, base_y - 22 - phase * 2, 6, "cream"))
    return g(*parts)


def pineapple_blender(cx, level, phase):
    return g(blender(cx, level, phase, "btn_top"),
             fruit(cx + 28, TOP - 9, 7, "btn_top", leaf=True) if level >= 2 else "")


def combination_station(kind, level, phase=None):
    area, item_type = COMBINERS[kind]
    back, front = canopy(area, level)
    machine = {"club": lambda: shaker(-4, level, phase), "pool": lambda: soda_fountain(-6, level, phase),
               "beach": lambda: pineapple_blender(-8, level, phase)}[area]()
    parts = [back, counter(area, level), machine]
    if phase is not None:
        parts.append(item(item_type, ITEM_POINT[0], ITEM_POINT[1], 0.85, 2.6))
    elif level >= 2:
        parts.append(item(item_type, ITEM_POINT[0], ITEM_POINT[1], 0.75, 2.8))
    parts.append(front)
    if level == 1:
        parts.append(post(SIGN[0], SIGN[1], TOP - 6, "trunk_dark", 4))
    parts.append(sign(SIGN[0], SIGN[1], item_type, area, level))
    if level >= 3:
        parts.append(potted_plant(46, 0, 0.8, pot={"club": "club_purple", "pool": "pool_terra", "beach": "coral"}[area]))
    return g(*parts)


# ------------------------------------------------------------------------------ sequences

def _place(w, h):
    return lambda frag: g(frag, transform=f"translate({w // 2} {h - GROUND})")


def maker_sequences(kind, name):
    place = _place(MAKER_W, MAKER_H)
    out = []
    for level in (0, 1, 2, 3):
        seq = SequenceBuilder(f"{name}_{level}", MAKER_W, MAKER_H)
        draw = item_station if kind in ITEM_MAKERS else combination_station
        if level == 0:
            seq.add("Normal", place(plot(0, 0, 48)), 1000, False)
        else:
            seq.add("Normal", place(draw(kind, level)), 1000, False)
            seq.add("DeliveringItem", [place(draw(kind, level, p)) for p in (1, 2)], 130, True)
        out.append(seq.build("Normal"))
    return out


def cooking_sequences(kind, name, max_dishes=4):
    place = _place(COOK_W, COOK_H)
    out = []
    for level in (0, 1, 2, 3):
        seq = SequenceBuilder(f"{name}_{level}", COOK_W, COOK_H)
        if level == 0:
            seq.add("Empty", place(plot(0, 0, 56)), 1000, False)
            out.append(seq.build())
            continue
        empty = place(cooking_station(kind, level, "empty"))
        seq.add("Empty", empty, 1000, False)
        seq.add("Working", [place(cooking_station(kind, level, "working", p)) for p in (0, 1)], 150, True)
        seq.add("Ready0", empty, 1000, False)
        for n in range(1, max_dishes + 1):
            seq.add(f"Ready{n}", place(cooking_station(kind, level, "ready", 0, n)), 1000, False)
        out.append(seq.build("Empty"))
    return out
