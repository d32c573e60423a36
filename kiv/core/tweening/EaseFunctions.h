// The standard ease families: Linear, Quadratic, Cubic, Quartic, Quintic, Sine, Exponential, Circular,
// Bounce, Back and Elastic, each with easeIn, easeOut and easeInOut.
#pragma once

#include "kiv/core/tweening/EaseRegistry.h"

namespace KIV::Core::Tweening {

// Registers the 33 standard eases under "Family::method".
void RegisterStandardEases(EaseRegistry& registry);

// The bounce curve the Bounce family is built from.
float BounceOut(float t, float b, float c, float d);

}  // namespace KIV::Core::Tweening
