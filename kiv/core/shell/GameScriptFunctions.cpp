// The script functions of the game object: the music stack, the screen states, building display
// trees from nested tables, and reaching widgets of the top screen by name.
#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "engine/windows/Message.h"
#include "engine/windows/WindowScript.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/WidgetAccess.h"

namespace KIV::Core {

using Lanternkit::TLuaTable;
using Lanternkit::TString;
using Lanternkit::TWindowStyle;

namespace {

// Message type that VerifyCloseState compares against the type of the message handed to it.
constexpr int kDialogClosedMessage = 1001;

}  // namespace

// Without a script host nothing is registered, and the music, state and building functions stay
// unreachable from data scripts.
void Game::RegisterScriptFunctions() {
  if (!script_) return;
  RegisterMusicFunctions();
  RegisterStateFunctions();
  RegisterBuildingFunctions();
  RegisterWidgetFunctions();
  // These strings must match what BGMGroupStr and SFXGroupStr return, so scripts get the same
  // group text through either the global or the function.
  script_->SetGlobalString("SfxGroup", "?group=1000");
  script_->SetGlobalString("BgmGroup", "?group=1001");
  script_->SetGlobalNumber("kBlendNormal", 0);
  script_->SetGlobalNumber("kBlendAdditiveAlpha", 2);
  script_->SetGlobalNumber("kBlendSubtractive", 3);
  script_->SetGlobalNumber("kBlendMultiplicative", 4);
}

// The push, swap and pop functions forward straight to music_; the numeric group functions return
// the MusicStack constants, while the string forms return fixed text.
void Game::RegisterMusicFunctions() {
  script_->RegisterFunction("PushSound", [this](TString name) { music_.PushSound(name); });
  script_->RegisterFunction("SwapSound", [this](TString name) { music_.SwapSound(name); });
  script_->RegisterFunction("PopSound", [this] { music_.PopSound(); });
  script_->RegisterFunction("BGMGroup", []() -> int { return MusicStack::kMusicGroup; });
  script_->RegisterFunction("SFXGroup", []() -> int { return MusicStack::kEffectsGroup; });
  script_->RegisterFunction("BGMGroupStr", []() -> TString { return "?group=1001"; });
  script_->RegisterFunction("SFXGroupStr", []() -> TString { return "?group=1000"; });
}

void Game::RegisterStateFunctions() {
  script_->RegisterFunction("CreateState", [this](TLuaTable* table) { ScriptCreateState(table); });
  script_->RegisterFunction("PostStateCreate", [this](TLuaTable* table) { ScriptPostStateCreate(table); });
  script_->RegisterFunction("InsertState", [this](bool push) { ScriptInsertState(push); });
  script_->RegisterFunction("PopState", [this] { PopScreen(); });
  script_->RegisterFunction("PopAllStates", [this] { PopAllScreens(); });
  // Returns an empty string when no state is on the stack; otherwise it prefers the script type
  // name set by CreateState and falls back to the C++ type name when that name is empty.
  script_->RegisterFunction("GetCurrentStateType", [this]() -> TString {
    auto top = GetTopState();
    if (!top) return "";
    return top->GetScriptTypeName().empty() ? TString(top->GetTypeName()) : top->GetScriptTypeName();
  });
  script_->RegisterFunction("GetCurrentStateName", [this]() -> TString {
    auto top = GetTopState();
    return top ? top->GetStateName() : TString();
  });
  // Raw Lua C function (the unary plus turns the captureless lambda into a function pointer):
  // reads argument 1 as a window message and pushes true only for a message of type
  // kDialogClosedMessage, returning one result.
  script_->RegisterFunction("VerifyCloseState", +[](lua_State* L) -> int {
    Lanternkit::TMessage* message = Lanternkit::TWindowScript::ToMessage(L, 1);
    lua_pushboolean(L, message && message->Type() == kDialogClosedMessage);
    return 1;
  });
}

void Game::RegisterBuildingFunctions() {
  script_->RegisterFunction("GenericDisplayObjectCreate", [this](TLuaTable* table) { ScriptGenericCreate(table); });
  script_->RegisterFunction("PostChildrenCreate", [this](TLuaTable* table) { ScriptPostChildrenCreate(table); });
  script_->RegisterFunction("PopDisplayObject", [this] { ScriptPopDisplayObject(); });
  // A state script that failed half way: its partly built state is dropped.
  script_->RegisterFunction("_KivAbandonConstruction", [this] {
    constructionStack_.clear();
    stateUnderConstruction_.reset();
  });
}

// Each widget function looks its name up in the top stage through FindInTopStage; an unknown name
// does nothing or yields a default: an empty label, false, or 0.
void Game::RegisterWidgetFunctions() {
  script_->RegisterFunction("KivSetFocus", [this](TString name) { SetFocus(name); });
  script_->RegisterFunction("KivGetLabel", [this](TString name) -> TString {
    std::string label;
    DisplayObject* object = FindInTopStage(name);
    return object && widgets_->GetLabel(*object, label) ? label : std::string();
  });
  script_->RegisterFunction("KivGetButtonToggleState", [this](TString name) -> bool {
    bool checked = false;
    DisplayObject* object = FindInTopStage(name);
    // False when the object is missing, when the widget layer cannot read a toggle state, or when
    // it is unchecked.
    return object && widgets_->GetToggleState(*object, checked) && checked;
  });
  script_->RegisterFunction("KivSetButtonToggleState", [this](TString name, bool checked) {
    if (DisplayObject* object = FindInTopStage(name)) widgets_->SetToggleState(*object, checked);
  });
  script_->RegisterFunction("EnableDisplayObject", [this](TString name, bool enabled) {
    DisplayObject* object = FindInTopStage(name);
    if (object && object->AsInteractive()) object->AsInteractive()->SetEnabled(enabled);
  });
  script_->RegisterFunction("SetVisibleDisplayObject", [this](TString name, bool visible) {
    if (DisplayObject* object = FindInTopStage(name)) object->SetVisible(visible);
  });
  script_->RegisterFunction("KivGetSliderValue", [this](TString name) -> double {
    float value = 0;
    DisplayObject* object = FindInTopStage(name);
    return object && widgets_->GetSliderValue(*object, value) ? value : 0.0;
  });
  script_->RegisterFunction("KivSetSliderValue", [this](TString name, double value) {
    if (DisplayObject* object = FindInTopStage(name)) widgets_->SetSliderValue(*object, static_cast<float>(value));
  });
  script_->RegisterFunction("KivSetDefaultButton", [this](TString name) {
    auto top = GetTopState();
    DisplayObject* object = FindInTopStage(name);
    // Only a push button of the top stage becomes the default button; any other kind of object is
    // ignored.
    if (top && object && widgets_->IsPushButton(*object)) top->GetStage().SetDefaultButton(object->AsInteractive());
  });
  script_->RegisterFunction("KivSetCancelButton", [this](TString name) {
    auto top = GetTopState();
    DisplayObject* object = FindInTopStage(name);
    if (top && object && widgets_->IsPushButton(*object)) top->GetStage().SetCancelButton(object->AsInteractive());
  });
}

// --- states ---

void Game::ScriptCreateState(TLuaTable* table) {
  // A null table or a table without "type" falls back to "BaseGameState", which the constructor
  // registers.
  std::string type = table ? table->GetString("type", "BaseGameState") : std::string("BaseGameState");
  stateUnderConstruction_ = CreateState(type);
  if (!stateUnderConstruction_) {
    // Its children have nowhere to go, and InsertState still finds one entry to remove.
    Lanternkit::LogPrintf("CreateState: unknown state type '%s'", type.c_str());
    // A 0 entry keeps InsertState's single pop balanced, and ContainerUnderConstruction gives
    // children no target while it is on top.
    constructionStack_.push_back(0);
    return;
  }
  // The script name is set before Init, so GetCurrentStateType reports it once the state is
  // inserted.
  stateUnderConstruction_->SetScriptTypeName(type);
  stateUnderConstruction_->Init(TWindowStyle(table, script_->GetState()));
  // The stage's id goes on top so that GenericDisplayObjectCreate adds the table's children to
  // this state's stage.
  constructionStack_.push_back(stateUnderConstruction_->GetStage().GetId());
}

void Game::ScriptPostStateCreate(TLuaTable* table) {
  // Runs after the children exist; it does nothing when CreateState failed.
  if (stateUnderConstruction_) stateUnderConstruction_->InitAfterChildren(TWindowStyle(table, script_->GetState()));
}

void Game::ScriptInsertState(bool push) {
  // Removes the entry that CreateState pushed, whether that entry was the stage or a 0 entry.
  if (!constructionStack_.empty()) constructionStack_.pop_back();
  // Moving the pointer leaves stateUnderConstruction_ null, so GetStateUnderConstruction returns
  // null once the state is inserted.
  std::shared_ptr<BaseGameState> state = std::move(stateUnderConstruction_);
  if (!state) return;
  // The global gIsDialog must equal exactly 1 to mark the state as a dialog.
  state->SetDialog(script_->GetGlobalNumber("gIsDialog") == 1);
  if (push) {
    PushScreen(state);
  } else {
    SwapScreen(state);
  }
}

// --- display trees ---

DisplayObjectContainer* Game::ContainerUnderConstruction() const {
  // Null on an empty stack; otherwise the top id is resolved with FindAs, so a 0 entry or a
  // non-container gives no target.
  return constructionStack_.empty() ? nullptr : Object::FindAs<DisplayObjectContainer>(constructionStack_.back());
}

void Game::RedirectConstructionTop(DisplayObjectContainer* container) {
  // Only a 0 top entry is replaced, so a real container already on top keeps its place and a null
  // container is ignored.
  if (!constructionStack_.empty() && constructionStack_.back() == 0 && container)
    constructionStack_.back() = container->GetId();
}

// Each display table runs GenericDisplayObjectCreate, then its children, then PostChildrenCreate,
// then PopDisplayObject; this method pushes exactly one entry per call so that the final pop
// always matches.
void Game::ScriptGenericCreate(TLuaTable* table) {
  std::string type = table ? table->GetString("typename", "") : std::string();
  DisplayObjectContainer* parent = ContainerUnderConstruction();
  // Without a target container no object is created, even when the type is known.
  DisplayObject* object = parent ? DisplayTypeRegistry::Instance().Create(type) : nullptr;
  if (!object) {
    // An empty entry keeps the later PostChildrenCreate and PopDisplayObject calls balanced.
    if (!DisplayTypeRegistry::Instance().Has(type))
      Lanternkit::LogPrintf("GenericDisplayObjectCreate: unknown display type '%s'", type.c_str());
    else
      Lanternkit::LogPrintf("GenericDisplayObjectCreate: a '%s' has no container to go to", type.c_str());
    constructionStack_.push_back(0);
    return;
  }
  // The object's entry is pushed before Init, so a non-container whose Init calls
  // RedirectConstructionTop replaces its own 0 entry with its inner container.
  parent->AddChild(object, false);
  DisplayObjectContainer* container = object->AsContainer();
  constructionStack_.push_back(container ? container->GetId() : 0);
  object->Init(TWindowStyle(table, script_->GetState()));
}

void Game::ScriptPostChildrenCreate(TLuaTable* table) {
  // On a 0 entry, or on an id whose container is gone, the call does nothing.
  if (constructionStack_.empty()) return;
  if (auto* container = Object::FindAs<DisplayObjectContainer>(constructionStack_.back()))
    container->InitAfterChildren(TWindowStyle(table, script_->GetState()));
}

void Game::ScriptPopDisplayObject() {
  if (!constructionStack_.empty()) constructionStack_.pop_back();
}

// Restores the stack to its depth on entry, for example size 2 becomes 3 with parent, and the
// constructors push and pop beneath that.
void Game::BuildDisplayInto(DisplayObjectContainer& parent, const TLuaTable& list) {
  if (!script_) return;
  size_t depth = constructionStack_.size();
  constructionStack_.push_back(parent.GetId());
  script_->CallFunction("MakeDisplayHierarchy", static_cast<const Lanternkit::TLuaObjectWrapper*>(&list));
  // A constructor that failed half way may leave entries of its own behind.
  constructionStack_.resize(depth);
}

DisplayObject* Game::CreateFromScriptText(DisplayObjectContainer* parent, const std::string& typeName,
                                          const std::string& parameterText, const std::string& styleName) {
  DisplayObject* object = DisplayTypeRegistry::Instance().Create(typeName);
  if (!object) {
    Lanternkit::LogPrintf("CreateFromScriptText: unknown display type '%s'", typeName.c_str());
    return nullptr;
  }
  if (parent) parent->AddChild(object, false);
  // With no script host the object is returned created and attached but not initialised.
  if (!script_) return object;
  // The default style is restored from here, also when the parameter text does not run.
  lua_State* L = script_->GetState();
  // The current default style is saved as a registry reference because the SetDefaultStyle call in
  // the text below replaces it.
  lua_pushliteral(L, "gCurrentDefaultStyle");
  lua_rawget(L, LUA_GLOBALSINDEX);
  int savedStyle = luaL_ref(L, LUA_REGISTRYINDEX);
  // styleName is pasted in as a Lua expression: typeName "Image", text "image = 'a'", style
  // "kButtonStyle" gives "_KIV_TempTable = {typename='Image', image =
  // 'a'};SetDefaultStyle(kButtonStyle);"; an empty style gives SetDefaultStyle(nil).
  script_->DoLuaString("_KIV_TempTable = {typename='" + typeName + "', " + parameterText + "};SetDefaultStyle(" +
                       (styleName.empty() ? std::string("nil") : styleName) + ");");
  // If the text fails to run, no table is found and the object is returned without Init.
  if (std::unique_ptr<TLuaTable> table{script_->GetGlobalTable("_KIV_TempTable")}) {
    object->Init(TWindowStyle(table.get(), L));
  }
  L = script_->GetState();
  lua_pushliteral(L, "gCurrentDefaultStyle");
  // A raw set with the saved reference also restores a nil global, because a saved nil reads back
  // as nil.
  lua_rawgeti(L, LUA_REGISTRYINDEX, savedStyle);
  lua_rawset(L, LUA_GLOBALSINDEX);
  luaL_unref(L, LUA_REGISTRYINDEX, savedStyle);
  // The temporary global is cleared so that the parameter table is no longer held by the script.
  lua_pushliteral(L, "_KIV_TempTable");
  lua_pushnil(L);
  lua_rawset(L, LUA_GLOBALSINDEX);
  return object;
}

}  // namespace KIV::Core
