// The evaluation stack of the particle streams: a fixed block of at most 255 values and 1020 floats,
// so evaluating a stream never allocates. Each value is a run of floats (a scalar, a vector or a whole
// member). An entry's arguments are the values it takes off the top; they stay readable while the
// entry pushes its result above them, and EndCall then moves the result down over them.
#pragma once

#include <cstdint>

namespace Lanternkit {

// A read-only view of one value on the stack.
struct TParticleArg {
  const float* data = nullptr;
  int size = 0;

  float operator[](int i) const { return data[i]; }
  // Component i, or 0 past the value's end (a shorter operand reads as padded with zeros).
  float At(int i) const { return i < size ? data[i] : 0.0f; }
  bool IsScalar() const { return size == 1; }
};

// The bookkeeping both evaluation stacks share. A value is a run of at most 255 floats; each float of
// a value is kWidth floats wide in memory (1 for a single particle, one per lane for a block), and
// value v's run starts at Run(v).
template <int kWidth>
class TParticleValueStack {
 public:
  static constexpr int kMaxValues = 255;
  static constexpr int kMaxFloats = 1020;

  void Clear() {
    count_ = 0;
    top_ = 0;
    argBase_ = 0;
    argCount_ = 0;
  }
  int Count() const { return count_; }
  int FloatsUsed() const { return top_; }
  int ArgCount() const { return argCount_; }

  // Evaluator side: marks the top `argc` values as the arguments of the next entry; false when the
  // stack holds fewer values (an operand that failed to compile).
  bool BeginCall(int argc) {
    if (argc < 0 || argc > count_) return false;
    argBase_ = count_ - argc;
    argCount_ = argc;
    return true;
  }
  // Replaces the arguments by whatever the entry pushed.
  void EndCall() {
    if (argCount_ > 0) {
      int to = offsets_[argBase_];
      int slot = argBase_;
      for (int v = argBase_ + argCount_; v < count_; ++v, ++slot) {
        int n = sizes_[v], from = offsets_[v];
        float* source = data_ + from * kWidth;
        float* target = data_ + to * kWidth;
        for (int i = 0; i < n * kWidth; ++i) target[i] = source[i];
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
  // Leaves the arguments where they are and drops what the entry pushed (a function that diverged).
  void AbortCall() {
    count_ = argBase_ + argCount_;
    top_ = count_ > 0 ? offsets_[count_ - 1] + sizes_[count_ - 1] : 0;
    argBase_ = 0;
    argCount_ = 0;
  }

  // Set by any push that did not fit; the owner reports it once and clears it.
  bool Overflowed() const { return overflowed_; }
  void ClearOverflow() { overflowed_ = false; }

 protected:
  // Room for one value of n floats; null (and the overflow flag set) when it does not fit.
  float* ReserveRun(int n) {
    if (n < 0 || n > 255 || count_ >= kMaxValues || top_ + n > kMaxFloats) {
      overflowed_ = true;
      return nullptr;
    }
    offsets_[count_] = static_cast<uint16_t>(top_);
    sizes_[count_] = static_cast<uint8_t>(n);
    ++count_;
    float* run = data_ + top_ * kWidth;
    top_ += n;
    return run;
  }
  // Drops the top value, never one of the running entry's arguments.
  void PopRun() {
    if (count_ <= argBase_ + argCount_) return;
    --count_;
    top_ = offsets_[count_];
  }
  float* Run(int v) const { return const_cast<float*>(data_) + offsets_[v] * kWidth; }
  int RunSize(int v) const { return sizes_[v]; }
  int ArgBase() const { return argBase_; }

 private:
  float data_[kMaxFloats * kWidth];
  uint16_t offsets_[kMaxValues];
  uint8_t sizes_[kMaxValues];
  int count_ = 0;
  int top_ = 0;
  int argBase_ = 0;
  int argCount_ = 0;
  bool overflowed_ = false;
};

// The stack of one particle's evaluation.
class TParticleStack : public TParticleValueStack<1> {
 public:
  // The arguments of the running entry.
  TParticleArg Arg(int i) const { return View(ArgBase() + i); }

  // Pushes one value; false (and the overflow flag set) when it does not fit.
  bool Push(const float* values, int n) {
    float* slot = Reserve(n);
    if (!slot) return false;
    for (int i = 0; i < n; ++i) slot[i] = values[i];
    return true;
  }
  bool Push(float value) { return Push(&value, 1); }
  // Room for one value of n floats, to be filled by the caller; null when it does not fit.
  float* Reserve(int n) { return ReserveRun(n); }
  // The top value (an external's result that a function inspects), and dropping it again.
  TParticleArg Top() const { return Count() > 0 ? View(Count() - 1) : TParticleArg{}; }
  void Pop() { PopRun(); }

 private:
  TParticleArg View(int v) const { return {Run(v), RunSize(v)}; }
};

}  // namespace Lanternkit
