"""Hands, held props, headwear and things worn around the neck.

Held props are Parts placed at the wrist; most stay upright whatever the arm does (a glass, a case,
a tray), some follow the forearm (a rose, a fan). Headwear is drawn in head coordinates (see _face),
neckwear in torso coordinates (origin at the middle of the hips, the shoulders at y = -torso).
"""

import math

from sunreef_assets.palette import darken, mix, resolve
from sunreef_assets.svg import PathBuilder, num, rounded_star

from characters._rig import Part, capsule, ellipse_path, rounded_poly, poly, detail_path, fill_path, fill_ellipse


# ------------------------------------------------------------------------------------ small pieces

def flower(x, y, r, colour, centre="sun"):
    out = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out.append(fill_ellipse(x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5, r * 0.5, colour))
    out.append(fill_ellipse(x, y, r * 0.32, r * 0.32, centre))
    return "".join(out)


def glint(x, y, r):
    d = (PathBuilder().M(x, y - r).Q(x, y, x + r, y).Q(x, y, x, y + r).Q(x, y, x - r, y).Q(x, y, x, y - r).Z().d)
    return fill_path(d, "white", 0.9)


def bow_tie(x, y, colour):
    d = (PathBuilder().M(x, y).L(x - 5.5, y - 3.2).L(x - 5.5, y + 3.2).Z().M(x, y).L(x + 5.5, y - 3.2)
         .L(x + 5.5, y + 3.2).Z().d)
    return fill_path(d, colour) + detail_path(d, width=1.5) + fill_ellipse(x, y, 1.8, 1.8, colour, stroke="ink", width=1.4)


def tie(x, y, length, colour):
    d = (PathBuilder().M(x - 2.2, y).L(x + 2.2, y).L(x + 3.2, y + length - 4).L(x, y + length).L(x - 3.2, y + length - 4)
         .Z().d)
    return fill_path(d, colour) + detail_path(d, width=1.5)


def sun_badge(x, y, r=3.2):
    return (fill_ellipse(x, y, r + 1.6, r + 1.6, "white", stroke="ink", width=1.4)
            + fill_ellipse(x, y, r * 0.65, r * 0.65, "btn_bottom")
            + detail_path(" ".join(f"M{num(x + math.cos(a) * r * 0.85)} {num(y + math.sin(a) * r * 0.85)} "
                                   f"L{num(x + math.cos(a) * r * 1.15)} {num(y + math.sin(a) * r * 1.15)}"
                                   for a in [i * math.pi / 4 for i in range(8)]), colour="btn_bottom", width=1.1))


# ------------------------------------------------------------------------------------ hands

def hand(s, wrist, angle, colour, shape, r, view):
    """A small round hand at the end of the forearm (local +y continues the forearm)."""
    if shape == "open":
        d = (PathBuilder().M(-r * 0.95, r * 0.2).Q(-r * 1.5, r * 1.3, -r * 0.7, r * 2.1).Q(0, r * 2.6, r * 0.7, r * 2.1)
             .Q(r * 1.5, r * 1.3, r * 0.95, r * 0.2).Q(0, -r * 0.5, -r * 0.95, r * 0.2).Z().d)
        thumb = ellipse_path(r * (1.0 if s == "b" else -1.0), r * 0.8, r * 0.42, r * 0.62)
        return Part("hand_" + s, d + " " + thumb, colour, wrist[0], wrist[1], angle, shade=1.2,
                    details=[detail_path(PathBuilder().M(-r * 0.35, r * 1.9).L(-r * 0.3, r * 1.3).M(r * 0.25, r * 1.95)
                                         .L(r * 0.25, r * 1.35).d, colour=darken(colour, 0.4), width=1.1)])
    if shape == "point":
        d = ellipse_path(0, r * 0.75, r, r * 0.95) + " " + capsule(r * 1.9, r * 0.7, r * 0.6).replace("M", "M", 1)
        return Part("hand_" + s, d, colour, wrist[0], wrist[1], angle, shade=1.2)
    return Part("hand_" + s, ellipse_path(0, r * 0.75, r, r * 0.95), colour, wrist[0], wrist[1], angle, shade=1.3)


