// What the engine needs from the operating system layer: translated input, the window, the cursor,
// the clipboard. The SDL implementation lives in engine/platform; tests use fakes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Lanternkit {

// Window-state changes the platform reports between events; the engine turns them into events in a
// fixed order (see TEngineContext::GetEvent).
struct TPlatformFlags {
  bool activationPending = false;
  bool activationValue = true;
  bool displayChangePending = false;
  bool redrawPending = false;
  bool quitRequested = false;
  bool mouseLeft = false;
  int16_t mouseX = 0, mouseY = 0;
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // Pumps the operating system's queue into flags and translated events. Returns the next translated
  // input event, or false when there is none.
  virtual bool PollEvent(TEvent& event, int waitMs) = 0;
  // Blocks until input may be waiting or waitMs have passed; consumes nothing.
  virtual void WaitForInput(int waitMs) { (void)waitMs; }
  // Called on every idle pass of the engine loop (virtual clocks advance here).
  virtual void OnIdle() {}
  virtual TPlatformFlags& Flags() = 0;

  virtual bool SetDisplayMode(int width, int height, bool fullScreen) = 0;
  virtual bool IsFullScreen() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // RGBA pixels; hotspot is the point of the image that sits at the mouse position.
  virtual void SetCursor(const uint32_t* rgba, int width, int height, int hotX, int hotY, bool busy) = 0;
  virtual void SetBusy(bool busy) { (void)busy; }
  virtual void SetMouseMode(int mode) { (void)mode; }
  virtual void SetClipboardText(const std::string& text) { (void)text; }
  virtual std::string ClipboardText() { return {}; }
  virtual void PostQuit() = 0;
  // Input produced by the program itself (an automatic player), in the words of the --input files
  // ("click 400 300"), delivered as if the user had done it in that frame. False where the
  // platform takes none, or for a line it cannot understand.
  virtual bool AddInput(long frame, const std::string& line) {
    (void)frame;
    (void)line;
    return false;
  }
};

}  // namespace Lanternkit
