"""Mock-ups of the in-level interface for the review pictures (content/art/scenery/previews).

They put the HUD pictures where a level script would and write sample texts with the game's fonts
(DejaVu Sans through rsvg-convert), so the pictures can be judged before the level screens exist.
Nothing here ends up in assets/.
"""

from hud import goals, strip
from hud import screens as screen_art

INK = "#3B2753"
FONT = "DejaVu Sans"


def text(x, y, value, size=18, colour=INK, bold=True, anchor="middle", outline=None, width=3):
    weight = ' font-weight="bold"' if bold else ""
    stroke = (f' paint-order="stroke" stroke="{outline}" stroke-width="{width}" stroke-linejoin="round"'
              if outline else "")
    return (f'<text x="{x}" y="{y}" font-family="{FONT}"{weight} font-size="{size}" text-anchor="{anchor}" '
            f'fill="{colour}"{stroke}>{value}</text>')


def centred(box, value, size, **kw):
    x, y, w, h = box
    return text(x + w / 2, y + h / 2 + size * 0.36, value, size, **kw)


def money_text(value, size, small):
    return f'{value}<tspan font-size="{small}">.00</tspan>'


def hud_strip(area, image, money=1250, target=2000, clock="01:35", par="03:00", stars="4/12", goals_shown=None,
              tooltip=None):
    geo = strip.GEOMETRY
    x, y, w, h = geo["progressBar"]
    width = round(383 * min(1.0, money / target)) if target > 0 else 383
    tinted = money < target
    matrix = "0 0 0 0 0  0 0.8 0 0 0  0 0 1 0 0  0 0 0 1 0" if tinted else "1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 1 0"
    fid = f"tint{area}{money}"
    out = [f'<defs><filter id="{fid}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
           f'values="{matrix}"/></filter><clipPath id="crop{fid}"><rect x="{x}" y="{y}" width="{width}" height="{h}"/>'
           f'</clipPath></defs>',
           image("level/core/common/hud/strip.png"),
           f'<g clip-path="url(#crop{fid})" filter="url(#{fid})">{image("level/core/common/hud/money_bar_fill.png", x, y)}</g>',
           image("level/core/common/hud/money_bar_glass.png", *geo["money_bar_glass"][:2]),
           centred(geo["progressBar"], money_text(money, 22, 14), 22, colour="#FFFFFF", outline=INK, width=4),
           centred(geo["txt_targetMoney"], money_text(target, 15, 11), 15),
           centred(geo["gameClock"], clock, 22),
           centred(geo["txt_targetTime"], par, 15),
           centred(geo["txt_stars"], stars, 19)]
    goals_shown = goals_shown or [("normal", "money", True), ("normal", "guests", False), ("optional", "stars", False)]
    gx, gy = geo["goals"][0] + 20, geo["goals"][1] + 23
    for i, (kind, icon, done) in enumerate(goals_shown):
        cx = gx + 38 * i
        out.append(image(goals.bullet_texture(kind) + ".png", cx - 17, gy - 17))
        out.append(image(f"level/core/common/textures/goals/icon_{icon}.png", cx - 13, gy - 13.5))
        mark = "complete" if done else "incomplete"
        out.append(image(f"level/core/common/textures/goal_{mark}.png", cx + 4, gy + 4))
    if tooltip:
        index, lines = tooltip
        cx = gx + 38 * index
        tw, th, tip = goals.TOOLTIP
        out.append(image("level/core/common/textures/goals/tooltip.png", cx - tip, gy + 20))
        for k, line in enumerate(lines):
            out.append(text(cx - tip + 14, gy + 20 + 30 + k * 19, line, 15, bold=False, anchor="start"))
    return "".join(out)


def dim(image):
    return f'<g transform="scale(4)">{image("ui/panels/dim.png")}</g>'


def ribbon(image, cx, cy, label, teal=False):
    name = "ui/panels/ribbon_teal.png" if teal else "ui/panels/ribbon.png"
    edge = "#137383" if teal else "#B23A31"
    return (image(name, cx - 216.5, cy - 43 + 10) +
            text(cx, cy + 9, label, 26, colour="#FFFFFF", outline=edge, width=4))


