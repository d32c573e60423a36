/*
 * Implements the standard easing curves. Each takes a time t, a start value b, a change c, a
 * duration d and optional named parameters, and returns the value at t. Every table entry wraps
 * its curve in WhenTimed, which settles a duration that is not positive at b + c before any
 * division. RegisterStandardEases hands every name in kStandardEases to the registry. Most InOut
 * curves work on q = t / (d / 2), which runs from 0 to 2, and cover half the change in each half.
 * Only the Back and Elastic curves read parameters.
 */
#include "kiv/core/tweening/EaseFunctions.h"

#include <cmath>

namespace KIV::Core::Tweening {

namespace {

// The constants are the float values the curves were tuned with.
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kDefaultOvershoot = 1.70158f;

const float* FindParam(const EaseParams* params, const char* name) {
  // A null parameter map yields null, just as a missing name does, so callers use their defaults.
  if (!params) return nullptr;
  auto it = params->find(name);
  return it == params->end() ? nullptr : &it->second;
}

float Pow2(float x) { return std::exp2(x); }

// Every curve divides by the duration; a tween of no length is already at its end.
template <EaseFunction F>
float WhenTimed(float t, float b, float c, float d, const EaseParams* params) {
  // This test also catches NaN, so the curves below only ever divide by a positive duration.
  if (!(d > 0.0f)) return b + c;
  return F(t, b, c, d, params);
}

// --- polynomial families ---

float QuadraticIn(float t, float b, float c, float d, const EaseParams*) {
  float p = t / d;
  return b + c * p * p;
}
float QuadraticOut(float t, float b, float c, float d, const EaseParams*) {
  float p = t / d;
  // At p = 0.5 this gives b + 0.75c, because the change is fast at first.
  return b - c * p * (p - 2.0f);
}
float QuadraticInOut(float t, float b, float c, float d, const EaseParams*) {
  float q = t / (d / 2.0f);
  if (q < 1.0f) return b + c / 2.0f * q * q;
  float r = q - 1.0f;
  // r runs from 0 to 1 over the second half; at r = 1 the bracket is -2, so the result is b + c.
  return b - c / 2.0f * (r * (r - 2.0f) - 1.0f);
}

float CubicIn(float t, float b, float c, float d, const EaseParams*) {
  float p = t / d;
  return b + c * p * p * p;
}
float CubicOut(float t, float b, float c, float d, const EaseParams*) {
  float r = t / d - 1.0f;
  return b + c * (r * r * r + 1.0f);
}
float CubicInOut(float t, float b, float c, float d, const EaseParams*) {
  float q = t / (d / 2.0f);
  if (q < 1.0f) return b + c / 2.0f * q * q * q;
  // r runs from -1 to 0, so at the end the bracket is 2 and the result is b + c.
  float r = q - 2.0f;
  return b + c / 2.0f * (r * r * r + 2.0f);
}

float QuarticIn(float t, float b, float c, float d, const EaseParams*) {
  float p = t / d;
  return b + c * p * p * p * p;
}
float QuarticOut(float t, float b, float c, float d, const EaseParams*) {
  float r = t / d - 1.0f;
  // At r = -1 the bracket is 0, which gives b; at r = 0 it is -1, which gives b + c.
  return b - c * (r * r * r * r - 1.0f);
}
float QuarticInOut(float t, float b, float c, float d, const EaseParams*) {
  float q = t / (d / 2.0f);
  if (q < 1.0f) return b + c / 2.0f * q * q * q * q;
  float r = q - 2.0f;
  return b - c / 2.0f * (r * r * r * r - 2.0f);
}

float QuinticIn(float t, float b, float c, float d, const EaseParams*) {
  float p = t / d;
  return b + c * p * p * p * p * p;
}
float QuinticOut(float t, float b, float c, float d, const EaseParams*) {
  float r = t / d - 1.0f;
  return b + c * (r * r * r * r * r + 1.0f);
}
float QuinticInOut(float t, float b, float c, float d, const EaseParams*) {
  float q = t / (d / 2.0f);
  if (q < 1.0f) return b + c / 2.0f * q * q * q * q * q;
  float r = q - 2.0f;
  return b + c / 2.0f * (r * r * r * r * r + 2.0f);
}

// --- Sine, Exponential, Circular ---

float SineIn(float t, float b, float c, float d, const EaseParams*) {
  // At t = 0 the cosine is 1, so the result is b + c - c = b.
  return b + c - c * std::cos(t / d * kHalfPi);
}
float SineOut(float t, float b, float c, float d, const EaseParams*) { return b + c * std::sin(t / d * kHalfPi); }
float SineInOut(float t, float b, float c, float d, const EaseParams*) {
  return b - c / 2.0f * (std::cos(kPi * (t / d)) - 1.0f);
}

float ExponentialIn(float t, float b, float c, float d, const EaseParams*) {
  // 2^(10(p - 1)) is about 0.001 at p = 0, not 0, so the start value is returned exactly.
  if (t == 0.0f) return b;
  return b + c * Pow2(10.0f * (t / d - 1.0f));
}
float ExponentialOut(float t, float b, float c, float d, const EaseParams*) {
  // 1 - 2^-10 falls short of 1 at t = d, so the end value is returned exactly.
  if (t == d) return b + c;
  return b + c * (1.0f - Pow2(-10.0f * (t / d)));
}
float ExponentialInOut(float t, float b, float c, float d, const EaseParams*) {
  if (t == 0.0f) return b;
  if (t == d) return b + c;
  float q = t / (d / 2.0f);
  // Each half covers half the change: at q = 1 both branches give b + c/2.
  if (q < 1.0f) return b + c / 2.0f * Pow2(10.0f * (q - 1.0f));
  return b + c / 2.0f * (2.0f - Pow2(-10.0f * (q - 1.0f)));
}

float CircularIn(float t, float b, float c, float d, const EaseParams*) {
  float p = t / d;
  return b - c * (std::sqrt(1.0f - p * p) - 1.0f);
}
float CircularOut(float t, float b, float c, float d, const EaseParams*) {
  float r = t / d - 1.0f;
  return b + c * std::sqrt(1.0f - r * r);
}
float CircularInOut(float t, float b, float c, float d, const EaseParams*) {
  float q = t / (d / 2.0f);
  // At q = 1 both branches give b + c/2, so the two quarter circles join.
  if (q < 1.0f) return b - c / 2.0f * (std::sqrt(1.0f - q * q) - 1.0f);
  float r = q - 2.0f;
  return b + c / 2.0f * (std::sqrt(1.0f - r * r) + 1.0f);
}

// --- Bounce ---

float BounceOutEase(float t, float b, float c, float d, const EaseParams*) { return BounceOut(t, b, c, d); }
// Mirrors BounceOut in both time and value: BounceOut at the remaining time d - t is subtracted
// from the end value.
float BounceIn(float t, float b, float c, float d, const EaseParams*) { return b + c - BounceOut(d - t, 0.0f, c, d); }
float BounceInOut(float t, float b, float c, float d, const EaseParams*) {
  // Each half plays a bounce over half the change; at t = d/2 the second branch gives b + c/2.
  if (t < d / 2.0f) return b + (c - BounceOut(d - 2.0f * t, 0.0f, c, d)) * 0.5f;
  return b + BounceOut(2.0f * t - d, 0.0f, c, d) * 0.5f + c * 0.5f;
}

// --- Back ---

float Overshoot(const EaseParams* params) {
  const float* s = FindParam(params, "overshootAmount");
  // A missing or non-finite overshoot falls back to the default.
  return s && std::isfinite(*s) ? *s : kDefaultOvershoot;
}

float BackIn(float t, float b, float c, float d, const EaseParams* params) {
  float s = Overshoot(params);
  float p = t / d;
  // The value dips below b early. At p = 0.5 with the default s, the bracket is about -0.35, which
  // gives b - 0.088c.
  return b + c * p * p * ((s + 1.0f) * p - s);
}
float BackOut(float t, float b, float c, float d, const EaseParams* params) {
  float s = Overshoot(params);
  float r = t / d - 1.0f;
  // Mirrors BackIn, so the value passes b + c before it settles there at r = 0. At r = -0.5 with
  // the default s, it gives b + 1.088c.
  return b + c * (r * r * ((s + 1.0f) * r + s) + 1.0f);
}
float BackInOut(float t, float b, float c, float d, const EaseParams* params) {
  // The overshoot is scaled by 1.525 for the InOut shape, so the default becomes about 2.595.
  float s = Overshoot(params) * 1.525f;
  float q = t / (d / 2.0f);
  if (q < 1.0f) return b + c / 2.0f * q * q * ((s + 1.0f) * q - s);
  float r = q - 2.0f;
  return b + c / 2.0f * (r * r * ((s + 1.0f) * r + s) + 2.0f);
}

// --- Elastic ---

struct ElasticWave {
  float period;     // P
  float amplitude;  // a
  float shift;      // s
};

ElasticWave MakeWave(float c, float d, const EaseParams* params, float defaultPeriodFactor) {
  // The period defaults to a fraction of the duration: 0.3 d for In and Out, and 0.45 d for InOut.
  ElasticWave wave{d * defaultPeriodFactor, c, 0.0f};
  // A period of zero or less would divide by zero; such a parameter counts as absent.
  if (const float* period = FindParam(params, "sinWavePeriod"); period && *period > 0.0f) wave.period = *period;
  const float* amplitude = FindParam(params, "sinWaveAmplitude");
  // Written so that a NaN amplitude also falls back to the change itself.
  if (!amplitude || *amplitude == 0.0f || !(*amplitude >= std::fabs(c))) {
    wave.amplitude = c;
    // A quarter-period shift makes the sine -1 at p = 0, so ElasticOut starts at b + c - c = b.
    wave.shift = wave.period / 4.0f;
  } else {
    wave.amplitude = *amplitude;
    // This shift makes the sine equal -c / amplitude at p = 0, so ElasticOut still starts at b for
    // any larger amplitude.
    wave.shift = wave.period / kTwoPi * std::asin(c / *amplitude);
  }
  return wave;
}

float ElasticIn(float t, float b, float c, float d, const EaseParams* params) {
  if (t == 0.0f) return b;
  float p = t / d;
  // The 2^(10r) factor is not 0 at either end, so both end values are returned exactly.
  if (p == 1.0f) return b + c;
  ElasticWave w = MakeWave(c, d, params, 0.3f);
  float r = p - 1.0f;
  return b - w.amplitude * Pow2(10.0f * r) * std::sin((r * d - w.shift) * kTwoPi / w.period);
}
float ElasticOut(float t, float b, float c, float d, const EaseParams* params) {
  if (t == 0.0f) return b;
  float p = t / d;
  if (p == 1.0f) return b + c;
  ElasticWave w = MakeWave(c, d, params, 0.3f);
  // The wave decays by 2^(-10p) toward b + c; at p = 0.5 its envelope is about 0.03 of the
  // amplitude.
  return b + c + w.amplitude * Pow2(-10.0f * p) * std::sin((p * d - w.shift) * kTwoPi / w.period);
}
float ElasticInOut(float t, float b, float c, float d, const EaseParams* params) {
  if (t == 0.0f) return b;
  float q = t / (d / 2.0f);
  // q equals 2 at the end of the duration.
  if (q == 2.0f) return b + c;
  ElasticWave w = MakeWave(c, d, params, 0.45f);
  float r = q - 1.0f;
  float wave = std::sin((r * d - w.shift) * kTwoPi / w.period);
  if (q < 1.0f) return b - 0.5f * w.amplitude * Pow2(10.0f * r) * wave;
  // Past the middle, r runs from 0 to 1 and the decaying wave settles on b + c. Before the middle,
  // r is negative and the wave grows out of b.
  return b + c + 0.5f * w.amplitude * Pow2(-10.0f * r) * wave;
}

float LinearRaw(float t, float b, float c, float d, const EaseParams*) { return b + c * t / d; }

struct NamedEase {
  const char* name;
  EaseFunction function;
};

// Each name maps to its curve wrapped in WhenTimed, and the three Linear names share one function.
const NamedEase kStandardEases[] = {
    {"Linear::easeIn", WhenTimed<LinearRaw>},
    {"Linear::easeOut", WhenTimed<LinearRaw>},
    {"Linear::easeInOut", WhenTimed<LinearRaw>},
    {"Quadratic::easeIn", WhenTimed<QuadraticIn>},
    {"Quadratic::easeOut", WhenTimed<QuadraticOut>},
    {"Quadratic::easeInOut", WhenTimed<QuadraticInOut>},
    {"Cubic::easeIn", WhenTimed<CubicIn>},
    {"Cubic::easeOut", WhenTimed<CubicOut>},
    {"Cubic::easeInOut", WhenTimed<CubicInOut>},
    {"Quartic::easeIn", WhenTimed<QuarticIn>},
    {"Quartic::easeOut", WhenTimed<QuarticOut>},
    {"Quartic::easeInOut", WhenTimed<QuarticInOut>},
    {"Quintic::easeIn", WhenTimed<QuinticIn>},
    {"Quintic::easeOut", WhenTimed<QuinticOut>},
    {"Quintic::easeInOut", WhenTimed<QuinticInOut>},
    {"Sine::easeIn", WhenTimed<SineIn>},
    {"Sine::easeOut", WhenTimed<SineOut>},
    {"Sine::easeInOut", WhenTimed<SineInOut>},
    {"Exponential::easeIn", WhenTimed<ExponentialIn>},
    {"Exponential::easeOut", WhenTimed<ExponentialOut>},
    {"Exponential::easeInOut", WhenTimed<ExponentialInOut>},
    {"Circular::easeIn", WhenTimed<CircularIn>},
    {"Circular::easeOut", WhenTimed<CircularOut>},
    {"Circular::easeInOut", WhenTimed<CircularInOut>},
    {"Bounce::easeIn", WhenTimed<BounceIn>},
    {"Bounce::easeOut", WhenTimed<BounceOutEase>},
    {"Bounce::easeInOut", WhenTimed<BounceInOut>},
    {"Back::easeIn", WhenTimed<BackIn>},
    {"Back::easeOut", WhenTimed<BackOut>},
    {"Back::easeInOut", WhenTimed<BackInOut>},
    {"Elastic::easeIn", WhenTimed<ElasticIn>},
    {"Elastic::easeOut", WhenTimed<ElasticOut>},
    {"Elastic::easeInOut", WhenTimed<ElasticInOut>},
};

}  // namespace

float BounceOut(float t, float b, float c, float d) {
  // BounceOut is also called directly, so it carries its own guard against a duration that is not
  // positive.
  if (!(d > 0.0f)) return b + c;
  float p = t / d;
  // Four parabolas of equal curvature meet at the full change and dip to 0.75, 0.9375 and 0.984375
  // of it in turn. At p = 0.5 the second one gives b + 0.766c, and at p = 1 the last gives b + c.
  if (p < 0.36363636f) return b + c * 7.5625f * p * p;
  if (p < 0.72727273f) {
    float r = p - 0.54545456f;
    return b + c * (7.5625f * r * r + 0.75f);
  }
  if (p < 0.90909091f) {
    float r = p - 0.8181818f;
    return b + c * (7.5625f * r * r + 0.9375f);
  }
  float r = p - 0.95454544f;
  return b + c * (7.5625f * r * r + 0.984375f);
}

float LinearEase(float t, float b, float c, float d, const EaseParams* params) {
  // The exported linear curve has the same duration guard as the table entries.
  return WhenTimed<LinearRaw>(t, b, c, d, params);
}

void RegisterStandardEases(EaseRegistry& registry) {
  // Names are registered in table order.
  for (const auto& ease : kStandardEases) registry.Register(ease.name, ease.function);
}

}  // namespace KIV::Core::Tweening
