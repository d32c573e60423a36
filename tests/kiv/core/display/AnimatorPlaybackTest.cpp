// Playing keyframe animations on display objects: frames, passes, end and frame actions, pivots,
// position matrices, blend mode and tint, fade-out.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kiv/core/animation/AnimatorTestSupport.h"
#include "TestObjects.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/base/MatrixAxes.h"

using namespace DisplayTest;
using Lanternkit::TColor;

namespace {

const float kPi = 3.1415927f;

// Alpha goes from 1 at frame 0 to 0 at frame 8 with Sine easeOut, so frame f shows 1 − sin(f/8 ·
// π/2).
KeyframeTimeline FadeTimeline() {
  return Timeline(WithEase(Key(0, {{kChannelAlpha, 1}}), "Sine", "easeOut"), Key(8, {{kChannelAlpha, 0}}));
}

// The animator owns the AnimatedEntity, which is given only the object's address; tests delete the
// object on their own, as the outliving test shows.
std::unique_ptr<Animator> AnimatorFor(DisplayObject& object, KeyframeTimeline timeline, AnimatorSettings settings = {}) {
  return std::make_unique<Animator>(std::move(settings), std::move(timeline), std::make_unique<AnimatedEntity>(&object));
}

}  // namespace

// Play shows frame 0 at once, and each Update then advances one frame. The end action runs only on
// the Update after frame 8, which also stops playback and leaves the frame at 8; a further Update
// runs nothing.
TEST(AnimatorPlayback, FadeFollowsSineEaseOutAndEndsOnTheLastFrame) {
  Box box("b");
  int ends = 0;
  auto animator = AnimatorFor(box, FadeTimeline());
  animator->SetEndAction(std::make_unique<CountingAction>(&ends));
  animator->Play();
  EXPECT_EQ(animator->CurrentFrame(), 0);
  EXPECT_FLOAT_EQ(box.GetAlpha(), 1);
  for (int frame = 1; frame <= 8; ++frame) {
    animator->Update();
    EXPECT_EQ(animator->CurrentFrame(), frame);
    EXPECT_NEAR(box.GetAlpha(), 1 - std::sin(frame / 8.0f * kPi / 2), 1e-5f) << frame;
  }
  EXPECT_EQ(ends, 0);
  animator->Update();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentFrame(), 8);
  animator->Update();
  EXPECT_EQ(ends, 1);
}

// The timeline acts on the state the object had when attached: alpha and scale are multiplied,
// rotation and position are added. Frame 0 holds only defaults, so it leaves the attached values
// unchanged. Frame 2 of 4 is half way: alpha 0.75, scaleX 2, skew 30, x 4 from the timeline.
TEST(AnimatorPlayback, AlphaAndScaleAreFactorsOfTheAttachState) {
  Box box("b");
  box.SetAlpha(0.5f);
  box.SetScale(2, 4);
  box.SetRotation(30);
  box.SetPosition(10, 20);
  auto animator = AnimatorFor(box, Timeline(Linear(Key(0)), Key(4, {{kChannelAlpha, 0.5f}, {kChannelScaleX, 3},
                                                                      {kChannelX, 8}, {kChannelSkewX, 60},
                                                                      {kChannelSkewY, 60}})));
  animator->GotoFrame(0, false);
  EXPECT_FLOAT_EQ(box.GetAlpha(), 0.5f);
  EXPECT_NEAR(box.GetScale().x, 2, 1e-5f);
  EXPECT_NEAR(box.GetRotation(), 30, 1e-3f);
  EXPECT_NEAR(box.GetPosition().x, 10, 1e-5f);
  animator->GotoFrame(2, false);
  EXPECT_NEAR(box.GetAlpha(), 0.375f, 1e-6f);     // 0.5 x 0.75
  EXPECT_NEAR(box.GetScale().x, 4, 1e-5f);        // 2 x 2
  EXPECT_NEAR(box.GetScale().y, 4, 1e-5f);        // 4 x 1
  EXPECT_NEAR(box.GetRotation(), 60, 1e-3f);      // 30 + 30
  EXPECT_NEAR(box.GetPosition().x, 14, 1e-5f);    // 10 + 4
  EXPECT_NEAR(box.GetPosition().y, 20, 1e-5f);
}

