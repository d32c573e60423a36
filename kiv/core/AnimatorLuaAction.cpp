#include "kiv/core/AnimatorLuaAction.h"

#include "engine/script/Script.h"

namespace KIV::Core::Tweening {

namespace {
LuaAction::MainScriptSource gMainScriptSource = nullptr;
}

void LuaAction::SetMainScriptSource(MainScriptSource source) { gMainScriptSource = source; }

LuaAction::LuaAction(std::unique_ptr<Lanternkit::TLuaFunction> function) : function_(std::move(function)) {}

LuaAction::~LuaAction() = default;

void LuaAction::Run(Animator&) {
  Lanternkit::TScript* script = gMainScriptSource ? gMainScriptSource() : nullptr;
  if (!script || !function_ || !script->IsYielded()) return;
  // A function of another interpreter cannot be handed over.
  if (function_->GetScript() != script) return;
  lua_State* L = script->GetState();
  if (!lua_checkstack(L, 2)) return;
  function_->PushOnto(L);
  script->DeferCall();  // takes the function off the stack either way
}

}  // namespace KIV::Core::Tweening
