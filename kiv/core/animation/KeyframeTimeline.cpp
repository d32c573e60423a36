/*
 * Evaluates one animation's keys at a given frame. The constructor sorts the keys by frame, drops
 * later duplicates and always leaves at least one key. KeyframeAtOrBefore and KeyframeAfter find
 * the two keys around a frame that carry a channel, and EaseFrom runs the earlier key's tween
 * between their values. ValueAt chains these lookups backward through keys that carry a channel
 * without setting it. ColorAt and SourceRectAt mix tint and crop with an eased fraction, clamped
 * to 0..1.
 */
#include "kiv/core/animation/KeyframeTimeline.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace KIV::Core::Tweening {

namespace {

bool IsAngleChannel(int channel) {
  return channel == kChannelRotation || channel == kChannelSkewX || channel == kChannelSkewY;
}

float Mix(float from, float to, float fraction) {
  return std::clamp(fraction * to + (1.0f - fraction) * from, 0.0f, 1.0f);
}

}  // namespace

KeyframeTimeline::KeyframeTimeline() : KeyframeTimeline(std::vector<Keyframe>{}) {}

KeyframeTimeline::KeyframeTimeline(std::vector<Keyframe> keyframes) {
  std::map<int, Keyframe> byFrame;
  for (Keyframe& key : keyframes) {
    // A negative frame is moved to 0, so it also gets defaults and competes with the other frame-0
    // keys.
    key.frame = std::max(key.frame, 0);
    if (key.frame == 0) key.CompleteWithDefaults();
    byFrame.try_emplace(key.frame, std::move(key));  // the first key at a frame wins
  }
  if (byFrame.empty()) {
    Keyframe key(0);
    key.CompleteWithDefaults();
    byFrame.emplace(0, std::move(key));
  }
  keyframes_.reserve(byFrame.size());
  for (auto& entry : byFrame) keyframes_.push_back(std::move(entry.second));
}

const Keyframe* KeyframeTimeline::KeyframeAtOrBefore(int frame, int channel) const {
  // This check also guarantees that lower_bound below never returns end. For a frame at most the
  // last key's frame, some key has frame >= it.
  if (frame > FrameCount() - 1) return nullptr;
  auto it = std::lower_bound(keyframes_.begin(), keyframes_.end(), frame,
                             [](const Keyframe& key, int f) { return key.frame < f; });
  // If the first key lies past the frame (for example, keys start at frame 5 and frame 2 is asked
  // for), the first key is still returned.
  if (it == keyframes_.begin()) return &*it;
  if (it->frame == frame && it->Carries(channel)) return &*it;
  for (;;) {
    --it;
    // The walk stops at the first key even if it does not carry the channel.
    if (it == keyframes_.begin() || it->Carries(channel)) return &*it;
  }
}

const Keyframe* KeyframeTimeline::KeyframeAfter(int frame, int channel) const {
  auto it = std::upper_bound(keyframes_.begin(), keyframes_.end(), frame,
                             [](int f, const Keyframe& key) { return f < key.frame; });
  for (; it != keyframes_.end(); ++it) {
    if (it->Carries(channel)) return &*it;
  }
  return nullptr;
}

// Example with the shortest way: a change of 270 becomes -90. Turning positive with one extra
// turn, a change of -90 becomes fmod(-90, 360) + 360 = 270, plus 360, giving 630.
float KeyframeTimeline::AdjustAngleChange(float change, int rotateDirection, int rotateTimes) {
  if (rotateDirection == 0) {
    change = std::fmod(change, 360.0f);
    if (change > 180.0f) {
      change -= 360.0f;
    } else if (change < -180.0f) {
      change += 360.0f;
    }
  } else if (rotateDirection == 1) {
    if (change < 0.0f) change = std::fmod(change, 360.0f) + 360.0f;
    change += 360.0f * static_cast<float>(rotateTimes);
  } else {
    if (change > 0.0f) change = std::fmod(change, 360.0f) - 360.0f;
    change -= 360.0f * static_cast<float>(rotateTimes);
  }
  return change;
}