def held(item, wrist, forearm_angle, look, pose, far):
    """(behind, front): Parts of what a hand holds, drawn behind and in front of the hand."""
    name, param = (item if isinstance(item, tuple) else (item, None))
    x, y = wrist
    dim = (lambda c: darken(c, 0.16)) if far else (lambda c: c)
    if name == "drink":
        liquid = param or "btn_bottom"
        glass = PathBuilder().M(-7, -15).L(7, -15).L(1, -5).L(1, 2).L(4.5, 3.5).L(-4.5, 3.5).L(-1, 2).L(-1, -5).Z().d
        juice = poly([(-5.8, -13.6), (5.8, -13.6), (0.8, -6.2), (-0.8, -6.2)])
        straw = detail_path(PathBuilder().M(2, -12).L(6, -21).d, colour="club_pink", width=1.8)
        umbrella = fill_path(PathBuilder().M(-8, -17).Q(-4, -24, 1, -19).Z().d, "coral") + \
            detail_path(PathBuilder().M(-8, -17).Q(-4, -24, 1, -19).Z().d, width=1.2)
        p = Part("drink", glass, "#E8FBFF", x, y + 4, 0, shade=0, outline=2.2,
                 clip=[fill_path(juice, liquid), fill_ellipse(-3.5, -11, 1.2, 2.5, "white", 0.8)],
                 details=[straw, umbrella])
        return [p], []
    if name == "coconut":
        shell = ellipse_path(0, -6, 8, 7.5)
        return [Part("coconut", shell, "trunk_dark", x, y + 4, 0, shade=2,
                     details=[fill_ellipse(0, -12, 5, 1.8, "#FFF4DA", stroke="ink", width=1.4),
                              detail_path(PathBuilder().M(1, -12).L(5, -22).d, colour="club_cyan", width=1.8),
                              fill_path(PathBuilder().M(-7, -14).Q(-2, -22, 3, -15).Z().d, "leaf")])], []
    if name == "icecream":
        cone = poly([(-5, -6), (5, -6), (0, 8)])
        return [Part("cone", cone, "wood", x, y + 2, 0, shade=1.5, details=[
            detail_path(PathBuilder().M(-3, -3).L(2, 3).M(3, -4).L(-1.5, 3).d, colour="wood_dark", width=1.1)]),
            Part("scoop", ellipse_path(0, -9, 6.5, 5.5), param or "club_pink", x, y + 2, 0, shade=1.5,
                 highlight=(-2.5, -11, 2, 1.3, 0.7))], []
    if name == "rose":
        ang = param if param is not None else forearm_angle + 180 - 35
        stem = capsule(17, 2.2, 2.2)
        bloom = ellipse_path(0, 17.5, 5.2, 5.2)
        leaf = PathBuilder().M(0, 8).Q(5, 6, 7, 10).Q(3, 12, 0, 9).Z().d
        return [Part("rose_stem", stem + " " + leaf, dim("leaf_dark"), x, y + 2, ang, shade=0, outline=1.6),
                Part("rose", bloom, dim("coral_dark"), x, y + 2, ang, shade=1.5,
                     details=[detail_path(PathBuilder().M(-2.5, 17).Q(0, 20, 2.8, 16.5).M(-1, 15).Q(1.5, 14, 2, 17).d,
                                          colour=darken("coral_dark", 0.45), width=1.2)])], []
    if name == "briefcase":
        case = rounded_poly([(-10, 4), (10, 4), (10, 18), (-10, 18)], 2.5)
        handle = PathBuilder().M(-4, 4.5).L(-4, 0).Q(-4, -1.5, -2, -1.5).L(2, -1.5).Q(4, -1.5, 4, 0).L(4, 4.5).L(2.4, 4.5) \
            .L(2.4, 0.4).L(-2.4, 0.4).L(-2.4, 4.5).Z().d
        return [Part("briefcase", case + " " + handle, dim("trunk_dark"), x, y + 3, 0, shade=2,
                     details=[detail_path(PathBuilder().M(-10, 9).L(10, 9).d, colour=darken("trunk_dark", 0.4), width=1.4),
                              fill_path(rounded_poly([(-2, 7.5), (2, 7.5), (2, 11), (-2, 11)], 0.8), "sun")],
                     highlight=(-6, 6.5, 3, 1.2, 0.45))], []
    if name == "fan":
        ang = param if param is not None else forearm_angle + 180
        ribs = " ".join(f"M0 3 L{num(math.cos(math.radians(a)) * 15)} {num(3 + math.sin(math.radians(a)) * 15)}"
                        for a in range(200, 341, 28))
        fan = PathBuilder().M(0, 3).L(-14.1, -2.1).A(15, 15, 0, 0, 1, 14.1, -2.1).Z().d
        return [], [Part("fan", fan, dim(look.prop_colour or look.signature), x, y + 2, ang, shade=1.5,
                         details=[detail_path(ribs, colour=darken(look.prop_colour or look.signature, 0.4), width=1.1)],
                         highlight=(-5, -7, 4, 2, 0.4))]
    if name == "tray":
        # The tray is held flat on the hand; its top middle is the tray point (param: offset from the wrist).
        ox, oy = param or (0.0, -4.5)
        plate = ellipse_path(0, 0, 15, 4.4)
        return [], [Part("tray", plate, "#E8E4F0", x + ox, y + oy, 0, shade=1.6,
                         details=[fill_ellipse(0, -0.8, 11.8, 2.5, "#F7F5FB")], outline=2.6)]
    if name == "cloth":
        c = rounded_poly([(-7, -2), (7, -3), (8, 6), (-6, 7)], 2.5)
        return [Part("cloth", c, "pool_light", x, y + 3, forearm_angle * 0.3, shade=1.5,
                     details=[detail_path(PathBuilder().M(-4, 1).L(4, 0.5).M(-3.5, 4).L(4.5, 3.5).d,
                                          colour="pool_deep", width=1.1)])], []
    if name == "notepad":
        pad = rounded_poly([(-6, -9), (6, -9), (6, 6), (-6, 6)], 1.5)
        return [Part("notepad", pad, "white", x, y + 2, -8, shade=1,
                     details=[detail_path(PathBuilder().M(-3.5, -4).L(3.5, -4).M(-3.5, -0.5).L(3.5, -0.5).M(-3.5, 3)
                                          .L(1.5, 3).d, colour="ink_soft", width=1.1),
                              fill_path(poly([(-6, -9), (6, -9), (6, -7), (-6, -7)]), "coral")])], []
    if name == "pen":
        return [], [Part("pen", capsule(11, 2.2, 1.4), "club_cyan", x, y + 3, forearm_angle + 150, shade=0, outline=1.5)]
    if name == "shaker":
        body = rounded_poly([(-5, -4), (5, -4), (4, 12), (-4, 12)], 2)
        cap = rounded_poly([(-4, -10), (4, -10), (5, -4), (-5, -4)], 2)
        return [], [Part("shaker", body + " " + cap, "#D9DCEB", x, y + 2, forearm_angle + 180, shade=2,
                         details=[detail_path(PathBuilder().M(-5, -4).L(5, -4).d, width=1.4)],
                         highlight=(-2, 0, 1.3, 5, 0.7))]
    if name == "clipboard":
        board = rounded_poly([(-8, -10), (8, -10), (8, 11), (-8, 11)], 2)
        return [Part("clipboard", board, "wood", x, y + 1, -10, shade=1.5,
                     details=[fill_path(rounded_poly([(-6, -7), (6, -7), (6, 9), (-6, 9)], 1), "white"),
                              fill_path(rounded_poly([(-3.5, -12), (3.5, -12), (3.5, -8), (-3.5, -8)], 1), "ink_soft"),
                              detail_path(PathBuilder().M(-4, -3).L(4, -3).M(-4, 1).L(4, 1).M(-4, 5).L(1, 5).d,
                                          colour="ink_soft", width=1.1)])], []
    if name == "phone":
        ph = rounded_poly([(-3.5, -6), (3.5, -6), (3.5, 6), (-3.5, 6)], 1.5)
        return [Part("phone", ph, "ink", x, y + 1, forearm_angle + 180, shade=0,
                     details=[fill_path(rounded_poly([(-2.4, -4.6), (2.4, -4.6), (2.4, 4.4), (-2.4, 4.4)], 0.8), "club_cyan")])], []
    if name == "rod":
        ang = param if param is not None else -35.0
        length = 50
        rod = Part("rod", capsule(length, 3.2, 1.6), dim("trunk_dark"), x, y + 2, ang + 180, shade=0, outline=1.8,
                   details=[fill_ellipse(0, 8, 3.2, 3.2, "ink_soft", stroke="ink", width=1.3)])
        return [rod], []
    return [], []


