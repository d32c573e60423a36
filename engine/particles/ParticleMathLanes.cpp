// Block forms of the arithmetic, comparison and vector functions. They have no side effects, so they
// compute every lane of the block, switched off or not.
#include <cmath>

#include "engine/particles/ParticleFunctions.h"

namespace Lanternkit {

namespace {

// Every block form here answers only kOk or kStop, never kDiverged, because each one keeps the
// stack the same shape in every lane.
constexpr TLaneResult kOk = TLaneResult::kOk;
constexpr TLaneResult kStop = TLaneResult::kStop;

template <class Op>
TLaneResult Componentwise(TParticleLanes& lanes, TParticleLaneStack& stack, Op op) {
  // Argument count and sizes are the same in every lane, so these checks fail for the whole block
  // at once with kStop.
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg a = stack.Arg(0), b = stack.Arg(1);
  TLaneArg out = stack.Reserve(a.size);
  if (!out.data) return kStop;
  for (int c = 0; c < a.size; ++c) {
    const float* x = a.Component(c);
    float* o = out.Component(c);
    // Testing c against b's size outside the lane loop keeps the inner loops plain; with a of size
    // 3 and b of size 2, x and y use b and z uses 0, as the per-particle At would.
    if (c < b.size) {
      const float* y = b.Component(c);
      for (int k = 0; k < lanes.count; ++k) o[k] = op(x[k], y[k]);
    } else {
      for (int k = 0; k < lanes.count; ++k) o[k] = op(x[k], 0.0f);
    }
  }
  return kOk;
}

template <class Op>
TLaneResult ByScalar(TParticleLanes& lanes, TParticleLaneStack& stack, Op op) {
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg a = stack.Arg(0), b = stack.Arg(1);
  TLaneArg out = stack.Reserve(a.size);
  if (!out.data) return kStop;
  float zeros[kParticleLanes] = {};
  // A b with no components scales by a column of zeros, the value At gives for a missing
  // component; otherwise lane k uses its own first component of b.
  const float* s = b.size > 0 ? b.Component(0) : zeros;
  for (int c = 0; c < a.size; ++c) {
    const float* x = a.Component(c);
    float* o = out.Component(c);
    for (int k = 0; k < lanes.count; ++k) o[k] = op(x[k], s[k]);
  }
  return kOk;
}

template <class Op>
TLaneResult CompareScalars(TParticleLanes& lanes, TParticleLaneStack& stack, Op op) {
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg a = stack.Arg(0), b = stack.Arg(1);
  if (!a.IsScalar() || !b.IsScalar()) return kStop;
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  // Each lane gets 1.0 where its comparison holds and 0.0 elsewhere.
  for (int k = 0; k < lanes.count; ++k) out.data[k] = op(a.data[k], b.data[k]) ? 1.0f : 0.0f;
  return kOk;
}

}  // namespace

TLaneResult FAdd::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return Componentwise(lanes, stack, [](float a, float b) { return a + b; });
}

TLaneResult FSub::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return Componentwise(lanes, stack, [](float a, float b) { return a - b; });
}

TLaneResult FMul::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return ByScalar(lanes, stack, [](float a, float s) { return a * s; });
}

TLaneResult FDiv::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return ByScalar(lanes, stack, [](float a, float s) { return a / s; });
}

TLaneResult FUnm::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() < 1) return kStop;
  TLaneArg a = stack.Arg(0);
  TLaneArg out = stack.Reserve(a.size);
  if (!out.data) return kStop;
  for (int c = 0; c < a.size; ++c) {
    const float* x = a.Component(c);
    float* o = out.Component(c);
    for (int k = 0; k < lanes.count; ++k) o[k] = -x[k];
  }
  return kOk;
}

TLaneResult FLt::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return CompareScalars(lanes, stack, [](float a, float b) { return a < b; });
}

TLaneResult FLe::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  return CompareScalars(lanes, stack, [](float a, float b) { return a <= b; });
}

TLaneResult FDistance::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg a = stack.Arg(0), b = stack.Arg(1);
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    float sum = 0;
    for (int c = 0; c < a.size; ++c) {
      // At reads 0 past b's size, so b's missing components count as 0 and its extra ones are
      // ignored, as in the per-particle form.
      float d = a.Component(c)[k] - b.At(c, k);
      sum += d * d;
    }
    out.data[k] = std::sqrt(sum);
  }
  return kOk;
}

