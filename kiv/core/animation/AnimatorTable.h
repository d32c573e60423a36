// Reading keyframe animations from script tables: the animator's keys, the keyframes and their
// tweens. Missing or wrongly typed keys take their defaults; unknown tween types are skipped.
#pragma once

#include <memory>

#include "kiv/core/animation/Animator.h"
#include "kiv/core/animation/KeyframeTimeline.h"

namespace Lanternkit {
class TLuaTable;
}

namespace KIV::Core::Tweening {

// Frames beyond this are clamped: a keyframe index far out of range must not make a timeline of
// billions of frames.
inline constexpr int kMaxKeyframeFrame = 10000000;

AnimatorSettings ReadAnimatorSettings(const Lanternkit::TLuaTable& table);
// The "keyframes" list, frames = trunc(index x multiplier).
KeyframeTimeline ReadKeyframeTimeline(const Lanternkit::TLuaTable& table, double multiplier);
// One keyframe; its "tweens" are read by the tween classes' own reader.
Keyframe ReadKeyframe(const Lanternkit::TLuaTable& table, double multiplier);

}  // namespace KIV::Core::Tweening