# ------------------------------------------------------------------------------------ headwear

def headwear(item, look, j, pose):
    cx, cy, R, Q = look.head_geometry()
    hx, hy = j.neck
    ang = j.head_angle
    view = pose.view
    colour = look.head_colour or look.signature
    P = lambda name, d, fill, **kw: Part(name, d, fill, hx, hy, ang, **kw)
    if item == "cowboy":
        by = cy - Q * 0.42
        hat = look.head_colour or "#F6EBD3"
        if view == "side":
            crown = rounded_poly([(cx - R * 0.6, by), (cx - R * 0.55, by - 13), (cx - 2, by - 10.5), (cx + R * 0.7, by - 14),
                                  (cx + R * 0.75, by)], [2, 5, 4, 5, 2])
            brim = PathBuilder().M(cx - R - 8, by - 2).Q(cx, by + 7, cx + R + 8, by - 3).Q(cx + R + 2, by + 3, cx, by + 4) \
                .Q(cx - R - 4, by + 3, cx - R - 8, by - 2).Z().d
        else:
            crown = rounded_poly([(cx - R * 0.72, by), (cx - R * 0.66, by - 14), (cx, by - 11), (cx + R * 0.66, by - 14),
                                  (cx + R * 0.72, by)], [2, 5, 5, 5, 2])
            brim = PathBuilder().M(cx - R - 9, by - 5).Q(cx - R - 3, by + 3, cx, by + 3).Q(cx + R + 3, by + 3, cx + R + 9, by - 5) \
                .Q(cx + R + 1, by + 7.5, cx, by + 7.5).Q(cx - R - 1, by + 7.5, cx - R - 9, by - 5).Z().d
        band = poly([(cx - R, by - 5), (cx + R, by - 5), (cx + R, by - 1), (cx - R, by - 1)])
        return [P("hat_crown", crown, hat, clip=[fill_path(band, look.accent)],
                  highlight=(cx - R * 0.35, by - 10, 3, 2.5, 0.5)),
                P("hat_brim", brim, hat, shade=2, details=[
                    detail_path(PathBuilder().M(cx - R * 0.7, by - 0.5).Q(cx, by + 2.5, cx + R * 0.7, by - 0.5).d,
                                colour=darken(hat, 0.3), width=1.4)])]
    if item == "fin_cap":
        cap_col = look.head_colour or "#7B93B5"
        if view == "back":
            cap = PathBuilder().M(cx - R - 1, cy + 2).A(R + 1, Q + 1, 0, 0, 1, cx + R + 1, cy + 2).Q(cx, cy + 8, cx - R - 1, cy + 2).Z().d
        else:
            t = 1.0
            cap = PathBuilder().M(cx - R - 1, cy + t).A(R + 1, Q + 1.5, 0, 0, 1, cx + R + 1, cy + t) \
                .Q(cx, cy - Q * 0.55, cx - R - 1, cy + t).Z().d
        fx = cx + (2 if view != "side" else 4)
        fin = PathBuilder().M(fx - 8, cy - Q + 2).Q(fx - 6, cy - Q - 14, fx + 5, cy - Q - 17).Q(fx + 1, cy - Q - 8, fx + 7, cy - Q + 1).Z().d
        parts = [P("fin", fin, cap_col, shade=2, highlight=(fx - 4, cy - Q - 6, 1.5, 4, 0.4)),
                 P("cap", cap, cap_col, shade=2.5, highlight=(cx - R * 0.4, cy - Q * 0.65, R * 0.3, Q * 0.14, 0.45),
                   details=[] if view == "back" else [
                       detail_path(PathBuilder().M(cx - R * 0.55, cy - Q * 0.58).L(cx - R * 0.42, cy - Q * 0.42)
                                   .L(cx - R * 0.3, cy - Q * 0.6).L(cx - R * 0.18, cy - Q * 0.45).d,
                                   colour="white", width=1.6)])]
        return parts
    if item == "goggles":
        if view == "back":
            return [P("goggle_strap", poly([(cx - R - 1, cy - 8), (cx + R + 1, cy - 8), (cx + R + 1, cy - 5), (cx - R - 1, cy - 5)]),
                      look.accent, shade=0, outline=1.5)]
        sx = -4 if view == "side" else 0
        return [P("goggles", ellipse_path(cx + sx - 6.5, cy - Q * 0.62, 5, 3.8) + " " +
                  ellipse_path(cx + sx + 6.5, cy - Q * 0.62, 5, 3.8), look.accent, shade=0, outline=2,
                  details=[fill_ellipse(cx + sx - 6.5, cy - Q * 0.62, 3.2, 2.3, "pool_light"),
                           fill_ellipse(cx + sx + 6.5, cy - Q * 0.62, 3.2, 2.3, "pool_light")])]
    if item == "heart_shades":
        if view == "back":
            return []
        sx = -3 if view == "side" else 0
        y = cy - Q * 0.82
        hearts = []
        for hx_ in (cx + sx - 7, cx + sx + 7):
            hearts.append(PathBuilder().M(hx_, y + 4.5).Q(hx_ - 7, y - 0.5, hx_ - 3.5, y - 3.5).Q(hx_ - 1, y - 4.5, hx_, y - 1.5)
                          .Q(hx_ + 1, y - 4.5, hx_ + 3.5, y - 3.5).Q(hx_ + 7, y - 0.5, hx_, y + 4.5).Z().d)
        return [P("shades", " ".join(hearts), "club_pink", shade=1,
                  details=[detail_path(PathBuilder().M(cx + sx - 2.5, y - 1).L(cx + sx + 2.5, y - 1).d, width=1.6),
                           fill_ellipse(cx + sx - 9, y - 1.5, 1.4, 1, "white", 0.8),
                           fill_ellipse(cx + sx + 5, y - 1.5, 1.4, 1, "white", 0.8)])]
    if item == "visor":
        vc = look.head_colour or look.signature
        band = PathBuilder().M(cx - R - 1, cy - Q * 0.35).Q(cx, cy - Q * 0.62, cx + R + 1, cy - Q * 0.35).L(cx + R + 1, cy - Q * 0.15) \
            .Q(cx, cy - Q * 0.42, cx - R - 1, cy - Q * 0.15).Z().d
        if view == "back":
            return [P("visor_band", band, vc, shade=1)]
        if view == "side":
            bill = PathBuilder().M(cx - R * 0.2, cy - Q * 0.4).Q(cx - R - 10, cy - Q * 0.45, cx - R - 11, cy - Q * 0.2) \
                .Q(cx - R * 0.5, cy - Q * 0.15, cx - R * 0.2, cy - Q * 0.2).Z().d
        else:
            bill = PathBuilder().M(cx - R * 0.85, cy - Q * 0.3).Q(cx, cy - Q * 0.5, cx + R * 0.85, cy - Q * 0.3) \
                .Q(cx + R * 0.6, cy - Q * 0.02, cx, cy - Q * 0.02).Q(cx - R * 0.6, cy - Q * 0.02, cx - R * 0.85, cy - Q * 0.3).Z().d
        return [P("visor_band", band, vc, shade=1), P("visor_bill", bill, darken(vc, 0.12), shade=1.5,
                                                         highlight=(cx - 6, cy - Q * 0.3, 5, 1.3, 0.4))]
    if item == "sunflower":
        x, y = (cx + R * 0.62, cy - Q * 0.62) if view != "back" else (cx - R * 0.62, cy - Q * 0.62)
        petals = " ".join(ellipse_path(x + math.cos(a) * 5, y + math.sin(a) * 5, 3.2, 3.2)
                          for a in [i * 2 * math.pi / 8 for i in range(8)])
        return [P("sunflower", petals, "sun", shade=0, outline=1.6,
                  details=[fill_ellipse(x, y, 3.6, 3.6, "trunk_dark", stroke="ink", width=1.4)])]
    if item == "flower":
        x, y = (cx + R * 0.72, cy - Q * 0.4) if view != "back" else (cx - R * 0.72, cy - Q * 0.4)
        petals = " ".join(ellipse_path(x + math.cos(a) * 4.2, y + math.sin(a) * 4.2, 3.4, 3.4)
                          for a in [-math.pi / 2 + i * 2 * math.pi / 5 for i in range(5)])
        return [P("flower", petals, look.head_colour or "coral", shade=0, outline=1.6,
                  details=[fill_ellipse(x, y, 2.2, 2.2, "sun")])]
    if item == "headset":
        if view == "back":
            return [P("headset", PathBuilder().M(cx - R - 1, cy).A(R + 1, Q + 2, 0, 0, 1, cx + R + 1, cy).L(cx + R - 1, cy)
                      .A(R - 1, Q, 0, 0, 0, cx - R + 1, cy).Z().d, "ink_soft", shade=0, outline=1.4)]
        ex = cx + R - 1 if view != "side" else cx + R * 0.32
        band = PathBuilder().M(cx - R - 1, cy).A(R + 1, Q + 2, 0, 0, 1, cx + R + 1, cy).L(cx + R - 1, cy) \
            .A(R - 1, Q, 0, 0, 0, cx - R + 1, cy).Z().d
        parts = [P("headset", band if view != "side" else "", "ink_soft", shade=0, outline=1.4)] if view != "side" else []
        mic = PathBuilder().M(ex, cy + 4).Q(ex - 6, cy + 12, ex - 15 if view != "side" else cx - 9, cy + 11).d
        parts.append(P("earpiece", ellipse_path(ex, cy + 3, 3.6, 4.6), "ink_soft", shade=0, outline=1.6,
                       details=[detail_path(mic, colour="ink", width=1.6),
                                fill_ellipse(ex - 15 if view != "side" else cx - 9, cy + 11, 2, 2, "coral", stroke="ink",
                                             width=1.2)]))
        return parts
    if item == "shades_up":
        if view == "back":
            return []
        sx = -3 if view == "side" else 0
        y = cy - Q * 0.8
        lenses = ellipse_path(cx + sx - 7, y, 6, 4) + " " + ellipse_path(cx + sx + 7, y, 6, 4)
        return [P("shades", lenses, mix("ink", "sea_deep", 0.3), shade=0, outline=1.8,
                  details=[fill_ellipse(cx + sx - 9, y - 1.2, 2, 1.1, "white", 0.7),
                           fill_ellipse(cx + sx + 5, y - 1.2, 2, 1.1, "white", 0.7)])]
    if item == "veil_crown":
        if view == "back":
            return []
        sx = -3 if view == "side" else 0
        out = []
        for i, a in enumerate(range(200, 341, 28)):
            r = math.radians(a)
            x = cx + sx + math.cos(r) * (R + 0.5)
            y = cy - 3 + math.sin(r) * (Q + 0.5)
            out.append(flower(x, y, 3.4, "white" if i % 2 else "club_pink", "sun"))
        return [P("flower_crown", ellipse_path(cx + sx, cy - Q + 1, 1, 1), "white", shade=0, outline=0, details=out)]
    return []


