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

class TParticleStack {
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

  // The arguments of the running entry.
  int ArgCount() const { return argCount_; }
  TParticleArg Arg(int i) const { return View(argBase_ + i); }

  // Pushes one value; false (and the overflow flag set) when it does not fit.
  bool Push(const float* values, int n) {
    float* slot = Reserve(n);
    if (!slot) return false;
    for (int i = 0; i < n; ++i) slot[i] = values[i];
    return true;
  }
  bool Push(float value) { return Push(&value, 1); }
  // Room for one value of n floats, to be filled by the caller; null when it does not fit.
  float* Reserve(int n) {
    if (n < 0 || n > 255 || count_ >= kMaxValues || top_ + n > kMaxFloats) {
      overflowed_ = true;
      return nullptr;
    }
    offsets_[count_] = static_cast<uint16_t>(top_);
    sizes_[count_] = static_cast<uint8_t>(n);
    ++count_;
    float* slot = floats_ + top_;
    top_ += n;
    return slot;
  }
  // The top value (an external's result that a function inspects), and dropping it again.
  TParticleArg Top() const { return count_ > 0 ? View(count_ - 1) : TParticleArg{}; }
  void Pop() {
    if (count_ <= argBase_ + argCount_) return;  // never below the running entry's arguments
    --count_;
    top_ = offsets_[count_];
  }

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
      int first = argBase_ + argCount_;
      int to = offsets_[argBase_];
      int slot = argBase_;
      for (int v = first; v < count_; ++v, ++slot) {
        int n = sizes_[v], from = offsets_[v];
        for (int i = 0; i < n; ++i) floats_[to + i] = floats_[from + i];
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

  // Set by any push that did not fit; the owner reports it once and clears it.
  bool Overflowed() const { return overflowed_; }
  void ClearOverflow() { overflowed_ = false; }

 private:
  TParticleArg View(int v) const { return {floats_ + offsets_[v], sizes_[v]}; }

  float floats_[kMaxFloats];
  uint16_t offsets_[kMaxValues];
  uint8_t sizes_[kMaxValues];
  int count_ = 0;
  int top_ = 0;
  int argBase_ = 0;
  int argCount_ = 0;
  bool overflowed_ = false;
};

}  // namespace Lanternkit
