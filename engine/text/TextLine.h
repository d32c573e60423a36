// The laid-out form of a text: lines of styled runs with their glyphs placed.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/text/MiniVecFont.h"

namespace Lanternkit {

// One style over a range of characters.
struct TTextRun {
  std::shared_ptr<TMiniVecFont> font;
  bool fallback = false;  // the characters were missing from the face and come from the fallback font
  float scale = 0;        // quarter pixels per font unit
  int size = 0;
  float baseline = 0;  // pixels below the line top
  TColor color;
  bool bold = false, italic = false, underline = false;
  TColor outlineColor{0, 0, 0, 1};
  int outlineWidth = 0;
  TString linkId;
  int firstChar = 0, lastChar = -1;  // byte range in the text, inclusive
  float startX = 0;                  // quarter pixels from the line's origin
  float endX = 0;                    // quarter pixels: where the run's last glyph ends
  int tabStop = -1;                  // pixels, for a run that starts at a "tab"
  bool afterAlignmentChange = false;
  size_t firstGlyph = 0, glyphCount = 0;  // range in the line's glyphs
};

struct TPlacedGlyph {
  const TGlyph* glyph = nullptr;  // owned by the run's font
  float x = 0;                    // quarter pixels from the line's origin
};

struct TTextLine {
  std::vector<TTextRun> runs;
  std::vector<TPlacedGlyph> glyphs;
  float height = 0;        // pixels: the largest size on the line plus "br" padding
  float width = 0;         // pixels: the widest run end
  float originX = 0;       // pixels: where the line starts in the box
  float originOffset = 0;  // pixels the alignment moved the line right of the left placement
  int alignment = 0;       // 0 left, 1 centre, 2 right
  // Horizontal extent of the drawn glyphs (strokes included), pixels from originX; empty when
  // inkRight < inkLeft.
  float inkLeft = 0, inkRight = -1;
};

// Where a "cursor" tag stood.
struct TTextCursor {
  bool present = false;
  size_t line = 0;
  float x = 0;  // quarter pixels from the line's origin
  int size = 0;
  TColor color;
};

}  // namespace Lanternkit
