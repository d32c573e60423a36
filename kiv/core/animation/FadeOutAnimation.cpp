/*
 * Builds the fade-out timeline: a key at frame 0 with alpha 1 and a Sine easeOut tween on every
 * channel, and a key at frame 8 with alpha 0, giving nine frames.
 */
#include "kiv/core/animation/FadeOutAnimation.h"

#include "kiv/core/tweening/FunctionEase.h"

namespace KIV::Core::Tweening {

KeyframeTimeline MakeFadeOutTimeline() {
  std::vector<Keyframe> keys;
  Keyframe opaque(0);
  opaque.SetValue(kChannelAlpha, 1.0f);
  auto ease = std::make_unique<FunctionEase>("Sine", "easeOut");
  // Targeting every channel makes the timeline pair this key with the next key of any kind, so
  // alpha eases over frames 0 to 8.
  ease->SetTarget(kChannelAll);
  opaque.tweens.push_back(std::move(ease));
  keys.push_back(std::move(opaque));
  // This key carries no tween, so from frame 8 on alpha holds at 0.
  Keyframe transparent(8);
  transparent.SetValue(kChannelAlpha, 0.0f);
  keys.push_back(std::move(transparent));
  return KeyframeTimeline(std::move(keys));
}

}  // namespace KIV::Core::Tweening
