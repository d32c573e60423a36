// A platform for tests without a display: it hands out the queued events and records what the engine
// asks of it (clipboard text, quit); everything else is a no-op.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Platform.h"

namespace TestSupport {

class QueuedEventPlatform : public Lanternkit::TPlatform {
 public:
  bool PollEvent(Lanternkit::TEvent& event, int) override {
    if (events.empty()) return false;
    event = events.front();
    events.pop_front();
    return true;
  }
  Lanternkit::TPlatformFlags& Flags() override { return flags; }
  bool SetDisplayMode(int, int, bool) override { return true; }
  bool IsFullScreen() const override { return false; }
  void SetTitle(const std::string&) override {}
  void SetCursor(const uint32_t*, int, int, int, int, bool) override {}
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void PostQuit() override { quitPosted = true; }

  std::deque<Lanternkit::TEvent> events;
  Lanternkit::TPlatformFlags flags;
  std::string clipboard;
  bool quitPosted = false;
};

}  // namespace TestSupport
