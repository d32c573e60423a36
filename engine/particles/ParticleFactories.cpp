/*
 * Builds the name-to-factory maps for the operators and for the f-functions that scripts can name,
 * plus the f-function names in table order. Every factory is Make<F>, which stamps its own address
 * on the new object so IsType can recognise it later, and which names the object after its class.
 * Each map and the name list are built once, on first use, and kept.
 */
#include "engine/particles/ParticleFactories.h"

#include <iterator>
#include <memory>

#include "engine/particles/ParticleFunctions.h"

namespace Lanternkit {

namespace {

template <class F>
std::unique_ptr<TParticleFunction> Make() {
  auto function = std::make_unique<F>();
  function->SetFactory(&Make<F>);
  function->SetName(function->Name());
  return function;
}

struct TNamedFactory {
  const char* name;
  TParticleFactory factory;
};

const TNamedFactory kOperators[] = {
    {"assign", &Make<FAssign>}, {"lt", &Make<FLt>},   {"le", &Make<FLe>},
    {"add", &Make<FAdd>},       {"sub", &Make<FSub>}, {"mul", &Make<FMul>},
    {"div", &Make<FDiv>},       {"unm", &Make<FUnm>}, {"index", &Make<FIndex>},
    {"vindex", &Make<FVIndex>}, {"newindex", &Make<FNewIndex>},
};

// fLess and fLessEqual make the same classes as the lt and le operators.
const TNamedFactory kFunctions[] = {
    {"fTimeScale", &Make<FTimeScale>}, {"fAge", &Make<FAge>},
    {"fPick", &Make<FPick>},           {"fFade", &Make<FFade>},
    {"fOpenCycle", &Make<FOpenCycle>}, {"fClosedCycle", &Make<FClosedCycle>},
    {"fAlpha", &Make<FAlpha>},         {"fDebug", &Make<FDebug>},
    {"fDistance", &Make<FDistance>},   {"f2dRadius", &Make<F2dRadius>},
    {"f2dRotation", &Make<F2dRotation>}, {"fVec", &Make<FVec>},
    {"fRange", &Make<FRange>},         {"fExpire", &Make<FExpire>},
    {"fLess", &Make<FLt>},             {"fLessEqual", &Make<FLe>},
};

template <size_t N>
TParticleFactoryMap ToMap(const TNamedFactory (&entries)[N]) {
  TParticleFactoryMap map;
  // Because this is an assignment, a repeated name keeps its last factory.
  for (const TNamedFactory& entry : entries) map[entry.name] = entry.factory;
  return map;
}

const char* const* Names() {
  // Static, so the returned pointer stays valid; it is filled once, because ParticleFunctionNames
  // caches the pointer.
  static const char* names[std::size(kFunctions)];
  for (size_t i = 0; i < std::size(kFunctions); ++i) names[i] = kFunctions[i].name;
  return names;
}

}  // namespace

const TParticleFactoryMap& ParticleOperatorFactories() {
  static const TParticleFactoryMap map = ToMap(kOperators);
  return map;
}

const TParticleFactoryMap& ParticleFunctionFactories() {
  static const TParticleFactoryMap map = ToMap(kFunctions);
  return map;
}

const char* const* ParticleFunctionNames(int& count) {
  static const char* const* names = Names();
  count = static_cast<int>(std::size(kFunctions));
  return names;
}

}  // namespace Lanternkit
