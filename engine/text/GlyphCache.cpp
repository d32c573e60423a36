/*
 * Caches rasterised glyph coverage keyed by font serial, glyph, scale, style and sub-pixel offset.
 * Misses are drawn with the cache's own scan converter. The whole cache is dropped when adding an
 * entry would go past the byte budget.
 */
#include "engine/text/GlyphCache.h"

#include <bit>
#include <functional>

namespace Lanternkit {

TGlyphCache& TGlyphCache::Instance() {
  static TGlyphCache cache;
  return cache;
}

size_t TGlyphCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uint64_t>()(k.font);
  // Combines each field into the hash in the style of hash_combine.
  auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(k.glyph);
  // Floats are hashed by their bit pattern.
  mix(std::bit_cast<uint32_t>(k.pixelsPerUnit));
  mix(std::bit_cast<uint32_t>(k.fractionY));
  mix(std::bit_cast<uint32_t>(k.boldReach));
  mix(std::bit_cast<uint32_t>(k.outlineReach));
  // quarterX fits in 8 bits, so italic takes bit 8 of the same value.
  mix(k.quarterX | (k.italic ? 0x100u : 0u));
  return h;
}

void TGlyphCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

const TGlyphCoverage* TGlyphCache::Get(const TMiniVecFont& font, const TGlyph& glyph, const TGlyphStyle& style,
                                       int quarterX, float fractionY) {
  Key key{font.Serial(), glyph.index, style.pixelsPerUnit, fractionY, style.boldReach, style.outlineReach,
          static_cast<uint8_t>(quarterX), style.italic};
  auto found = entries_.find(key);
  // unordered_map nodes do not move on insert or rehash, so returned pointers stay valid until a
  // Clear.
  if (found != entries_.end()) return &found->second;

  draw_.Clear();
  AddGlyphEdges(draw_, font.Outline(glyph), {quarterX / 4.0f, fractionY}, style);
  TIntRect area = draw_.Extent();
  // Oversized glyphs are not kept; callers get null.
  if (area.w > kMaxSide || area.h > kMaxSide) return nullptr;
  draw_.Render(area);
  TGlyphCoverage coverage;
  coverage.area = area;
  size_t cells = static_cast<size_t>(area.w) * area.h;
  coverage.fill.assign(draw_.Coverage(TLfMiniVecDraw::kFillPaint), draw_.Coverage(TLfMiniVecDraw::kFillPaint) + cells);
  coverage.outline.assign(draw_.Coverage(TLfMiniVecDraw::kOutlinePaint),
                          draw_.Coverage(TLfMiniVecDraw::kOutlinePaint) + cells);
  // Clearing here drops every entry, so pointers returned by earlier Get calls are no longer valid
  // after a miss.
  if (bytes_ + 2 * cells > kMaxBytes) Clear();
  // For example, a 20 by 30 glyph adds 600 cells per plane, 1200 bytes, plus the key and struct.
  bytes_ += 2 * cells + sizeof(Key) + sizeof(TGlyphCoverage);
  return &entries_.emplace(key, std::move(coverage)).first->second;
}

}  // namespace Lanternkit
