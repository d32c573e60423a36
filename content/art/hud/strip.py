"""The HUD strip across the top of a level, the money bar's fill and its glass.

level/core/common/hud/:
- strip.png (800 x 70): the wooden strip with the money bar's channel, the target tags, the clock, the
  star counter and the tray of goal icons; every text sits on one of its plates (places in GEOMETRY
  and README.md);
- money_bar_fill.png (383 x 38): "progressBar", shown cropped to (0, 0, width, 38) over the channel.
  Its own colours (sunny gold) show once the target is reached; below the target the HUD multiplies
  it by (0, 0.8, 1), which turns the gold into a fresh green, so the bar turns gold at the target;
- money_bar_glass.png: the glass over the channel, drawn above the fill and below the money text.
"""

from hud._hudkit import board, plate, trough, tag, nail, coin, star, clock, flag
from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import Svg, g, path, rect, circle, outlined, num, round_rect_path

W, H = 800, 70
BOARD_H = 58

# Screen rectangles (x, y, w, h) of the HUD's parts; the level script places its texts on them.
GEOMETRY = {
    "progressBar": (9, 12, 383, 38),          # the fill picture's top left; also "txt_money" (centred)
    "money_bar_glass": (4, 7, 393, 48),
    "txt_targetMoney": (312, 48, 80, 20),     # on the tag under the bar's right end
    "gameClock": (436, 12, 89, 33),           # the clock's 89 x 33 text field
    "txt_targetTime": (468, 46, 56, 20),      # on the tag under the clock
    "txt_stars": (568, 12, 66, 33),
    "goals": (642, 7, 154, 46),               # the tray; goal badges centred at x 662, 700, 738, 776, y 30
}


def money_channel(doc):
    x, y, w, h = GEOMETRY["progressBar"]
    # The frame: a raised wooden rim around the channel, nailed to the strip.
    doc.add(path(round_rect_path(x - 5, y - 5, w + 10, h + 10, 16), fill=doc.linear([(0, lighten("wood_dark", 0.2)),
                                                                                      (1, "wood_dark")]),
                 **outlined(3)))
    doc.add(trough(doc, x, y, w, h, 12))
    # Quarter marks under the fill, so a half-full bar reads at a glance.
    doc.add(path(" ".join(f"M{num(x + w * k / 4)} {y + 5} V{y + h - 5}" for k in (1, 2, 3)), stroke="white",
                 stroke_width=2, stroke_opacity=0.12, stroke_linecap="round"))


def target_money_tag(doc):
    x, y, w, h = GEOMETRY["txt_targetMoney"]
    doc.add(tag(doc, x - 30, y - 1, w + 34, h + 2))
    doc.add(coin(doc, x - 17, y + h / 2, 7.5, line=1.8))
    doc.add(flag(x - 8, y + h / 2 - 2, 0.8))


def clock_group(doc):
    x, y, w, h = GEOMETRY["gameClock"]
    tx, ty, tw, th = GEOMETRY["txt_targetTime"]
    doc.add(tag(doc, tx - 20, ty - 1, tw + 24, th + 2))
    doc.add(flag(tx - 9, ty + th / 2 - 2, 0.8))
    doc.add(plate(doc, x, y, w, h, 10))
    doc.add(clock(doc, x - 18, y + h / 2, 15, line=2.5))


def star_counter(doc):
    x, y, w, h = GEOMETRY["txt_stars"]
    doc.add(plate(doc, x, y, w, h, 10))
    doc.add(star(doc, x - 19, y + h / 2, 17, line=2.5))


def goal_tray(doc):
    x, y, w, h = GEOMETRY["goals"]
    doc.add(path(round_rect_path(x, y, w, h, 14), fill=doc.linear([(0, darken("wood", 0.25)), (1, darken("wood", 0.1))]),
                 **outlined(2.5, "wood_dark")))
    doc.add(path(round_rect_path(x + 3, y + 2.5, w - 6, 8, 4), fill="shadow", fill_opacity=0.18))
    # Faint sockets show where the goal badges sit.
    for k in range(4):
        doc.add(circle(x + 20 + 38 * k, y + 23, 13, fill="shadow", fill_opacity=0.12))


def strip():
    doc = Svg(W, H, name="hud_strip")
    doc.add(board(doc, -4, -4, W + 8, BOARD_H + 4, radius=16, bottom_only=True))
    money_channel(doc)
    target_money_tag(doc)
    clock_group(doc)
    star_counter(doc)
    goal_tray(doc)
    return doc


def money_bar_fill():
    """The bar's fill: rounded on the left, a gloss band, light diagonal stripes; gold, tinted green below target."""
    w, h = GEOMETRY["progressBar"][2:]
    doc = Svg(w, h, name="hud_bar_fill")
    body = round_rect_path(0, 0, w, h, 12)
    clip = doc.clip(path(body))
    parts = [path(body, fill=doc.linear([(0, "#FFF3A0"), (0.45, "btn_top"), (1, "#F2A21E")]))]
    stripes = " ".join(f"M{x} {h} L{x + 22} 0 L{x + 38} 0 L{x + 16} {h} Z" for x in range(-30, w + 30, 34))
    parts.append(path(stripes, fill="white", fill_opacity=0.16))
    parts.append(path(round_rect_path(6, 4, w - 12, h * 0.34, 7), fill="#FFFBD8", fill_opacity=0.6))
    parts.append(rect(0, h - 7, w, 7, fill="btn_edge", fill_opacity=0.3))
    doc.add(g(*parts, clip_path=clip))
    return doc


def money_bar_glass():
    x, y, w, h = GEOMETRY["money_bar_glass"]
    doc = Svg(w, h, name="hud_bar_glass")
    ix, iy, iw, ih = 5, 5, w - 10, h - 10
    # Rim drawn again above the fill (hides the fill's cut corners), a glass gleam and a sparkle.
    doc.add(path(round_rect_path(ix, iy, iw, ih, 12), fill="none", **outlined(2.5)))
    doc.add(path(round_rect_path(ix + 8, iy + 3, iw * 0.55, 7, 3.5), fill="white", fill_opacity=0.35))
    doc.add(path(round_rect_path(ix + 4, iy + 2, 40, 4, 2), fill="white", fill_opacity=0.55))
    for k in range(2):
        doc.add(nail(ix - 1 + (iw + 2) * k, iy + ih / 2, 2.6))
    return doc


def build(sink):
    sink.image("level/core/common/hud/strip.png", strip())
    sink.image("level/core/common/hud/money_bar_fill.png", money_bar_fill())
    sink.image("level/core/common/hud/money_bar_glass.png", money_bar_glass())
