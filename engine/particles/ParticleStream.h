// Running a compiled particle stream, particle by particle or a block of particles at a time.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/particles/ParticleFunction.h"
#include "engine/particles/ParticleLanes.h"

namespace Lanternkit {

using TParticleStream = std::vector<TParticleStreamEntry>;

// Runs entries `first`.. in order on the stack as it is and stops at the first that fails (its
// function answered false, or it asked for more arguments than the stack holds).
inline void RunParticleStreamFrom(const TParticleStream& stream, size_t first, TParticleContext& context,
                                  TParticleStack& stack) {
  for (size_t e = first; e < stream.size(); ++e) {
    const TParticleStreamEntry& entry = stream[e];
    if (!stack.BeginCall(entry.argCount)) return;
    bool ok = entry.function->Evaluate(context, stack);
    stack.EndCall();
    if (!ok) return;
  }
}

// The whole stream for one particle, on a cleared stack.
inline void RunParticleStream(const TParticleStream& stream, TParticleContext& context, TParticleStack& stack) {
  stack.Clear();
  RunParticleStreamFrom(stream, 0, context, stack);
}

// The whole stream for the particles of `lanes` (their `active` and `alive` flags set by the caller);
// lanes finish particle by particle on `scalar` from the first entry without a block form.
void RunParticleStreamOnLanes(const TParticleStream& stream, TParticleLanes& lanes, TParticleLaneStack& stack,
                              TParticleStack& scalar);

// The stacks every system evaluates on (the main thread's; streams never run re-entrantly).
TParticleStack& SharedParticleStack();
TParticleLaneStack& SharedParticleLaneStack();

}  // namespace Lanternkit
