// The particle emitter of the display list: its keys, the timed 12 ms steps on its clock (paused
// clocks, never-drawn emitters, long gaps), timed and endless effects with their stop and finish
// actions and "autoDestroy", its position and up vector as external values, and its task's lifetime.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Task.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/display/Stage.h"
#include "tests/particles/ParticleTestSupport.h"

using namespace Lanternkit;
using KIV::Core::DisplayObject;
using KIV::Core::Particles;
using KIV::Core::Stage;

namespace {

// Emits 100 particles a second while active; each lives 300 ms. Counts its updates.
const char kEffect[] = R"(
pAge = Allocate(1)
SetNumParticles(200)
updates = 0
NewParticleGenerator()
function Update(s)
  updates = updates + 1
  if gActive then CreateParticles(ParticlesPerSecond(100, s * 1000)) end
end
pPosition:Init(dLocus)
pUp:Init(dUp)
pAge:Anim(pAge + fAge())
Anim(fExpire(fLess(300, pAge)))
)";

// Counts the runs in an int owned by the test, so that int must outlive the emitter.
class CountingAction : public Particles::Action {
 public:
  explicit CountingAction(int& count) : count_(count) {}
  void Run(Particles&) override { ++count_; }

 private:
  int& count_;
};

class ParticleEmitter : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    // Registers the effect under the path every Load in these tests uses.
    AddAsset("fx/pfx_test.lua", kEffect);
  }

  // Engine time moves on in frames of `frame` ms; the task list runs after each.
  void Advance(int ms, int frame = 15) {
    // Makes ceil(ms / frame) runs: Advance(300) makes 20 runs of 15 ms, and the task list runs
    // after each one.
    for (int t = 0; t < ms; t += frame) {
      time_.Advance(frame);
      context_->Tasks().Run(0);
    }
  }
  // Stepping starts only once the emitter has been drawn, so each test draws once before
  // advancing.
  void DrawOnce(Particles& emitter) {
    Begin();
    emitter.Draw(KIV::Core::IdentityDrawSpec());
    End();
  }
  // The script's updates global rises by one per 12 ms step.
  static double Updates(Particles& emitter) { return emitter.System().GetScript()->GetGlobalNumber("updates"); }

  // Virtual time starts at 1000 ms, which is why end times read 1000 plus the play time.
  TestSupport::VirtualTime time_{1000};
};

// Before the first draw, 300 ms moves nothing; after it, 20 runs make 20 steps.
TEST_F(ParticleEmitter, NeverDrawnEmittersDoNotAdvance) {
  Particles emitter;
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  emitter.Play(-1);
  Advance(300);
  EXPECT_EQ(Updates(emitter), 0);
  EXPECT_EQ(emitter.System().GetParticleCount(), 0u);
  DrawOnce(emitter);
  Advance(300);
  EXPECT_EQ(Updates(emitter), 20) << "one 12 ms step per 15 ms run";
  EXPECT_GT(emitter.System().GetParticleCount(), 0u);
}

TEST_F(ParticleEmitter, StepsAreTwelveMillisecondsAtMostFourPerRun) {
  TClock clock;
  clock.Start();
  Particles emitter;
  emitter.SetClock(&clock);
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  emitter.Play(-1);
  DrawOnce(emitter);
  Advance(30);
  // Two 15 ms runs give one step each.
  EXPECT_EQ(Updates(emitter), 2);
  // A slow frame of 50 ms: four steps; the 2 ms left over are dropped.
  Advance(50, 50);
  EXPECT_EQ(Updates(emitter), 6);
  // A paused clock (a dialog on top) freezes the effect ...
  clock.Pause();
  size_t particles = emitter.System().GetParticleCount();
  // A hundred runs of 100 ms on a paused clock add no steps and keep the particle count.
  Advance(10000, 100);
  EXPECT_EQ(Updates(emitter), 6);
  EXPECT_EQ(emitter.System().GetParticleCount(), particles);
  // ... and it resumes without a burst.
  clock.Start();
  Advance(15);
  EXPECT_EQ(Updates(emitter), 7);
  Advance(10000, 10000);
  // 10000 ms counts as four steps, so the total goes from 7 to 11.
  EXPECT_EQ(Updates(emitter), 11) << "a long gap is worth four steps";
}

TEST_F(ParticleEmitter, TimedEffectStopsThenFinishesAndVanishes) {
  Particles emitter;
  int stops = 0, finishes = 0;
  emitter.SetStopAction(std::make_unique<CountingAction>(stops));
  emitter.SetFinishAction(std::make_unique<CountingAction>(finishes));
  emitter.SetAutoDestroy(true);
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  // The end time is the start time 1000 plus 2000.
  emitter.Play(2000);
  EXPECT_EQ(emitter.GetEndTime(), 1000 + 2000);
  EXPECT_TRUE(emitter.IsPlaying());
  DrawOnce(emitter);
  // Engine time reaches 2950, short of the end time 3000; the next four runs, 60 ms, pass it, the
  // stop action runs once and the script's gActive turns false.
  Advance(1950);
  EXPECT_EQ(stops, 0);
  EXPECT_TRUE(emitter.IsPlaying());
  EXPECT_GT(emitter.System().GetParticleCount(), 0u);
  Advance(60);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_FALSE(emitter.System().GetScript()->GetGlobalBool("gActive", true));
  EXPECT_EQ(finishes, 0) << "its particles still live";
  Advance(600);  // 300 ms of life at 12 ms per 15 ms
  EXPECT_EQ(emitter.System().GetParticleCount(), 0u);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(emitter.IsActive());
  EXPECT_FALSE(emitter.IsVisible()) << "vanished (without a game: hidden)";
}

