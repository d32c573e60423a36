// Layout: characters, wrapping, breaks and line placement (tags are in TextLayoutTags.cpp).
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/FontCache.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayouter.h"
#include "engine/text/Utf8.h"

namespace Lanternkit {

float RunScale(const TMiniVecFont& font, int size) {
  // Maps font units to quarter pixels so that ascent plus descent spans 0.8 × size pixels; e.g.
  // size 20 and ascent + descent 10 give 0.8 × 20 × 4 / 10 = 6.4.
  return 0.8f * static_cast<float>(size) * 4.0f / (font.Ascent() + font.Descent());
}

namespace TextLayoutDetail {

TLayouter::TLayouter(const TLayoutInput& input) : in_(input), text_(input.text) {
  // The base entry holds the object's own face, its size (negatives clamped to 0) and its colour;
  // PlaceCharacter always uses the last entry of style_.fonts.
  TFontEntry bottom{input.face.empty() ? TString(kBuiltinFontFace) : input.face, std::max(input.size, 0), input.color,
                    nullptr};
  bottom.font = TFontCache::Instance().Get(bottom.face);
  style_.fonts.push_back(bottom);
  style_.alignments.push_back(0);
  style_.color = input.color;
  // Consulted for code points the current face lacks.
  fallback_ = TFontCache::Instance().Get(kDefaultFontFile);
}

TLayoutResult TLayouter::Run() {
  // A line is always open, so every path below can append to line_.
  StartLine(false);
  while (pos_ < text_.size()) {
    // Tags are parsed only before the first position where ReadTag failed.
    if (text_[pos_] == '<' && pos_ < noClosingBracketFrom_) {
      TMarkupTag tag;
      if (!ReadTag(text_, pos_, tag)) {
        noClosingBracketFrom_ = pos_;  // every later "<" is text too
      } else {
        pos_ = tag.end;
        ApplyTag(tag);
        continue;
      }
    }
    bool literal = false;
    if (text_[pos_] == '\\') {
      // A trailing backslash is dropped. Otherwise the next character is taken literally: a space
      // or soft hyphen after it is no break point, and an escaped "<" becomes text because the tag
      // test came before.
      if (++pos_ >= text_.size()) break;
      literal = true;
    }
    int length = 1;
    uint32_t cp = DecodeUtf8(text_, pos_, length);
    // A newline always ends the line and counts as content, so an empty line still takes the
    // current font size as its height.
    if (cp == '\n') {
      hasContent_ = true;
      tagSize_ = std::max(tagSize_, static_cast<float>(style_.fonts.back().size));
      pos_ += length;
      EndLine();
      continue;
    }
    // A soft hyphen draws nothing; it only records a break that resumes after it.
    if (cp == kSoftHyphen && !literal) {
      RememberBreak(hyphen_, pos_ + length);
      pos_ += length;
      continue;
    }
    // The break is recorded before the space is placed, so breaking there drops the space from
    // both lines.
    if (cp == ' ' && !literal) RememberBreak(space_, pos_ + length);
    switch (PlaceCharacter(cp, pos_, length)) {
      case Placement::Placed:
      case Placement::Skipped:
        pos_ += length;
        break;
      case Placement::LineEndedAfter:
        pos_ += length;
        EndLine();
        break;
      case Placement::LineEndedBefore:
      case Placement::BrokeAtRememberedBreak:
        break;  // the line was ended and pos_ points at what comes next
    }
  }
  // Text ending in a newline gets no empty line after it, and empty text gives no lines.
  if (hasContent_ || !line_->glyphs.empty()) EndLine();
  return std::move(result_);
}

TLayouter::Placement TLayouter::PlaceCharacter(uint32_t cp, size_t at, int length) {
  const TFontEntry& top = style_.fonts.back();
  std::shared_ptr<TMiniVecFont> font = top.font;
  bool fallback = false;
  // Looks in the current face first, then in the fallback; a glyph from the fallback starts its
  // own run.
  const TGlyph* glyph = font->Find(cp);
  if (!glyph) {
    glyph = fallback_->Find(cp);
    if (glyph) {
      font = fallback_;
      fallback = true;
    }
  }
  if (!glyph) {
    // A missing glyph is skipped silently unless both fonts are empty; that case is logged once
    // per layout.
    if (!top.font->HasGlyphs() && !fallback_->HasGlyphs() && !reportedNoFont_) {
      reportedNoFont_ = true;
      LogPrintf("ERROR: FONT missing in text when attempting to render string %.*s.", static_cast<int>(text_.size()),
                text_.data());
    }
    return Placement::Skipped;
  }
  float scale = RunScale(*font, top.size);
  bool firstOnLine = line_->glyphs.empty();
  // x is in quarter pixels. A line's first glyph starts one pixel in, shifted by its left bearing;
  // after a tab, x_ is used as is; otherwise the previous glyph's overhang is taken back. E.g.
  // advance 10 and right 12 at scale 1 give newX +12 and carry 2, so the next glyph starts at +10.
  float x = firstOnLine && !afterTab_ ? 4 - glyph->left * scale : afterTab_ ? x_ : x_ - carry_;
  // Ends at the farther of the advance and the ink's right edge, so a glyph that overhangs is
  // measured in full.
  float newX = x + std::max(glyph->advance, glyph->right) * scale;
  float carry = glyph->right > glyph->advance ? (glyph->right - glyph->advance) * scale : 0;

  int firstOutline = line_->runs.empty() ? style_.outlineWidth : line_->runs.front().outlineWidth;
  // The glyph's end, plus a one-pixel margin, plus the first and current outline widths must fit
  // in boxWidth × 4. E.g. with box 100 and no outlines, newX 396 fits and newX 397 breaks.
  if (newX + 4 + static_cast<float>(firstOutline + style_.outlineWidth) * 4 > static_cast<float>(in_.boxWidth) * 4) {
    // Breaks prefer the last space, then the last soft hyphen, then the middle of a word.
    if (space_.valid) {
      BreakAt(space_, false);
      return Placement::BrokeAtRememberedBreak;
    }
    if (hyphen_.valid) {
      BreakAt(hyphen_, true);
      return Placement::BrokeAtRememberedBreak;
    }
    // A glyph first on its line is placed anyway, so every line takes at least one character;
    // legacy wrap lets any glyph overflow this way.
    if (firstOnLine || in_.legacyWrap) {
      AppendGlyph(glyph, font, fallback, scale, x, newX, carry, at, length);
      return Placement::LineEndedAfter;
    }
    // Otherwise the line ends before this glyph, which goes on the next line. Unless the centring
    // fix is on, the line's width still counts the glyph that didn't fit.
    EndLine(false, in_.fixCentering ? -1 : newX);
    return Placement::LineEndedBefore;
  }
  AppendGlyph(glyph, font, fallback, scale, x, newX, carry, at, length);
  return Placement::Placed;
}

void TLayouter::AppendGlyph(const TGlyph* glyph, const std::shared_ptr<TMiniVecFont>& font, bool fallback, float scale,
                            float x, float newX, float carry, size_t at, int length) {
  TTextLine& line = *line_;
  // A new run starts when the font or the fallback flag changes, or when needNewRun_ is set, as it
  // is at every line start.
  if (needNewRun_ || line.runs.empty() || line.runs.back().font != font || line.runs.back().fallback != fallback) {
    const TFontEntry& top = style_.fonts.back();
    TTextRun run;
    run.font = font;
    run.fallback = fallback;
    run.scale = scale;
    run.size = top.size;
    // The baseline in pixels below the line top; e.g. size 20, ascent 10 and scale 6.4 give 3 + 10
    // × 6.4 / 4 = 19.
    run.baseline = 0.15f * static_cast<float>(top.size) + font->Ascent() * scale / 4;
    run.color = style_.color;
    run.bold = style_.bold;
    run.italic = style_.italic;
    run.underline = style_.underline;
    run.outlineColor = style_.outlineColor;
    run.outlineWidth = style_.outlineWidth;
    run.linkId = style_.linkId;
    run.firstChar = static_cast<int>(at);
    run.startX = x;
    run.tabStop = pendingTab_;
    run.afterAlignmentChange = lineAfterAlignment_ && line.runs.empty();
    run.firstGlyph = line.glyphs.size();
    line.runs.push_back(std::move(run));
    needNewRun_ = false;
    pendingTab_ = -1;
  }
  TTextRun& run = line.runs.back();
  run.lastChar = static_cast<int>(at) + length - 1;
  run.endX = newX;
  ++run.glyphCount;
  line.glyphs.push_back({glyph, x});
  x_ = newX;
  carry_ = carry;
  afterTab_ = false;
  hasContent_ = true;
}

void TLayouter::RememberBreak(TBreakPoint& point, size_t resume) {
  // One style copy is shared by break points and retaken only when styleVersion_ has moved, so a
  // line with many spaces copies the style once.
  if (snapshotVersion_ != styleVersion_ || !snapshot_) {
    snapshot_ = std::make_shared<const TStyle>(style_);
    snapshotVersion_ = styleVersion_;
  }
  const TTextLine& line = *line_;
  point.valid = true;
  point.resume = resume;
  point.x = x_;
  point.carry = carry_;
  // Only counts and the last run's end state are saved; BreakAt truncates back to them, since a
  // line only grows between the two calls.
  point.runCount = line.runs.size();
  point.glyphCount = line.glyphs.size();
  if (!line.runs.empty()) {
    point.lastRunGlyphCount = line.runs.back().glyphCount;
    point.lastRunEndX = line.runs.back().endX;
    point.lastRunLastChar = line.runs.back().lastChar;
  }
  point.tagSize = tagSize_;
  point.hasContent = hasContent_;
  point.style = snapshot_;
}

void TLayouter::BreakAt(const TBreakPoint& point, bool hyphen) {
  TTextLine& line = *line_;
  line.runs.resize(point.runCount);
  line.glyphs.resize(point.glyphCount);
  if (!line.runs.empty()) {
    TTextRun& last = line.runs.back();
    last.glyphCount = point.lastRunGlyphCount;
    last.endX = point.lastRunEndX;
    last.lastChar = point.lastRunLastChar;
  }
  tagSize_ = point.tagSize;
  hasContent_ = point.hasContent;
  // Restores the style of the break point; bumping styleVersion_ makes the next RememberBreak take
  // a fresh copy.
  style_ = *point.style;
  ++styleVersion_;
  if (hyphen && !line.runs.empty()) {
    // The line broken at a soft hyphen shows a hyphen at its end.
    TTextRun& last = line.runs.back();
    // The soft hyphen's own glyph is used if the last run's font has one, else "-"; it is placed
    // where the next glyph would have started.
    const TGlyph* glyph = last.font->Find(kSoftHyphen);
    if (!glyph) glyph = last.font->Find('-');
    if (glyph) {
      float x = point.x - point.carry;
      float newX = x + std::max(glyph->advance, glyph->right) * last.scale;
      line.glyphs.push_back({glyph, x});
      ++last.glyphCount;
      last.endX = newX;
      // resume lies just past the soft hyphen, so this is the hyphen's last byte.
      last.lastChar = static_cast<int>(point.resume) - 1;
    }
  }
  // Characters already placed after the break are laid out again on the next line.
  pos_ = point.resume;
  EndLine();
}

void TLayouter::EndLine(bool byAlignmentTag, float widthOverride) {
  TTextLine& line = *line_;
  // The height is the tallest size among runs with glyphs, and at least the size taken from
  // newlines; the width is the farthest run end in quarter pixels, turned into pixels below.
  float height = tagSize_;
  float width = 0;
  for (const TTextRun& run : line.runs) {
    if (run.glyphCount > 0) height = std::max(height, static_cast<float>(run.size));
    width = std::max(width, run.endX);
  }
  // A negative widthOverride means none.
  if (widthOverride >= 0) width = std::max(width, widthOverride);
  line.height = height + pad_;
  line.width = width / 4;
  PlaceLine(line);
  MeasureInk(line);
  result_.height += line.height;
  result_.lines.push_back(line_);
  StartLine(byAlignmentTag);
}

void TLayouter::StartLine(bool afterAlignmentTag) {
  line_ = std::make_shared<TTextLine>();
  // Until an alignment tag has been seen, the line follows the object's flags: 1 centre, 2 right,
  // 0 left.
  line_->alignment = alignmentTagSeen_ ? style_.alignments.back()
                     : (in_.flags & kTextCenter) ? 1
                     : (in_.flags & kTextRight)  ? 2
                                                 : 0;
  x_ = carry_ = 0;
  tagSize_ = pad_ = 0;
  hasContent_ = false;
  needNewRun_ = true;
  afterTab_ = false;
  pendingTab_ = -1;
  lineAfterAlignment_ = afterAlignmentTag;
  // Break points never carry over to another line.
  space_.valid = hyphen_.valid = false;
}

void TLayouter::PlaceLine(TTextLine& line) const {
  float firstOutline = line.runs.empty() ? 0.0f : static_cast<float>(line.runs.front().outlineWidth);
  float lastOutline = line.runs.empty() ? 0.0f : static_cast<float>(line.runs.back().outlineWidth);
  float box = static_cast<float>(in_.boxWidth);
  // Origins are in pixels. E.g. box 100, width 40 and outline 2 give centre 30, right 100 - 2 - 1
  // - 40 = 57, and left 2.
  switch (line.alignment) {
    case 1: line.originX = box / 2 - line.width / 2; break;
    case 2: line.originX = box - lastOutline - 1 - line.width; break;
    default: line.originX = firstOutline; break;
  }
  line.originOffset = line.originX - firstOutline;
}

void TLayouter::MeasureInk(TTextLine& line) {
  // A line without ink keeps left 0 and right -1.
  float left = 0, right = -1;
  bool any = false;
  auto extend = [&](float a, float b) {
    left = any ? std::min(left, a) : a;
    right = any ? std::max(right, b) : b;
    any = true;
  };
  for (const TTextRun& run : line.runs) {
    // Ink reaches past the glyph box by the outline width and, for bold, by 1.25% of the size,
    // e.g. 0.25 pixels at size 20.
    float reach = static_cast<float>(run.outlineWidth) + (run.bold ? static_cast<float>(run.size) * 0.0125f : 0.0f);
    for (size_t i = run.firstGlyph; i < run.firstGlyph + run.glyphCount; ++i) {
      const TPlacedGlyph& placed = line.glyphs[i];
      const TGlyph& g = *placed.glyph;
      // A glyph whose box is empty both ways, such as a space, adds no ink.
      if (g.right <= g.left && g.bottom <= g.top) continue;
      float k = run.scale * g.drawScale / 4;  // pixels per font unit
      float l = g.left, r = g.right;
      if (run.italic) {
        // Italic slants by a third of the height, in font units before scaling: ink below the
        // baseline moves the left edge left, and ink above moves the right edge right.
        l -= std::max(g.bottom, 0.0f) / 3;
        r -= std::min(g.top, 0.0f) / 3;
      }
      extend(placed.x / 4 + l * k - reach, placed.x / 4 + r * k + reach);
    }
    // An underline spans the run from its start to its end, including glyphs without ink.
    if (run.underline && run.glyphCount > 0) extend(run.startX / 4 - reach, run.endX / 4 + reach);
  }
  line.inkLeft = left;
  line.inkRight = right;
}

}  // namespace TextLayoutDetail

TLayoutResult LayOutText(const TLayoutInput& input) { return TextLayoutDetail::TLayouter(input).Run(); }

}  // namespace Lanternkit
