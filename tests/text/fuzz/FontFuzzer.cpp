// Fuzz harness: arbitrary bytes as a font file, read, laid out and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/MiniVecDraw.h"
#include "engine/text/TextGraphic.h"

using namespace Lanternkit;

// Two stages: each glyph's outline is rasterised directly, then the same bytes are read back as a
// file and laid out with every style tag.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto font = TMiniVecFont::FromBytes("fuzz.mvec", bytes);
  TLfMiniVecDraw draw;
  size_t drawn = 0;
  for (const TGlyph& glyph : font->Glyphs()) {
    // At most 64 glyphs per input bound the time one input takes.
    if (++drawn > 64) break;
    draw.Clear();
    TGlyphStyle style;
    style.pixelsPerUnit = 2;
    // The counter varies the style, giving italic every other glyph, bold on two glyphs in three
    // and an outline on every fifth, so styles are mixed.
    style.italic = drawn % 2;
    style.boldReach = drawn % 3 ? 0.5f : 0;
    style.outlineReach = drawn % 5 ? 0 : 1.5f;
    AddGlyphEdges(draw, font->Outline(glyph), {8, 40}, style);
    draw.Render({0, 0, 48, 48});
  }

  RegisterMemoryFile("fonts/fuzz.mvec", bytes.data(), bytes.size());
  // Cleared so the face is read from this input's bytes, not from a font cached for an earlier
  // input.
  TFontCache::Instance().ClearForTests();
  TTextGraphic text("Wag <b>jq</b> _\xC3\x89 <i>x</i><outline>y</outline><u>z</u>", 60, 40, 0, "fonts/fuzz.mvec", 16,
                    TColor{1, 1, 1, 1});
  std::vector<uint8_t> pixels(64 * 48 * 4);
  TPixelTarget target{pixels.data(), 64, 48, 64 * 4};
  text.Draw({0, 0}, 1000, 1, 0, 1, &target);
  text.GetBounds(1);
  // Unregistered and cleared so the next input starts with nothing of this one.
  RegisterMemoryFile("fonts/fuzz.mvec", nullptr, 0);
  TFontCache::Instance().ClearForTests();
  // Nothing of this input stays allocated (libFuzzer checks for leaks after inputs that leave memory).
  TGlyphCache::Instance().Clear();
  return 0;
}
