/*
 * Keeps one generator, created on demand, and a count of its users in function-local statics.
 * Acquire and Release bracket a particle system's lifetime. Every draw goes through Generator,
 * which creates and seeds the generator whenever none exists.
 */
#include "engine/particles/ParticleRandom.h"

#include <memory>
#include <random>

#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"

namespace Lanternkit {

namespace {

std::unique_ptr<TMersenneTwister>& Shared() {
  static std::unique_ptr<TMersenneTwister> generator;
  return generator;
}

int& UserCount() {
  static int users = 0;
  return users;
}

// Seeds from the engine's generator when an engine context exists, so seeded runs repeat;
// otherwise from std::random_device.
void SeedFresh(TMersenneTwister& generator) {
  uint32_t words[4];
  if (TEngineContext* context = TEngineContext::Current()) {
    for (uint32_t& word : words) word = context->GetRandom();
  } else {
    std::random_device device;
    for (uint32_t& word : words) word = device();
  }
  generator.SeedByArray(words, 4);
}

}  // namespace

void TParticleRandom::Acquire() {
  if (UserCount()++ == 0) Generator();
}

void TParticleRandom::Release() {
  // The guard keeps an unmatched Release from driving the count below zero.
  if (UserCount() > 0 && --UserCount() == 0) Shared().reset();
}

int TParticleRandom::Users() { return UserCount(); }

TMersenneTwister& TParticleRandom::Generator() {
  std::unique_ptr<TMersenneTwister>& generator = Shared();
  if (!generator) {
    generator = std::make_unique<TMersenneTwister>();
    SeedFresh(*generator);
  }
  return *generator;
}

float TParticleRandom::NextFloat() {
  // 2^-32 in double first: a float product could round up to 1.0.
  float u = static_cast<float>(Generator().Next() * 2.3283063671497593e-10);
  // 0.99999994 is the largest float below 1, so the result stays in [0, 1).
  return u < 1.0f ? u : 0.99999994f;
}

double TParticleRandom::NextDouble() {
  TMersenneTwister& generator = Generator();
  // The top 27 and 26 bits form a 53-bit integer, a * 2^26 + b, which is then scaled by 2^-53.
  uint32_t a = generator.Next() >> 5, b = generator.Next() >> 6;
  return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
}

void TParticleRandom::Seed(const uint32_t words[4]) { Generator().SeedByArray(words, 4); }

}  // namespace Lanternkit
