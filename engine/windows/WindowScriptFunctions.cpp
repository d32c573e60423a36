// The native functions of the window script.
#include <vector>

#include "engine/assets/StringTable.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/script/WindowStyle.h"
#include "engine/windows/Button.h"
#include "engine/windows/HotKey.h"
#include "engine/windows/Image.h"
#include "engine/windows/Message.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/Text.h"
#include "engine/windows/WindowDrawing.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowPlacement.h"
#include "engine/windows/WindowScript.h"

namespace Lanternkit {

namespace {

// Numbers are true when not 0; other values by Lua truth.
bool ArgFlag(lua_State* L, int index) {
  // Example: 0 is false but the string "0" is true, because any Lua string is truthy.
  return lua_type(L, index) == LUA_TNUMBER ? lua_tonumber(L, index) != 0 : lua_toboolean(L, index) != 0;
}

TWindow* FindUnder(TWindow* root, const TString& name) { return root ? root->FindChild(name) : nullptr; }

// A setting that scripts may read (protected ones never are).
bool ScriptMayRead(const TString& key) { return !TSettings::IsProtected(key); }

}  // namespace

void TWindowScript::RegisterFunctions() {
  RegisterBuildingFunctions();
  RegisterWidgetFunctions();
  RegisterMessageFunctions();
  RegisterServiceFunctions();
}

void TWindowScript::RegisterBuildingFunctions() {
  // The type is checked before the parent. The new window becomes the current window, so later
  // GenericCreate calls nest inside it until PopWindow. gDialogWidth and gDialogHeight receive its
  // size after Init.
  RegisterFunction("GenericCreate", [this](TLuaTable* table) -> bool {
    if (!table || !table->IsTable()) return false;
    TString type = table->GetString("typename", "");
    TWindow* parent = CurrentWindow();
    if (!manager_->HasWindowType(type)) {
      LogPrintf("GenericCreate: unknown window type '%s'", type.c_str());
      return false;
    }
    if (!parent) {
      LogPrintf("GenericCreate: no window to create a '%s' in", type.c_str());
      return false;
    }
    TWindow* window = manager_->CreateWindow(type);
    if (!window) return false;
    // AddChild comes before Init, so the window already has its parent when the style is applied.
    parent->AddChild(window, true);
    window->Init(TWindowStyle(table));
    PushCurrentWindow(window);
    SetGlobalNumber("gDialogWidth", window->Width());
    SetGlobalNumber("gDialogHeight", window->Height());
    return true;
  });
  RegisterFunction("PostCreate", [this](TLuaTable* table) {
    // Applies to the current window without popping it.
    if (TWindow* window = CurrentWindow()) window->PostCreate(TWindowStyle(table));
  });
  RegisterFunction("PopWindow", [this] { PopCurrentWindow(); });
  RegisterFunction("SetWindowName", [this](TString name) {
    if (TWindow* window = CurrentWindow()) window->SetName(name);
  });
  RegisterFunction("PushModal", [this](TString name) -> TString {
    // The manager receives the new modal. The returned id text can be passed to DoPopModal.
    auto* modal = new TModalWindow();
    modal->SetName(name);
    manager_->PushModal(modal);
    return modal->IdText();
  });
  RegisterFunction("DoPopModal", [this](TString nameOrId) { manager_->PopModalsTo(nameOrId); });
  RegisterFunction("ClearModalChildren", [this] {
    TModalWindow* top = manager_->GetTopModal();
    if (!top) return;
    top->DeleteChildren();
    top->SetPosition(0, 0);
    top->SetSize(0, 0);
    // As when it was pushed: a modal window without a size takes its parent's, so that the next
    // dialog file can place its windows against it.
    if (TWindow* parent = top->Parent()) top->SetSize(parent->Width(), parent->Height());
  });
  RegisterFunction("GetWindowDepth", [this]() -> int {
    int depth = 0;
    // Counts the top modal and each of its ancestors, and gives 0 when there is no modal.
    for (TWindow* w = manager_->GetTopModal(); w; w = w->Parent()) ++depth;
    return depth;
  });
  RegisterFunction("DoFitToChildren", [this] {
    if (TWindow* window = CurrentWindow()) window->FitToChildren();
  });
  RegisterFunction("DestroyWindow", [this](TString name) {
    // The name is searched under the current window, and the deletion is left to the manager
    // through DeleteLater.
    if (TWindow* window = FindUnder(CurrentWindow(), name)) manager_->DeleteLater(window);
  });
  // A name that is not found passes null to SetFocus.
  RegisterFunction("RealSetFocus", [this](TString name) { manager_->SetFocus(FindUnder(CurrentWindow(), name)); });
  RegisterFunction("SetPosition", [this](TString name, int x, int y) {
    TWindow* window = FindUnder(CurrentWindow(), name);
    if (!window) return;
    TWindow* parent = window->Parent();
    if (!parent) {
      window->SetPosition(x, y);
      return;
    }
    // With no align key, a negative value counts from the parent's far edge. Example: a parent
    // width of 800 and x = -100 give 700.
    window->SetPosition(ResolvePosition(x, parent->Width(), window->Width(), false, false, false),
                        ResolvePosition(y, parent->Height(), window->Height(), false, false, false));
  });
  RegisterFunction("DoSelectLayer", [this](int layer) {
    // Ignored unless the current window is a TLayeredWindow.
    if (auto* layered = dynamic_cast<TLayeredWindow*>(CurrentWindow())) layered->SelectLayer(layer);
  });
}

void TWindowScript::RegisterWidgetFunctions() {
  // The widget functions search under the top modal, not under the current window.
  auto underTop = [this](const TString& name) { return FindUnder(manager_->GetTopModal(), name); };
  RegisterFunction("GetLabel", [this, underTop](TString name) -> TString {
    // With no modal the result is empty; otherwise a missing or wrong window yields a text that
    // names the problem in place of the label.
    if (!manager_->GetTopModal()) return "";
    TWindow* window = underTop(name);
    if (!window) return name + "_is_not_found";
    auto* text = dynamic_cast<TText*>(window);
    return text ? text->GetText() : name + "_is_not_a_TText_window_or_TButton";
  });
  RegisterFunction("SetLabel", [underTop](TString name, TString label) {
    if (auto* text = dynamic_cast<TText*>(underTop(name))) text->SetLabel(label);
  });
  RegisterFunction("SetCommand", [underTop](TString name, std::unique_ptr<TLuaFunction> function) {
    if (auto* button = dynamic_cast<TButton*>(underTop(name))) button->SetCommand(std::move(function));
  });
  // Takes the raw stack, so argument 2 is read with ArgFlag and a number 0 disables the window.
  RegisterFunction("EnableWindow", [underTop](lua_State* L) -> int {
    if (TWindow* window = underTop(LuaToString(L, 1))) window->SetEnabled(ArgFlag(L, 2));
    return 0;
  });
  RegisterFunction("GetButtonToggleState", [underTop](TString name) -> bool {
    auto* button = dynamic_cast<TButton*>(underTop(name));
    return button && button->IsOn();
  });
  RegisterFunction("SetButtonToggleState", [underTop](lua_State* L) -> int {
    if (auto* button = dynamic_cast<TButton*>(underTop(LuaToString(L, 1)))) button->SetOn(ArgFlag(L, 2));
    return 0;
  });
  RegisterFunction("_SetBitmap", [underTop](TString name, TString image, double alpha) {
    // The Lua number for alpha is narrowed to float.
    if (auto* picture = dynamic_cast<TImage*>(underTop(name))) picture->SetBitmap(image, static_cast<float>(alpha));
  });
  RegisterFunction("ImageLoaded", [underTop](TString name) -> bool {
    auto* picture = dynamic_cast<TImage*>(underTop(name));
    return picture && picture->HasTexture();
  });
  // Returns two values: the label with its key removed, and the key.
  RegisterFunction("StripKeyFromLabel", +[](lua_State* L) -> int {
    TString stripped, key;
    StripKeyFromLabel(LuaToString(L, 1), stripped, key);
    LuaPush(L, stripped);
    LuaPush(L, key);
    return 2;
  });
  RegisterFunction("TagHotKey", [](TString key, TString label) -> TString { return TagHotKey(key, label); });
  RegisterFunction("_RegisterHotkey", [this](TString key, TString button) {
    if (TModalWindow* top = manager_->GetTopModal()) top->RegisterHotkey(key, button);
  });
}

void TWindowScript::RegisterMessageFunctions() {
  RegisterFunction("CreateNamedMessage", +[](lua_State* L) -> int {
    // Argument 1 gives the type and argument 2 the name.
    PushMessage(L, std::make_unique<TMessage>(LuaNumberTo<int>(LuaToNumber(L, 1)), LuaToString(L, 2)));
    return 1;
  });
  RegisterFunction("CreateCloseMessage", [this](lua_State* L) -> int {
    TWindow* current = CurrentWindow();
    // The name is the current window's id text, or empty when no window is current.
    PushMessage(L, std::make_unique<TMessage>(kCloseWindow, current ? current->IdText() : TString()));
    return 1;
  });
  // Posting keeps the userdata, so the same Lua object comes back when the message reaches Lua.
  auto post = [this](lua_State* L, bool toParent) {
    TMessage* message = ToMessage(L, 1);
    if (!message) return;
    // Pushes a copy of argument 1 for the TLuaObjectWrapper to hold.
    lua_pushvalue(L, 1);
    auto posted = std::make_unique<TLuaMessageWrapper>(message->Type(), message->Name(),
                                                       std::make_unique<TLuaObjectWrapper>(L));
    if (toParent) {
      TModalWindow* top = manager_->GetTopModal();
      // The target is the top modal's parent, or null when no modal is open. Plain PostMessage
      // sets no target.
      posted->SetTarget(top ? top->Parent() : nullptr);
    }
    manager_->PostMessage(std::move(posted));
  };
  RegisterFunction("PostMessage", [post](lua_State* L) -> int {
    post(L, false);
    return 0;
  });
  RegisterFunction("PostMessageToParent", [post](lua_State* L) -> int {
    post(L, true);
    return 0;
  });
}

void TWindowScript::RegisterServiceFunctions() {
  RegisterFunction("UpdateWindow", [this] { manager_->Invalidate(); });
  RegisterFunction("FillRect", [](TLuaTable* rect, TColor color) {
    if (!rect) return;
    FillScreenRect({rect->GetInt(1), rect->GetInt(2), rect->GetInt(3), rect->GetInt(4)}, color);
  });
  RegisterFunction("GetTimer", []() -> int {
    TEngineContext* context = TEngineContext::Current();
    return context ? context->GetTime() : 0;
  });
  RegisterFunction("GetConfig", +[](lua_State* L) -> int {
    // After settop, index 2 always exists, holding nil when no default was given.
    lua_settop(L, 2);
    TString key = LuaToString(L, 1);
    // Protected keys are treated like absent ones, so the script gets only its own default back.
    if (!ScriptMayRead(key) || !TSettings::Instance().Has(key)) {
      lua_pushvalue(L, 2);  // the default, as given
      return 1;
    }
    LuaPush(L, TSettings::Instance().Get(key));
    return 1;
  });
  RegisterFunction("IsEnabled", [](TString key) -> bool {
    // A protected key reads as false whatever its value.
    return ScriptMayRead(key) && TSettings::Instance().GetInt(key, 0) != 0;
  });
  RegisterFunction("_GetString", +[](lua_State* L) -> int {
    // At most five format arguments follow the key, and the rest are ignored. Example: with eight
    // arguments, count is 5.
    int count = std::min(std::max(lua_gettop(L) - 1, 0), 5);
    std::vector<TString> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(LuaToString(L, i + 2));
    LuaPush(L, TStringTable::Instance().GetString(LuaToString(L, 1), arguments));
    return 1;
  });
  RegisterFunction("StringToClipboard", [](TString text) {
    TEngineContext* context = TEngineContext::Current();
    if (context && context->Platform()) context->Platform()->SetClipboardText(text);
  });
  // A later value for the same key replaces the earlier one.
  RegisterFunction("_SetState", [this](TString key, TString value) { states_[key] = value; });
  // No movie player on this platform.
  RegisterFunction("StartMovie", [](TString) -> bool { return false; });
  RegisterFunction("IsMovieReady", []() -> bool { return false; });
  RegisterFunction("IsMoviePlaying", []() -> bool { return false; });
  RegisterFunction("StopMovie", [] {});
  RegisterFunction("GetMovieVariable", [](TString) -> bool { return false; });
  RegisterFunction("SetMovieVariable", [](TString, TString) {});
}

}  // namespace Lanternkit
