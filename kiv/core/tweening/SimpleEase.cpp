#include "kiv/core/tweening/SimpleEase.h"

#include <algorithm>
#include <cmath>

namespace KIV::Core::Tweening {

void SimpleEase::SetEase(float ease) { ease_ = std::isnan(ease) ? 0.0f : std::clamp(ease, -1.0f, 1.0f); }

float SimpleEase::Evaluate(float t, float b, float c, float d) const {
  // A tween without duration is already at its end value.
  if (!(d > 0.0f)) return b + c;
  if (t <= 0.0f) return b;
  float p = t / d;
  if (p >= 1.0f) return b + c;
  float h = ease_;
  if (h == 0.0f) return b + c * p;
  if (h < 0.0f) return b + c * p * (p * -h + (h + 1.0f));  // toward a quadratic ease-in at -1
  return b + c * p * (h * (2.0f - p) + (1.0f - h));        // toward a quadratic ease-out at +1
}

}  // namespace KIV::Core::Tweening
