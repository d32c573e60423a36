// Channel values of keyframe timelines at every kind of frame, against hand-computed numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kiv/core/animation/AnimatorTestSupport.h"

using namespace DisplayTest;

// The key at a negative frame is dropped, and the second key at frame 4 loses to the first,
// leaving keys at 0 and 4. FrameCount is the last key's frame plus one, so 5.
TEST(KeyframeTimeline, Construction) {
  // Duplicate frames: the first wins. Frame 0 is completed with every default.
  KeyframeTimeline t = Timeline(Key(0, {{kChannelX, 5}}), Key(4, {{kChannelX, 1}}), Key(4, {{kChannelX, 2}}),
                                Key(-3, {{kChannelX, 9}}));
  ASSERT_EQ(t.Keyframes().size(), 2u);
  EXPECT_EQ(t.FrameCount(), 5);
  EXPECT_EQ(t.Keyframes()[1].Value(kChannelX), 1);
  const Keyframe& first = t.Keyframes()[0];
  EXPECT_EQ(first.Value(kChannelX), 5);
  // Channels the frame-0 key leaves unset take their defaults: 0 for y and the skews, 1 for the
  // scales and alpha, white for colour, and no source rect.
  for (int channel : {kChannelY, kChannelSkewX, kChannelSkewY}) EXPECT_EQ(first.Value(channel), 0) << channel;
  for (int channel : {kChannelScaleX, kChannelScaleY, kChannelAlpha}) EXPECT_EQ(first.Value(channel), 1) << channel;
  ASSERT_TRUE(first.color.has_value());
  EXPECT_EQ(*first.color, (Lanternkit::TColor{1, 1, 1, 1}));
  EXPECT_FALSE(first.Sets(kChannelSourceRect));

  // With no keys the timeline still has one frame, and it reads every channel's default.
  KeyframeTimeline empty = Timeline();
  EXPECT_EQ(empty.FrameCount(), 1);
  EXPECT_EQ(empty.ValueAt(0, kChannelAlpha), 1);
  EXPECT_EQ(empty.ValueAt(0, kChannelX), 0);
}

