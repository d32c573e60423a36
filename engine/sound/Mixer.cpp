/*
 * Keeps the voice list under one mutex. Each Mix call sums the voices in float chunks of at most
 * kChunkFrames into a reused accumulator, then rounds and clamps the result to 16 bits.
 */
#include "engine/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Lanternkit {

namespace {
constexpr int kChunkFrames = 1024;  // the accumulator is sized once; longer requests go in chunks
}

// The device rate is kept at 1 or more, because voices divide by it.
TMixer::TMixer(int deviceRate) : deviceRate_(std::max(deviceRate, 1)), accumulator_(2 * kChunkFrames) {}

std::shared_ptr<TMixerVoice> TMixer::AddVoice(int rate, int channels, size_t ringFrames) {
  auto voice = std::make_shared<TMixerVoice>(rate, channels, ringFrames, deviceRate_);
  Guard lock(mutex_);
  voices_.push_back(voice);
  return voice;
}

void TMixer::RemoveVoice(const TMixerVoice* voice) {
  Guard lock(mutex_);
  std::erase_if(voices_, [voice](const auto& v) { return v.get() == voice; });
}

size_t TMixer::VoiceCount() {
  Guard lock(mutex_);
  return voices_.size();
}

void TMixer::Mix(int16_t* out, int frames) {
  Guard lock(mutex_);
  while (frames > 0) {
    int chunk = std::min(frames, kChunkFrames);
    float* acc = accumulator_.data();
    // The chunk is zeroed first, since voices only add into it.
    std::fill(acc, acc + 2 * chunk, 0.0f);
    for (auto& voice : voices_) voice->MixInto(acc, chunk);
    for (int i = 0; i < 2 * chunk; ++i) {
      // Rounds to the nearest value and clamps to the int16 range, so a sum of 40000.4 becomes
      // 32767.
      long sample = std::lrint(acc[i]);
      out[i] = static_cast<int16_t>(std::clamp(sample, -32768L, 32767L));
    }
    out += 2 * chunk;
    frames -= chunk;
  }
}

}  // namespace Lanternkit
