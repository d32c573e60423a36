// Evaluating a stream over a block of particles at once: each entry runs for up to 32 particles
// ("lanes") before the next entry, so the cost of dispatching an entry is shared by the block and
// the inner loops are plain loops over floats.
//
// Every lane sees exactly what the particle-by-particle evaluator would give it: the stack has the
// same shape in every lane (values of the same sizes), a lane whose particle fails an entry is
// switched off for the rest of the stream, and a function that cannot keep the shape uniform (or has
// no block form) answers kDiverged before doing anything; the block then finishes particle by particle
// from that entry, starting from each lane's own copy of the stack.
#pragma once

#include <cstdint>

#include "engine/particles/ParticleFunction.h"
#include "engine/particles/ParticleStack.h"

namespace Lanternkit {

constexpr int kParticleLanes = 32;

enum class TLaneResult : int {
  kOk,        // pushed its result; lanes whose particle failed were switched off
  kStop,      // failed for every lane (a requirement on the argument count or sizes): nothing pushed
  kDiverged,  // not evaluated as a block; nothing done, nothing pushed
};

// The particles of a block and what each function sees of them.
struct TParticleLanes {
  float* particle[kParticleLanes] = {};
  bool active[kParticleLanes] = {};  // the lane's stream still runs
  bool alive[kParticleLanes] = {};   // cleared by fExpire
  int count = 0;
  int stride = 0;
  float elapsedMs = 0;
  TParticleFunction* const* externals = nullptr;
  int externalCount = 0;
  TParticleFailure* failure = nullptr;

  // The context the particle-by-particle evaluator would give lane k.
  TParticleContext Context(int k) const {
    TParticleContext context;
    context.particle = particle[k];
    context.stride = stride;
    context.elapsedMs = elapsedMs;
    context.alive = alive[k];
    context.externals = externals;
    context.externalCount = externalCount;
    context.failure = failure;
    return context;
  }
  bool AnyActive() const {
    for (int k = 0; k < count; ++k)
      if (active[k]) return true;
    return false;
  }
};

// One value of the block stack: component c of lane k is data[c * kParticleLanes + k].
struct TLaneArg {
  float* data = nullptr;
  int size = 0;

  float* Component(int c) const { return data + c * kParticleLanes; }
  float At(int c, int k) const { return c < size ? data[c * kParticleLanes + k] : 0.0f; }
  bool IsScalar() const { return size == 1; }
};

// The evaluation stack of a block: the same limits as TParticleStack, one column per lane.
class TParticleLaneStack : public TParticleValueStack<kParticleLanes> {
 public:
  TLaneArg Arg(int i) const { return View(ArgBase() + i); }
  TLaneArg Value(int v) const { return View(v); }

  // Room for a value of n floats in every lane; empty (and the overflow flag) when it does not fit.
  TLaneArg Reserve(int n) {
    float* run = ReserveRun(n);
    return run ? TLaneArg{run, n} : TLaneArg{};
  }

 private:
  TLaneArg View(int v) const { return {Run(v), RunSize(v)}; }
};

}  // namespace Lanternkit
