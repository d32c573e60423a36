/*
 * Loads an "MVC4" font from raw bytes: FromBytes caps the file size, ReadTable turns the 12-byte
 * header and 18-byte glyph records into a table sorted by code point, and ComputeMetrics derives
 * the ascent, the descent and each glyph's draw scale. Outlines are not parsed up front. Outline
 * decodes a glyph's byte program on first request into straight edges and caches them in the
 * mutable outlines_ and decoded_ vectors, both indexed by the glyph's table position. The raw
 * bytes stay in bytes_ for the font's lifetime because DecodeOutline reads them lazily.
 */
#include "engine/text/MiniVecFont.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LittleEndian.h"
#include "engine/core/Log.h"

namespace Lanternkit {

namespace {

// Every caller has checked that the bytes are there.
uint16_t U16(const std::string& b, size_t at) { return LoadLE16(b.data() + at); }
// Reinterprets the unsigned 16-bit value as two's complement, so 0xFF80 reads as -128, which is
// -1.0 font unit after scaling.
int16_t S16(const std::string& b, size_t at) { return static_cast<int16_t>(U16(b, at)); }
uint32_t U32(const std::string& b, size_t at) { return LoadLE32(b.data() + at); }

// The header holds the "MVC4" tag and the 16-bit glyph count at offset 4; ReadTable reads none of
// its other bytes.
constexpr size_t kHeaderSize = 12;
// Each record holds the code point (4 bytes), then left, right, top, bottom and advance (2 signed
// bytes each), then the outline offset (4 bytes): 18 in all.
constexpr size_t kRecordSize = 18;
// File coordinates are signed 128ths of a font unit, so a stored 256 reads as 2.0.
constexpr float kUnitsPerFileUnit = 1.0f / 128.0f;
// The highest group number a segment can get; groups past it all share 63.
constexpr int kMaxGroup = 63;

// Opcodes of an outline program, each followed by a fixed number of operand bytes (see `need` in
// DecodeOutline); any other byte, 0 included, ends decoding.
enum Opcode : uint8_t {
  kOpNewGroup = 1,
  kOpFillStyle0 = 2,
  kOpFillStyle1 = 3,
  kOpMoveTo = 4,
  kOpLineTo = 5,
  kOpCurveTo = 6,
  kOpDefineStyle = 7,
  kOpEnd = 8,
};

}  // namespace

std::shared_ptr<TMiniVecFont> TMiniVecFont::FromBytes(std::string name, std::string bytes) {
  // Counts fonts made so far in the process; the first font gets serial 1, so 0 never appears.
  static uint64_t serials = 0;
  std::shared_ptr<TMiniVecFont> font(new TMiniVecFont);
  font->name_ = std::move(name);
  font->serial_ = ++serials;
  // An oversized file is emptied rather than partly read, so ReadTable sees fewer than 6 bytes and
  // the font has no glyphs.
  if (bytes.size() > kMaxFileSize) {
    LogPrintf("Font %s is larger than %zu bytes; it has no glyphs", font->name_.c_str(), kMaxFileSize);
    bytes.clear();
  }
  font->bytes_ = std::move(bytes);
  // Order matters: ComputeMetrics calls Find, which needs the table that ReadTable sorted.
  font->ReadTable();
  font->ComputeMetrics();
  return font;
}

void TMiniVecFont::ReadTable() {
  // The 6-byte minimum covers the tag and the 16-bit count read just below.
  if (bytes_.size() < 6 || bytes_.compare(0, 4, "MVC4") != 0) {
    LogPrintf("Font %s is not an \"MVC4\" font; it has no glyphs", name_.c_str());
    return;
  }
  size_t count = U16(bytes_, 4);
  // The number of whole records after the header; e.g. 100 bytes give (100 - 12) / 18 = 4, so a
  // count of 10 is cut to 4. This keeps every record read below inside bytes_.
  size_t fitting = bytes_.size() < kHeaderSize ? 0 : (bytes_.size() - kHeaderSize) / kRecordSize;
  if (count > fitting) {
    LogPrintf("Font %s lists %zu glyphs but holds only %zu; the rest are ignored", name_.c_str(), count, fitting);
    count = fitting;
  }
  glyphs_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    size_t at = kHeaderSize + i * kRecordSize;
    TGlyph& g = glyphs_[i];
    g.codePoint = U32(bytes_, at);
    g.left = S16(bytes_, at + 4) * kUnitsPerFileUnit;
    g.right = S16(bytes_, at + 6) * kUnitsPerFileUnit;
    g.top = S16(bytes_, at + 8) * kUnitsPerFileUnit;
    g.bottom = S16(bytes_, at + 10) * kUnitsPerFileUnit;
    g.advance = S16(bytes_, at + 12) * kUnitsPerFileUnit;
    // Not checked here; DecodeOutline reads nothing when this lies at or past the end.
    g.outlineOffset = U32(bytes_, at + 14);
  }
  // The lookup is a binary search; a file out of order is put in order rather than misread.
  auto byCodePoint = [](const TGlyph& a, const TGlyph& b) { return a.codePoint < b.codePoint; };
  // stable_sort keeps file order among duplicate code points, so Find returns the first of them.
  if (!std::is_sorted(glyphs_.begin(), glyphs_.end(), byCodePoint))
    std::stable_sort(glyphs_.begin(), glyphs_.end(), byCodePoint);
  // The index is set after sorting, so it names the glyph's slot in glyphs_, outlines_ and
  // decoded_; Outline relies on it.
  for (size_t i = 0; i < glyphs_.size(); ++i) glyphs_[i].index = static_cast<uint32_t>(i);
  outlines_.resize(glyphs_.size());
  decoded_.assign(glyphs_.size(), false);
}