float KeyframeTimeline::EaseFrom(int frame, const Keyframe& key, float start, int channel) const {
  if (frame <= key.frame) return start;
  const Tween* tween = key.TweenFor(channel);
  if (!tween) return start;
  // A tween for all channels pairs with the next key of any kind, because every key carries
  // channel 0. When that key does not set this channel, the change below is 0 and the value holds.
  const Keyframe* next = KeyframeAfter(frame, tween->GetTarget() != kChannelAll ? channel : kChannelAll);
  // The value holds up to a blank next key and does not ease toward it.
  if (!next || next->blank) return start;
  float change = (next->Sets(channel) ? next->Value(channel) : start) - start;
  if (IsAngleChannel(channel)) change = AdjustAngleChange(change, key.rotateDirection, key.rotateTimes);
  return tween->Evaluate(static_cast<float>(frame - key.frame), start, change,
                         static_cast<float>(next->frame - key.frame));
}

// Example with the fade-out at frame 4 on alpha: key 0 sets alpha 1. EaseFrom then finds key 8, so
// the tween is evaluated at time 4 from 1, with a change of -1, over a duration of 8.
float KeyframeTimeline::ValueAt(int frame, int channel) const {
  // A key that carries the channel without setting it starts from where the timeline was the
  // frame before it; walk back to the key that fixes the start, then ease forward level by level.
  pending_.clear();
  float value = ChannelDefault(channel);
  for (;;) {
    const Keyframe* key = KeyframeAtOrBefore(frame, channel);
    if (!key || key->blank) break;  // the default, no easing at this level
    // A frame-0 key that does not set the channel starts from 0, not from the channel default.
    // Other first keys start from the default.
    if (key->Sets(channel) || key->frame == 0 || key == &keyframes_.front()) {
      // A first key past frame 0 that does not set the channel starts from the default.
      float start = key->Sets(channel) ? key->Value(channel) : (key->frame == 0 ? 0.0f : ChannelDefault(channel));
      value = EaseFrom(frame, *key, start, channel);
      break;
    }
    pending_.push_back({frame, key});
    frame = key->frame - 1;  // strictly decreasing: the walk ends
  }
  // The levels were found newest first, so they are replayed oldest first. Each result becomes the
  // start value for the next later key.
  for (auto level = pending_.rbegin(); level != pending_.rend(); ++level) {
    value = EaseFrom(level->frame, *level->key, value, channel);
  }
  return value;
}

bool KeyframeTimeline::BlendFraction(int frame, const Keyframe& key, int channel, float& fraction,
                                     const Keyframe*& next) const {
  if (frame <= key.frame) return false;
  const Tween* tween = key.TweenFor(channel);
  if (!tween) return false;
  next = KeyframeAfter(frame, channel);
  // With no later key carrying the channel, the caller holds the key's own tint or crop.
  if (!next) return false;
  fraction = tween->Evaluate(static_cast<float>(frame - key.frame), 0.0f, 1.0f,
                             static_cast<float>(next->frame - key.frame));
  return true;
}

std::optional<Lanternkit::TColor> KeyframeTimeline::ColorAt(int frame) const {
  const Keyframe* key = KeyframeAtOrBefore(frame, kChannelColor);
  if (!key || !key->color) return std::nullopt;
  float f = 0;
  const Keyframe* next = nullptr;
  // When the next key has no tint, the current key's tint is kept unchanged. The blended tint
  // always has alpha 1.
  if (!BlendFraction(frame, *key, kChannelColor, f, next) || !next->color) return key->color;
  const Lanternkit::TColor& a = *key->color;
  const Lanternkit::TColor& b = *next->color;
  return Lanternkit::TColor{Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), 1.0f};
}

std::optional<FractionRect> KeyframeTimeline::SourceRectAt(int frame) const {
  const Keyframe* key = KeyframeAtOrBefore(frame, kChannelSourceRect);
  if (!key || !key->sourceRect) return std::nullopt;
  float f = 0;
  const Keyframe* next = nullptr;
  if (!BlendFraction(frame, *key, kChannelSourceRect, f, next) || !next->sourceRect) return key->sourceRect;
  const FractionRect& a = *key->sourceRect;
  const FractionRect& b = *next->sourceRect;
  return FractionRect{Mix(a.x1, b.x1, f), Mix(a.y1, b.y1, f), Mix(a.x2, b.x2, f), Mix(a.y2, b.y2, f)};
}

}  // namespace KIV::Core::Tweening
