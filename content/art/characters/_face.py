"""Faces: eyes, brows, mouth and cheeks for each expression, in head coordinates.

Head coordinates: the origin is the head's pivot at the base of the neck; (cx, cy) is the middle of
the head. Seen from the side (facing left) the features move towards the left and the far eye is
drawn narrower.

Expressions: neutral, happy, delighted, impatient, angry, surprised, worried, blink, sleepy, sip,
focus, shout, kiss.
"""

from sunreef_assets.palette import mix
from sunreef_assets.svg import PathBuilder

from characters._rig import detail_path, fill_path, fill_ellipse


def _eye_open(x, y, rx, ry, look, squash=1.0):
    lx, ly = look
    out = [fill_ellipse(x + lx, y + ly, rx * squash, ry, "ink")]
    out.append(fill_ellipse(x + lx - rx * 0.35, y + ly - ry * 0.38, rx * 0.42, ry * 0.32, "white"))
    return "".join(out)


def _eye_wide(x, y, rx, ry, look):
    lx, ly = look
    return (fill_ellipse(x, y, rx + 1.6, ry + 1.4, "white", stroke="ink", width=1.6)
            + fill_ellipse(x + lx * 0.8, y + ly * 0.8, rx * 0.62, ry * 0.62, "ink")
            + fill_ellipse(x + lx * 0.8 - 0.8, y + ly * 0.8 - 1.2, 0.8, 0.8, "white"))


def _eye_closed_happy(x, y, rx):
    # ^ : an arch, the happy closed eye.
    return detail_path(PathBuilder().M(x - rx - 0.6, y + 1.6).Q(x, y - 4.2, x + rx + 0.6, y + 1.6).d, width=2.2)


def _eye_closed_down(x, y, rx):
    # u : relaxed closed eye (blink, sleep).
    return detail_path(PathBuilder().M(x - rx - 0.4, y).Q(x, y + 3.2, x + rx + 0.4, y).d, width=2.1)


def _eye_half(x, y, rx, ry, look):
    # An open eye with a heavy, flat lid: bored, impatient.
    lx, ly = look
    top = y - ry * 0.1
    d = (PathBuilder().M(x - rx - 0.2, top).L(x + rx + 0.2, top).Q(x + rx + 0.2, y + ry, x, y + ry)
         .Q(x - rx - 0.2, y + ry, x - rx - 0.2, top).Z().d)
    return (fill_path(d, "ink")
            + fill_ellipse(x + lx - rx * 0.3, y + ry * 0.25, rx * 0.35, ry * 0.22, "white")
            + detail_path(PathBuilder().M(x - rx - 1.2, top - 0.6).L(x + rx + 1.2, top - 0.6).d, width=2))


def _cheeks(positions, strength=0.42):
    return "".join(fill_ellipse(x, y, 3.6, 2.3, "coral", opacity=strength) for x, y in positions)


def _mouth(kind, x, y, scale=1.0):
    s = scale
    if kind == "smile":
        return detail_path(PathBuilder().M(x - 4.5 * s, y - 1).Q(x, y + 3.2 * s, x + 4.5 * s, y - 1).d, width=2.1)
    if kind == "flat":
        return detail_path(PathBuilder().M(x - 3.8 * s, y + 0.6).Q(x - 1, y - 0.4, x + 3.8 * s, y + 0.2).d, width=2.1)
    if kind == "wavy":
        return detail_path(PathBuilder().M(x - 4.5 * s, y + 0.6).Q(x - 2.2, y - 1.8, x, y + 0.4)
                           .Q(x + 2.2, y + 2.2, x + 4.5 * s, y - 0.2).d, width=2)
    if kind == "frown":
        return detail_path(PathBuilder().M(x - 4.2 * s, y + 2).Q(x, y - 2.4, x + 4.2 * s, y + 2).d, width=2.2)
    if kind in ("open", "grin", "shout"):
        w = {"open": 5.2, "grin": 6.4, "shout": 5.6}[kind] * s
        h = {"open": 6.0, "grin": 7.2, "shout": 9.0}[kind] * s
        top = y - 2
        if kind == "shout":
            d = (PathBuilder().M(x - w, top + 1).Q(x, top - 2.2, x + w, top + 1).Q(x + w, top + h, x, top + h)
                 .Q(x - w, top + h, x - w, top + 1).Z().d)
        else:
            d = PathBuilder().M(x - w, top).Q(x, top + 1.2, x + w, top).Q(x + w * 0.7, top + h, x, top + h) \
                .Q(x - w * 0.7, top + h, x - w, top).Z().d
        tongue = fill_ellipse(x + 0.5, top + h - 1.6, w * 0.55, h * 0.3, "coral")
        teeth = (fill_path(PathBuilder().M(x - w * 0.78, top + 0.6).Q(x, top + 1.8, x + w * 0.78, top + 0.6)
                           .L(x + w * 0.7, top + 2.2).Q(x, top + 3.2, x - w * 0.7, top + 2.2).Z().d, "white")
                 if kind == "grin" else "")
        return (fill_path(d, mix("ink", "coral_dark", 0.25)) + tongue + teeth
                + detail_path(d, width=2))
    if kind == "angry":
        w, h = 5.4 * s, 5.0 * s
        top = y - 1
        d = (PathBuilder().M(x - w, top + h).Q(x, top - 2.4, x + w, top + h).Q(x, top + h - 1.6, x - w, top + h)
             .Z().d)
        teeth = fill_path(PathBuilder().M(x - w * 0.6, top + 1.6).Q(x, top - 0.6, x + w * 0.6, top + 1.6)
                          .L(x + w * 0.55, top + 2.8).Q(x, top + 1.2, x - w * 0.55, top + 2.8).Z().d, "white")
        return fill_path(d, mix("ink", "coral_dark", 0.25)) + teeth + detail_path(d, width=2)
    if kind == "o":
        return fill_ellipse(x, y + 1, 2.6 * s, 3.2 * s, mix("ink", "coral_dark", 0.25), stroke="ink", width=1.8)
    if kind == "small_o":
        return fill_ellipse(x, y + 0.5, 1.7 * s, 2.0 * s, mix("ink", "coral_dark", 0.25), stroke="ink", width=1.6)
    if kind == "kiss":
        return detail_path(PathBuilder().M(x - 1.5, y - 2).Q(x + 2.5, y - 0.5, x, y + 0.5)
                           .Q(x + 2.5, y + 1.5, x - 1.2, y + 3).d, colour="coral_dark", width=2)
    return ""


