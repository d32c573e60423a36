// The function classes a script can name: the operators the expression metatables produce ("add",
// "index", ...) and the f-functions scripts call (fTimeScale, fFade, ...).
#pragma once

#include <map>

#include "engine/core/Types.h"
#include "engine/particles/ParticleFunction.h"

namespace Lanternkit {

using TParticleFactoryMap = std::map<TString, TParticleFactory>;

// "assign", "lt", "le", "add", "sub", "mul", "div", "unm", "index", "vindex", "newindex".
const TParticleFactoryMap& ParticleOperatorFactories();
// fTimeScale ... fLessEqual.
const TParticleFactoryMap& ParticleFunctionFactories();

// The f-function names in registration order.
const char* const* ParticleFunctionNames(int& count);

}  // namespace Lanternkit
