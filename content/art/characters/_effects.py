"""Things drawn around a figure in some animations: water, splashes, steam, hearts, and the boats and
boards of the activities. All in figure coordinates (origin at the feet point)."""

import math

from sunreef_assets.palette import darken, resolve
from sunreef_assets.svg import PathBuilder, num, rounded_star

from characters._rig import (Part, Canvas, render_layer, ellipse_path, rounded_poly, poly, detail_path, fill_path,
                  fill_ellipse)


def ripple(cx, cy, rx, ry, phase=0.0, colour="white"):
    """A foam ring on the water around a body, its back half behind and front half in front."""
    w = 1 + 0.08 * math.sin(phase * 2 * math.pi)
    outer = PathBuilder().M(cx - rx * w, cy).Q(cx, cy + ry * 2.1 * w, cx + rx * w, cy).Q(cx + rx * 0.6, cy + ry * 0.9, cx, cy + ry * 0.95) \
        .Q(cx - rx * 0.6, cy + ry * 0.9, cx - rx * w, cy).Z().d
    ring = (fill_path(outer, colour, 0.85)
            + detail_path(PathBuilder().M(cx - rx * w * 1.18, cy + 1.5).Q(cx - rx * w * 1.05, cy + ry * 1.3, cx - rx * 0.6, cy + ry * 1.45).d,
                          colour=colour, width=1.8, stroke_opacity=0.7)
            + detail_path(PathBuilder().M(cx + rx * w * 1.18, cy + 1.5).Q(cx + rx * w * 1.05, cy + ry * 1.3, cx + rx * 0.6, cy + ry * 1.45).d,
                          colour=colour, width=1.8, stroke_opacity=0.7))
    return ring


def water_shade(cx, cy, rx, ry):
    """The darker water just around a swimmer, behind it."""
    return fill_ellipse(cx, cy + 1, rx, ry, "pool_deep", opacity=0.35)


def drops(points, r=2.0):
    out = []
    for x, y in points:
        d = PathBuilder().M(x, y - r * 1.7).Q(x + r, y - r * 0.2, x, y + r).Q(x - r, y - r * 0.2, x, y - r * 1.7).Z().d
        out.append(fill_path(d, "white", 0.95) + detail_path(d, colour="pool_deep", width=1.1))
    return "".join(out)


def steam(x, y, k):
    """An angry puff: three round bumps, growing with k (0..1)."""
    r = 3 + 3.5 * k
    d = " ".join(ellipse_path(x + dx * r, y + dy * r, r * 0.75, r * 0.7) for dx, dy in ((-0.6, 0), (0.6, 0), (0, -0.55)))
    return (f'<path d="{d}" fill="{resolve("white")}" fill-opacity="{num(0.95 - 0.3 * k)}" stroke="{resolve("ink_soft")}" '
            f'stroke-width="1.6"/>')


def anger_mark(x, y, s=1.0):
    """The cartoon throbbing vein: four curved ticks."""
    pb = PathBuilder()
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        cx, cy = x + math.cos(r) * 3.2 * s, y + math.sin(r) * 3.2 * s
        pb.M(cx + math.cos(r + 1.3) * 2.6 * s, cy + math.sin(r + 1.3) * 2.6 * s).Q(cx - math.cos(r) * 1.5 * s, cy - math.sin(r) * 1.5 * s,
                                                                                 cx + math.cos(r - 1.3) * 2.6 * s, cy + math.sin(r - 1.3) * 2.6 * s)
    return detail_path(pb.d, colour="coral_dark", width=2.2)


def heart(x, y, r, colour="coral", opacity=1.0):
    d = (PathBuilder().M(x, y + r).Q(x - r * 1.6, y - r * 0.1, x - r * 0.8, y - r * 0.8).Q(x - r * 0.2, y - r * 1.2, x, y - r * 0.45)
         .Q(x + r * 0.2, y - r * 1.2, x + r * 0.8, y - r * 0.8).Q(x + r * 1.6, y - r * 0.1, x, y + r).Z().d)
    return (f'<g opacity="{num(opacity)}">' + fill_path(d, colour) + detail_path(d, width=1.8)
            + fill_ellipse(x - r * 0.55, y - r * 0.45, r * 0.25, r * 0.18, "white", 0.8) + "</g>")


