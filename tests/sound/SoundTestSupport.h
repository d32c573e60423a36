// Shared pieces of the sound tests: fixture names in the file index, a reference decoder that does not
// go through the engine, and a manager driven by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/sound/SoundManager.h"

namespace SoundTest {

// "sound/<file>" for a file of tests/sound/fixtures, entered in the engine's file index.
std::string Fixture(const std::string& file);

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
  size_t Frames() const { return channels ? samples.size() / channels : 0; }
};
// Decodes a fixture with vorbisfile directly from disk.
Pcm ReferenceDecode(const std::string& file);

// An engine context with a manager that nobody pulls: the test mixes and spools by hand.
class ManualSound {
 public:
  explicit ManualSound(int deviceRate = 44100);
  ~ManualSound();
  Lanternkit::TSoundManager& Manager() { return *manager_; }
  // Mixes frames in steps of 50 ms with a spooler pass before each, as the threads would.
  std::vector<int16_t> Run(size_t frames);

 private:
  Lanternkit::TEngineContext context_;
  std::unique_ptr<Lanternkit::TSoundManager> manager_;
};

}  // namespace SoundTest
