// The optional watermark: read from "__kiv/watermark.xml" when the game starts, laid out over the
// game area and drawn after the screens and the transition.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/FileSystem.h"
#include "kiv/core/shell/Watermark.h"
#include "kiv/core/widgets/Text.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {
namespace {

class WatermarkTest : public ShellTest {
 protected:
  void TearDown() override {
    RegisterMemoryFile(Watermark::kFile, nullptr, 0);
    ShellTest::TearDown();
  }
  // A new game with `xml` as the watermark file (none for an empty text).
  const Watermark* StartWith(const std::string& xml) {
    file_ = xml;
    RegisterMemoryFile(Watermark::kFile, xml.empty() ? nullptr : file_.data(), file_.size());
    game_.reset();
    MakeGame();
    return game_->GetWatermark();
  }
  std::string file_;
};

TEST_F(WatermarkTest, TheTextOfTheElementKivUnderTheRootBecomesTheWatermark) {
  struct Case {
    const char* xml;
    const char* text;  // null: no watermark
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?><watermark><KIV>Review copy</KIV></watermark>", "Review copy"},
      // The element's own text; what its children hold is not part of it.
      {"<root><other>x</other><KIV>Press <b>build</b></KIV></root>", "Press"},
      {"<root><kiv>lower case</kiv></root>", nullptr},
      {"<KIV>the root itself</KIV>", nullptr},
      {"<root><KIV></KIV></root>", nullptr},
      {"not xml at all", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    const Watermark* watermark = StartWith(c.xml);
    if (!c.text) {
      EXPECT_EQ(watermark, nullptr);
      continue;
    }
    ASSERT_NE(watermark, nullptr);
    EXPECT_EQ(watermark->GetText(), c.text);
    EXPECT_EQ(watermark->GetTextObject()->GetWidth(), 800) << "sized to the game area";
    EXPECT_EQ(watermark->GetTextObject()->GetHeight(), 600);
  }
}

TEST_F(WatermarkTest, DrawnAfterTheScreensAndLaidOutAgainWhenTheModeChanges) {
  const Watermark* watermark = StartWith("<w><KIV>Preview</KIV></w>");
  ASSERT_NE(watermark, nullptr);
  BuildState("name = 'a'", false);
  Frame();
  game_->Draw();
  EXPECT_FALSE(watermark->GetTextObject()->IsDirty()) << "rendered in the frame";
  game_->OnFullScreenChanged(true);
  EXPECT_EQ(watermark->GetTextObject()->GetWidth(), 800);
}

}  // namespace
}  // namespace ShellTests