def sparkle(x, y, r, colour="sun"):
    d = PathBuilder().M(x, y - r).Q(x, y, x + r, y).Q(x, y, x, y + r).Q(x, y, x - r, y).Q(x, y, x, y - r).Z().d
    return fill_path(d, colour) + detail_path(d, colour=darken(colour, 0.35), width=1.2)


def sweat(x, y):
    d = PathBuilder().M(x, y - 3.5).Q(x + 2.6, y + 0.5, x, y + 2.5).Q(x - 2.6, y + 0.5, x, y - 3.5).Z().d
    return fill_path(d, "pool_light") + detail_path(d, colour="pool_deep", width=1.2)


# ------------------------------------------------------------------------------------ vehicles

def _layers(prefix):
    """A layer renderer with its own clip ids (one vehicle per frame, each with its own prefix)."""
    canvas = Canvas(prefix)
    return lambda parts: render_layer(parts, canvas)


def sailboat(rock, bob, colour, sail_phase=0.0):
    """A small sailing dinghy facing left; (0, 0) is the middle of its waterline. Returns (back, front)."""
    _layer = _layers("boat")
    def P(name, d, fill, **kw):
        return Part(name, d, fill, 0, bob, rock, **kw)
    hull = rounded_poly([(-46, -16), (40, -16), (36, -2), (28, 5), (-32, 5), (-42, -6)], [4, 4, 6, 5, 5, 6])
    inside = rounded_poly([(-38, -16), (34, -16), (32, -12), (-36, -12)], 2)
    stripe = poly([(-60, -8), (60, -8), (60, -4), (-60, -4)])
    mast = Part("mast", rounded_poly([(-8.5, -98), (-5.5, -98), (-5.5, -14), (-8.5, -14)], 1), "trunk_dark", 0, bob, rock,
                shade=0, outline=2)
    billow = 5 * math.sin(sail_phase * 2 * math.pi)
    sail = PathBuilder().M(-5, -94).Q(24 + billow, -62, 32 + billow * 0.6, -24).L(-5, -24).Z().d
    jib = PathBuilder().M(-9, -86).Q(-26 - billow * 0.5, -54, -36, -22).L(-9, -22).Z().d
    sails = [Part("jib", jib, "white", 0, bob, rock, shade=2.4, outline=2.4,
                  clip=[fill_path(poly([(-60, -60), (0, -60), (0, -52), (-60, -52)]), colour)]),
             Part("sail", sail, "white", 0, bob, rock, shade=2.4, outline=2.4,
                  clip=[fill_path(poly([(-10, -56), (60, -56), (60, -46), (-10, -46)]), colour),
                        fill_path(rounded_star(10, -68, 6.5, 2.8), "sun")],
                  highlight=(4, -70, 4, 12, 0.35))]
    back = _layer([P("hull_inside", inside, darken("trunk", 0.1), shade=0, outline=2.4)])
    back += _layer([mast]) + _layer(sails)
    boom = Part("boom", rounded_poly([(-8, -27), (36, -27), (36, -23.5), (-8, -23.5)], 1.5), "trunk_dark", 0, bob, rock,
                shade=0, outline=1.8)
    front_svg = _layer([P("hull", hull, "white", shade=3, clip=[fill_path(stripe, colour)],
                          highlight=(-20, -12, 14, 1.6, 0.6))])
    return back + _layer([boom]), front_svg


def rowboat(rock, bob, colour):
    """A small wooden fishing boat facing left; (0, 0) the middle of its waterline."""
    _layer = _layers("row")
    def P(name, d, fill, **kw):
        return Part(name, d, fill, 0, bob, rock, **kw)
    hull = rounded_poly([(-44, -18), (38, -18), (34, -4), (26, 4), (-30, 4), (-40, -6)], [4, 4, 6, 5, 5, 6])
    inside = rounded_poly([(-38, -18), (32, -18), (30, -14), (-36, -14)], 2)
    planks = PathBuilder().M(-42, -11).L(36, -11).M(-38, -4).L(33, -4).d
    back = _layer([P("inside", inside, "trunk_dark", shade=0, outline=2.4)])
    front = _layer([P("hull", hull, "trunk", shade=3, clip=[fill_path(poly([(-60, -18), (60, -18), (60, -15), (-60, -15)]), colour)],
                      details=[detail_path(planks, colour="trunk_dark", width=1.5)],
                      highlight=(-20, -13, 14, 1.5, 0.45))])
    return back, front


