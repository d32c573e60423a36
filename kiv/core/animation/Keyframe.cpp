/*
 * Keeps one key's channel values with a bitmask of the channels it sets. It also answers whether
 * the key takes part in a channel's interpolation and picks the tween that eases from it.
 */
#include "kiv/core/animation/Keyframe.h"

namespace KIV::Core::Tweening {

void Keyframe::SetValue(int channel, float value) {
  // Channel 0 (all channels) and indices outside the array are ignored, so they never get a stored
  // value or a mask bit.
  if (channel <= kChannelAll || channel >= kChannelCount) return;
  values_[channel] = value;
  setMask_ |= 1u << channel;
}

bool Keyframe::Sets(int channel) const {
  // Tint and crop are not stored in the value array; whether they are set is whether the optionals
  // hold a value.
  if (channel == kChannelColor) return color.has_value();
  if (channel == kChannelSourceRect) return sourceRect.has_value();
  return channel > kChannelAll && channel < kChannelCount && (setMask_ & (1u << channel)) != 0;
}

bool Keyframe::Carries(int channel) const {
  if (channel == kChannelAll || Sets(channel) || blank) return true;
  for (const auto& tween : tweens) {
    if (tween->GetTarget() == kChannelAll) return true;
  }
  return false;
}

const Tween* Keyframe::TweenFor(int channel) const {
  int group = ChannelGroup(channel);
  // The first pass finds a tween naming this channel or its group, in key order. A tween for every
  // channel is used only when no such tween exists, even if it comes earlier in the list.
  for (const auto& tween : tweens) {
    int target = tween->GetTarget();
    if (target == channel || (group != 0 && target == group)) return tween.get();
  }
  for (const auto& tween : tweens) {
    if (tween->GetTarget() == kChannelAll) return tween.get();
  }
  return nullptr;
}

void Keyframe::CompleteWithDefaults() {
  static constexpr int kValueChannels[] = {kChannelX,     kChannelY,     kChannelScaleX, kChannelScaleY,
                                           kChannelSkewX, kChannelSkewY, kChannelAlpha};
  for (int channel : kValueChannels) {
    // Only the seven listed channels get defaults; any other channel stays unset unless the key
    // sets it.
    if (!Sets(channel)) SetValue(channel, ChannelDefault(channel));
  }
  // A missing tint becomes opaque white; a missing crop stays unset.
  if (!color) color = Lanternkit::TColor{1, 1, 1, 1};
}

}  // namespace KIV::Core::Tweening
