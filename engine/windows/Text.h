// TText: a window that shows a label with the engine's marked-up text. The label is a string-table
// key, "#" followed by literal text, or a number written with digits and ".". Clicking a link
// (markup "a" with an "id") presses the button of that name in the same modal window.
#pragma once

#include <memory>

#include "engine/windows/Window.h"

namespace Lanternkit {

class TTextGraphic;
class TTexture;

class TText : public TWindow {
 public:
  TText();
  ~TText() override;
  const char* GetClassName() const override { return "TText"; }
  bool IsKindOf(const char* type) const override;

  // "font" {face, size, colour}, "label", "flags" (default "defflags"), "padding", "rotation",
  // "rotationOriginX", "rotationOriginY", "rotationAlign".
  void Init(const TWindowStyle& style) override;
  // Logs a text window left without a size.
  void PostCreate(const TWindowStyle& style) override;
  void Draw() override;
  bool OnMouseUp(TWindowPoint point) override;

  // The label as given and the text it shows.
  virtual void SetLabel(const TString& label);
  const TString& Label() const { return label_; }
  virtual TString GetText() const { return text_; }
  static TString ResolveLabel(const TString& label);

  void SetFont(const TString& face, int size, const TColor& color);
  const TString& Face() const { return face_; }
  int FontSize() const { return size_; }
  const TColor& TextColor() const { return color_; }
  void SetTextFlags(int flags);
  int TextFlags() const { return textFlags_; }

  // The link id under a point of the window, or empty.
  TString LinkAt(TWindowPoint point);

 protected:
  // The layout of `markup` in the window's box (made again when anything changed).
  TTextGraphic* Graphic();
  // Markup drawn: the shown text by default.
  virtual TString Markup() const { return text_; }
  void MarkTextChanged() { layoutDirty_ = true; }
  // Draws the text at the window's place (rotated when asked).
  void DrawLabel(float alpha);
  // Presses the button named `name` in this window's modal window, with the log lines for a missing
  // or wrong window.
  void PressCommandWindow(const TString& name);
  int Padding() const { return padding_; }
  void SetDefaultFlags(int flags) { defaultFlags_ = flags; }

 private:
  void DrawRotated(TTextGraphic& graphic, const TWindowRect& box, float alpha);

  TString label_, text_;
  TString face_ = "__DEFAULT";
  int size_ = 12;
  TColor color_{0, 0, 0, 1};
  int textFlags_ = 0;
  int defaultFlags_ = 0;
  int padding_ = 0;
  float rotation_ = 0;
  float originX_ = 0, originY_ = 0;  // window pixels, when given
  bool hasOriginX_ = false, hasOriginY_ = false;
  int rotationAlign_ = 0;
  std::unique_ptr<TTextGraphic> graphic_;
  bool layoutDirty_ = true;
  TString laidOutMarkup_;
  std::shared_ptr<TTexture> rotatedPicture_;
  uint64_t rotatedVersion_ = 0;
};

// Escapes "<" and "\" so that typed text is shown as it is.
TString EscapeMarkup(const TString& text);

}  // namespace Lanternkit
