// The properties a keyframe animation drives. Tween targets use the same numbers plus the group
// numbers (all, x and y, both scales, both skews).
#pragma once

namespace KIV::Core::Tweening {

enum AnimationChannel : int {
  kChannelAll = 0,         // tween target only
  kChannelX = 1,           // offset
  kChannelY = 2,           // offset
  kChannelPosition = 3,    // tween target only: x and y
  kChannelScale = 4,       // tween target only: scaleX and scaleY
  kChannelScaleX = 5,      // factor
  kChannelScaleY = 6,      // factor
  kChannelRotation = 7,    // tween target only: skewX and skewY
  kChannelSkewX = 8,       // added angle (degrees)
  kChannelSkewY = 9,       // added angle (degrees)
  kChannelAlpha = 10,      // factor
  kChannelColor = 11,      // tint
  kChannelSourceRect = 12, // crop
  kChannelCount = 13,
};

// The value of a channel where nothing sets it: 1 for the factors, 0 for the rest.
inline float ChannelDefault(int channel) {
  return channel == kChannelScaleX || channel == kChannelScaleY || channel == kChannelAlpha ? 1.0f : 0.0f;
}

// The group a channel's tween may name instead of the channel itself (0 when none).
inline int ChannelGroup(int channel) {
  switch (channel) {
    case kChannelX:
    case kChannelY:
      return kChannelPosition;
    case kChannelScaleX:
    case kChannelScaleY:
      return kChannelScale;
    case kChannelSkewX:
    case kChannelSkewY:
      return kChannelRotation;
    default:
      return 0;
  }
}

// A crop in fractions of the texture's width and height.
struct FractionRect {
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  bool operator==(const FractionRect&) const = default;
};

}  // namespace KIV::Core::Tweening