void TMiniVecFont::ComputeMetrics() {
  const TGlyph* w = Find('W');
  // top is negative above the baseline, so -top of "W" is its height; e.g. top -6.0 gives ascent
  // 6.0.
  float ascent = w ? -w->top : 0;
  float descent = 0;
  for (const TGlyph& g : glyphs_)
    if (g.codePoint < 128 && g.codePoint != '_') descent = std::max(descent, g.bottom);
  // The negated comparison is also true when the sum is NaN.
  if (!w || !(ascent + descent > 0)) {
    // Without a usable "W" the tallest glyph stands in for the ascent.
    float tallest = 0;
    for (const TGlyph& g : glyphs_) tallest = std::max(tallest, -g.top);
    // An empty font, or one with nothing above the baseline, falls back to ascent 1.
    ascent = tallest > 0 ? tallest : 1.0f;
    // Keeps ascent + descent positive, which RunScale divides by.
    if (!(ascent + descent > 0)) descent = 0.25f;
    if (!glyphs_.empty())
      LogPrintf("Font %s has no usable ascent (no \"W\" or zero height); using ascent %g, descent %g",
                name_.c_str(), ascent, descent);
  }
  ascent_ = ascent;
  descent_ = descent;
  for (TGlyph& g : glyphs_) {
    // How far the glyph overshoots the line: e.g. top -9 with ascent 6 gives a ratio of 1.5 and a
    // drawScale of about 0.667; glyphs within both limits keep 1.
    float ratio = std::max(ascent_ > 0 ? -g.top / ascent_ : 0.0f, descent_ > 0 ? g.bottom / descent_ : 0.0f);
    g.drawScale = ratio > 1 ? 1 / ratio : 1;
  }
}

const TGlyph* TMiniVecFont::Find(uint32_t codePoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codePoint,
                             [](const TGlyph& g, uint32_t cp) { return g.codePoint < cp; });
  // lower_bound stops at the first glyph whose code point is not below the query; this is a hit
  // only when the code points are equal.
  return it != glyphs_.end() && it->codePoint == codePoint ? &*it : nullptr;
}

const std::vector<TGlyphSegment>& TMiniVecFont::Outline(const TGlyph& glyph) const {
  static const std::vector<TGlyphSegment> kNone;
  // Only the exact object stored in this table at its index is decoded; a glyph from another font,
  // or a copy, gets the empty outline.
  if (glyph.index >= glyphs_.size() || &glyphs_[glyph.index] != &glyph) return kNone;
  // The first call per glyph decodes and caches. outlines_ is never resized after ReadTable, so
  // the returned reference lasts as long as the font.
  if (!decoded_[glyph.index]) {
    DecodeOutline(glyph, outlines_[glyph.index]);
    decoded_[glyph.index] = true;
  }
  return outlines_[glyph.index];
}

