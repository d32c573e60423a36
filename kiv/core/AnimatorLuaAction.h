// A frame command of a keyframe table: a script function handed to the waiting main script, which
// runs it from its own coroutine. Skipped without a message when that script is not waiting.
#pragma once

#include <memory>

#include "kiv/core/Animator.h"

namespace Lanternkit {
class TLuaFunction;
class TScript;
}

namespace KIV::Core::Tweening {

class LuaAction : public Animator::Action {
 public:
  explicit LuaAction(std::unique_ptr<Lanternkit::TLuaFunction> function);
  ~LuaAction() override;
  void Run(Animator& animator) override;
  const Lanternkit::TLuaFunction* GetFunction() const { return function_.get(); }

  // Who answers "the main script" (the window manager installs it); none by default.
  using MainScriptSource = Lanternkit::TScript* (*)();
  static void SetMainScriptSource(MainScriptSource source);

 private:
  std::unique_ptr<Lanternkit::TLuaFunction> function_;
};

}  // namespace KIV::Core::Tweening
