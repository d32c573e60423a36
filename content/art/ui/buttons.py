"""Button frames in four states (up, over, down, disabled); the engine draws the label on top."""

from _ui import STATES, button_image

# name: (face width, face height including the lip, colour variant)
BUTTONS = {
    "large": (240, 64, "orange"),      # main menu
    "medium": (192, 54, "orange"),     # dialog buttons: OK, Yes, Play
    "medium_teal": (192, 54, "teal"),  # secondary dialog buttons: Cancel, No, Back
    "small": (124, 44, "orange"),      # compact rows (player list, options)
    "small_teal": (124, 44, "teal"),
    "small_coral": (124, 44, "coral"), # destructive actions: Delete
}


def build(sink):
    for name, (w, h, variant) in BUTTONS.items():
        for state in STATES:
            sink.image(f"ui/buttons/{name}_{state}.png", button_image(w, h, state, variant, name))
