// The game's main function, called by the engine's start function once the engine is up.
#pragma once

#include <string>

#include "engine/core/EngineContext.h"

namespace KIV::Sunreef {

int GameMain(Lanternkit::TEngineContext& context, const std::string& commandLine);

}  // namespace KIV::Sunreef
