/*
 * Evaluates a Bezier chain as y of x. Evaluate picks the segment whose x range holds x.
 * SolveForParameter turns x into that segment's parameter u by solving the cubic x(u) = x with
 * RealRoots and polishing the result with Newton steps, and Bezier then gives y at u. Point maps a
 * chain index onto the start point, the borrowed control list or the end point.
 */
#include "kiv/core/tweening/BezierChain.h"

#include <algorithm>
#include <cmath>

namespace KIV::Core::Tweening {

namespace {

constexpr double kEndTolerance = 1e-16;
constexpr double kRootSlack = 1e-9;  // roots this far outside [0, 1] still count (rounding)
constexpr double kTwoPi = 6.283185307179586;

struct Roots {
  double value[3];
  int count = 0;
  void Add(double v) {
    // Non-finite roots from divisions by tiny values are dropped, and at most three roots are
    // kept.
    if (count < 3 && std::isfinite(v)) value[count++] = v;
  }
};

// Real roots of a u^3 + b u^2 + c u + d = 0, with the degenerate lower-order cases.
Roots RealRoots(double a, double b, double c, double d) {
  Roots roots;
  double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
  // Coefficients within 1e-12 of the largest one in size count as zero, which lowers the degree.
  double tiny = 1e-12 * scale;
  if (std::fabs(a) <= tiny) {
    if (std::fabs(b) <= tiny) {
      if (std::fabs(c) > tiny) roots.Add(-d / c);
      return roots;
    }
    double disc = c * c - 4.0 * b * d;
    if (disc < 0.0) {
      // A slightly negative discriminant from rounding is treated as a double root.
      if (disc < -1e-12 * c * c) return roots;
      disc = 0.0;
    }
    double sq = std::sqrt(disc);
    // The numerically stable pair of quadratic roots.
    double q = -0.5 * (c + (c >= 0.0 ? sq : -sq));
    if (q != 0.0) {
      roots.Add(q / b);
      roots.Add(d / q);
    } else {
      // q is 0 only when c and the discriminant are both 0. Since b is not 0, that forces d to 0,
      // so the double root is 0.
      roots.Add(0.0);
    }
    return roots;
  }
  // Cardano on the depressed cubic t^3 + p t + q = 0 with u = t - A/3.
  double A = b / a, B = c / a, C = d / a;
  double shift = A / 3.0;
  double p = B - A * A / 3.0;
  double q = 2.0 * A * A * A / 27.0 - A * B / 3.0 + C;
  double disc = q * q / 4.0 + p * p * p / 27.0;
  if (disc > 0.0) {
    double sq = std::sqrt(disc);
    roots.Add(std::cbrt(-q / 2.0 + sq) + std::cbrt(-q / 2.0 - sq) - shift);
  } else if (p == 0.0) {
    roots.Add(-shift);
  } else {
    double r = std::sqrt(-p / 3.0);
    // Clamped because rounding can push the cosine just outside [-1, 1], where acos gives NaN.
    double cosine = std::clamp(-q / (2.0 * r * r * r), -1.0, 1.0);
    double phi = std::acos(cosine);
    for (int k = 0; k < 3; ++k) roots.Add(2.0 * r * std::cos((phi - kTwoPi * k) / 3.0) - shift);
  }
  return roots;
}

double Bezier(const double v[4], double u) {
  double m = 1.0 - u;
  return m * m * m * v[0] + 3.0 * m * m * u * v[1] + 3.0 * m * u * u * v[2] + u * u * u * v[3];
}

double BezierSlope(const double v[4], double u) {
  double m = 1.0 - u;
  return 3.0 * m * m * (v[1] - v[0]) + 6.0 * m * u * (v[2] - v[1]) + 3.0 * u * u * (v[3] - v[2]);
}

}  // namespace

double BezierChain::SolveForParameter(const double xs[4], double x) {
  // Expands x(u) - x into the form a u^3 + b u^2 + c u + d.
  double a = -xs[0] + 3.0 * xs[1] - 3.0 * xs[2] + xs[3];
  double b = 3.0 * xs[0] - 6.0 * xs[1] + 3.0 * xs[2];
  double c = -3.0 * xs[0] + 3.0 * xs[1];
  double d = xs[0] - x;
  Roots roots = RealRoots(a, b, c, d);

  // The smallest root inside [0, 1]; otherwise the one nearest to it; otherwise the straight-line guess.
  double best = 0.0;
  double bestDistance = INFINITY;
  for (int i = 0; i < roots.count; ++i) {
    double u = roots.value[i];
    double distance = u < 0.0 ? -u : (u > 1.0 ? u - 1.0 : 0.0);
    // Roots within kRootSlack of the interval count as inside. For example, roots -0.2, 0.3 and
    // 0.8 give distances 0.2, 0 and 0, and 0.3 wins as the smaller root in range.
    if (distance <= kRootSlack) distance = 0.0;
    if (distance < bestDistance || (distance == 0.0 && bestDistance == 0.0 && u < best)) {
      best = u;
      bestDistance = distance;
    }
  }
  if (roots.count == 0) {
    double span = xs[3] - xs[0];
    // With xs running from 0 to 2 and x at 0.5, the guess is u = 0.25; a zero span guesses 0.
    best = span != 0.0 ? (x - xs[0]) / span : 0.0;
  }
  double u = std::clamp(best, 0.0, 1.0);

  // Cardano loses digits near repeated roots; a couple of Newton steps restore them.
  for (int step = 0; step < 2; ++step) {
    double error = Bezier(xs, u) - x;
    double slope = BezierSlope(xs, u);
    if (slope == 0.0 || error == 0.0) break;
    double next = std::clamp(u - error / slope, 0.0, 1.0);
    // A step is kept only when it lowers the error, so the polish never moves u further from the
    // target.
    if (std::fabs(Bezier(xs, next) - x) >= std::fabs(error)) break;
    u = next;
  }
  return u;
}

CurvePoint BezierChain::Point(size_t index) const {
  // With two controls, indices 0 to 3 give the start, both controls and the end; any higher index
  // also gives the end.
  if (index == 0) return start_;
  if (index > controls_.size()) return end_;
  return controls_[index - 1];
}

float BezierChain::Evaluate(float x) const {
  if (!IsValid()) {
    float span = end_.x - start_.x;
    if (span == 0.0f) return end_.y;
    return start_.y + (end_.y - start_.y) * (x - start_.x) / span;
  }
  size_t segment = 0;
  for (size_t k = 0; k < SegmentCount(); ++k) {
    float x0 = Point(3 * k).x, x3 = Point(3 * k + 3).x;
    // When no segment holds x, segment 0 is used, so an x outside the chain is solved on the first
    // segment.
    if (x >= std::min(x0, x3) && x <= std::max(x0, x3)) {
      segment = k;
      break;
    }
  }
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    CurvePoint point = Point(3 * segment + i);
    xs[i] = point.x;
    ys[i] = point.y;
  }
  // An exact hit on a segment end returns that end's y without solving.
  if (std::fabs(x - xs[0]) <= kEndTolerance) return static_cast<float>(ys[0]);
  if (std::fabs(x - xs[3]) <= kEndTolerance) return static_cast<float>(ys[3]);
  double u = SolveForParameter(xs, x);
  return static_cast<float>(Bezier(ys, u));
}

}  // namespace KIV::Core::Tweening
