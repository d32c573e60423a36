// Text speed: laying out and rasterising a 2,000-character paragraph with mixed tags, laying it out
// again after one character changed, and drawing unchanged text onto the screen again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/MiniVecDraw.h"
#include "engine/text/TextGraphic.h"

using namespace Lanternkit;

namespace {

void RegisterFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const char* name : {"dejavusans.mvec", "reefserif.mvec", "default.mvec"})
    TFileIndex::Instance().Insert(std::string("fonts/") + name, std::string(SUNREEF_SOURCE_DIR "/assets/fonts/") + name);
}

// About 2,000 characters of text (tags not counted) with bold, italic, underline, colours, a second
// face, outline and line breaks.
std::string Paragraph() {
  const std::string pieces[] = {
      "Guests arrive in <b>waves</b>, queue at the stations and ask for drinks, dishes and activities. ",
      "They lose <font color='#c62828'>patience</font> while they wait and pay with <i>tips</i> when served. ",
      "<u>Chain bonuses</u> reward serving the same guest type in a row; ",
      "<font face='fonts/reefserif.mvec' size='18'>the beach bar</font> opens on day three.<br>",
      "<outline color='#000000' size='1'>Upgrades</outline> make the staff faster and the guests happier. ",
  };
  std::string text;
  size_t visible = 0;
  for (int i = 0; visible < 2000; ++i) {
    const std::string& p = pieces[i % 5];
    text += p;
    bool inTag = false;
    for (char c : p) {
      if (c == '<') inTag = true;
      if (!inTag) ++visible;
      if (c == '>') inTag = false;
    }
  }
  return text;
}

size_t GlyphCount(const TTextGraphic& text) {
  size_t n = 0;
  for (const auto& line : text.Lines()) n += line->glyphs.size();
  return n;
}

// Arg 0: glyphs come from the glyph cache (steady state); 1: the cache is emptied every time.
void BM_LayOutAndRasterise2000(benchmark::State& state) {
  RegisterFonts();
  std::string markup = Paragraph();
  size_t glyphs = 0;
  for (auto _ : state) {
    if (state.range(0)) TGlyphCache::Instance().Clear();
    TTextGraphic text(markup, 600, 800, 0, "fonts/dejavusans.mvec", 16, TColor{1, 1, 1, 1});
    TTextCanvas canvas;
    text.RenderToCanvas(TTextDrawParams{}, canvas);
    benchmark::DoNotOptimize(canvas.Pixels());
    glyphs = GlyphCount(text);
  }
  state.counters["glyphs"] = static_cast<double>(glyphs);
  state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LayOutAndRasterise2000)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Rasterise2000(benchmark::State& state) {
  RegisterFonts();
  TTextGraphic text(Paragraph(), 600, 800, 0, "fonts/dejavusans.mvec", 16, TColor{1, 1, 1, 1});
  for (auto _ : state) {
    TTextCanvas canvas;
    text.RenderToCanvas(TTextDrawParams{}, canvas);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
  state.counters["glyphs/s"] =
      benchmark::Counter(static_cast<double>(GlyphCount(text)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Rasterise2000)->Unit(benchmark::kMillisecond);

// One character changes (as when a score ticks up): the whole text is laid out again.
void BM_RelayOutAfterOneCharacterChanges(benchmark::State& state) {
  RegisterFonts();
  std::string a = Paragraph(), b = a;
  b[b.size() / 2] = b[b.size() / 2] == 'x' ? 'y' : 'x';
  TTextGraphic text(a, 600, 800, 0, "fonts/dejavusans.mvec", 16, TColor{1, 1, 1, 1});
  bool flip = false;
  for (auto _ : state) {
    text.SetText(flip ? a : b);
    flip = !flip;
    benchmark::DoNotOptimize(text.Lines().data());
  }
}
BENCHMARK(BM_RelayOutAfterOneCharacterChanges)->Unit(benchmark::kMicrosecond);

// Unchanged text drawn again onto the screen: one textured quad from the cached picture.
void BM_RedrawUnchangedOnScreen(benchmark::State& state) {
  RegisterFonts();
  auto device = std::make_shared<TNullRenderDevice>();
  TRenderer renderer(device);
  renderer.BeginDraw();
  renderer.Begin2d();
  TTextGraphic text(Paragraph(), 600, 800, 0, "fonts/dejavusans.mvec", 16, TColor{1, 1, 1, 1});
  text.DrawOnScreen(renderer, TTextDrawParams{{10, 10}});
  for (auto _ : state) text.DrawOnScreen(renderer, TTextDrawParams{{10, 10}});
  renderer.End2d();
  renderer.EndDraw();
}
BENCHMARK(BM_RedrawUnchangedOnScreen)->Unit(benchmark::kMicrosecond);

void BM_RasteriseOneGlyph(benchmark::State& state) {
  RegisterFonts();
  auto font = TFontCache::Instance().Get("fonts/dejavusans.mvec");
  const TGlyph* glyph = font->Find('g');
  TLfMiniVecDraw draw;
  TGlyphStyle style;
  style.pixelsPerUnit = static_cast<float>(state.range(0)) * 128 / 2048;
  for (auto _ : state) {
    draw.Clear();
    AddGlyphEdges(draw, font->Outline(*glyph), {2, static_cast<float>(state.range(0))}, style);
    draw.Render(draw.Extent());
    benchmark::DoNotOptimize(draw.Coverage(0));
  }
}
BENCHMARK(BM_RasteriseOneGlyph)->Arg(16)->Arg(48)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
