/*
 * Mouse events pass to the protected handlers only while the object is enabled and visible.
 * Keyboard events and the default handlers decline. Disabling an object also drops its stage
 * capture.
 */
#include "kiv/core/display/InteractiveObject.h"

#include "kiv/core/display/Stage.h"

namespace KIV::Core {

using Lanternkit::TPoint;

// AcceptsMouse short-circuits, so a hidden or disabled object returns false without running its
// handler.
bool InteractiveObject::OnMouseRelease(TPoint point) { return AcceptsMouse() && HandleMouseRelease(point); }
bool InteractiveObject::OnMousePress(TPoint point) { return AcceptsMouse() && HandleMousePress(point); }
bool InteractiveObject::OnMouseMove(TPoint point) { return AcceptsMouse() && HandleMouseMove(point); }
bool InteractiveObject::OnMouseOther(TPoint point) { return AcceptsMouse() && HandleMouseOther(point); }

bool InteractiveObject::OnKeyRelease(int) { return false; }
bool InteractiveObject::OnKeyPress(int, int) { return false; }
bool InteractiveObject::OnCharacter(int) { return false; }
bool InteractiveObject::OnText(const std::string&) { return false; }

void InteractiveObject::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // A disabled object never sees the release its capture waits for.
  if (!enabled) {
    // An object that is not on a stage has no capture to release.
    if (Stage* stage = GetStage()) stage->Release(this);
  }
}

bool InteractiveObject::HandleMouseRelease(TPoint) { return false; }
bool InteractiveObject::HandleMousePress(TPoint) { return false; }
bool InteractiveObject::HandleMouseMove(TPoint) { return false; }
bool InteractiveObject::HandleMouseOther(TPoint) { return false; }

}  // namespace KIV::Core
