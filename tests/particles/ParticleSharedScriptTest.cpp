// Shared-script mode ("lpsonescript"): systems share one interpreter, each keeps its own Update as
// Update<id>, script functions act on the system that runs, and the script dies with its last user.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "tests/particles/ParticleTestSupport.h"

using namespace Lanternkit;

namespace {

// lpsonescript is set before any system is constructed, so every system that a test creates joins
// the one shared interpreter.
class SharedParticleScript : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    TSettings::Instance().Set("lpsonescript", "1");
    // Both files define a global Update. Their particle counts per update, one and two, show which
    // file's Update ran for which system.
    AddAsset("fx/pfx_one.lua",
             "SetNumParticles(10)\n"
             "function Update(s) CreateParticles(1) end\n");
    AddAsset("fx/pfx_two.lua",
             "SetNumParticles(10)\n"
             "function Update(s) CreateParticles(2) end\n");
  }
  // For example, a system with id 3 gives "Update3".
  static std::string UpdateName(const TLuaParticleSystem& system) { return "Update" + std::to_string(system.Id()); }
};

TEST_F(SharedParticleScript, SystemsKeepTheirOwnUpdate) {
  auto first = std::make_unique<TLuaParticleSystem>();
  auto second = std::make_unique<TLuaParticleSystem>();
  ASSERT_TRUE(first->IsShared());
  EXPECT_EQ(first->GetScript(), second->GetScript());
  EXPECT_NE(first->Id(), second->Id());
  ASSERT_TRUE(first->Load("fx/pfx_one.lua"));
  ASSERT_TRUE(second->Load("fx/pfx_two.lua"));

  // After one update the first system holds 1 particle and the second holds 2.
  first->Update(12);
  second->Update(12);
  EXPECT_EQ(first->GetParticleCount(), 1u) << "Update of the first file, creating into the first system";
  EXPECT_EQ(second->GetParticleCount(), 2u);

  std::string firstName = UpdateName(*first), secondName = UpdateName(*second);
  TLuaParticleSystem* survivor = second.get();
  // Destroying the first system removes only its own Update global. The interpreter stays alive
  // while the second system still uses it, so the second's next update adds 2 more particles,
  // making 4.
  first.reset();
  EXPECT_TRUE(IsNil(*survivor, firstName.c_str()));
  EXPECT_FALSE(IsNil(*survivor, secondName.c_str()));
  survivor->Update(12);
  EXPECT_EQ(survivor->GetParticleCount(), 4u);
}

// Both names exist after one file is loaded twice. The counts 2 and 1 show that each copy of
// Update creates particles in its own system only.
TEST_F(SharedParticleScript, TwoSystemsLoadingOneFile) {
  TLuaParticleSystem first, second;
  ASSERT_TRUE(first.Load("fx/pfx_one.lua"));
  ASSERT_TRUE(second.Load("fx/pfx_one.lua"));
  EXPECT_FALSE(IsNil(first, UpdateName(first).c_str()));
  EXPECT_FALSE(IsNil(first, UpdateName(second).c_str()));
  first.Update(12);
  first.Update(12);
  second.Update(12);
  EXPECT_EQ(first.GetParticleCount(), 2u);
  EXPECT_EQ(second.GetParticleCount(), 1u);
}

// The marker set through one system can be read through the other. After both are destroyed, the
// fresh system gets a new interpreter in which marker is nil.
TEST_F(SharedParticleScript, TheScriptDiesWithItsLastUser) {
  {
    TLuaParticleSystem first;
    TLuaParticleSystem second;
    first.RunScriptText("marker = 1");
    EXPECT_EQ(Global(second, "marker"), 1);
  }
  TLuaParticleSystem fresh;
  EXPECT_TRUE(IsNil(fresh, "marker"));
}

// The gone system loaded last, so it was the bound one. Script code run directly afterwards
// creates nothing and does not mark the keeper done, until Update binds the keeper again.
TEST_F(SharedParticleScript, FunctionsOfAGoneSystemDoNothing) {
  TLuaParticleSystem keeper;
  ASSERT_TRUE(keeper.Load("fx/pfx_two.lua"));
  {
    TLuaParticleSystem gone;
    ASSERT_TRUE(gone.Load("fx/pfx_one.lua"));
  }
  // The system bound last is gone: script code run directly reaches no system at all.
  keeper.GetScript()->DoLuaString("CreateParticles(5); Done()");
  EXPECT_EQ(keeper.GetParticleCount(), 0u);
  EXPECT_FALSE(keeper.IsDone());
  keeper.Update(12);
  EXPECT_EQ(keeper.GetParticleCount(), 2u) << "updating binds the keeper again";
}

}  // namespace
