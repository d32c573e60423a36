// The game's main function, called by the engine's start function once the engine is up.
#pragma once

#include <string>

#include "engine/core/EngineContext.h"

namespace Lanternkit {
class TScript;
}

namespace KIV::Sunreef {

int GameMain(Lanternkit::TEngineContext& context, const std::string& commandLine);

// "FileExists"(path): whether the file exists after the engine's path resolution ("user:" paths
// included).
void RegisterStartupScriptFunctions(Lanternkit::TScript& script);

}  // namespace KIV::Sunreef
