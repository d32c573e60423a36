/*
 * Maps SDL key symbols to engine key codes and tells which scancodes count as extended. Letters
 * and digits map to their uppercase ASCII codes, function keys to a run starting at KEY_F1, and
 * the rest through a fixed table. Any unlisted key gives 0, which the event translator turns into
 * EV_NULL.
 */
#include "engine/platform/KeyMap.h"

#include "engine/core/Event.h"

namespace Lanternkit {

int EngineKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return KEY_F1 + (key - SDLK_F1);
  // F13 to F24 continue the run right after F12, so F13 gives KEY_F1 + 12.
  if (key >= SDLK_F13 && key <= SDLK_F24) return KEY_F1 + 12 + (key - SDLK_F13);
  // Keypad digits report the same codes as the main-row digits, so the game cannot tell them apart
  // by code; KEY_ENTER likewise covers both Enter keys.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return '0';
    case SDLK_RETURN: return KEY_ENTER;
    case SDLK_KP_ENTER: return KEY_ENTER;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return KEY_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return KEY_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return KEY_ALT;
    case SDLK_PAUSE: return KEY_PAUSE;
    case SDLK_CAPSLOCK: return KEY_CAPSLOCK;
    case SDLK_PAGEUP: return KEY_PAGEUP;
    case SDLK_PAGEDOWN: return KEY_PAGEDOWN;
    case SDLK_END: return KEY_END;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_INSERT: return KEY_INSERT;
    case SDLK_DELETE: return KEY_DELETE;
    // These keys return fixed numbers that have no named constant.
    case SDLK_PRINTSCREEN: return 0x2C;
    case SDLK_LGUI: return 0x5B;
    case SDLK_RGUI: return 0x5C;
    case SDLK_APPLICATION: return 0x5D;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_DIVIDE: return '/';
    // Separator and keypad comma both report '\n'.
    case SDLK_SEPARATOR: case SDLK_KP_COMMA: return '\n';
    case SDLK_SEMICOLON: return ';';
    // The equals key reports '+', the same code as keypad plus.
    case SDLK_EQUALS: return '+';
    case SDLK_COMMA: return ',';
    case SDLK_MINUS: return '-';
    case SDLK_PERIOD: return '.';
    case SDLK_SLASH: return '/';
    case SDLK_BACKQUOTE: return '`';
    case SDLK_LEFTBRACKET: return '[';
    case SDLK_BACKSLASH: return '\\';
    case SDLK_RIGHTBRACKET: return ']';
    case SDLK_QUOTE: return '\'';
    default: return 0;
  }
}

bool IsExtendedKey(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_RCTRL: case SDL_SCANCODE_RALT: case SDL_SCANCODE_INSERT: case SDL_SCANCODE_DELETE:
    case SDL_SCANCODE_HOME: case SDL_SCANCODE_END: case SDL_SCANCODE_PAGEUP: case SDL_SCANCODE_PAGEDOWN:
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_UP: case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_KP_ENTER: case SDL_SCANCODE_KP_DIVIDE:
      return true;
    default:
      return false;
  }
}

}  // namespace Lanternkit
