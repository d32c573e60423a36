#include "kiv/core/base/ScriptCommand.h"

#include "engine/script/Script.h"

namespace KIV::Core {

namespace {
ScriptCommand::MainScriptSource gSource = nullptr;
}  // namespace

void ScriptCommand::SetMainScriptSource(MainScriptSource source) { gSource = source; }

Lanternkit::TScript* ScriptCommand::MainScript() { return gSource ? gSource() : nullptr; }

ScriptCommand::ScriptCommand(std::unique_ptr<Lanternkit::TLuaFunction> function) : function_(std::move(function)) {}

ScriptCommand::~ScriptCommand() = default;

void ScriptCommand::Run() const {
  Lanternkit::TScript* script = MainScript();
  if (!script || !function_ || !script->IsYielded()) return;
  // A function of another interpreter cannot be handed over.
  if (function_->GetScript() != script) return;
  lua_State* L = script->GetState();
  if (!lua_checkstack(L, 2)) return;
  function_->PushOnto(L);
  script->DeferCall();  // takes the function off the stack either way
}

}  // namespace KIV::Core
