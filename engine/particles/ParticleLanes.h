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
class TParticleLaneStack {
 public:
  static constexpr int kMaxValues = TParticleStack::kMaxValues;
  static constexpr int kMaxFloats = TParticleStack::kMaxFloats;

  void Clear() {
    count_ = 0;
    top_ = 0;
    argBase_ = 0;
    argCount_ = 0;
  }
  int Count() const { return count_; }
  int ArgCount() const { return argCount_; }
  TLaneArg Arg(int i) const { return View(argBase_ + i); }
  TLaneArg Value(int v) const { return View(v); }

  // Room for a value of n floats in every lane; null (and the overflow flag) when it does not fit.
  TLaneArg Reserve(int n) {
    if (n < 0 || n > 255 || count_ >= kMaxValues || top_ + n > kMaxFloats) {
      overflowed_ = true;
      return {};
    }
    offsets_[count_] = static_cast<uint16_t>(top_);
    sizes_[count_] = static_cast<uint8_t>(n);
    ++count_;
    TLaneArg value{data_ + top_ * kParticleLanes, n};
    top_ += n;
    return value;
  }

  bool BeginCall(int argc) {
    if (argc < 0 || argc > count_) return false;
    argBase_ = count_ - argc;
    argCount_ = argc;
    return true;
  }
  // Leaves the arguments where they are (a function that diverged).
  void AbortCall() {
    count_ = argBase_ + argCount_;
    top_ = count_ > 0 ? offsets_[count_ - 1] + sizes_[count_ - 1] : 0;
    argBase_ = 0;
    argCount_ = 0;
  }
  void EndCall() {
    if (argCount_ > 0) {
      int to = offsets_[argBase_];
      int slot = argBase_;
      for (int v = argBase_ + argCount_; v < count_; ++v, ++slot) {
        int n = sizes_[v], from = offsets_[v];
        float* source = data_ + from * kParticleLanes;
        float* target = data_ + to * kParticleLanes;
        for (int i = 0; i < n * kParticleLanes; ++i) target[i] = source[i];
        offsets_[slot] = static_cast<uint16_t>(to);
        sizes_[slot] = sizes_[v];
        to += n;
      }
      count_ = slot;
      top_ = to;
    }
    argBase_ = 0;
    argCount_ = 0;
  }

  bool Overflowed() const { return overflowed_; }
  void ClearOverflow() { overflowed_ = false; }

 private:
  TLaneArg View(int v) const { return {const_cast<float*>(data_) + offsets_[v] * kParticleLanes, sizes_[v]}; }

  float data_[kMaxFloats * kParticleLanes];
  uint16_t offsets_[kMaxValues];
  uint8_t sizes_[kMaxValues];
  int count_ = 0;
  int top_ = 0;
  int argBase_ = 0;
  int argCount_ = 0;
  bool overflowed_ = false;
};

}  // namespace Lanternkit
