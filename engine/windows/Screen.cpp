/*
 * The root modal window. Draw fills its rectangle with the background colour when it is the top
 * modal window or fillAlways_ is set, then draws the manager's overlay object. Both setters
 * request a redraw.
 */
#include "engine/windows/Screen.h"

#include <cstring>

#include "engine/core/EngineContext.h"
#include "engine/windows/WindowDrawing.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

TScreen::TScreen() {
  SetName("_screen_");
  SetFlag(kWindowPartialDraw | kWindowCoversParent, true);
}

bool TScreen::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TScreen") == 0) || TModalWindow::IsKindOf(type);
}

void TScreen::SetBackground(const TColor& color) {
  background_ = color;
  RequestRedraw();
}

void TScreen::SetFillAlways(bool on) {
  fillAlways_ = on;
  RequestRedraw();
}

// The fill comes first so that the overlay object is drawn on top of it.
void TScreen::Draw() {
  TWindowManager* manager = Manager();
  if ((manager && manager->GetTopModal() == this) || fillAlways_) FillScreenRect(AbsoluteRect(), background_);
  if (manager && manager->OverlayObject()) manager->OverlayObject()->Draw();
}

}  // namespace Lanternkit
