// TScreen: the root window "_screen_", made when the display mode is first set. It fills the screen
// with its background colour while it is the top modal window (or always, when asked), then draws the
// window manager's overlay object.
#pragma once

#include "engine/windows/ModalWindow.h"

namespace Lanternkit {

class TScreen : public TModalWindow {
 public:
  TScreen();
  const char* GetClassName() const override { return "TScreen"; }
  bool IsKindOf(const char* type) const override;
  void Draw() override;

  void SetBackground(const TColor& color);
  const TColor& Background() const { return background_; }
  void SetFillAlways(bool on);
  bool FillAlways() const { return fillAlways_; }

 private:
  TColor background_{0, 0, 0, 0};
  bool fillAlways_ = false;
};

}  // namespace Lanternkit
