// Random, interpolating and cycling functions of the particle streams, and the debug print.
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/particles/ParticleFunctions.h"
#include "engine/particles/ParticleRandom.h"

namespace Lanternkit {

// Needs exactly two arguments of equal size and pushes a + u * (b - a) per component, drawing one
// random u per component; e.g. a = (0, 10), b = (2, 20) with u = 0.5 gives (1, 15).
bool FRange::Evaluate(TParticleContext&, TParticleStack& stack) {
  if (stack.ArgCount() != 2) return false;
  TParticleArg a = stack.Arg(0), b = stack.Arg(1);
  if (a.size != b.size) return false;
  float* out = stack.Reserve(a.size);
  if (!out) return false;
  for (int i = 0; i < a.size; ++i) out[i] = a[i] + TParticleRandom::NextFloat() * (b[i] - a[i]);
  return true;
}

bool FPick::Evaluate(TParticleContext&, TParticleStack& stack) {
  int count = stack.ArgCount();
  if (count < 1) return false;
  int chosen = static_cast<int>(TParticleRandom::NextDouble() * count);
  // Guards against a draw that scales to exactly `count`, which would index one past the last
  // argument.
  if (chosen >= count) chosen = count - 1;
  TParticleArg value = stack.Arg(chosen);
  return stack.Push(value.data, value.size);
}

// Arguments are (t, v0, span1, v1, span2, v2, ...); segment i runs from the sum of the earlier
// positive spans for span i. For example, t = 3, v0 = 0, span 2, v1 = 10, span 4, v2 = 30 skips
// [0,2), lands in [2,6) with f = 0.25 and pushes 15. Every value is read at v0's size: shorter
// ones pad with zeros, longer ones are cut.
bool FFade::Evaluate(TParticleContext&, TParticleStack& stack) {
  int count = stack.ArgCount();
  if (count < 2) return false;
  float t = stack.Arg(0).At(0);
  // Negative t and NaN both clamp to 0, because !(t > 0) holds for NaN.
  if (!(t > 0)) t = 0;
  TParticleArg previous = stack.Arg(1);
  int size = previous.size;
  float start = 0;
  for (int p = 2; p + 1 < count; p += 2) {
    float span = stack.Arg(p).At(0);
    TParticleArg next = stack.Arg(p + 1);
    if (span > 0 && t < start + span) {
      float f = (t - start) / span;
      float* out = stack.Reserve(size);
      if (!out) return false;
      for (int i = 0; i < size; ++i) out[i] = previous.At(i) + f * (next.At(i) - previous.At(i));
      return true;
    }
    // A span that is zero, negative or NaN contributes no time, so the fade jumps straight to its
    // value.
    if (span > 0) start += span;
    previous = next;
  }
  float* out = stack.Reserve(size);
  if (!out) return false;
  // When t is past every segment, or there are none, the last value reached is pushed unchanged.
  for (int i = 0; i < size; ++i) out[i] = previous.At(i);
  return true;
}

namespace {

// The shared part of the cycles: reads (a, b, count) and answers a + fraction(k) * (b - a), where a
// count that leaves no step (fraction undefined) answers a. Advances k.
template <class Fraction>
bool Cycle(TParticleStack& stack, int& k, float minimumCount, Fraction fraction) {
  if (stack.ArgCount() != 3) return false;
  TParticleArg a = stack.Arg(0), b = stack.Arg(1);
  if (!a.IsScalar() || !b.IsScalar()) return false;
  float count = stack.Arg(2).At(0);
  float value = a[0];
  // The count test keeps the fraction from dividing by zero, or by a negative count minus one for
  // the closed form.
  if (count > minimumCount) value = a[0] + fraction(static_cast<float>(k), count) * (b[0] - a[0]);
  ++k;
  // The step wraps to 0 once it reaches count, and immediately for a count that is not positive or
  // is NaN. k is the function object's own member, so the step carries over from one call (one
  // particle) to the next.
  if (!(count > static_cast<float>(k))) k = 0;
  return stack.Push(value);
}

}  // namespace

bool FOpenCycle::Evaluate(TParticleContext&, TParticleStack& stack) {
  // Dividing by count never reaches b: with count 4 and a = 0, b = 1 the steps give 0, 0.25, 0.5,
  // 0.75, then wrap.
  return Cycle(stack, k_, 0.0f, [](float k, float count) { return k / count; });
}

bool FClosedCycle::Evaluate(TParticleContext&, TParticleStack& stack) {
  // Dividing by count - 1 reaches both ends: with count 3 the steps give a, the midpoint, then b.
  return Cycle(stack, k_, 1.0f, [](float k, float count) { return k / (count - 1); });
}

bool F2dRadius::Evaluate(TParticleContext&, TParticleStack& stack) {
  int count = stack.ArgCount();
  // A second argument, when given, must have two components.
  if (count < 1 || count > 2 || !stack.Arg(0).IsScalar()) return false;
  if (count == 2 && stack.Arg(1).size != 2) return false;
  float r = stack.Arg(0)[0];
  // The angle is scaled from the random draw by 2π, and the pushed value is r·(cos θ, sin θ).
  float theta = TParticleRandom::NextFloat() * 2.0f * 3.1415927f;
  float out[2] = {r * std::cos(theta), r * std::sin(theta)};
  return stack.Push(out, 2);
}

// Writes its arguments to the log; a debugging aid, so it is the one function that does slow work.
bool FDebug::Evaluate(TParticleContext&, TParticleStack& stack) {
  char text[1024];
  size_t used = 0;
  text[0] = '\0';
  for (int a = 0; a < stack.ArgCount(); ++a) {
    TParticleArg arg = stack.Arg(a);
    auto append = [&](const char* format, double value, bool hasValue) {
      // snprintf returns the length it would have written, so after a truncation `used` can pass
      // the buffer's size. This check stops every later append from writing out of range.
      if (used >= sizeof text) return;
      int n = hasValue ? std::snprintf(text + used, sizeof text - used, format, value)
                       : std::snprintf(text + used, sizeof text - used, "%s", format);
      if (n > 0) used += static_cast<size_t>(n);
    };
    append("(", 0, false);
    for (int i = 0; i < arg.size; ++i) {
      if (i > 0) append(",", 0, false);
      append("%f", arg[i], true);
    }
    append(") ", 0, false);
  }
  LogPrintf("Particle Values: %s", text);
  return true;
}

}  // namespace Lanternkit
