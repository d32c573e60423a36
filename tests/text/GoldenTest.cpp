// Golden pictures of marked-up paragraphs that use every tag, with the game's own fonts. Any change
// in layout or rasterising shows up as pixels off by more than a small tolerance.
// SUNREEF_UPDATE_GOLDEN=1 rewrites the pictures (check them by eye before committing).
#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/core/Settings.h"
#include "engine/platform/PngFile.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextGraphic.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

class GoldenText : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing both singletons before registering the fonts keeps settings such as legacylinewrap,
    // and fonts cached by an earlier test, out of this test's layout.
    TSettings::Instance().ClearForTests();
    TFontCache::Instance().ClearForTests();
    // Each font is registered under a "fonts/" name that points at the file in the source tree's
    // assets/fonts, so the text code loads the real game fonts through the file index.
    for (const char* name : {"dejavusans.mvec", "dejavusans-bold.mvec", "reefserif.mvec", "default.mvec"})
      TFileIndex::Instance().Insert(std::string("fonts/") + name,
                                    TestSupport::SourcePath(std::string("assets/fonts/") + name));
  }
  void TearDown() override {
    // TearDown undoes SetUp: the index entries go first, then the cache and settings are cleared,
    // so no test inherits another's fonts or settings.
    for (const char* name : {"dejavusans.mvec", "dejavusans-bold.mvec", "reefserif.mvec", "default.mvec"})
      TFileIndex::Instance().Erase(std::string("fonts/") + name);
    TFontCache::Instance().ClearForTests();
    TSettings::Instance().ClearForTests();
  }

  // Draws the text (blend mode) over an opaque background of the box's size, so that the comparison
  // sees colours as they show and not the colour of nearly transparent pixels.
  static TRgbaImage Render(TTextGraphic& text, float lineSpacing = 0) {
    TRgbaImage image;
    image.width = text.BoxWidth();
    image.height = text.BoxHeight();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Every four bytes get 240, 240, 224, 255; byte 3 of each pixel is the alpha, so the
    // background is fully opaque before any text is blended onto it.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : (i % 4 == 2 ? 224 : 240);
    // Rows are packed, with a stride of width * 4 bytes and no padding.
    TPixelTarget target{image.pixels.data(), image.width, image.height, image.width * 4};
    text.Draw({0, 0}, 1.0e9f, 1, lineSpacing, 1, &target);
    return image;
  }

  static void ExpectGolden(const TRgbaImage& image, const std::string& name) {
    // The picture is compared with the stored file under tests/text/golden/, using "text_" plus
    // the name as its label and a tolerance of 3.
    TestSupport::ExpectMatchesGolden(image, "tests/text/golden/" + name, "text_" + name, 3);
  }
};

// Besides each tag kind, the text has an escaped "\<b>", an unknown <span>, a stray </p> and a run
// of words joined by UTF-8 escapes, then escapes next to the words that name them (quotes, dash,
// ellipsis, euro), so wrapping and non-ASCII glyphs are covered too.
constexpr const char* kEveryTag =
    "<font size='22' color='#1a237eff'><b>Sunreef</b> <i>Holiday Club</i></font><br pad='4'>"
    "Guests <u>queue</u> at the <a id='bar' color='#c62828'>bar</a>, the pool and the beach; "
    "serve them <b>before</b> their hearts run out.\n"
    "<outline color='#ffd54f' size='2'>Outlined</outline> and <b><i>bold italic</i></b>, "
    "<font color='#2e7d3280' face='fonts/reefserif.mvec' size='18'>half-transparent serif</font>, "
    "an escaped \\<b> tag and an <span>ignored one.</p>"
    "<center>Centred line</center><right>Right-aligned</right>"
    "Money:<tab pos='180'>$1,250<cursor><br>"
    "Ve\xC2\xAD" "ry\xC2\xAD" "long\xC2\xAD" "com\xC2\xAD" "pound\xC2\xAD" "words\xC2\xAD" "break\xC2\xAD"
    "at\xC2\xAD" "soft\xC2\xAD" "hy\xC2\xAD" "phens \xE2\x80\x9C" "quotes\xE2\x80\x9D \xE2\x80\x94 dash, "
    "ellipsis\xE2\x80\xA6 euro \xE2\x82\xAC 5, \xC3\x80\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xA7 Wg|";

}  // namespace

TEST_F(GoldenText, ParagraphWithEveryTag) {
  // A box 260 wide and 300 tall, with DejaVu Sans at 14 as the base face; more than 10 lines shows
  // that wrapping happened before the pixels are compared.
  TTextGraphic text(kEveryTag, 260, 300, 0, "fonts/dejavusans.mvec", 14, TColor{0.1f, 0.1f, 0.1f, 1});
  EXPECT_GT(text.Lines().size(), 10u);
  ExpectGolden(Render(text, 1), "paragraph.png");
}

TEST_F(GoldenText, CentredAndBottomAlignedWithLegacyWrap) {
  // The setting is cleared again in TearDown, so the legacy wrap mode holds for this test only.
  SetSetting("legacylinewrap", "1");
  // "Extraordinarily<b>long</b>words" has no space, so at a width of 120 the legacy wrap has to
  // break inside a word.
  TTextGraphic text("Extraordinarily<b>long</b>words wrap <u>anyway</u> and the block sits at the bottom.",
                    120, 150, kTextCenter | kTextBottom, "fonts/reefserif.mvec", 20, TColor{0.6f, 0.1f, 0.4f, 1});
  ExpectGolden(Render(text), "bottom_centred.png");
}

TEST_F(GoldenText, StrokesAtLargeSize) {
  // Outline sizes 3 and 2 at 48 px, together with bold and italic, give the widest strokes of the
  // three goldens.
  TTextGraphic text("<outline color='#000000' size='3'>Aa</outline> <b>Bold</b> <i>Italic</i> "
                    "<outline color='#0050ff' size='2'><b>Both</b></outline>",
                    520, 70, kTextCenterVertically, "fonts/dejavusans.mvec", 48, TColor{1, 0.85f, 0.2f, 1});
  ExpectGolden(Render(text), "strokes.png");
}
