/*
 * Turns a scalable font with a Unicode character map into MVC4 bytes using FreeType. It collects
 * the wanted code points (always including W and _) and loads each glyph unscaled and unhinted,
 * keeping its contours and metrics. It then picks one power-of-two divisor that brings every value
 * into 16 bits and groups each glyph's contours for even-odd filling. With verify on, it
 * rasterises each glyph to compare the groups against the font's own fill. TConvertResult collects
 * the counts, the missing code points and the mismatches alongside the written bytes.
 */
#include "tools/fonts/FontConverter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include "tools/fonts/FontGeometry.h"
#include "tools/fonts/FtRaster.h"
#include "tools/fonts/Mvc4Writer.h"

namespace SunreefFonts {

const char* const kDefaultRanges =
    "0x20-0x7E,0xA0-0xFF,0x152-0x153,0x160-0x161,0x178,0x17D-0x17E,0x192,0x2C6,0x2DC,0x2013-0x2014,"
    "0x2018-0x201A,0x201C-0x201E,0x2020-0x2022,0x2026,0x2030,0x2039-0x203A,0x20AC,0x2122";

namespace {

// Parses decimal, or hexadecimal after "0x", "0X", "U+" or "u+", and rejects anything left over or
// above 0x10FFFF. A prefix alone, such as "0x", is read as decimal and fails at the "x".
bool ParseCodePoint(std::string_view text, uint32_t& value) {
  std::string digits(text);
  int base = 10;
  if (digits.size() > 2 && (digits.compare(0, 2, "0x") == 0 || digits.compare(0, 2, "0X") == 0 ||
                            digits.compare(0, 2, "U+") == 0 || digits.compare(0, 2, "u+") == 0)) {
    digits = digits.substr(2);
    base = 16;
  }
  if (digits.empty()) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(digits.c_str(), &end, base);
  if (*end != '\0' || v > 0x10FFFF) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

// Frees the face before the library it was opened from, on every return path of ConvertFont.
struct TFreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~TFreeType() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

struct TBox {
  // Starts inverted so that Empty() is true until Add has seen at least one point.
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  void Add(TVec p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  bool Empty() const { return x1 < x0; }
};

// Divides every point and control point by divisor and rounds to whole file units. For example,
// with divisor 2, x = 1001 becomes 501.
std::vector<TOutlineContour> Scaled(const std::vector<TOutlineContour>& contours, double divisor) {
  auto s = [&](TVec p) { return TVec{std::round(p.x / divisor), std::round(p.y / divisor)}; };
  std::vector<TOutlineContour> out = contours;
  for (auto& c : out) {
    c.start = s(c.start);
    for (auto& seg : c.segments) {
      seg.control = s(seg.control);
      seg.to = s(seg.to);
    }
  }
  return out;
}

// Rasterises the font's own fill and the union of the even-odd groups at a large size and counts
// the pixels on which they disagree.
TGlyphMismatch CheckGroups(FT_Library library, FT_GlyphSlot slot, const std::vector<std::vector<TOutlineContour>>& groups,
                           double divisor, int unitsPerEm) {
  TGlyphMismatch check;
  TBox box;
  for (const auto& group : groups)
    for (const auto& c : group)
      for (const TVec& p : Flatten(c, 4)) box.Add({p.x * divisor, p.y * divisor});
  if (box.Empty()) return check;
  // The em is drawn at 384 pixels, with a 4-pixel margin on each side. For example, with 2048
  // units per em, a box 1000 units wide gives ceil(187.5) + 8 = 196 pixels, and offsetX maps
  // box.x0 to pixel 4.
  double scale = 384.0 / unitsPerEm;
  TGrayImage original, combined, part;
  original.width = combined.width = part.width = static_cast<int>(std::ceil((box.x1 - box.x0) * scale)) + 8;
  original.height = combined.height = part.height = static_cast<int>(std::ceil((box.y1 - box.y0) * scale)) + 8;
  double offsetX = 4 - box.x0 * scale, offsetY = 4 - box.y0 * scale;
  RasterizeSlot(library, slot, scale, offsetX, offsetY, original);
  combined.pixels.assign(original.pixels.size(), 0);
  for (const auto& group : groups) {
    // The groups hold file units, so scale * divisor maps them onto the same pixels as the font's
    // own outline. Taking the per-pixel maximum forms the union of the groups.
    RasterizeContours(library, group, scale * divisor, offsetX, offsetY, true, part);
    for (size_t i = 0; i < part.pixels.size(); ++i) combined.pixels[i] = std::max(combined.pixels[i], part.pixels[i]);
  }
  for (size_t i = 0; i < original.pixels.size(); ++i) {
    int a = original.pixels[i], b = combined.pixels[i];
    if (a >= 128) ++check.coveredPixels;
    // A pixel counts only if it falls on opposite sides of 128 and the two values also differ by
    // more than 64. Faint antialiased edge pixels near the threshold are thus not counted.
    if ((a >= 128) != (b >= 128) && std::abs(a - b) > 64) ++check.differingPixels;
  }
  return check;
}

}  // namespace

bool ParseRanges(std::string_view text, std::vector<TCodeRange>& ranges, std::string& error) {
  ranges.clear();
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    // Splits on commas and trims spaces, so empty items such as in "32,,65" are skipped.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.empty()) continue;
    size_t dash = item.find('-');
    TCodeRange range;
    // A single code point fills both ends: "0x178" gives first = last = 0x178.
    bool ok = dash == std::string_view::npos
                  ? ParseCodePoint(item, range.first) && ParseCodePoint(item, range.last)
                  : ParseCodePoint(item.substr(0, dash), range.first) && ParseCodePoint(item.substr(dash + 1), range.last);
    if (!ok || range.last < range.first) {
      error = "bad character range '" + std::string(item) + "'";
      return false;
    }
    ranges.push_back(range);
  }
  if (ranges.empty()) {
    error = "no characters given";
    return false;
  }
  return true;
}

bool ConvertFont(const std::string& path, const TConvertOptions& options, TConvertResult& result, std::string& error) {
  TFreeType ft;
  if (FT_Init_FreeType(&ft.library)) {
    error = "FreeType cannot start";
    return false;
  }
  if (FT_New_Face(ft.library, path.c_str(), 0, &ft.face)) {
    error = "cannot read the font " + path;
    return false;
  }
  FT_Face face = ft.face;
  if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE)) {
    error = path + " is not a scalable font with a Unicode character map";
    return false;
  }
  result.family = face->family_name ? face->family_name : "";
  result.style = face->style_name ? face->style_name : "";
  result.unitsPerEm = face->units_per_EM;
  // The default is a thousandth of the em, for example 2.048 font units for a 2048-unit em.
  double tolerance = options.cubicTolerance > 0 ? options.cubicTolerance : face->units_per_EM / 1000.0;

