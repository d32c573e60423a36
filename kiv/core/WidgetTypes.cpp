/*
 * Registers the widget classes as named display types and installs the widget access that reads
 * and sets labels, toggle states and slider values by class. It also gives the script the layout
 * constants and two layout calls. Those calls act on the container under construction, fetched
 * anew on every call, and do nothing when there is none or it has another layout class.
 */
#include "kiv/core/WidgetTypes.h"

#include "engine/script/Script.h"
#include "kiv/core/CheckBox.h"
#include "kiv/core/FlowLayoutContainer.h"
#include "kiv/core/Game.h"
#include "kiv/core/SimpleButton.h"
#include "kiv/core/Slider.h"
#include "kiv/core/TableLayoutContainer.h"
#include "kiv/core/Text.h"
#include "kiv/core/TextField.h"
#include "kiv/core/TypewriterText.h"

namespace KIV::Core {

namespace {

// Checked downcast through the object's own type test; null when the object is not a T.
template <class T>
T* As(DisplayObject& object) {
  return object.Is<T>() ? static_cast<T*>(&object) : nullptr;
}

struct LayoutConstant {
  const char* name;
  int value;
};

// Published to scripts as global numbers; values repeat across groups, so each one only means
// something to the setting its group belongs to.
constexpr LayoutConstant kLayoutConstants[] = {
    {"kAbsoluteSize", 1},     {"kPercentSize", 0},      {"kColumnAlignLeft", 0},  {"kColumnAlignCenter", 1},
    {"kColumnAlignRight", 2}, {"kRowAlignTop", 0},      {"kRowAlignCenter", 1},   {"kRowAlignBottom", 2},
    {"kFlowLeftToRight", 0},  {"kFlowTopDown", 1},      {"kFlowRightToLeft", 2},  {"kFlowBottomUp", 3},
    {"kFlowHAlignLeft", 0},   {"kFlowHAlignCenter", 1}, {"kFlowHAlignRight", 2},  {"kFlowVAlignTop", 0},
    {"kFlowVAlignCenter", 1}, {"kFlowVAlignBottom", 2},
};

// Null when there is no current game.
DisplayObjectContainer* GameConstructionTop() {
  Game* game = Game::Current();
  return game ? game->GetContainerUnderConstruction() : nullptr;
}

}  // namespace

// Only a TextField gives a label; on false the out value is left as it was.
bool KivWidgetAccess::GetLabel(DisplayObject& object, std::string& label) {
  TextField* field = As<TextField>(object);
  if (field) label = field->GetText();
  return field != nullptr;
}

// Toggle state is read and set only on a CheckBox; other objects give false and keep the value
// untouched.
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

// Slider value access follows the same rule: only a Slider answers.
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
  // Check boxes are excluded explicitly, so only plain buttons count as push buttons.
  return object.Is<SimpleButton>() && !object.Is<CheckBox>();
}

void RegisterLayoutScriptFunctions(Lanternkit::TScript& script, ConstructionTopSource source) {
  for (const LayoutConstant& constant : kLayoutConstants) script.SetGlobalNumber(constant.name, constant.value);
  // Row and column arrive as script numbers and are converted to int before the next table cell is
  // set.
  script.RegisterFunction("SetNextLayoutCell", [source](double row, double column) {
    // The source is called on each script call, so the calls follow whichever container is being
    // built at that moment.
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

void RegisterWidgetTypes(Game& game) {
  game.RegisterDisplayType("KivButton", &CreateDisplayObjectOf<SimpleButton>);
  game.RegisterDisplayType("KivCheckBox", &CreateDisplayObjectOf<CheckBox>);
  game.RegisterDisplayType("KivSlider", &CreateDisplayObjectOf<Slider>);
  game.RegisterDisplayType("KivText", &CreateDisplayObjectOf<Text>);
  game.RegisterDisplayType("KivTypewriterText", &CreateDisplayObjectOf<TypewriterText>);
  game.RegisterDisplayType("KivTextField", &CreateDisplayObjectOf<TextField>);
  game.RegisterDisplayType("KivFlowLayoutContainer", &CreateDisplayObjectOf<FlowLayoutContainer>);
  game.RegisterDisplayType("KivTableLayoutContainer", &CreateDisplayObjectOf<TableLayoutContainer>);
  // Without a script, the display types are still registered but the layout calls and constants
  // are not.
  if (Lanternkit::TScript* script = game.Script()) RegisterLayoutScriptFunctions(*script, &GameConstructionTop);
  game.SetWidgetAccess(std::make_unique<KivWidgetAccess>());
}

}  // namespace KIV::Core
