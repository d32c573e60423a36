// Program entry: the game's pre-start settings, then the engine's start function with the game's main
// function.
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Settings.h"
#include "engine/platform/EngineStart.h"
#include "engine/windows/WindowManager.h"

namespace {

// The event loop: every event goes to the window manager, which also draws the frames.
int GameMain(Lanternkit::TEngineContext& context, const std::string&) {
  using namespace Lanternkit;
  TEvent event;
  while (context.GetEvent(event)) {
    if (event.kind == EV_QUIT || event.kind == EV_CLOSE) break;
    if (context.windowManager) context.windowManager->Dispatch(event);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Lanternkit::SetSetting("gamename", "Sunreef");
  Lanternkit::SetSetting("publisher", "KIV");
  Lanternkit::SetSetting("utf8mode", "1");
  std::vector<std::string> args(argv + 1, argv + argc);
  return Lanternkit::StartEngine(args, GameMain);
}