// With a Game present, the hidden auto-destroyed emitter is deleted at the game's next update. The
// handle becomes null and the root has no children left.
TEST_F(ParticleEmitter, TheGameVanishesAFinishedEmitter) {
  TScript script;
  KIV::Core::Game game(&script);
  KIV::Core::DisplayObjectContainer root;
  auto* emitter = new Particles();
  root.AddChild(emitter);
  KIV::Core::Handle<Particles> ref(emitter);
  emitter->SetAutoDestroy(true);
  ASSERT_TRUE(emitter->Load("fx/pfx_test.lua", false));
  emitter->Play(100);
  DrawOnce(*emitter);
  Advance(1000);
  ASSERT_TRUE(ref.Get());
  EXPECT_FALSE(emitter->IsVisible());
  game.Update();
  EXPECT_EQ(ref.Get(), nullptr) << "deleted at the game's next update";
  EXPECT_EQ(root.ChildCount(), 0);
  // Running tasks after the deletion shows the emitter's task went with it.
  Advance(100);  // its task is gone with it
}

TEST_F(ParticleEmitter, EndlessEffectFinishesOnceItsScriptStopsAndTheLastParticleDies) {
  Particles emitter;
  int finishes = 0;
  emitter.SetFinishAction(std::make_unique<CountingAction>(finishes));
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  emitter.Play(-1);
  DrawOnce(emitter);
  Advance(1000);
  EXPECT_EQ(finishes, 0);
  // The effect is endless, so it finishes only when its script stops creating and its last
  // particle has died.
  emitter.System().RunScriptText("gActive = false");  // the script itself stops creating
  Advance(600);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(emitter.IsActive());
  EXPECT_TRUE(emitter.IsVisible()) << "no autoDestroy";
  double updates = Updates(emitter);
  Advance(300);
  // A finished emitter takes no more steps until Play is called again.
  EXPECT_EQ(Updates(emitter), updates) << "a finished emitter rests";
  emitter.Play(-1);
  Advance(30);
  EXPECT_GT(Updates(emitter), updates) << "and plays again";
}

TEST_F(ParticleEmitter, StopEndsEmission) {
  Particles emitter;
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  emitter.Play(-1);
  DrawOnce(emitter);
  Advance(300);
  emitter.Stop();
  EXPECT_FALSE(emitter.IsPlaying());
  // Stop clears the end time to 0; the particles already alive then die out and the emitter
  // becomes inactive.
  EXPECT_EQ(emitter.GetEndTime(), 0);
  Advance(600);
  EXPECT_EQ(emitter.System().GetParticleCount(), 0u);
  EXPECT_FALSE(emitter.IsActive());
}

TEST_F(ParticleEmitter, PlayNeedsAScriptAndTime) {
  Particles emitter;
  // Play does nothing without a loaded script, and Play(0) gives no time to play.
  emitter.Play(500);
  EXPECT_FALSE(emitter.IsActive()) << "nothing loaded";
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  emitter.Play(0);
  EXPECT_FALSE(emitter.IsActive());
  emitter.Play(-7);
  // A negative play time is stored as −1, the endless value also used by Play(-1).
  EXPECT_EQ(emitter.GetEndTime(), -1);
  EXPECT_TRUE(emitter.Load("", true)) << "an empty path loads nothing";
}

TEST_F(ParticleEmitter, PositionAndUpFollowTheObject) {
  Particles emitter;
  emitter.SetPosition(100, 50);
  ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
  // The locus is taken from the object's position at load.
  EXPECT_EQ(emitter.GetLocus(), (TPoint{100, 50})) << "placed at load";
  emitter.SetRotation(90);  // a quarter turn clockwise: up points right
  emitter.SetPosition(200, 80);
  emitter.Play(-1);
  DrawOnce(emitter);
  EXPECT_EQ(emitter.GetLocus(), (TPoint{200, 80}));
  EXPECT_NEAR(emitter.GetUp().x, 1, 1e-6f);
  EXPECT_NEAR(emitter.GetUp().y, 0, 1e-6f);
  Advance(45);
  ASSERT_GT(emitter.System().GetParticleCount(), 0u);
  // After three runs, the first particle carries the locus (200, 80) and the up vector (1, 0) from
  // the rotated emitter.
  EXPECT_EQ(Floats(emitter.System(), 0, 0, 2), (std::vector<float>{200, 80}));
  EXPECT_NEAR(Floats(emitter.System(), 0, 2, 2)[0], 1, 1e-6f);
}

