/*
 * Tests for the easing tweens, each driven through Evaluate(t, begin, change, duration), where
 * linear gives begin + change * t / duration. FunctionEase is checked against the function stored
 * in EaseRegistry under "Family::method", with LinearEase as the fallback, and with its optional
 * parameters. SimpleEase blends quadratic in and out by an ease amount clamped to [-1, 1].
 * CustomEase follows a curve of normalised control points, while BezierEase takes its control
 * values in property units. The last tests cover zero durations, clamped times, and chains of
 * points that do not form whole segments.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "kiv/core/tweening/CurveEase.h"
#include "kiv/core/tweening/FunctionEase.h"
#include "kiv/core/tweening/SimpleEase.h"
#include "tests/support/TestSupport.h"

using namespace KIV::Core::Tweening;

TEST(FunctionEase, LooksUpFamilyAndMethodAndFallsBackToLinear) {
  struct Case {
    const char* family;
    const char* method;
    // A null entry means the family or method has no registered function, so the ease must hold
    // LinearEase instead.
    const char* registered;  // null: linear expected
  } cases[] = {
      {"Sine", "easeOut", "Sine::easeOut"},
      {"Bounce", "easeInOut", "Bounce::easeInOut"},
      {"Wobbly", "easeOut", nullptr},  // unknown family
      {"Sine", "easeSideways", nullptr},
      {"", "", nullptr},
  };
  for (const auto& c : cases) {
    FunctionEase ease(c.family, c.method);
    // Comparing the function pointers checks that the very same registered function was chosen,
    // not just one with matching outputs.
    EaseFunction want = c.registered ? EaseRegistry::Instance().Find(c.registered) : LinearEase;
    EXPECT_EQ(ease.GetFunction(), want) << c.family << "::" << c.method;
    // Evaluate must give the same value as calling the chosen function directly with a null fifth
    // argument, since these eases are built without parameters.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.3f, 1, 2, 1), want(0.3f, 1, 2, 1, nullptr));
  }
  // Linear: 0 + 8 * 0.25 / 1 = 2.
  EXPECT_FLOAT_EQ(FunctionEase().Evaluate(0.25f, 0, 8, 1), 2.0f);  // default is linear
}

TEST(FunctionEase, PassesItsParameters) {
  FunctionEase plain("Back", "easeIn");
  FunctionEase flat("Back", "easeIn", {{"overshootAmount", 0.0f}});
  // The default Back overshoot dips below the start: the curve is 0.5² * (2.70158 * 0.5 - 1.70158)
  // = -0.0877.
  EXPECT_NEAR(plain.Evaluate(0.5f, 0, 1, 1), -0.0876975f, 1e-6);
  // With overshootAmount 0 the back-swing vanishes and Back easeIn reduces to t³ = 0.125, which
  // shows the parameter map reaches the function.
  EXPECT_NEAR(flat.Evaluate(0.5f, 0, 1, 1), 0.125f, 1e-6);
}

TEST(FunctionEase, TargetDefaultsToZeroAndIsKept) {
  FunctionEase ease;
  EXPECT_EQ(ease.GetTarget(), 0);
  ease.SetTarget(6);
  Tween& asTween = ease;
  // The target set on the ease is read back through the Tween base, so both views share one stored
  // value.
  EXPECT_EQ(asTween.GetTarget(), 6);
}

// Ease 0 is linear, 1 is quadratic out and -1 is quadratic in, and values between blend the two.
// For example, ease 0.5 at t = 0.5 gives (0.5 + 0.75) / 2 = 0.625, and ease 1 at t = 0.25 gives 1
// - 0.75² = 0.4375. Times outside [0, 1] clamp to the ends.
TEST(SimpleEase, BlendsBetweenQuadraticInAndOut) {
  struct Case {
    float ease;
    float t;
    float expected;
  } cases[] = {
      {0.0f, 0.5f, 0.5f},      {1.0f, 0.5f, 0.75f},    {5.0f, 0.5f, 0.75f},  // clamped to 1
      {-1.0f, 0.5f, 0.25f},    {-7.0f, 0.5f, 0.25f},   {0.5f, 0.5f, 0.625f},
      {-0.5f, 0.5f, 0.375f},   {1.0f, 0.25f, 0.4375f}, {-1.0f, 0.25f, 0.0625f},
      {0.3f, -1.0f, 0.0f},     {0.3f, 1.0f, 1.0f},     {0.3f, 2.0f, 1.0f},  // bounds
  };
  for (const auto& c : cases) {
    SimpleEase ease(c.ease);
    EXPECT_NEAR(ease.Evaluate(c.t, 0, 1, 1), c.expected, 1e-6) << "ease " << c.ease << " t " << c.t;
    // The same fraction over duration 4, from 10 with change -2: ease 1 at t = 2 gives 10 - 2 *
    // 0.75 = 8.5.
    EXPECT_NEAR(ease.Evaluate(c.t * 4, 10, -2, 4), 10 - 2 * c.expected, 1e-5);
  }
  EXPECT_EQ(SimpleEase(5).GetEase(), 1.0f);
  // A NaN ease amount is stored as 0, so the ease stays linear.
  EXPECT_EQ(SimpleEase(NAN).GetEase(), 0.0f);
}

TEST(CurveEases, ZeroDurationAnswersTheEndValue) {
  SimpleEase simple(0.4f);
  CustomEase custom({{0.25f, 0.25f}, {0.75f, 0.75f}});
  BezierEase bezier({{0.25f, 12}, {0.75f, 18}});
  const Tween* tweens[] = {&simple, &custom, &bezier};
  // With zero duration every kind answers begin + change = 10 + 10 = 20, whatever t is.
  for (const Tween* tween : tweens) EXPECT_EQ(tween->Evaluate(0, 10, 10, 0), 20.0f);
}

TEST(CustomEase, FollowsTheNormalisedCurve) {
  CustomEase straight({{0.25f, 0.25f}, {0.75f, 0.75f}});
  // Control points on the diagonal make the curve the identity, so the output equals t.
  for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(straight.Evaluate(t, 0, 1, 1), t, 1e-6);
  // t / d = 0.5, so 4 + 2 * 0.5 = 5.
  EXPECT_NEAR(straight.Evaluate(1.0f, 4, 2, 2), 5.0f, 1e-6);

  // A symmetric "ease in and out" curve: x(1/2) = 1/2 and y(1/2) = 1/2, slow at both ends.
  CustomEase slowEnds({{0.5f, 0.0f}, {0.5f, 1.0f}});
  EXPECT_NEAR(slowEnds.Evaluate(0.5f, 0, 1, 1), 0.5f, 1e-6);
  EXPECT_LT(slowEnds.Evaluate(0.1f, 0, 1, 1), 0.1f);
  EXPECT_GT(slowEnds.Evaluate(0.9f, 0, 1, 1), 0.9f);
  // The curve is point-symmetric about (0.5, 0.5), so y(0.4) = 1 - y(0.6); the start value 3 and
  // the change 2 scale both sides alike.
  EXPECT_NEAR(slowEnds.Evaluate(0.4f, 3, 2, 1), 3 + 2 * (1 - slowEnds.Evaluate(0.6f, 0, 1, 1)), 1e-5);

  EXPECT_EQ(straight.Evaluate(-1.0f, 7, 1, 1), 7.0f);
  // Times outside [0, d] clamp to the start value 7 or the end value 7 + 1 = 8.
  EXPECT_EQ(straight.Evaluate(3.0f, 7, 1, 1), 8.0f);
}

TEST(BezierEase, ControlPointsAreInPropertyUnits) {
  // From 10 to 20 through control points (1/3, 30) and (2/3, 30): overshoots to 25 at the middle.
  BezierEase overshoot({{1.0f / 3, 30.0f}, {2.0f / 3, 30.0f}});
  // The x controls at 1/3 and 2/3 make x equal the curve parameter, so t = 0.5 uses the cubic
  // weights 1/8, 3/8, 3/8, 1/8: 1.25 + 11.25 + 11.25 + 2.5 = 26.25, above the end value 20.
  EXPECT_NEAR(overshoot.Evaluate(0.5f, 10, 10, 1), 0.125 * 10 + 0.375 * 30 + 0.375 * 30 + 0.125 * 20, 1e-4);
  // t = 1 over d = 2 is the same half-way point, giving 26.25 again.
  EXPECT_NEAR(overshoot.Evaluate(1.0f, 10, 10, 2), 26.25f, 1e-4);  // t is scaled by d
  EXPECT_EQ(overshoot.Evaluate(0.0f, 10, 10, 1), 10.0f);
  EXPECT_EQ(overshoot.Evaluate(1.0f, 10, 10, 1), 20.0f);
}

TEST(CurveEases, PartialChainsEaseLinearlyAndAreLogged) {
  TestSupport::LogCapture log;
  // Each count builds one CustomEase and one BezierEase, each logging once, so four counts give
  // the 8 messages checked below.
  for (size_t count : {1u, 3u, 4u, 6u}) {
    std::vector<CurvePoint> points(count, CurvePoint{0.5f, 0.9f});
    CustomEase custom(points);
    BezierEase bezier(points);
    EXPECT_FALSE(custom.HasWholeSegments());
    // The fallback is linear: 0 + 4 * 0.25 = 1, and for the Bezier 10 + 4 * 0.25 = 11.
    EXPECT_NEAR(custom.Evaluate(0.25f, 0, 4, 1), 1.0f, 1e-6) << count;
    EXPECT_NEAR(bezier.Evaluate(0.25f, 10, 4, 1), 11.0f, 1e-6) << count;
  }
  EXPECT_EQ(log.Count("control points do not make whole curve segments"), 8u);

  log.Clear();
  // Braces select the vector constructor. An empty chain eases linearly like a broken one, but
  // logs nothing.
  CustomEase empty{std::vector<CurvePoint>{}};  // no points at all: linear, nothing to report
  EXPECT_NEAR(empty.Evaluate(0.5f, 0, 1, 1), 0.5f, 1e-6);
  EXPECT_TRUE(log.Lines().empty());
}
