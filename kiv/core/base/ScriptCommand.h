// A script function that a widget runs on a transition (a click, a drag of a slider). It is handed
// to the main script, which runs it from its own coroutine; while that script is not waiting for
// messages the command is skipped.
#pragma once

#include <memory>

namespace Lanternkit {
class TLuaFunction;
class TScript;
}  // namespace Lanternkit

namespace KIV::Core {

class ScriptCommand {
 public:
  explicit ScriptCommand(std::unique_ptr<Lanternkit::TLuaFunction> function);
  ~ScriptCommand();
  ScriptCommand(const ScriptCommand&) = delete;
  ScriptCommand& operator=(const ScriptCommand&) = delete;

  // The command may delete the widget that runs it (and this command with it): callers hold a
  // Handle to it and check it before touching anything afterwards.
  void Run() const;
  const Lanternkit::TLuaFunction* GetFunction() const { return function_.get(); }

  // Who answers "the main script" for widget and keyframe commands (the game installs its script
  // host); none by default.
  using MainScriptSource = Lanternkit::TScript* (*)();
  static void SetMainScriptSource(MainScriptSource source);
  static Lanternkit::TScript* MainScript();

 private:
  std::unique_ptr<Lanternkit::TLuaFunction> function_;
};

}  // namespace KIV::Core
