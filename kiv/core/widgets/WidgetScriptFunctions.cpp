// The script functions of the widget layer: the layout constants and the functions that steer the
// layout container under construction.
#include "engine/script/Script.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/widgets/FlowLayoutContainer.h"
#include "kiv/core/widgets/TableLayoutContainer.h"
#include "kiv/core/widgets/WidgetTypes.h"

namespace KIV::Core {

namespace {

// One script global: its name and the number it is given.
struct LayoutConstant {
  const char* name;
  int value;
};

// Each group counts from 0 on its own, so a number means something only within its group
// (kPercentSize and kColumnAlignLeft are both 0).
constexpr LayoutConstant kLayoutConstants[] = {
    {"kAbsoluteSize", 1},     {"kPercentSize", 0},      {"kColumnAlignLeft", 0},  {"kColumnAlignCenter", 1},
    {"kColumnAlignRight", 2}, {"kRowAlignTop", 0},      {"kRowAlignCenter", 1},   {"kRowAlignBottom", 2},
    {"kFlowLeftToRight", 0},  {"kFlowTopDown", 1},      {"kFlowRightToLeft", 2},  {"kFlowBottomUp", 3},
    {"kFlowHAlignLeft", 0},   {"kFlowHAlignCenter", 1}, {"kFlowHAlignRight", 2},  {"kFlowVAlignTop", 0},
    {"kFlowVAlignCenter", 1}, {"kFlowVAlignBottom", 2},
};

}  // namespace

// The lambdas copy the source pointer and ask it again on each call, so they act on whichever
// container is under construction when the script calls them; a null source or null answer makes
// both functions do nothing.
void RegisterLayoutScriptFunctions(Lanternkit::TScript& script, ConstructionTopSource source) {
  for (const LayoutConstant& constant : kLayoutConstants) script.SetGlobalNumber(constant.name, constant.value);
  script.RegisterFunction("SetNextLayoutCell", [source](double row, double column) {
    DisplayObjectContainer* top = source ? source() : nullptr;
    // Ignored unless the container under construction is a table layout; the row and column arrive
    // as script numbers and are converted to int.
    if (top && top->Is<TableLayoutContainer>())
      static_cast<TableLayoutContainer*>(top)->SetNextCell(Lanternkit::LuaNumberTo<int>(row),
                                                          Lanternkit::LuaNumberTo<int>(column));
  });
  script.RegisterFunction("InsertBreakFlow", [source]() {
    DisplayObjectContainer* top = source ? source() : nullptr;
    // Ignored unless the container under construction is a flow layout.
    if (top && top->Is<FlowLayoutContainer>()) static_cast<FlowLayoutContainer*>(top)->InsertBreak();
  });
}

}  // namespace KIV::Core
