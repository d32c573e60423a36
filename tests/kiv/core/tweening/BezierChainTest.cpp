#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "kiv/core/tweening/BezierChain.h"

using namespace KIV::Core::Tweening;

namespace {

double Bezier(double a, double b, double c, double d, double u) {
  double m = 1 - u;
  return m * m * m * a + 3 * m * m * u * b + 3 * m * u * u * c + u * u * u * d;
}

}  // namespace

// Sampling each segment at known parameters u and asking the chain for y at x(u) must give y(u):
// this exercises the one-root, three-root and degenerate (quadratic, linear, repeated-root) cubics.
TEST(BezierChain, AnswersTheCurvesYAtAnyX) {
  struct Curve {
    const char* what;
    std::vector<CurvePoint> controls;
  } curves[] = {
      {"straight", {{1.0f / 3, 0.2f}, {2.0f / 3, 0.9f}}},  // x(u) = u: the cubic collapses to a line
      {"quadratic x", {{0.1f, 0.0f}, {0.4333333f, 1.0f}}},  // x(u) has (almost) no cubic term
      {"ease in-out", {{0.5f, 0.0f}, {0.5f, 1.0f}}},
      {"flat start", {{0.0f, 0.0f}, {0.0f, 1.0f}}},         // x'(0) = 0: repeated root near the start
      {"flat end", {{1.0f, 0.0f}, {1.0f, 1.0f}}},
      {"s-curve", {{0.9f, -0.5f}, {0.1f, 1.5f}}},  // steep middle, three real roots around it
      {"gentle", {{0.2f, 0.1f}, {0.3f, 0.8f}}},
      {"two segments", {{0.1f, 0.3f}, {0.3f, 0.5f}, {0.4f, 0.5f}, {0.5f, 0.5f}, {0.8f, 1.2f}}},
  };
  for (const auto& curve : curves) {
    BezierChain chain({0, 0}, curve.controls, {1, 1});
    ASSERT_TRUE(chain.IsValid()) << curve.what;
    std::vector<CurvePoint> all{{0, 0}};
    all.insert(all.end(), curve.controls.begin(), curve.controls.end());
    all.push_back({1, 1});
    for (size_t s = 0; s + 3 < all.size(); s += 3) {
      for (int i = 0; i <= 20; ++i) {
        double u = i / 20.0;
        double x = Bezier(all[s].x, all[s + 1].x, all[s + 2].x, all[s + 3].x, u);
        double y = Bezier(all[s].y, all[s + 1].y, all[s + 2].y, all[s + 3].y, u);
        EXPECT_NEAR(chain.Evaluate(static_cast<float>(x)), y, 2e-4) << curve.what << " segment " << s / 3 << " u " << u;
      }
    }
  }
}

TEST(BezierChain, SolverFindsTheParameterOfOneSegment) {
  const double xs[4] = {0.0, 0.42, 0.58, 1.0};
  for (int i = 0; i <= 100; ++i) {
    double u = i / 100.0;
    double x = Bezier(xs[0], xs[1], xs[2], xs[3], u);
    EXPECT_NEAR(BezierChain::SolveForParameter(xs, x), u, 1e-9) << u;
  }
}

TEST(BezierChain, EndsAnswerTheirOwnY) {
  std::vector<CurvePoint> controls{{0.3f, 5.0f}, {0.6f, -5.0f}};
  BezierChain chain({0, 2}, controls, {1, 3});
  EXPECT_EQ(chain.Evaluate(0.0f), 2.0f);
  EXPECT_EQ(chain.Evaluate(1.0f), 3.0f);
}

TEST(BezierChain, OutsideEverySegmentUsesTheFirst) {
  std::vector<CurvePoint> controls{{0.2f, 0.2f}, {0.4f, 0.4f}, {0.5f, 0.5f}, {0.6f, 0.6f}, {0.8f, 0.8f}};
  BezierChain chain({0, 0}, controls, {1, 1});
  float beyond = chain.Evaluate(1.5f);
  EXPECT_TRUE(std::isfinite(beyond));
  EXPECT_NEAR(beyond, 0.5f, 1e-6);  // clamped to the first segment's end
}
