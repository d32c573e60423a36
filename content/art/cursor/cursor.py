"""The mouse cursor: a sunny arrow. The game installs it with the hotspot (1, 1), so the tip of the
arrow's outline sits on pixel (1, 1)."""

from sunreef_assets.svg import Svg, path, outlined, PathBuilder

SIZE = 32


def arrow(dx=0.0, dy=0.0):
    pts = [(2.2, 2.2), (2.2, 24), (8, 18.8), (12.2, 27.6), (16.6, 25.6), (12.6, 17.2), (20.4, 17.2)]
    pb = PathBuilder().M(pts[0][0] + dx, pts[0][1] + dy)
    for x, y in pts[1:]:
        pb.L(x + dx, y + dy)
    return pb.Z().d


def build(sink):
    doc = Svg(SIZE, SIZE, name="cursor")
    doc.add(path(arrow(2, 2.5), fill="shadow", fill_opacity=0.35))
    fill = doc.linear([(0, "#FFF3A6"), (0.55, "sun"), (1, "btn_bottom")], x1=0, y1=0, x2=0.6, y2=1)
    doc.add(path(arrow(), fill=fill, **outlined(2.4)))
    doc.add(path("M4.6 7 L4.6 16", fill="none", stroke="white", stroke_width=1.8, stroke_linecap="round",
                 stroke_opacity=0.9))
    sink.image("cursor/cursor.png", doc)
