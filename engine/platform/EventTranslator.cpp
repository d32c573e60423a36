/*
 * Converts SDL events into queued engine events and sets window-state flags for the platform to
 * act on. Translate handles one SDL event per call, appends zero or more TEvents to out, and
 * returns an Action that the caller must carry out itself, such as toggling full screen or
 * capturing the mouse. Keys and clicks that map to nothing still queue an EV_NULL. Mouse position,
 * hover state and activation time persist between calls, so Tick must be called regularly with the
 * same clock as Translate for hover events to appear.
 */
#include "engine/platform/EventTranslator.h"

#include "engine/platform/KeyMap.h"

namespace Lanternkit {

// Keeps only shift and control, which mouse events use; TranslateKeyDown adds alt and the extended
// bit itself.
int TEventTranslator::ShiftControl(SDL_Keymod mod) {
  return ((mod & KMOD_SHIFT) ? MOD_SHIFT : 0) | ((mod & KMOD_CTRL) ? MOD_CONTROL : 0);
}

// Mouse events carry the last position recorded by Translate, narrowed to 16 bits.
TEvent TEventTranslator::MouseEvent(int kind, int param, int modifiers) const {
  TEvent e;
  e.kind = kind;
  e.param = param;
  e.x = static_cast<int16_t>(mouseX_);
  e.y = static_cast<int16_t>(mouseY_);
  e.modifiers = modifiers;
  return e;
}

// True when a click or wheel event must be swallowed: always while the block callback says so,
// otherwise only within kActivationClickMs of the last focus gain, unless clicksMayPass_ allows
// it. activatedAtMs_ starts far in the past, so nothing is dropped before the first activation.
// Example: focus at 1000 ms and a click at 1250 ms give 250 < 400, so the click is dropped.
bool TEventTranslator::DropButton(int nowMs) const {
  if (inputBlocked_ && inputBlocked_()) return true;
  bool justActivated = nowMs - activatedAtMs_ < kActivationClickMs;
  return justActivated && !(clicksMayPass_ && clicksMayPass_());
}

// In narrow mode only codes 0 to 255 survive; for example the euro sign, code 8364, is silently
// discarded, while wide mode passes any code point.
void TEventTranslator::PushChar(int code, std::deque<TEvent>& out) {
  TEvent e;
  if (unicode_) {
    e.kind = EV_WIDE_CHAR;
  } else {
    if (code > 255) return;  // not representable as a narrow character
    e.kind = EV_CHAR;
  }
  e.param = code;
  out.push_back(e);
}

void TEventTranslator::TranslateKeyDown(const SDL_KeyboardEvent& key, std::deque<TEvent>& out) {
  SDL_Keycode sym = key.keysym.sym;
  auto mod = static_cast<SDL_Keymod>(key.keysym.mod);
  int code = EngineKeyCode(sym);
  int modifiers = ShiftControl(mod) | ((mod & KMOD_ALT) ? MOD_ALT : 0) |
                  (IsExtendedKey(key.keysym.scancode) ? MOD_EXTENDED : 0);
  // Insert passes through only with shift and nothing else; plain Insert, or Insert with control
  // or alt, becomes an EV_NULL.
  if (code == KEY_INSERT) {
    bool shiftAlone = (mod & KMOD_SHIFT) && !(mod & (KMOD_CTRL | KMOD_ALT));
    if (!shiftAlone) {
      out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
      return;
    }
  }
  if (code == 0) {
    out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
    return;
  }
  out.push_back(TEvent{EV_KEY_DOWN, code, 0, 0, modifiers});
  if (mod & KMOD_ALT) return;  // no characters while alt is held
  // Control characters never arrive as SDL text: make them here.
  switch (sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: PushChar(13, out); return;
    case SDLK_ESCAPE: PushChar(27, out); return;
    case SDLK_BACKSPACE: PushChar(8, out); return;
    case SDLK_TAB: PushChar(9, out); return;
    default: break;
  }
  // Control with a letter yields the matching control character: Ctrl+A gives 1, Ctrl+C gives 1 +
  // 2 = 3, Ctrl+Z gives 26. Other printable keys produce their characters through SDL_TEXTINPUT
  // instead.
  if ((mod & KMOD_CTRL) && sym >= SDLK_a && sym <= SDLK_z) PushChar(1 + (sym - SDLK_a), out);
}

// Decodes UTF-8 by hand: the lead byte supplies the payload bits and the count of continuation
// bytes, and each continuation byte adds six bits. Example: é arrives as 0xC3 0xA9, giving 0x03,
// then (0x03 << 6) | 0x29 = 0xE9 = 233.
void TEventTranslator::TranslateText(const char* utf8, std::deque<TEvent>& out) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  while (*s) {
    int code;
    int extra;
    if (*s < 0x80) { code = *s; extra = 0; }
    else if ((*s & 0xE0) == 0xC0) { code = *s & 0x1F; extra = 1; }
    else if ((*s & 0xF0) == 0xE0) { code = *s & 0x0F; extra = 2; }
    else if ((*s & 0xF8) == 0xF0) { code = *s & 0x07; extra = 3; }
    else { ++s; continue; }  // stray continuation byte
    ++s;
    bool valid = true;
    for (int i = 0; i < extra; ++i, ++s) {
      // A bad continuation byte ends the sequence without being consumed, so it is read again as
      // the next lead byte; a NUL here also stops the outer loop.
      if ((*s & 0xC0) != 0x80) { valid = false; break; }
      code = (code << 6) | (*s & 0x3F);
    }
    // Values past U+10FFFF and UTF-16 surrogate halves are dropped.
    if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) continue;
    if (code < 32 || code == 127) continue;  // control characters come from key presses
    PushChar(code, out);
  }
}

