// Facing and the straight walk of a character without the graph.
#include <gtest/gtest.h>

#include <cmath>

#include "kiv/core/graphnavigation/Walking.h"

using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;

// The facing follows the larger component of the direction. A zero direction, even with a negative
// zero, faces down. The target is far away, so distance plays no part.
TEST(Facing, FollowsTheLargerComponentOfTheDirection) {
  const TPoint far{1000, 1000};
  const std::pair<TPoint, int> cases[] = {
      {{1, -1}, kFacingUp},  // equal sizes count as vertical
      {{-1, 1}, kFacingDown}, {{-1, 0.5f}, kFacingLeft}, {{1, 0.5f}, kFacingRight}, {{0, 1}, kFacingDown},
      {{0, -1}, kFacingUp},   {{0, 0}, kFacingDown},     {{-0.0f, 0}, kFacingDown},
  };
  for (const auto& [direction, facing] : cases)
    EXPECT_EQ(ComputeFacing({0, 0}, far, direction), facing) << direction.x << "," << direction.y;
  // The target is about 0.28 away, under 0.3, so there is no facing. At exactly 0.3 the direction
  // decides again.
  EXPECT_EQ(ComputeFacing({0, 0}, {0.2f, 0.2f}, {1, 0}), kFacingNone) << "within 0.3 of the target";
  EXPECT_EQ(ComputeFacing({0, 0}, {0.3f, 0}, {1, 0}), kFacingRight);
}

// NaN or infinite components give the zero vector, as a zero length does. (3,-4) has length 5, and
// even a very short nonzero vector comes out with length 1.
TEST(Facing, NormalizingAZeroVectorGivesZero) {
  EXPECT_EQ(Normalized({0, 0}), (TPoint{0, 0}));
  EXPECT_EQ(Normalized({NAN, 1}), (TPoint{0, 0}));
  EXPECT_EQ(Normalized({INFINITY, 1}), (TPoint{0, 0}));
  TPoint unit = Normalized({3, -4});
  EXPECT_FLOAT_EQ(unit.x, 0.6f);
  EXPECT_FLOAT_EQ(unit.y, -0.8f);
  TPoint tiny = Normalized({1e-30f, 0});
  EXPECT_FLOAT_EQ(tiny.x, 1);
}

// Each step moves speed × seconds along the direction, 20 × 0.5 = 10 in the first case. When the
// target is nearer than that step, or nearer than 1 whatever the step, the position snaps onto it
// and arrived is set. A zero direction never moves, and it arrives only when already on the
// target.
TEST(StraightWalk, StepsMoveOrArrive) {
  struct Case {
    TPoint position, target, direction;
    float speed;
    double seconds;
    TPoint expected;
    bool arrived;
  };
  const Case cases[] = {
      {{0, 0}, {100, 0}, {1, 0}, 20, 0.5, {10, 0}, false},
      {{95, 0}, {100, 0}, {1, 0}, 20, 0.5, {100, 0}, true},     // nearer than the step
      {{99.5f, 0}, {100, 0}, {1, 0}, 20, 0.0, {100, 0}, true},  // nearer than 1
      {{0, 0}, {100, 0}, {0, 0}, 20, 0.5, {0, 0}, false},       // no direction: no movement
      {{0, 0}, {0, 0}, {0, 0}, 20, 0.5, {0, 0}, true},
  };
  for (const auto& test : cases) {
    StraightStep step = StepStraight(test.position, test.target, test.direction, test.speed, test.seconds);
    EXPECT_EQ(step.position, test.expected) << test.position.x;
    EXPECT_EQ(step.arrived, test.arrived) << test.position.x;
  }
}
