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
  // Skipped unless the main script waits; a function of another interpreter cannot be handed over.
  if (Lanternkit::TScript* script = MainScript(); script && function_) script->DeferFunction(*function_);
}

}  // namespace KIV::Core
