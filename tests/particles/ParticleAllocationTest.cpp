// The anim pass and particle creation allocate nothing: operator new is counted while they run.
// (Its own executable, because it replaces the global operator new.)
#include <gtest/gtest.h>

#include "tests/particles/ParticleTestSupport.h"
#include "tests/support/CountedAllocations.h"

namespace {

using namespace Lanternkit;

class ParticleAllocations : public ParticleTest {
 protected:
  long Count(const std::function<void()>& work) {
    return TestSupport::CountAllocations(work);
  }
};

// An effect using most functions, an external value included, with particles dying and being born.
const char kBusyEffect[] = R"(
RequireVelocity()
pAge = Allocate(1)
pSpin = Allocate(1)
SetNumParticles(500)
pPosition:Init(dLocus + f2dRadius(fRange(0, 20)))
pVelocity:Init(fRange(Vec2(-40, -80), Vec2(40, -20)))
pColor:Init(fPick(Color(1, 0.8, 0.2, 1), Color(0.3, 0.9, 1, 1)))
pSpin:Init(fOpenCycle(0, 6.28, 12))
pScale:Init(fRange(0.5, 1.2))
SetUpGravity(60)
pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pSpin + pAge / 500))
pColor:Anim(fAlpha(pColor, fFade(pAge, 1, 600, 1, 400, 0)))
pFrame:Anim(fClosedCycle(0, 3, 4))
pScale:Anim(pScale * 0.999 - fDistance(pPosition, dLocus) * 0)
Anim(fExpire(fLess(1000, pAge)))
Anim(fExpire(fGreater(pPosition[2], 2000)))
)";

class Locus : public TParticleFunction {
 public:
  const char* Name() const override { return "Locus"; }
  uint8_t ResultSize(int, const uint8_t*) const override { return 2; }
  bool Evaluate(TParticleContext&, TParticleStack& stack) override {
    const float where[2] = {400, 300};
    return stack.Push(where, 2);
  }
};

TEST_F(ParticleAllocations, AnimPassAndCreationAllocateNothing) {
  TLuaParticleSystem system;
  system.AddExternalValue("dLocus", new Locus);
  ASSERT_TRUE(system.Load(kBusyEffect)) << log_.Joined();
  system.CreateParticles(300);  // warm up: the first pass may set up what it keeps
  system.Update(12);
  long allocations = Count([&] {
    for (int frame = 0; frame < 200; ++frame) {
      system.CreateParticles(20);
      system.Update(12);
    }
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(system.GetParticleCount(), 100u);
  EXPECT_FALSE(log_.Contains("Lua error")) << log_.Joined();
}

TEST_F(ParticleAllocations, DrawingReusesItsBuffers) {
  TLuaParticleSystem system;
  system.AddExternalValue("dLocus", new Locus);
  ASSERT_TRUE(system.Load(kBusyEffect));
  system.CreateParticles(500);
  auto frame = [&] {
    Begin();
    system.Draw({});
    End();
  };
  frame();
  EXPECT_EQ(Count(frame), 0);
}

}  // namespace