void TMiniVecFont::DecodeOutline(const TGlyph& glyph, std::vector<TGlyphSegment>& out) const {
  const std::string& b = bytes_;
  size_t pos = glyph.outlineOffset;
  int group = 2;
  bool groupHasEdges = false;
  int styleBase = 0, stylesDefined = 0, fill0 = 0, fill1 = 0;
  float penX = 0, penY = 0;
  bool ended = false;

  // Style numbers in the program count from the styles defined before the current group: n becomes
  // n + styleBase, and 0 or a number past the styles defined so far becomes 0 (no fill). E.g. with
  // styleBase 2 and 3 styles defined, 1 maps to 3 and 2 maps to 0.
  auto styleNumber = [&](int n) { return n == 0 || n + styleBase > stylesDefined ? 0 : n + styleBase; };
  auto addEdge = [&](float x, float y) {
    // Edges take fill0's style, else fill1's. With neither set the pen still moves but nothing is
    // recorded; the same holds for zero-length edges and for any past kMaxSegmentsPerGlyph.
    int style = fill0 ? fill0 : fill1;
    if (style != 0 && out.size() < kMaxSegmentsPerGlyph && (x != penX || y != penY)) {
      // The style is capped to fit 16 bits; the group never exceeds kMaxGroup, so it fits the
      // byte.
      out.push_back({penX, penY, x, y, static_cast<uint8_t>(group), static_cast<uint16_t>(std::min(style, 65535))});
      groupHasEdges = true;
    }
    penX = x;
    penY = y;
  };
  auto coord = [&](size_t at) { return S16(b, at) * kUnitsPerFileUnit; };

  while (pos < b.size()) {
    uint8_t op = static_cast<uint8_t>(b[pos]);
    // Counts the opcode plus its operands: a style number for the fill styles, two coordinates for
    // move and line, a control point and an end point for curves, and three skipped bytes for
    // define-style.
    size_t need = op == kOpFillStyle0 || op == kOpFillStyle1 ? 2
                  : op == kOpMoveTo || op == kOpLineTo   ? 5
                  : op == kOpCurveTo                     ? 9
                  : op == kOpDefineStyle                 ? 4
                                                         : 1;
    // A truncated instruction at the end stops decoding before any read past the end.
    if (pos + need > b.size()) break;
    switch (op) {
      case kOpNewGroup:
        // The group number advances only when the previous group drew something, so empty groups
        // use up no numbers.
        if (groupHasEdges && group < kMaxGroup) ++group;
        groupHasEdges = false;
        // Style numbers used after this point count from the styles defined so far.
        styleBase = stylesDefined;
        fill0 = fill1 = 0;
        break;
      case kOpFillStyle0: fill0 = styleNumber(static_cast<uint8_t>(b[pos + 1])); break;
      case kOpFillStyle1: fill1 = styleNumber(static_cast<uint8_t>(b[pos + 1])); break;
      case kOpMoveTo:
        penX = coord(pos + 1);
        penY = coord(pos + 3);
        break;
      case kOpLineTo: addEdge(coord(pos + 1), coord(pos + 3)); break;
      case kOpCurveTo: {
        float x0 = penX, y0 = penY, cx = coord(pos + 1), cy = coord(pos + 3), x1 = coord(pos + 5), y1 = coord(pos + 7);
        // Evaluates the quadratic Bezier at t = 1/3, 2/3 and 1; the last point is the end point
        // itself rather than a computed value.
        for (int k = 1; k <= 3; ++k) {
          float t = k / 3.0f, u = 1 - t;
          addEdge(k == 3 ? x1 : u * u * x0 + 2 * u * t * cx + t * t * x1,
                  k == 3 ? y1 : u * u * y0 + 2 * u * t * cy + t * t * y1);
        }
        break;
      }
      case kOpDefineStyle: ++stylesDefined; break;
      case kOpEnd: ended = true; break;
      default: break;
    }
    // kOpEnd and any unknown byte stop the program, but only kOpEnd counts as a proper end.
    if (ended || op < kOpNewGroup || op > kOpEnd) break;
    pos += need;
  }
  // Only the first broken outline of a font is logged; the edges decoded before the stop are kept.
  if (!ended && !reportedBadOutline_) {
    reportedBadOutline_ = true;
    LogPrintf("Font %s: the outline of glyph %u is broken; it is drawn as far as it is valid", name_.c_str(),
              static_cast<unsigned>(glyph.codePoint));
  }
}

}  // namespace Lanternkit
