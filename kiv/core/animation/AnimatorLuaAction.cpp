/*
 * Runs a script function as a frame action through a ScriptCommand, ignoring the animator it
 * receives.
 */
#include "kiv/core/animation/AnimatorLuaAction.h"

#include "engine/script/Script.h"

namespace KIV::Core::Tweening {

LuaAction::LuaAction(std::unique_ptr<Lanternkit::TLuaFunction> function) : command_(std::move(function)) {}

LuaAction::~LuaAction() = default;

void LuaAction::Run(Animator&) { command_.Run(); }

}  // namespace KIV::Core::Tweening
