// Engine events handed from the event source to the game's event loop.
#pragma once

#include <cstdint>

namespace Lanternkit {

enum TEventKind : int {
  EV_IDLE = 1,
  EV_NULL = 2,
  EV_QUIT = 3,
  EV_CLOSE = 4,
  EV_MOUSE_DOWN = 5,
  EV_MOUSE_BUTTON = 6,
  EV_MOUSE_UP = 7,
  EV_MOUSE_MOVE = 8,
  EV_MOUSE_LEAVE = 9,
  EV_MOUSE_HOVER = 10,
  EV_KEY_DOWN = 11,
  EV_KEY_UP = 12,
  EV_CHAR = 13,
  EV_WIDE_CHAR = 14,
  EV_REDRAW = 15,
  EV_DISPLAY_CHANGED = 17,
  EV_ACTIVATE = 18,
  EV_FULLSCREEN_TOGGLED = 19,
};

// Parameters of EV_MOUSE_BUTTON.
enum TMouseButtonParam : int {
  MB_RIGHT_UP = 0,
  MB_RIGHT_DOWN = 1,
  MB_MIDDLE_UP = 2,
  MB_MIDDLE_DOWN = 3,
  MB_EXTRA1_DOWN = 4,
  MB_EXTRA2_DOWN = 5,
  MB_WHEEL_AWAY = 6,
  MB_WHEEL_TOWARD = 7,
};

// Modifier bits.
enum TModifier : int { MOD_SHIFT = 1, MOD_CONTROL = 2, MOD_ALT = 4, MOD_EXTENDED = 8 };

// Engine key codes: the classic virtual-key numbering (letters 'A'..'Z', digits '0'..'9', Enter 13,
// Escape 27, F1 0x70, ...), except for these.
enum TKeyCode : int {
  KEY_UP = -128,
  KEY_DOWN = -127,
  KEY_LEFT = -126,
  KEY_RIGHT = -125,
  KEY_INSERT = -124,
  KEY_PAGEUP = -123,
  KEY_PAGEDOWN = -122,
  KEY_DELETE = -1,
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_ENTER = 13,
  KEY_SHIFT = 0x10,
  KEY_CONTROL = 0x11,
  KEY_ALT = 0x12,
  KEY_PAUSE = 0x13,
  KEY_CAPSLOCK = 0x14,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_END = 0x23,
  KEY_HOME = 0x24,
  KEY_F1 = 0x70,
};

struct TEvent {
  int kind = EV_NULL;
  int param = 0;
  int16_t x = 0;
  int16_t y = 0;
  int modifiers = 0;
};

}  // namespace Lanternkit
