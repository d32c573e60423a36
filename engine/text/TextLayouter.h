// The layout pass behind LayOutText: one scan over the marked-up text with the style state, the
// current line and the places where it may be broken. Internal to the text library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace Lanternkit::TextLayoutDetail {

inline constexpr size_t kMaxStackEntries = 32;
inline constexpr uint32_t kSoftHyphen = 0xAD;
inline constexpr int kDefaultOutlineWidth = 2;
inline const TColor kDefaultOutlineColor{0, 0, 0, 1};

struct TFontEntry {
  TString face;
  int size = 0;
  TColor color;
  std::shared_ptr<TMiniVecFont> font;
};

struct TStyle {
  std::vector<TFontEntry> fonts;  // bottom: the object's own face, size and colour
  std::vector<int> alignments;    // bottom: left
  bool bold = false, italic = false, underline = false;
  TColor outlineColor = kDefaultOutlineColor;
  int outlineWidth = 0;
  TString linkId;
  TColor color;
};

// A place where the line may be broken, with what is needed to go back there.
struct TBreakPoint {
  bool valid = false;
  size_t resume = 0;  // where the next line starts
  float x = 0, carry = 0;
  size_t runCount = 0, glyphCount = 0;
  size_t lastRunGlyphCount = 0;
  float lastRunEndX = 0;
  int lastRunLastChar = -1;
  float tagSize = 0;
  bool hasContent = false;
  std::shared_ptr<const TStyle> style;
};

class TLayouter {
 public:
  explicit TLayouter(const TLayoutInput& input);
  TLayoutResult Run();

 private:
  enum class Placement { Placed, Skipped, LineEndedAfter, LineEndedBefore, BrokeAtRememberedBreak };

  void ApplyTag(const TMarkupTag& tag);
  Placement PlaceCharacter(uint32_t cp, size_t at, int length);
  void AppendGlyph(const TGlyph* glyph, const std::shared_ptr<TMiniVecFont>& font, bool fallback, float scale,
                   float x, float newX, float carry, size_t at, int length);
  void RememberBreak(TBreakPoint& point, size_t resume);
  void BreakAt(const TBreakPoint& point, bool hyphen);
  void EndLine(bool byAlignmentTag = false, float widthOverride = -1);
  void StartLine(bool afterAlignmentTag);
  void MarkTag() {
    tagSize_ = std::max(tagSize_, static_cast<float>(style_.fonts.back().size));
    hasContent_ = true;
  }
  void StyleChanged() {
    ++styleVersion_;
    needNewRun_ = true;
  }
  void PlaceLine(TTextLine& line) const;
  static void MeasureInk(TTextLine& line);

  const TLayoutInput& in_;
  std::string_view text_;
  TLayoutResult result_;
  std::shared_ptr<TMiniVecFont> fallback_;
  TStyle style_;
  int styleVersion_ = 0;
  std::shared_ptr<const TStyle> snapshot_;
  int snapshotVersion_ = -1;
  bool alignmentTagSeen_ = false;
  bool reportedNoFont_ = false;

  size_t pos_ = 0;
  size_t noClosingBracketFrom_ = std::string_view::npos;
  std::shared_ptr<TTextLine> line_;
  float x_ = 0, carry_ = 0;
  float tagSize_ = 0, pad_ = 0;
  bool hasContent_ = false;
  bool needNewRun_ = true;
  bool afterTab_ = false;
  int pendingTab_ = -1;
  bool lineAfterAlignment_ = false;
  TBreakPoint space_, hyphen_;
};

}  // namespace Lanternkit::TextLayoutDetail
