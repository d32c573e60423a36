"""Goal pictures: the bullets (normal, optional, losing condition), the complete and incomplete marks,
the icons of the goal types and the goal tooltip.

level/core/common/textures/ (the names the goal bar's and goal lines' keys use):
- goal_bullet, goal_bullet_optional, goal_bullet_losing (36 x 36): the round badge a goal sits on: sunny
  for a goal the level needs, teal with a small star for an optional one, coral with a warning notch for
  a losing condition. The goal's icon is drawn centred on it.
- goal_complete, goal_incomplete (18 x 18): the mark at the badge's lower right (a green tick; an empty
  ring).

level/core/common/textures/goals/ (a goal's "icon" and the bar's tooltip):
- icon_<type> (26 x 26): money, time, stars, guests, hearts, angry, chain, upgrade, dance (club
  activities), swim (pool activities), sail (beach activities).
- tooltip (224 x 62): the goal bar's "toolTip" plate; its pointer's tip is at (186, 0), so the
  tooltip child goes at (-186, 0) inside the container the bar moves to the icon's x.
"""


from hud._hudkit import coin, star, clock, tick
from scenery._kit import lifebuoy
from ui.icons import heart
from sunreef_assets.palette import darken
from sunreef_assets.svg import (Svg, g, path, rect, circle, ellipse, outlined, num, PathBuilder, round_rect_path,
                                rounded_star)

BULLET = 36
ICON = 26
MARK = 18
TOOLTIP = (224, 62, 186)      # width, height, x of the pointer's tip
TEXTURES = "level/core/common/textures/"

BULLETS = {"normal": ("#FFF3A0", "btn_top", "btn_edge"),
           "optional": ("btn2_top", "btn2_bottom", "btn2_edge"),
           "losing": ("#FF9A7E", "coral", "coral_dark")}


def bullet(kind):
    top, bottom, edge = BULLETS[kind]
    doc = Svg(BULLET, BULLET, name=f"goal_bullet_{kind}")
    cx, cy, r = 17, 17, 15
    doc.add(circle(cx + 1.5, cy + 2.5, r, fill="shadow", fill_opacity=0.3))
    doc.add(circle(cx, cy, r, fill=edge, **outlined(2.5)))
    doc.add(circle(cx, cy - 1, r - 1.5, fill=doc.linear([(0, top), (1, bottom)])))
    doc.add(circle(cx, cy, r, fill="none", **outlined(2.5)))
    # A pale inner disc keeps the icon readable on every colour.
    doc.add(circle(cx, cy - 0.5, r - 4.5, fill="white", fill_opacity=0.55))
    doc.add(ellipse(cx - 7, cy - 8, 3.5, 2, fill="white", fill_opacity=0.9, transform=f"rotate(-40 {cx - 7} {cy - 8})"))
    if kind == "optional":
        doc.add(path(rounded_star(29, 7, 6.5, 3.2, roundness=0.2), fill="sun", **outlined(1.6)))
    elif kind == "losing":
        doc.add(path("M29 1.5 L35 12 H23 Z", fill="sun", **outlined(1.6)))
        doc.add(path("M29 5 V8.2", stroke="ink", stroke_width=1.8, stroke_linecap="round"))
        doc.add(circle(29, 10.3, 0.9, fill="ink"))
    return doc


def complete_mark():
    doc = Svg(MARK, MARK, name="goal_complete")
    doc.add(circle(9.6, 10, 7.5, fill="shadow", fill_opacity=0.3))
    doc.add(circle(9, 9, 7.5, fill=doc.linear([(0, "#8BE07A"), (1, "leaf_dark")]), **outlined(2)))
    doc.add(tick(9, 9, 0.95, width=2.4))
    return doc


def incomplete_mark():
    doc = Svg(MARK, MARK, name="goal_incomplete")
    doc.add(circle(9.6, 10, 6.5, fill="shadow", fill_opacity=0.25))
    doc.add(circle(9, 9, 6.5, fill="cream", **outlined(2, "ink_soft")))
    doc.add(circle(9, 9, 2, fill="ink_soft"))
    return doc


# ------------------------------------------------------------------------------------------ icons

def icon_doc(name):
    return Svg(ICON, ICON, name=f"goal_icon_{name}")


def scaled(icon, size):
    """An interface icon's whole drawing, nested and scaled to size x size."""
    text = icon.text().strip()
    head, body = text.split(">", 1)
    head = head.replace(f'width="{icon.width}"', f'width="{size}"').replace(f'height="{icon.height}"', f'height="{size}"')
    return head + ">" + body


def icon_money():
    doc = icon_doc("money")
    for i, (cx, cy) in enumerate(((9.5, 17.5), (16.5, 15), (12.5, 9.5))):
        doc.add(coin(doc, cx, cy, 6.8, line=1.8))
    return doc


def icon_time():
    doc = icon_doc("time")
    doc.add(clock(doc, 13, 14, 10, line=2))
    return doc


