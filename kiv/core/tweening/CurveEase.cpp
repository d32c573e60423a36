/*
 * Evaluates curve-shaped eases by building a BezierChain over points_ on each call. SetPoints
 * stores the points and logs a non-empty list that cannot form whole segments; the chain then
 * eases linearly.
 */
#include "kiv/core/tweening/CurveEase.h"

#include "engine/core/Log.h"

namespace KIV::Core::Tweening {

void CurveEase::SetPoints(std::vector<CurvePoint> points) {
  points_ = std::move(points);
  if (!points_.empty() && !HasWholeSegments())
    Lanternkit::LogPrintf("%s: %zu control points do not make whole curve segments (2, 5, 8, ... needed); easing linearly",
                          KindName(), points_.size());
}

float CustomEase::Evaluate(float t, float b, float c, float d) const {
  // A tween without duration is already at its end value.
  if (!(d > 0.0f)) return b + c;
  float p = t / d;
  if (p <= 0.0f) return b;
  if (p >= 1.0f) return b + c;
  // The chain runs from (0, 0) to (1, 1) and is then scaled: with b = 10, c = 20 and a chain value
  // of 0.8 at p, the result is 26.
  return b + c * BezierChain({0.0f, 0.0f}, points_, {1.0f, 1.0f}).Evaluate(p);
}

float BezierEase::Evaluate(float t, float b, float c, float d) const {
  if (!(d > 0.0f)) return b + c;
  float p = t / d;
  if (p <= 0.0f) return b;
  if (p >= 1.0f) return b + c;
  // Here y is already in the property's own units, so the chain's value is returned as it stands.
  return BezierChain({0.0f, b}, points_, {1.0f, b + c}).Evaluate(p);
}

}  // namespace KIV::Core::Tweening
