"""Dialog panels, title ribbons, the name-entry field and list rows."""

from _ui import panel, ribbon, LIP
from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import Svg, g, path, rect, circle, round_rect_path, outlined

# name: (panel width, panel height); the image adds 6 px right and 10 px below for the shadow.
PANELS = {
    "dialog_large": (560, 420),    # player list, options, credits
    "dialog_medium": (480, 330),   # name entry, notices
    "dialog_small": (420, 240),    # yes/no questions (quit, delete)
}

RIBBONS = {"ribbon": ("coral", 340, 58), "ribbon_teal": ("btn2_bottom", 340, 58)}


def panel_image(name, w, h):
    doc = Svg(w + 8, h + 12, name=name)
    doc.add(panel(doc, 2, 2, w, h))
    return doc


def ribbon_image(name, colour, w, h):
    tail = h * 0.55
    iw, ih = int(w + 2 * tail + 30), int(h + h * 0.28 + 12)
    doc = Svg(iw, ih, name=name)
    doc.add(ribbon(doc, iw / 2, 4, w, h, colour))
    return doc


def field_image(name, w, h, focused):
    """A sunken white entry box; the focused one gets a sunny rim."""
    doc = Svg(w + 8, h + 8, name=name)
    x, y = 4, 4
    parts = []
    if focused:
        parts.append(path(round_rect_path(x - 3, y - 3, w + 6, h + 6, 14), fill="sun", fill_opacity=0.9))
    parts.append(path(round_rect_path(x, y, w, h, 12), fill="white", **outlined(2.5, "wood_dark")))
    inner = doc.linear([(0, "cream_shade"), (0.35, "white")])
    parts.append(path(round_rect_path(x + 3, y + 3, w - 6, h - 6, 9), fill=inner))
    doc.add(g(*parts))
    return doc


def list_row_image(name, w, h, state):
    """A row of the player list: normal (paper), over (warm), selected (sunny with a marker)."""
    doc = Svg(w + 8, h + 8, name=name)
    x, y = 4, 3
    fills = {"up": ("#FFFFFF", 0.55, "cream_shade"), "over": ("sun_glow", 1.0, "wood"),
             "selected": ("sun", 1.0, "btn_edge")}
    fill, opacity, edge = fills[state]
    parts = [path(round_rect_path(x, y, w, h, 12), fill=fill, fill_opacity=opacity,
                  **outlined(2 if state == "up" else 2.5, edge))]
    if state != "up":
        gloss = doc.linear([(0, "white", 0.7), (1, "white", 0.0)])
        parts.append(path(round_rect_path(x + 6, y + 4, w - 12, h * 0.4, 8), fill=gloss))
    if state == "selected":
        # A little sun badge on the left marks the chosen player.
        cx, cy = x + 24, y + h / 2
        for i in range(8):
            parts.append(path(f"M{cx} {cy - 15} L{cx + 3.2} {cy - 9} L{cx - 3.2} {cy - 9} Z", fill="btn_bottom",
                              transform=f"rotate({i * 45} {cx} {cy})", **outlined(1.2, "btn_edge")))
        parts.append(circle(cx, cy, 8.5, fill="#FFF2A0", **outlined(2, "btn_edge")))
    doc.add(g(*parts))
    return doc


def build(sink):
    for name, (w, h) in PANELS.items():
        sink.image(f"ui/panels/{name}.png", panel_image(name, w, h))
    for name, (colour, w, h) in RIBBONS.items():
        sink.image(f"ui/panels/{name}.png", ribbon_image(name, colour, w, h))
    sink.image("ui/panels/field.png", field_image("field", 320, 48, False))
    sink.image("ui/panels/field_focus.png", field_image("field_focus", 320, 48, True))
    for state in ("up", "over", "selected"):
        sink.image(f"ui/panels/list_row_{state}.png", list_row_image(f"row_{state}", 360, 46, state))