EXPRESSIONS = {
    # eyes, brows (slope, lift), mouth, cheeks
    "neutral": ("open", (0.0, 0.0), "smile", 0.3),
    "happy": ("open", (-0.5, -1.0), "open", 0.45),
    "delighted": ("arch", (-1.0, -2.0), "grin", 0.6),
    "impatient": ("half", (1.6, 0.5), "wavy", 0.0),
    "angry": ("open_small", (4.2, 1.2), "angry", 0.0),
    "surprised": ("wide", (-1.0, -3.2), "o", 0.25),
    "worried": ("wide", (-3.0, -2.2), "wavy", 0.2),
    "blink": ("down", (0.0, 0.0), "smile", 0.3),
    "sleepy": ("down", (0.0, 0.5), "smile", 0.45),
    "sip": ("arch", (-0.5, -1.0), "small_o", 0.5),
    "focus": ("open", (1.2, 0.6), "flat", 0.2),
    "shout": ("arch", (-1.2, -2.4), "shout", 0.6),
    "kiss": ("down", (-0.5, -1.0), "kiss", 0.6),
}


def face(expression, view, cx, cy, rx, look=(0.0, 0.0), brow_colour="ink", lashes=False, marks=(),
         glasses=None, lips=None, skin="#F5C39C"):
    """The face of an expression as SVG, in head coordinates; view "front" or "side" (facing left)."""
    eyes, (slope, lift), mouth, cheek = EXPRESSIONS.get(expression, EXPRESSIONS["neutral"])
    side = view == "side"
    sep = 8.6 * rx / 21
    if side:
        ex = [(cx - 12.5 * rx / 21, 1.0, 1.0), (cx + 2.0 * rx / 21, 0.78, -1.0)]
        mx = cx - 8.0 * rx / 21
    else:
        ex = [(cx - sep, 1.0, -1.0), (cx + sep, 1.0, 1.0)]
        mx = cx
    ey = cy + 1.5
    out = []
    if "blush" in marks:
        cheek = max(cheek, 0.5)
    if cheek > 0:
        if side:
            out.append(_cheeks([(cx - 13.5 * rx / 21, cy + 8)], cheek))
        else:
            out.append(_cheeks([(cx - 13 * rx / 21, cy + 8), (cx + 13 * rx / 21, cy + 8)], cheek))
    if "freckles" in marks:
        for fx, fy in ((-14, 5), (-11.5, 7), (-9.5, 5.2), (9.5, 5.2), (11.5, 7), (14, 5)):
            if side and fx > 0:
                continue
            dx = -5 if side else 0
            out.append(fill_ellipse(cx + fx * rx / 21 + dx, cy + fy, 0.9, 0.9, mix(skin, "trunk_dark", 0.6)))
    if "lines" in marks:
        # Smile lines at the corners of the eyes: a kind face with years in it.
        for x, k, outward in ex:
            if side and outward > 0:
                continue
            o = outward if not side else -1
            out.append(detail_path(PathBuilder().M(x + o * 5.2, ey - 1.5).L(x + o * 7.2, ey - 2.6).M(
                x + o * 5.4, ey + 1.2).L(x + o * 7.4, ey + 1.8).d, colour=mix(skin, "ink", 0.45), width=1.3))
    for x, k, outward in ex:
        erx, ery = 3.1 * k, 4.3
        if eyes == "open":
            out.append(_eye_open(x, ey, erx, ery, look))
        elif eyes == "open_small":
            out.append(_eye_open(x, ey + 0.6, erx * 0.9, ery * 0.78, look))
        elif eyes == "wide":
            out.append(_eye_wide(x, ey, erx, ery, look))
        elif eyes == "half":
            out.append(_eye_half(x, ey, erx, ery, look))
        elif eyes == "arch":
            out.append(_eye_closed_happy(x, ey, erx * 1.05))
        elif eyes == "down":
            out.append(_eye_closed_down(x, ey, erx * 1.05))
        if lashes and eyes in ("open", "open_small", "half", "wide", "down", "arch"):
            o = outward if not side else (-1 if k == 1.0 else 1)
            ly = ey - (ery if eyes not in ("down", "arch") else -0.5) + (1.4 if eyes in ("down", "arch") else 0)
            out.append(detail_path(PathBuilder().M(x + o * erx * 0.7, ly + 0.6).L(x + o * (erx + 2.2), ly - 1.4).d,
                                   width=1.7))
        # Brows: the inner end (towards the nose) goes down with `slope`.
        bx = x
        by = ey - 8.2 + lift
        inner = -outward
        w = 6.2 * k
        d = PathBuilder().M(bx - inner * w / 2, by - slope * 0.15).Q(bx, by - 1.6, bx + inner * w / 2, by + slope).d
        out.append(detail_path(d, colour=brow_colour, width=2.3))
    if glasses:
        out.append(_glasses(glasses, ex, ey, side))
    my = cy + 10.5
    if "moustache" in marks:
        out.append(_mouth(mouth, mx, my + 1.5))
        out.append(_moustache(mx, my - 1.2, brow_colour, side))
    else:
        out.append(_mouth(mouth, mx, my))
    if lips and mouth in ("smile", "flat", "wavy", "frown"):
        out.append(fill_ellipse(mx, my + 0.8, 2.2, 1.1, lips, opacity=0.8))
    if not side:
        # Seen from the side the head's outline draws the nose; from the front a dot of shade does.
        out.append(fill_ellipse(cx + 0.6, cy + 5.6, 1.6, 1.1, mix(skin, "trunk_dark", 0.45)))
    return "".join(out)


