// The particle effects of stations and staff: one-shot bursts spawned at a point of the level (a
// click, an upgrade, a clean chair) and emitters that stay attached to their owner (cooking steam,
// panic sparkles). A particle script that is missing is logged once and gives no effect.
#pragma once

#include <string>

#include "engine/core/Types.h"

namespace Lanternkit {
class TClock;
}

namespace KIV::Core {
class DisplayObjectContainer;
class Particles;
}  // namespace KIV::Core

namespace KIV::Sunreef {

// How long a spawned burst emits before it plays out and removes itself.
inline constexpr int kEffectBurstMs = 300;

// A burst of the effect at `at` (in the layer's coordinates) that deletes itself once played out;
// null when there is no layer or no such effect.
Core::Particles* SpawnEffect(Core::DisplayObjectContainer* layer, const std::string& path, Lanternkit::TPoint at,
                             Lanternkit::TClock* clock);

// A stopped emitter of the effect, a child of `owner` at `at`, for the owner to start and stop;
// null for an empty or missing path.
Core::Particles* AttachEmitter(Core::DisplayObjectContainer& owner, const std::string& path, Lanternkit::TPoint at,
                               Lanternkit::TClock* clock);

}  // namespace KIV::Sunreef
