"""Order bubbles: the shared bubble background, and per service the "image" (what the guest wants,
ringed in the colour of its mood, with a face badge: "Normal", "Annoyed", "Impatient", "Angry") and
the "dragImage" (the wish on a teal disc with move arrows, shown while the guest is dragged).

The image and the background are drawn on canvases that share their middle, so both can sit on the
same point: the background is BUBBLE_W x BUBBLE_H with the bubble's body centred on it and the tail
below; the image is IMAGE_SIZE square.
"""

import math

from _station_kit import solid, rr, sparkle, drop_shadow, FINE, LINE, SequenceBuilder, still
from _station_items import item, ITEMS
from _station_icons import activity, thinking, badge, ACTIVITIES
from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, outlined, num

BUBBLE_W, BUBBLE_H = 76, 92
IMAGE_SIZE = 60
DRAG_SIZE = 60
C = IMAGE_SIZE / 2

MOODS = [("Normal", "leaf"), ("Annoyed", "sun"), ("Impatient", "btn_bottom"), ("Angry", "coral_dark")]


def bubble_background():
    """The speech bubble behind every order: white, ink outline, a tail down to the guest."""
    doc = Svg(BUBBLE_W, BUBBLE_H, name="bubble_background")
    cx, cy = BUBBLE_W / 2, BUBBLE_H / 2
    body = rr(cx - 32, cy - 30, 64, 60, 24)
    tail = f"M{num(cx - 14)} {num(cy + 26)} L{num(cx - 20)} {num(cy + 42)} L{num(cx - 2)} {num(cy + 28)} Z"
    doc.add(g(path(body), path(tail), fill="shadow", fill_opacity=0.28, transform="translate(2 3)"))
    doc.add(path(tail, fill="white", **outlined(LINE)))
    doc.add(path(body, fill="white", **outlined(LINE)))
    doc.add(path(f"M{num(cx - 13.5)} {num(cy + 24)} L{num(cx - 2.5)} {num(cy + 26)}", stroke="white", stroke_width=5))
    doc.add(path(f"M{num(cx + 10)} {num(cy + 30)} A24 24 0 0 0 {num(cx + 32)} {num(cy + 6)} V{num(cy + 14)} A16 16 0 0 1 {num(cx + 14)} {num(cy + 30)} Z",
                 fill="shadow", fill_opacity=0.12))
    doc.add(path(f"M{num(cx - 24)} {num(cy - 8)} Q{num(cx - 24)} {num(cy - 22)} {num(cx - 10)} {num(cy - 23)}", fill="none",
                 stroke="pool_light", stroke_width=3, stroke_linecap="round"))
    return doc


def face(cx, cy, mood, r=9, steam=0):
    colour = dict(MOODS)[mood]
    parts = [circle(cx + 1, cy + 1.5, r, fill="shadow", fill_opacity=0.3),
             circle(cx, cy, r, fill=colour, **outlined(FINE))]
    ex = r * 0.36
    if mood == "Angry":
        parts.append(path(f"M{num(cx - ex - 2.5)} {num(cy - 4)} L{num(cx - ex + 2)} {num(cy - 2)} M{num(cx + ex + 2.5)} {num(cy - 4)} L{num(cx + ex - 2)} {num(cy - 2)}",
                          stroke="ink", stroke_width=1.6, stroke_linecap="round"))
    parts.append(circle(cx - ex, cy - 0.5, 1.4, fill="ink"))
    parts.append(circle(cx + ex, cy - 0.5, 1.4, fill="ink"))
    mouth = {"Normal": f"M{num(cx - 3.5)} {num(cy + 2.5)} Q{num(cx)} {num(cy + 6)} {num(cx + 3.5)} {num(cy + 2.5)}",
             "Annoyed": f"M{num(cx - 3.5)} {num(cy + 4)} H{num(cx + 3.5)}",
             "Impatient": f"M{num(cx - 3.5)} {num(cy + 5)} Q{num(cx)} {num(cy + 2.5)} {num(cx + 3.5)} {num(cy + 5)}",
             "Angry": f"M{num(cx - 4)} {num(cy + 5.5)} Q{num(cx)} {num(cy + 1.5)} {num(cx + 4)} {num(cy + 5.5)}"}[mood]
    parts.append(path(mouth, fill="none", stroke="ink", stroke_width=1.6, stroke_linecap="round"))
    if mood == "Impatient":
        dy = steam * 2
        parts.append(path(f"M{num(cx + r * 0.9)} {num(cy - r * 0.9 + dy)} q2 3 0 5 q-2 -2 0 -5 Z", fill="pool_light",
                          **outlined(1)))
    if mood == "Angry":
        for k, dx in enumerate((-6, 6)):
            y = cy - r - 3 - steam * 2
            parts.append(circle(cx + dx, y - k, 2.6 + steam * 0.6, fill="white", stroke="ink_soft", stroke_width=1))
    return g(*parts)