def button(image, kind, cx, cy, label, state="up"):
    sizes = {"medium": (208, 78, "#C85A12"), "medium_teal": (208, 78, "#137383"), "small": (140, 68, "#C85A12"),
             "small_teal": (140, 68, "#137383")}
    w, h, edge = sizes[kind]
    dy = 4 if state == "down" else 0
    return (image(f"ui/buttons/{kind}_{state}.png", cx - w / 2, cy - h / 2) +
            text(cx, cy + 8 + dy, label, 22 if kind.startswith("medium") else 17, colour="#FFFFFF", outline=edge,
                 width=4))


def pause(image, scene):
    back, front = scene("club")
    body = "".join(back + front) + hud_strip("club", image) + dim(image)
    body += image("ui/panels/dialog_medium.png", 400 - 244, 300 - 171)
    body += image("level/core/common/hud/pause_badge.png", 400 - 48, 178)
    body += ribbon(image, 400, 146, "Paused")
    body += button(image, "medium", 290, 308, "Resume", "over")
    body += button(image, "medium", 510, 308, "Restart")
    body += button(image, "medium_teal", 290, 378, "Options")
    body += button(image, "medium_teal", 510, 378, "Quit to map")
    body += text(400, 442, "The guests wait for you.", 16, colour="#7A6A94", bold=False)
    return body


GOALS = [("normal", "money", "Earn 2000 coins", "2000/2000", True),
         ("normal", "guests", "Serve 12 guests", "9/12", False),
         ("optional", "stars", "Collect 10 stars", "10/10", True),
         ("optional", "time", "Win within 3 minutes", "03:00", False),
         ("normal", "swim", "Send 4 guests swimming", "4/4", True),
         ("losing", "angry", "No guest leaves angry", "0/1", False)]


def objectives(image, scene, results):
    area = "beach" if results else "pool"
    back, front = scene(area)
    pw, ph = screen_art.OBJECTIVES
    px, py = 400 - pw / 2, 58
    body = "".join(back + front) + hud_strip(area, image, money=2120, target=2000, clock="02:41") + dim(image)
    body += image("level/core/common/hud/panel_objectives.png", px - 2, py - 2)
    body += ribbon(image, 400, py + 8, "Results" if results else "Objectives", teal=not results)
    rw, rh = screen_art.GOAL_ROW
    for i, (kind, icon, label, result, done) in enumerate(GOALS):
        ry = py + 58 + i * 44
        body += image("level/core/common/hud/goal_row.png", 400 - rw / 2 - 2, ry - 2)
        cy = ry + rh / 2
        body += image(goals.bullet_texture(kind) + ".png", 400 - rw / 2 + 8, cy - 17)
        body += image(f"level/core/common/textures/goals/icon_{icon}.png", 400 - rw / 2 + 12, cy - 13.5)
        body += text(400 - rw / 2 + 56, cy + 6, label, 17, bold=False, anchor="start")
        if results:
            if done:
                colour = "#2E8E3E" if kind != "losing" else "#D4453A"
                body += text(400 + rw / 2 - 40, cy + 6, "Done!" if kind != "losing" else "Oops!", 17, colour=colour,
                             anchor="end")
                body += image("level/core/common/textures/goal_complete.png", 400 + rw / 2 - 32, cy - 9)
            else:
                body += text(400 + rw / 2 - 40, cy + 6, result, 17, colour="#7A6A94", anchor="end")
                body += image("level/core/common/textures/goal_incomplete.png", 400 + rw / 2 - 32, cy - 9)
    sw, sh = screen_art.STAT_PLATE
    stats = [("ui/icons/coin.png", "2120"), ("ui/icons/clock.png", "02:41"), ("ui/icons/star.png", "10/10"),
             ("level/core/common/hud/icon_score.png", "2544")]
    if results:
        sy = py + 58 + 6 * 44 + 6
        for i, (icon, value) in enumerate(stats):
            sx = 400 - 2 * sw - 12 + i * (sw + 8)
            body += image("level/core/common/hud/stat_plate.png", sx - 2, sy - 2)
            body += f'<g transform="translate({sx + 8} {sy + sh / 2 - 20}) scale(0.84)">{image(icon)}</g>'
            body += text(sx + 84, sy + sh / 2 + 7, value, 19, anchor="middle")
        body += image("level/core/common/hud/rating_2.png", 140, py + ph - 122)
        body += text(236, py + ph - 70, "Perfect!", 24, colour="#FFFFFF", anchor="start", outline="#C85A12", width=4)
        body += button(image, "small_teal", 430, py + ph - 62, "Play again")
        body += button(image, "medium", 590, py + ph - 62, "Continue", "over")
    else:
        body += text(400, py + 58 + 6 * 44 + 32, "Target: 2000 coins in 3 minutes", 18, bold=False)
        body += button(image, "medium", 400, py + ph - 62, "Let's go!", "over")
    return body


