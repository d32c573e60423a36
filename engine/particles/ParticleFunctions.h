// The compiled operations of particle streams. Each takes its arguments off the evaluation stack and
// pushes its result; a failed requirement on the argument count or sizes returns false and pushes
// nothing. "Declared" sizes (ResultSize) only feed the sizes handed back to scripts; evaluation always
// works with the sizes of the values actually on the stack.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/particles/ParticleFunction.h"
#include "engine/particles/ParticleLanes.h"
#include "engine/particles/ParticleMember.h"

namespace Lanternkit {

template <int N>
struct TParticleVector {
  float v[N] = {};
};
using TVec2 = TParticleVector<2>;
using TVec3 = TParticleVector<3>;
using TVec4 = TParticleVector<4>;

#define LK_PARTICLE_FUNCTION(ClassName)                                                       \
 public:                                                                                      \
  const char* Name() const override { return #ClassName; }                                   \
  bool Evaluate(TParticleContext& context, TParticleStack& stack) override;                   \
  TLaneResult EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) override;

// Declared size: the first argument's.
class TSizeOfFirstFunction : public TParticleFunction {
 public:
  uint8_t ResultSize(int argCount, const uint8_t* argSizes) const override {
    return argCount > 0 && argSizes ? argSizes[0] : 0;
  }
};

// Declared size: a fixed number.
template <uint8_t Size>
class TFixedSizeFunction : public TParticleFunction {
 public:
  uint8_t ResultSize(int, const uint8_t*) const override { return Size; }
};

// A constant: a number or a 2-, 3- or 4-vector.
template <class T>
class FPush final : public TParticleFunction {
 public:
  static constexpr int kSize = std::is_same_v<T, float> ? 1 : static_cast<int>(sizeof(T) / sizeof(float));

  explicit FPush(const T& value) {
    if constexpr (std::is_same_v<T, float>)
      value_[0] = value;
    else
      for (int i = 0; i < kSize; ++i) value_[i] = value.v[i];
  }
  const char* Name() const override { return "FPush"; }
  uint8_t ResultSize(int, const uint8_t*) const override { return kSize; }
  bool Evaluate(TParticleContext&, TParticleStack& stack) override { return stack.Push(value_, kSize); }
  TLaneResult EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) override {
    TLaneArg out = stack.Reserve(kSize);
    if (!out.data) return TLaneResult::kStop;
    for (int c = 0; c < kSize; ++c) {
      float* column = out.Component(c);
      for (int k = 0; k < lanes.count; ++k) column[k] = value_[c];
    }
    return TLaneResult::kOk;
  }
  const float* Value() const { return value_; }

 private:
  float value_[kSize];
};

// A data member's floats, or an external value's result.
class FGetParticleParam final : public TParticleFunction {
 public:
  explicit FGetParticleParam(TParticleMember member) : member_(member) {}
  const char* Name() const override { return "FGetParticleParam"; }
  bool Evaluate(TParticleContext& context, TParticleStack& stack) override;
  TLaneResult EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack) override;
  uint8_t ResultSize(int, const uint8_t*) const override { return static_cast<uint8_t>(member_.size); }
  TParticleMember Member() const { return member_; }

 private:
  TParticleMember member_;
};

// (value, base, size): stores the value in the member at base.
class FAssign final : public TFixedSizeFunction<0> { LK_PARTICLE_FUNCTION(FAssign) };

class FAdd final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FAdd) };
class FSub final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FSub) };
class FMul final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FMul) };
class FDiv final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FDiv) };
class FUnm final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FUnm) };
class FLt final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FLt) };
class FLe final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FLe) };
class FTimeScale final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FTimeScale) };
class FAge final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FAge) };
class FExpire final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FExpire) };
class FVec final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FVec) };
class FVIndex final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FVIndex) };
class FIndex final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FIndex) };
class FNewIndex final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FNewIndex) };
class FRange final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FRange) };
class FPick final : public TSizeOfFirstFunction { LK_PARTICLE_FUNCTION(FPick) };
class FAlpha final : public TFixedSizeFunction<4> { LK_PARTICLE_FUNCTION(FAlpha) };
class FDistance final : public TFixedSizeFunction<1> { LK_PARTICLE_FUNCTION(FDistance) };
class F2dRadius final : public TFixedSizeFunction<2> { LK_PARTICLE_FUNCTION(F2dRadius) };
class F2dRotation final : public TFixedSizeFunction<2> { LK_PARTICLE_FUNCTION(F2dRotation) };
class FDebug final : public TFixedSizeFunction<0> { LK_PARTICLE_FUNCTION(FDebug) };

// (t, v0, d1, v1, d2, v2, ...): piecewise linear over spans of d units. Declared size: v0's.
class FFade final : public TParticleFunction {
  LK_PARTICLE_FUNCTION(FFade)
  uint8_t ResultSize(int argCount, const uint8_t* argSizes) const override {
    return argCount > 1 && argSizes ? argSizes[1] : 0;
  }
};

// (a, b, count): steps from a towards b, one step per evaluation, with the counter k of this object.
class FOpenCycle final : public TFixedSizeFunction<1> {
  LK_PARTICLE_FUNCTION(FOpenCycle)
  int Counter() const { return k_; }

 private:
  int k_ = 0;
};

// As FOpenCycle, but b itself is the last step.
class FClosedCycle final : public TFixedSizeFunction<1> {
  LK_PARTICLE_FUNCTION(FClosedCycle)
  int Counter() const { return k_; }

 private:
  int k_ = 0;
};

#undef LK_PARTICLE_FUNCTION

// A float that names a position or count, truncated; NaN and huge values give a value that fails
// every range check.
inline int ParticleIndex(float value) {
  if (!(value > -1.0e9f && value < 1.0e9f)) return -2000000000;
  return static_cast<int>(value);
}

}  // namespace Lanternkit
