"""Staff sheets: the three named staff and the waiter, pool-boy and lifeguard types.

characters/staff/<name>.png + .xml, animated texture "characters/staff/<name>" (lower case, e.g.
"characters/staff/summer"). The tray animations carry an anchor "tray" in every frame: where the game
puts the carried items (README.md here).
"""

from characters import _anims
from characters import _cast
from characters._sheet import frames_and_script


def build(sink):
    for type_name, look, role in _cast.staff():
        anims = _anims.staff_anims(_anims.Ctx(look, None, role))
        frames, script = frames_and_script(look, anims, f"{type_name} (staff)")
        sink.animation(f"characters/staff/{type_name.lower()}", frames, script)
