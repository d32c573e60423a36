// TParticleCollection: the particle memory of one system, one block of capacity x stride floats with
// a live list (in creation order) and a free list. Both lists are reserved up front, so creating,
// updating and killing particles never allocates.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Lanternkit {

class TParticleCollection {
 public:
  // Largest capacity a collection accepts.
  static constexpr int kMaxCapacity = 65536;

  TParticleCollection() = default;
  TParticleCollection(const TParticleCollection&) = delete;
  TParticleCollection& operator=(const TParticleCollection&) = delete;

  // Releases an owned block; takes `buffer` (borrowed, at least capacity x stride floats) or allocates
  // a zeroed block, and makes every particle free. False (and an empty collection) when the sizes are
  // out of range or the memory cannot be had.
  bool Reset(int capacity, int stride, float* buffer = nullptr);
  void Clear() { Reset(0, 0); }

  int Capacity() const { return capacity_; }
  int Stride() const { return stride_; }
  int LiveCount() const { return static_cast<int>(live_.size()); }
  int FreeCount() const { return static_cast<int>(free_.size()); }
  std::span<float* const> Live() const { return live_; }
  const float* Buffer() const { return buffer_; }

  // The next free particle, taken off the free list; null when none is free.
  float* TakeFree();
  // Appends a particle taken with TakeFree to the live list.
  void AddLive(float* particle) { live_.push_back(particle); }

  // Visits every live particle in order; those for which `keep(particle)` answers false go back to the
  // free list. The order of the survivors is kept.
  template <class Keep>
  void Sweep(Keep&& keep) {
    size_t kept = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
      float* particle = live_[i];
      if (keep(particle))
        live_[kept++] = particle;
      else
        free_.push_back(particle);
    }
    live_.resize(kept);
  }

 private:
  int capacity_ = 0;
  int stride_ = 0;
  float* buffer_ = nullptr;
  std::unique_ptr<float[]> owned_;
  std::vector<float*> live_;
  std::vector<float*> free_;  // taken from the back; the first particle is on top after a reset
};

}  // namespace Lanternkit
