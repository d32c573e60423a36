// The root of a screen state's display tree. Adds the keyboard focus, the default (Enter) and
// cancel (Escape) buttons and the mouse capture. Every reference it keeps is by id, so an object
// deleted without being removed first never leaves a dangling pointer here; captured objects that
// are gone, hidden, disabled or outside the stage are dropped before the mouse reaches them.
#pragma once

#include <vector>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/StageHost.h"
#include "kiv/core/base/Handle.h"

namespace KIV::Core {

class Stage : public DisplayObjectContainer {
  KIV_OBJECT_TYPE(Stage, DisplayObjectContainer)

 public:
  explicit Stage(StageHost* host = nullptr) : host_(host) {}

  // The screen that owns the stage, or null.
  StageHost* GetHost() const { return host_; }
  void SetHost(StageHost* host) { host_ = host; }

  // Each accepts only an object inside this stage (null clears).
  void SetFocus(InteractiveObject* object);
  InteractiveObject* GetFocus() const;
  void SetDefaultButton(InteractiveObject* button);
  InteractiveObject* GetDefaultButton() const;
  void SetCancelButton(InteractiveObject* button);
  InteractiveObject* GetCancelButton() const;

  // While the capture set is not empty, mouse events go only to its members (in id order).
  void Capture(InteractiveObject* object);
  void Release(InteractiveObject* object);
  bool IsCapturing(const InteractiveObject* object) const;
  size_t CaptureCount() const { return captured_.size(); }

  bool OnMouseRelease(Lanternkit::TPoint point) override;
  bool OnMousePress(Lanternkit::TPoint point) override;
  // Also records the position as the last mouse position.
  bool OnMouseMove(Lanternkit::TPoint point) override;
  bool OnMouseOther(Lanternkit::TPoint point) override;
  // Escape presses the cancel button, Enter the default button; other keys go to the focus.
  bool OnKeyRelease(int key) override;
  bool OnKeyPress(int key, int flags) override;
  bool OnCharacter(int code) override;
  bool OnText(const std::string& text) override;

  // Draws the tree; objects that inherit their blend mode all the way up get the normal mode rather
  // than whatever mode the previous drawing left selected in the renderer.
  void Draw(const TDrawSpec& parentSpec) override;

  // The last mouse position any stage saw (screen pixels).
  static Lanternkit::TPoint LastMousePosition();
  static void SetLastMousePosition(Lanternkit::TPoint point);

  // Clears every reference this stage keeps to the object (it is leaving the stage).
  void ForgetObject(const DisplayObject& object);

 private:
  bool CaptureDispatch(MouseKind kind, Lanternkit::TPoint point, bool& handled);
  bool IsUsableCapture(InteractiveObject* object) const;
  // Alive, inside this stage, shown and enabled.
  bool IsUsableButton(InteractiveObject* button) const;
  InteractiveObject* Resolve(const Handle<InteractiveObject>& ref) const;

  StageHost* host_;
  Handle<InteractiveObject> focus_;
  Handle<InteractiveObject> defaultButton_;
  Handle<InteractiveObject> cancelButton_;
  std::vector<Object::Id> captured_;  // ascending ids
};

}  // namespace KIV::Core
