// Drawing text into a texture's pixels: the texture is locked, written in the text's write mode
// (replace, blend or accumulate) and unlocked. Header-only, so that the text library itself does not
// depend on the texture service; callers link both.
#pragma once

#include <cstdint>

#include "engine/text/TextGraphic.h"
#include "engine/textures/Texture.h"

namespace Lanternkit {

// The texture's image (not its padding) as a pixel target; false when it cannot be locked.
inline bool DrawTextIntoTexture(const TTextGraphic& text, TTexture& texture, const TTextDrawParams& params) {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  if (!texture.Lock(pixels, pitch) || !pixels) return false;
  TPixelTarget target{reinterpret_cast<uint8_t*>(pixels), texture.GetWidth(), texture.GetHeight(), pitch * 4,
                      TPixelFormat::Argb32};
  text.DrawInto(target, params);
  texture.Unlock();
  return true;
}

}  // namespace Lanternkit
