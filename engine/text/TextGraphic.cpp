/*
 * Holds a text object's properties and its current layout. The constructor, and each setter that
 * sees a changed value, call LayOut. LayOut runs LayOutText with the current settings, replaces
 * the lines and cursor, takes a new layoutVersion_ from a process-wide counter, and recomputes the
 * unscaled bounds from the box height, the vertical flags and each line's ink. GetBounds and
 * LinesFittingFromBottom only read the stored layout.
 */
#include "engine/text/TextGraphic.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/text/FontCache.h"
#include "engine/text/ScreenTextCache.h"

namespace Lanternkit {

namespace {
// Shared by all text objects, so each layout in the run gets a distinct, increasing version.
uint64_t NextLayoutVersion() {
  static uint64_t counter = 0;
  return ++counter;
}
// An empty face means the built-in font; storing it already resolved makes SetFace("") and
// SetFace(kBuiltinFontFace) compare equal.
TString StoredFace(const TString& face) { return face.empty() ? TString(kBuiltinFontFace) : face; }
}  // namespace

TTextGraphic::TTextGraphic(const TString& text, int boxWidth, int boxHeight, int flags, const TString& face, int size,
                           const TColor& color)
    : text_(text),
      face_(StoredFace(face)),
      size_(size),
      color_(color),
      flags_(flags),
      boxWidth_(boxWidth),
      boxHeight_(boxHeight) {
  LayOut();
}

TTextGraphic::~TTextGraphic() = default;

std::unique_ptr<TTextGraphic> TTextGraphic::Create(const TString& text, int boxWidth, int boxHeight, int flags,
                                                   const TString& face, int size, const TColor& color) {
  return std::make_unique<TTextGraphic>(text, boxWidth, boxHeight, flags, face, size, color);
}

void TTextGraphic::SetText(const TString& text) {
  if (text == text_) return;
  text_ = text;
  LayOut();
}

void TTextGraphic::SetFace(const TString& face) {
  TString stored = StoredFace(face);
  if (stored == face_) return;
  face_ = stored;
  LayOut();
}

void TTextGraphic::SetSize(int size) {
  if (size == size_) return;
  size_ = size;
  LayOut();
}

void TTextGraphic::SetFlags(int flags) {
  if (flags == flags_) return;
  flags_ = flags;
  LayOut();
}

void TTextGraphic::SetBox(int width, int height) {
  if (width == boxWidth_ && height == boxHeight_) return;
  boxWidth_ = width;
  boxHeight_ = height;
  LayOut();
}

void TTextGraphic::SetColor(const TColor& color) {
  if (color == color_) return;
  color_ = color;
  LayOut();
}

void TTextGraphic::LayOut() {
  TLayoutInput input;
  input.text = text_;
  input.face = face_;
  input.size = size_;
  input.color = color_;
  input.flags = flags_;
  input.boxWidth = boxWidth_;
  // Both settings are read at layout time, so a change to them shows only after the next property
  // change.
  input.legacyWrap = TSettings::Instance().LegacyLineWrap();
  input.fixCentering = TSettings::Instance().GetInt("textgraphicfixcentering", 0) != 0;
  TLayoutResult result = LayOutText(input);
  lines_ = std::move(result.lines);
  cursor_ = result.cursor;
  layoutVersion_ = NextLayoutVersion();

  float height = result.height;
  float box = static_cast<float>(boxHeight_);
  // The anchor is where the text is pinned in the box, and the offset moves the text's top from
  // it. Centred, a 100-pixel box and 40-pixel text give anchorY 50 and offset -20, so the top
  // lands at 30.
  if (flags_ & kTextCenterVertically) {
    bounds_.anchorY = box / 2;
    verticalOffset_ = -height / 2;
  } else if (flags_ & kTextBottom) {
    bounds_.anchorY = box;
    verticalOffset_ = -height;
  } else {
    bounds_.anchorY = 0;
    verticalOffset_ = 0;
  }
  bounds_.height = height;
  bool any = false;
  for (const auto& line : lines_) {
    // Lines without ink have inkRight below inkLeft and don't widen the bounds.
    if (line->inkRight < line->inkLeft) continue;
    float left = line->originX + line->inkLeft, right = line->originX + line->inkRight;
    bounds_.left = any ? std::min(bounds_.left, left) : left;
    bounds_.right = any ? std::max(bounds_.right, right) : right;
    any = true;
  }
  // With no ink anywhere, left and right both become 0.
  if (!any) bounds_.left = bounds_.right = 0;
}

TTextBounds TTextGraphic::GetBounds(float scale) const {
  return {bounds_.left * scale, bounds_.anchorY * scale, bounds_.right * scale, bounds_.height * scale};
}

int TTextGraphic::LinesFittingFromBottom(float scale, float extra) const {
  float used = 0;
  int count = 0;
  // Walks up from the last line and stops at the first that overflows. E.g. box 50, scale 1, extra
  // 2 and heights of 20 give used 22, 44 and 66, so 2 lines fit.
  for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
    used += (*it)->height * scale + extra;
    if (used > static_cast<float>(boxHeight_)) break;
    ++count;
  }
  return count;
}

}  // namespace Lanternkit
