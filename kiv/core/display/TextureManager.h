// Image operations on lockable textures (pixels 0xAARRGGBB), the pieces that soft text shadows and
// other generated pictures are made of: channel remapping through lookup tables, clipping a
// rectangle to a texture, a box blur and copying with an offset. Each locks what it touches and
// answers false when a texture cannot be locked; nothing outside a texture is read or written.
#pragma once

#include <array>
#include <cstdint>

#include "engine/textures/DrawSpec.h"

namespace Lanternkit {
class TTexture;
}

namespace KIV::Core::Texture {

class TextureManager {
 public:
  // A channel's lookup table: the new value of every old value.
  using ChannelTable = std::array<uint8_t, 256>;
  static ChannelTable Identity();
  static ChannelTable Constant(uint8_t value);

  static TextureManager& Instance();

  // Every pixel's alpha, red, green and blue through their tables.
  bool RemapChannels(Lanternkit::TTexture& texture, const ChannelTable& alpha, const ChannelTable& red,
                     const ChannelTable& green, const ChannelTable& blue);
  // The part of `rect` that lies on the texture (empty when none does).
  Lanternkit::TEdgeRect ClipRect(const Lanternkit::TTexture& texture, const Lanternkit::TEdgeRect& rect) const;
  // A box blur of `radius` pixels on all four channels, one pass along the rows and one along the
  // columns; pixels beyond the edges count as transparent black. Radius 0 changes nothing.
  bool BoxBlur(Lanternkit::TTexture& texture, int radius);
  // The source's pixels written into the destination with their top-left corner at (x, y); what
  // falls outside the destination is left out.
  bool Copy(Lanternkit::TTexture& source, Lanternkit::TTexture& destination, int x, int y);

 private:
  TextureManager() = default;
};

}  // namespace KIV::Core::Texture
