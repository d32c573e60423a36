"""Turns a character's animations into sheet frames and the Lua script that plays them.

Every pose becomes one frame named after its animation ("Side_3"); the script has one function per
animation (its name is what the game plays) that lists the frames in playing order. Looping
animations repeat forever; the others end on their last frame. DoAnim, the default animation of an
animated texture, is the idle.
"""

from sunreef_assets.art import SheetFrame
from sunreef_assets.svg import num

from characters._anims import CANVASES
from characters._figure import draw_figure
from characters._rig import Canvas


def frames_and_script(look, anims, sheet_title):
    frames = []
    functions = []
    for anim in anims:
        w, h, rx, ry = CANVASES[anim.canvas]
        numbers = []
        for i, pose in enumerate(anim.poses):
            name = f"{anim.name}_{i + 1}"
            body = draw_figure(anim.look or look, pose, Canvas(f"{anim.name.lower()}{i}_"))
            s = look.body.scale
            scale = f" scale({num(s)})" if s != 1 else ""
            svg = f'<g transform="translate({rx} {ry}){scale}">{body}</g>'
            anchors = anim.anchors[i] if anim.anchors else {}
            frames.append(SheetFrame(name, svg, w, h, (rx, ry), anchors))
            numbers.append(len(frames))
        played = ",".join(str(numbers[k]) for k in anim.order)
        if anim.loop:
            functions.append(f"function {anim.name}()\n    while true do\n        delay({anim.delay});\n"
                             f"        frames{{{played}}};\n    end\nend\n")
        else:
            functions.append(f"function {anim.name}()\n    delay({anim.delay});\n    frames{{{played}}};\nend\n")
    script = (f"-- {sheet_title}: one function per animation; frame numbers count from 1 in the frame list.\n"
              + "".join(functions) + "function DoAnim()\n    Idle();\nend\n")
    return frames, script