  std::set<uint32_t> wanted{'W', '_'};
  for (const TCodeRange& r : options.ranges)
    for (uint32_t cp = r.first; cp <= r.last && wanted.size() < 65535; ++cp) wanted.insert(cp);

  struct TLoaded {
    uint32_t codePoint;
    FT_UInt index;
    std::vector<TOutlineContour> contours;
    double left, right, top, bottom, advance;
  };
  std::vector<TLoaded> loaded;
  double largest = 0;
  for (uint32_t cp : wanted) {
    FT_UInt index = FT_Get_Char_Index(face, cp);
    // Only W and _ go on without a glyph; every other code point absent from the font is reported
    // and skipped.
    if (index == 0 && cp != 'W' && cp != '_') {
      result.missing.push_back(cp);
      continue;
    }
    TLoaded g{cp, index, {}, 0, 0, 0, 0, 0};
    // This branch runs when the glyph is absent (only W and _ reach here that way) or
    // FT_Load_Glyph fails. Such glyphs keep no contours and index stays as found.
    if (index != 0 && !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
      const FT_Glyph_Metrics& m = face->glyph->metrics;
      g.contours = ContoursOfSlot(face->glyph, tolerance);
      g.left = static_cast<double>(m.horiBearingX);
      g.right = static_cast<double>(m.horiBearingX + m.width);
      // FreeType's metrics point y up, so they are negated into y-down coordinates. For example,
      // bearingY 700 and height 900 give top -700 and bottom 200.
      g.top = -static_cast<double>(m.horiBearingY);
      g.bottom = static_cast<double>(m.height - m.horiBearingY);
      g.advance = static_cast<double>(m.horiAdvance);
    } else {
      // A stand-in so that the ascent ("W") and the underscore always exist.
      g.right = g.advance = face->units_per_EM / 2.0;
      g.top = cp == 'W' ? -static_cast<double>(face->ascender) : 0;
    }
    for (double v : {g.left, g.right, g.top, g.bottom, g.advance}) largest = std::max(largest, std::fabs(v));
    for (const auto& c : g.contours)
      for (const TVec& p : Flatten(c, 2)) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    loaded.push_back(std::move(g));
  }
  int divisor = 1;
  while (largest / divisor > 32767) divisor *= 2;
  result.unitsPerFileUnit = divisor;

  std::vector<TGlyphOut> out;
  for (const TLoaded& g : loaded) {
    TGlyphOut o;
    o.codePoint = g.codePoint;
    auto fileUnits = [&](double v) { return static_cast<int>(std::lround(v / divisor)); };
    o.left = fileUnits(g.left);
    o.right = fileUnits(g.right);
    o.top = fileUnits(g.top);
    o.bottom = fileUnits(g.bottom);
    o.advance = fileUnits(g.advance);
    std::vector<TOutlineContour> scaled = Scaled(g.contours, divisor);
    for (const auto& members : GroupContours(scaled)) {
      std::vector<TOutlineContour> group;
      for (int i : members) group.push_back(scaled[i]);
      o.groups.push_back(std::move(group));
    }
    result.contours += static_cast<int>(g.contours.size());
    result.groups += static_cast<int>(o.groups.size());
    if (o.groups.size() > 1) ++result.glyphsWithSeveralGroups;
    if (options.verify && g.index != 0 &&
        !FT_Load_Glyph(face, g.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
      TGlyphMismatch check = CheckGroups(ft.library, face->glyph, o.groups, divisor, face->units_per_EM);
      check.codePoint = g.codePoint;
      // The tolerance is two pixels or a thousandth of the covered area, whichever is larger. For
      // example, 50000 covered pixels allow 50 differing ones.
      if (check.differingPixels > std::max<long>(2, check.coveredPixels / 1000)) result.mismatches.push_back(check);
    }
    out.push_back(std::move(o));
  }
  result.glyphs = static_cast<int>(out.size());
  // The em size is passed in file units, using integer division by the divisor.
  result.bytes = WriteMvc4(std::move(out), face->units_per_EM / divisor);
  return true;
}

}  // namespace SunreefFonts
