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

  // Visits the live particles in order, in blocks of at most `blockSize` (64 at most):
  // `visit(particles, count, keep)` sets keep[k] for each; the others go back to the free list. The
  // order of the survivors is kept.
  template <class Visit>
  void SweepInBlocks(int blockSize, Visit&& visit) {
    bool keep[64];
    size_t block = static_cast<size_t>(blockSize < 1 ? 1 : blockSize > 64 ? 64 : blockSize);
    size_t kept = 0;
    for (size_t first = 0; first < live_.size(); first += block) {
      int count = static_cast<int>(live_.size() - first < block ? live_.size() - first : block);
      // The next block's particles are fetched while this one runs: the live list follows no
      // memory order, so the hardware cannot guess them.
      for (size_t next = first + block; next < first + 2 * block && next < live_.size(); ++next) {
        __builtin_prefetch(live_[next]);
        __builtin_prefetch(live_[next] + stride_ - 1);
      }
      visit(live_.data() + first, count, keep);
      for (int k = 0; k < count; ++k) {
        float* particle = live_[first + static_cast<size_t>(k)];
        if (keep[k])
          live_[kept++] = particle;
        else
          free_.push_back(particle);
      }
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
