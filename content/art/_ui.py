"""Shared drawing of the interface pieces (buttons, panels, fields), so every screen matches.

Conventions (docs/art-direction.md): 3 px ink outline on controls, a 4 px coloured lip under raised
controls, a crisp 30% shadow, a glossy top half; hover = brighter with a warm glow, pressed = pushed
down onto the lip, disabled = warm grey with a soft outline.
"""

from sunreef_assets.palette import lighten, darken, mix
from sunreef_assets.svg import Svg, g, path, rect, circle, ellipse, round_rect_path, outlined, num

STATES = ("up", "over", "down", "disabled")

VARIANTS = {
    "orange": ("btn_top", "btn_bottom", "btn_edge"),
    "teal": ("btn2_top", "btn2_bottom", "btn2_edge"),
    "coral": ("#FF9A7E", "coral", "coral_dark"),
}

LIP = 6          # depth of a raised control
SHADOW = 4       # shadow offset below the lip
PAD_X = 8        # transparent margin left and right (room for the hover glow)
PAD_BOTTOM = 9   # room for the shadow and the glow
PAD_TOP = PAD_BOTTOM + LIP   # so that the face (without the lip) is centred in the image


def raised_size(w, h):
    """Image size of a raised control whose face plus lip is w x h."""
    return w + 2 * PAD_X, h + PAD_TOP + PAD_BOTTOM


def raised_control(doc, x, y, w, h, state, variant="orange", radius=None, outline=3):
    """A raised pill at (x, y) (top of the face), w x h including the lip. Returns SVG text."""
    top, bottom, edge = VARIANTS[variant]
    radius = h * 0.42 if radius is None else radius
    ink = "ink"
    if state == "disabled":
        top, bottom, edge, ink = "off_top", "off_bottom", "off_edge", "ink_soft"
    elif state == "over":
        top, bottom = lighten(top, 0.35), lighten(bottom, 0.22)
    elif state == "down":
        top, bottom = darken(bottom, 0.04), mix(bottom, top, 0.35)

    pushed = LIP - 1 if state == "down" else 0
    face_h = h - LIP
    parts = []
    # Shadow on the ground: it stays put while the face moves down.
    shadow_off = SHADOW if state != "down" else 1
    parts.append(path(round_rect_path(x + 2, y + LIP + shadow_off + 1, w - 4, face_h, radius),
                      fill="shadow", fill_opacity=0.28))
    if state == "over":
        glow = doc.blur(4, extent=0.3)
        parts.append(path(round_rect_path(x - 3, y - 3, w + 6, h + 6, radius + 3),
                          fill="sun_glow", opacity=0.9, filter=glow))
    # Lip (the side of the pill), then the face.
    lip_y = y + pushed
    parts.append(path(round_rect_path(x, lip_y + LIP - pushed, w, face_h, radius), fill=edge,
                      **outlined(outline, ink)))
    fy = y + pushed
    grad = doc.linear([(0, top), (1, bottom)])
    parts.append(path(round_rect_path(x, fy, w, face_h, radius), fill=grad, **outlined(outline, ink)))
    # Gloss: a soft white band over the upper half of the face.
    if state != "disabled":
        gloss = doc.linear([(0, "white", 0.75), (1, "white", 0.08)])
        inset = outline + 2
        gh = face_h * 0.46
        parts.append(path(round_rect_path(x + inset + 4, fy + inset, w - 2 * inset - 8, gh,
                                          min(radius - inset, gh / 2)), fill=grad_or(gloss)))
        # Sparkle dot on the upper left, the "sunny" signature of every button.
        parts.append(ellipse(x + radius * 0.75 + 4, fy + face_h * 0.3, 4.5, 3.2, fill="white",
                             fill_opacity=0.9 if state != "down" else 0.5))
    else:
        parts.append(path(round_rect_path(x + 6, fy + 4, w - 12, face_h * 0.4, face_h * 0.2),
                          fill="white", fill_opacity=0.35))
    return g(*parts)


def grad_or(value):
    return value


def button_image(w, h, state, variant="orange", name="button"):
    iw, ih = raised_size(w, h)
    doc = Svg(iw, ih, name=f"{name}-{state}")
    doc.add(raised_control(doc, PAD_X, PAD_TOP, w, h, state, variant))
    return doc


def panel(doc, x, y, w, h, radius=26, frame=14, title_band=False):
    """A wooden-framed cream panel: the dialog look. Returns SVG text."""
    parts = []
    parts.append(path(round_rect_path(x + 4, y + 8, w, h, radius), fill="shadow", fill_opacity=0.3))
    wood = doc.linear([(0, lighten("wood", 0.15)), (1, "wood_dark")])
    parts.append(path(round_rect_path(x, y, w, h, radius), fill=wood, **outlined(3)))
    # Light bevel along the top of the frame.
    parts.append(path(round_rect_path(x + 4, y + 3, w - 8, frame, frame / 2), fill="white", fill_opacity=0.22))
    ix, iy, iw, ih = x + frame, y + frame, w - 2 * frame, h - 2 * frame
    inner = doc.linear([(0, "cream"), (0.75, "cream"), (1, "cream_shade")])
    parts.append(path(round_rect_path(ix, iy, iw, ih, radius - frame / 2 + 2), fill=inner,
                      **outlined(2.5, "wood_dark")))
    # Inner shade along the top edge, as if the frame casts a little shadow on the paper.
    parts.append(path(round_rect_path(ix + 2, iy + 2, iw - 4, 10, 6), fill="cream_shade", fill_opacity=0.6))
    # Nail heads in the corners.
    for cx, cy in ((x + frame / 2 + 2, y + frame / 2 + 2), (x + w - frame / 2 - 2, y + frame / 2 + 2),
                   (x + frame / 2 + 2, y + h - frame / 2 - 2), (x + w - frame / 2 - 2, y + h - frame / 2 - 2)):
        parts.append(circle(cx, cy, 3.2, fill="sun", **outlined(1.5, "wood_dark")))
        parts.append(circle(cx - 1, cy - 1, 1.1, fill="white", fill_opacity=0.8))
    return g(*parts)


def ribbon(doc, cx, y, w, h, colour="coral"):
    """A title ribbon with folded tails, centred on cx. Returns SVG text."""
    tail = h * 0.75
    fold = h * 0.28
    dark = darken(colour if colour.startswith("#") else colour, 0.25)
    parts = []
    x0, x1 = cx - w / 2, cx + w / 2
    for side in (-1, 1):
        ex = x0 if side < 0 else x1
        # Tail: notched end sticking out behind the band.
        tx = ex + side * tail
        pts = [(ex - side * 16, y + fold), (tx, y + fold), (tx - side * 14, y + fold + h / 2),
               (tx, y + fold + h), (ex - side * 16, y + fold + h)]
        parts.append(path("M" + " L".join(f"{num(a)} {num(b)}" for a, b in pts) + " Z",
                          fill=dark, **outlined(3)))
        # Fold triangle joining band and tail.
        parts.append(path(f"M{num(ex)} {num(y + h - 2)} L{num(ex - side * 16)} {num(y + h + fold)} "
                          f"L{num(ex - side * 16)} {num(y + h - 2)} Z", fill=darken(dark, 0.35), **outlined(2.5)))
    grad = doc.linear([(0, lighten(colour, 0.25)), (1, colour)])
    parts.append(path(round_rect_path(x0, y, w, h, 8), fill=grad, **outlined(3)))
    parts.append(path(round_rect_path(x0 + 8, y + 5, w - 16, h * 0.3, 5), fill="white", fill_opacity=0.35))
    return g(*parts)