// A frame below 0 shows frame 0, and a frame past the end shows the last one, 8. x runs linearly
// from 0 to 80, 10 per frame.
TEST(AnimatorPlayback, GotoFrameClampsIntoTheTimeline) {
  Box box("b");
  auto animator = AnimatorFor(box, Timeline(Linear(Key(0, {{kChannelX, 0}})), Key(8, {{kChannelX, 80}})));
  struct Case {
    int asked, shown;
    float x;
  };
  for (Case c : {Case{-5, 0, 0}, Case{1000, 8, 80}, Case{3, 3, 30}}) {
    animator->GotoFrame(c.asked, false);
    EXPECT_EQ(animator->CurrentFrame(), c.shown);
    EXPECT_NEAR(box.GetPosition().x, c.x, 1e-4f);
  }
}

// Key 0 carries the default blend mode 0 and white tint, which replace the -1 and the grey set
// before; the key at 3 brings blend mode 2, shown at frame 4.
TEST(AnimatorPlayback, BlendModeAndTintComeFromTheKeys) {
  Box box("b");
  box.SetBlendMode(-1);
  box.SetTint({0.2f, 0.3f, 0.4f, 0.5f});
  Keyframe additive = Key(3);
  additive.blendMode = 2;
  auto animator = AnimatorFor(box, Timeline(Key(0), std::move(additive), Key(6)));
  animator->GotoFrame(1, false);
  EXPECT_EQ(box.GetBlendMode(), 0);
  EXPECT_EQ(box.GetTint(), (TColor{1, 1, 1, 1}));
  animator->GotoFrame(4, false);
  EXPECT_EQ(box.GetBlendMode(), 2);
}

// Frames 3 to 5 belong to the blank key and hide the object; frame 6 reaches the next key and
// shows it again.
TEST(AnimatorPlayback, BlankKeyHidesUntilTheNextKey) {
  Box box("b");
  Keyframe blank = Key(3);
  blank.blank = true;
  auto animator = AnimatorFor(box, Timeline(Key(0), std::move(blank), Key(6)));
  const bool visible[] = {true, true, true, false, false, false, true};
  for (int frame = 0; frame <= 6; ++frame) {
    animator->GotoFrame(frame, false);
    EXPECT_EQ(box.IsVisible(), visible[frame]) << frame;
  }
}

// The timeline has frames 0 to 2, so one pass takes three updates: to 1, to 2, and one that either
// wraps to 0 or ends. Three passes take 9 updates. With autoRewind the end leaves frame 0, and
// without it frame 2. A repeatCount of 0 never ends.
TEST(AnimatorPlayback, RepeatCountAndAutoRewind) {
  struct Case {
    int repeatCount;
    bool autoRewind;
    int updatesToStop;  // -1: never within 1000
    int finalFrame;
  };
  for (Case c : {Case{1, false, 3, 2}, Case{3, false, 9, 2}, Case{3, true, 9, 0}, Case{0, false, -1, -1}}) {
    Box box("b");
    AnimatorSettings settings;
    settings.repeatCount = c.repeatCount;
    settings.autoRewind = c.autoRewind;
    int ends = 0;
    auto animator = AnimatorFor(box, Timeline(Key(0), Key(2)), settings);
    animator->SetEndAction(std::make_unique<CountingAction>(&ends));
    animator->Play();
    int updates = 0;
    while (animator->IsPlaying() && updates < 1000) {
      animator->Update();
      ++updates;
    }
    SCOPED_TRACE(c.repeatCount);
    if (c.updatesToStop < 0) {
      EXPECT_TRUE(animator->IsPlaying());
      EXPECT_EQ(ends, 0);
      continue;
    }
    EXPECT_EQ(updates, c.updatesToStop);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animator->CurrentFrame(), c.finalFrame);
  }
}

