// A tween with one amount between full ease-in (-1) and full ease-out (+1).
#pragma once

#include "kiv/core/tweening/Tween.h"

namespace KIV::Core::Tweening {

class SimpleEase : public Tween {
 public:
  explicit SimpleEase(float ease = 0.0f) { SetEase(ease); }

  // Clamped to [-1, 1].
  void SetEase(float ease);
  float GetEase() const { return ease_; }

  float Evaluate(float t, float b, float c, float d) const override;

 private:
  float ease_ = 0.0f;
};

}  // namespace KIV::Core::Tweening
