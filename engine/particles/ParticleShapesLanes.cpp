// Block forms of the random, interpolating and cycling functions. Random numbers and cycle steps are
// taken lane by lane in particle order, and only for lanes that are still running.
#include <cmath>

#include "engine/particles/ParticleFunctions.h"
#include "engine/particles/ParticleRandom.h"

namespace Lanternkit {

namespace {

// Short names for the results returned throughout this file.
constexpr TLaneResult kOk = TLaneResult::kOk;
constexpr TLaneResult kStop = TLaneResult::kStop;

}  // namespace

TLaneResult FRange::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg a = stack.Arg(0), b = stack.Arg(1);
  if (a.size != b.size) return kStop;
  TLaneArg out = stack.Reserve(a.size);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    // Inactive lanes draw no random numbers, and their output slots are left unwritten.
    if (!lanes.active[k]) continue;
    for (int c = 0; c < a.size; ++c) {
      float from = a.Component(c)[k], to = b.Component(c)[k];
      out.Component(c)[k] = from + TParticleRandom::NextFloat() * (to - from);
    }
  }
  return kOk;
}

// Values of different sizes would give the lanes stacks of different shapes.
TLaneResult FPick::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  int count = stack.ArgCount();
  if (count < 1) return kStop;
  int size = stack.Arg(0).size;
  for (int i = 1; i < count; ++i)
    if (stack.Arg(i).size != size) return TLaneResult::kDiverged;
  TLaneArg out = stack.Reserve(size);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    // One draw per running lane, so neighbouring lanes can pick different arguments.
    int chosen = static_cast<int>(TParticleRandom::NextDouble() * count);
    if (chosen >= count) chosen = count - 1;
    TLaneArg value = stack.Arg(chosen);
    for (int c = 0; c < size; ++c) out.Component(c)[k] = value.Component(c)[k];
  }
  return kOk;
}

TLaneResult FFade::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  int count = stack.ArgCount();
  if (count < 2) return kStop;
  TLaneArg time = stack.Arg(0);
  int size = stack.Arg(1).size;
  TLaneArg out = stack.Reserve(size);
  if (!out.data) return kStop;
  // Unlike the other block forms, every lane is computed here, active or not. No random numbers
  // are drawn, so this costs nothing in sequence order.
  for (int k = 0; k < lanes.count; ++k) {
    float t = time.At(0, k);
    if (!(t > 0)) t = 0;
    // `previous` is reset for each lane, because the segment walk below advances it.
    TLaneArg previous = stack.Arg(1);
    float start = 0;
    bool inside = false;
    for (int p = 2; p + 1 < count; p += 2) {
      // Each lane reads its own t and spans, so different lanes can land in different segments.
      float span = stack.Arg(p).At(0, k);
      TLaneArg next = stack.Arg(p + 1);
      if (span > 0 && t < start + span) {
        float f = (t - start) / span;
        for (int c = 0; c < size; ++c)
          out.Component(c)[k] = previous.At(c, k) + f * (next.At(c, k) - previous.At(c, k));
        inside = true;
        break;
      }
      if (span > 0) start += span;
      previous = next;
    }
    // When no segment contains the lane's t, the last value reached is copied, as in the scalar
    // form.
    if (!inside)
      for (int c = 0; c < size; ++c) out.Component(c)[k] = previous.At(c, k);
  }
  return kOk;
}

namespace {

// One step counter serves the whole block and advances once per running lane, in lane order. With
// count 4, lanes 0, 1 and 2 get steps 0, 1 and 2, just as three particles in a row get them from
// the scalar Cycle.
template <class Fraction>
TLaneResult CycleLanes(TParticleLanes& lanes, TParticleLaneStack& stack, int& step, float minimumCount,
                       Fraction fraction) {
  if (stack.ArgCount() != 3) return kStop;
  TLaneArg a = stack.Arg(0), b = stack.Arg(1), counts = stack.Arg(2);
  if (!a.IsScalar() || !b.IsScalar()) return kStop;
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    float count = counts.At(0, k);
    // A scalar's only component for lane k sits at data[k].
    float value = a.data[k];
    if (count > minimumCount) value = a.data[k] + fraction(static_cast<float>(step), count) * (b.data[k] - a.data[k]);
    ++step;
    // Wraps exactly as the scalar form does, but using this lane's own count.
    if (!(count > static_cast<float>(step))) step = 0;
    out.data[k] = value;
  }
  return kOk;
}

}  // namespace

TLaneResult FOpenCycle::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return CycleLanes(lanes, stack, k_, 0.0f, [](float k, float count) { return k / count; });
}

TLaneResult FClosedCycle::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return CycleLanes(lanes, stack, k_, 1.0f, [](float k, float count) { return k / (count - 1); });
}

TLaneResult F2dRadius::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  int count = stack.ArgCount();
  if (count < 1 || count > 2 || !stack.Arg(0).IsScalar()) return kStop;
  if (count == 2 && stack.Arg(1).size != 2) return kStop;
  // The radius is scalar, so radius[k] is lane k's value.
  const float* radius = stack.Arg(0).data;
  TLaneArg out = stack.Reserve(2);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    if (!lanes.active[k]) continue;
    float theta = TParticleRandom::NextFloat() * 2.0f * 3.1415927f;
    out.Component(0)[k] = radius[k] * std::cos(theta);
    out.Component(1)[k] = radius[k] * std::sin(theta);
  }
  return kOk;
}

// There is no block form: kDiverged makes the runner drop this call and run every active lane
// particle by particle from this entry.
TLaneResult FDebug::EvaluateLanes(TParticleLanes&, TParticleLaneStack&) { return TLaneResult::kDiverged; }

}  // namespace Lanternkit
