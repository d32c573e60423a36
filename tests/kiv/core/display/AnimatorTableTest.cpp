// Keyframe animations read from script tables.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kiv/core/animation/AnimatorTestSupport.h"
#include "TestObjects.h"
#include "engine/script/Script.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/animation/AnimatorLuaAction.h"
#include "kiv/core/animation/AnimatorTable.h"
#include "kiv/core/animation/FadeOutAnimation.h"
#include "kiv/core/tweening/CurveEase.h"
#include "tests/support/WaitingScript.h"

using namespace DisplayTest;
using Lanternkit::TLuaTable;
using Lanternkit::TScript;

namespace {

// Runs a chunk that assigns the literal to the global t, then takes ownership of the table read
// back. Each call reassigns t, so a test keeps the returned pointer instead of reading t again.
std::unique_ptr<TLuaTable> TableFrom(TScript& script, const char* text) {
  script.DoLuaString(std::string("t = ") + text);
  return std::unique_ptr<TLuaTable>(script.GetGlobalTable("t"));
}

// The fade-out every display object uses, as a data script would write it.
const char* kFadeText =
    "{ keyframes = { { index = 0, alpha = 1, tweens = { { type = \"FunctionEase\", target = TWEEN_ALL,"
    " functionName = \"Sine\", }, }, }, { index = 8, alpha = 0, }, }, }";

}  // namespace

// The script form of the fade, read with multiplier 1, must match MakeFadeOutTimeline frame by
// frame and channel by channel.
TEST(AnimatorTable, FadeTableMatchesTheBuiltInFade) {
  TScript script;
  auto table = TableFrom(script, kFadeText);
  ASSERT_TRUE(table);
  KeyframeTimeline read = ReadKeyframeTimeline(*table, 1);
  KeyframeTimeline built = MakeFadeOutTimeline();
  ASSERT_EQ(read.FrameCount(), built.FrameCount());
  for (int frame = 0; frame < read.FrameCount(); ++frame) {
    for (int channel = kChannelX; channel <= kChannelAlpha; ++channel) {
      // Only alpha and the channels whose group is not 0 are compared.
      if (ChannelGroup(channel) == 0 && channel != kChannelAlpha) continue;
      EXPECT_EQ(read.ValueAt(frame, channel), built.ValueAt(frame, channel)) << frame << " " << channel;
    }
  }
  // With multiplier 16 the last key, index 8, lands on frame 8 * 16 = 128, so the timeline holds
  // frames 0 to 128, which is 129 frames.
  EXPECT_EQ(ReadKeyframeTimeline(*table, 16).FrameCount(), 129);
}

TEST(AnimatorTable, KeyframeKeys) {
  TScript script;
  auto table = TableFrom(script,
                         "{ index = 2.9, x = 5, y = -99999, scaleX = 'abc', skewX = 30, alpha = 0.5,"
                         " color = { red = 0.5, blue = 0 }, sourceRect = { x1 = 0.25 }, blank = true, blendMode = 2.7,"
                         " rotateDirection = 1, rotateTimes = -3,"
                         " tweens = { 'skip', { type = 'Unknown' }, { type = 'SimpleEase', ease = 5, target = 1 },"
                         "            { type = 'FunctionEase', functionName = 'Back', easingMethod = 'easeIn',"
                         "              params = { overshootAmount = 0, [1] = 3 } },"
                         "            { type = 'CustomEase', points = { { x = 0.25, y = 0.25 }, 7, { x = 0.75, y = 0.75 } } },"
                         "            { type = 'BezierEase' } } }");
  ASSERT_TRUE(table);
  // The multiplier scales the index before it is cut to an integer: 2.9 * 10 gives frame 29.
  // Cutting first would give 2 * 10 = 20.
  Keyframe key = ReadKeyframe(*table, 10);
  EXPECT_EQ(key.frame, 29);
  EXPECT_TRUE(key.Sets(kChannelX));
  EXPECT_EQ(key.Value(kChannelX), 5);
  EXPECT_FALSE(key.Sets(kChannelY));       // below -99998: not set
  EXPECT_TRUE(key.Sets(kChannelScaleX));   // a text reads by the number conversion
  EXPECT_EQ(key.Value(kChannelScaleX), 0);
  EXPECT_FALSE(key.Sets(kChannelScaleY));
  EXPECT_EQ(key.Value(kChannelSkewX), 30);
  EXPECT_EQ(key.Value(kChannelAlpha), 0.5f);
  // Colour keys left out of the table read as 1, so green and alpha are 1 here, while the given
  // red 0.5 and blue 0 stay.
  EXPECT_EQ(*key.color, (Lanternkit::TColor{0.5f, 1, 0, 1}));
  // Only x1 is given; the other edges keep the whole-image values 0, 0, 1, 1.
  EXPECT_EQ(*key.sourceRect, (FractionRect{0.25f, 0, 1, 1}));
  EXPECT_TRUE(key.blank);
  // The fractional blend mode 2.7 is cut to 2.
  EXPECT_EQ(key.blendMode, 2);
  EXPECT_EQ(key.rotateDirection, 1);
  // The negative rotateTimes of -3 reads as 0.
  EXPECT_EQ(key.rotateTimes, 0);
  // Of the six tween entries, the string 'skip' and the 'Unknown' type are dropped, which leaves
  // SimpleEase, FunctionEase, CustomEase and BezierEase in table order.
  ASSERT_EQ(key.tweens.size(), 4u);
  EXPECT_EQ(key.tweens[0]->GetTarget(), 1);
  EXPECT_NEAR(key.tweens[0]->Evaluate(0.5f, 0, 1, 1), 0.75f, 1e-6f);  // ease 5 clamps to 1
  // Back::easeIn with overshoot 0 is the cubic ease.
  EXPECT_NEAR(key.tweens[1]->Evaluate(0.5f, 0, 1, 1), 0.125f, 1e-6f);
  auto* custom = dynamic_cast<CustomEase*>(key.tweens[2].get());
  ASSERT_TRUE(custom);
  // The bare number 7 among the points is skipped, so two points remain; both lie on the diagonal,
  // so the midpoint evaluates to 0.5.
  EXPECT_EQ(custom->GetPoints().size(), 2u);
  EXPECT_NEAR(custom->Evaluate(0.5f, 0, 1, 1), 0.5f, 1e-5f);
}

