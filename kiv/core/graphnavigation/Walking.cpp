/*
 * Plane vector helpers and the per-frame decisions of a straight walk: which way a character
 * faces, and where one step of movement ends.
 */
#include "kiv/core/graphnavigation/Walking.h"

#include <cmath>

namespace KIV::Core::GraphNavigation {

using Lanternkit::TPoint;

float Length(TPoint v) { return static_cast<float>(std::hypot(static_cast<double>(v.x), static_cast<double>(v.y))); }

TPoint Normalized(TPoint v) {
  double length = std::hypot(static_cast<double>(v.x), static_cast<double>(v.y));
  // A zero, NaN or infinite length gives (0, 0) instead of a division.
  if (!(length > 0) || !std::isfinite(length)) return {0, 0};
  return {static_cast<float>(v.x / length), static_cast<float>(v.y / length)};
}

int ComputeFacing(TPoint position, TPoint target, TPoint direction) {
  if (Length(target - position) < kFacingNearDistance) return kFacingNone;
  // Horizontal wins only when strictly larger, so direction (1, 1) faces down.
  if (std::fabs(direction.y) < std::fabs(direction.x)) return direction.x < 0 ? kFacingLeft : kFacingRight;
  return direction.y < 0 ? kFacingUp : kFacingDown;
}

StraightStep StepStraight(TPoint position, TPoint target, TPoint direction, float speed, double seconds) {
  TPoint step{static_cast<float>(direction.x * speed * seconds), static_cast<float>(direction.y * speed * seconds)};
  float remaining = Length(target - position);
  // Example: speed 100 for 0.016 s gives a step of 1.6; with 1.2 left, the walk arrives.
  if (remaining < Length(step) || remaining < kStraightArrivalDistance) return {target, true};
  return {position + step, false};
}

}  // namespace KIV::Core::GraphNavigation
