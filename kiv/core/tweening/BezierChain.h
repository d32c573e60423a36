// A chain of cubic Bezier segments in the (x, y) plane, evaluated as a function of x: points 0-3 form the
// first segment, 3-6 the second, and so on. The chain's two end points are passed separately so that one
// list of control points serves any start and end value without copying.
#pragma once

#include <cstddef>
#include <vector>

namespace KIV::Core::Tweening {

struct CurvePoint {
  float x = 0.0f;
  float y = 0.0f;
};

class BezierChain {
 public:
  BezierChain(CurvePoint start, const std::vector<CurvePoint>& controls, CurvePoint end)
      : start_(start), controls_(controls), end_(end) {}

  // A chain needs whole segments: 3k + 1 points in all, k >= 1.
  static bool IsWholeChain(size_t controlCount) { return controlCount >= 2 && controlCount % 3 == 2; }
  bool IsValid() const { return IsWholeChain(controls_.size()); }

  // y of the curve where its x equals x; on an invalid chain, the straight line from start to end.
  float Evaluate(float x) const;

  // Parameter u in [0, 1] of one segment whose x(u) equals x (closed-form cubic, polished with Newton).
  static double SolveForParameter(const double xs[4], double x);

 private:
  CurvePoint Point(size_t index) const;
  size_t SegmentCount() const { return (controls_.size() + 1) / 3; }

  CurvePoint start_;
  const std::vector<CurvePoint>& controls_;
  CurvePoint end_;
};

}  // namespace KIV::Core::Tweening
