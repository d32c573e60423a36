// One-shot particle effects in a level: played once at a point, deleted when they are done.
#pragma once

#include <string>

#include "engine/core/Types.h"

namespace KIV::Core {
class DisplayObjectContainer;
class Particles;
}  // namespace KIV::Core

namespace KIV::Sunreef {

// Plays the effect script at `position` in `parent`, emitting for `ms`; the effect deletes itself
// once its last particle is gone. Null when the script cannot be loaded.
Core::Particles* PlayEffect(Core::DisplayObjectContainer& parent, const std::string& path,
                            Lanternkit::TPoint position, int ms = 400);

// Plays a sound effect of the level once (nothing when the file is missing).
void PlayLevelSound(const std::string& name);

}  // namespace KIV::Sunreef
