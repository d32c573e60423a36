// Creating particles (the spawn carry, full collections, capacity 0), the particle generator's rate
// arithmetic, expiry and the anim pass.
#include <gtest/gtest.h>

#include "tests/particles/ParticleTestSupport.h"

using namespace Lanternkit;

namespace {

class ParticleSpawn : public ParticleTest {};

// Trace of the carry: 0.5 is positive, so one particle is made and the carry drops to -0.5. The
// next 0.5 brings it to 0 with no particle. The third 0.5 makes a particle and leaves -0.5. Then
// 2.25 gives 1.75, which makes two particles and leaves -0.25.
TEST_F(ParticleSpawn, HalfParticlesAddUp) {
  auto system = Load("SetNumParticles(10)");
  system->CreateParticles(0.5);
  EXPECT_EQ(system->GetParticleCount(), 1u) << "a positive carry makes a particle at once";
  system->CreateParticles(0.5);
  EXPECT_EQ(system->GetParticleCount(), 1u) << "and the second half pays it back";
  system->CreateParticles(0.5);
  EXPECT_EQ(system->GetParticleCount(), 2u);
  system->RunScriptText("CreateParticles(2.25)");  // -0.5 + 2.25: two more
  EXPECT_EQ(system->GetParticleCount(), 4u);
  EXPECT_LE(system->SpawnCarry(), 0);
}

// With room for 3, asking for 10 creates 3 particles and discards the other 7 instead of keeping a
// positive carry.
TEST_F(ParticleSpawn, AFullCollectionDropsRequestsInsteadOfSavingThem) {
  auto system = Load(
      "pLife = Allocate(1)\n"
      "SetNumParticles(3)\n"
      "Anim(fExpire(fLess(0, pLife)))\n");
  system->CreateParticles(10);
  EXPECT_EQ(system->GetParticleCount(), 3u);
  EXPECT_LE(system->SpawnCarry(), 0) << "the seven missing particles are forgotten";
  // This Anim runs after the expiry test. The first update therefore still sees pLife at 0 and
  // keeps all three, and the second update sees 1 and expires them.
  system->RunScriptText("pLife:Anim(1)");  // appended: the expiry test sees it on the pass after
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 3u);
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 0u);
  system->CreateParticles(0);
  EXPECT_EQ(system->GetParticleCount(), 0u) << "no backlog bursts out once particles are free";
  system->CreateParticles(1);
  EXPECT_EQ(system->GetParticleCount(), 1u);
}

// No SetNumParticles means a capacity of 0, so the request neither creates particles nor leaves a
// carry.
TEST_F(ParticleSpawn, WithoutCapacityNothingIsCreated) {
  auto system = Load("x = 1");
  system->CreateParticles(5);
  EXPECT_EQ(system->GetParticleCount(), 0u);
  EXPECT_EQ(system->SpawnCarry(), 0);
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 0u);
}

