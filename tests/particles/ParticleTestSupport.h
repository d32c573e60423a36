// Shared set-up of the particle tests: a fresh file index, engine context (seeded, so effects repeat)
// and in-memory render device, a log capture, and helpers to load effects from Lua text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/particles/LuaParticleSystem.h"
#include "engine/script/Script.h"
#include "tests/support/TestSupport.h"
#include "tests/textures/TextureTestBase.h"

class ParticleTest : public TextureTestBase {
 protected:
  void SetUp() override {
    TextureTestBase::SetUp();
    context_->Random().Seed(20240501u);
  }

  // A system that loaded `source`; the test fails when it did not load.
  std::unique_ptr<Lanternkit::TLuaParticleSystem> Load(const std::string& source) {
    auto system = std::make_unique<Lanternkit::TLuaParticleSystem>();
    EXPECT_TRUE(system->Load(source)) << log_.Joined();
    return system;
  }

  static double Global(Lanternkit::TLuaParticleSystem& system, const char* name) {
    return system.GetScript()->GetGlobalNumber(name);
  }
  static bool IsNil(Lanternkit::TLuaParticleSystem& system, const char* name) {
    lua_State* L = system.GetScript()->GetState();
    lua_getglobal(L, name);
    bool nil = lua_isnil(L, -1);
    lua_pop(L, 1);
    return nil;
  }
  // Floats [base, base + count) of live particle `index`.
  static std::vector<float> Floats(const Lanternkit::TLuaParticleSystem& system, int index, int base, int count) {
    const float* particle = system.Collection().Live()[static_cast<size_t>(index)];
    return std::vector<float>(particle + base, particle + base + count);
  }

  TestSupport::LogCapture log_;
};