def icon_stars():
    doc = icon_doc("stars")
    doc.add(star(doc, 13, 13.5, 11.5, line=2))
    return doc


def face(doc, cx, cy, r, skin="#FFE0B8", mood="happy", hair="trunk_dark"):
    parts = [circle(cx + 1, cy + 1.5, r, fill="shadow", fill_opacity=0.28),
             circle(cx, cy, r, fill=doc.linear([(0, skin), (1, darken(skin, 0.12))]), **outlined(1.8))]
    if hair:
        parts.append(path(f"M{num(cx - r * 0.92)} {num(cy - r * 0.2)} Q{num(cx - r * 0.6)} {num(cy - r * 1.2)} "
                          f"{num(cx + r * 0.3)} {num(cy - r * 0.98)} Q{num(cx + r * 0.95)} {num(cy - r * 0.7)} "
                          f"{num(cx + r * 0.92)} {num(cy - r * 0.1)} Q{num(cx + r * 0.3)} {num(cy - r * 0.55)} "
                          f"{num(cx - r * 0.92)} {num(cy - r * 0.2)} Z", fill=hair, **outlined(1.5)))
    ey = cy + r * 0.05
    if mood == "angry":
        parts.append(path(f"M{num(cx - r * 0.55)} {num(ey - r * 0.3)} L{num(cx - r * 0.15)} {num(ey - r * 0.12)} "
                          f"M{num(cx + r * 0.55)} {num(ey - r * 0.3)} L{num(cx + r * 0.15)} {num(ey - r * 0.12)}",
                          stroke="ink", stroke_width=1.5, stroke_linecap="round"))
        parts.append(path(f"M{num(cx - r * 0.35)} {num(cy + r * 0.55)} Q{num(cx)} {num(cy + r * 0.3)} "
                          f"{num(cx + r * 0.35)} {num(cy + r * 0.55)}", fill="none", **outlined(1.6)))
    else:
        parts.append(path(f"M{num(cx - r * 0.4)} {num(cy + r * 0.35)} Q{num(cx)} {num(cy + r * 0.7)} "
                          f"{num(cx + r * 0.4)} {num(cy + r * 0.35)}", fill="none", **outlined(1.6)))
        parts.append(ellipse(cx - r * 0.62, cy + r * 0.3, r * 0.18, r * 0.11, fill="coral", fill_opacity=0.5))
        parts.append(ellipse(cx + r * 0.62, cy + r * 0.3, r * 0.18, r * 0.11, fill="coral", fill_opacity=0.5))
    parts.append(ellipse(cx - r * 0.32, ey, r * 0.11, r * 0.15, fill="ink"))
    parts.append(ellipse(cx + r * 0.32, ey, r * 0.11, r * 0.15, fill="ink"))
    return g(*parts)


def icon_guests():
    doc = icon_doc("guests")
    doc.add(face(doc, 17, 11, 7, skin="#F5C49A", hair="#5A3A22"))
    doc.add(face(doc, 10, 15.5, 8.5, skin="#FFE0B8", hair="sun"))
    return doc


def icon_hearts():
    """The interface's heart icon (ui/icons/heart), drawn at this size."""
    doc = icon_doc("hearts")
    doc.add(scaled(heart(), ICON))
    return doc


def icon_angry():
    doc = icon_doc("angry")
    doc.add(face(doc, 13, 14, 10, skin="#FFB08A", mood="angry", hair=None))
    doc.add(path("M19.5 3 l1.8 2.6 l2.6 -1.2 l-0.8 2.8 l2.6 1.2", fill="none", stroke="coral_dark", stroke_width=1.6,
                 stroke_linecap="round", stroke_linejoin="round"))
    return doc


def icon_chain():
    doc = icon_doc("chain")
    for cx, cy, rot, c in ((9, 16, -35, "btn2_top"), (17, 10, -35, "btn_top")):
        link = round_rect_path(cx - 7, cy - 4.2, 14, 8.4, 4.2)
        doc.add(path(link, fill="none", stroke="shadow", stroke_opacity=0.28, stroke_width=5,
                     transform=f"translate(1 1.5) rotate({rot} {cx} {cy})"))
        doc.add(path(link, fill="none", stroke="ink", stroke_width=5.6, transform=f"rotate({rot} {cx} {cy})"))
        doc.add(path(link, fill="none", stroke=c, stroke_width=2.6, transform=f"rotate({rot} {cx} {cy})"))
    return doc


def icon_upgrade():
    doc = icon_doc("upgrade")
    d = "M13 2.5 L23 13 H17.5 V23 H8.5 V13 H3 Z"
    doc.add(path(d, fill="shadow", fill_opacity=0.28, transform="translate(1 1.5)"))
    doc.add(path(d, fill=doc.linear([(0, "#8BE07A"), (1, "leaf_dark")]), **outlined(2)))
    doc.add(path("M8 11.5 L13 6.2", stroke="white", stroke_width=1.8, stroke_linecap="round", stroke_opacity=0.8))
    return doc


