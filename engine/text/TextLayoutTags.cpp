// Markup tags during layout: each changes the style state, ends the line or moves x.
#include <algorithm>

#include "engine/text/FontCache.h"
#include "engine/text/TextLayouter.h"

namespace Lanternkit::TextLayoutDetail {

// Tags that end a line (break, paragraph end, alignment) return early and skip StyleChanged.
// Unknown tags return with no effect at all. Every other tag falls through to StyleChanged, which
// forces a new run for the next character, and then to MarkTag.
void TLayouter::ApplyTag(const TMarkupTag& tag) {
  const std::string& t = tag.text;
  std::string value;
  switch (tag.kind) {
    case TTagKind::Break: {
      int pad = 0;
      // Pad values add up in pad_, so two breaks with pad 4 add 8. MarkTag runs before EndLine, so
      // the ended line counts the current font size and has content.
      if (FindIntAttribute(t, "pad", pad)) pad_ += static_cast<float>(pad);
      MarkTag();
      EndLine();
      return;
    }
    case TTagKind::ParagraphEnd:
      MarkTag();
      EndLine();
      return;
    case TTagKind::Link:
      style_.linkId = FindAttribute(t, "id", value) ? value : TString();
      if (FindAttribute(t, "color", value)) ParseColor(value, false, style_.color);
      break;
    case TTagKind::LinkEnd:
      style_.linkId.clear();
      // Ending a link drops any link colour and takes back the colour of the innermost font entry.
      style_.color = style_.fonts.back().color;
      break;
    case TTagKind::Bold: style_.bold = true; break;
    case TTagKind::BoldEnd: style_.bold = false; break;
    case TTagKind::Italic: style_.italic = true; break;
    case TTagKind::ItalicEnd: style_.italic = false; break;
    case TTagKind::Underline: style_.underline = true; break;
    case TTagKind::UnderlineEnd: style_.underline = false; break;
    case TTagKind::Cursor:
      // The line index is the count of lines finished so far. The x stays in quarter pixels.
      result_.cursor = {true, result_.lines.size(), x_, style_.fonts.back().size, style_.color};
      break;
    case TTagKind::Center:
    case TTagKind::Left:
    case TTagKind::Right:
      // Alignment codes are 0 left, 1 centre and 2 right. Once 32 entries are stacked, further
      // pushes are dropped, but the line still ends.
      if (style_.alignments.size() < kMaxStackEntries)
        style_.alignments.push_back(tag.kind == TTagKind::Center ? 1 : tag.kind == TTagKind::Left ? 0 : 2);
      alignmentTagSeen_ = true;
      EndLine(true);
      return;
    case TTagKind::CenterEnd:
    case TTagKind::LeftEnd:
    case TTagKind::RightEnd:
      // The bottom entry is never popped, so an unmatched end tag leaves the base alignment in
      // force.
      if (style_.alignments.size() > 1) style_.alignments.pop_back();
      alignmentTagSeen_ = true;
      EndLine(true);
      return;
    case TTagKind::Font: {
      // A font tag beyond 32 entries changes nothing, though it still counts as a style change.
      if (style_.fonts.size() >= kMaxStackEntries) break;
      TFontEntry entry = style_.fonts.back();
      int size = 0;
      // The new entry copies the innermost one, so attributes that are left out are inherited. A
      // negative size becomes 0.
      if (FindIntAttribute(t, "size", size)) entry.size = std::max(size, 0);
      if (FindAttribute(t, "color", value)) ParseColor(value, true, entry.color);
      if (FindAttribute(t, "face", value) && value != entry.face) {
        entry.face = value.empty() ? TString(kBuiltinFontFace) : value;
        entry.font = TFontCache::Instance().Get(entry.face);
      }
      style_.fonts.push_back(std::move(entry));
      style_.color = style_.fonts.back().color;
      break;
    }
    case TTagKind::FontEnd:
      // The base entry stays, so the colour reset below always has an entry to read.
      if (style_.fonts.size() > 1) style_.fonts.pop_back();
      style_.color = style_.fonts.back().color;
      break;
    case TTagKind::Outline: {
      int width = kDefaultOutlineWidth;
      // Without a size attribute, the width stays at the default of 2.
      FindIntAttribute(t, "size", width);
      style_.outlineWidth = std::max(width, 0);
      style_.outlineColor = kDefaultOutlineColor;
      if (FindAttribute(t, "color", value)) ParseColor(value, false, style_.outlineColor);
      break;
    }
    case TTagKind::OutlineEnd:
      style_.outlineWidth = 0;
      style_.outlineColor = kDefaultOutlineColor;
      break;
    case TTagKind::Tab: {
      int position = 0;
      if (!FindIntAttribute(t, "pos", position)) break;
      // The position is in pixels and x_ is in quarter pixels, so pos 30 puts x_ at 120. The carry
      // restarts at 0 from the stop.
      x_ = static_cast<float>(position) * 4;
      carry_ = 0;
      afterTab_ = true;
      pendingTab_ = position;
      break;
    }
    case TTagKind::Unknown:
      return;
  }
  StyleChanged();
  MarkTag();
}

}  // namespace Lanternkit::TextLayoutDetail
