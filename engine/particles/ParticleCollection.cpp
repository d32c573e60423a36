/*
 * Prepares a collection's particle block and hands out free particles. Reset empties everything
 * before it checks the sizes, so a failed call leaves an empty collection; it then borrows the
 * caller's buffer or allocates a zeroed block that it owns.
 */
#include "engine/particles/ParticleCollection.h"

#include <new>

#include "engine/core/Log.h"

namespace Lanternkit {

bool TParticleCollection::Reset(int capacity, int stride, float* buffer) {
  live_.clear();
  free_.clear();
  owned_.reset();
  buffer_ = nullptr;
  capacity_ = 0;
  stride_ = 0;
  if (capacity < 0 || stride < 0 || capacity > kMaxCapacity || stride > 255) return false;
  if (capacity == 0 || stride == 0) return true;
  size_t floats = static_cast<size_t>(capacity) * static_cast<size_t>(stride);
  if (!buffer) {
    owned_.reset(new (std::nothrow) float[floats]());
    if (!owned_) {
      LogPrintf("Particles: no memory for %d particles of %d floats", capacity, stride);
      return false;
    }
    buffer = owned_.get();
  }
  buffer_ = buffer;
  capacity_ = capacity;
  stride_ = stride;
  live_.reserve(static_cast<size_t>(capacity));
  free_.reserve(static_cast<size_t>(capacity));
  // Pushed in reverse so that TakeFree, which pops from the back, yields particle 0 first:
  // capacity 3 and stride 4 give free_ = {buf+8, buf+4, buf+0}.
  for (int i = capacity - 1; i >= 0; --i) free_.push_back(buffer_ + static_cast<size_t>(i) * stride);
  return true;
}

float* TParticleCollection::TakeFree() {
  if (free_.empty()) return nullptr;
  float* particle = free_.back();
  free_.pop_back();
  return particle;
}

}  // namespace Lanternkit