def icon_dance():
    """Club activities: a disco ball with a sparkle."""
    doc = icon_doc("dance")
    cx, cy, r = 12.5, 14.5, 9.5
    doc.add(path(f"M{cx} 1 V{cy - r}", stroke="ink", stroke_width=1.5))
    doc.add(circle(cx + 1, cy + 1.5, r, fill="shadow", fill_opacity=0.28))
    doc.add(circle(cx, cy, r, fill=doc.radial([(0, "#F1EDFF"), (0.7, "#A89CDC"), (1, "#6A58B0")], cx=0.35, cy=0.3),
                   **outlined(1.8)))
    doc.add(path(f"M{cx - r} {cy} H{cx + r} M{cx} {cy - r} V{cy + r} M{cx - r * 0.8} {cy - r * 0.5} H{cx + r * 0.8} "
                 f"M{cx - r * 0.8} {cy + r * 0.5} H{cx + r * 0.8}", stroke="#4A3C84", stroke_width=1, stroke_opacity=0.6))
    doc.add(rect(cx - 5, cy - 6, 3.5, 3.5, fill="white", fill_opacity=0.85))
    doc.add(path(rounded_star(21.5, 5.5, 4.5, 1.4, count=4, rotation=-90, roundness=0.08), fill="club_pink",
                 **outlined(1)))
    return doc


def icon_swim():
    """Pool activities: a striped swim ring on a wave."""
    doc = icon_doc("swim")
    cx, cy = 13, 12.5
    doc.add(path("M1.5 21 q3 -3 6 0 t6 0 t6 0 t6 0", fill="none", stroke="ink", stroke_width=4.5, stroke_linecap="round"))
    doc.add(path("M1.5 21 q3 -3 6 0 t6 0 t6 0 t6 0", fill="none", stroke="pool_water", stroke_width=2,
                 stroke_linecap="round"))
    doc.add(lifebuoy(cx, cy, 8.5, 5, shadow=True))
    doc.add(path(f"M{cx - 6} {cy - 5} A8 8 0 0 1 {cx - 2} {cy - 7.6}", fill="none", stroke="white", stroke_width=1.4,
                 stroke_linecap="round"))
    return doc


def icon_sail():
    """Beach activities: a little sailing boat on a wave."""
    doc = icon_doc("sail")
    doc.add(path("M13 2.5 V17", stroke="ink", stroke_width=1.8))
    doc.add(path("M14 3.5 L22.5 16 H14 Z", fill="white", **outlined(1.8)))
    doc.add(path("M12 5.5 L5 16 H12 Z", fill="sun_glow", **outlined(1.8)))
    doc.add(path("M3.5 17.5 H22.5 L19.5 22 H6.5 Z", fill="coral", **outlined(1.8)))
    doc.add(path("M1 23.5 q3 -2.5 6 0 t6 0 t6 0 t6 0", fill="none", stroke="beach_sea", stroke_width=2.2,
                 stroke_linecap="round"))
    return doc


ICONS = {"money": icon_money, "time": icon_time, "stars": icon_stars, "guests": icon_guests, "hearts": icon_hearts,
         "angry": icon_angry, "chain": icon_chain, "upgrade": icon_upgrade, "dance": icon_dance, "swim": icon_swim,
         "sail": icon_sail}


def tooltip():
    w, h, tip = TOOLTIP
    doc = Svg(w, h, name="goal_tooltip")
    top = 9
    body = (PathBuilder().M(14, top).H(tip - 9).L(tip, 1).L(tip + 9, top).H(w - 16)
            .A(12, 12, 0, 0, 1, w - 4, top + 12).V(h - 18).A(12, 12, 0, 0, 1, w - 16, h - 6).H(14)
            .A(12, 12, 0, 0, 1, 2, h - 18).V(top + 12).A(12, 12, 0, 0, 1, 14, top).Z().d)
    doc.add(path(body, fill="shadow", fill_opacity=0.3, transform="translate(2 4)"))
    doc.add(path(body, fill=doc.linear([(0, "white"), (0.5, "cream"), (1, "cream_shade")]), **outlined(2.5, "wood_dark")))
    doc.add(path(round_rect_path(10, top + 4, w * 0.5, 5, 2.5), fill="white", fill_opacity=0.8))
    return doc


def bullet_texture(kind):
    """The texture a goal of this kind sits on, as the level scripts name it."""
    return TEXTURES + ("goal_bullet" if kind == "normal" else f"goal_bullet_{kind}")


def build(sink):
    for kind in BULLETS:
        sink.image(bullet_texture(kind) + ".png", bullet(kind))
    sink.image(TEXTURES + "goal_complete.png", complete_mark())
    sink.image(TEXTURES + "goal_incomplete.png", incomplete_mark())
    base = TEXTURES + "goals/"
    for name, draw in ICONS.items():
        sink.image(f"{base}icon_{name}.png", draw())
    sink.image(f"{base}tooltip.png", tooltip())
