"""The shade laid over the screen behind a dialog: the scene stays visible but steps back, a little
darker towards the edges so that the eye goes to the dialog in the middle. Drawn at a quarter of
the screen's size; the screens scale it by 4 (a smooth gradient loses nothing)."""

from sunreef_assets.svg import Svg, rect

W, H = 200, 150


def build(sink):
    doc = Svg(W, H, name="dim")
    # "shadow" mixed over the scene: 38 % in the middle, 62 % in the corners.
    shade = doc.radial([(0, "shadow", 0.38), (0.55, "shadow", 0.44), (1, "shadow", 0.62)], r=0.72)
    doc.add(rect(0, 0, W, H, fill=shade))
    sink.image("ui/panels/dim.png", doc)
