"""The shared palette (content/art/palette.txt) and small colour helpers."""

import os

from .paths import CONTENT_DIR

_PALETTE = None


def load_palette(path=None):
    """Reads 'token #RRGGBB use...' lines; '#' at the start of a line is a comment."""
    path = path or os.path.join(CONTENT_DIR, "art", "palette.txt")
    colours = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split()
            if len(parts) < 2 or not _is_hex(parts[1]):
                raise ValueError(f"{path}:{number}: expected 'token #RRGGBB use'")
            if parts[0] in colours:
                raise ValueError(f"{path}:{number}: colour {parts[0]} defined twice")
            colours[parts[0]] = parts[1].upper()
    return colours


def _is_hex(text):
    return len(text) == 7 and text[0] == "#" and all(c in "0123456789abcdefABCDEF" for c in text[1:])


class Palette(dict):
    def __missing__(self, key):
        raise KeyError(f"colour '{key}' is not in content/art/palette.txt")


def palette():
    global _PALETTE
    if _PALETTE is None:
        _PALETTE = Palette(load_palette())
    return _PALETTE


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def to_hex(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1); both '#RRGGBB' or palette tokens."""
    a, b = resolve(a), resolve(b)
    ra, rb = rgb(a), rgb(b)
    return to_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    """Shades towards the ink colour rather than black, so shadows stay warm."""
    return mix(c, palette()["shadow"], t)


def resolve(c):
    """A palette token or a literal '#RRGGBB'."""
    if c.startswith("#") or c in ("none", "transparent") or c.startswith("url("):
        return c
    return palette()[c]
