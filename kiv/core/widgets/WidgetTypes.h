// The widget and layout display types of the display layer, their script constants and functions,
// and the widgets' answers to the game's widget-access script functions ("KivGetLabel", ...).
#pragma once

#include <string>

#include "kiv/core/widgets/WidgetAccess.h"

namespace Lanternkit {
class TScript;
}

namespace KIV::Core {

class DisplayObjectContainer;
class DisplayTypeRegistry;

// Text fields, check boxes, sliders and push buttons as the widget functions see them.
class KivWidgetAccess : public WidgetAccess {
 public:
  bool GetLabel(DisplayObject& object, std::string& label) override;
  bool GetToggleState(DisplayObject& object, bool& checked) override;
  bool SetToggleState(DisplayObject& object, bool checked) override;
  bool GetSliderValue(DisplayObject& object, float& value) override;
  bool SetSliderValue(DisplayObject& object, float value) override;
  // A button, but not a check box.
  bool IsPushButton(DisplayObject& object) override;
};

// The container that receives the next object built from a script table, or null.
using ConstructionTopSource = DisplayObjectContainer* (*)();

// "kAbsoluteSize" ... "kFlowVAlignBottom" as script globals, and "SetNextLayoutCell" and
// "InsertBreakFlow", which act on the container under construction that `source` answers.
void RegisterLayoutScriptFunctions(Lanternkit::TScript& script, ConstructionTopSource source);

// Registers "KivButton", "KivCheckBox", "KivSlider", "KivText", "KivTypewriterText",
// "KivTextField", "KivFlowLayoutContainer" and "KivTableLayoutContainer", and with a script host
// the layout globals and functions there. ("CustomTextField" is one of the game's own types.)
void RegisterWidgetTypes(DisplayTypeRegistry& registry, Lanternkit::TScript* script);

}  // namespace KIV::Core
