/*
 * Reveals a full text gradually: Init reads the pacing and sound from the style, SetFullText
 * stores the text and clears the visible part, and each Update calls Typewrite before the base
 * text update. Typewrite waits out the start delay, then every typewriteEvery_ calls reveals any
 * tags at once plus one UTF-8 character, playing the sound for non-separators. Before the first
 * letter of a word shows, a probe layout checks whether the word will wrap; if so, a "<br>" is
 * written into fullText_ itself. ShowRevealed copies the revealed prefix into the visible text at
 * most once per kRedrawIntervalMs.
 */
#include "kiv/core/widgets/TypewriterText.h"

#include <algorithm>
#include <cstring>

#include "engine/core/EngineTime.h"
#include "engine/script/WindowStyle.h"
#include "engine/text/TextGraphic.h"
#include "engine/windows/WindowManager.h"

namespace KIV::Core {

namespace {

// Separators decide where words start, so a letter after one of these may trigger the wrap check.
bool IsSeparator(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '<' || c == '>'; }
// Unlike IsSeparator this also stops at '\f'; the c != 0 test is needed because strchr would
// otherwise match the string's own terminator.
bool EndsWord(char c) { return c != 0 && std::strchr(" \n\r\f\t<>", c) != nullptr; }

// Bytes of the UTF-8 character that starts with `lead`.
size_t CharacterLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

}  // namespace

void TypewriterText::Init(const Lanternkit::TWindowStyle& style) {
  Text::Init(style);
  typewriteEvery_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("typewriteEvery", 1));
  typewriteDelay_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("typewriteDelay", 0));
  sound_ = style.GetString("sound", "");
  // The label that Text::Init just set becomes the full text, and the visible text starts empty.
  SetFullText(GetText());
}

void TypewriterText::SetFullText(const std::string& text) {
  fullText_ = text;
  position_ = 0;
  counter_ = 0;
  lastWasSeparator_ = false;
  changed_ = false;
  SetText("");
}

void TypewriterText::Update() {
  // If the widget is destroyed during Typewrite, the handle reports it and Text::Update is
  // skipped.
  const Handle<DisplayObject> self(this);
  Typewrite();
  if (self.Alive()) Text::Update();
}

void TypewriterText::Typewrite() {
  RenderIfDirty();
  // The delay uses up whole updates, with no reveal and no redraw.
  if (typewriteDelay_ > 0) {
    --typewriteDelay_;
    return;
  }
  // With typewriteEvery_ = 3 the counter runs 1, 2, 3, so one character shows on every third call.
  if (!fullText_.empty() && position_ < fullText_.size() && ++counter_ >= typewriteEvery_) {
    counter_ = 0;
    // Tags at the cursor are revealed whole in the same step, then at most one character follows.
    SkipTags();
    if (position_ < fullText_.size()) Advance();
  }
  ShowRevealed();
}

void TypewriterText::SkipTags() {
  while (position_ < fullText_.size() && fullText_[position_] == '<') {
    size_t close = fullText_.find('>', position_);
    // An unclosed tag shows at once with the rest of the text.
    position_ = close == std::string::npos ? fullText_.size() : close + 1;
    changed_ = true;
  }
}

void TypewriterText::Advance() {
  char letter = fullText_[position_];
  // The wrap check runs only on the first letter of a word: the previous character was a separator
  // and this one is not.
  if (lastWasSeparator_ && !IsSeparator(letter)) BreakBeforeLongWord();
  // The check may have rewritten fullText_, so the letter is read again at the adjusted position.
  letter = fullText_[position_];
  if (IsSeparator(letter)) {
    lastWasSeparator_ = true;
    lastSeparator_ = letter;
  } else {
    lastWasSeparator_ = false;
    soundPlayer_.Play(sound_);
  }
  // Steps over a whole UTF-8 sequence; min keeps a truncated trailing sequence from running past
  // the end.
  position_ = std::min(fullText_.size(), position_ + CharacterLength(static_cast<unsigned char>(letter)));
  changed_ = true;
}

// Lays the text out up to the end of the coming word; when that needs one more line than the text
// shown so far, the word gets its line break now instead of jumping down half-typed.
void TypewriterText::BreakBeforeLongWord() {
  // With nothing revealed there is no line to break, and position_ - 1 below would underflow.
  if (position_ == 0) return;
  size_t wordEnd = position_;
  while (wordEnd < fullText_.size() && !EndsWord(fullText_[wordEnd])) ++wordEnd;
  Lanternkit::TTextGraphic& shown = Graphic();
  // The probe uses the shown graphic's box, flags, font, size and colour, so its line count
  // matches what will be drawn.
  auto probe = Lanternkit::TTextGraphic::Create(fullText_.substr(0, position_), shown.BoxWidth(), shown.BoxHeight(),
                                                shown.Flags(), shown.Face(), shown.Size(), shown.Color());
  size_t linesBefore = probe->Lines().size();
  probe->SetText(fullText_.substr(0, wordEnd));
  if (probe->Lines().size() <= linesBefore) return;
  // A space right before the word becomes the break, so the old line does not end in a space; one
  // byte turns into four, hence += 3 (position 10 → 13 still lands on the word's first letter).
  if (fullText_[position_ - 1] == ' ') {
    fullText_.replace(position_ - 1, 1, "<br>");
    position_ += 3;
  } else {
    fullText_.insert(position_, "<br>");
    position_ += 4;
  }
}

void TypewriterText::ShowRevealed() {
  int now = Lanternkit::EngineNow();
  // The first call always draws because redrawn_ starts false; later calls within the interval do
  // nothing.
  if (redrawn_ && now - lastRedraw_ < kRedrawIntervalMs) return;
  if (changed_) {
    SetText(fullText_.substr(0, position_));
    changed_ = false;
  }
  // The window is invalidated on every redraw, even when the text did not change.
  if (Lanternkit::TWindowManager* manager = Lanternkit::TWindowManager::Current()) manager->Invalidate();
  lastRedraw_ = now;
  redrawn_ = true;
}

}  // namespace KIV::Core
