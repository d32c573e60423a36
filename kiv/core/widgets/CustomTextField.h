// A text field created with placeholder text: the first edit (a typed character or Backspace that
// the field accepts, or a click on the field) clears the placeholder first.
#pragma once

#include "kiv/core/widgets/TextField.h"

namespace KIV::Core {

class CustomTextField : public TextField {
  KIV_OBJECT_TYPE(CustomTextField, TextField)

 public:
  bool OnKeyPress(int key, int flags) override;
  bool OnCharacter(int code) override;
  bool IsEdited() const { return edited_; }

 protected:
  bool HandleMouseRelease(Lanternkit::TPoint point) override;

 private:
  void StartEditing();

  bool edited_ = false;
};

}  // namespace KIV::Core