TEST(AnimatorTable, AnimatorKeys) {
  TScript script;
  auto table = TableFrom(script,
                         "{ transformPointInPixels = true, repeatCount = 3.8, autoRewind = true, orientToPath = true,"
                         " autoPlay = true, transformationPoint = { x = 0.5 },"
                         " positionMatrix = { x = 5, scaleX = 2, rotation = 90 } }");
  AnimatorSettings s = ReadAnimatorSettings(*table);
  EXPECT_TRUE(s.transformPointInPixels);
  // A repeat count of 3.8 is cut to 3.
  EXPECT_EQ(s.repeatCount, 3);
  EXPECT_TRUE(s.autoRewind);
  EXPECT_TRUE(s.orientToPath);
  EXPECT_TRUE(s.autoPlay);
  ASSERT_TRUE(s.transformationPoint);
  // The missing y of the transformation point reads as 0.
  EXPECT_EQ(*s.transformationPoint, (Lanternkit::TPoint{0.5f, 0}));
  // The point (10, 0) is scaled to (20, 0), rotated 90 degrees to (0, 20), then moved by x = 5 to
  // (5, 20). This shows the order scale, then rotate, then translate.
  Lanternkit::TPoint p = s.positionMatrix.Apply({10, 0});
  EXPECT_NEAR(p.x, 5, 1e-4f);
  EXPECT_NEAR(p.y, 20, 1e-4f);

  // The temporary table lives until the end of this statement, which is long enough for the read.
  // A repeatCount of -4 clamps to 0, and every absent key keeps its default.
  AnimatorSettings defaults = ReadAnimatorSettings(*TableFrom(script, "{ repeatCount = -4 }"));
  EXPECT_EQ(defaults.repeatCount, 0);
  EXPECT_FALSE(defaults.autoPlay);
  EXPECT_FALSE(defaults.transformationPoint);
  EXPECT_EQ(defaults.positionMatrix, Lanternkit::TMatrix2D{});
}

TEST(AnimatorTable, BadFramesStayInRange) {
  TScript script;
  // Frames are taken from -3, from 1e12 * 16 and from NaN; the string entry is not a keyframe.
  auto table = TableFrom(script, "{ keyframes = { { index = -3, x = 1 }, 'text', { index = 1e12, x = 2 }, { index = 0/0 } } }");
  KeyframeTimeline t = ReadKeyframeTimeline(*table, 16);
  // The huge index is clamped to kMaxKeyframeFrame, which sets the length.
  EXPECT_EQ(t.FrameCount(), kMaxKeyframeFrame + 1);
  EXPECT_EQ(t.ValueAt(0, kChannelX), 1);  // -3 clamps to frame 0 and comes first
  // A table with no keyframes, or with keyframes that is not a table, still yields a one-frame
  // timeline.
  EXPECT_EQ(ReadKeyframeTimeline(*TableFrom(script, "{}"), 1).FrameCount(), 1);
  EXPECT_EQ(ReadKeyframeTimeline(*TableFrom(script, "{ keyframes = 5 }"), 1).FrameCount(), 1);
}

