// The engine's start function: reads the options, finds the folders, starts the log, the window,
// the renderer and the services, calls the game's main function and shuts everything down.
#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/platform/RunOptions.h"

namespace Lanternkit {

using TGameMain = int (*)(TEngineContext& context, const std::string& commandLine);

// Returns the process exit status: the main function's result, 2 for bad options, 3 for a strict run
// that logged a script error.
int StartEngine(const std::vector<std::string>& args, TGameMain gameMain);

// The options the running engine was started with (tests and automation read --seed etc.).
const TRunOptions& CurrentRunOptions();

}  // namespace Lanternkit
