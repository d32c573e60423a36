// Small "MVC4" fonts built in code, with boxes chosen so that layout figures are easy to predict.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TextTests {

// Byte-program pieces; coordinates in font units (multiplied by 128 in the file).
std::string Op(int opcode);
std::string MoveTo(double x, double y);
std::string LineTo(double x, double y);
std::string CurveTo(double cx, double cy, double x, double y);
std::string DefineStyle();
std::string FillStyle(int n);
// A group with one style and a closed rectangle.
std::string RectGroup(double x0, double y0, double x1, double y1);

struct TestGlyph {
  uint32_t codePoint = 0;
  double left = 0, right = 0, top = 0, bottom = 0, advance = 0;  // font units
  std::string program;                                         // without the closing opcode 8
  bool endOpcode = true;
};

std::string BuildFont(const std::vector<TestGlyph>& glyphs);

// Ascent 8 ("W" top -8), descent 2 ("g" bottom 2): at size 20 one font unit is 1.6 pixels
// (6.4 quarter pixels). Letters and digits advance 5 units; a space advances 5 units; "j" reaches
// right to 7 (2 past its advance) and left to -1; "-" and U+00AD advance 3; U+00C9 is 10 units tall.
std::string BoxFont();
// A font with only "W" and U+00E9 (as the fallback font in tests).
std::string FallbackFont();

}  // namespace TextTests
