/*
 * Tests the sound asset layer. It covers how names become cache keys and groups, how names that
 * fail to open are remembered and logged only once, and how the first streamed playback reuses the
 * loading decoder. It then tests how a sound's instances interact with the manager's volumes, its
 * enabled and active states, and stopping and releasing. Most tests run under the SoundAsset
 * fixture, whose ManualSound supplies a manager mixed by hand. The fixture clears the remembered
 * failures before each test so that each test's log lines appear afresh.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/assets/FileSystem.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundStream.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using SoundTest::Fixture;

class SoundAsset : public ::testing::Test {
 protected:
  // Failed names are remembered across Get calls; clearing them keeps one test's failures from
  // muting another test's log lines.
  void SetUp() override { TSound::ForgetMissing(); }
  SoundTest::ManualSound sound;
};

TEST_F(SoundAsset, GroupComesFromTheNameAndMakesTheCacheKey) {
  std::string file = Fixture("tone_b.ogg");
  auto grouped = TSound::Get(file + "?group=2", false, 0);
  ASSERT_NE(grouped, nullptr);
  EXPECT_EQ(grouped->GetFileName(), file);
  EXPECT_EQ(grouped->GetGroup(), 2);
  // The key joins the file name, the in-memory flag as 0 or 1, and the group with semicolons.
  EXPECT_EQ(TSound::CacheKey(file, false, 2), file + ";0;2");
  EXPECT_EQ(TAssetManager::Instance().FindAs<TSound>(file + ";0;2"), grouped);
  // A group in the name's query wins over the group argument, so asking with argument 5 still
  // finds the cached group-2 entry.
  EXPECT_EQ(TSound::Get(file + "?group=2", false, 5), grouped);  // cached
  // The group may sit anywhere in the query and may be negative.
  EXPECT_EQ(TSound::Get(file + "?volume=1&group=-3", false, 0)->GetGroup(), -3);

  auto plain = TSound::Get(file, true, 4);
  EXPECT_EQ(plain->GetGroup(), 4);
  EXPECT_TRUE(plain->IsInMemory());
  EXPECT_NE(plain, grouped);
  // A query with no group key leaves the argument, 7, as the group.
  EXPECT_EQ(TSound::Get(file + "?loud", false, 7)->GetGroup(), 7);

  auto instance = grouped->Play(false);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->GetStream().GetGroup(), 2);
}

TEST_F(SoundAsset, EmptyNamesGiveNothingQuietly) {
  TestSupport::LogCapture log;
  EXPECT_EQ(TSound::Get(""), nullptr);
  // A name made only of a query has an empty file part and is refused just as silently as an empty
  // name.
  EXPECT_EQ(TSound::Get("?group=1"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

// A name that cannot be opened is logged once, answered null from then on without another attempt,
// and leaves no entry in the asset cache.
TEST_F(SoundAsset, MissingAndDamagedFilesAreRememberedAndLoggedOnce) {
  struct Case {
    std::string name;
    const char* line;
  } cases[] = {
      {"sound/no_such_sound.ogg", "TSound::Get: No valid sound file found: sound/no_such_sound.ogg"},
      {Fixture("damaged.ogg"), "OGG file could not be opened"},
      {Fixture("not_a_sound.ogg"), "OGG file could not be opened"},
      {Fixture("truncated.ogg"), "OGG file could not be opened"},
  };
  for (const auto& c : cases) {
    TestSupport::LogCapture log;
    size_t live = TAssetManager::Instance().LiveCount();
    // Three rounds times two modes make six calls, but only two log lines are expected, one for
    // the streamed key and one for the in-memory key.
    for (int attempt = 0; attempt < 3; ++attempt) {
      EXPECT_EQ(TSound::Get(c.name, false, 1), nullptr) << c.name;
      EXPECT_EQ(TSound::Get(c.name, true, 1), nullptr) << c.name;
    }
    ASSERT_EQ(log.Lines().size(), 2u) << log.Joined();  // once per key: streamed and in memory
    EXPECT_EQ(log.Lines()[0], c.line);
    EXPECT_EQ(TAssetManager::Instance().Find(TSound::CacheKey(c.name, false, 1)), nullptr);
    // Failed loads leave the asset manager's live count where it was.
    EXPECT_EQ(TAssetManager::Instance().LiveCount(), live);
  }
}

// A streamed sound's first playback decodes with the decoder that read the format when the sound was
// loaded; only later playbacks open the file again (and find it gone here).
TEST_F(SoundAsset, FirstStreamedPlaybackReusesTheLoadingDecoder) {
  TestSupport::TempDir dir;
  // A copy in a temporary directory can be deleted without touching the fixture; the index maps
  // the logical name to the copy.
  std::filesystem::copy_file(TestSupport::SourcePath("tests/sound/fixtures/tone_b.ogg"), dir / "tone_b.ogg");
  TFileIndex::Instance().Insert("sound/moving_tone.ogg", dir / "tone_b.ogg");
  auto data = [] {
    TSoundOpenFailure failure = TSoundOpenFailure::None;
    // false opens the sound streamed; the failure kind is not examined here.
    return TSoundData::Open("sound/moving_tone.ogg", false, failure);
  }();
  ASSERT_NE(data, nullptr);
  // The file is removed after loading, so only a decoder that is already open can still read it.
  std::filesystem::remove(dir / "tone_b.ogg");

  auto first = data->NewSource();
  ASSERT_NE(first, nullptr);
  std::vector<char> pcm(4096);
  EXPECT_EQ(first->Read(0, pcm.data(), static_cast<long>(pcm.size())), static_cast<long>(pcm.size()));
  // A second source would have to reopen the removed file, so it comes back null.
  EXPECT_EQ(data->NewSource(), nullptr);
}

TEST(SoundWithoutManager, PlayAsksForDataAndAManager) {
  TSound::ForgetMissing();
  // No ManualSound and no other manager exists in this test.
  auto asset = TSound::Get(Fixture("tone_a.ogg"));  // loading needs no manager
  ASSERT_NE(asset, nullptr);
  TestSupport::LogCapture log;
  EXPECT_EQ(asset->Play(false), nullptr);
  // A sound constructed directly with null data can be made but not played.
  auto empty = std::make_shared<TSound>("sound/none.ogg", 0, false, nullptr);
  EXPECT_EQ(empty->Play(false), nullptr);
  // The log lines appear in call order: first the manager check, then the missing data.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"No Sound Manager", "Play of uninitialized sound"}));
}

TEST_F(SoundAsset, VolumesReachEveryStream) {
  TSoundManager& manager = sound.Manager();
  auto effects = TSound::Get(Fixture("tone_a.ogg") + "?group=1");
  auto music = TSound::Get(Fixture("loop_long.ogg") + "?group=2");
  auto a = effects->Play(false), b = music->Play(true);
  EXPECT_EQ(a->GetStream().GetAttenuation(), 0);
  manager.SetGroupVolume(2, 0.5f);
  // Group 2's volume of 0.5 turns into an attenuation of -2500; group 1 has no volume of its own
  // and stays at 0.
  EXPECT_EQ(a->GetStream().GetAttenuation(), 0);  // group 1 has no entry: it follows the master
  EXPECT_EQ(b->GetStream().GetAttenuation(), -2500);
  manager.SetMasterVolume(0.5f);
  // A group's volume is multiplied by the master: 0.5 * 0.5 = 0.25 for group 2, which maps to
  // -3750. Group 9 has no entry, so it reports the master's 0.5.
  EXPECT_FLOAT_EQ(manager.GetVolume(2), 0.25f);
  EXPECT_FLOAT_EQ(manager.GetVolume(9), 0.5f);
  EXPECT_EQ(a->GetStream().GetAttenuation(), -2500);
  EXPECT_EQ(b->GetStream().GetAttenuation(), -3750);
  manager.SetMasterVolume(0.0f);
  EXPECT_EQ(a->GetStream().GetAttenuation(), -10000);
  EXPECT_EQ(b->GetStream().GetAttenuation(), -10000);
  auto late = effects->Play(false);
  // A stream created while the master is at zero starts at -10000, so it is silent from its first
  // frame.
  EXPECT_EQ(late->GetStream().GetAttenuation(), -10000);  // set before it starts
  std::vector<int16_t> out = sound.Run(4410);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
}

TEST_F(SoundAsset, DisabledManagerHoldsStreamsUntilEnabled) {
  TSoundManager& manager = sound.Manager();
  auto asset = TSound::Get(Fixture("loop_short.ogg"));
  auto playing = asset->Play(true);
  auto paused = asset->Play(true);
  paused->Pause(true);
  manager.SetEnabled(false);
  auto waiting = asset->Play(true);
  EXPECT_NE(waiting, nullptr);
  // Playing while the manager is disabled creates the stream without starting it, yet the instance
  // still counts as playing.
  EXPECT_FALSE(waiting->GetStream().IsRunning());  // created but not started
  EXPECT_FALSE(playing->GetStream().IsRunning());
  EXPECT_TRUE(waiting->IsPlaying());
  sound.Run(4410);
  // Mixing while disabled consumes none of the waiting stream's frames.
  EXPECT_EQ(waiting->GetStream().PlayedDeviceFrames(), 0u);

  manager.SetEnabled(true);
  EXPECT_TRUE(waiting->GetStream().IsRunning());
  EXPECT_TRUE(playing->GetStream().IsRunning());
  EXPECT_FALSE(paused->GetStream().IsRunning());  // the caller's own pause stays
  sound.Run(441);
  // Re-enabling starts the waiting stream from its beginning, so exactly the 441 mixed frames have
  // been played.
  EXPECT_EQ(waiting->GetStream().PlayedDeviceFrames(), 441u);

  // Deactivating halts running streams, and reactivating resumes them.
  manager.Activate(false);
  EXPECT_FALSE(playing->GetStream().IsRunning());
  manager.Activate(true);
  EXPECT_TRUE(playing->GetStream().IsRunning());
}

TEST_F(SoundAsset, StopAllAndPauseAllReportAndForget) {
  auto asset = TSound::Get(Fixture("tone_b.ogg"));
  auto first = asset->Play(false);
  auto second = asset->Play(true);
  EXPECT_EQ(asset->InstanceCount(), 2u);
  asset->PauseAll(true);
  EXPECT_TRUE(first->IsPaused());
  EXPECT_FALSE(second->IsPlaying());
  // Paused instances do not count as playing, so StopAll reports false, yet it still forgets them.
  EXPECT_FALSE(asset->StopAll());  // paused ones are not playing
  EXPECT_EQ(asset->InstanceCount(), 0u);

  auto third = asset->Play(false);
  EXPECT_TRUE(asset->StopAll());
  // The first StopAll stopped a playing instance and returns true; the second finds none left.
  EXPECT_FALSE(asset->StopAll());
  EXPECT_FALSE(third->IsPlaying());
}

TEST_F(SoundAsset, InstanceStopForgetsItAndReleaseFreesTheStream) {
  auto asset = TSound::Get(Fixture("tone_b.ogg"));
  size_t before = sound.Manager().StreamCount();
  auto instance = asset->Play(false);
  EXPECT_EQ(sound.Manager().StreamCount(), before + 1);
  instance->Stop();
  EXPECT_EQ(asset->InstanceCount(), 0u);
  EXPECT_FALSE(instance->IsPlaying());
  // Stop detaches the instance from the sound, but its stream lives until the last shared pointer
  // is released.
  EXPECT_EQ(sound.Manager().StreamCount(), before + 1);  // the caller still holds it
  instance.reset();
  EXPECT_EQ(sound.Manager().StreamCount(), before);
  EXPECT_EQ(sound.Manager().Mixer().VoiceCount(), 0u);
}

TEST_F(SoundAsset, UnkeptPlaybackPlaysToItsEndAndIsThenDropped) {
  auto asset = TSound::Get(Fixture("tone_a.ogg"));
  asset->Play(false);  // fire and forget
  EXPECT_EQ(asset->InstanceCount(), 1u);
  std::vector<int16_t> out = sound.Run(44100);
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](int16_t s) { return s != 0; }));
  // The new Play removes the finished instance, and the new instance is stopped at once. Releasing
  // that temporary leaves neither instances nor streams.
  asset->Play(false)->Stop();  // the next Play sweeps the finished one away
  EXPECT_EQ(asset->InstanceCount(), 0u);
  EXPECT_EQ(sound.Manager().StreamCount(), 0u);
}