namespace {

using TestSupport::WaitingScript;

// The script that MainScript hands out. Each test sets it before registering the source and sets
// it back to nullptr at the end.
WaitingScript* gMainScript = nullptr;
// Registered with ScriptCommand::SetMainScriptSource as the way to reach the main script.
TScript* MainScript() { return gMainScript; }

}  // namespace

TEST(AnimatorTable, CommandsRunThroughTheWaitingMainScript) {
  WaitingScript script;
  gMainScript = &script;
  KIV::Core::ScriptCommand::SetMainScriptSource(&MainScript);
  // This leaves the script yielded. The commands below need that waiting state; the next test
  // never yields and sees no command run.
  script.DoLuaString("return function() while true do coroutine.yield() end end");
  ASSERT_TRUE(script.IsYielded());
  // Commands are keyed 0, 2, 3.7 and 9, plus a name key and a non-function value. Only function
  // values with number keys inside the timeline count: 3.7 cuts to 3, 9 is past the last frame 4,
  // and 'n' never shows up in hits.
  script.DoLuaString("hits = '' t = { keyframes = { { index = 0 }, { index = 4 } },"
                     " commands = { [0] = function() hits = hits .. 'a' end, [2] = function() hits = hits .. 'b' end,"
                     "              [3.7] = function() hits = hits .. 'c' end, [9] = function() hits = hits .. 'x' end,"
                     "              name = function() hits = hits .. 'n' end, [1] = 'not a function' } }");
  auto table = std::unique_ptr<TLuaTable>(script.GetGlobalTable("t"));
  Box box("b");
  int deferredBefore = script.deferred;  // running the chunks above went through the waiting script too
  Animator animator(*table, std::make_unique<AnimatedEntity>(&box), 1);
  EXPECT_TRUE(animator.HasFrameAction(0));
  EXPECT_TRUE(animator.HasFrameAction(3));
  EXPECT_FALSE(animator.HasFrameAction(9));
  EXPECT_FALSE(animator.HasFrameAction(1));
  animator.Play();
  // Four updates after Play cover frames 0 to 4, so the commands at 0, 2 and 3 run once each and
  // in frame order.
  for (int i = 0; i < 4; ++i) animator.Update();
  EXPECT_EQ(script.GetGlobalString("hits"), "abc");
  // Each command that ran went through the waiting script once.
  EXPECT_EQ(script.deferred - deferredBefore, 3);

  // A command keyed 2 with multiplier 16 runs at frame 32; "keyframeMultiplier" does not move it.
  script.DoLuaString("t2 = { keyframeMultiplier = 1, keyframes = { { index = 0 }, { index = 40 } },"
                     " commands = { [2] = function() hits = 'at32' end } }");
  auto table2 = std::unique_ptr<TLuaTable>(script.GetGlobalTable("t2"));
  Animator sixteen(*table2, std::make_unique<AnimatedEntity>(&box), 16);
  // The keyframes use the table's keyframeMultiplier of 1, so index 40 ends at frame 40 and the
  // timeline has 41 frames. The commands still use the constructor's 16.
  EXPECT_EQ(sixteen.GetTimeline().FrameCount(), 41);
  EXPECT_TRUE(sixteen.HasFrameAction(32));
  // Jumping straight to frame 32 with the flag set runs that frame's command.
  sixteen.GotoFrame(32, true);
  EXPECT_EQ(script.GetGlobalString("hits"), "at32");
  gMainScript = nullptr;
}

TEST(AnimatorTable, CommandsAreSkippedWhenTheScriptIsNotWaiting) {
  WaitingScript script;
  gMainScript = &script;
  KIV::Core::ScriptCommand::SetMainScriptSource(&MainScript);
  // No coroutine has yielded here, so the script is not waiting.
  script.DoLuaString("hits = 0 t = { keyframes = { { index = 0 } }, commands = { [0] = function() hits = 1 end } }");
  auto table = std::unique_ptr<TLuaTable>(script.GetGlobalTable("t"));
  Box box("b");
  Animator animator(*table, std::make_unique<AnimatedEntity>(&box), 1);
  animator.Play();
  // The command was neither run nor queued while the script was not waiting.
  EXPECT_EQ(script.GetGlobalNumber("hits"), 0);
  EXPECT_EQ(script.deferred, 0);
  // Clears the registered source so later tests do not reach this script.
  KIV::Core::ScriptCommand::SetMainScriptSource(nullptr);
  gMainScript = nullptr;
}
