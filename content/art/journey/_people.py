"""The story's people, drawn simply for the comic panels: a big round head, a body in the person's
signature colour, small hands. Mara (the new manager) wears coral, Tiko (the barman) teal with an
apron, Lani (the lifeguard) yellow and red, Aunt Coral lilac with white hair; guests vary."""

from sunreef_assets.palette import lighten, darken
from sunreef_assets.svg import g, path, circle, ellipse, outlined, num, round_rect_path

SKIN = {"light": "#FFD7B8", "tan": "#E9A878", "brown": "#B97A52"}

CAST = {
    "mara": dict(shirt="coral", hair="#5A3421", skin="light", bun=True),
    "tiko": dict(shirt="btn2_bottom", hair="#2B1B14", skin="brown", apron=True),
    "lani": dict(shirt="sun", hair="#C8742E", skin="tan", cap="coral"),
    "coral": dict(shirt="#B59BE0", hair="#F4F1F8", skin="light", bun=True),
    "guest1": dict(shirt="club_pink", hair="#3A2A5A", skin="tan"),
    "guest2": dict(shirt="pool_terra", hair="#E8C15A", skin="light"),
    "guest3": dict(shirt="leaf", hair="#2B1B14", skin="brown"),
}


def person(who, x, y, s=1.0, arms="down", mood="happy", facing=0):
    """A person standing with the feet at (x, y), about 150 * s pixels tall."""
    look = CAST[who]
    skin = SKIN[look["skin"]]
    shirt = look["shirt"]
    hx, hy, hr = x + facing * 3 * s, y - 112 * s, 30 * s
    parts = [ellipse(x, y, 30 * s, 6 * s, fill="shadow", fill_opacity=0.3)]
    # Legs and body.
    for side in (-1, 1):
        parts.append(path(round_rect_path(x + side * 9 * s - 6 * s, y - 46 * s, 12 * s, 44 * s, 5 * s),
                          fill=darken(shirt, 0.45), **outlined(2.5 * s)))
    parts.append(path(round_rect_path(x - 24 * s, y - 86 * s, 48 * s, 48 * s, 16 * s), fill=shirt, **outlined(3 * s)))
    if look.get("apron"):
        parts.append(path(round_rect_path(x - 16 * s, y - 70 * s, 32 * s, 34 * s, 6 * s), fill="white", **outlined(2 * s)))
    # Arms.
    for side in (-1, 1):
        sx, sy = x + side * 22 * s, y - 80 * s
        if arms == "up":
            ex, ey = sx + side * 18 * s, sy - 36 * s
        elif arms == "wave" and side == 1:
            ex, ey = sx + 20 * s, sy - 34 * s
        elif arms == "point" and side == 1:
            ex, ey = sx + 38 * s, sy - 8 * s
        elif arms == "hold":
            ex, ey = x + side * 10 * s, sy + 20 * s
        else:
            ex, ey = sx + side * 8 * s, sy + 34 * s
        parts.append(path(f"M{num(sx)} {num(sy)} L{num(ex)} {num(ey)}", fill="none", stroke="ink",
                          stroke_width=13 * s, stroke_linecap="round"))
        parts.append(path(f"M{num(sx)} {num(sy)} L{num(ex)} {num(ey)}", fill="none", stroke=shirt,
                          stroke_width=8 * s, stroke_linecap="round"))
        parts.append(circle(ex, ey, 6 * s, fill=skin, **outlined(2 * s)))
    # Head, hair, face.
    parts.append(circle(hx, hy, hr, fill=skin, **outlined(3 * s)))
    hair = look["hair"]
    parts.append(path(f"M{num(hx - hr)} {num(hy)} C{num(hx - hr)} {num(hy - hr * 1.4)} {num(hx + hr)} {num(hy - hr * 1.4)} "
                      f"{num(hx + hr)} {num(hy)} C{num(hx + hr * 0.6)} {num(hy - hr * 0.6)} {num(hx - hr * 0.6)} "
                      f"{num(hy - hr * 0.6)} {num(hx - hr)} {num(hy)} Z", fill=hair, **outlined(2.5 * s)))
    if look.get("bun"):
        parts.append(circle(hx, hy - hr * 1.05, hr * 0.38, fill=hair, **outlined(2.5 * s)))
    if look.get("cap"):
        parts.append(path(f"M{num(hx - hr * 0.9)} {num(hy - hr * 0.55)} Q{num(hx)} {num(hy - hr * 1.3)} "
                          f"{num(hx + hr * 0.9)} {num(hy - hr * 0.55)} L{num(hx + hr * 1.4)} {num(hy - hr * 0.45)} Z",
                          fill=look["cap"], **outlined(2.5 * s)))
    for side in (-1, 1):
        parts.append(ellipse(hx + side * 10 * s + facing * 4 * s, hy - 2 * s, 3.2 * s, 4.4 * s, fill="ink"))
        parts.append(circle(hx + side * 17 * s, hy + 9 * s, 4.5 * s, fill="coral", fill_opacity=0.35))
    mouth = {"happy": f"M{num(hx - 9 * s)} {num(hy + 10 * s)} Q{num(hx)} {num(hy + 20 * s)} {num(hx + 9 * s)} {num(hy + 10 * s)}",
             "surprised": None,
             "calm": f"M{num(hx - 7 * s)} {num(hy + 13 * s)} Q{num(hx)} {num(hy + 16 * s)} {num(hx + 7 * s)} {num(hy + 13 * s)}"}[mood]
    if mouth:
        parts.append(path(mouth, fill="none", stroke="ink", stroke_width=2.5 * s, stroke_linecap="round"))
    else:
        parts.append(ellipse(hx, hy + 14 * s, 5 * s, 6 * s, fill=darken("coral", 0.3), **outlined(2 * s)))
    return g(*parts)
