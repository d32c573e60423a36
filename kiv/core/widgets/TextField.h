// An editable one-line entry: printable ASCII typed while it has the focus, up to a maximum length,
// with an optional set of refused characters, border, background, password masking and a blinking
// cursor. Always drawn in fast mode.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/TextTasks.h"

namespace KIV::Core {

class TextField : public Text {
  KIV_OBJECT_TYPE(TextField, Text)

 public:
  static constexpr int kCursorBlinkMs = 800;

  TextField();
  ~TextField() override;

  // Reads the text keys, then "border", "background", "password", "ignore" and "length".
  void Init(const Lanternkit::TWindowStyle& style) override;

  bool OnKeyPress(int key, int flags) override;
  bool OnCharacter(int code) override;
  void OnFocusIn(InteractiveObject* previous) override;
  void OnFocusOut(InteractiveObject* next) override;
  void Draw(const TDrawSpec& parentSpec) override;

  void SetMaxLength(int length) { maxLength_ = length; }
  int GetMaxLength() const { return maxLength_; }
  void SetIgnore(const std::string& ignore) { ignore_ = ignore; }
  void SetPassword(bool password) { password_ = password; }
  bool IsPassword() const { return password_; }
  void SetBorder(bool on, const Lanternkit::TColor& color) {
    border_ = on;
    borderColor_ = color;
  }
  void SetBackground(bool on, const Lanternkit::TColor& color) {
    background_ = on;
    backgroundColor_ = color;
  }
  bool IsCursorShown() const { return cursorShown_; }
  void ToggleCursor() { cursorShown_ = !cursorShown_; }
  bool IsCursorBlinking() const;
  // What the field shows: the text, or as many "*" as it has characters.
  std::string ShownText() const;

 private:
  void StopCursor();
  void DrawFrame(const TDrawSpec& world, float scaleX, float scaleY);
  void DrawCursor(const TDrawSpec& world, float scale);

  Lanternkit::TColor backgroundColor_{1, 1, 1, 1};
  Lanternkit::TColor borderColor_{0, 0, 0, 1};
  bool background_ = false;
  bool border_ = false;
  int maxLength_ = 10;
  bool password_ = false;
  std::shared_ptr<TextCursorAnimTask::Link> cursor_;
  std::string ignore_;
  bool cursorShown_ = false;
};

}  // namespace KIV::Core