def veil_back(look, view):
    """The veil behind the head (drawn with the hair behind the head)."""
    cx, cy, R, Q = look.head_geometry()
    length = Q + 26
    if view == "side":
        pts = [(cx - R * 0.1, cy - Q + 2), (cx + R + 6, cy - Q + 6), (cx + R + 12, cy + length), (cx, cy + length - 4)]
    else:
        pts = [(cx - R - 2, cy - Q + 3), (cx + R + 2, cy - Q + 3), (cx + R + 9, cy + length), (cx - R - 9, cy + length)]
    return ("veil", rounded_poly(pts, [12, 12, 4, 4]), "#FFF3FA",
            [detail_path(PathBuilder().M(pts[-1][0] + 2, length + cy - 1).L(pts[-2][0] - 2, length + cy - 1).d,
                         colour="club_pink", width=1.4, stroke_dasharray="2 2")])


# ------------------------------------------------------------------------------------ neckwear

def neckwear(item, look, j, pose):
    """(behind the body, in front of it)."""
    b = look.body
    T = b.torso
    px, py = j.pelvis
    ang = j.lean
    view = pose.view
    top_w, waist_w, hip_w = look.torso_geometry(view)
    fx = -top_w * 0.42 if view == "side" else 0.0
    P = lambda name, d, fill, **kw: Part(name, d, fill, px, py, ang, **kw)
    colour = look.neck_colour or look.signature
    if item == "lei":
        if view == "back":
            pts = [(-top_w + 2, -T + 1), (0, -T + 5), (top_w - 2, -T + 1)]
        elif view == "side":
            pts = [(top_w - 5, -T - 1), (fx - 1, -T * 0.62), (fx - 6, -T + 1)]
        else:
            pts = [(-top_w + 3, -T + 1), (0, -T * 0.55), (top_w - 3, -T + 1)]
        flowers = []
        n = 7
        for i in range(n):
            t = i / (n - 1)
            x = (1 - t) ** 2 * pts[0][0] + 2 * (1 - t) * t * pts[1][0] + t * t * pts[2][0]
            y = (1 - t) ** 2 * pts[0][1] + 2 * (1 - t) * t * pts[1][1] + t * t * pts[2][1]
            flowers.append((x, y))
        shape = " ".join(ellipse_path(x, y, 3.9, 3.9) for x, y in flowers)
        det = "".join(flower(x, y, 4.0, "club_pink" if i % 2 else "sun", "white" if i % 2 else "coral")
                      for i, (x, y) in enumerate(flowers))
        return [], [P("lei", shape, "club_pink", shade=0, outline=1.8, details=[det])]
    if item == "lanyard":
        if view == "back":
            return [], [P("lanyard", poly([(-6, -T - 1), (6, -T - 1), (5, -T + 3), (-5, -T + 3)]), colour, shade=0, outline=1.2)]
        bx, by = fx, -T * 0.42
        cord = detail_path(PathBuilder().M(fx - 5.5, -T).L(bx - 2, by - 3).M(fx + 5.5, -T).L(bx + 2, by - 3).d,
                           colour=colour, width=2.2)
        badge = rounded_poly([(bx - 5.5, by - 4), (bx + 5.5, by - 4), (bx + 5.5, by + 6), (bx - 5.5, by + 6)], 1.5)
        return [], [Part("cord", PathBuilder().M(0, 0).d, "none", px, py, ang, shade=0, outline=0, details=[cord]),
                         P("badge", badge, "white", shade=1, outline=2,
                           details=[f'<path d="{rounded_star(bx, by + 1.6, 3.4, 1.5)}" fill="{resolve("sun")}" '
                                    f'stroke="{resolve("ink")}" stroke-width="1"/>'],
                           clip=[fill_path(poly([(bx - 6, by - 4.5), (bx + 6, by - 4.5), (bx + 6, by - 1.8),
                                                 (bx - 6, by - 1.8)]), colour)])]
    if item == "binoculars":
        if view == "back":
            return [], [P("strap", poly([(-6, -T - 1), (6, -T - 1), (5, -T + 2.5), (-5, -T + 2.5)]), "trunk_dark", shade=0,
                          outline=1.2)]
        bx, by = fx, -T * 0.5
        strap = detail_path(PathBuilder().M(fx - 6, -T).L(bx - 5, by).M(fx + 6, -T).L(bx + 5, by).d,
                            colour="trunk_dark", width=1.8)
        body = (rounded_poly([(bx - 8, by - 3), (bx - 1, by - 3), (bx - 1, by + 6), (bx - 8, by + 6)], 2) + " " +
                rounded_poly([(bx + 1, by - 3), (bx + 8, by - 3), (bx + 8, by + 6), (bx + 1, by + 6)], 2))
        return [], [Part("strap", "M0 0", "none", px, py, ang, shade=0, outline=0, details=[strap]),
                    P("binoculars", body, "ink_soft", shade=1.5, outline=2,
                      details=[fill_ellipse(bx - 4.5, by + 6, 2.6, 1.2, "sky_low"), fill_ellipse(bx + 4.5, by + 6, 2.6, 1.2, "sky_low"),
                               fill_path(poly([(bx - 1.5, by - 1), (bx + 1.5, by - 1), (bx + 1.5, by + 3), (bx - 1.5, by + 3)]), "ink")],
                      highlight=(bx - 6, by - 1, 1, 2.5, 0.5))]
    if item == "headphones":
        if view == "back":
            return [], [P("band", PathBuilder().M(-9, -T - 2).Q(0, -T + 4, 9, -T - 2).L(9, -T + 1).Q(0, -T + 7, -9, -T + 1).Z().d,
                          "ink_soft", shade=0, outline=1.5)]
        cups = []
        xs = (fx - 9, fx + 9) if view != "side" else (fx + 7,)
        for x in xs:
            cups.append(ellipse_path(x, -T + 1, 4.2, 5.2))
        band = PathBuilder().M(xs[0], -T + 1).Q(fx, -T + 8, xs[-1], -T + 1).d if len(xs) > 1 else ""
        return [], [Part("band", "M0 0", "none", px, py, ang, shade=0, outline=0,
                         details=[detail_path(band, colour="ink_soft", width=2.6)] if band else []),
                    P("cups", " ".join(cups), colour, shade=1.2, outline=2,
                      details=[fill_ellipse(x - 1, -T - 0.5, 1.5, 2, "white", 0.6) for x in xs])]
    if item == "towel":
        tc = look.neck_colour or look.signature
        stripe = lambda y0: fill_path(poly([(-30, y0), (30, y0), (30, y0 + 2.4), (-30, y0 + 2.4)]), "white")
        if view == "back":
            band = rounded_poly([(-top_w + 1, -T - 2), (top_w - 1, -T - 2), (top_w - 2, -T + 6), (-top_w + 2, -T + 6)], 3)
            return [], [P("towel", band, tc, shade=1.5, clip=[stripe(-T + 1.5)])]
        if view == "side":
            end = rounded_poly([(fx - 5, -T - 2), (fx + 4, -T - 2), (fx + 3, -T * 0.35), (fx - 6, -T * 0.35)], 3)
            back = rounded_poly([(fx - 2, -T - 3), (top_w + 1, -T - 1), (top_w, -T + 5), (fx, -T + 4)], 3)
            return [], [P("towel", back + " " + end, tc, shade=1.5, clip=[stripe(-T * 0.5)])]
        ends = []
        for sgn in (-1, 1):
            x0 = sgn * (top_w - 7)
            ends.append(rounded_poly([(x0 - 4.5, -T - 2), (x0 + 4.5, -T - 2), (x0 + 4 - sgn * 1, -T * 0.3),
                                      (x0 - 4 - sgn * 1, -T * 0.3)], 3))
        collar = PathBuilder().M(-top_w + 2, -T - 3).Q(0, -T + 4, top_w - 2, -T - 3).L(top_w - 2, -T + 2) \
            .Q(0, -T + 9, -top_w + 2, -T + 2).Z().d
        return [], [P("towel", collar + " " + " ".join(ends), tc, shade=1.5,
                      clip=[stripe(-T * 0.55), stripe(-T * 0.45)])]
    if item == "whistle":
        if view == "back":
            return [], []
        wx, wy = fx + 2, -T * 0.55
        cord = detail_path(PathBuilder().M(fx - 5, -T).L(wx, wy).M(fx + 5, -T).L(wx, wy).d, colour=colour, width=1.5)
        w = rounded_poly([(wx - 3, wy - 1), (wx + 6, wy - 1), (wx + 6, wy + 3.5), (wx - 3, wy + 3.5)], 1.5)
        return [], [Part("cord", "M0 0", "none", px, py, ang, shade=0, outline=0, details=[cord]),
                    P("whistle", w, "sun", shade=1, outline=1.6)]
    if item == "pearls":
        if view == "back":
            return [], []
        pts = [(fx - 7 + i * 2.33, -T + 2.5 + 3.5 * math.sin(math.pi * i / 6)) for i in range(7)] if view != "side" else \
            [(fx - 4 + i * 1.6, -T + 2 + 3 * math.sin(math.pi * i / 6)) for i in range(6)]
        return [], [Part("pearls", "M0 0", "none", px, py, ang, shade=0, outline=0,
                         details=[fill_ellipse(x, y, 1.5, 1.5, "white", stroke="ink_soft", width=0.8) for x, y in pts])]
    if item == "badge":
        if view == "back":
            return [], []
        bx = fx + (top_w * 0.45 if view != "side" else -1)
        return [], [Part("badge", "M0 0", "none", px, py, ang, shade=0, outline=0,
                         details=[sun_badge(bx, -T * 0.68, 2.6)])]
    if item == "bowtie":
        if view == "back" or look.top in ("blazer", "vest"):
            return [], []
        return [], [Part("bowtie", "M0 0", "none", px, py, ang, shade=0, outline=0,
                         details=[bow_tie(fx, -T + 3, look.accent)])]
    if item == "tote":
        bag_col = look.neck_colour or look.signature
        if view == "back":
            bx, by = -top_w + 1, -T * 0.05
        elif view == "side":
            bx, by = top_w * 0.3, -T * 0.05
        else:
            bx, by = top_w + 2, -T * 0.05
        strap_from = (-top_w + 6, -T) if view != "back" else (top_w - 6, -T)
        if view == "side":
            strap_from = (2, -T)
        bag = rounded_poly([(bx - 7, by - 6), (bx + 7, by - 6), (bx + 8.5, by + 9), (bx - 8.5, by + 9)], 2.5)
        strap = detail_path(PathBuilder().M(*strap_from).L(bx, by - 6).d, colour=darken(bag_col, 0.3), width=2.6)
        return [], [Part("strap", "M0 0", "none", px, py, ang, shade=0, outline=0, details=[strap]),
                    P("tote", bag, bag_col, shade=2,
                      clip=[fill_path(poly([(bx - 10, by), (bx + 10, by), (bx + 10, by + 2.5), (bx - 10, by + 2.5)]), "white")],
                      highlight=(bx - 3.5, by - 3, 2.5, 1.3, 0.4))]
    return [], []
