// What a keyframe animator drives: an adapter over the animated thing's transform, visibility,
// alpha, tint, crop and blend mode, so that the animator does not depend on display classes.
#pragma once

#include "engine/core/Types.h"
#include "kiv/core/animation/AnimationChannels.h"
#include "engine/textures/DrawSpec.h"

namespace KIV::Core::Tweening {

class AnimatedObject {
 public:
  virtual ~AnimatedObject() = default;
  virtual Lanternkit::TMatrix2D GetMatrix() const = 0;
  virtual void SetMatrix(const Lanternkit::TMatrix2D& matrix) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  virtual Lanternkit::TColor GetTint() const = 0;
  virtual void SetTint(const Lanternkit::TColor& tint) = 0;
  // Answers whether the crop was applied (null applies nothing).
  virtual bool SetSourceRect(const FractionRect* rect) = 0;
  virtual int GetBlendMode() const = 0;
  virtual void SetBlendMode(int mode) = 0;
  // Bounds with an identity transform.
  virtual Lanternkit::TEdgeRect GetLocalBounds() = 0;
  // False once the driven object is gone; the animator then leaves it alone.
  virtual bool IsAlive() const { return true; }
};

}  // namespace KIV::Core::Tweening
