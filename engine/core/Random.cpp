/*
 * Implements the 32-bit Mersenne Twister over a 624-word state. Seed fills the state from one
 * word, SeedByArray first seeds from a fixed word and then mixes a key in, and Next rebuilds the
 * whole block when index_ reaches N and tempers one word per call. An index_ of N+1 makes Next
 * seed with 5489 before its first rebuild.
 */
#include "engine/core/Random.h"

namespace Lanternkit {

namespace {
constexpr int M = 397;
constexpr uint32_t kMatrixA = 0x9908b0dfu, kUpper = 0x80000000u, kLower = 0x7fffffffu;
}  // namespace

TMersenneTwister::TMersenneTwister() {
  static const uint32_t defaults[4] = {0xd4c4cf4bu, 0x3e2019a7u, 0xe6489797u, 0x5746fcb5u};
  SeedByArray(defaults, 4);
}

void TMersenneTwister::Seed(uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < N; ++i) state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
  // index_ = N makes the next call to Next rebuild the block before returning a word.
  index_ = N;
}

void TMersenneTwister::SeedByArray(const uint32_t* key, size_t length) {
  Seed(19650218u);
  // An empty key leaves the plain Seed(19650218) state unmixed.
  if (length == 0) return;
  int i = 1;
  size_t j = 0;
  // Runs max(N, length) steps, so every state word and every key word is mixed at least once; with
  // a 4-word key, j cycles 0..3 over 624 steps, and i wraps from N-1 to 1 after copying the last
  // word into slot 0.
  for (size_t k = (N > length ? N : length); k; --k) {
    state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1664525u)) + key[j] + static_cast<uint32_t>(j);
    if (++i >= N) {
      state_[0] = state_[N - 1];
      i = 1;
    }
    if (++j >= length) j = 0;
  }
  for (int k = N - 1; k; --k) {
    state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1566083941u)) - i;
    if (++i >= N) {
      state_[0] = state_[N - 1];
      i = 1;
    }
  }
  // Setting the top bit of word 0 keeps the state from being all zero.
  state_[0] = 0x80000000u;
}

uint32_t TMersenneTwister::Next() {
  if (index_ >= N) {
    if (index_ == N + 1) Seed(5489u);
    int k = 0;
    for (; k < N - M; ++k) {
      uint32_t y = (state_[k] & kUpper) | (state_[k + 1] & kLower);
      state_[k] = state_[k + M] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
    // k + (M - N) reaches back to words that the first loop has already rebuilt.
    for (; k < N - 1; ++k) {
      uint32_t y = (state_[k] & kUpper) | (state_[k + 1] & kLower);
      state_[k] = state_[k + (M - N)] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
    uint32_t y = (state_[N - 1] & kUpper) | (state_[0] & kLower);
    state_[N - 1] = state_[M - 1] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    index_ = 0;
  }
  // Tempering mixes the raw state word's bits before it is returned.
  uint32_t y = state_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return y;
}

}  // namespace Lanternkit
