// Streams, instances, sounds and the manager (with its spooler thread and a live audio thread) may go
// away in any order; the tests here also give ThreadSanitizer something to look at.
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundStream.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using SoundTest::Fixture;

namespace {

// The real arrangement: a device (SDL's dummy driver under ctest) and the spooler thread.
std::unique_ptr<TSoundManager> LiveManager() {
  TSoundManagerOptions options;
  options.deviceFrames = 256;
  return std::make_unique<TSoundManager>(options);
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

TEST(SoundShutdown, ManagerFirstLeavesInstancesSilentButSafe) {
  TEngineContext context;
  auto manager = LiveManager();
  auto music = TSound::Get(Fixture("loop_long.ogg"));
  auto effect = TSound::Get(Fixture("tone_a.ogg"), true);
  auto loop = music->Play(true);
  auto shot = effect->Play(false);
  Sleep(120);
  manager.reset();
  EXPECT_EQ(context.soundManager, nullptr);
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_FALSE(shot->IsPlaying());
  loop->Pause(true);
  loop->Stop();
  EXPECT_FALSE(music->StopAll());
  TestSupport::LogCapture log;
  EXPECT_EQ(effect->Play(false), nullptr);
  EXPECT_TRUE(log.Contains("No Sound Manager"));
  loop.reset();
  music.reset();
  effect.reset();  // still holds the one-shot instance
}

TEST(SoundShutdown, SoundFirstStopsItsInstances) {
  TEngineContext context;
  auto manager = LiveManager();
  auto music = TSound::Get(Fixture("music_3s.ogg"));
  auto instance = music->Play(false);
  music->Play(true);  // not kept by the caller
  EXPECT_EQ(manager->StreamCount(), 2u);
  music.reset();
  EXPECT_FALSE(instance->IsPlaying());
  EXPECT_EQ(instance->GetSound(), nullptr);
  instance->Stop();
  EXPECT_EQ(manager->StreamCount(), 1u);
  instance.reset();
  EXPECT_EQ(manager->StreamCount(), 0u);
  EXPECT_EQ(manager->Mixer().VoiceCount(), 0u);
}

TEST(SoundShutdown, InstancesFirstThenManager) {
  TEngineContext context;
  auto manager = LiveManager();
  {
    auto sound = TSound::Get(Fixture("loop_short.ogg"));
    auto a = sound->Play(true), b = sound->Play(false);
    Sleep(60);
  }
  EXPECT_EQ(manager->StreamCount(), 0u);
  manager.reset();
}

// Playing, stopping, pausing and changing volumes from the main thread while the spooler refills and
// the audio thread mixes. A data race here is only reported by ThreadSanitizer (make test-tsan);
// elsewhere the test checks that the work ends with every sound stopped.
TEST(SoundShutdown, MainThreadWorkRacesNothingUnderThreadSanitizer) {
  TEngineContext context;
  auto manager = LiveManager();
  std::vector<std::shared_ptr<TSound>> sounds = {
      TSound::Get(Fixture("loop_short.ogg") + "?group=1"), TSound::Get(Fixture("loop_long.ogg") + "?group=2"),
      TSound::Get(Fixture("tone_a.ogg"), true), TSound::Get(Fixture("music_3s.ogg"))};
  std::vector<std::shared_ptr<TSoundInstance>> held;
  for (int step = 0; step < 120; ++step) {
    auto& sound = sounds[step % sounds.size()];
    if (auto instance = sound->Play(step % 3 == 0)) held.push_back(instance);
    manager->SetGroupVolume(step % 3, (step % 10) / 10.0f);
    if (step % 7 == 0) manager->SetEnabled(step % 14 != 0);
    if (step % 5 == 0 && !held.empty()) {
      held.front()->Stop();
      held.erase(held.begin());
    }
    if (step % 11 == 0) sound->PauseAll(step % 22 == 0);
    if (held.size() > 12) held.erase(held.begin(), held.begin() + 6);
    manager->Idle();
    Sleep(3);
  }
  manager->SetEnabled(true);
  Sleep(120);
  for (auto& sound : sounds) sound->StopAll();
  for (auto& instance : held) EXPECT_FALSE(instance->IsPlaying());
  manager.reset();
  held.clear();
  sounds.clear();
}