TEST(KeyframeTimeline, ValueTable) {
  const float pi = 3.1415927f;
  struct Case {
    const char* what;
    KeyframeTimeline (*make)();
    int frame, channel;
    float expected;
  };
  // Worked numbers: linear 0 to 100 over frames 0 to 10 gives 50 at frame 5. Quadratic easeIn at
  // half way gives 0.25 of the change, so 25. The scale group at frame 1 of 4 gives 1 + 2 x 0.25 =
  // 1.5, and skewX 0 to 40 gives 10. Without frame 0, x from 10 at frame 2 to 50 at frame 6 gives
  // 30 at frame 4.
  const Case cases[] = {
      {"linear midway", [] { return Timeline(Linear(Key(0, {{kChannelX, 0}})), Key(10, {{kChannelX, 100}})); }, 5,
       kChannelX, 50},
      {"on the second key", [] { return Timeline(Linear(Key(0, {{kChannelX, 0}})), Key(10, {{kChannelX, 100}})); },
       10, kChannelX, 100},
      {"past the end reads the default",
       [] { return Timeline(Linear(Key(0, {{kChannelAlpha, 0}})), Key(10, {{kChannelAlpha, 0.5f}})); }, 11,
       kChannelAlpha, 1},
      {"no tween holds", [] { return Timeline(Key(0, {{kChannelX, 3}}), Key(10, {{kChannelX, 100}})); }, 9,
       kChannelX, 3},
      {"sine fade frame 3",
       [] { return Timeline(WithEase(Key(0, {{kChannelAlpha, 1}}), "Sine", "easeOut"), Key(8, {{kChannelAlpha, 0}})); },
       3, kChannelAlpha, 1 - std::sin(3.0f / 8 * pi / 2)},
      {"only the first key sets x",
       [] { return Timeline(Linear(Key(0, {{kChannelX, 7}})), Key(4, {{kChannelY, 1}})); }, 2, kChannelX, 7},
      {"channel tween eases its channel",
       [] { return Timeline(WithEase(Key(0), "Quadratic", "easeIn", kChannelX), Key(10, {{kChannelX, 100}, {kChannelY, 50}})); },
       5, kChannelX, 25},
      {"channel tween leaves others held",
       [] { return Timeline(WithEase(Key(0), "Quadratic", "easeIn", kChannelX), Key(10, {{kChannelX, 100}, {kChannelY, 50}})); },
       5, kChannelY, 0},
      {"group tween covers y",
       [] { return Timeline(Linear(Key(0), kChannelPosition), Key(10, {{kChannelY, 50}})); }, 5, kChannelY, 25},
      {"scale group tween",
       [] { return Timeline(Linear(Key(0), kChannelScale), Key(4, {{kChannelScaleY, 3}})); }, 1, kChannelScaleY, 1.5f},
      {"rotation group tween",
       [] { return Timeline(Linear(Key(0), kChannelRotation), Key(4, {{kChannelSkewX, 40}})); }, 1, kChannelSkewX, 10},
      {"channel tween beats the all tween",
       [] {
         // Both tweens sit on key 0. The one aimed at x decides, so x follows the quadratic curve
         // (25) rather than the linear one (50).
         return Timeline(WithEase(Linear(Key(0), kChannelAll), "Quadratic", "easeIn", kChannelX),
                         Key(10, {{kChannelX, 100}}));
       },
       5, kChannelX, 25},
      {"carried key continues from where the timeline was",
       [] { return Timeline(Linear(Key(0, {{kChannelX, 0}})), Linear(Key(4, {{kChannelY, 9}})), Key(8, {{kChannelX, 80}})); },
       6, kChannelX, 40},
      {"target-specific tween looks for the next key setting the channel",
       [] { return Timeline(Linear(Key(0, {{kChannelX, 0}}), kChannelX), Key(4, {{kChannelY, 9}}), Key(8, {{kChannelX, 80}})); },
       2, kChannelX, 20},
      {"never interpolates into a blank key",
       [] {
         // The blank key at 5 stops key 0's tween, so x holds 0 at frame 3 instead of heading for
         // the 100 at frame 10.
         Keyframe blank = Key(5);
         blank.blank = true;
         return Timeline(Linear(Key(0, {{kChannelX, 0}})), std::move(blank), Key(10, {{kChannelX, 100}}));
       },
       3, kChannelX, 0},
      {"blank key reads the default",
       [] {
         // Between 5 and 10 neither the blank key's own alpha 0.3 nor key 0's 0.5 is used; frame 7
         // reads the default 1.
         Keyframe blank = Key(5, {{kChannelAlpha, 0.3f}});
         blank.blank = true;
         return Timeline(Key(0, {{kChannelAlpha, 0.5f}}), std::move(blank), Key(10));
       },
       7, kChannelAlpha, 1},
      // Timelines whose first key is not at frame 0 must answer finite values without recursing.
      {"no frame 0: before the first key",
       [] { return Timeline(Linear(Key(2, {{kChannelX, 10}})), Key(6, {{kChannelX, 50}})); }, 0, kChannelX, 10},
      {"no frame 0: between keys",
       [] { return Timeline(Linear(Key(2, {{kChannelX, 10}})), Key(6, {{kChannelX, 50}})); }, 4, kChannelX, 30},
      {"no frame 0: unset channel gives its default",
       [] { return Timeline(Linear(Key(2, {{kChannelX, 10}})), Key(6, {{kChannelX, 50}})); }, 4, kChannelScaleX, 1},
      {"no frame 0: carried unset channel",
       [] { return Timeline(Linear(Key(1)), Linear(Key(3)), Key(6, {{kChannelAlpha, 0}})); }, 5, kChannelAlpha, 1.0f / 3},
  };
  // Carried case: key 0's tween meets a key 4 that does not set x, so x holds 0 up to frame 4,
  // then runs 0 to 80 over 4 frames, giving 40 at frame 6. The target-specific tween skips to key
  // 8 instead: 80 x 2/8 = 20 at frame 2. The last case carries alpha's default 1 to key 3, then
  // falls to 0 by frame 6, giving 1/3 at frame 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyframeTimeline t = c.make();
    EXPECT_NEAR(t.ValueAt(c.frame, c.channel), c.expected, 1e-5f);
  }
}

// Keys 1 to 19999 each have a linear tween but set no x, so x must be carried from key 0 through
// all of them. Frame 19999 is that key's own frame and reads 5.
TEST(KeyframeTimeline, LongCarryChainDoesNotRecurse) {
  // 20,000 keys that carry x without setting it: the value is found without deep recursion.
  std::vector<Keyframe> keys;
  keys.push_back(Linear(Key(0, {{kChannelX, 5}})));
  for (int frame = 1; frame < 20000; ++frame) keys.push_back(Linear(Key(frame)));
  keys.push_back(Key(20000, {{kChannelX, 6}}));
  KeyframeTimeline t(std::move(keys));
  EXPECT_NEAR(t.ValueAt(19999, kChannelX), 5, 1e-4f);
}

