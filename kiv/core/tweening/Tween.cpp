/*
 * Defines the virtual destructor of the abstract Tween base out of line.
 */
#include "kiv/core/tweening/Tween.h"

namespace KIV::Core::Tweening {

Tween::~Tween() = default;

}  // namespace KIV::Core::Tweening
