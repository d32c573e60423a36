// TrueType / OpenType to "MVC4" conversion with FreeType (a tool-only dependency).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SunreefFonts {

struct TCodeRange {
  uint32_t first = 0, last = 0;
};

// "32-126,0xA0-0xFF,U+20AC": decimal, 0x or U+ hexadecimal, single code points or ranges.
bool ParseRanges(std::string_view text, std::vector<TCodeRange>& ranges, std::string& error);
// Latin-1, the Windows-1252 extras and common punctuation (curly quotes, dashes, ellipsis, euro, ...).
extern const char* const kDefaultRanges;

struct TConvertOptions {
  std::vector<TCodeRange> ranges;
  double cubicTolerance = 0;  // font units; 0: one thousandth of the em
  bool verify = true;
};

struct TGlyphMismatch {
  uint32_t codePoint = 0;
  long differingPixels = 0;
  long coveredPixels = 0;
};

struct TConvertResult {
  std::string bytes;
  std::string family, style;
  int unitsPerEm = 0;
  int unitsPerFileUnit = 1;  // font units are divided by this to fit 16 bits
  int glyphs = 0;
  std::vector<uint32_t> missing;  // asked for but not in the font
  int contours = 0;
  int groups = 0;
  int glyphsWithSeveralGroups = 0;
  std::vector<TGlyphMismatch> mismatches;  // even-odd groups that do not cover the font's non-zero fill
};

bool ConvertFont(const std::string& path, const TConvertOptions& options, TConvertResult& result, std::string& error);

}  // namespace SunreefFonts
