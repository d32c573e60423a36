// What the headless runner programs share: each starts the engine like the game does, indexes a folder
// of fixture scripts, lets its scripts log through Report(text) and hands every event to the window
// manager until the run ends. Needs lk_engine and lk_windows.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/platform/EngineStart.h"

namespace Lanternkit {
class TScript;
class TWindowManager;
}  // namespace Lanternkit

namespace TestSupport {

// Indexes every .lua file of `folder` (relative to the source tree) as "<prefix><file name>", once for
// each prefix.
void IndexScriptFixtures(std::string_view folder, std::initializer_list<std::string_view> prefixes);

// Report(text) in the scripts writes "Report: <text>" to the log.
void RegisterReport(Lanternkit::TScript& script);

// Hands every event to the window manager until the run is quit or its window closed.
void DispatchUntilQuit(Lanternkit::TEngineContext& context, Lanternkit::TWindowManager& windows);

// Starts the engine with the game's name and UTF-8 text, running `runnerMain`; the exit status.
int StartRunner(int argc, char** argv, Lanternkit::TGameMain runnerMain);

}  // namespace TestSupport
