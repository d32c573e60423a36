// The software mixer: sums every running voice into 16-bit stereo at the device rate. Mix runs on the
// audio thread; everything that touches a voice's state takes the mixer lock, which is only ever held
// for short bookkeeping, never while decoding.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/sound/MixerVoice.h"

namespace Lanternkit {

class TMixer {
 public:
  explicit TMixer(int deviceRate);
  TMixer(const TMixer&) = delete;
  TMixer& operator=(const TMixer&) = delete;

  int DeviceRate() const { return deviceRate_; }

  // A new voice in the mix list, not yet running.
  std::shared_ptr<TMixerVoice> AddVoice(int rate, int channels, size_t ringFrames);
  void RemoveVoice(const TMixerVoice* voice);
  size_t VoiceCount();

  // Overwrites out with frames of interleaved stereo.
  void Mix(int16_t* out, int frames);

  // Voice state changes are made with this held.
  using Guard = std::unique_lock<std::mutex>;
  Guard Lock() { return Guard(mutex_); }

 private:
  int deviceRate_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<TMixerVoice>> voices_;
  std::vector<float> accumulator_;
};

}  // namespace Lanternkit
