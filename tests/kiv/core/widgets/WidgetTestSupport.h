// Shared set-up of the widget tests: the UI art of assets/ui in the file index, a script host whose
// main coroutine waits (so widget commands run at once), a stage, and helpers that build widgets
// from script tables and drive the stage with mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/base/ScriptCommand.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/WidgetSound.h"
#include "tests/support/WaitingScript.h"

namespace WidgetTests {

using TestSupport::WaitingScript;

// Indexes every file of assets/ui and assets/fonts under its asset name ("ui/buttons/small_up.png").
void IndexUiAssets();

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A table from script text ("{ w = 3 }").
  std::unique_ptr<Lanternkit::TLuaTable> Table(const std::string& text);
  // Creates a T, adds it to `parent` (the stage when null) and initialises it from the table text.
  template <class T>
  T* Build(const std::string& tableText, KIV::Core::DisplayObjectContainer* parent = nullptr) {
    auto* object = new T();
    (parent ? parent : &stage_)->AddChild(object);
    std::unique_ptr<Lanternkit::TLuaTable> table = Table(tableText);
    object->Init(Lanternkit::TWindowStyle(table.get()));
    return object;
  }

  void Move(float x, float y) { stage_.OnMouseMove({x, y}); }
  bool Press(float x, float y) { return stage_.OnMousePress({x, y}); }
  bool Release(float x, float y) { return stage_.OnMouseRelease({x, y}); }
  std::string Log() { return script_.GetGlobalString("log"); }
  std::string Sounds() const;

  WaitingScript script_;
  KIV::Core::Stage stage_;
  std::vector<std::string> sounds_;
};

}  // namespace WidgetTests
