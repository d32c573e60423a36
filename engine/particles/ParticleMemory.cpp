// Functions that read and write particle memory. Every access is checked against the particle's
// stride, which can be smaller than the declared members when a script allocates after setting the
// particle count.
#include "engine/particles/ParticleFunctions.h"

namespace Lanternkit {

namespace {

// Base -k selects externals[k - 1], so -1 is the first external; 0, a positive base or a k above
// externalCount gives null.
TParticleFunction* External(const TParticleContext& context, int base) {
  int k = -base;
  if (k < 1 || k > context.externalCount) return nullptr;
  return context.externals[k - 1];
}

}  // namespace

bool FGetParticleParam::Evaluate(TParticleContext& context, TParticleStack& stack) {
  if (member_.base < 0) {
    TParticleFunction* external = External(context, member_.base);
    return external && external->Evaluate(context, stack);
  }
  // The whole member must lie inside the stride, which can be shorter than the declared members.
  if (member_.base + member_.size > context.stride) return false;
  return stack.Push(context.particle + member_.base, member_.size);
}

// The arguments are the value, then the member base and size. Example: a 4-float value, size 2,
// base 9 and stride 10 writes one float.
bool FAssign::Evaluate(TParticleContext& context, TParticleStack& stack) {
  if (stack.ArgCount() != 3) return false;
  TParticleArg value = stack.Arg(0);
  int base = ParticleIndex(stack.Arg(1).At(0));
  int size = ParticleIndex(stack.Arg(2).At(0));
  if (base < 0 || base >= context.stride) return false;
  // Never past the member, nor past the particle.
  int n = value.size;
  if (size < n) n = size;
  if (context.stride - base < n) n = context.stride - base;
  for (int i = 0; i < n; ++i) context.particle[base + i] = value[i];
  return true;
}

bool FIndex::Evaluate(TParticleContext& context, TParticleStack& stack) {
  if (stack.ArgCount() != 2 || !stack.Arg(0).IsScalar() || !stack.Arg(1).IsScalar()) return false;
  int base = ParticleIndex(stack.Arg(0)[0]);
  int i = ParticleIndex(stack.Arg(1)[0]);
  if (base >= 0) {
    // Indices are 1-based. The sum is done in long so that a large base plus index cannot overflow
    // int.
    long position = static_cast<long>(base) + i - 1;
    if (position < 0 || position >= context.stride) {
      context.Fail(this, __FILE__, __LINE__, i, false);
      return false;
    }
    return stack.Push(context.particle[position]);
  }
  TParticleFunction* external = External(context, base);
  if (!external) return false;
  if (!external->Evaluate(context, stack)) return false;
  // The external's whole value is evaluated onto the stack, one component is read, and the value
  // is popped before that component is pushed. The stack therefore ends up one value deeper.
  TParticleArg result = stack.Top();
  int declared = external->ResultSize(0, nullptr);
  // The index must fit both the external's declared size and the size it actually produced.
  bool inside = i >= 1 && i <= declared && i <= result.size;
  float value = inside ? result[i - 1] : 0.0f;
  stack.Pop();
  if (!inside) {
    context.Fail(external, __FILE__, __LINE__, i, true);
    return false;
  }
  return stack.Push(value);
}

bool FNewIndex::Evaluate(TParticleContext& context, TParticleStack& stack) {
  if (stack.ArgCount() != 3) return false;
  for (int a = 0; a < 3; ++a)
    if (!stack.Arg(a).IsScalar()) return false;
  int base = ParticleIndex(stack.Arg(0)[0]);
  int i = ParticleIndex(stack.Arg(1)[0]);
  float value = stack.Arg(2)[0];
  // Externals cannot be written; only particle memory inside the stride is.
  if (base < 0) return false;
  long position = static_cast<long>(base) + i - 1;
  if (position < 0 || position >= context.stride) return false;
  context.particle[position] = value;
  return stack.Push(value);
}

}  // namespace Lanternkit
