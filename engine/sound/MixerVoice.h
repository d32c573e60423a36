// One playing buffer of the mixer: a ring of 16-bit PCM in the source's own rate and channel count,
// a play cursor that the mixer advances at the device rate (linear interpolation, exact rational
// stepping so lengths come out exact), a gain and a run state.
//
// Frames are counted on the voice's own timeline from 0; frame f lives in ring slot f % RingFrames().
// The writer (the spooler) fills [Filled(), Filled() + n) while the mixer only reads
// [PlayFrame(), Filled()), so both sides may work at once; the writer then publishes the new end of
// valid data under the mixer lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/sound/ChannelMap.h"

namespace Lanternkit {

class TMixerVoice {
 public:
  static constexpr uint64_t kNoEnd = std::numeric_limits<uint64_t>::max();

  TMixerVoice(int rate, int channels, size_t ringFrames, int deviceRate);

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }
  size_t RingFrames() const { return ringFrames_; }
  // The ring slot of a timeline frame; the writer's side (no lock needed for the free region).
  int16_t* Slot(uint64_t frame) { return ring_.data() + (frame % ringFrames_) * channels_; }

  // --- the rest only with the mixer lock held ---
  uint64_t PlayFrame() const { return playFrame_; }
  uint64_t Filled() const { return filled_; }
  uint64_t End() const { return end_; }
  // Device frames this voice has produced since it started.
  uint64_t Produced() const { return produced_; }
  bool Running() const { return running_; }
  bool Finished() const { return finished_; }
  int Attenuation() const { return attenuation_; }

  void Publish(uint64_t filled, uint64_t end);
  void SetRunning(bool running) { running_ = running && !finished_; }
  void SetAttenuation(int attenuation);
  void Finish() {
    finished_ = true;
    running_ = false;
  }

  // Adds this voice's next frames into a float stereo accumulator.
  void MixInto(float* stereo, int frames);

 private:
  int rate_;
  int channels_;
  int deviceRate_;
  size_t ringFrames_;
  std::vector<int16_t> ring_;
  TChannelMap map_;
  uint32_t stepWhole_;  // rate / deviceRate
  uint32_t stepPart_;   // rate % deviceRate, in 1/deviceRate units
  uint32_t phase_ = 0;  // fraction of a source frame past playFrame_, in 1/deviceRate units
  uint64_t playFrame_ = 0;
  uint64_t filled_ = 0;
  uint64_t end_ = kNoEnd;
  uint64_t produced_ = 0;
  float gain_ = 1.0f;
  int attenuation_ = 0;
  bool running_ = false;
  bool finished_ = false;
};

}  // namespace Lanternkit
