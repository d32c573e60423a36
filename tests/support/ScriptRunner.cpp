/*
 * Implements the runner helpers. Fixture scripts go into the global file index once per prefix,
 * and Report writes script text to the log. The event loop forwards each event to the window
 * manager until the run ends, and StartRunner sets the game's name and UTF-8 mode before starting
 * the engine with the arguments after the program name.
 */
#include "tests/support/ScriptRunner.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/script/Script.h"
#include "engine/windows/WindowManager.h"
#include "tests/support/TestSupport.h"

namespace TestSupport {

using namespace Lanternkit;

void IndexScriptFixtures(std::string_view folder, std::initializer_list<std::string_view> prefixes) {
  std::error_code ec;
  // A missing or unreadable folder sets ec and indexes nothing instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath(folder), ec)) {
    if (entry.path().extension() != ".lua") continue;
    for (std::string_view prefix : prefixes)
      TFileIndex::Instance().Insert(std::string(prefix) + entry.path().filename().string(), entry.path().string());
  }
}

void RegisterReport(TScript& script) {
  script.RegisterFunction("Report", [](TString text) { LogPrintf("Report: %s", text.c_str()); });
}

void DispatchUntilQuit(TEngineContext& context, TWindowManager& windows) {
  TEvent event;
  while (context.GetEvent(event)) {
    // The quit or close event that ends the loop is itself not dispatched.
    if (event.kind == EV_QUIT || event.kind == EV_CLOSE) break;
    windows.Dispatch(event);
  }
}

int StartRunner(int argc, char** argv, TGameMain runnerMain) {
  SetSetting("gamename", "Sunreef");
  SetSetting("utf8mode", "1");
  std::vector<std::string> args(argv + 1, argv + argc);
  return StartEngine(args, runnerMain);
}

}  // namespace TestSupport
