/*
 * Plays widget sounds through a per-instance handler, while one listener in a function-local
 * static is shared by every WidgetSound instance.
 */
#include "kiv/core/widgets/WidgetSound.h"

namespace KIV::Core {

namespace {
WidgetSound::Listener& CurrentListener() {
  static WidgetSound::Listener listener;
  return listener;
}
}  // namespace

void WidgetSound::SetListener(Listener listener) { CurrentListener() = std::move(listener); }

void WidgetSound::Play(const std::string& name) {
  if (name.empty()) return;
  // The listener hears the name before the handler is asked to play it.
  if (CurrentListener()) CurrentListener()(name);
  handler_.Play(name, false, true);
}

}  // namespace KIV::Core
