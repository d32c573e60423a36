// Program entry: the game's pre-start settings, then the engine's start function with the game's main
// function.
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/EngineTime.h"
#include "engine/core/Settings.h"
#include "engine/platform/EngineStart.h"

namespace {

int GameMain(Lanternkit::TEngineContext& context, const std::string&) {
  using namespace Lanternkit;
  int lastDraw = -1000;
  TEvent event;
  while (context.GetEvent(event)) {
    if (event.kind == EV_QUIT || event.kind == EV_CLOSE) break;
    int now = context.GetTime();
    if (event.kind == EV_IDLE && now - lastDraw >= 12) {
      lastDraw = now;
      TRenderer* renderer = context.Renderer();
      if (renderer->BeginDraw()) {
        renderer->Begin2d();
        renderer->Clear({0.06f, 0.36f, 0.52f, 1});
        renderer->End2d();
        renderer->EndDraw();
      }
    }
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
