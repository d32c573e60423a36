/*
 * Tests the Ogg decoding source and the spooler that pulls from it, with a decoder that bypasses
 * the engine as the reference. Each fixture is opened both streamed from its file and held in
 * memory, and both must give the reference PCM byte for byte. Reads address the PCM by byte offset
 * into the interleaved 16-bit samples, so seeks are plain offsets. Bad, missing and extension-less
 * names check the failure kinds and what gets logged.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/sound/OggDataSource.h"
#include "engine/sound/StreamSpooler.h"
#include "tests/sound/SoundTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using SoundTest::Fixture;
using SoundTest::ReferenceDecode;

namespace {

// Reads from byte 0 until Read returns zero or less, 12000 bytes (6000 samples) at a time; the
// position advances by the bytes returned and n / 2 samples are kept.
std::vector<int16_t> ReadAll(TSoundDataSource& source) {
  std::vector<int16_t> all;
  std::vector<int16_t> chunk(6000);
  int64_t position = 0;
  for (;;) {
    long n = source.Read(position, chunk.data(), static_cast<long>(chunk.size() * 2));
    if (n <= 0) break;
    all.insert(all.end(), chunk.begin(), chunk.begin() + n / 2);
    position += n;
  }
  return all;
}

}  // namespace

TEST(OggDataSource, FileAndMemorySourcesDecodeTheSamePcm) {
  for (const char* file : {"tone_a.ogg", "mono_22k.ogg", "six_channels.ogg"}) {
    SoundTest::Pcm reference = ReferenceDecode(file);
    ASSERT_FALSE(reference.samples.empty()) << file;
    // Streaming from the file and holding the bytes in memory must agree; only the in-memory
    // source exposes shared bytes.
    for (bool streamFromFile : {true, false}) {
      TOggDataSource source;
      ASSERT_TRUE(source.Open(Fixture(file), streamFromFile)) << file;
      EXPECT_EQ(source.GetRate(), reference.rate);
      EXPECT_EQ(source.GetChannels(), reference.channels);
      EXPECT_EQ(source.GetTotalSamples(), static_cast<int64_t>(reference.Frames()));
      // Duration is frames over rate, e.g. 44100 frames at 44100 Hz gives 1.0 s.
      EXPECT_NEAR(source.GetDuration(), static_cast<double>(reference.Frames()) / reference.rate, 1e-6);
      EXPECT_EQ(source.SharedBytes() != nullptr, !streamFromFile);
      EXPECT_EQ(ReadAll(source), reference.samples) << file << (streamFromFile ? " streamed" : " in memory");
    }
  }
}

// A byte position counts interleaved 16-bit samples: in a stereo file frame f starts at byte 4f.
TEST(OggDataSource, SeeksLandOnTheRightFrame) {
  for (const char* file : {"music_3s.ogg", "mono_22k.ogg", "six_channels.ogg"}) {
    SoundTest::Pcm reference = ReferenceDecode(file);
    const size_t channels = reference.channels;
    for (bool streamFromFile : {true, false}) {
      TOggDataSource source;
      ASSERT_TRUE(source.Open(Fixture(file), streamFromFile));
      // Frames are visited out of order and frame 0 comes last, so each read must seek backwards
      // as well as forwards. For six channels, frame 1 is at byte 1 * 6 * 2 = 12.
      for (size_t frame : {reference.Frames() / 2, size_t{1}, reference.Frames() / 3 + 7, size_t{0}}) {
        std::vector<int16_t> got(64 * channels);
        long n = source.Read(static_cast<int64_t>(frame * channels * 2), got.data(), static_cast<long>(got.size() * 2));
        // Each read asks for 64 whole frames and must get all of them, since every chosen frame
        // lies at least 64 frames before the end.
        ASSERT_EQ(n, static_cast<long>(got.size() * 2)) << file << " frame " << frame;
        std::vector<int16_t> want(reference.samples.begin() + frame * channels,
                                  reference.samples.begin() + (frame + 64) * channels);
        EXPECT_EQ(got, want) << file << " frame " << frame;
      }
      std::vector<int16_t> past(16);
      // A read starting exactly at the end of the PCM returns nothing rather than failing.
      EXPECT_EQ(source.Read(static_cast<int64_t>(reference.Frames() * channels * 2), past.data(), 32), 0);
    }
  }
}

TEST(OggDataSource, AddsTheExtensionWhenTheNameHasNone) {
  std::string name = Fixture("tone_b.ogg");
  TOggDataSource source;
  // The name has its last four characters, ".ogg", removed; Open must find the file anyway and
  // report the full name it opened.
  ASSERT_TRUE(source.Open(name.substr(0, name.size() - 4), true));
  EXPECT_EQ(source.OpenedName(), name);
}

TEST(OggDataSource, ReadsMemoryFilesOfTheFileLayer) {
  std::string bytes = TestSupport::ReadFileBytes(TestSupport::SourcePath("tests/sound/fixtures/tone_b.ogg"));
  // The fixture's bytes are registered with the file layer under a name that has no file on disk,
  // so only the memory entry can satisfy Open.
  RegisterMemoryFile("packed/tone_b.ogg", bytes.data(), bytes.size());
  TOggDataSource source;
  ASSERT_TRUE(source.Open("packed/tone_b.ogg", true));
  EXPECT_EQ(ReadAll(source), ReferenceDecode("tone_b.ogg").samples);
  // The name is registered again with no bytes before the local string that holds the data is
  // destroyed.
  RegisterMemoryFile("packed/tone_b.ogg", nullptr, 0);
}

TEST(OggDataSource, BadFilesAreRefusedWithOneLine) {
  struct Case {
    const char* name;
    TSoundOpenFailure failure;
    size_t lines;
  } cases[] = {
      {"damaged.ogg", TSoundOpenFailure::NotDecodable, 1},
      {"not_a_sound.ogg", TSoundOpenFailure::NotDecodable, 1},
      {"truncated.ogg", TSoundOpenFailure::NotDecodable, 1},  // cut short: no length, nothing decodes
      {"missing.ogg", TSoundOpenFailure::NotFound, 0},
  };
  for (const auto& c : cases) {
    for (bool streamFromFile : {true, false}) {
      // The missing name is not passed through Fixture, so it never enters the file index. It must
      // fail as NotFound and log nothing, while the files that do exist log exactly one line.
      std::string name = std::string(c.name) == "missing.ogg" ? "sound/missing.ogg" : Fixture(c.name);
      TestSupport::LogCapture log;
      TOggDataSource source;
      EXPECT_FALSE(source.Open(name, streamFromFile)) << c.name;
      EXPECT_EQ(source.OpenFailure(), c.failure) << c.name;
      EXPECT_EQ(log.Lines().size(), c.lines) << c.name << ": " << log.Joined();
      if (c.lines) {
        EXPECT_EQ(log.Lines()[0], "OGG file could not be opened");
      }
      char buffer[64];
      // A source whose Open failed still answers Read, with zero bytes.
      EXPECT_EQ(source.Read(0, buffer, sizeof buffer), 0);
    }
  }
}

TEST(StreamSpooler, LoopsWrapToTheStartAndOneShotsEnd) {
  SoundTest::Pcm reference = ReferenceDecode("loop_short.ogg");
  auto source = std::make_unique<TOggDataSource>();
  ASSERT_TRUE(source->Open(Fixture("loop_short.ogg"), true));
  TStreamSpooler looping(std::move(source));
  // Asks for two full passes plus 1000 frames, so the looping fill must wrap past the end twice.
  const size_t frames = reference.Frames() * 2 + 1000;
  std::vector<int16_t> out(frames * 2);
  auto result = looping.Fill(out.data(), frames, true);
  EXPECT_EQ(result.frames, frames);
  EXPECT_FALSE(result.ended);
  // out holds two samples per frame, and the reference is indexed modulo its length, so every wrap
  // must restart at sample 0.
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], reference.samples[i % reference.samples.size()]) << i;

  auto once = std::make_unique<TOggDataSource>();
  ASSERT_TRUE(once->Open(Fixture("loop_short.ogg"), true));
  TStreamSpooler oneShot(std::move(once));
  result = oneShot.Fill(out.data(), frames, false);
  // A one-shot fill stops at the file's last frame and reports the end, even though more frames
  // were asked for.
  EXPECT_EQ(result.frames, reference.Frames());
  EXPECT_TRUE(result.ended);
}
