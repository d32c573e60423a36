/*
 * Supplies the two evaluation stacks that all systems share and runs a stream over a block of
 * lanes. Entries run on the block stack until one answers kDiverged. From that entry on, each
 * running lane continues particle by particle on the scalar stack, which starts from that lane's
 * copy of the block stack.
 */
#include "engine/particles/ParticleStream.h"

#include <memory>

namespace Lanternkit {

TParticleStack& SharedParticleStack() {
  static TParticleStack stack;
  return stack;
}

TParticleLaneStack& SharedParticleLaneStack() {
  static std::unique_ptr<TParticleLaneStack> stack = std::make_unique<TParticleLaneStack>();  // 130 kB
  return *stack;
}

void RunParticleStreamOnLanes(const TParticleStream& stream, TParticleLanes& lanes, TParticleLaneStack& stack,
                              TParticleStack& scalar) {
  stack.Clear();
  size_t e = 0;
  for (; e < stream.size(); ++e) {
    const TParticleStreamEntry& entry = stream[e];
    // An entry asking for more arguments than the stack holds ends the whole run, with no
    // per-particle fallback.
    if (!stack.BeginCall(entry.argCount)) return;
    TLaneResult result = entry.function->EvaluateLanes(lanes, stack);
    if (result == TLaneResult::kDiverged) {
      // AbortCall keeps the arguments in place, so each lane's copy below starts with the stack
      // exactly as the diverging entry found it.
      stack.AbortCall();
      break;
    }
    stack.EndCall();
    // A kStop, or no lane left active, also ends the run with no fallback.
    if (result == TLaneResult::kStop || !lanes.AnyActive()) return;
  }
  if (e == stream.size()) return;
  // Particle by particle from entry e, each lane from its own copy of the stack.
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    scalar.Clear();
    // Copies lane k's column of every value, component by component, into the scalar stack.
    for (int v = 0; v < stack.Count(); ++v) {
      TLaneArg value = stack.Value(v);
      float* slot = scalar.Reserve(value.size);
      if (!slot) break;  // same limits as the block stack: cannot happen
      for (int c = 0; c < value.size; ++c) slot[c] = value.Component(c)[k];
    }
    TParticleContext context = lanes.Context(k);
    RunParticleStreamFrom(stream, e, context, scalar);
    // Only `alive` is written back from the per-particle context.
    lanes.alive[k] = context.alive;
  }
}

}  // namespace Lanternkit
