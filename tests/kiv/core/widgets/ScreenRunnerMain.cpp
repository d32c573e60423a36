// A program that starts the engine and the game shell like the game does, but with the main loop of
// tests/widgets/fixtures/main.lua, which shows the widget test screen "widgettests/options.lua".
// Report(text) in the scripts writes "Report: <text>" to the log.
#include <memory>
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/shell/WndGame.h"
#include "tests/support/ScriptRunner.h"

namespace {

using namespace Lanternkit;

int RunnerMain(TEngineContext& context, const std::string&) {
  TWindowManager* manager = context.windowManager;
  if (!manager || !manager->Script()) return 1;
  TScript* script = manager->Script();
  // Screen scripts are read from the data folder by the shell's builder.
  TestSupport::IndexScriptFixtures("tests/kiv/core/widgets/fixtures", {"widgettests/", "assets/widgettests/"});
  manager->EnsureScreen(context.Width(), context.Height());
  manager->RegisterWindowType(KIV::Core::WndGame::kTypeName, &KIV::Core::WndGame::Create);
  TestSupport::RegisterReport(*script);
  auto game = std::make_unique<KIV::Core::Game>(script);
  if (!script->DoLuaFile("widgettests/main.lua")) LogPrintf("widgettests/main.lua did not run");
  TestSupport::DispatchUntilQuit(context, *manager);
  game->PopAllScreens();
  game->Shutdown();
  game.reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return TestSupport::StartRunner(argc, argv, RunnerMain); }
