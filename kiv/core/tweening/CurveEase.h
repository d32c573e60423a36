// Tweens shaped by a chain of cubic Bezier segments: CustomEase takes its control points in normalised units
// (x = fraction of the duration, y = fraction of the change), BezierEase in the property's own units.
#pragma once

#include <vector>

#include "kiv/core/tweening/BezierChain.h"
#include "kiv/core/tweening/Tween.h"

namespace KIV::Core::Tweening {

class CurveEase : public Tween {
 public:
  // A list that does not make whole segments (2, 5, 8, ... points) is kept but eases linearly
  // (and is logged when it is not empty).
  void SetPoints(std::vector<CurvePoint> points);
  const std::vector<CurvePoint>& GetPoints() const { return points_; }
  bool HasWholeSegments() const { return BezierChain::IsWholeChain(points_.size()); }

 protected:
  virtual const char* KindName() const = 0;
  std::vector<CurvePoint> points_;
};

class CustomEase : public CurveEase {
 public:
  CustomEase() = default;
  explicit CustomEase(std::vector<CurvePoint> points) { SetPoints(std::move(points)); }
  float Evaluate(float t, float b, float c, float d) const override;

 protected:
  const char* KindName() const override { return "CustomEase"; }
};

class BezierEase : public CurveEase {
 public:
  BezierEase() = default;
  explicit BezierEase(std::vector<CurvePoint> points) { SetPoints(std::move(points)); }
  float Evaluate(float t, float b, float c, float d) const override;

 protected:
  const char* KindName() const override { return "BezierEase"; }
};

}  // namespace KIV::Core::Tweening
