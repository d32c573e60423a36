"""48 x 48 interface icons: thick ink outline, one fill plus one shade, a white highlight."""

import math

from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, polygon, round_rect_path, outlined,
                                rounded_star, PathBuilder)

S = 48
OUT = 3  # outline width of icons


def doc_for(name):
    return Svg(S, S, name=f"icon_{name}")


def shadowed(doc, shape_d, fill):
    doc.add(path(shape_d, fill="shadow", fill_opacity=0.28, transform="translate(1.5 2.5)"))
    doc.add(path(shape_d, fill=fill, **outlined(OUT)))


def speaker():
    doc = doc_for("sound")
    body = PathBuilder().M(7, 19).L(14, 19).L(24, 10).L(24, 38).L(14, 29).L(7, 29).Z().d
    shadowed(doc, body, doc.linear([(0, "btn_top"), (1, "btn_bottom")]))
    doc.add(path("M10 22 L13 22", stroke="white", stroke_width=2.2, stroke_linecap="round"))
    for r, w in ((8, 3.4), (15, 3.4)):
        arc = f"M{28 + r * 0.28} {24 - r * 0.78} A{r} {r} 0 0 1 {28 + r * 0.28} {24 + r * 0.78}"
        doc.add(path(arc, fill="none", stroke="ink", stroke_width=w + 3, stroke_linecap="round"))
        doc.add(path(arc, fill="none", stroke="btn2_top", stroke_width=w, stroke_linecap="round"))
    return doc


def music():
    doc = doc_for("music")
    d = (PathBuilder().M(17, 11).L(38, 6).L(38, 31).A(6.5, 5.2, -20, 1, 1, 34, 26).V(14.5).L(21, 18.3)
         .V(36).A(6.5, 5.2, -20, 1, 1, 17, 31).Z().d)
    shadowed(doc, d, doc.linear([(0, "#FF9AC8"), (1, "#E64B94")]))
    doc.add(ellipse(11.5, 36.5, 2.2, 1.4, fill="white", fill_opacity=0.8, transform="rotate(-20 11.5 36.5)"))
    doc.add(path("M20 12.5 L35 9", stroke="white", stroke_width=2, stroke_linecap="round", stroke_opacity=0.8))
    return doc


def fullscreen():
    doc = doc_for("fullscreen")
    frame = round_rect_path(6, 10, 36, 28, 5)
    shadowed(doc, frame, doc.linear([(0, "sky_low"), (1, "sky_top")]))
    doc.add(path(round_rect_path(9, 13, 30, 6, 3), fill="white", fill_opacity=0.5))
    # Four arrow heads pointing to the corners.
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        cx, cy = 24 + sx * 10, 24 + sy * 6
        tri = PathBuilder().M(cx + sx * 5, cy + sy * 4).L(cx - sx * 2, cy + sy * 4).L(cx + sx * 5, cy - sy * 2).Z().d
        doc.add(path(tri, fill="white", **outlined(2)))
    return doc


def aspect():
    doc = doc_for("aspect")
    outer = round_rect_path(4, 10, 40, 28, 5)
    shadowed(doc, outer, "ink_soft")
    doc.add(path(round_rect_path(10, 12, 28, 24, 3), fill=doc.linear([(0, "sky_low"), (1, "sky_top")]),
                 **outlined(2)))
    doc.add(circle(30, 19, 3.5, fill="sun", **outlined(1.5)))
    doc.add(path("M11 34 Q18 27 24 31 T37 29 L37 35 L11 35 Z", fill="leaf", **outlined(1.5)))
    return doc


def player():
    doc = doc_for("player")
    shadowed(doc, "M24 6 A17 17 0 1 1 23.99 6 Z", doc.linear([(0, "#FFE0B8"), (1, "#F5B987")]))
    doc.add(path("M9 18 Q14 5 27 6 Q39 8 40 19 Q33 13 24 15 Q15 12 9 18 Z", fill="trunk_dark", **outlined(2.5)))
    doc.add(ellipse(18, 24, 2.3, 3, fill="ink"))
    doc.add(ellipse(30, 24, 2.3, 3, fill="ink"))
    doc.add(path("M17 31 Q24 37 31 31", fill="none", **outlined(2.6)))
    doc.add(ellipse(13, 30, 3, 2, fill="coral", fill_opacity=0.5))
    doc.add(ellipse(35, 30, 3, 2, fill="coral", fill_opacity=0.5))
    return doc


def star():
    doc = doc_for("star")
    d = rounded_star(24, 25.5, 21, 10, roundness=0.2)
    shadowed(doc, d, doc.linear([(0, "#FFF08A"), (1, "btn_top")]))
    doc.add(path(rounded_star(24, 25.5, 12, 6, roundness=0.2), fill="white", fill_opacity=0.35))
    doc.add(ellipse(18, 18, 3, 2, fill="white", fill_opacity=0.9, transform="rotate(-30 18 18)"))
    return doc


def coin():
    doc = doc_for("coin")
    doc.add(ellipse(25.5, 27, 18, 18, fill="shadow", fill_opacity=0.28))
    doc.add(ellipse(24, 25.5, 18, 18, fill="btn_edge", **outlined(OUT)))
    doc.add(ellipse(24, 23.5, 18, 17, fill=doc.linear([(0, "#FFF08A"), (1, "sun")]), **outlined(OUT)))
    doc.add(ellipse(24, 23.5, 12, 11.5, fill="none", stroke="btn_edge", stroke_width=2, stroke_opacity=0.6))
    doc.add(path("M24 15 V32 M28.5 18.5 Q24 15.5 20.5 18.5 Q18.5 22 24 23.5 Q29.5 25 27.5 28.8 Q24 32 19.5 29",
                 fill="none", stroke="btn_edge", stroke_width=3, stroke_linecap="round", stroke_linejoin="round"))
    doc.add(ellipse(15, 15, 3.2, 2, fill="white", fill_opacity=0.9, transform="rotate(-40 15 15)"))
    return doc


def heart():
    doc = doc_for("heart")
    d = "M24 41 C10 31 4 23 6 15 C8 8 18 6 24 14 C30 6 40 8 42 15 C44 23 38 31 24 41 Z"
    shadowed(doc, d, doc.linear([(0, "#FF8F86"), (1, "coral_dark")]))
    doc.add(ellipse(14, 16, 4, 2.6, fill="white", fill_opacity=0.85, transform="rotate(-35 14 16)"))
    return doc


def clock():
    doc = doc_for("clock")
    shadowed(doc, "M24 6 A18 18 0 1 1 23.99 6 Z", "btn2_bottom")
    doc.add(circle(24, 24, 13.5, fill="white", **outlined(2)))
    for i in range(12):
        a = math.radians(i * 30)
        r1 = 10.5 if i % 3 else 9
        doc.add(path(f"M{24 + math.sin(a) * r1:.2f} {24 - math.cos(a) * r1:.2f} L{24 + math.sin(a) * 12:.2f} "
                     f"{24 - math.cos(a) * 12:.2f}", stroke="ink_soft", stroke_width=1.6, stroke_linecap="round"))
    doc.add(path("M24 24 V15 M24 24 L30 27", fill="none", **outlined(2.8)))
    doc.add(circle(24, 24, 2.2, fill="coral", **outlined(1.2)))
    return doc


ICONS = {"sound": speaker, "music": music, "fullscreen": fullscreen, "aspect": aspect, "player": player,
         "star": star, "coin": coin, "heart": heart, "clock": clock}


def build(sink):
    for name, draw in ICONS.items():
        sink.image(f"ui/icons/{name}.png", draw())
