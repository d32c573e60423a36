// A program that starts the engine like the game does, runs one dialog script (setting "dialog",
// default "windowtests/showcase.lua") from tests/windows/fixtures and hands every event to the window
// manager. Report(text) in the script writes "Report: <text>" to the log.
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/script/Script.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "tests/support/ScriptRunner.h"

namespace {

using namespace Lanternkit;

int RunnerMain(TEngineContext& context, const std::string&) {
  TWindowManager* windows = context.windowManager;
  if (!windows || !windows->Script()) return 1;
  TestSupport::IndexScriptFixtures("tests/windows/fixtures", {"windowtests/"});
  TestSupport::RegisterReport(*windows->Script());
  TString dialog = GetSetting("dialog", "windowtests/showcase.lua");
  if (!windows->Script()->DoLuaFile(dialog)) LogPrintf("Dialog script %s did not run", dialog.c_str());
  TestSupport::DispatchUntilQuit(context, *windows);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return TestSupport::StartRunner(argc, argv, RunnerMain); }
