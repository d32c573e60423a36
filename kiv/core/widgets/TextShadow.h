// The soft shadow of a text picture: the picture's coverage blurred and stored as white with
// alpha, so that drawing it tinted gives a shadow of any colour.
#pragma once

#include <memory>

namespace Lanternkit {
class TTexture;
}

namespace KIV::Core {

constexpr int kTextShadowRadius = 7;

// A texture `radius` pixels larger on every side than `picture`, or null when the picture cannot
// be read.
std::shared_ptr<Lanternkit::TTexture> MakeTextShadow(Lanternkit::TTexture& picture, int radius);

}  // namespace KIV::Core
