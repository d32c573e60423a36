/*
 * Builds "MVC4" font files in memory for the text tests. Numbers are written little-endian, and
 * coordinates in units of 1/128. The opcode helpers return byte strings that are joined into
 * outline programs. BuildFont sorts the glyphs by code point and writes a 12-byte header, then one
 * 18-byte record per glyph holding its absolute program offset, then the programs. BoxFont and
 * FallbackFont are ready-made fonts built from rectangle glyphs.
 */
#include "tests/text/TestFonts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace TextTests {

namespace {
void Put16(std::string& out, int v) {
  // The low byte comes first. Masking with 0xFF writes negative values in two's complement, so -1
  // becomes FF FF.
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<int>(v & 0xFFFF));
  Put16(out, static_cast<int>(v >> 16));
}
// One unit is 128 steps; for example, 4.5 becomes 576, with lround rounding halves away from zero.
int Units(double v) { return static_cast<int>(std::lround(v * 128)); }
std::string Point(double x, double y) {
  std::string s;
  Put16(s, Units(x));
  Put16(s, Units(y));
  return s;
}
}  // namespace

std::string Op(int opcode) { return std::string(1, static_cast<char>(opcode)); }
// Appended piece by piece (GCC 12 warns falsely about `std::string + std::string` temporaries here).
static std::string WithPoints(int opcode, std::initializer_list<double> coords) {
  std::string s = Op(opcode);
  // Each x, y pair becomes one 4-byte point after the opcode byte.
  for (auto it = coords.begin(); it != coords.end(); it += 2) s.append(Point(it[0], it[1]));
  return s;
}
std::string MoveTo(double x, double y) { return WithPoints(4, {x, y}); }
std::string LineTo(double x, double y) { return WithPoints(5, {x, y}); }
std::string CurveTo(double cx, double cy, double x, double y) { return WithPoints(6, {cx, cy, x, y}); }
std::string DefineStyle() { return Op(7) + std::string("\x10\x20\x30", 3); }
std::string FillStyle(int n) { return Op(2) + std::string(1, static_cast<char>(n)); }

std::string RectGroup(double x0, double y0, double x1, double y1) {
  // The rectangle is a closed contour in a single group: a move to the first corner and four lines
  // back to it, drawn with fill style 1 of the one style defined.
  return Op(1) + DefineStyle() + FillStyle(1) + MoveTo(x0, y0) + LineTo(x1, y0) + LineTo(x1, y1) + LineTo(x0, y1) +
         LineTo(x0, y0);
}

std::string BuildFont(const std::vector<TestGlyph>& input) {
  std::vector<TestGlyph> glyphs = input;
  std::sort(glyphs.begin(), glyphs.end(), [](const TestGlyph& a, const TestGlyph& b) { return a.codePoint < b.codePoint; });
  std::string out = "MVC4";
  Put16(out, static_cast<int>(glyphs.size()));
  out += std::string(6, '\0');
  std::string programs;
  // Program offsets count from the start of the file. With 3 glyphs, for example, the programs
  // begin at 12 + 54 = 66.
  uint32_t base = static_cast<uint32_t>(12 + 18 * glyphs.size());
  for (const TestGlyph& g : glyphs) {
    Put32(out, g.codePoint);
    for (double v : {g.left, g.right, g.top, g.bottom, g.advance}) Put16(out, Units(v));
    // Each glyph's offset is the base plus the bytes of all the programs written before it.
    Put32(out, base + static_cast<uint32_t>(programs.size()));
    programs += g.program + (g.endOpcode ? Op(8) : std::string());
  }
  return out + programs;
}

// Most glyphs are 4-wide rectangles inset by 0.5 and 6 tall. W is 8 tall and sets the ascent, g
// drops 2 below the baseline, j overhangs both sides, '_' sits below the baseline, the space has
// an empty program, and 0xC9 is 10 tall.
std::string BoxFont() {
  std::vector<TestGlyph> glyphs;
  auto letter = [&](uint32_t cp, double top, double bottom) {
    glyphs.push_back({cp, 0, 5, top, bottom, 5, RectGroup(0.5, top, 4.5, bottom)});
  };
  for (uint32_t c = 'a'; c <= 'z'; ++c)
    if (c != 'g' && c != 'j') letter(c, -6, 0);
  for (uint32_t c = 'A'; c <= 'Z'; ++c)
    if (c != 'W') letter(c, -6, 0);
  for (uint32_t c = '0'; c <= '9'; ++c) letter(c, -6, 0);
  for (uint32_t c : {'<', '>', '\\', '!', '.', ','}) letter(c, -6, 0);
  letter('W', -8, 0);
  letter('g', -4, 2);
  glyphs.push_back({'j', -1, 7, -6, 1, 5, RectGroup(-1, -6, 7, 1)});
  glyphs.push_back({'_', 0, 5, 0, 3, 5, RectGroup(0, 2, 5, 3)});
  glyphs.push_back({' ', 0, 0, 0, 0, 5, ""});
  glyphs.push_back({'-', 0, 3, -3, -2, 3, RectGroup(0.5, -3, 2.5, -2)});
  glyphs.push_back({0xAD, 0, 3, -3, -2, 3, RectGroup(0.5, -3, 2.5, -2)});
  glyphs.push_back({0xC9, 0, 5, -10, 0, 5, RectGroup(0.5, -10, 4.5, 0)});
  return BuildFont(glyphs);
}

std::string FallbackFont() {
  // Only W and 0xE9 are present, each 10 wide; W is 16 tall and 0xE9 reaches 4 below the baseline.
  return BuildFont({{'W', 0, 10, -16, 0, 10, RectGroup(0, -16, 10, 0)},
                    {0xE9, 0, 10, -8, 4, 10, RectGroup(1, -8, 9, 4)}});
}

}  // namespace TextTests
