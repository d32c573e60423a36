// Every effect under assets/fx loads in an emitter, plays for three seconds without a script error,
// shows particles and stays inside its particle count; then stops and plays out.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineTime.h"
#include "kiv/core/display/Particles.h"
#include "tests/particles/ParticleTestSupport.h"

using namespace Lanternkit;

namespace {

class ShippedEffects : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    TFileIndex::Folders folders;
    // Building the file index with the source tree as its root is what lets EnumerateFiles and
    // Load below find the effect scripts by their fx/ names.
    folders.exeDir = TestSupport::SourcePath("") + "/";
    TFileIndex::Instance().Build(folders);
  }
};

TEST_F(ShippedEffects, EachPlaysCleanlyAndFinishes) {
  std::vector<std::string> effects;
  EnumerateFiles("fx/", [&](const std::string& name) {
    // Only names ending in ".lua" count as effects; the size check keeps the compare in range and
    // leaves out a name that is nothing but the suffix.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lua") == 0) effects.push_back(name);
  });
  // Seven or more scripts must be found, so an index that found nothing fails here instead of the
  // loop passing with no effects.
  ASSERT_GE(effects.size(), 7u);
  TestSupport::VirtualTime time(0);
  for (const std::string& effect : effects) {
    log_.Clear();
    // The log and the virtual clock restart for each effect, so every error and count in the
    // failure messages belongs to the effect named with it.
    time.Set(0);
    KIV::Core::Particles emitter;
    emitter.SetPosition(400, 300);
    ASSERT_TRUE(emitter.Load(effect, false)) << effect << "\n" << log_.Joined();
    emitter.Play(-1);
    size_t most = 0;
    for (int frame = 1; frame <= 180; ++frame) {
      Begin();
      emitter.Draw(KIV::Core::IdentityDrawSpec());
      End();
      // Integer milliseconds at 60 frames a second: frame 1 gives 16, frame 60 gives 1000 and
      // frame 180 gives 3000, so the play loop covers three seconds.
      time.Set(frame * 1000 / 60);
      context_->Tasks().Run(0);
      most = std::max<size_t>(most, emitter.System().GetParticleCount());
    }
    EXPECT_GT(most, 0u) << effect;
    EXPECT_LE(static_cast<int>(most), emitter.System().Collection().Capacity()) << effect;
    emitter.Stop();
    // After Stop, at most 481 more frames run (181 to 661, eight seconds), and the loop ends early
    // once the emitter is no longer active.
    for (int frame = 181; frame <= 181 + 60 * 8 && emitter.IsActive(); ++frame) {
      Begin();
      emitter.Draw(KIV::Core::IdentityDrawSpec());
      End();
      time.Set(frame * 1000 / 60);
      context_->Tasks().Run(0);
    }
    EXPECT_FALSE(emitter.IsActive()) << effect << " plays out within eight seconds of stopping";
    EXPECT_EQ(log_.Count("Lua error"), 0u) << effect << "\n" << log_.Joined();
    EXPECT_FALSE(log_.Contains("not found")) << effect << "\n" << log_.Joined();
  }
}

}  // namespace
