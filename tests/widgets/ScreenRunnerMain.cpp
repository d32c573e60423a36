// A program that starts the engine and the game shell like the game does, but with the main loop of
// tests/widgets/fixtures/main.lua, which shows the widget test screen "widgettests/options.lua".
// Report(text) in the scripts writes "Report: <text>" to the log.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/EngineStart.h"
#include "engine/script/Script.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "kiv/core/Game.h"
#include "kiv/core/WndGame.h"

namespace {

using namespace Lanternkit;

void IndexFixtures() {
  const char* source = std::getenv("SUNREEF_SOURCE_DIR");
  std::filesystem::path folder = std::filesystem::path(source && *source ? source : SUNREEF_SOURCE_DIR) /
                                 "tests/widgets/fixtures";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".lua") continue;
    std::string name = "widgettests/" + entry.path().filename().string();
    TFileIndex::Instance().Insert(name, entry.path().string());
    // Screen scripts are read from the data folder by the shell's builder.
    TFileIndex::Instance().Insert("assets/" + name, entry.path().string());
  }
}

int RunnerMain(TEngineContext& context, const std::string&) {
  TWindowManager* manager = context.windowManager;
  if (!manager || !manager->Script()) return 1;
  TScript* script = manager->Script();
  IndexFixtures();
  manager->EnsureScreen(context.Width(), context.Height());
  manager->RegisterWindowType(KIV::Core::WndGame::kTypeName, &KIV::Core::WndGame::Create);
  script->RegisterFunction("Report", [](TString text) { LogPrintf("Report: %s", text.c_str()); });
  auto game = std::make_unique<KIV::Core::Game>(script);
  if (!script->DoLuaFile("widgettests/main.lua")) LogPrintf("widgettests/main.lua did not run");
  TEvent event;
  while (context.GetEvent(event)) {
    if (event.kind == EV_QUIT || event.kind == EV_CLOSE) break;
    manager->Dispatch(event);
  }
  game->PopAllScreens();
  game->Shutdown();
  game.reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SetSetting("gamename", "Sunreef");
  SetSetting("utf8mode", "1");
  std::vector<std::string> args(argv + 1, argv + argc);
  return StartEngine(args, RunnerMain);
}