// With autoPlay, playback starts during construction with frame 0 shown, and Reset stops it.
TEST(AnimatorPlayback, AutoPlayStartsOnAttach) {
  Box box("b");
  AnimatorSettings settings;
  settings.autoPlay = true;
  auto animator = AnimatorFor(box, Timeline(Key(0), Key(2)), settings);
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentFrame(), 0);
  animator->Reset();
  EXPECT_FALSE(animator->IsPlaying());
}

// The transformation point (0.5, 0.5) is taken as a fraction of the 100 by 50 bounds, giving the
// pivot (50, 25), unless transformPointInPixels uses it as pixels. Wherever scale 3 and a 90
// degree turn take the box, the pivot's place under the object's matrix must not move.
TEST(AnimatorPlayback, TransformationPointIsThePivot) {
  struct Case {
    const char* what;
    bool pixels;
    TPoint pivot;
  };
  for (Case c : {Case{"fractions of the bounds", false, {50, 25}}, Case{"pixels", true, {0.5f, 0.5f}}}) {
    SCOPED_TRACE(c.what);
    Box box("b", 100, 50);
    box.SetPosition(200, 100);
    AnimatorSettings settings;
    settings.transformationPoint = TPoint{0.5f, 0.5f};
    settings.transformPointInPixels = c.pixels;
    auto animator = AnimatorFor(
        box, Timeline(Linear(Key(0)), Key(4, {{kChannelScaleX, 3}, {kChannelScaleY, 3}, {kChannelSkewX, 90}, {kChannelSkewY, 90}})),
        settings);
    EXPECT_EQ(animator->Pivot(), c.pivot);
    TPoint fixed = box.GetMatrix().Apply(c.pivot);
    for (int frame = 0; frame <= 4; ++frame) {
      animator->GotoFrame(frame, false);
      TPoint moved = box.GetMatrix().Apply(c.pivot);
      EXPECT_NEAR(moved.x, fixed.x, 1e-3f) << frame;
      EXPECT_NEAR(moved.y, fixed.y, 1e-3f) << frame;
    }
    EXPECT_NEAR(box.GetScale().x, 3, 1e-5f);
    EXPECT_NEAR(box.GetRotation(), 90, 1e-3f);
  }
}

TEST(AnimatorPlayback, PositionMatrixMapsOffsets) {
  Box box("b");
  box.SetPosition(100, 100);
  AnimatorSettings settings;
  // Scale 2, turn 90 degrees, move by (5, 0): the offset (10, 0) lands at (5, 20).
  settings.positionMatrix = Lanternkit::TMatrix2D{};
  KIV::Core::SetScaleThenRotation(settings.positionMatrix, 2, 2, kPi / 2);
  settings.positionMatrix.tx = 5;
  auto animator = AnimatorFor(box, Timeline(Key(0, {{kChannelX, 10}})), settings);
  // The mapped offset (5, 20) is added to the attached position (100, 100), giving (105, 120).
  animator->GotoFrame(0, false);
  EXPECT_NEAR(box.GetPosition().x, 105, 1e-4f);
  EXPECT_NEAR(box.GetPosition().y, 120, 1e-4f);
}

// Motion along (10, 10) points at 45 degrees, and orientToPath turns that into the rotation at a
// frame between the keys.
TEST(AnimatorPlayback, OrientToPathTurnsAlongTheMotion) {
  Box box("b");
  AnimatorSettings settings;
  settings.orientToPath = true;
  auto animator = AnimatorFor(box, Timeline(Linear(Key(0)), Key(10, {{kChannelX, 10}, {kChannelY, 10}})), settings);
  animator->GotoFrame(3, false);
  EXPECT_NEAR(box.GetRotation(), 45, 1e-3f);
}

