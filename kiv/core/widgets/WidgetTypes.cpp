/*
 * Hooks the widget classes into the display layer. KivWidgetAccess answers each widget-access
 * question by checking the object's runtime type; for any other kind it leaves the out-parameter
 * untouched and returns false. RegisterWidgetTypes maps each script type name to a factory and,
 * when a script host is given, adds the layout globals and functions, which reach the container
 * under construction through ConstructionTop.
 */
#include "kiv/core/widgets/WidgetTypes.h"

#include "kiv/core/widgets/CheckBox.h"
#include "kiv/core/widgets/FlowLayoutContainer.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/widgets/SimpleButton.h"
#include "kiv/core/widgets/Slider.h"
#include "kiv/core/widgets/TableLayoutContainer.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/TextField.h"
#include "kiv/core/widgets/TypewriterText.h"

namespace KIV::Core {

namespace {

template <class T>
T* As(DisplayObject& object) {
  // Uses the type check rather than dynamic_cast; null means the object is not a T.
  return object.Is<T>() ? static_cast<T*>(&object) : nullptr;
}

// Asks the current display services on each call, so the answer follows whatever container is
// being built at that moment.
DisplayObjectContainer* ConstructionTop() { return DisplayServices::Current().ContainerUnderConstruction(); }

}  // namespace

bool KivWidgetAccess::GetLabel(DisplayObject& object, std::string& label) {
  TextField* field = As<TextField>(object);
  // The label is copied only for a text field; otherwise it keeps its old value.
  if (field) label = field->GetText();
  return field != nullptr;
}

bool KivWidgetAccess::GetToggleState(DisplayObject& object, bool& checked) {
  CheckBox* box = As<CheckBox>(object);
  if (box) checked = box->IsSelected();
  return box != nullptr;
}

bool KivWidgetAccess::SetToggleState(DisplayObject& object, bool checked) {
  CheckBox* box = As<CheckBox>(object);
  if (box) box->SetSelected(checked);
  return box != nullptr;
}

bool KivWidgetAccess::GetSliderValue(DisplayObject& object, float& value) {
  Slider* slider = As<Slider>(object);
  if (slider) value = slider->GetValue();
  return slider != nullptr;
}

bool KivWidgetAccess::SetSliderValue(DisplayObject& object, float value) {
  Slider* slider = As<Slider>(object);
  if (slider) slider->SetValue(value);
  return slider != nullptr;
}

bool KivWidgetAccess::IsPushButton(DisplayObject& object) {
  // Check boxes are rejected even if they also pass the button check.
  return object.Is<SimpleButton>() && !object.Is<CheckBox>();
}

void RegisterWidgetTypes(DisplayTypeRegistry& registry, Lanternkit::TScript* script) {
  registry.Register("KivButton", &CreateDisplayObjectOf<SimpleButton>, script);
  registry.Register("KivCheckBox", &CreateDisplayObjectOf<CheckBox>, script);
  registry.Register("KivSlider", &CreateDisplayObjectOf<Slider>, script);
  registry.Register("KivText", &CreateDisplayObjectOf<Text>, script);
  registry.Register("KivTypewriterText", &CreateDisplayObjectOf<TypewriterText>, script);
  registry.Register("KivTextField", &CreateDisplayObjectOf<TextField>, script);
  registry.Register("KivFlowLayoutContainer", &CreateDisplayObjectOf<FlowLayoutContainer>, script);
  registry.Register("KivTableLayoutContainer", &CreateDisplayObjectOf<TableLayoutContainer>, script);
  // Without a script host only the display types are registered.
  if (script) RegisterLayoutScriptFunctions(*script, &ConstructionTop);
}

}  // namespace KIV::Core
