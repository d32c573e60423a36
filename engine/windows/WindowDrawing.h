// Small drawing helpers of the window layer, all through the renderer facade of the current engine
// context (they do nothing outside Begin2d/End2d).
#pragma once

#include "engine/core/Types.h"
#include "engine/windows/Window.h"

namespace Lanternkit {

class TTexture;

// A solid rectangle in screen pixels with normal blending.
void FillScreenRect(const TWindowRect& rect, const TColor& color);
// A frame of `thickness` pixels just inside the rectangle.
void DrawScreenFrame(const TWindowRect& rect, int thickness, const TColor& color);

// How a picture is placed in a window.
struct TPictureLook {
  float scaleX = 1, scaleY = 1;
  float alpha = 1;
  float rotationDegrees = 0;  // about the picture's centre
  bool mirrorX = false, mirrorY = false;
};
// The texture with its top-left corner at (x, y) in screen pixels (before rotation).
void DrawPicture(TTexture& texture, float x, float y, const TPictureLook& look);

// UTF-8 text of one code point (nothing for values outside Unicode or surrogates).
TString EncodeUtf8(int codePoint);
// Removes the last UTF-8 character; false when the text is empty.
bool RemoveLastCharacter(TString& text);
// Number of UTF-8 characters.
size_t CountCharacters(const TString& text);

}  // namespace Lanternkit
