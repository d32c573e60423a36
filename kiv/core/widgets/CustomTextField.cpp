/*
 * Wraps TextField so its placeholder text is replaced on the first accepted edit: edited_ goes up
 * once and StartEditing clears the text.
 */
#include "kiv/core/widgets/CustomTextField.h"

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {

void CustomTextField::StartEditing() {
  edited_ = true;
  SetText("");
}

bool CustomTextField::OnKeyPress(int key, int flags) {
  if (!TextField::OnKeyPress(key, flags)) return false;
  if (!edited_) {
    // The placeholder goes; Backspace on the empty text then changes nothing.
    StartEditing();
    // Replaying the accepted key on the cleared text lets a typed key take effect once the
    // placeholder is gone.
    TextField::OnKeyPress(key, flags);
  }
  return true;
}

bool CustomTextField::OnCharacter(int code) {
  if (!TextField::OnCharacter(code)) return false;
  if (!edited_) {
    StartEditing();
    TextField::OnCharacter(code);
  }
  return true;
}

bool CustomTextField::HandleMouseRelease(Lanternkit::TPoint point) {
  if (edited_ || !HitTest(point, GetParent() ? GetParent()->WorldDrawSpec() : IdentityDrawSpec(), 0)) return false;
  StartEditing();
  return true;
}

}  // namespace KIV::Core
