// Block evaluation gives every particle exactly what particle-by-particle evaluation gives it: the
// same effect (no random functions, so both runs are comparable) is created and animated both ways and
// the particle memory compared. The effect has data-dependent failures (some particles stop early),
// expiry of some particles, cycles, an external value and functions without a block form (the block
// then finishes particle by particle).
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/ParticleFunctions.h"
#include "tests/particles/ParticleTestSupport.h"

using namespace Lanternkit;

namespace {

class Drift : public TParticleFunction {
 public:
  const char* Name() const override { return "Drift"; }
  uint8_t ResultSize(int, const uint8_t*) const override { return 2; }
  bool Evaluate(TParticleContext& context, TParticleStack& stack) override {
    const float value[2] = {context.particle[4] * 3, 7};
    return stack.Push(value, 2);
  }
};

const char kEffect[] = R"(
RequireVelocity()
pId = Allocate(1)
pAge = Allocate(1)
pOther = Allocate(3)
SetNumParticles(100)
pId:Init(fOpenCycle(0, 70, 70))
pPosition:Init(dDrift + Vec2(1, 2) * pId)
pScale:Init(fClosedCycle(0.5, 2, 5))
pVelocity:Init(f2dRotation(pId / 10) * 30)
pColor:Init(fAlpha(Color(0.2, 0.4, 0.6, 1), fFade(pId, 1, 35, 0.1, 35, 0.8)))
pOther:Init(fVec(pId, -pId, pId[1] * 2))
pUp:Init(Vec3(5, 6, 7)[fClosedCycle(1, 4, 4)])
pFrame:Init(pId)
pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.99 + fTimeScale(Vec2(0, 50)))
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pScale + fDistance(pPosition, dDrift) * 0.001)
Anim(fExpire(fLess(pId * 10 + 100, pAge)))
pFrame:Anim(pFrame + fLessEqual(pAge, 60) + dDrift[2])
pOther:Anim(fVec(pOther[1] + 1, pOther[2] - 1, pOther[3] / 2))
Anim(CreateValue('newindex', {13, 1, pAge}))
pColor:Anim(fAlpha(pColor, 0.5))
)";

std::vector<std::vector<float>> Animate(bool lanes) {
  TLuaParticleSystem::SetLaneEvaluation(lanes);
  TLuaParticleSystem system;
  system.AddExternalValue("dDrift", new Drift);
  EXPECT_TRUE(system.Load(kEffect));
  std::vector<std::vector<float>> states;
  auto snapshot = [&] {
    std::vector<float> all;
    for (float* particle : system.Collection().Live())
      all.insert(all.end(), particle, particle + system.Collection().Stride());
    states.push_back(all);
  };
  system.CreateParticles(70);
  snapshot();
  for (int i = 0; i < 30; ++i) {
    system.Update(12);
    snapshot();
    if (i == 10) system.CreateParticles(9);
  }
  TLuaParticleSystem::SetLaneEvaluation(true);
  return states;
}

class ParticleLanes : public ParticleTest {};

TEST_F(ParticleLanes, BlocksAndSingleParticlesAgree) {
  std::vector<std::vector<float>> single = Animate(false);
  std::vector<std::vector<float>> blocks = Animate(true);
  ASSERT_EQ(single.size(), blocks.size());
  for (size_t step = 0; step < single.size(); ++step) {
    ASSERT_EQ(single[step].size(), blocks[step].size()) << "step " << step;
    for (size_t i = 0; i < single[step].size(); ++i)
      ASSERT_EQ(single[step][i], blocks[step][i]) << "step " << step << " float " << i;
  }
  EXPECT_LT(single.back().size(), single[11].size()) << "some particles expired on the way";
  EXPECT_GT(single.back().size(), 0u);
  EXPECT_FALSE(log_.Contains("Lua error")) << log_.Joined();
}

}  // namespace