def _moustache(x, y, colour, side):
    w = 7.5 if not side else 6.0
    d = (PathBuilder().M(x - w, y + 2.5).Q(x - w * 0.6, y - 2.5, x, y - 0.6).Q(x + w * 0.6, y - 2.5, x + w, y + 2.5)
         .Q(x + w * 0.5, y + 1.2, x, y + 1.4).Q(x - w * 0.5, y + 1.2, x - w, y + 2.5).Z().d)
    return fill_path(d, colour) + detail_path(d, width=1.6)


def _glasses(kind, eyes, ey, side):
    out = []
    if kind == "round":
        for x, k, _ in eyes:
            out.append(fill_ellipse(x, ey, 5.6 * k, 5.6, "white", opacity=0.25, stroke="ink", width=2.2))
        a, b = eyes[0][0], eyes[1][0]
        out.append(detail_path(PathBuilder().M(a + 5.6, ey - 1).Q((a + b) / 2, ey - 3, b - 5.6 * eyes[1][1], ey - 1).d,
                               width=2))
    elif kind == "rect":
        for x, k, _ in eyes:
            w, h = 5.8 * k, 4.2
            d = (PathBuilder().M(x - w, ey - h).L(x + w, ey - h).L(x + w * 0.9, ey + h).L(x - w * 0.9, ey + h).Z().d)
            out.append(fill_path(d, "white", 0.2) + detail_path(d, width=1.8))
        a, b = eyes[0][0], eyes[1][0]
        out.append(detail_path(PathBuilder().M(a + 5.8, ey - 2).L(b - 5.8 * eyes[1][1], ey - 2).d, width=1.8))
    elif kind in ("shades", "cateye"):
        for x, k, outward in eyes:
            w, h = 6.6 * k, 5.4
            o = outward if not side else (-1 if k == 1.0 else 1)
            d = (PathBuilder().M(x - w, ey - h + (1.5 if o < 0 else 0)).Q(x, ey - h - 1.2, x + w, ey - h + (1.5 if o > 0 else 0))
                 .Q(x + w, ey + h, x, ey + h).Q(x - w, ey + h, x - w, ey - h + (1.5 if o < 0 else 0)).Z().d)
            out.append(fill_path(d, mix("ink", "club_purple", 0.3)) + detail_path(d, width=1.8))
            out.append(fill_ellipse(x - w * 0.35, ey - h * 0.3, w * 0.28, h * 0.22, "white", opacity=0.75))
        a, b = eyes[0][0], eyes[1][0]
        out.append(detail_path(PathBuilder().M(a + 6, ey - 3).L(b - 6 * eyes[1][1], ey - 3).d, width=2))
    return "".join(out)
