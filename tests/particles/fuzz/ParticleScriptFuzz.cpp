// Fuzz harness for particle scripts: the input is either Lua text or, when it starts with 'G', bytes
// that ParticleScriptGenerator turns into a well-formed script. Either way it is loaded into a system
// (with an emitter-like external value), particles are created, a few updates run (the block and the
// particle-by-particle evaluators, and two systems sharing one script), and everything is drawn on
// the in-memory device. Nothing may crash, hang or break the particle count; the script gets an
// instruction and a memory budget so that endless loops and huge strings end as script errors.
#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Settings.h"
#include "engine/particles/LuaParticleSystem.h"
#include "engine/script/Script.h"
#include "tests/particles/fuzz/ParticleScriptGenerator.h"

using namespace Lanternkit;

namespace {

constexpr long long kMemoryBudget = 48ll << 20;
constexpr int kInstructionBudget = 400000;
long long gBytes = 0;
int gInstructions = 0;

void* BudgetAlloc(void*, void* block, size_t oldSize, size_t newSize) {
  if (newSize == 0) {
    std::free(block);
    if (block) gBytes -= static_cast<long long>(oldSize);
    return nullptr;
  }
  long long growth = static_cast<long long>(newSize) - static_cast<long long>(block ? oldSize : 0);
  if (growth > 0 && gBytes + growth > kMemoryBudget) return nullptr;
  void* moved = std::realloc(block, newSize);
  if (moved) gBytes += growth;
  return moved;
}

void CountInstructions(lua_State* L, lua_Debug*) {
  gInstructions += 1000;
  if (gInstructions > kInstructionBudget) luaL_error(L, "instruction budget spent");
}

void Budget(TLuaParticleSystem& system) {
  lua_State* L = system.GetScript()->GetMainState();
  lua_setallocf(L, &BudgetAlloc, nullptr);
  lua_sethook(L, &CountInstructions, LUA_MASKCOUNT, 1000);
}

class Locus : public TParticleFunction {
 public:
  const char* Name() const override { return "Locus"; }
  uint8_t ResultSize(int, const uint8_t*) const override { return 2; }
  bool Evaluate(TParticleContext&, TParticleStack& stack) override {
    const float where[2] = {320, 240};
    return stack.Push(where, 2);
  }
};

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "particle fuzz: %s\n", what);
  std::abort();
}

struct Environment {
  Environment() {
    TFileIndex::Instance().Build({});
    device = std::make_shared<TNullRenderDevice>();
    context.SetRenderer(std::make_unique<TRenderer>(device));
  }
  TEngineContext context;
  std::shared_ptr<TNullRenderDevice> device;
};

void Exercise(TLuaParticleSystem& system, const std::string& source, uint8_t shape) {
  system.AddExternalValue("dLocus", new Locus);
  system.AddExternalValue("dUp", new Locus);
  Budget(system);
  bool loaded = system.Load(source);
  if (loaded) Budget(system);
  system.CreateParticles(shape & 0x7f);
  static const unsigned kSteps[] = {12, 12, 0, 1000, 12};
  for (unsigned ms : kSteps) {
    system.Update(ms);
    Require(static_cast<int>(system.GetParticleCount()) <= system.Collection().Capacity(), "more particles than room");
  }
  TRenderer& renderer = *TEngineContext::Current()->Renderer();
  renderer.BeginDraw();
  renderer.Begin2d();
  system.Draw({});
  renderer.End2d();
  renderer.EndDraw();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 14)) return 0;
  static Environment* environment = new Environment();
  std::string source;
  uint8_t shape = size > 0 ? data[size - 1] : 0;
  if (size > 0 && data[0] == 'G') {
    ParticleFuzz::ByteSource bytes(data + 1, size - 1);
    source = ParticleFuzz::GenerateParticleScript(bytes);
  } else {
    source.assign(reinterpret_cast<const char*>(data), size);
  }
  if (source.find(".lua") != std::string::npos) return 0;  // a file name, not a script
  gBytes = 0;
  gInstructions = 0;
  TLuaParticleSystem::SetLaneEvaluation((shape & 0x80) == 0);
  {
    TLuaParticleSystem system;
    Exercise(system, source, shape);
  }
  if (shape % 5 == 0) {
    // Two systems on one script.
    TSettings::Instance().Set("lpsonescript", "1");
    {
      TLuaParticleSystem first, second;
      Exercise(first, source, shape);
      gInstructions = 0;
      Exercise(second, source, static_cast<uint8_t>(shape + 1));
    }
    TSettings::Instance().Set("lpsonescript", "0");
  }
  // An idle pass, as the game runs every frame: it deletes the task links the scripts left behind,
  // so that nothing of this input stays allocated (libFuzzer checks for leaks after inputs that do).
  environment->context.Tasks().Run(0);
  return 0;
}
