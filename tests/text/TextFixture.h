// A fixture with the box test font as "fonts/box.mvec" and a small fallback "fonts/default.mvec".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/Settings.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextGraphic.h"
#include "tests/text/TestFonts.h"

namespace TextTests {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Lanternkit::TSettings::Instance().ClearForTests();
    Lanternkit::TFontCache::Instance().ClearForTests();
    box_ = BoxFont();
    fallback_ = FallbackFont();
    Lanternkit::RegisterMemoryFile("fonts/box.mvec", box_.data(), box_.size());
    Lanternkit::RegisterMemoryFile("fonts/default.mvec", fallback_.data(), fallback_.size());
  }
  void TearDown() override {
    Lanternkit::RegisterMemoryFile("fonts/box.mvec", nullptr, 0);
    Lanternkit::RegisterMemoryFile("fonts/default.mvec", nullptr, 0);
    Lanternkit::TFontCache::Instance().ClearForTests();
    Lanternkit::TSettings::Instance().ClearForTests();
  }

  // Box font at size 20: one font unit is 1.6 pixels, a letter advances 8 pixels (32 quarters) and the
  // first glyph of a line starts 4 quarters in.
  static std::unique_ptr<Lanternkit::TTextGraphic> Make(const std::string& text, int boxWidth = 1000,
                                                        int flags = 0, int boxHeight = 100) {
    return Lanternkit::TTextGraphic::Create(text, boxWidth, boxHeight, flags, "fonts/box.mvec", 20,
                                           Lanternkit::TColor{1, 1, 1, 1});
  }

  // The characters of each line, as code points in the box font's ASCII range.
  static std::vector<std::string> LineTexts(const Lanternkit::TTextGraphic& text) {
    std::vector<std::string> out;
    for (const auto& line : text.Lines()) {
      std::string s;
      for (const auto& g : line->glyphs) s += g.glyph->codePoint < 128 ? static_cast<char>(g.glyph->codePoint) : '?';
      out.push_back(s);
    }
    return out;
  }

  std::string box_, fallback_;
};

}  // namespace TextTests
