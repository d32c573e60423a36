// Breaks marked-up text into lines of runs: markup, fonts, wrapping and alignment.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/TextLine.h"

namespace Lanternkit {

enum TTextFlags : int {
  kTextCenter = 1,
  kTextRight = 2,
  kTextCenterVertically = 4,
  kTextBottom = 8,
};

struct TLayoutInput {
  std::string_view text;
  TString face;
  int size = 12;
  TColor color;
  int flags = 0;
  int boxWidth = 0;
  bool legacyWrap = false;     // a character that does not fit stays on its line
  bool fixCentering = false;   // a broken line's width leaves out the character moved to the next line
};

struct TLayoutResult {
  std::vector<std::shared_ptr<TTextLine>> lines;
  float height = 0;  // sum of the line heights, pixels
  TTextCursor cursor;
};

TLayoutResult LayOutText(const TLayoutInput& input);

// Scale of a run: quarter pixels per font unit, so that ascent plus descent fill 80% of the size.
float RunScale(const TMiniVecFont& font, int size);

}  // namespace Lanternkit
