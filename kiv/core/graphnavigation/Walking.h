// Vector helpers and the straight-line walk of a character, shared by the graph walk.
#pragma once

#include "engine/core/Types.h"

namespace KIV::Core::GraphNavigation {

// Which way a walking character looks.
enum Facing : int { kFacingNone = 0, kFacingLeft = 1, kFacingRight = 2, kFacingUp = 3, kFacingDown = 4 };

// Closer than this to its target, a character looks no particular way.
constexpr float kFacingNearDistance = 0.3f;
// Closer than this to its target, a straight walk arrives.
constexpr float kStraightArrivalDistance = 1.0f;

float Length(Lanternkit::TPoint v);
// The unit vector along v; (0, 0) for a zero-length (or non-finite) vector.
Lanternkit::TPoint Normalized(Lanternkit::TPoint v);

// The facing of a character at `position` walking along `direction` towards `target`.
int ComputeFacing(Lanternkit::TPoint position, Lanternkit::TPoint target, Lanternkit::TPoint direction);

struct StraightStep {
  Lanternkit::TPoint position;
  bool arrived = false;
};
// One frame of a walk without the graph: a step of direction × speed × seconds, or arrival on the
// target when it is nearer than that step or than kStraightArrivalDistance.
StraightStep StepStraight(Lanternkit::TPoint position, Lanternkit::TPoint target, Lanternkit::TPoint direction,
                          float speed, double seconds);

}  // namespace KIV::Core::GraphNavigation