TEventTranslator::Action TEventTranslator::Translate(const SDL_Event& event, int nowMs, std::deque<TEvent>& out,
                                                     TPlatformFlags& flags) {
  switch (event.type) {
    case SDL_QUIT:
      flags.quitRequested = true;
      return Action::None;

    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          // Only a real focus gain restarts the click-drop window; a restore just reports
          // activation.
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) activatedAtMs_ = nowMs;
          flags.activationPending = true;
          flags.activationValue = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          flags.activationPending = true;
          flags.activationValue = false;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          flags.redrawPending = true;
          break;
        case SDL_WINDOWEVENT_ENTER:
          mouseInside_ = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          mouseInside_ = false;
          // mouseLeft is reported once per stay inside the window: motion sets tracking_ and
          // leaving clears it.
          if (tracking_) {
            tracking_ = false;
            flags.mouseLeft = true;
            flags.mouseX = static_cast<int16_t>(mouseX_);
            flags.mouseY = static_cast<int16_t>(mouseY_);
          }
          break;
        default:
          break;
      }
      return Action::None;

    case SDL_MOUSEMOTION:
      mouseX_ = event.motion.x;
      mouseY_ = event.motion.y;
      mouseInside_ = true;
      tracking_ = true;
      hoverSent_ = false;
      lastMoveMs_ = nowMs;
      out.push_back(MouseEvent(EV_MOUSE_MOVE, 0, 0));
      return Action::None;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mouseX_ = event.button.x;
      mouseY_ = event.button.y;
      // The position is updated even for a click that is then dropped.
      if (DropButton(nowMs)) {
        out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
        return Action::None;
      }
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Modifiers are sampled from SDL's current state, and only on presses; releases carry none.
      int mods = down ? ShiftControl(SDL_GetModState()) : 0;
      switch (event.button.button) {
        case SDL_BUTTON_LEFT:
          out.push_back(MouseEvent(down ? EV_MOUSE_DOWN : EV_MOUSE_UP, 0, mods));
          break;
        case SDL_BUTTON_RIGHT:
          out.push_back(MouseEvent(EV_MOUSE_BUTTON, down ? MB_RIGHT_DOWN : MB_RIGHT_UP, mods));
          break;
        case SDL_BUTTON_MIDDLE:
          out.push_back(MouseEvent(EV_MOUSE_BUTTON, down ? MB_MIDDLE_DOWN : MB_MIDDLE_UP, mods));
          break;
        case SDL_BUTTON_X1:
        case SDL_BUTTON_X2:
          // Extra buttons report only presses; their releases become EV_NULL.
          if (down) {
            out.push_back(MouseEvent(EV_MOUSE_BUTTON, event.button.button == SDL_BUTTON_X1 ? MB_EXTRA1_DOWN : MB_EXTRA2_DOWN, 0));
          } else {
            out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
          }
          break;
        default:
          out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
          break;
      }
      // Any press that was not dropped, even of an unmapped button, asks the platform to capture
      // the mouse, and any release asks it to free the mouse.
      return down ? Action::CaptureMouse : Action::ReleaseMouse;
    }

    case SDL_MOUSEWHEEL: {
      if (DropButton(nowMs)) {
        out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
        return Action::None;
      }
      int y = event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      // Only a positive y counts as away; zero or negative gives toward. For flipped devices y is
      // negated first to get the physical direction.
      out.push_back(MouseEvent(EV_MOUSE_BUTTON, y > 0 ? MB_WHEEL_AWAY : MB_WHEEL_TOWARD, ShiftControl(SDL_GetModState())));
      return Action::None;
    }

    case SDL_KEYDOWN: {
      auto mod = static_cast<SDL_Keymod>(event.key.keysym.mod);
      // Alt without control reserves Enter and F1 for the platform, and auto-repeats of these keys
      // are swallowed so that holding them toggles only once. Alt+Control combinations fall
      // through as ordinary keys.
      if ((mod & KMOD_ALT) && !(mod & KMOD_CTRL)) {
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
          if (!event.key.repeat) return Action::ToggleFullScreen;
          return Action::None;
        }
        if (event.key.keysym.sym == SDLK_F1) return event.key.repeat ? Action::None : Action::ToggleOverlay;
      }
      TranslateKeyDown(event.key, out);
      return Action::None;
    }

    case SDL_KEYUP: {
      // Releases carry no modifiers or characters; unmapped keys become EV_NULL, as they do on key
      // down.
      int code = EngineKeyCode(event.key.keysym.sym);
      if (code == 0) out.push_back(TEvent{EV_NULL, 0, 0, 0, 0});
      else out.push_back(TEvent{EV_KEY_UP, code, 0, 0, 0});
      return Action::None;
    }

    case SDL_TEXTINPUT:
      TranslateText(event.text.text, out);
      return Action::None;

    default:
      return Action::None;
  }
}

void TEventTranslator::Tick(int nowMs, std::deque<TEvent>& out) {
  // Hover fires once after the mouse has rested kHoverMs inside the window, and the next motion
  // clears hoverSent_ to arm it again. hoverSent_ starts true, so nothing fires before the first
  // motion. Example: with the last move at 2000 ms, ticks at 2300 and 2400 ms emit only at 2400.
  if (tracking_ && mouseInside_ && !hoverSent_ && nowMs - lastMoveMs_ >= kHoverMs) {
    hoverSent_ = true;
    out.push_back(MouseEvent(EV_MOUSE_HOVER, 0, 0));
  }
}

}  // namespace Lanternkit
