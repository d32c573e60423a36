// An optional line of text over every frame (a review build's notice): the text of the element
// "KIV" under the root element of "__kiv/watermark.xml", in white, centred in the game area and drawn
// after everything else. Without the file (or without the element, or with empty text) there is
// none.
#pragma once

#include <memory>
#include <string>

namespace KIV::Core {

class Text;

class Watermark {
 public:
  static constexpr const char* kFile = "__kiv/watermark.xml";

  Watermark();
  ~Watermark();
  Watermark(const Watermark&) = delete;
  Watermark& operator=(const Watermark&) = delete;

  // Reads the file; false (and no watermark) when it holds no text.
  bool Load(const std::string& file = kFile);
  bool IsShown() const { return text_ != nullptr; }
  const std::string& GetText() const;
  // Sizes the text to the game area.
  void Layout(int width, int height);
  void Draw();
  Text* GetTextObject() const { return text_.get(); }

 private:
  std::unique_ptr<Text> text_;
};

}  // namespace KIV::Core
