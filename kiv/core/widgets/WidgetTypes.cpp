#include "kiv/core/widgets/WidgetTypes.h"

#include "engine/script/Script.h"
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
  return object.Is<T>() ? static_cast<T*>(&object) : nullptr;
}

struct LayoutConstant {
  const char* name;
  int value;
};

constexpr LayoutConstant kLayoutConstants[] = {
    {"kAbsoluteSize", 1},     {"kPercentSize", 0},      {"kColumnAlignLeft", 0},  {"kColumnAlignCenter", 1},
    {"kColumnAlignRight", 2}, {"kRowAlignTop", 0},      {"kRowAlignCenter", 1},   {"kRowAlignBottom", 2},
    {"kFlowLeftToRight", 0},  {"kFlowTopDown", 1},      {"kFlowRightToLeft", 2},  {"kFlowBottomUp", 3},
    {"kFlowHAlignLeft", 0},   {"kFlowHAlignCenter", 1}, {"kFlowHAlignRight", 2},  {"kFlowVAlignTop", 0},
    {"kFlowVAlignCenter", 1}, {"kFlowVAlignBottom", 2},
};

DisplayObjectContainer* ConstructionTop() { return DisplayServices::Current().ContainerUnderConstruction(); }

}  // namespace

bool KivWidgetAccess::GetLabel(DisplayObject& object, std::string& label) {
  TextField* field = As<TextField>(object);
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
  return object.Is<SimpleButton>() && !object.Is<CheckBox>();
}

void RegisterLayoutScriptFunctions(Lanternkit::TScript& script, ConstructionTopSource source) {
  for (const LayoutConstant& constant : kLayoutConstants) script.SetGlobalNumber(constant.name, constant.value);
  script.RegisterFunction("SetNextLayoutCell", [source](double row, double column) {
    DisplayObjectContainer* top = source ? source() : nullptr;
    if (top && top->Is<TableLayoutContainer>())
      static_cast<TableLayoutContainer*>(top)->SetNextCell(Lanternkit::LuaNumberTo<int>(row),
                                                          Lanternkit::LuaNumberTo<int>(column));
  });
  script.RegisterFunction("InsertBreakFlow", [source]() {
    DisplayObjectContainer* top = source ? source() : nullptr;
    if (top && top->Is<FlowLayoutContainer>()) static_cast<FlowLayoutContainer*>(top)->InsertBreak();
  });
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
  if (script) RegisterLayoutScriptFunctions(*script, &ConstructionTop);
}

}  // namespace KIV::Core
