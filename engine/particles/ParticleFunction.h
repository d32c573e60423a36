// TParticleFunction: one compiled operation of a particle stream. A stream is a flat list of these in
// postfix order; evaluating it for a particle runs each in turn on a TParticleStack, without Lua and
// without allocating.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Types.h"
#include "engine/particles/ParticleStack.h"

namespace Lanternkit {

class TParticleFunction;
struct TParticleLanes;
class TParticleLaneStack;
enum class TLaneResult : int;

// A failure noticed while a stream runs. Logging allocates, so the pass only records the first one
// and the system writes it to the log afterwards (once per function).
struct TParticleFailure {
  TParticleFunction* function = nullptr;
  const char* file = "";
  int line = 0;
  int index = 0;
  bool external = false;  // the index was into an external value's result
};

// What a function sees of the particle being evaluated.
struct TParticleContext {
  float* particle = nullptr;
  int stride = 0;        // floats the particle really has; nothing reads or writes past it
  float elapsedMs = 0;   // of the current update; 0 while particles are being created
  bool alive = true;     // cleared by fExpire
  TParticleFunction* const* externals = nullptr;
  int externalCount = 0;
  TParticleFailure* failure = nullptr;

  void Fail(TParticleFunction* function, const char* file, int line, int index, bool external) {
    if (failure && !failure->function) *failure = {function, file, line, index, external};
  }
};

// Makes a new function object of one class.
using TParticleFactory = std::unique_ptr<TParticleFunction> (*)();

class TParticleFunction {
 public:
  TParticleFunction() = default;
  virtual ~TParticleFunction() = default;
  TParticleFunction(const TParticleFunction&) = delete;
  TParticleFunction& operator=(const TParticleFunction&) = delete;

  // The class name ("FTimeScale").
  virtual const char* Name() const = 0;
  // Whether `factory` made this object.
  bool IsType(TParticleFactory factory) const { return factory_ && factory_ == factory; }
  // The size this function declares for its result, given its arguments' declared sizes.
  virtual uint8_t ResultSize(int argCount, const uint8_t* argSizes) const = 0;
  // Runs on the stack's current arguments and pushes the result, if any. False stops the stream for
  // this particle (a requirement on the arguments failed, or the stack is full).
  virtual bool Evaluate(TParticleContext& context, TParticleStack& stack) = 0;
  // The same for a block of particles at once (ParticleLanes.h). The default has no block form: the
  // block goes on particle by particle from here.
  virtual TLaneResult EvaluateLanes(TParticleLanes& lanes, TParticleLaneStack& stack);

  // The registered name of an external value, quoted by error messages; the class name otherwise.
  const TString& GetName() const { return name_; }
  void SetName(const TString& name) { name_ = name; }
  void SetFactory(TParticleFactory factory) { factory_ = factory; }

  // Set once a failure of this function has been logged.
  bool failureReported = false;

 private:
  TString name_;
  TParticleFactory factory_ = nullptr;
};

// An entry of a stream: the function and the number of stack values it takes as arguments.
struct TParticleStreamEntry {
  std::shared_ptr<TParticleFunction> function;
  int argCount = 0;
};

}  // namespace Lanternkit
