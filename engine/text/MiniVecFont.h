// A vector font in the engine's "MVC4" format: a sorted table of glyph records and, per glyph, a
// small byte program of shape groups, fill styles, moves, lines and quadratic curves. Everything
// read from the file is checked against its size; a broken outline ends where it stops making sense.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lanternkit {

// One straight edge of a glyph outline in font units (file units / 128), y down. Shape groups are
// numbered from 2 (0 and 1 are the outline and bold strokes added when drawing); style is never 0.
struct TGlyphSegment {
  float x0, y0, x1, y1;
  uint8_t group;
  uint16_t style;
};

struct TGlyph {
  uint32_t codePoint = 0;
  // Box and advance in font units; top is negative above the baseline.
  float left = 0, right = 0, top = 0, bottom = 0, advance = 0;
  // Below 1 for glyphs that reach beyond the font's ascent or descent, so they fit the line.
  float drawScale = 1;
  uint32_t outlineOffset = 0;
  uint32_t index = 0;  // position in the font's table
};

class TMiniVecFont {
 public:
  static constexpr size_t kMaxFileSize = 16u << 20;
  static constexpr size_t kMaxSegmentsPerGlyph = 65536;

  // Never null. A file that is not "MVC4" gives a font without glyphs.
  static std::shared_ptr<TMiniVecFont> FromBytes(std::string name, std::string bytes);

  const std::string& Name() const { return name_; }
  // Different for every font made during the run (caches key on it, not on the address).
  uint64_t Serial() const { return serial_; }
  size_t GlyphCount() const { return glyphs_.size(); }
  bool HasGlyphs() const { return !glyphs_.empty(); }
  // Binary search on the code point; null when the font has no such glyph.
  const TGlyph* Find(uint32_t codePoint) const;
  const std::vector<TGlyph>& Glyphs() const { return glyphs_; }

  // Ascent (height of "W") and descent in font units; their sum is always positive.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }

  // The glyph's edges, decoded on first use. Quadratic curves become three straight edges.
  const std::vector<TGlyphSegment>& Outline(const TGlyph& glyph) const;

 private:
  TMiniVecFont() = default;
  void ReadTable();
  void ComputeMetrics();
  void DecodeOutline(const TGlyph& glyph, std::vector<TGlyphSegment>& out) const;

  std::string name_;
  uint64_t serial_ = 0;
  std::string bytes_;
  std::vector<TGlyph> glyphs_;
  float ascent_ = 1, descent_ = 0.25f;
  mutable std::vector<std::vector<TGlyphSegment>> outlines_;
  mutable std::vector<bool> decoded_;
  mutable bool reportedBadOutline_ = false;
};

}  // namespace Lanternkit
