"""Guest sheets: every guest type in the outfit of each area it visits.

characters/<area>/<type>.png + .xml, animated texture "characters/<area>/<type>" (type in lower
case, e.g. "characters/club/texastycoon"). Animation names and frame counts: README.md here.
"""

from characters import _anims
from characters import _cast
from characters._sheet import frames_and_script


def build(sink):
    for type_name, looks in _cast.guests():
        for area, look in looks.items():
            name = f"characters/{area}/{type_name.lower()}"
            anims = _anims.guest_anims(_anims.Ctx(look, area))
            frames, script = frames_and_script(look, anims, f"{type_name}, {area}")
            sink.animation(name, frames, script)
