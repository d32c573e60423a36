// A frame command of a keyframe table: a script function handed to the waiting main script, which
// runs it from its own coroutine. Skipped without a message when that script is not waiting.
#pragma once

#include <memory>

#include "kiv/core/animation/Animator.h"
#include "kiv/core/base/ScriptCommand.h"

namespace KIV::Core::Tweening {

class LuaAction : public Animator::Action {
 public:
  explicit LuaAction(std::unique_ptr<Lanternkit::TLuaFunction> function);
  ~LuaAction() override;
  void Run(Animator& animator) override;
  const Lanternkit::TLuaFunction* GetFunction() const { return command_.GetFunction(); }

 private:
  ScriptCommand command_;  // handed over the same way as a widget's command
};

}  // namespace KIV::Core::Tweening
