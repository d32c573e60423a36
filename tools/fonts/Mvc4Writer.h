// Writes glyphs in the engine's "MVC4" vector font format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/fonts/FontGeometry.h"

namespace SunreefFonts {

struct TGlyphOut {
  uint32_t codePoint = 0;
  // File units (font units scaled to fit 16 bits); top is negative above the baseline.
  int left = 0, right = 0, top = 0, bottom = 0, advance = 0;
  // Contours in file units, y down, per shape group (each group is filled even-odd).
  std::vector<std::vector<TOutlineContour>> groups;
};

// Glyphs are written sorted by code point. Bytes 6-7 of the header hold the units per em.
std::string WriteMvc4(std::vector<TGlyphOut> glyphs, int unitsPerEm);

}  // namespace SunreefFonts
