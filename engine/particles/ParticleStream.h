// Running a compiled particle stream over one particle.
#pragma once

#include <vector>

#include "engine/particles/ParticleFunction.h"

namespace Lanternkit {

using TParticleStream = std::vector<TParticleStreamEntry>;

// Runs the entries in order on a cleared stack and stops at the first that fails (its function
// answered false, or it asked for more arguments than the stack holds).
inline void RunParticleStream(const TParticleStream& stream, TParticleContext& context, TParticleStack& stack) {
  stack.Clear();
  for (const TParticleStreamEntry& entry : stream) {
    if (!stack.BeginCall(entry.argCount)) return;
    bool ok = entry.function->Evaluate(context, stack);
    stack.EndCall();
    if (!ok) return;
  }
}

// The stack every system evaluates on (the main thread's; streams never run re-entrantly).
TParticleStack& SharedParticleStack();

}  // namespace Lanternkit