// Fractions of the 200 by 100 source image give pixel edges 50, 50, 150, 100. The plain Box, which
// does not report a source size the way Picture does, is refused with false, and so is a null
// rect.
TEST(AnimatorPlayback, SourceRectCropsObjectsWithATexture) {
  class Picture : public Box {
   public:
    using Box::Box;
    bool GetSourceImageSize(int& w, int& h) const override {
      w = 200;
      h = 100;
      return true;
    }
  };
  Picture picture("p");
  Box plain("q");
  Keyframe crop = Key(0);
  crop.sourceRect = FractionRect{0.25f, 0.5f, 0.75f, 1};
  KeyframeTimeline timeline = Timeline(std::move(crop));
  FractionRect rect = *timeline.SourceRectAt(0);
  AnimatedEntity entity(&picture);
  EXPECT_TRUE(entity.SetSourceRect(&rect));
  EXPECT_EQ(picture.DrawSpec().rect, (TEdgeRect{50, 50, 150, 100}));
  EXPECT_EQ(picture.DrawSpec().flags, 4 | 8);
  EXPECT_EQ(picture.DrawSpec().center, (TPoint{-50, -50}));
  AnimatedEntity plainEntity(&plain);
  EXPECT_FALSE(plainEntity.SetSourceRect(&rect));
  EXPECT_FALSE(entity.SetSourceRect(nullptr));
}

// Bounds are in the object's own space, 0,0 to 30 by 20, whatever its position and rotation, and
// reading them leaves the matrix unchanged.
TEST(AnimatorPlayback, LocalBoundsIgnoreTheTransform) {
  Box box("b", 30, 20);
  box.SetPosition(50, 60);
  box.SetRotation(33);
  Lanternkit::TMatrix2D before = box.GetMatrix();
  AnimatedEntity entity(&box);
  EXPECT_EQ(entity.GetLocalBounds(), (TEdgeRect{0, 0, 30, 20}));
  EXPECT_EQ(box.GetMatrix(), before);
}

// The action set beyond the last frame, 4, is dropped. GotoFrame with false shows frame 2 without
// running its action; playing through frames 1 to 4 then runs it once.
TEST(AnimatorPlayback, FrameActionsRunWhenTheirFrameIsShown) {
  Box box("b");
  int runs = 0;
  auto animator = AnimatorFor(box, Timeline(Key(0), Key(4)));
  animator->SetFrameAction(2, std::make_unique<CountingAction>(&runs));
  animator->SetFrameAction(9, std::make_unique<CountingAction>(&runs));  // beyond the timeline: dropped
  EXPECT_FALSE(animator->HasFrameAction(9));
  animator->GotoFrame(2, false);
  EXPECT_EQ(runs, 0);
  animator->Play();
  for (int i = 0; i < 4; ++i) animator->Update();
  EXPECT_EQ(runs, 1);
}

TEST(AnimatorPlayback, ActionsSurviveReplacingThemselves) {
  Box box("b");
  int first = 0, second = 0;
  auto animator = AnimatorFor(box, Timeline(Key(0), Key(4)));
  // While it runs, the frame-1 action replaces itself with a second counting action. Each of the
  // two GotoFrame(1, true) calls runs whichever action is set at that moment, once.
  animator->SetFrameAction(1, std::make_unique<CountingAction>(&first, [&second](Animator& a) {
    a.SetFrameAction(1, std::make_unique<CountingAction>(&second));
  }));
  animator->GotoFrame(1, true);
  animator->GotoFrame(1, true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  int ends = 0;
  // The end action removes itself. It runs once, on the fifth Update after frames 1 to 4, and
  // leaves no end action behind.
  animator->SetEndAction(std::make_unique<CountingAction>(&ends, [](Animator& a) { a.SetEndAction(nullptr); }));
  animator->Play();
  for (int i = 0; i < 5; ++i) animator->Update();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator->GetEndAction(), nullptr);
}

