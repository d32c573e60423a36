// A widget's sound player: the display layer's sound handler (a new sound ends the one it started
// before, so two quick clicks never overlap), plus a listener that sees every name asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kiv/core/display/SoundHandler.h"

namespace KIV::Core {

class WidgetSound {
 public:
  WidgetSound() = default;
  WidgetSound(const WidgetSound&) = delete;
  WidgetSound& operator=(const WidgetSound&) = delete;
  // Nothing for an empty name or a sound that does not load.
  void Play(const std::string& name);
  void Stop() { handler_.StopAll(); }

  // Sees every sound name a widget asks for (empty names excluded), before it is loaded.
  using Listener = std::function<void(const std::string& name)>;
  static void SetListener(Listener listener);

 private:
  SoundHandler handler_;
};

}  // namespace KIV::Core
