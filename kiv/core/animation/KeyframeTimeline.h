// The keys of one animation in frame order (always at least one) and the evaluation of every
// channel at any frame: the value of the last key that carries the channel, eased toward the next
// one by the key's tween.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Types.h"
#include "kiv/core/animation/Keyframe.h"

namespace KIV::Core::Tweening {

class KeyframeTimeline {
 public:
  // One default key at frame 0.
  KeyframeTimeline();
  // Keys in the order given: the first key at a frame wins, keys at frame 0 are completed with the
  // channel defaults, and an empty list gives one default key at frame 0.
  explicit KeyframeTimeline(std::vector<Keyframe> keyframes);
  KeyframeTimeline(KeyframeTimeline&&) = default;
  KeyframeTimeline& operator=(KeyframeTimeline&&) = default;

  // The last key's frame + 1.
  int FrameCount() const { return keyframes_.back().frame + 1; }
  const std::vector<Keyframe>& Keyframes() const { return keyframes_; }

  // The last key at or before the frame that carries the channel (the first key when none does);
  // null past the end.
  const Keyframe* KeyframeAtOrBefore(int frame, int channel) const;
  // The first key after the frame that carries the channel, or null.
  const Keyframe* KeyframeAfter(int frame, int channel) const;

  // Channels 1 to 10.
  float ValueAt(int frame, int channel) const;
  std::optional<Lanternkit::TColor> ColorAt(int frame) const;
  std::optional<FractionRect> SourceRectAt(int frame) const;

  // Turns an angle change by the key's rule: shortest way, or the positive or negative way with
  // extra full turns.
  static float AdjustAngleChange(float change, int rotateDirection, int rotateTimes);

 private:
  // The value at `frame` given the start value `start` of key `key`.
  float EaseFrom(int frame, const Keyframe& key, float start, int channel) const;
  // Eased fraction 0..1 from `key` toward the next key carrying `channel`; false to hold the key.
  bool BlendFraction(int frame, const Keyframe& key, int channel, float& fraction, const Keyframe*& next) const;

  std::vector<Keyframe> keyframes_;
  struct PendingLevel {
    int frame;
    const Keyframe* key;
  };
  mutable std::vector<PendingLevel> pending_;
};

}  // namespace KIV::Core::Tweening
