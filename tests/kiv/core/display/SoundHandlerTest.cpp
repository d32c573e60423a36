// SoundHandler: a new sound ends the handler's previous one, names come from the game's loaded
// sounds first and otherwise from files loaded once into the handler's cache in the effects group.
#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundManager.h"
#include "kiv/core/display/SoundHandler.h"
#include "tests/particles/ParticleTestSupport.h"

using namespace Lanternkit;
using KIV::Core::SoundHandler;

namespace {

// gLoaded is what the lookup hands back for "click", and gLookups counts every call, so a test can
// check how often the handler asks.
std::shared_ptr<TSound> gLoaded;
int gLookups = 0;
std::shared_ptr<TSound> LoadedSounds(const std::string& name) {
  ++gLookups;
  // Any other name gets null, after which the handler must fall back to loading the name as a
  // file.
  return name == "click" ? gLoaded : nullptr;
}

class SoundHandlers : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    TSoundManagerOptions options;
    // With the spooler thread switched off, no background thread of the sound manager runs during
    // these tests.
    options.output = TSoundOutput::Manual;
    options.spoolerThread = false;
    manager_ = std::make_unique<TSoundManager>(options);
    // The fixture files are registered under audio/fx names, so the handler can load them by those
    // names alone.
    TFileIndex::Instance().Insert("audio/fx/tone.ogg", TestSupport::SourcePath("tests/sound/fixtures/tone_a.ogg"));
    TFileIndex::Instance().Insert("audio/fx/loop.ogg", TestSupport::SourcePath("tests/sound/fixtures/loop_short.ogg"));
  }
  void TearDown() override {
    // The lookup is set on SoundHandler itself rather than on one handler, so it is cleared here
    // or it would carry over into later tests.
    SoundHandler::SetLoadedSoundLookup(nullptr);
    gLoaded.reset();
    manager_.reset();
    ParticleTest::TearDown();
  }
  std::unique_ptr<TSoundManager> manager_;
};

TEST_F(SoundHandlers, ANewSoundEndsThePreviousOne) {
  SoundHandler handler;
  ASSERT_TRUE(handler.Play("audio/fx/tone.ogg"));
  // Fetching the same name in kEffectsGroup must return the sound the handler loaded; its group
  // must read 1000 and it must hold the handler's one instance.
  auto sound = TSound::Get("audio/fx/tone.ogg", false, SoundHandler::kEffectsGroup);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetGroup(), 1000);
  EXPECT_EQ(sound->InstanceCount(), 1u);
  ASSERT_TRUE(handler.Play("audio/fx/tone.ogg"));
  // A second Play of the same file must leave one instance, not two: the first one was ended
  // before the new one started.
  EXPECT_EQ(sound->InstanceCount(), 1u) << "two quick clicks never overlap";
  EXPECT_EQ(handler.PlayingCount(), 1u);
}

TEST_F(SoundHandlers, WithoutStopOthersSoundsOverlap) {
  SoundHandler handler;
  ASSERT_TRUE(handler.Play("audio/fx/tone.ogg", false, false));
  ASSERT_TRUE(handler.Play("audio/fx/loop.ogg", true, false));
  EXPECT_EQ(handler.PlayingCount(), 2u);
  handler.StopAll();
  EXPECT_EQ(handler.PlayingCount(), 0u);
}

TEST_F(SoundHandlers, HandlersStopTheirSoundsWhenDestroyed) {
  auto sound = TSound::Get("audio/fx/loop.ogg", false, SoundHandler::kEffectsGroup);
  {
    SoundHandler handler;
    ASSERT_TRUE(handler.Play("audio/fx/loop.ogg", true));
    EXPECT_EQ(sound->InstanceCount(), 1u);
  }
  // Leaving the block destroys the handler, and the looping instance it started must end with it.
  EXPECT_EQ(sound->InstanceCount(), 0u);
}

TEST_F(SoundHandlers, TheGamesLoadedSoundsComeFirst) {
  gLoaded = TSound::Get("audio/fx/loop.ogg", false, 1000);
  SoundHandler::SetLoadedSoundLookup(&LoadedSounds);
  SoundHandler handler;
  ASSERT_TRUE(handler.Play("click"));
  EXPECT_EQ(gLoaded->InstanceCount(), 1u);
  EXPECT_TRUE(handler.Play("audio/fx/tone.ogg")) << "other names still come from files";
  // The "click" instance from the lookup is ended by the file sound, so the previous sound ends
  // whichever way it was found; two lookups show the lookup is asked for the file name too before
  // falling back.
  EXPECT_EQ(gLoaded->InstanceCount(), 0u);
  EXPECT_EQ(gLookups, 2);
}

TEST_F(SoundHandlers, UnknownNamesPlayNothing) {
  SoundHandler handler;
  EXPECT_FALSE(handler.Play("audio/fx/nothing.ogg"));
  // An empty name is refused like an unknown one and leaves nothing playing.
  EXPECT_FALSE(handler.Play(""));
  EXPECT_EQ(handler.PlayingCount(), 0u);
}

}  // namespace