TEST(AnimatorPlayback, ActionThatDeletesTheAnimatorOrTheObject) {
  struct Case {
    const char* what;
    bool deleteObject;
  };
  // The frame-2 action either deletes the box, which takes it out of root, or drops the box's
  // animator while that animator is running the action. In both cases later updates must not run
  // it again.
  for (Case c : {Case{"animator", false}, Case{"object", true}}) {
    SCOPED_TRACE(c.what);
    Group root;
    auto* box = new Box("b");
    root.AddChild(box);
    int runs = 0;
    box->SetAnimator(AnimatorFor(*box, Timeline(Key(0), Key(4))));
    bool deleteObject = c.deleteObject;
    box->GetAnimator()->SetFrameAction(
        2, std::make_unique<CountingAction>(&runs, [box, deleteObject](Animator&) {
          if (deleteObject) {
            delete box;
          } else {
            box->SetAnimator(nullptr);
          }
        }));
    box->GetAnimator()->Play();
    for (int i = 0; i < 6; ++i) root.Update();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(root.ChildCount(), c.deleteObject ? 0 : 1);
  }
}

// With the object gone, Play and Update show no frame, so CurrentFrame stays at −1.
TEST(AnimatorPlayback, AnimatorOutlivingItsObjectDoesNothing) {
  auto* box = new Box("b");
  auto animator = AnimatorFor(*box, Timeline(Key(0), Key(4, {{kChannelX, 4}})));
  delete box;
  animator->Play();
  animator->Update();
  EXPECT_EQ(animator->CurrentFrame(), -1);
}

// FadeOut replaces the running animation with a nine-frame fade, frames 0 to 8, starting from the
// 0.8 alpha of the old timeline's frame 0. It also sets a white tint and blend mode 0.
TEST(FadeOut, ReplacesARunningAnimationAndHidesTheObject) {
  Stage stage;
  auto* box = new Box("b");
  stage.AddChild(box);
  box->SetTint({0.5f, 0.5f, 0.5f, 1});
  box->SetBlendMode(2);
  box->SetAnimator(AnimatorFor(*box, Timeline(Linear(Key(0, {{kChannelAlpha, 0.8f}})), Key(20, {{kChannelAlpha, 0.2f}}))));
  box->GetAnimator()->Play();
  for (int i = 0; i < 5; ++i) stage.Update();
  box->FadeOut();  // the running animation is reset to frame 0 (alpha 0.8) and replaced
  EXPECT_EQ(box->GetAnimator()->GetTimeline().FrameCount(), 9);
  EXPECT_NEAR(box->GetAlpha(), 0.8f, 1e-6f);
  EXPECT_EQ(box->GetTint(), (TColor{1, 1, 1, 1}));
  EXPECT_EQ(box->GetBlendMode(), 0);
  // Each fade frame multiplies the 0.8 by the sine ease-out, and the box stays visible through
  // frame 8.
  for (int frame = 1; frame <= 8; ++frame) {
    stage.Update();
    EXPECT_NEAR(box->GetAlpha(), 0.8f * (1 - std::sin(frame / 8.0f * kPi / 2)), 1e-5f);
    EXPECT_TRUE(box->IsVisible());
  }
  // The update after the last frame hides the box and puts alpha back to 1. The box stays a child
  // of the stage, and later updates keep it hidden.
  stage.Update();
  EXPECT_FALSE(box->IsVisible());
  EXPECT_FLOAT_EQ(box->GetAlpha(), 1);
  EXPECT_EQ(box->GetParent(), &stage);
  stage.Update();
  EXPECT_FALSE(box->IsVisible());
}

// FadeOut is called from a frame action of the very animator it replaces. The action runs only
// once, and the box ends hidden within 20 updates.
TEST(FadeOut, StartedFromTheObjectsOwnFrameAction) {
  Stage stage;
  auto* box = new Box("b");
  stage.AddChild(box);
  int runs = 0;
  box->SetAnimator(AnimatorFor(*box, Timeline(Key(0), Key(4))));
  box->GetAnimator()->SetFrameAction(2, std::make_unique<CountingAction>(&runs, [box](Animator&) { box->FadeOut(); }));
  box->GetAnimator()->Play();
  for (int i = 0; i < 20; ++i) stage.Update();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(box->IsVisible());
}
