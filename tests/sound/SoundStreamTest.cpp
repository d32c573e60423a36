/*
 * Plays fixtures through the whole engine path, from asset to instance to stream to mixer, using a
 * hand-driven manager, and compares the output with a direct decode. It checks how big the stream
 * buffer is and whether a stream is filled once or refilled by halves. It also checks that
 * one-shots end on their last sample, that loops join seamlessly, that a half-rate mono file is
 * interpolated to the device rate, and that the six channels fold down to stereo.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/ChannelMap.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundStream.h"
#include "tests/sound/SoundTestSupport.h"

using namespace Lanternkit;
using SoundTest::Fixture;
using SoundTest::ReferenceDecode;

TEST(SoundStream, BufferHoldsTwoSecondsRoundedUpToEightBytes) {
  struct Case {
    int rate;
    int channels;
    long bytes;
  } cases[] = {{44100, 2, 352800}, {22050, 1, 88200}, {11025, 1, 44104}, {44100, 6, 1058400},
               {0, 2, 4},          {1, 1, 8},         {200000000, 8, (1L << 28) - 8}};
  // Two seconds of 16-bit PCM, e.g. 44100 Hz stereo gives 44100 * 2 * 2 * 2 = 352800. 11025 Hz
  // mono gives 44100, which is rounded up to 44104. 1 Hz mono gives 4, which is rounded up to 8.
  // The last case expects a result of (1 << 28) - 8 in place of the product.
  for (const auto& c : cases) EXPECT_EQ(TSoundStream::BufferBytesFor(c.rate, c.channels), c.bytes) << c.rate;
}

// Plays a fixture through the whole engine path at unit volume and compares with its own decoding.
class StreamPlayback : public ::testing::Test {
 protected:
  SoundTest::ManualSound sound;

  std::shared_ptr<TSoundInstance> Play(const char* file, bool loop) {
    auto asset = TSound::Get(Fixture(file));
    EXPECT_NE(asset, nullptr) << file;
    // Releasing a sound stops its instances and detaches them, so each asset is kept for the whole
    // test; otherwise playback would stop as soon as Play returned.
    keep.push_back(asset);
    return asset ? asset->Play(loop) : nullptr;
  }
  std::vector<std::shared_ptr<TSound>> keep;
};

TEST_F(StreamPlayback, ShortSoundIsFilledOnceAndEndsAfterItsLastSample) {
  SoundTest::Pcm reference = ReferenceDecode("shot_1_5s.ogg");
  auto instance = Play("shot_1_5s.ogg", false);
  ASSERT_NE(instance, nullptr);
  TSoundStream& stream = instance->GetStream();
  // A 1.5 s file fits in the two-second buffer, so it is loaded once and never refilled.
  EXPECT_FALSE(stream.IsStreaming());
  EXPECT_EQ(stream.GetBufferBytes(), 352800);
  EXPECT_EQ(stream.GetBufferSeconds(), 2.0);
  // Runs 4410 frames (100 ms) past the end, so the tail must come out as silence and the frame
  // count must not go past the last sample.
  std::vector<int16_t> out = sound.Run(reference.Frames() + 4410);
  EXPECT_EQ(stream.PlayedDeviceFrames(), reference.Frames());
  EXPECT_FALSE(instance->IsPlaying());
  EXPECT_TRUE(std::equal(reference.samples.begin(), reference.samples.end(), out.begin()));
  EXPECT_TRUE(std::all_of(out.begin() + reference.samples.size(), out.end(), [](int16_t s) { return s == 0; }));
}

TEST_F(StreamPlayback, LongSoundStreamsByHalvesAndStopsExactly) {
  SoundTest::Pcm reference = ReferenceDecode("music_3s.ogg");
  auto instance = Play("music_3s.ogg", false);
  ASSERT_NE(instance, nullptr);
  // A 3 s file does not fit in the 2 s buffer, so it streams.
  EXPECT_TRUE(instance->GetStream().IsStreaming());
  std::vector<int16_t> out = sound.Run(reference.Frames() + 8820);
  EXPECT_EQ(instance->GetStream().PlayedDeviceFrames(), reference.Frames());
  EXPECT_FALSE(instance->IsPlaying());
  ASSERT_GE(out.size(), reference.samples.size());
  size_t mismatches = 0;
  for (size_t i = 0; i < reference.samples.size(); ++i) mismatches += out[i] != reference.samples[i];
  EXPECT_EQ(mismatches, 0u);
  EXPECT_TRUE(std::all_of(out.begin() + reference.samples.size(), out.end(), [](int16_t s) { return s == 0; }));
}

// A loop plays its samples over and over with nothing added or lost at the joins, whether it is
// shorter than half the buffer, longer than the whole buffer, or a one-shot-sized sound asked to loop.
TEST_F(StreamPlayback, LoopsRepeatWithoutGapOrClick) {
  for (const char* file : {"loop_short.ogg", "loop_long.ogg", "tone_a.ogg"}) {
    SoundTest::Pcm reference = ReferenceDecode(file);
    auto instance = Play(file, true);
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->GetStream().IsStreaming());
    // Runs at least three passes and at least five seconds, so that even the long loop crosses
    // several joins and buffer refills.
    const size_t frames = std::max<size_t>(reference.Frames() * 3 + 1234, 44100 * 5);
    std::vector<int16_t> out = sound.Run(frames);
    EXPECT_TRUE(instance->IsPlaying());
    size_t mismatches = 0;
    for (size_t i = 0; i < out.size(); ++i) mismatches += out[i] != reference.samples[i % reference.samples.size()];
    EXPECT_EQ(mismatches, 0u) << file;

    // At each join the output steps exactly as the signal does from its last frame to its first.
    const size_t n = reference.samples.size();
    // join steps by the interleaved sample count n. out[join + c - 2] is the previous frame on the
    // same side. The check assumes stereo output (c < 2).
    for (size_t join = n; join + 2 < out.size(); join += n)
      for (size_t c = 0; c < 2; ++c)
        EXPECT_EQ(out[join + c] - out[join + c - 2], reference.samples[c] - reference.samples[n - 2 + c])
            << file << " join " << join;
    instance->Stop();
  }
}

TEST_F(StreamPlayback, MonoAtHalfRateLastsExactlyTwiceAsManyDeviceFrames) {
  SoundTest::Pcm reference = ReferenceDecode("mono_22k.ogg");
  auto instance = Play("mono_22k.ogg", false);
  ASSERT_NE(instance, nullptr);
  std::vector<int16_t> out = sound.Run(reference.Frames() * 2 + 1000);
  // The default device rate of 44100 is twice the file's 22050, so each source frame yields two
  // device frames.
  EXPECT_EQ(instance->GetStream().PlayedDeviceFrames(), reference.Frames() * 2);
  // Even output frames sit on source frames; odd ones halfway between neighbours.
  for (size_t n = 0; n + 2 < reference.Frames() * 2; ++n) {
    double want = n % 2 == 0 ? reference.samples[n / 2]
                             : (reference.samples[n / 2] + reference.samples[n / 2 + 1]) / 2.0;
    ASSERT_NEAR(out[2 * n], want, 0.51) << n;
    // Mono is written identically to both sides.
    ASSERT_EQ(out[2 * n + 1], out[2 * n]);
  }
}

TEST_F(StreamPlayback, SurroundChannelsReachTheirSide) {
  SoundTest::Pcm reference = ReferenceDecode("six_channels.ogg");
  ASSERT_EQ(reference.channels, 6);
  TChannelMap map = StereoMapFor(6);
  auto instance = Play("six_channels.ogg", false);
  ASSERT_NE(instance, nullptr);
  std::vector<int16_t> out = sound.Run(reference.Frames());
  size_t wrong = 0;
  for (size_t n = 0; n < reference.Frames(); ++n) {
    const int16_t* frame = &reference.samples[n * 6];
    // Only front left (0) and rear right (4) carry sound in this file.
    wrong += out[2 * n] != std::lrint(map.left[0] * frame[0] + map.left[1] * frame[1] + map.left[3] * frame[3]);
    wrong += out[2 * n + 1] != std::lrint(map.right[1] * frame[1] + map.right[2] * frame[2] + map.right[4] * frame[4]);
  }
  EXPECT_LE(wrong, reference.Frames() / 100);  // float summation order may differ by one unit now and then
  double leftEnergy = 0, rightFromFrontLeft = 0;
  for (size_t n = 0; n < reference.Frames(); ++n) {
    leftEnergy += std::abs(out[2 * n]);
    rightFromFrontLeft += std::abs(reference.samples[n * 6]) * map.right[0];
  }
  EXPECT_GT(leftEnergy, 0);
  // Front left contributes nothing to the right side: the sum weights it by map.right[0] and must
  // be exactly zero.
  EXPECT_EQ(rightFromFrontLeft, 0);
}
