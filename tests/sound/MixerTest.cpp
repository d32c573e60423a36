/*
 * Device-free checks of the sound path: the volume-to-attenuation-to-gain conversions, TMixer's
 * resampling to exact output lengths, gain summing with clipping, waiting on unpublished frames,
 * and the folding of 1 to 8 channels down to stereo. OneShot builds each voice the same way: PCM
 * is copied into the voice's slots without the lock, then published with its end and set running
 * while the mixer lock is held. Mix always writes interleaved stereo int16 frames, so each output
 * frame n is held at indices 2n and 2n + 1.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/ChannelMap.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/Volume.h"

using namespace Lanternkit;

TEST(Volume, AttenuationFollowsTheDecibelMapping) {
  struct Case {
    float volume;
    int attenuation;
  } cases[] = {{0.0f, -10000}, {-1.0f, -10000}, {NAN, -10000}, {1.0f, 0},   {2.0f, 0},
               {0.5f, -2500},  {0.75f, -1250},  {0.1f, -4500},  {0.001f, -4995}};
  for (const auto& c : cases) EXPECT_EQ(VolumeToAttenuation(c.volume), c.attenuation) << c.volume;
  EXPECT_EQ(AttenuationToGain(-10000), 0.0f);
  EXPECT_EQ(AttenuationToGain(0), 1.0f);
  // Attenuation is in hundredths of a decibel: -2000 means -20 dB, which is a gain of 10^(-20/20)
  // = 0.1.
  EXPECT_NEAR(AttenuationToGain(-2000), 0.1f, 1e-7);  // -20 dB
  EXPECT_NEAR(AttenuationToGain(-600), std::pow(10.0f, -0.3f), 1e-7);
}

namespace {

// A voice holding given frames, published as a one-shot.
std::shared_ptr<TMixerVoice> OneShot(TMixer& mixer, int rate, int channels, const std::vector<int16_t>& pcm) {
  size_t frames = pcm.size() / channels;
  auto voice = mixer.AddVoice(rate, channels, frames + 2);
  std::copy(pcm.begin(), pcm.end(), voice->Slot(0));
  auto lock = mixer.Lock();
  // All frames are published, and the end is set at the last of them, so the voice finishes once
  // they have played.
  voice->Publish(frames, frames);
  voice->SetRunning(true);
  return voice;
}

}  // namespace

// Any source rate reaches the device rate with exactly ceil(frames * device / source) frames and
// linear interpolation between neighbours.
TEST(Mixer, ResamplesToExactLengths) {
  struct Case {
    int sourceRate;
    int deviceRate;
    size_t frames;
  } cases[] = {{22050, 44100, 11025}, {44100, 22050, 1001}, {48000, 44100, 4800}, {44100, 48000, 4410},
               {8000, 44100, 333},    {44100, 44100, 777}};
  for (const auto& c : cases) {
    TMixer mixer(c.deviceRate);
    std::vector<int16_t> ramp(c.frames);
    for (size_t i = 0; i < c.frames; ++i) ramp[i] = static_cast<int16_t>(i % 20000);
    auto voice = OneShot(mixer, c.sourceRate, 1, ramp);
    // The expected frame count is a ceiling division: 1001 frames from 44100 to 22050 give 500.5,
    // rounded up to 501.
    const uint64_t expected = (c.frames * static_cast<uint64_t>(c.deviceRate) + c.sourceRate - 1) / c.sourceRate;
    // 500 extra frames are mixed past the expected end to check that silence follows; the buffer
    // is doubled for stereo.
    std::vector<int16_t> out((expected + 500) * 2);
    mixer.Mix(out.data(), static_cast<int>(expected + 500));
    auto lock = mixer.Lock();
    EXPECT_EQ(voice->Produced(), expected) << c.sourceRate << " -> " << c.deviceRate;
    EXPECT_TRUE(voice->Finished());
    // Output frame n sits at source position n * source / device.
    for (uint64_t n = 0; n < expected; n += 97) {
      // For example, going from 44100 to 22050, output frame 97 sits at source position 194.
      double position = static_cast<double>(n) * c.sourceRate / c.deviceRate;
      size_t i = static_cast<size_t>(position);
      double next = i + 1 < c.frames ? ramp[i + 1] : ramp[i];
      double want = ramp[i] + (next - ramp[i]) * (position - i);
      // The ramp wraps at 20000, where interpolating between neighbours is not linear, so those
      // points are skipped.
      if (ramp[i] > next) continue;  // the ramp wraps here
      EXPECT_NEAR(out[2 * n], want, 1.0) << n;
      EXPECT_EQ(out[2 * n], out[2 * n + 1]);  // mono reaches both sides
    }
    for (size_t n = expected; n < expected + 500; ++n) ASSERT_EQ(out[2 * n], 0) << "after the end, frame " << n;
  }
}

TEST(Mixer, SumsVoicesWithTheirGainsAndClips) {
  TMixer mixer(44100);
  std::vector<int16_t> a{1000, -1000, 30000, 20000}, b{500, 500, 30000, -32768};
  auto va = OneShot(mixer, 44100, 2, a);
  auto vb = OneShot(mixer, 44100, 2, b);
  {
    auto lock = mixer.Lock();
    // -602 is about -6.02 dB, a gain of 10^(-0.301), which is roughly 0.5.
    va->SetAttenuation(-602);  // about one half
    vb->SetAttenuation(0);
  }
  std::vector<int16_t> out(4);
  mixer.Mix(out.data(), 2);
  float g = AttenuationToGain(-602);
  EXPECT_EQ(out[0], std::lrint(1000 * g + 500));
  EXPECT_EQ(out[1], std::lrint(-1000 * g + 500));
  // 30000 * g + 30000 is about 45000, so the sum clips to 32767.
  EXPECT_EQ(out[2], 32767);   // clipped
  EXPECT_EQ(out[3], std::lrint(20000 * g - 32768));
}

TEST(Mixer, StarvedVoiceWaitsInsteadOfPlayingStaleData) {
  TMixer mixer(44100);
  // All 100 slots hold 1000, but only 50 frames are published and no end is set, so the rest must
  // not be played.
  auto voice = mixer.AddVoice(44100, 1, 100);
  for (int i = 0; i < 100; ++i) voice->Slot(i)[0] = 1000;
  {
    auto lock = mixer.Lock();
    voice->Publish(50, TMixerVoice::kNoEnd);
    voice->SetRunning(true);
  }
  std::vector<int16_t> out(160);
  mixer.Mix(out.data(), 80);
  // Past the published frames the output is silence rather than the unpublished slot data.
  for (int n = 0; n < 80; ++n) EXPECT_EQ(out[2 * n], n < 50 ? 1000 : 0) << n;
  auto lock = mixer.Lock();
  // The play position stops at the published count, and with no end set the voice does not count
  // as finished.
  EXPECT_EQ(voice->PlayFrame(), 50u);
  EXPECT_FALSE(voice->Finished());
}

TEST(ChannelMap, FoldsSurroundLayoutsToStereo) {
  TChannelMap mono = StereoMapFor(1);
  EXPECT_EQ(mono.left[0], 1.0f);
  EXPECT_EQ(mono.right[0], 1.0f);
  TChannelMap six = StereoMapFor(6);  // FL C FR RL RR LFE
  EXPECT_GT(six.left[0], 0.0f);
  EXPECT_EQ(six.right[0], 0.0f);
  EXPECT_EQ(six.left[4], 0.0f);
  EXPECT_GT(six.right[4], 0.0f);
  EXPECT_FLOAT_EQ(six.left[1], six.right[1]);  // centre on both sides
  EXPECT_EQ(six.left[5] + six.right[5], 0.0f);  // no LFE
  // For every layout from 1 to 8 channels, each side's weights sum to 1.
  for (int channels = 1; channels <= 8; ++channels) {
    TChannelMap map = StereoMapFor(channels);
    float left = 0, right = 0;
    for (int c = 0; c < channels; ++c) {
      left += map.left[c];
      right += map.right[c];
    }
    EXPECT_NEAR(left, 1.0f, 1e-6) << channels;  // never louder than the loudest input
    EXPECT_NEAR(right, 1.0f, 1e-6) << channels;
  }
}
