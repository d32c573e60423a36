// The built-in fade-out: alpha from 1 at frame 0 to 0 at frame 8 along "Sine::easeOut".
#pragma once

#include "kiv/core/animation/KeyframeTimeline.h"

namespace KIV::Core::Tweening {

KeyframeTimeline MakeFadeOutTimeline();

}  // namespace KIV::Core::Tweening
