// What the script functions that reach widgets by name ask of the widget classes. The widget
// module installs its own answers with Game::SetWidgetAccess; until then every question gets the
// neutral answer (false: not a widget of that kind).
#pragma once

#include <string>

namespace KIV::Core {

class DisplayObject;

class WidgetAccess {
 public:
  virtual ~WidgetAccess() = default;
  // A text field's text.
  virtual bool GetLabel(DisplayObject& object, std::string& label) {
    (void)object;
    (void)label;
    return false;
  }
  // A check box's checked state.
  virtual bool GetToggleState(DisplayObject& object, bool& checked) {
    (void)object;
    (void)checked;
    return false;
  }
  virtual bool SetToggleState(DisplayObject& object, bool checked) {
    (void)object;
    (void)checked;
    return false;
  }
  virtual bool GetSliderValue(DisplayObject& object, float& value) {
    (void)object;
    (void)value;
    return false;
  }
  virtual bool SetSliderValue(DisplayObject& object, float value) {
    (void)object;
    (void)value;
    return false;
  }
  // True for a push button (not a check box), which may become the default or cancel button.
  virtual bool IsPushButton(DisplayObject& object) {
    (void)object;
    return false;
  }
};

}  // namespace KIV::Core
