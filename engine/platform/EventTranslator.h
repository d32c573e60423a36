// Turns SDL events into engine events and window-state flags. Pure (no SDL calls), so tests can
// feed it hand-made SDL_Event records.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Platform.h"

namespace Lanternkit {

class TEventTranslator {
 public:
  // What the platform must do itself after a translation.
  enum class Action { None, ToggleFullScreen, ToggleOverlay, CaptureMouse, ReleaseMouse };

  // Wide-character mode (setting "utf8mode"): typed text becomes EV_WIDE_CHAR code points;
  // otherwise EV_CHAR with Latin-1 codes (other characters are dropped).
  void SetUnicode(bool unicode) { unicode_ = unicode; }
  // Button and wheel events are dropped while this answers true.
  void SetInputBlocked(std::function<bool()> blocked) { inputBlocked_ = std::move(blocked); }
  // Lets clicks through in the 400 ms after the window was activated.
  void SetClicksMayPass(std::function<bool()> mayPass) { clicksMayPass_ = std::move(mayPass); }

  Action Translate(const SDL_Event& event, int nowMs, std::deque<TEvent>& out, TPlatformFlags& flags);
  // Emits EV_MOUSE_HOVER once the mouse has rested 400 ms inside the window.
  void Tick(int nowMs, std::deque<TEvent>& out);

  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }

  static constexpr int kHoverMs = 400;
  static constexpr int kActivationClickMs = 400;

 private:
  void TranslateKeyDown(const SDL_KeyboardEvent& key, std::deque<TEvent>& out);
  void TranslateText(const char* utf8, std::deque<TEvent>& out);
  void PushChar(int code, std::deque<TEvent>& out);
  bool DropButton(int nowMs) const;
  TEvent MouseEvent(int kind, int param, int modifiers) const;
  static int ShiftControl(SDL_Keymod mod);

  bool unicode_ = true;
  std::function<bool()> inputBlocked_;
  std::function<bool()> clicksMayPass_;
  int mouseX_ = 0, mouseY_ = 0;
  bool mouseInside_ = false;
  bool tracking_ = false;
  bool hoverSent_ = true;
  int lastMoveMs_ = 0;
  int activatedAtMs_ = -100000;
};

}  // namespace Lanternkit