def jetski(rock, bob, colour):
    """A water bike facing left: the rider sits on its seat, hands on the handlebar (about (-19, -41))."""
    _layer = _layers("jet")
    def P(name, d, fill, **kw):
        return Part(name, d, fill, 0, bob, rock, **kw)
    body = rounded_poly([(-54, -9), (-36, -21), (-8, -25), (34, -22), (42, -14), (40, 0), (-26, 2)],
                        [2, 8, 6, 6, 4, 4, 10])
    panel = PathBuilder().M(-60, -12).L(-30, -12).Q(0, -16, 60, -12).L(60, -6).L(-60, -6).Z().d
    seat = rounded_poly([(-4, -31), (28, -30), (31, -22), (-6, -22)], 5)
    shield = rounded_poly([(-36, -22), (-28, -34), (-22, -34), (-22, -22)], 2)
    column = rounded_poly([(-23, -24), (-17, -24), (-16, -41), (-21, -41)], 2)
    bar = rounded_poly([(-27, -44), (-11, -44), (-11, -40), (-27, -40)], 2)
    back = _layer([P("bar_far", bar, "ink_soft", shade=0, outline=2)])
    front = _layer([P("hull", body, "white", shade=3, clip=[fill_path(panel, colour)],
                      highlight=(-20, -19, 14, 1.8, 0.7)),
                    P("shield", shield, "pool_light", shade=0, outline=2),
                    P("seat", seat, "charcoal", shade=1.5, highlight=(8, -28, 8, 1, 0.35))])
    column_svg = _layer([P("column", column, darken(colour, 0.15), shade=1)])
    return back, front + column_svg


def windsurf(rock, bob, colour, phase=0.0):
    """A board with its sail, facing left; the rider stands behind the mast leaning back, hands on the boom.
    Returns (behind the rider, in front of the rider, the boom)."""
    _layer = _layers("surf")
    def P(name, d, fill, **kw):
        return Part(name, d, fill, 0, bob, rock, **kw)
    board = rounded_poly([(-50, -6), (42, -7), (46, -2), (40, 3), (-40, 3), (-54, -2)], [6, 4, 4, 4, 4, 6])
    billow = 4 * math.sin(phase * 2 * math.pi)
    sail = (PathBuilder().M(-22, -120).L(-10, -10).Q(18, -20, 44 + billow, -40).Q(24 + billow, -88, -22, -120).Z().d)
    sail_part = P("sail", sail, colour, shade=3, outline=2.4,
                  clip=[fill_path(PathBuilder().M(-40, -100).L(80, -40).L(80, -22).L(-40, -82).Z().d, "white"),
                        fill_path(PathBuilder().M(-40, -140).L(80, -90).L(80, -80).L(-40, -126).Z().d, "white"),
                        fill_path(rounded_star(6, -66, 7, 3), "sun")],
                  highlight=(-6, -100, 3, 16, 0.35))
    mast = P("mast", rounded_poly([(-23, -120), (-20, -120), (-9, -8), (-12, -8)], 1), "ink_soft", shade=0, outline=1.8)
    boom = PathBuilder().M(-16, -70).Q(10, -76, 42 + billow, -42).d
    back = _layer([sail_part]) + _layer([mast])
    front = _layer([P("board", board, "white", shade=2, clip=[fill_path(poly([(-60, -4), (60, -4), (60, -1), (-60, -1)]), colour)],
                      highlight=(-10, -4, 20, 1, 0.6))])
    boom_svg = detail_path(boom, colour="ink", width=4.5) + detail_path(boom, colour="ink_soft", width=2)
    return back, front, f'<g transform="translate(0 {num(bob)}) rotate({num(rock)})">{boom_svg}</g>'


def spray(x, y, phase, direction=1):
    """White water thrown up behind a moving craft (direction 1: behind is to the right)."""
    out = []
    for i in range(5):
        k = (i + phase * 5) % 5 / 5
        px = x + direction * (4 + k * 22)
        py = y - 4 - math.sin(k * math.pi) * 12
        r = 3.8 * (1 - k * 0.6)
        out.append(fill_ellipse(px, py, r, r, "white", opacity=0.95 - k * 0.4))
    return "".join(out)


def wake(x, y, length, phase, direction=1):
    pb = PathBuilder().M(x, y)
    for i in range(4):
        x0 = x + direction * (i * length / 4)
        pb.Q(x0 + direction * length / 8, y - 2.5 + 2.5 * math.sin(phase * 6.283 + i), x0 + direction * length / 4, y)
    return detail_path(pb.d, colour="white", width=2.4, stroke_opacity=0.9)
