/*
 * Serialises glyphs into one byte string: a 12-byte header, one 18-byte record per glyph sorted by
 * code point, then each glyph's outline program, each record holding the absolute offset of its
 * program.
 */
#include "tools/fonts/Mvc4Writer.h"

#include <algorithm>
#include <cmath>

namespace SunreefFonts {

namespace {
void Put16(std::string& out, int v) {
  // Values are clamped to what fits in either signed or unsigned 16 bits and written low byte
  // first; -1 becomes FF FF.
  v = std::clamp(v, -32768, 65535);
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, static_cast<int>(v & 0xFFFF));
  Put16(out, static_cast<int>(v >> 16));
}
int Coord(double v) { return std::clamp(static_cast<int>(std::lround(v)), -32768, 32767); }
void PutPoint(std::string& out, TVec p) {
  Put16(out, Coord(p.x));
  Put16(out, Coord(p.y));
}

std::string OutlineProgram(const TGlyphOut& glyph) {
  std::string program;
  for (const auto& group : glyph.groups) {
    program += '\x01';                        // new shape group
    program += std::string("\x07\xff\xff\xff", 4);  // its one style
    program += std::string("\x02\x01", 2);    // edges fill with that style
    for (const TOutlineContour& contour : group) {
      program += '\x04';
      PutPoint(program, contour.start);
      for (const TOutlineSegment& s : contour.segments) {
        // A quadratic writes its control point before its end point; a line writes only the end
        // point.
        if (s.quadratic) {
          program += '\x06';
          PutPoint(program, s.control);
        } else {
          program += '\x05';
        }
        PutPoint(program, s.to);
      }
    }
  }
  program += '\x08';
  return program;
}
}  // namespace

std::string WriteMvc4(std::vector<TGlyphOut> glyphs, int unitsPerEm) {
  std::sort(glyphs.begin(), glyphs.end(), [](const TGlyphOut& a, const TGlyphOut& b) { return a.codePoint < b.codePoint; });
  std::string header = "MVC4";
  Put16(header, static_cast<int>(glyphs.size()));
  Put16(header, unitsPerEm);
  Put32(header, 0);
  std::string records, programs;
  // Offsets count from the start of the file: with 2 glyphs the programs begin at 12 + 36 = 48,
  // and the second starts at 48 plus the first program's length.
  uint32_t base = static_cast<uint32_t>(12 + 18 * glyphs.size());
  for (const TGlyphOut& g : glyphs) {
    Put32(records, g.codePoint);
    Put16(records, g.left);
    Put16(records, g.right);
    Put16(records, g.top);
    Put16(records, g.bottom);
    Put16(records, g.advance);
    Put32(records, base + static_cast<uint32_t>(programs.size()));
    programs += OutlineProgram(g);
  }
  return header + records + programs;
}

}  // namespace SunreefFonts
