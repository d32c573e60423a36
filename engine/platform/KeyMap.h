// SDL key symbols to the engine's key codes (classic virtual-key numbers with the engine's overrides).
#pragma once

#include <SDL.h>

namespace Lanternkit {

// 0 when the key has no engine code.
int EngineKeyCode(SDL_Keycode key);
// Keys that carry the extended-key modifier bit (right-hand control and alt, the navigation cluster,
// the arrows, keypad Enter and keypad slash).
bool IsExtendedKey(SDL_Scancode scancode);

}  // namespace Lanternkit
