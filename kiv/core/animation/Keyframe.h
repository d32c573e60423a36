// One key of a timeline: the channel values it sets, an optional tint and crop, blank (hidden),
// blend mode, how angle changes turn, and the tweens that ease the way to the next key.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Types.h"
#include "kiv/core/animation/AnimationChannels.h"
#include "kiv/core/tweening/Tween.h"

namespace KIV::Core::Tweening {

class Keyframe {
 public:
  Keyframe() = default;
  explicit Keyframe(int frame) : frame(frame) {}
  Keyframe(Keyframe&&) = default;
  Keyframe& operator=(Keyframe&&) = default;

  // Channels 1 to 10.
  void SetValue(int channel, float value);
  bool Sets(int channel) const;
  float Value(int channel) const { return values_[channel]; }

  // Whether the key takes part in the channel's interpolation: it sets the value, it is blank, or
  // one of its tweens targets every channel (channel 0 is carried by every key).
  bool Carries(int channel) const;
  // The tween for the channel: the first naming the channel or its group, else the first naming
  // every channel; null when the key holds its values.
  const Tween* TweenFor(int channel) const;
  // Fills every channel the key does not set with its default (keys at frame 0).
  void CompleteWithDefaults();

  int frame = 0;
  std::optional<Lanternkit::TColor> color;  // alpha always 1
  std::optional<FractionRect> sourceRect;
  bool blank = false;
  int blendMode = 0;
  int rotateDirection = 0;  // 0 shortest way, 1 positive, other negative
  int rotateTimes = 0;      // extra full turns
  std::vector<std::unique_ptr<Tween>> tweens;

 private:
  std::array<float, kChannelCount> values_{};
  uint32_t setMask_ = 0;
};

}  // namespace KIV::Core::Tweening