TEST_F(ParticleEmitter, GlobalRenderOriginOffsetsTheDrawing) {
  Particles emitter;
  lua_State* L = luaL_newstate();
  {
    // host only lives for Init, so the emitter reads its keys from the table during Init and the
    // Lua state can be closed right after.
    TScript host(L);
    host.DoLuaString("t = {path = 'fx/pfx_test.lua', useGlobalRenderOrigin = true}");
    std::unique_ptr<TLuaTable> table(host.GetGlobalTable("t"));
    emitter.Init(TWindowStyle(table.get()));
  }
  lua_close(L);
  // Translating the origin by (−30, 10) moves the drawn quad: its left edge falls at locus x 100 −
  // 30 − 0.5 = 69.5.
  Particles::GlobalRenderOrigin().matrix = TMatrix2D::Translation(-30, 10);
  emitter.SetPosition(100, 100);
  DrawOnce(emitter);
  Advance(30);
  DrawOnce(emitter);
  ASSERT_FALSE(device_->lastVertices.empty());
  float minX = 1e9f;
  for (const TVertex& v : device_->lastVertices) minX = std::min(minX, v.x);
  EXPECT_NEAR(minX, 100 - 30 - 0.5f, 1e-3f) << "a 1 x 1 quad at the locus, moved by the origin";
  // Resetting puts the origin back to identity, so the other tests draw without the offset.
  Particles::ResetGlobalRenderOrigin();
  EXPECT_EQ(Particles::GlobalRenderOrigin().matrix, TMatrix2D::Identity());
}

TEST_F(ParticleEmitter, KeysFromTheScriptTable) {
  lua_State* L = luaL_newstate();
  {
    TScript host(L);
    host.DoLuaString(
        "a = {path = 'fx/pfx_test.lua', playTime = 2500}\n"
        "b = {path = 'fx/pfx_test.lua', autoPlay = false, autoDestroy = true}\n"
        "c = {path = 'fx/pfx_missing.lua'}\n");
    Particles a, b, c;
    for (auto [emitter, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
      std::unique_ptr<TLuaTable> table(host.GetGlobalTable(name));
      emitter->Init(TWindowStyle(table.get()));
    }
    EXPECT_TRUE(a.IsPlaying());
    // playTime 2500 starts the effect at once with end time 1000 + 2500. autoPlay false keeps b
    // inactive, and a missing file leaves c inactive with an empty path.
    EXPECT_EQ(a.GetEndTime(), 1000 + 2500);
    EXPECT_EQ(a.GetPath(), "fx/pfx_test.lua");
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(b.GetPath(), "fx/pfx_test.lua");
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(c.GetPath().empty());
  }
  lua_close(L);
}

TEST_F(ParticleEmitter, ClockOfTheScreenState) {
  // An emitter on a state's stage follows that state's clock, so pausing it stops the steps and
  // starting it again adds exactly one per 15 ms run.
  KIV::Core::BaseGameState state;
  state.GetClock().Start();
  auto* emitter = new Particles();
  state.GetStage().AddChild(emitter);
  ASSERT_TRUE(emitter->Load("fx/pfx_test.lua", false));
  emitter->Play(-1);
  DrawOnce(*emitter);
  Advance(30);
  EXPECT_EQ(Updates(*emitter), 2);
  state.GetClock().Pause();
  Advance(300);
  EXPECT_EQ(Updates(*emitter), 2) << "the state's clock is paused (a dialog on top)";
  state.GetClock().Start();
  Advance(15);
  EXPECT_EQ(Updates(*emitter), 3);
}

TEST_F(ParticleEmitter, TaskLeavesWithTheEmitter) {
  // A pass first: tasks that ended are dropped at the end of a pass.
  auto tasks = [this] {
    context_->Tasks().Run(0);
    return context_->Tasks().Size();
  };
  size_t before = tasks();
  {
    Particles emitter;
    ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", false));
    EXPECT_EQ(tasks(), before + 1);
    // Loading again keeps the emitter's one task and adds none for the new script.
    ASSERT_TRUE(emitter.Load("fx/pfx_test.lua", true));
    EXPECT_EQ(tasks(), before + 1) << "one task per emitter, none for its scripts";
  }
  // Counted without a pass, so the destructor itself took the task off the list.
  EXPECT_EQ(context_->Tasks().Size(), before) << "removed at once";
}

// Deletes the emitter from inside its own action.
class DeletingAction : public Particles::Action {
 public:
  void Run(Particles& emitter) override { delete &emitter; }
};

TEST_F(ParticleEmitter, AnActionMayDeleteTheEmitter) {
  auto* emitter = new Particles();
  emitter->SetFinishAction(std::make_unique<DeletingAction>());
  ASSERT_TRUE(emitter->Load("fx/pfx_test.lua", false));
  emitter->Play(100);
  DrawOnce(*emitter);
  Advance(1000);
  // The test expects the task list to be empty once the finish action has deleted the emitter
  // during a run.
  EXPECT_EQ(context_->Tasks().Size(), 0u) << "the task ended with its emitter";
}

}  // namespace
