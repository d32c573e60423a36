// Arithmetic, comparison and vector functions of the particle streams.
#include <cmath>

#include "engine/particles/ParticleFunctions.h"

namespace Lanternkit {

namespace {

// Pushes op(a[i], b[i]) over a's size; b's missing components read as 0.
template <class Op>
bool Componentwise(TParticleStack& stack, Op op) {
  // Exactly two arguments are needed; a sets the size, so (1,2,3) + (10,20) gives (11,22,3).
  if (stack.ArgCount() != 2) return false;
  TParticleArg a = stack.Arg(0), b = stack.Arg(1);
  float* out = stack.Reserve(a.size);
  // Null when the result does not fit; the particle's stream then stops with nothing pushed.
  if (!out) return false;
  for (int i = 0; i < a.size; ++i) out[i] = op(a[i], b.At(i));
  return true;
}

// Pushes op(a[i], s) over a's size, s being b's first float.
template <class Op>
bool ByScalar(TParticleStack& stack, Op op) {
  if (stack.ArgCount() != 2) return false;
  TParticleArg a = stack.Arg(0);
  // Only b's first float counts: (4,6) / (2,99) gives (2,3), and a scalar a with a vector b gives
  // the single float a times b's first.
  float s = stack.Arg(1).At(0);
  float* out = stack.Reserve(a.size);
  if (!out) return false;
  for (int i = 0; i < a.size; ++i) out[i] = op(a[i], s);
  return true;
}

template <class Op>
bool CompareScalars(TParticleStack& stack, Op op) {
  if (stack.ArgCount() != 2) return false;
  TParticleArg a = stack.Arg(0), b = stack.Arg(1);
  // Vectors are not compared component by component: any operand that is not a scalar fails, and
  // the result is 1 or 0.
  if (!a.IsScalar() || !b.IsScalar()) return false;
  return stack.Push(op(a[0], b[0]) ? 1.0f : 0.0f);
}

}  // namespace

bool FAdd::Evaluate(TParticleContext&, TParticleStack& stack) {
  return Componentwise(stack, [](float a, float b) { return a + b; });
}

bool FSub::Evaluate(TParticleContext&, TParticleStack& stack) {
  return Componentwise(stack, [](float a, float b) { return a - b; });
}

bool FMul::Evaluate(TParticleContext&, TParticleStack& stack) {
  return ByScalar(stack, [](float a, float s) { return a * s; });
}

bool FDiv::Evaluate(TParticleContext&, TParticleStack& stack) {
  return ByScalar(stack, [](float a, float s) { return a / s; });
}

// Lua hands unary minus its operand twice, so only the first argument counts.
bool FUnm::Evaluate(TParticleContext&, TParticleStack& stack) {
  if (stack.ArgCount() < 1) return false;
  TParticleArg a = stack.Arg(0);
  float* out = stack.Reserve(a.size);
  if (!out) return false;
  for (int i = 0; i < a.size; ++i) out[i] = -a[i];
  return true;
}

bool FLt::Evaluate(TParticleContext&, TParticleStack& stack) {
  return CompareScalars(stack, [](float a, float b) { return a < b; });
}

bool FLe::Evaluate(TParticleContext&, TParticleStack& stack) {
  return CompareScalars(stack, [](float a, float b) { return a <= b; });
}

bool FDistance::Evaluate(TParticleContext&, TParticleStack& stack) {
  // Sizes are not matched: the loop runs over a's size, so distance((3,4), (0)) is 5.
  if (stack.ArgCount() != 2) return false;
  TParticleArg a = stack.Arg(0), b = stack.Arg(1);
  float sum = 0;
  for (int i = 0; i < a.size; ++i) {
    float d = a[i] - b.At(i);
    sum += d * d;
  }
  return stack.Push(std::sqrt(sum));
}

bool FVec::Evaluate(TParticleContext&, TParticleStack& stack) {
  int count = stack.ArgCount();
  // One to four scalars become a vector of that many floats.
  if (count < 1 || count > 4) return false;
  float values[4];
  for (int i = 0; i < count; ++i) {
    TParticleArg arg = stack.Arg(i);
    if (!arg.IsScalar()) return false;
    values[i] = arg[0];
  }
  return stack.Push(values, count);
}

bool FVIndex::Evaluate(TParticleContext&, TParticleStack& stack) {
  if (stack.ArgCount() != 2) return false;
  TParticleArg vector = stack.Arg(0);
  // The index is 1-based, as in Lua, and is truncated by ParticleIndex, so 2.9 picks the second
  // component; NaN or an out-of-range index fails.
  int i = ParticleIndex(stack.Arg(1).At(0));
  if (i < 1 || i > vector.size) return false;
  return stack.Push(vector[i - 1]);
}

bool FAlpha::Evaluate(TParticleContext&, TParticleStack& stack) {
  if (stack.ArgCount() != 2) return false;
  TParticleArg color = stack.Arg(0);
  // Red, green and blue are copied; any fourth component is replaced by the second argument's
  // first float.
  if (color.size < 3) return false;
  float out[4] = {color[0], color[1], color[2], stack.Arg(1).At(0)};
  return stack.Push(out, 4);
}

bool F2dRotation::Evaluate(TParticleContext&, TParticleStack& stack) {
  if (stack.ArgCount() != 1 || !stack.Arg(0).IsScalar()) return false;
  float angle = stack.Arg(0)[0];
  // The angle is in radians and gives the unit vector (cos, sin).
  float out[2] = {std::cos(angle), std::sin(angle)};
  return stack.Push(out, 2);
}

bool FTimeScale::Evaluate(TParticleContext& context, TParticleStack& stack) {
  if (stack.ArgCount() != 1) return false;
  TParticleArg v = stack.Arg(0);
  // At most four components are scaled; with elapsedMs 16, a rate of 500 per second gives 8 for
  // this update.
  int n = v.size < 4 ? v.size : 4;
  float* out = stack.Reserve(n);
  if (!out) return false;
  for (int i = 0; i < n; ++i) out[i] = context.elapsedMs * v[i] / 1000.0f;
  return true;
}

// Pushes the current update's elapsed milliseconds, which is 0 during creation; the argument count
// is not checked.
bool FAge::Evaluate(TParticleContext& context, TParticleStack& stack) { return stack.Push(context.elapsedMs); }

bool FExpire::Evaluate(TParticleContext& context, TParticleStack& stack) {
  if (stack.ArgCount() != 1 || !stack.Arg(0).IsScalar()) return false;
  // Any nonzero value, NaN included, clears alive; the stream goes on, and 1 or 0 is pushed.
  bool dies = stack.Arg(0)[0] != 0;
  if (dies) context.alive = false;
  return stack.Push(dies ? 1.0f : 0.0f);
}

}  // namespace Lanternkit
