// A display object that takes mouse and keyboard input. The four mouse operations reach the
// object's own handlers only while it is enabled and visible; widgets override the handlers.
#pragma once

#include <string>

#include "kiv/core/display/DisplayObject.h"

namespace KIV::Core {

class InteractiveObject : public DisplayObject {
  KIV_OBJECT_TYPE(InteractiveObject, DisplayObject)

 public:
  // Reads the display keys, then "enabled".
  void Init(const Lanternkit::TWindowStyle& style) override;

  // Each answers whether the event was handled; positions are in screen pixels.
  virtual bool OnMouseRelease(Lanternkit::TPoint point);
  virtual bool OnMousePress(Lanternkit::TPoint point);
  virtual bool OnMouseMove(Lanternkit::TPoint point);
  virtual bool OnMouseOther(Lanternkit::TPoint point);
  virtual bool OnKeyRelease(int key);
  virtual bool OnKeyPress(int key, int flags);
  virtual bool OnCharacter(int code);
  virtual bool OnText(const std::string& text);
  virtual void OnFocusIn(InteractiveObject* previous) { (void)previous; }
  virtual void OnFocusOut(InteractiveObject* next) { (void)next; }
  // Disabling an object also gives up its mouse capture.
  virtual void SetEnabled(bool enabled);
  virtual bool IsEnabled() const { return enabled_; }
  // Pressed by the stage when Enter or Escape chooses this object as default or cancel button.
  virtual void Press() {}

  InteractiveObject* AsInteractive() override { return this; }

 protected:
  virtual bool HandleMouseRelease(Lanternkit::TPoint point);
  virtual bool HandleMousePress(Lanternkit::TPoint point);
  virtual bool HandleMouseMove(Lanternkit::TPoint point);
  virtual bool HandleMouseOther(Lanternkit::TPoint point);

  bool AcceptsMouse() const { return enabled_ && IsVisible(); }

 private:
  bool enabled_ = true;
};

}  // namespace KIV::Core
