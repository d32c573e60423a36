// A text that reveals its full text letter by letter: one letter every `typewriteEvery` updates
// after `typewriteDelay` updates, tags at once, a sound per letter. A word that will not fit on
// the current line starts on the next one before its first letter shows.
#pragma once

#include <string>

#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/WidgetSound.h"

namespace KIV::Core {

class TypewriterText : public Text {
  KIV_OBJECT_TYPE(TypewriterText, Text)

 public:
  static constexpr int kRedrawIntervalMs = 17;

  // Reads the text keys, then "typewriteEvery", "typewriteDelay", "sound"; "label" becomes the full
  // text and the visible text starts empty.
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Update() override;

  void SetFullText(const std::string& text);
  const std::string& GetFullText() const { return fullText_; }
  void SetTypewriteEvery(int every) { typewriteEvery_ = every; }
  void SetTypewriteDelay(int delay) { typewriteDelay_ = delay; }
  void SetSound(const std::string& sound) { sound_ = sound; }
  size_t GetRevealedBytes() const { return position_; }
  bool IsFinished() const { return position_ >= fullText_.size(); }

 private:
  void Typewrite();
  void Advance();
  void SkipTags();
  void BreakBeforeLongWord();
  void ShowRevealed();

  WidgetSound soundPlayer_;
  std::string sound_;
  int typewriteDelay_ = 0;
  int typewriteEvery_ = 1;
  int counter_ = 0;
  size_t position_ = 0;
  bool lastWasSeparator_ = false;
  char lastSeparator_ = 0;
  std::string fullText_;
  bool changed_ = false;
  int lastRedraw_ = 0;
  bool redrawn_ = false;
};

}  // namespace KIV::Core