def upgrade(image, scene):
    back, front = scene("club")
    geo = screen_art.UPGRADE_GEOMETRY
    body = "".join(back + front) + image("level/core/common/hud/upgrade_strip.png")
    body += centred(geo["upgradePointsText"], "1480", 22)
    x, y, w, h = geo["rollOverText"]
    body += text(x + 14, y + 19, "Cocktail bar, level 2: 300 points", 15, anchor="start")
    body += text(x + 14, y + 37, "Drinks are ready a second sooner.", 14, bold=False, colour="#7A6A94", anchor="start")
    cx, cy, cw, ch = geo["continueButton"]
    body += image("level/core/common/hud/continue_over.png", cx, cy)
    body += text(cx + cw / 2 - 12, cy + 15 + 21 + 7, "Play!", 21, colour="#FFFFFF", outline="#C85A12", width=4)
    # The panic cooldown notice as it shows next to an instrument.
    body += image("level/core/common/hud/panic_notice.png", 560, 520)
    body += text(560 + 52, 520 + 26, "Back in 12", 15, anchor="start")
    return body


def screens(image, scene):
    """(name, SVG body) of the mock-ups of the screens a level pushes."""
    return [("pause", pause(image, scene)), ("objectives", objectives(image, scene, False)),
            ("results", objectives(image, scene, True)), ("upgrade", upgrade(image, scene))]


def sheet(image):
    """Every interface piece on one sheet, on the menus' cream."""
    w, h = 900, 560
    out = [f'<rect width="{w}" height="{h}" fill="#FFF7E3"/>']
    out.append(f'<rect y="0" width="{w}" height="90" fill="#5C35A3"/>')
    out.append(f'<g transform="translate(10 10)">{hud_strip("sheet", image)}</g>')
    out.append(f'<rect y="90" width="{w}" height="90" fill="#EBC48E"/>')
    out.append(f'<g transform="translate(10 100)">{image("level/core/common/hud/upgrade_strip.png")}'
               f'{image("level/core/common/hud/continue_up.png", 584, -2)}</g>')
    y = 200
    x = 16
    for kind in goals.BULLETS:
        out.append(image(goals.bullet_texture(kind) + ".png", x, y))
        x += 44
    for mark in ("complete", "incomplete"):
        out.append(image(f"level/core/common/textures/goal_{mark}.png", x, y + 9))
        x += 28
    for name in goals.ICONS:
        out.append(image(f"level/core/common/textures/goals/icon_{name}.png", x, y + 5))
        x += 34
    out.append(image("level/core/common/textures/goals/tooltip.png", 590, y - 6))
    y = 260
    out.append(image("level/core/common/hud/money_bar_fill.png", 16, y))
    out.append(f'<g filter="url(#sheettint)">{image("level/core/common/hud/money_bar_fill.png", 16, y + 48)}</g>')
    out.append('<defs><filter id="sheettint" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
               'values="0 0 0 0 0  0 0.8 0 0 0  0 0 1 0 0  0 0 0 1 0"/></filter></defs>')
    out.append(image("level/core/common/hud/panic_notice.png", 420, y))
    out.append(image("level/core/common/hud/pause_badge.png", 590, y - 6))
    out.append(image("level/core/common/hud/icon_score.png", 700, y + 20))
    y = 360
    x = 16
    for level in (0, 1, 2):
        out.append(image(f"level/core/common/hud/rating_{level}.png", x, y))
        x += 96
    out.append(image("level/core/common/hud/stat_plate.png", x + 10, y + 20))
    out.append(image("level/core/common/hud/goal_row.png", 16, y + 120))
    for i, state in enumerate(("up", "over", "down", "disabled")):
        out.append(image(f"level/core/common/hud/continue_{state}.png", 456 + (i % 2) * 218, y + (i // 2) * 80 - 10))
    return "".join(out), w, h
