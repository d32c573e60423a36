/*
 * Plays one voice. The constructor clamps its parameters and splits the rate ratio into a whole
 * step and a remainder. Publish records how far the writer has filled and where the sound ends.
 * MixInto reads the ring, interpolates between neighbouring frames and advances the cursor.
 * Reaching the end, in either Publish or MixInto, finishes the voice, and SetRunning cannot
 * restart it afterwards.
 */
#include "engine/sound/MixerVoice.h"

#include <algorithm>

#include "engine/sound/Volume.h"

namespace Lanternkit {

TMixerVoice::TMixerVoice(int rate, int channels, size_t ringFrames, int deviceRate)
    : rate_(std::max(rate, 1)),
      channels_(std::clamp(channels, 1, kMaxSourceChannels)),
      deviceRate_(std::max(deviceRate, 1)),
      ringFrames_(std::max<size_t>(ringFrames, 2)),
      ring_(ringFrames_ * channels_, 0),
      map_(StereoMapFor(channels_)),
      stepWhole_(static_cast<uint32_t>(rate_ / deviceRate_)),
      stepPart_(static_cast<uint32_t>(rate_ % deviceRate_)) {}

void TMixerVoice::Publish(uint64_t filled, uint64_t end) {
  filled_ = filled;
  end_ = end;
  if (playFrame_ >= end_) Finish();
}

void TMixerVoice::SetAttenuation(int attenuation) {
  attenuation_ = attenuation;
  gain_ = AttenuationToGain(attenuation);
}

void TMixerVoice::MixInto(float* stereo, int frames) {
  if (!running_ || finished_) return;
  const float toWeight = 1.0f / static_cast<float>(deviceRate_);
  // The second sample b may only come from a frame that is both filled and before the end;
  // otherwise a is repeated.
  const uint64_t available = std::min(filled_, end_);
  for (int n = 0; n < frames; ++n) {
    if (playFrame_ >= end_) break;
    if (playFrame_ >= filled_) return;  // starved: wait for the spooler, lose nothing
    const int16_t* a = Slot(playFrame_);
    const int16_t* b = playFrame_ + 1 < available ? Slot(playFrame_ + 1) : a;
    // The interpolation weight is phase over deviceRate; at phase 0 the sample is taken as it is.
    const float w = static_cast<float>(phase_) * toWeight;
    float left = 0.0f, right = 0.0f;
    for (int c = 0; c < channels_; ++c) {
      float sample = static_cast<float>(a[c]);
      if (w != 0.0f) sample += (static_cast<float>(b[c]) - sample) * w;
      left += map_.left[c] * sample;
      right += map_.right[c] * sample;
    }
    stereo[2 * n] += left * gain_;
    stereo[2 * n + 1] += right * gain_;
    ++produced_;
    playFrame_ += stepWhole_;
    // For 44100 to 48000 the whole step is 0 and the part is 44100. The second device frame takes
    // phase to 88200, which wraps to 40200 and moves the cursor one source frame.
    phase_ += stepPart_;
    if (phase_ >= static_cast<uint32_t>(deviceRate_)) {
      phase_ -= static_cast<uint32_t>(deviceRate_);
      ++playFrame_;
    }
  }
  if (playFrame_ >= end_) Finish();
}

}  // namespace Lanternkit
