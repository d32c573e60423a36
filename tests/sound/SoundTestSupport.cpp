/*
 * Provides helpers for the sound tests. Fixture maps a logical "sound/" name to a source-tree file
 * in the engine's file index. ReferenceDecode decodes a fixture straight from disk with vorbisfile
 * as the ground truth. ManualSound replaces the device and spooler threads, alternating one Update
 * with one Mix call.
 */
#include "tests/sound/SoundTestSupport.h"

#include <algorithm>

#include <vorbis/vorbisfile.h>

#include "engine/assets/FileSystem.h"
#include "tests/support/TestSupport.h"

namespace SoundTest {

std::string Fixture(const std::string& file) {
  std::string logical = "sound/" + file;
  // The mapping is entered on every call, so a test can use a fixture without any setup of its
  // own.
  Lanternkit::TFileIndex::Instance().Insert(logical, TestSupport::SourcePath("tests/sound/fixtures/" + file));
  return logical;
}

Pcm ReferenceDecode(const std::string& file) {
  Pcm pcm;
  OggVorbis_File vf;
  std::string path = TestSupport::SourcePath("tests/sound/fixtures/" + file);
  // If the file cannot be opened, the Pcm comes back empty with rate and channels 0, so Frames()
  // is 0.
  if (ov_fopen(path.c_str(), &vf) != 0) return pcm;
  vorbis_info* info = ov_info(&vf, -1);
  pcm.rate = static_cast<int>(info->rate);
  pcm.channels = info->channels;
  char buffer[8192];
  int link = 0;
  for (;;) {
    // Requests little-endian, two-byte, signed samples; n is a byte count, so n / 2 samples are
    // appended.
    long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &link);
    if (n <= 0) break;
    const int16_t* samples = reinterpret_cast<const int16_t*>(buffer);
    pcm.samples.insert(pcm.samples.end(), samples, samples + n / 2);
  }
  ov_clear(&vf);
  return pcm;
}

ManualSound::ManualSound(int deviceRate) {
  Lanternkit::TSoundManagerOptions options;
  options.output = Lanternkit::TSoundOutput::Manual;
  options.spoolerThread = false;
  options.deviceRate = deviceRate;
  manager_ = std::make_unique<Lanternkit::TSoundManager>(options);
}

ManualSound::~ManualSound() = default;

std::vector<int16_t> ManualSound::Run(size_t frames) {
  std::vector<int16_t> out(frames * 2);
  // Each step is a twentieth of the device rate, e.g. 2205 frames at 44100 Hz, which is 50 ms.
  const size_t step = static_cast<size_t>(manager_->Mixer().DeviceRate()) / 20;
  for (size_t done = 0; done < frames;) {
    size_t n = std::min(step, frames - done);
    // The spooler work runs before each mix, so streams are refilled before the mixer consumes
    // them.
    manager_->Update();
    manager_->Mixer().Mix(out.data() + done * 2, static_cast<int>(n));
    done += n;
  }
  return out;
}

}  // namespace SoundTest