// Direction 0 takes the shorter way: −340 becomes 20 and 725 becomes 5, while ±180 stay as they
// are. Direction 1 makes the change positive and 2 makes it negative, and each extra time adds a
// full 360 that way. So 20 with direction 2 and one time gives −700, and −30 with direction −1 and
// one time gives −390.
TEST(KeyframeTimeline, AngleChangeTable) {
  struct Case {
    float change;
    int direction, times;
    float expected;
  };
  const Case cases[] = {
      {-340, 0, 0, 20},  {340, 0, 0, -20}, {180, 0, 0, 180},    {-180, 0, 0, -180}, {725, 0, 0, 5},
      {-340, 2, 0, -340}, {20, 2, 0, -340}, {20, 2, 1, -700},   {-340, 1, 1, 380}, {-340, 1, 0, 20},
      {30, 1, 2, 750},    {-30, 7, 0, -30}, {-30, -1, 1, -390},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(KeyframeTimeline::AdjustAngleChange(c.change, c.direction, c.times), c.expected, 1e-4f)
        << c.change << " dir " << c.direction << " times " << c.times;
  }
}

// From 350 to 10 the raw change is −340. Direction 0 turns it into +20 (midway 360), direction 2
// keeps −340 (midway 180), and direction 1 with one extra turn gives 380 (midway 540). Frame 10
// lands on the key's own 10 in every case.
TEST(KeyframeTimeline, SkewFrom350To10) {
  struct Case {
    int direction, times;
    float midway;
  };
  for (Case c : {Case{0, 0, 360}, Case{2, 0, 180}, Case{1, 1, 540}}) {
    Keyframe from = Linear(Key(0, {{kChannelSkewX, 350}}));
    from.rotateDirection = c.direction;
    from.rotateTimes = c.times;
    KeyframeTimeline t = Timeline(std::move(from), Key(10, {{kChannelSkewX, 10}}));
    EXPECT_NEAR(t.ValueAt(5, kChannelSkewX), c.midway, 1e-3f) << c.direction;
    EXPECT_NEAR(t.ValueAt(10, kChannelSkewX), 10, 1e-3f);
  }
}

// Midway between red and blue each colour component is the average, and so is each edge of the
// crop rectangle. Past the last frame, ColorAt answers none.
TEST(KeyframeTimeline, ColourAndCrop) {
  Keyframe red = Linear(Key(0));
  red.color = Lanternkit::TColor{1, 0, 0, 1};
  red.sourceRect = FractionRect{0, 0, 0.5f, 0.5f};
  Keyframe blue = Key(10);
  blue.color = Lanternkit::TColor{0, 0, 1, 1};
  blue.sourceRect = FractionRect{0.5f, 0.5f, 1, 1};
  KeyframeTimeline t = Timeline(std::move(red), std::move(blue));
  auto color = t.ColorAt(5);
  ASSERT_TRUE(color.has_value());
  EXPECT_NEAR(color->r, 0.5f, 1e-6f);
  EXPECT_NEAR(color->g, 0.0f, 1e-6f);
  EXPECT_NEAR(color->b, 0.5f, 1e-6f);
  EXPECT_EQ(color->a, 1.0f);
  auto rect = t.SourceRectAt(5);
  ASSERT_TRUE(rect.has_value());
  EXPECT_EQ(*rect, (FractionRect{0.25f, 0.25f, 0.75f, 0.75f}));
  EXPECT_FALSE(t.ColorAt(11).has_value());

  // Overshooting eases are clamped into 0..1.
  Keyframe dark = WithEase(Key(0), "Back", "easeOut");
  dark.color = Lanternkit::TColor{0, 0, 0, 1};
  Keyframe light = Key(10);
  light.color = Lanternkit::TColor{1, 1, 1, 1};
  KeyframeTimeline back = Timeline(std::move(dark), std::move(light));
  // Back easeOut overshoots 1 between the keys. The colour is clamped, so red never exceeds 1 and
  // reaches exactly 1 on at least one frame.
  bool clamped = false;
  for (int f = 1; f < 10; ++f) {
    auto c = back.ColorAt(f);
    ASSERT_TRUE(c.has_value());
    EXPECT_LE(c->r, 1.0f);
    clamped = clamped || c->r == 1.0f;
  }
  EXPECT_TRUE(clamped);

  // A timeline without any crop answers none; a later key without colour holds the colour.
  KeyframeTimeline plain = Timeline(Linear(Key(0)), Key(4));
  EXPECT_FALSE(plain.SourceRectAt(2).has_value());
  EXPECT_EQ(*plain.ColorAt(2), (Lanternkit::TColor{1, 1, 1, 1}));
}
