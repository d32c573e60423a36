// Movie clips: the timeline in real time, passes, restarting when shown again, and the order of
// frame actions.
#include <vector>

#include "kiv/core/display/MovieClip.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

// Logs its frame each time it runs; when stops is set it stops the clip, which ends a GotoFrame
// that is running actions.
class RecordingAction : public MovieClip::Action {
 public:
  RecordingAction(int frame, std::vector<int>* log, bool stops = false) : frame_(frame), log_(log), stops_(stops) {}
  void Run(MovieClip& clip) override {
    log_->push_back(frame_);
    if (stops_) clip.Stop();
  }

 private:
  int frame_;
  std::vector<int>* log_;
  bool stops_;
};

class MovieClipTest : public ShellTest {
 protected:
  // A clip of `frames` frames (milliseconds with the game's multiplier of 16), playing from now.
  std::unique_ptr<MovieClip> PlayingClip(int frames, int repeatCount) {
    // With multiplier 16 each frame is one millisecond, so the frame numbers in these tests equal
    // elapsed milliseconds.
    game_->SetKeyframeMultiplier(16);
    auto clip = std::make_unique<MovieClip>();
    clip->SetRealTime(true);
    clip->SetFrameCount(frames);
    clip->SetRepeatCount(repeatCount);
    clip->Play();
    return clip;
  }
  // Advances virtual time in 16 ms steps and updates the clip after each, so ms is rounded up to a
  // multiple of 16: 1300 runs 82 steps, or 1312 ms.
  void Run(MovieClip& clip, int ms) {
    for (int t = 0; t < ms; t += 16) {
      time_.Advance(16);
      clip.Update();
    }
  }
};

// 1008 ms passes the end of a 1000-frame first pass, so loops reads 1 and the clip plays on. The
// second pass ends by 2048 ms, and the clip stops on its last frame, 999. A repeat count of 0
// loops forever.
TEST_F(MovieClipTest, PassesEndOnTheLastFrameOrRepeatForEver) {
  auto twice = PlayingClip(1000, 2);
  Run(*twice, 1008);
  EXPECT_TRUE(twice->IsPlaying());
  EXPECT_EQ(twice->GetLoops(), 1);
  Run(*twice, 1008);
  Run(*twice, 32);
  EXPECT_FALSE(twice->IsPlaying());
  EXPECT_EQ(twice->GetCurrentFrame(), 999);

  auto forever = PlayingClip(1000, 0);
  Run(*forever, 10000);
  EXPECT_TRUE(forever->IsPlaying());
  EXPECT_LT(forever->GetCurrentFrame(), 1000);
}

// Hiding freezes the current frame. Showing the clip again and updating it restarts it at frame 0
// with loops reset, and after 96 ms it is near frame 96.
TEST_F(MovieClipTest, ShowingAHiddenClipRestartsIt) {
  auto clip = PlayingClip(1000, 2);
  Run(*clip, 1300);
  EXPECT_EQ(clip->GetLoops(), 1);
  clip->SetVisible(false);
  int frozen = clip->GetCurrentFrame();
  Run(*clip, 160);
  EXPECT_EQ(clip->GetCurrentFrame(), frozen);
  clip->SetVisible(true);
  clip->Update();
  EXPECT_EQ(clip->GetCurrentFrame(), 0);
  EXPECT_EQ(clip->GetLoops(), 0);
  Run(*clip, 96);
  EXPECT_NEAR(clip->GetCurrentFrame(), 96, 1);
}

TEST_F(MovieClipTest, FrameActionsRunBetweenTheOldAndTheNewFrame) {
  struct Case {
    int from, to;
    std::vector<int> ran;
  };
  // The start frame is excluded and the target included. 150 to 50 wraps past the end, so it
  // passes 200 but not 100. 50 to 150 and 50 to 100 both run 100. 100 to 150 runs nothing.
  for (const Case& c : {Case{150, 50, {200}}, Case{50, 150, {100}}, Case{50, 100, {100}}, Case{100, 150, {}}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    std::vector<int> ran;
    auto clip = PlayingClip(300, 0);
    clip->SetFrameAction(100, std::make_unique<RecordingAction>(100, &ran));
    clip->SetFrameAction(200, std::make_unique<RecordingAction>(200, &ran));
    // Passing false jumps without running actions, so only the second jump is recorded.
    clip->GotoFrame(c.from, false);
    ran.clear();
    clip->GotoFrame(c.to, true);
    EXPECT_EQ(ran, c.ran);
  }
  std::vector<int> ran;
  auto clip = PlayingClip(300, 0);
  // Action 100 stops the clip, so the jump to 250 halts at 100 and action 200 never runs.
  clip->SetFrameAction(100, std::make_unique<RecordingAction>(100, &ran, true));
  clip->SetFrameAction(200, std::make_unique<RecordingAction>(200, &ran));
  clip->GotoFrame(50, false);
  clip->GotoFrame(250, true);
  EXPECT_EQ(ran, std::vector<int>{100});
  EXPECT_EQ(clip->GetCurrentFrame(), 100) << "a stopping action leaves the clip on its own frame";
}

TEST_F(MovieClipTest, ScriptedClipAnimatesItsChildrenOnTheStateClock) {
  game_->SetKeyframeMultiplier(16);
  BuildState("name = 'clip'", false);
  Lua("CreateState({type = 'ProbeState'}); MakeDisplayHierarchy{ KivMovieClip{ name = 'clip', repeatCount = 0, "
      "commands = { [5] = function() gCommand = (gCommand or 0) + 1 end, x = 3 },"
      "KivContainer{ name = 'mover', animation = { keyframes = { { index = 0, x = 0, tweens = { { type = 'FunctionEase', "
      "target = TWEEN_ALL } } }, { index = 10, x = 100 } } } } } }; PostStateCreate({}); InsertState(false)");
  for (int i = 0; i < 20; ++i) Frame();  // past the fade
  auto* clip = static_cast<MovieClip*>(game_->GetTopState()->GetStage().FindChildByName("clip"));
  ASSERT_NE(clip, nullptr);
  // 161 fits the last keyframe index, 10, times the multiplier 16 = 160, plus frame 0.
  EXPECT_EQ(clip->GetFrameCount(), 161);
  EXPECT_TRUE(clip->IsPlaying());
  DisplayObject* mover = clip->FindChildByName("mover");
  float x = mover->GetPosition().x;
  EXPECT_GE(x, 0.0f);
  EXPECT_LE(x, 100.0f);
  // Twelve more frames carry the clip past frame 5, where the command bumps gCommand.
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_GE(Number("gCommand"), 1);

  // The one animator belongs to mover, and removing mover drops it. Emptying the clip resets its
  // frame count to 1 and stops it.
  EXPECT_EQ(clip->AnimatorCount(), 1u);
  ASSERT_TRUE(clip->RemoveChild(mover));
  delete mover;
  EXPECT_EQ(clip->AnimatorCount(), 0u) << "a removed child takes its animation along";
  clip->DeleteAllChildren();
  EXPECT_EQ(clip->GetFrameCount(), 1);
  EXPECT_FALSE(clip->IsPlaying());
}

}  // namespace ShellTests