TLaneResult FVec::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  int count = stack.ArgCount();
  if (count < 1 || count > 4) return kStop;
  // All arguments are checked before anything is reserved, so a failure leaves the stack as it
  // was.
  for (int i = 0; i < count; ++i)
    if (!stack.Arg(i).IsScalar()) return kStop;
  TLaneArg out = stack.Reserve(count);
  if (!out.data) return kStop;
  for (int i = 0; i < count; ++i) {
    const float* x = stack.Arg(i).data;
    float* o = out.Component(i);
    for (int k = 0; k < lanes.count; ++k) o[k] = x[k];
  }
  return kOk;
}

TLaneResult FVIndex::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg vector = stack.Arg(0), index = stack.Arg(1);
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    // The index can differ from lane to lane even though the vector's size cannot; a lane whose
    // index is outside 1..size is switched off and its output slot is left as it was, while the
    // other lanes still get their component.
    int i = ParticleIndex(index.At(0, k));
    if (i < 1 || i > vector.size) {
      lanes.active[k] = false;
      continue;
    }
    out.data[k] = vector.Component(i - 1)[k];
  }
  return kOk;
}

TLaneResult FAlpha::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 2) return kStop;
  TLaneArg color = stack.Arg(0), alpha = stack.Arg(1);
  if (color.size < 3) return kStop;
  TLaneArg out = stack.Reserve(4);
  if (!out.data) return kStop;
  for (int c = 0; c < 3; ++c) {
    const float* x = color.Component(c);
    float* o = out.Component(c);
    for (int k = 0; k < lanes.count; ++k) o[k] = x[k];
  }
  float* o = out.Component(3);
  // The alpha column is the second argument's first component, or 0 in each lane if it has none.
  for (int k = 0; k < lanes.count; ++k) o[k] = alpha.At(0, k);
  return kOk;
}

TLaneResult F2dRotation::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 1 || !stack.Arg(0).IsScalar()) return kStop;
  const float* angle = stack.Arg(0).data;
  TLaneArg out = stack.Reserve(2);
  if (!out.data) return kStop;
  float* x = out.Component(0);
  float* y = out.Component(1);
  for (int k = 0; k < lanes.count; ++k) {
    // Lane k's angle gives its own unit vector (cos, sin).
    x[k] = std::cos(angle[k]);
    y[k] = std::sin(angle[k]);
  }
  return kOk;
}

TLaneResult FTimeScale::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 1) return kStop;
  TLaneArg v = stack.Arg(0);
  // Components past the fourth are dropped, as in the per-particle form; elapsedMs is shared by
  // the block, so every lane is scaled by the same factor.
  int n = v.size < 4 ? v.size : 4;
  TLaneArg out = stack.Reserve(n);
  if (!out.data) return kStop;
  for (int c = 0; c < n; ++c) {
    const float* x = v.Component(c);
    float* o = out.Component(c);
    for (int k = 0; k < lanes.count; ++k) o[k] = lanes.elapsedMs * x[k] / 1000.0f;
  }
  return kOk;
}

TLaneResult FAge::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  // Every lane gets the same value, because the elapsed time belongs to the update, not to the
  // particle.
  for (int k = 0; k < lanes.count; ++k) out.data[k] = lanes.elapsedMs;
  return kOk;
}

TLaneResult FExpire::EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) {
  if (stack.ArgCount() != 1 || !stack.Arg(0).IsScalar()) return kStop;
  const float* condition = stack.Arg(0).data;
  TLaneArg out = stack.Reserve(1);
  if (!out.data) return kStop;
  for (int k = 0; k < lanes.count; ++k) {
    bool dies = condition[k] != 0;
    // Only lanes that are still running may die: particle by particle, a lane switched off earlier
    // would have stopped before reaching fExpire, so its alive flag must stay. The 1 or 0 is still
    // written for every lane.
    if (dies && lanes.active[k]) lanes.alive[k] = false;
    out.data[k] = dies ? 1.0f : 0.0f;
  }
  return kOk;
}

}  // namespace Lanternkit
