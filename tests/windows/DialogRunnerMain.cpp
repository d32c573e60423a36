// A program that starts the engine like the game does, runs one dialog script (setting "dialog",
// default "windowtests/showcase.lua") from tests/windows/fixtures and hands every event to the window
// manager. Report(text) in the script writes "Report: <text>" to the log.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/EngineStart.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"

namespace {

using namespace Lanternkit;

void IndexFixtures() {
  const char* source = std::getenv("SUNREEF_SOURCE_DIR");
  std::filesystem::path folder = std::filesystem::path(source && *source ? source : SUNREEF_SOURCE_DIR) /
                                 "tests/windows/fixtures";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".lua")
      TFileIndex::Instance().Insert("windowtests/" + entry.path().filename().string(), entry.path().string());
}

int RunnerMain(TEngineContext& context, const std::string&) {
  TWindowManager* windows = context.windowManager;
  if (!windows || !windows->Script()) return 1;
  IndexFixtures();
  windows->Script()->RegisterFunction("Report", [](TString text) { LogPrintf("Report: %s", text.c_str()); });
  TString dialog = GetSetting("dialog", "windowtests/showcase.lua");
  if (!windows->Script()->DoLuaFile(dialog)) LogPrintf("Dialog script %s did not run", dialog.c_str());
  TEvent event;
  while (context.GetEvent(event)) {
    if (event.kind == EV_QUIT || event.kind == EV_CLOSE) break;
    windows->Dispatch(event);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SetSetting("gamename", "Sunreef");
  SetSetting("utf8mode", "1");
  std::vector<std::string> args(argv + 1, argv + argc);
  return StartEngine(args, RunnerMain);
}
