// Block forms of the functions that read and write particle memory. Writes happen only for lanes
// that are still running; every access stays inside the particle's stride.
#include "engine/particles/ParticleFunctions.h"

namespace Lanternkit {

namespace {

constexpr TLaneResult kOk = TLaneResult::kOk;
constexpr TLaneResult kStop = TLaneResult::kStop;

TParticleStack& ExternalScratch() {
  static TParticleStack stack;
  return stack;
}

// An external value, evaluated lane by lane through its particle-by-particle form. The first lane
// that answers fixes the value's size; a lane whose answer has another size stops there.
TLaneResult ExternalLanes(TParticleFunction& external, TParticleLanes& lanes, TParticleLaneStack& stack) {
  TParticleStack& scratch = ExternalScratch();
  TLaneArg out;
  bool reserved = false;
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    scratch.Clear();
    TParticleContext context = lanes.Context(k);
    bool ok = external.Evaluate(context, scratch);
    lanes.alive[k] = context.alive;
    TParticleArg value = scratch.Top();
    if (ok && !reserved && scratch.Count() == 1) {
      out = stack.Reserve(value.size);
      if (!out.data) return kStop;
      reserved = true;
    }
    if (!ok || scratch.Count() != 1 || value.size != out.size) {
      lanes.active[k] = false;
      continue;
    }
    for (int c = 0; c < value.size; ++c) out.Component(c)[k] = value[c];
  }
  if (reserved) return kOk;
  return kStop;  // no lane answered
}

TParticleFunction* External(const TParticleLanes& lanes, int base) {
  int k = -base;
  if (k < 1 || k > lanes.externalCount) return nullptr;
  return lanes.externals[k - 1];
}

}  // namespace

TLaneResult FGetParticleParam::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (member_.base < 0) {
    TParticleFunction* external = External(lanes, member_.base);
    return external ? ExternalLanes(*external, lanes, stack) : kStop;
  }
  if (member_.base + member_.size > lanes.stride) return kStop;
  TLaneArg out = stack.Reserve(member_.size);
  if (!out.data) return kStop;
  // Particle by particle, so that each particle's cache line is fetched once.
  for (int k = 0; k < lanes.count; ++k) {
    const float* particle = lanes.particle[k] + member_.base;
    for (int c = 0; c < member_.size; ++c) out.data[c * kParticleLanes + k] = particle[c];
  }
  return kOk;
}

namespace {

// Whether every lane of the block runs and holds the same scalar (a constant member base or size).
bool AllRunningAndEqual(const TParticleLanes& lanes, const TLaneArg& value) {
  if (value.size < 1) return false;
  for (int k = 0; k < lanes.count; ++k)
    if (!lanes.active[k] || value.data[k] != value.data[0]) return false;
  return true;
}

}  // namespace

TLaneResult FAssign::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 3) return kStop;
  TLaneArg value = stack.Arg(0), bases = stack.Arg(1), sizes = stack.Arg(2);
  if (AllRunningAndEqual(lanes, bases) && AllRunningAndEqual(lanes, sizes)) {
    // The usual case, a member statement over a block that runs in full.
    int base = ParticleIndex(bases.data[0]);
    int size = ParticleIndex(sizes.data[0]);
    if (base < 0 || base >= lanes.stride) return kStop;
    int n = value.size;
    if (size < n) n = size;
    if (lanes.stride - base < n) n = lanes.stride - base;
    for (int k = 0; k < lanes.count; ++k) {
      float* particle = lanes.particle[k] + base;
      for (int c = 0; c < n; ++c) particle[c] = value.data[c * kParticleLanes + k];
    }
    return kOk;
  }
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    int base = ParticleIndex(bases.At(0, k));
    int size = ParticleIndex(sizes.At(0, k));
    if (base < 0 || base >= lanes.stride) {
      lanes.active[k] = false;
      continue;
    }
    int n = value.size;
    if (size < n) n = size;
    if (lanes.stride - base < n) n = lanes.stride - base;
    float* particle = lanes.particle[k] + base;
    for (int c = 0; c < n; ++c) particle[c] = value.Component(c)[k];
  }
  return kOk;
}

TLaneResult FIndex::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 2 || !stack.Arg(0).IsScalar() || !stack.Arg(1).IsScalar()) return kStop;
  const float* bases = stack.Arg(0).data;
  const float* indices = stack.Arg(1).data;
  for (int k = 0; k < lanes.count; ++k)
    if (lanes.active[k] && ParticleIndex(bases[k]) < 0) return TLaneResult::kDiverged;  // an external
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    int i = ParticleIndex(indices[k]);
    long position = static_cast<long>(ParticleIndex(bases[k])) + i - 1;
    if (position < 0 || position >= lanes.stride) {
      if (lanes.failure && !lanes.failure->function) *lanes.failure = {this, __FILE__, __LINE__, i, false};
      lanes.active[k] = false;
      continue;
    }
    out.data[k] = lanes.particle[k][position];
  }
  return kOk;
}

TLaneResult FNewIndex::EvaluateLanes(TParticleLanes&, TParticleLaneStack&) { return TLaneResult::kDiverged; }

}  // namespace Lanternkit
