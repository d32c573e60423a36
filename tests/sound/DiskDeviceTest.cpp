// Through SDL's disk audio driver: what the engine writes to the device is exactly the offline mix of
// the decoded sounds at their group volumes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/Volume.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using SoundTest::Fixture;
using SoundTest::ReferenceDecode;

namespace {

// Points SDL at the disk driver for one test and back to the dummy driver afterwards.
class DiskAudio {
 public:
  // The variables are set before TSoundManager opens its device, so SDL picks the disk driver and
  // writes the mixed output to file.
  explicit DiskAudio(const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  // The dummy driver is restored so later tests open no real or disk device.
  ~DiskAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
  }
};

// Gives the index of the first nonzero sample, rounded down to an even index to mark the start of
// an interleaved stereo frame: a first nonzero at 7 gives 6.
size_t FirstSound(const std::vector<int16_t>& samples) {
  auto it = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
  return static_cast<size_t>(it - samples.begin()) & ~size_t{1};  // frame aligned
}

}  // namespace

TEST(DiskDevice, TwoOverlappingSoundsMixAtTheirGroupVolumes) {
  TestSupport::TempDir dir;
  const std::string raw = dir / "device.raw";
  std::vector<int16_t> written;
  {
    DiskAudio disk(raw);
    TEngineContext context;
    auto manager = std::make_unique<TSoundManager>();
    ASSERT_TRUE(manager->HasDevice());
    manager->SetGroupVolume(1, 0.8f);
    manager->SetGroupVolume(2, 0.5f);
    // The "?group=" suffix puts each sound in the group whose volume was set above.
    auto a = TSound::Get(Fixture("tone_a.ogg") + "?group=1");
    auto b = TSound::Get(Fixture("tone_b.ogg") + "?group=2");
    ASSERT_TRUE(a && b);
    // Held together, released together: both start in the same mixer pass.
    manager->SetEnabled(false);
    auto ia = a->Play(false), ib = b->Play(false);
    manager->SetEnabled(true);
    // The wait is bounded at 20 seconds, so a voice that never ends fails the test instead of
    // hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((ia->IsPlaying() || ib->IsPlaying()) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ia->IsPlaying());
    EXPECT_FALSE(ib->IsPlaying());
    // A short pause before closing, so frames written after both sounds end reach the file and the
    // final silence check has something to read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    manager.reset();  // closes the device and its file
    std::string bytes = TestSupport::ReadFileBytes(raw);
    // The raw file holds native-order int16 samples, so an odd trailing byte is dropped.
    written.resize(bytes.size() / 2);
    std::memcpy(written.data(), bytes.data(), written.size() * 2);
  }

  SoundTest::Pcm pa = ReferenceDecode("tone_a.ogg"), pb = ReferenceDecode("tone_b.ogg");
  // The gains come through the same volume-to-attenuation-to-gain conversion the engine's group
  // volumes use.
  const float ga = AttenuationToGain(VolumeToAttenuation(0.8f)), gb = AttenuationToGain(VolumeToAttenuation(0.5f));
  std::vector<int16_t> expected(std::max(pa.samples.size(), pb.samples.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    float sum = 0.0f;
    if (i < pa.samples.size()) sum += static_cast<float>(pa.samples[i]) * ga;
    if (i < pb.samples.size()) sum += static_cast<float>(pb.samples[i]) * gb;
    // Each sample is summed, rounded with lrint and clamped to the int16 range, as the mixer is
    // expected to do.
    expected[i] = static_cast<int16_t>(std::clamp(std::lrint(sum), -32768L, 32767L));
  }

  // The device adds leading silence of unknown length, so the streams are lined up at their first
  // sound: written index start - offset matches expected index 0.
  const size_t start = FirstSound(written), offset = FirstSound(expected);
  ASSERT_LT(start, written.size());
  ASSERT_GE(start, offset);
  ASSERT_GE(written.size() - (start - offset), expected.size()) << "the device file ends too early";
  size_t differing = 0;
  int largest = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    int d = std::abs(written[start - offset + i] - expected[i]);
    differing += d != 0;
    largest = std::max(largest, d);
  }
  // The comparison must be exact; the largest difference is reported only to help read a failure.
  EXPECT_EQ(differing, 0u) << "largest difference " << largest;
  // And silence after both have ended.
  for (size_t i = start - offset + expected.size(); i < written.size(); ++i) ASSERT_EQ(written[i], 0) << i;
}