TEST_F(ParticleSpawn, NewParticlesStartFromTheRendererDefaults) {
  auto system = Load(
      "pExtra = Allocate(3)\n"
      "SetNumParticles(2)\n");
  system->CreateParticles(1);
  // pExtra's three floats follow the ten default floats and start at zero, giving a stride of 13.
  EXPECT_EQ(Floats(*system, 0, 0, 13), (std::vector<float>{0, 0, 0, -1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(system->FloatsPerParticle(), 13);
  EXPECT_EQ(system->Collection().Stride(), 13);
}

// Each row gives the rate, the milliseconds per call, the number of calls and the expected total
// over all calls.
struct Rate {
  double pps;
  int msPerCall;
  int calls;
  int expected;
};

class ParticleRate : public ParticleTest, public testing::WithParamInterface<Rate> {};

// ParticlesPerSecond keeps the remainder: accumulated += ms; n = floor(acc / 1000 * pps);
// acc -= floor(n * 1000 / pps). For 7 per second in steps of 100 ms the calls give
// 0 1 1 0 1 1 0 1 1 1.
TEST_P(ParticleRate, GeneratorCountsWholeParticles) {
  const Rate& rate = GetParam();
  auto system = Load("gen = NewParticleGenerator()");
  double total = 0;
  for (int i = 0; i < rate.calls; ++i) {
    system->RunScriptText("n = ParticlesPerSecond(" + std::to_string(rate.pps) + ", " + std::to_string(rate.msPerCall) + ")");
    double n = Global(*system, "n");
    // Each call must return a whole, non-negative count.
    ASSERT_TRUE(n >= 0 && n == std::floor(n)) << n;
    total += n;
  }
  EXPECT_EQ(total, rate.expected);
}

// Examples: 100 calls of 10 ms make 1 s at 50/s, giving 50. 250 calls of 12 ms make 3 s at 30/s,
// giving 90. A zero or negative rate yields nothing.
INSTANTIATE_TEST_SUITE_P(Table, ParticleRate,
                         testing::Values(Rate{50, 10, 100, 50}, Rate{1000, 12, 10, 120}, Rate{7, 100, 10, 7},
                                         Rate{30, 12, 250, 90}, Rate{0, 12, 10, 0}, Rate{-5, 12, 10, 0}));

// Update receives seconds, which s * 1000 turns back into milliseconds. 100 steps of 10 ms make 1
// s at 50 per second, so 50 particles.
TEST_F(ParticleSpawn, UpdateDrivesTheSpawnRate) {
  auto system = Load(
      "SetNumParticles(1000)\n"
      "NewParticleGenerator()\n"
      "function Update(s) CreateParticles(ParticlesPerSecond(50, s * 1000)) end\n");
  for (int i = 0; i < 100; ++i) system->Update(10);
  EXPECT_EQ(system->GetParticleCount(), 50u);
}

// The Init expiry is not applied at creation. Update(0) gives an age of 0, which is not more than
// 0. Update(12) then expires all five.
TEST_F(ParticleSpawn, ExpiryOnTheFirstTimedUpdateButNotAtCreation) {
  auto system = Load(
      "SetNumParticles(5)\n"
      "Init(fExpire(fLess(0, fAge())))\n"
      "Anim(fExpire(fLess(0, fAge())))\n");
  system->CreateParticles(5);
  EXPECT_EQ(system->GetParticleCount(), 5u) << "creation never removes particles";
  system->Update(0);
  EXPECT_EQ(system->GetParticleCount(), 5u) << "no time passed";
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 0u);
}

TEST_F(ParticleSpawn, ParticlesLiveUntilTheirAgeRunsOut) {
  auto system = Load(
      "pAge = Allocate(1)\n"
      "SetNumParticles(4)\n"
      "pAge:Anim(pAge + fAge())\n"
      "Anim(fExpire(fLess(100, pAge)))\n");
  system->CreateParticles(4);
  // Eight steps add up to 96 ms, which is still not over 100. The ninth step reaches 108 ms, so
  // all four expire and their slots return to the free list.
  for (int i = 0; i < 8; ++i) system->Update(12);  // 96 ms
  EXPECT_EQ(system->GetParticleCount(), 4u);
  system->Update(12);  // 108 ms
  EXPECT_EQ(system->GetParticleCount(), 0u);
  EXPECT_EQ(system->Collection().FreeCount(), 4);
}

TEST_F(ParticleSpawn, SurvivorsKeepTheirCreationOrder) {
  auto kept = Load(
      "pId = Allocate(1)\n"
      "SetNumParticles(6)\n"
      "pId:Init(fOpenCycle(0, 6, 6))\n"
      "Anim(fExpire(fLess(pId, fAge())))\n");  // with 3 ms elapsed, ids 0, 1 and 2 die
  kept->CreateParticles(6);
  kept->Update(3);
  ASSERT_EQ(kept->GetParticleCount(), 3u);
  // pId sits at float 10, right after the default floats. The survivors have ids 3, 4 and 5, in
  // that order, at live indices 0 to 2.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Floats(*kept, i, 10, 1)[0], 3 + i);
}

// The particle generator is seeded from the engine's generator, so a run with a fixed seed replays
// its effects.
TEST_F(ParticleSpawn, TheEngineSeedReplaysAnEffect) {
  // The engine is reseeded before each Load, so the effect's generator starts from that seed. The
  // first five floats of each particle are collected.
  auto run = [this](uint32_t seed) {
    context_->Random().Seed(seed);
    auto system = Load(
        "SetNumParticles(20)\n"
        "pPosition:Init(fRange(Vec2(0, 0), Vec2(100, 100)))\n"
        "pScale:Init(fPick(1, 2, 3) + RandomFloat())\n");
    system->CreateParticles(20);
    std::vector<float> all;
    for (int i = 0; i < 20; ++i) {
      std::vector<float> floats = Floats(*system, i, 0, 5);
      all.insert(all.end(), floats.begin(), floats.end());
    }
    return all;
  };
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

// SetUpGravity makes pVelocity exist. 100 per second over two 12 ms updates gives 2.4 on the
// second velocity float, and the first stays 0.
TEST_F(ParticleSpawn, GravityAddsToTheVelocityEveryUpdate) {
  auto system = Load(
      "SetUpGravity(100)\n"
      "SetNumParticles(1)\n");
  ASSERT_FALSE(IsNil(*system, "pVelocity"));
  system->CreateParticles(1);
  system->Update(12);
  system->Update(12);
  EXPECT_NEAR(Floats(*system, 0, 10, 2)[1], 2.4f, 1e-5f);
  EXPECT_FLOAT_EQ(Floats(*system, 0, 10, 2)[0], 0);
}

TEST_F(ParticleSpawn, MovementFromVelocity) {
  auto system = Load(
      "RequireVelocity()\n"
      "SetNumParticles(1)\n"
      "pPosition:Init(Vec2(100, 50))\n"
      "pVelocity:Init(Vec2(10, -20))\n"
      "pPosition:Anim(pPosition + fTimeScale(pVelocity))\n");
  system->CreateParticles(1);
  system->Update(500);
  // 500 ms is half a second: 100 + 10 * 0.5 = 105 and 50 - 20 * 0.5 = 40, both exact in float.
  EXPECT_EQ(Floats(*system, 0, 0, 2), (std::vector<float>{105, 40}));
}

}  // namespace
