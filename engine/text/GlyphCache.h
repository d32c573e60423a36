// Rasterised glyphs kept for reuse: a glyph drawn again at the same size and style and at the same
// quarter-pixel fraction of its position has the same coverage, only moved by whole pixels.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Types.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/MiniVecFont.h"

namespace Lanternkit {

struct TGlyphCoverage {
  TIntRect area;  // relative to the whole-pixel origin
  std::vector<uint8_t> fill, outline;  // counts 0..16 per pixel, row by row
};

class TGlyphCache {
 public:
  static constexpr size_t kMaxBytes = 8u << 20;
  static constexpr int kMaxSide = 512;  // larger glyphs are not kept

  static TGlyphCache& Instance();

  // The coverage of the glyph whose origin lies `fraction` (quarters of a pixel in x, 0..3; any
  // fraction in y, 0..1) past a whole pixel. Null when the glyph is too large to keep.
  const TGlyphCoverage* Get(const TMiniVecFont& font, const TGlyph& glyph, const TGlyphStyle& style, int quarterX,
                            float fractionY);
  void Clear();
  size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    uint64_t font;
    uint32_t glyph;
    float pixelsPerUnit, fractionY, boldReach, outlineReach;
    uint8_t quarterX;
    bool italic;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  std::unordered_map<Key, TGlyphCoverage, KeyHash> entries_;
  size_t bytes_ = 0;
  TLfMiniVecDraw draw_;
};

}  // namespace Lanternkit
