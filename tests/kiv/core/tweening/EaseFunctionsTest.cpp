/*
 * Checks every registered ease function against reference curves computed in double precision.
 * Each case pairs a registry name with a normalised curve f(p); the tests expect b + c * f(t / d)
 * at the quarter points and at a few hand-computed spots. Further tests cover the optional Back
 * and Elastic parameters read from EaseParams, and zero or negative durations. Call is the only
 * route into the registry: a name that is not found records a failure and returns NaN, so the
 * comparison that follows fails as well.
 */
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kiv/core/tweening/EaseRegistry.h"

using namespace KIV::Core::Tweening;

namespace {

// Written out in full because the standard library has no portable pi constant before C++20.
constexpr double kPi = 3.14159265358979323846;

// Each curve in its textbook normalised form (b = 0, c = 1, d = 1), written independently of the
// engine's code, in double precision.
using Normalised = std::function<double(double p)>;

double BounceOutN(double p) {
  if (p < 1 / 2.75) return 7.5625 * p * p;
  if (p < 2 / 2.75) return 7.5625 * (p - 1.5 / 2.75) * (p - 1.5 / 2.75) + 0.75;
  if (p < 2.5 / 2.75) return 7.5625 * (p - 2.25 / 2.75) * (p - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (p - 2.625 / 2.75) * (p - 2.625 / 2.75) + 0.984375;
}

// The first half is `in` run at double speed and half height; the second half is the same curve
// turned about the centre. For example, the cubic at p = 0.25 gives in(0.5) / 2 = 0.125 / 2 =
// 0.0625.
double InOut(double p, const Normalised& in) { return p < 0.5 ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2; }

// The overshoot that Back uses when no overshootAmount parameter is given.
const double kS = 1.70158;

// With s = 0 this is p^3, which BackReadsItsOvershoot relies on. With s = kS at p = 0.5 it gives
// 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
double BackInN(double p, double s) { return p * p * ((s + 1) * p - s); }

// Both ends are returned exactly, because the formula alone does not reach them. At p = 0.5 with
// period 0.3 it gives 2^-5 * sin(0.425 * 2pi / 0.3) + 1 = 0.03125 * 0.5 + 1 = 1.015625.
double ElasticOutN(double p, double period) {
  if (p == 0 || p == 1) return p;
  return std::pow(2, -10 * p) * std::sin((p - period / 4) * 2 * kPi / period) + 1;
}

struct EaseCase {
  const char* name;
  Normalised expected;
};

// Eleven families with easeIn, easeOut and easeInOut each, 33 entries in all; the three Linear
// entries share one curve. The names here also define the exact set the registry must hold.
const EaseCase kCases[] = {
    {"Linear::easeIn", [](double p) { return p; }},
    {"Linear::easeOut", [](double p) { return p; }},
    {"Linear::easeInOut", [](double p) { return p; }},
    {"Quadratic::easeIn", [](double p) { return p * p; }},
    {"Quadratic::easeOut", [](double p) { return 1 - (1 - p) * (1 - p); }},
    {"Quadratic::easeInOut", [](double p) { return InOut(p, [](double x) { return x * x; }); }},
    {"Cubic::easeIn", [](double p) { return std::pow(p, 3); }},
    {"Cubic::easeOut", [](double p) { return 1 - std::pow(1 - p, 3); }},
    {"Cubic::easeInOut", [](double p) { return InOut(p, [](double x) { return std::pow(x, 3); }); }},
    {"Quartic::easeIn", [](double p) { return std::pow(p, 4); }},
    {"Quartic::easeOut", [](double p) { return 1 - std::pow(1 - p, 4); }},
    {"Quartic::easeInOut", [](double p) { return InOut(p, [](double x) { return std::pow(x, 4); }); }},
    {"Quintic::easeIn", [](double p) { return std::pow(p, 5); }},
    {"Quintic::easeOut", [](double p) { return 1 - std::pow(1 - p, 5); }},
    {"Quintic::easeInOut", [](double p) { return InOut(p, [](double x) { return std::pow(x, 5); }); }},
    {"Sine::easeIn", [](double p) { return 1 - std::cos(p * kPi / 2); }},
    {"Sine::easeOut", [](double p) { return std::sin(p * kPi / 2); }},
    {"Sine::easeInOut", [](double p) { return (1 - std::cos(kPi * p)) / 2; }},
    {"Exponential::easeIn", [](double p) { return p == 0 ? 0 : std::pow(2, 10 * (p - 1)); }},
    {"Exponential::easeOut", [](double p) { return p == 1 ? 1 : 1 - std::pow(2, -10 * p); }},
    {"Exponential::easeInOut",
     [](double p) {
       // Both ends are pinned, because 2^(10(x - 1)) at x = 0 is 2^-10, not 0.
       if (p == 0 || p == 1) return p;
       return InOut(p, [](double x) { return std::pow(2, 10 * (x - 1)); });
     }},
    {"Circular::easeIn", [](double p) { return 1 - std::sqrt(1 - p * p); }},
    {"Circular::easeOut", [](double p) { return std::sqrt(1 - (p - 1) * (p - 1)); }},
    {"Circular::easeInOut", [](double p) { return InOut(p, [](double x) { return 1 - std::sqrt(1 - x * x); }); }},
    {"Bounce::easeIn", [](double p) { return 1 - BounceOutN(1 - p); }},
    {"Bounce::easeOut", [](double p) { return BounceOutN(p); }},
    {"Bounce::easeInOut", [](double p) { return InOut(p, [](double x) { return 1 - BounceOutN(1 - x); }); }},
    {"Back::easeIn", [](double p) { return BackInN(p, kS); }},
    {"Back::easeOut", [](double p) { return 1 - BackInN(1 - p, kS); }},
    {"Back::easeInOut", [](double p) { return InOut(p, [](double x) { return BackInN(x, kS * 1.525); }); }},
    {"Elastic::easeIn", [](double p) { return 1 - ElasticOutN(1 - p, 0.3); }},
    {"Elastic::easeOut", [](double p) { return ElasticOutN(p, 0.3); }},
    {"Elastic::easeInOut",
     [](double p) {
       // Each half is an elastic curve whose wave period is 0.45 of the half's own length.
       return InOut(p, [](double x) { return 1 - ElasticOutN(1 - x, 0.45); });
     }},
};

// The function is called as f(t, b, c, d, params); a null params means every option is left at its
// default.
float Call(const char* name, float t, float b, float c, float d, const EaseParams* params = nullptr) {
  EaseFunction f = EaseRegistry::Instance().Find(name);
  EXPECT_NE(f, nullptr) << name;
  return f ? f(t, b, c, d, params) : NAN;
}

}  // namespace

// The registry is read without any setup, so all 33 names must already be registered during static
// initialisation. Name lookup is case-sensitive.
TEST(EaseRegistry, HoldsExactlyTheThirtyThreeStandardNamesBeforeMain) {
  const auto& names = EaseRegistry::Instance().Names();
  std::set<std::string> expected;
  for (const auto& c : kCases) expected.insert(c.name);
  EXPECT_EQ(names.size(), 33u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
  EXPECT_EQ(EaseRegistry::Instance().Find("Sine::easeout"), nullptr);  // names are exact
}

// Every curve at 0, d/4, d/2, 3d/4 and d, with a start, change and duration that are not 0/1/1.
TEST(EaseRegistry, EveryEaseFollowsItsFormulaAtTheQuarterPoints) {
  // None of these values is 0, 1 or 1, so a missing offset, scale or division by d would show. The
  // tolerance grows with c.
  const float b = 3.0f, c = 5.0f, d = 2.0f;
  for (const auto& ease : kCases) {
    for (int quarter = 0; quarter <= 4; ++quarter) {
      // t takes the values 0, 0.5, 1, 1.5 and 2, which are p = 0, 0.25, 0.5, 0.75 and 1.
      float t = d * quarter / 4.0f;
      double expected = b + c * ease.expected(quarter / 4.0);
      EXPECT_NEAR(Call(ease.name, t, b, c, d), expected, 2e-5 * c) << ease.name << " at t = " << t;
    }
    // At the two ends only float rounding is allowed: exactly b and b + c.
    EXPECT_FLOAT_EQ(Call(ease.name, 0.0f, b, c, d), b) << ease.name;
    EXPECT_FLOAT_EQ(Call(ease.name, d, b, c, d), b + c) << ease.name;
  }
}

TEST(EaseRegistry, KnownValuesAtHalfTime) {
  struct Spot {
    const char* name;
    float t;
    float value;
  } spots[] = {
      {"Quadratic::easeIn", 0.5f, 0.25f},   {"Sine::easeOut", 0.5f, 0.70710678f},
      {"Cubic::easeInOut", 0.25f, 0.0625f}, {"Bounce::easeOut", 0.5f, 0.765625f},
      {"Back::easeIn", 0.5f, -0.0876975f},  {"Back::easeOut", 0.5f, 1.0876975f},
      {"Elastic::easeOut", 0.5f, 1.015625f},
  };
  // With b = 0, c = 1 and d = 1, the result is the normalised curve itself.
  for (const auto& spot : spots) EXPECT_NEAR(Call(spot.name, spot.t, 0, 1, 1), spot.value, 1e-6) << spot.name;
}

TEST(EaseRegistry, BackReadsItsOvershoot) {
  EaseParams none{{"overshootAmount", 0.0f}};
  EaseParams strong{{"overshootAmount", 3.0f}};
  for (float t : {0.25f, 0.5f, 0.75f}) {
    // An overshoot of 0 turns Back::easeIn into p^3, for example 0.015625 at t = 0.25.
    EXPECT_NEAR(Call("Back::easeIn", t, 0, 1, 1, &none), t * t * t, 1e-6);  // no overshoot is a cubic
    EXPECT_NEAR(Call("Back::easeIn", t, 0, 1, 1, &strong), BackInN(t, 3.0), 1e-6);
    // The in-out variant scales the given overshoot by 1.525, just as it scales the default.
    EXPECT_NEAR(Call("Back::easeInOut", t, 0, 1, 1, &strong),
                InOut(t, [](double x) { return BackInN(x, 3.0 * 1.525); }), 1e-5);
  }
}

TEST(EaseRegistry, ElasticReadsPeriodAndAmplitude) {
  // An amplitude below |c| (or 0) is ignored.
  for (float amplitude : {0.5f, 0.0f, -3.0f, NAN}) {
    // With c = 1, each of these values (below 1, zero, negative or NaN) must give the same result
    // as having no parameter at all.
    EaseParams small{{"sinWaveAmplitude", amplitude}};
    EXPECT_FLOAT_EQ(Call("Elastic::easeOut", 0.5f, 0, 1, 1, &small), Call("Elastic::easeOut", 0.5f, 0, 1, 1));
  }
  // a = 2, P = 0.3: s = P / 2pi * asin(1/2) = 0.025, so 1 + 2 * 2^-5 * sin(0.475 * 2pi / 0.3) = 0.96875.
  EaseParams wide{{"sinWaveAmplitude", 2.0f}};
  EXPECT_NEAR(Call("Elastic::easeOut", 0.5f, 0, 1, 1, &wide), 0.96875f, 1e-5);
  // P = 0.5: s = 0.125, so 1 + 2^-5 * sin(0.375 * 4pi) = 0.96875.
  EaseParams period{{"sinWavePeriod", 0.5f}};
  EXPECT_NEAR(Call("Elastic::easeOut", 0.5f, 0, 1, 1, &period), 0.96875f, 1e-5);
  // easeIn with the same period is the mirror image of easeOut: 1 - ElasticOutN(1 - p).
  EXPECT_NEAR(Call("Elastic::easeIn", 0.5f, 0, 1, 1, &period), 1 - ElasticOutN(0.5, 0.5), 1e-5);
  // A period of 0 would divide by zero: it counts as absent.
  EaseParams zero{{"sinWavePeriod", 0.0f}};
  // The comparison is made against the call with no parameters, so a zero period must fall back to
  // the default period.
  EXPECT_FLOAT_EQ(Call("Elastic::easeInOut", 0.3f, 0, 1, 1, &zero), Call("Elastic::easeInOut", 0.3f, 0, 1, 1));
}

TEST(EaseRegistry, NonFiniteOvershootCountsAsAbsent) {
  EaseParams nan{{"overshootAmount", NAN}};
  // NaN must fall back to the default kS, not spread into the result.
  EXPECT_FLOAT_EQ(Call("Back::easeOut", 0.5f, 0, 1, 1, &nan), Call("Back::easeOut", 0.5f, 0, 1, 1));
}

TEST(EaseRegistry, ZeroDurationAnswersTheEndValueWithoutNaN) {
  for (const auto& ease : kCases) {
    // With b = 2 and c = 3, both d = 0 and d = -1 must return exactly 5 for every ease, at any t.
    EXPECT_EQ(Call(ease.name, 0.0f, 2, 3, 0), 5.0f) << ease.name;
    EXPECT_EQ(Call(ease.name, 1.0f, 2, 3, -1), 5.0f) << ease.name;
  }
}
