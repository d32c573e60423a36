// TTextEdit: a one-line text field. A click gives it the keyboard focus; typed characters are added
// at the end and Backspace removes the last one; each change posts kTextEditChanged with its name.
// Enter, Escape and Tab go on to the modal window.
#pragma once

#include "engine/windows/Text.h"

namespace Lanternkit {

class TTextEdit : public TText {
 public:
  TTextEdit();
  const char* GetClassName() const override { return "TTextEdit"; }
  bool IsKindOf(const char* type) const override;

  // "password", "length" (most characters, 0 for no limit), "ignore" (characters refused), "utf8"
  // (characters beyond ASCII accepted).
  void Init(const TWindowStyle& style) override;
  void Draw() override;

  bool OnMouseDown(TWindowPoint point) override;
  bool OnKeyDown(int key, int modifiers) override;
  bool OnChar(int code) override;
  bool OnText(const TString& text) override;

  // The typed text; SetLabel sets it as it is.
  void SetLabel(const TString& text) override;
  TString GetText() const override { return content_; }

 protected:
  TString Markup() const override;

 private:
  bool Accepts(const TString& character) const;
  void Changed();
  bool HasFocus() const;

  TString content_;
  TString ignore_;
  int maxLength_ = 0;
  bool password_ = false, utf8_ = false;
};

}  // namespace Lanternkit
