"""The program icon: the title's rising sun over a wavy sea, on a rounded sky tile.

Drawn on a 256 x 256 canvas. The small sizes (16 to 32 pixels) get a plainer drawing with thicker
outlines and no rays or gloss, which would only blur at that size.
"""

from sunreef_assets.svg import Svg, g, path, circle, ellipse, outlined, round_rect_path, rounded_star, num

SIZE = 256


def sea_path(top, amplitude, waves, left=0, right=SIZE, bottom=SIZE):
    """A band of sea whose top edge rolls in `waves` round crests."""
    step = (right - left) / waves
    d = f"M{num(left)} {num(top)}"
    for i in range(waves):
        x = left + i * step
        d += f" Q{num(x + step / 4)} {num(top - amplitude)} {num(x + step / 2)} {num(top)}"
        d += f" T{num(x + step)} {num(top)}"
    return d + f" V{num(bottom)} H{num(left)} Z"


def draw(detailed):
    doc = Svg(SIZE, SIZE, name="icon-large" if detailed else "icon-small")
    inset, radius = (10, 56) if detailed else (4, 44)
    outline = 7 if detailed else 16
    tile = round_rect_path(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, radius)
    inside = doc.clip(path(tile))

    scene = []
    scene.append(path(tile, fill=doc.linear([(0, "sky_top"), (0.62, "sky_low")])))
    sx, sy, sr = (128, 142, 64) if detailed else (128, 132, 80)
    if detailed:
        rays = [path(f"M{sx} {sy} L{sx - 13} {sy - 118} Q{sx} {sy - 124} {sx + 13} {sy - 118} Z",
                     transform=f"rotate({num(i * 360 / 14)} {sx} {sy})") for i in range(14)]
        scene.append(g(*rays, fill=doc.radial([(0, "sun", 0.9), (0.55, "sun", 0.45), (1, "sun", 0)],
                                              cx=sx, cy=sy, r=124, user=True)))
        scene.append(circle(sx, sy, sr + 22, fill=doc.radial([(0, "sun_glow", 0.95), (1, "sun_glow", 0)])))
    scene.append(circle(sx, sy, sr, fill=doc.linear([(0, "#FFF09A"), (1, "btn_top")]), **outlined(outline)))
    if detailed:
        scene.append(ellipse(sx - 27, sy - 28, 16, 10, fill="white", fill_opacity=0.7,
                             transform=f"rotate(-35 {sx - 27} {sy - 28})"))

    sea_top = 170 if detailed else 172
    sea_fill = doc.linear([(0, "btn2_top"), (0.35, "sea"), (1, "sea_deep")])
    scene.append(path(sea_path(sea_top, 14 if detailed else 22, 3 if detailed else 2), fill=sea_fill,
                      **outlined(outline)))
    if detailed:
        # Foam on the near water.
        for d in ("M44 212 C64 202 84 214 104 206", "M132 226 C156 214 180 228 206 216"):
            scene.append(path(d, fill="none", stroke="foam", stroke_width=8, stroke_linecap="round",
                              stroke_opacity=0.9))
        scene.append(path(rounded_star(206, 58, 17, 5.5, count=4, rotation=-90, roundness=0.1), fill="white",
                          **outlined(3)))
    doc.add(g(*scene, clip_path=inside))
    doc.add(path(tile, fill="none", **outlined(outline)))
    return doc


def build(sink):
    sink.scalable(draw(detailed=True))
    sink.icon(draw(detailed=False), sizes=(16, 24, 32))
    sink.icon(draw(detailed=True), sizes=(48, 64, 128, 256))
