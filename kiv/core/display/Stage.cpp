/*
 * Root of a display tree. It keeps focus, default and cancel buttons as handles that resolve only
 * while the object is on this stage. A sorted list of captured object ids receives mouse events
 * before normal dispatch. Escape and Enter on key release press the cancel and default buttons;
 * other keys, presses and text go to the focused object. The last mouse position is one static
 * value shared by all stages.
 */
#include "kiv/core/display/Stage.h"

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/core/RenderDevice.h"

namespace KIV::Core {

using Lanternkit::TPoint;

namespace {
TPoint gLastMousePosition;
}

TPoint Stage::LastMousePosition() { return gLastMousePosition; }
void Stage::SetLastMousePosition(TPoint point) { gLastMousePosition = point; }

// A deleted object, or one moved to another stage, resolves to null.
InteractiveObject* Stage::Resolve(const Handle<InteractiveObject>& ref) const {
  InteractiveObject* object = ref.Get();
  return object && object->GetStage() == this ? object : nullptr;
}

// A parent spec with blend mode -1 gets normal blending at the root; any other mode passes through
// unchanged.
void Stage::Draw(const TDrawSpec& parentSpec) {
  if (parentSpec.blendMode != -1) {
    DisplayObjectContainer::Draw(parentSpec);
    return;
  }
  TDrawSpec root = parentSpec;
  root.blendMode = Lanternkit::kBlendNormal;
  DisplayObjectContainer::Draw(root);
}

// ---------------------------------------------------------------------------------------------
// Focus, default and cancel buttons

void Stage::SetFocus(InteractiveObject* object) {
  // Objects on other stages are ignored; null clears the focus.
  if (object && object->GetStage() != this) return;
  InteractiveObject* previous = GetFocus();
  if (previous == object) return;
  Handle<InteractiveObject> previousRef(previous), nextRef(object);
  const Handle<DisplayObject> self(this);
  // Focus changes before the handlers run, so OnFocusOut already sees the new focus through
  // GetFocus.
  focus_ = nextRef;
  if (previous) previous->OnFocusOut(object);
  // A handler may have deleted the stage itself, and then nothing more may be touched.
  if (!self.Alive()) return;
  // The handlers may have deleted either object; hand over only live ones.
  if (InteractiveObject* next = nextRef.Get()) next->OnFocusIn(previousRef.Get());
}

InteractiveObject* Stage::GetFocus() const { return Resolve(focus_); }

void Stage::SetDefaultButton(InteractiveObject* button) {
  if (button && button->GetStage() != this) return;
  defaultButton_ = button;
}

InteractiveObject* Stage::GetDefaultButton() const { return Resolve(defaultButton_); }

void Stage::SetCancelButton(InteractiveObject* button) {
  if (button && button->GetStage() != this) return;
  cancelButton_ = button;
}

InteractiveObject* Stage::GetCancelButton() const { return Resolve(cancelButton_); }

void Stage::ForgetObject(const DisplayObject& object) {
  if (focus_.Refers(&object)) focus_.Reset();
  if (defaultButton_.Refers(&object)) defaultButton_.Reset();
  if (cancelButton_.Refers(&object)) cancelButton_.Reset();
  // A linear find is enough here; erasing keeps the list sorted.
  auto found = std::find(captured_.begin(), captured_.end(), object.GetId());
  if (found != captured_.end()) captured_.erase(found);
}

// ---------------------------------------------------------------------------------------------
// Mouse capture

void Stage::Capture(InteractiveObject* object) {
  if (!object) return;
  // Inserts in sorted order and skips duplicates, which IsCapturing's binary search relies on.
  // Example: {3, 9} with 5 captured becomes {3, 5, 9}; capturing 5 again changes nothing.
  auto at = std::lower_bound(captured_.begin(), captured_.end(), object->GetId());
  if (at == captured_.end() || *at != object->GetId()) captured_.insert(at, object->GetId());
}

void Stage::Release(InteractiveObject* object) {
  if (!object) return;
  auto at = std::lower_bound(captured_.begin(), captured_.end(), object->GetId());
  if (at != captured_.end() && *at == object->GetId()) captured_.erase(at);
}

bool Stage::IsCapturing(const InteractiveObject* object) const {
  return object && std::binary_search(captured_.begin(), captured_.end(), object->GetId());
}

bool Stage::IsUsableCapture(InteractiveObject* object) const {
  return object && object->GetStage() == this && object->IsShown() && object->IsEnabled();
}

bool Stage::CaptureDispatch(MouseKind kind, TPoint point, bool& handled) {
  // Members that could never receive the event (gone, moved away, hidden, disabled) would lock
  // the stage out of mouse input: drop them first.
  captured_.erase(std::remove_if(captured_.begin(), captured_.end(),
                                 [this](Object::Id id) { return !IsUsableCapture(Object::FindAs<InteractiveObject>(id)); }),
                  captured_.end());
  // While any usable member remains, the caller skips normal dispatch, even when no member handles
  // the event.
  if (captured_.empty()) return false;
  handled = false;
  const Handle<DisplayObject> self(this);
  // A copy, since handlers may capture or release and so change captured_. Delivery stops at the
  // first member that handles the event.
  std::vector<Object::Id> members = captured_;
  for (Object::Id id : members) {
    InteractiveObject* object = Object::FindAs<InteractiveObject>(id);
    if (!IsUsableCapture(object)) continue;
    if (DeliverMouse(*object, kind, point)) {
      handled = true;
      break;
    }
    // The stage was deleted by a handler; only locals are used after this.
    if (!self.Alive()) break;
  }
  return true;
}

bool Stage::OnMouseRelease(TPoint point) {
  bool handled = false;
  // With captures present, the answer is whether a captured member handled the event; otherwise
  // the normal dispatch decides.
  return CaptureDispatch(MouseKind::Release, point, handled) ? handled : DispatchMouse(MouseKind::Release, point);
}

bool Stage::OnMousePress(TPoint point) {
  bool handled = false;
  return CaptureDispatch(MouseKind::Press, point, handled) ? handled : DispatchMouse(MouseKind::Press, point);
}

bool Stage::OnMouseMove(TPoint point) {
  // Recorded before capture dispatch, so it updates even when a captured object takes the move.
  SetLastMousePosition(point);
  bool handled = false;
  return CaptureDispatch(MouseKind::Move, point, handled) ? handled : DispatchMouse(MouseKind::Move, point);
}

bool Stage::OnMouseOther(TPoint point) {
  bool handled = false;
  return CaptureDispatch(MouseKind::Other, point, handled) ? handled : DispatchMouse(MouseKind::Other, point);
}

// ---------------------------------------------------------------------------------------------
// Keys

bool Stage::IsUsableButton(InteractiveObject* button) const {
  return button && button->IsShown() && button->IsEnabled();
}

// Escape and Enter reach the focused object only when no usable cancel or default button takes
// them; a button that is hidden or disabled is passed over.
bool Stage::OnKeyRelease(int key) {
  if (key == Lanternkit::KEY_ESCAPE) {
    InteractiveObject* cancel = GetCancelButton();
    if (IsUsableButton(cancel)) {
      cancel->Press();
      return true;
    }
  }
  if (key == Lanternkit::KEY_ENTER) {
    InteractiveObject* button = GetDefaultButton();
    if (IsUsableButton(button)) {
      button->Press();
      return true;
    }
  }
  InteractiveObject* focus = GetFocus();
  return focus && focus->OnKeyRelease(key);
}

// Presses, characters and text go only to the focused object; the buttons act on key release
// alone.
bool Stage::OnKeyPress(int key, int flags) {
  InteractiveObject* focus = GetFocus();
  return focus && focus->OnKeyPress(key, flags);
}

bool Stage::OnCharacter(int code) {
  InteractiveObject* focus = GetFocus();
  return focus && focus->OnCharacter(code);
}

bool Stage::OnText(const std::string& text) {
  InteractiveObject* focus = GetFocus();
  return focus && focus->OnText(text);
}

}  // namespace KIV::Core
