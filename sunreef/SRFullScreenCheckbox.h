// The options screen's full-screen box. It shows the screen mode that a click switches to: a click
// selects the box before its command toggles the mode, and selecting always shows "windowed now".
#pragma once

#include "kiv/core/widgets/CheckBox.h"

namespace KIV::Sunreef {

class SRFullScreenCheckbox : public KIV::Core::CheckBox {
  KIV_OBJECT_TYPE(SRFullScreenCheckbox, KIV::Core::CheckBox)

 public:
  // Reads the check-box keys; "selected" only sets the icon.
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Whatever is asked, the box becomes selected exactly when the screen is windowed now.
  void SetSelected(bool selected) override;
};

}  // namespace KIV::Sunreef