def wish_icon(service, wish):
    """wish: ("item", TypeName, badge) or ("activity", Name, badge) or ("think", None, None)."""
    kind, name, extra = wish
    if kind == "item":
        icon = item(name, C, C + 19, 0.84, 3.0)
    elif kind == "activity":
        icon = activity(name, C, C, 0.95)
    else:
        icon = g(thinking(), transform=f"translate({num(C)} {num(C)}) scale(0.95)")
    if extra:
        icon = g(icon, badge(extra, 10, 12, 7.5))
    return icon


def mood_frame(icon, mood, phase=0):
    colour = dict(MOODS)[mood]
    ring_r = 25 + (1 if mood == "Angry" and phase else 0)
    dx = {"Angry": (-1.8, 1.8)[phase], "Impatient": 0}.get(mood, 0)
    tilt = {"Impatient": (-6, 6)[phase]}.get(mood, 0)
    parts = [circle(C, C, ring_r, fill=colour, fill_opacity=0.16),
             circle(C, C, ring_r, fill="none", stroke=colour, stroke_width=4),
             g(icon, transform=f"translate({num(dx)} 0) rotate({tilt} {num(C)} {num(C)})"),
             face(IMAGE_SIZE - 11, IMAGE_SIZE - 11, mood, steam=phase)]
    return g(*parts)


def bubble_image(name, service, wish):
    icon = wish_icon(service, wish)
    seq = SequenceBuilder(name, IMAGE_SIZE, IMAGE_SIZE)
    seq.add("Normal", mood_frame(icon, "Normal"), 1000, False)
    seq.add("Annoyed", mood_frame(icon, "Annoyed"), 1000, False)
    seq.add("Impatient", [mood_frame(icon, "Impatient", p) for p in (0, 1)], 260, True)
    seq.add("Angry", [mood_frame(icon, "Angry", p) for p in (0, 1)], 120, True)
    return seq.build("Normal")


def drag_image(name, service, wish):
    icon = wish_icon(service, wish)
    c = DRAG_SIZE / 2
    arrows = []
    for a in range(4):
        rot = a * 90
        arrows.append(g(path(f"M{num(c - 4)} 7 L{num(c)} 2 L{num(c + 4)} 7", fill="none", stroke="white", stroke_width=2.4,
                             stroke_linecap="round", stroke_linejoin="round"),
                        transform=f"rotate({rot} {num(c)} {num(c)})"))
    frame = g(circle(c + 1.5, c + 2.5, 27, fill="shadow", fill_opacity=0.3),
              circle(c, c, 27, fill="btn2_bottom", **outlined(LINE)),
              circle(c, c, 20, fill="white", **outlined(FINE)),
              *arrows,
              g(icon, transform=f"translate({num(c)} {num(c)}) scale(0.72) translate({num(-C)} {num(-C)})"))
    return still(name, DRAG_SIZE, DRAG_SIZE, frame)


def services_of(area):
    """Every service of an area: name -> its wish (kind, name, badge)."""
    items = {"club": {"Daiquiri": "DaiquiriItem", "CubaLibre": "CubaLibreItem", "Margarita": "MargaritaItem",
                      "ClubCooking": "ClubCookingItem", "ClubCombination": "ClubCombinationItem"},
             "pool": {"PoolOrangeJuice": "PoolOrangeJuiceItem", "PoolIceCream": "PoolIceCreamItem",
                      "PoolSuntan": "PoolSuntanItem", "PoolCooking": "PoolCookingItem",
                      "PoolCombination": "PoolCombinationItem"},
             "beach": {"BeachOrangeJuice": "BeachOrangeJuiceItem", "BeachIceCream": "BeachIceCreamItem",
                       "BeachSuntan": "BeachSuntanItem", "BeachCooking": "BeachCookingItem",
                       "BeachCombination": "BeachCombinationItem"}}[area]
    acts = {"club": ["Conga", "SquareDance", "Tango", "Dance", "Limbo", "Salsa", "LadiesNight", "SportsNight", "OpenBar"],
            "pool": ["Boat", "Swim", "Volley"],
            "beach": ["Fishing", "WaterBike", "WindSurf", "SandCastle", "Parachute", "DuneBuggy"]}[area]
    out = {}
    for service, item_type in items.items():
        out[service] = ("item", item_type, None)
        out[service + "Drag"] = ("item", item_type, "drag")
    if area in ("pool", "beach"):
        suntan = "PoolSuntan" if area == "pool" else "BeachSuntan"
        out[suntan + "Turn"] = ("item", items[suntan], "turn")
    for name in acts:
        out[name] = ("activity", name, None)
    if area == "beach":
        for name in ("WaterBike", "WindSurf", "Fishing"):
            out["Return" + name] = ("activity", name, "return")
    out[{"club": "Club", "pool": "Pool", "beach": "Beach"}[area] + "Deciding"] = ("think", None, None)
    return out


def icon_doc(name, drawing):
    """A 48 x 48 icon of an item or activity, in the icon style (shadow 1.5 right, 2.5 down)."""
    doc = Svg(48, 48, name=f"icon_{name}")
    doc.add(drop_shadow(drawing, 1.5, 2.5, 0.28))
    return doc


def item_icon(item_type):
    return icon_doc(item_type, item(item_type, 23, 44, 0.76, 3.6))


def activity_icon(name):
    return icon_doc(name, activity(name, 23, 23, 0.92))
