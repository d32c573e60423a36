/*
 * Sets up and tears down what every widget test shares: UI and font files in the file index, a
 * waiting script that ScriptCommand reaches through a file-level pointer, a sound listener that
 * records names into sounds_, and a temporary global for turning table text into a table. SetUp
 * has to run before any Build call. TearDown empties the stage and undoes each hook, so no later
 * test sees this test's stage, script or listener.
 */
#include "tests/kiv/core/widgets/WidgetTestSupport.h"

#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "tests/support/TestSupport.h"

namespace WidgetTests {

namespace {
// Points at the running test's script between SetUp and TearDown and is null otherwise; MainScript
// hands it to ScriptCommand as a plain function pointer.
WaitingScript* gMainScript = nullptr;
Lanternkit::TScript* MainScript() { return gMainScript; }
}  // namespace

void IndexUiAssets() {
  namespace fs = std::filesystem;
  fs::path root = TestSupport::SourcePath("assets");
  for (const char* folder : {"ui", "fonts"}) {
    std::error_code ec;
    // With the error_code form a missing folder does not throw; the loop then indexes nothing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ec)) {
      if (!entry.is_regular_file()) continue;
      // The key is the path relative to assets with forward slashes, so
      // assets/ui/buttons/small_up.png is indexed as "ui/buttons/small_up.png".
      Lanternkit::TFileIndex::Instance().Insert(fs::relative(entry.path(), root).generic_string(), entry.path().string());
    }
  }
}

void WidgetTest::SetUp() {
  IndexUiAssets();
  gMainScript = &script_;
  KIV::Core::ScriptCommand::SetMainScriptSource(&MainScript);
  script_.DoLuaString("log = ''");
  script_.DoLuaString("return function() while true do coroutine.yield() end end");
  // Fails the set-up unless the script is left suspended before any widget is built.
  ASSERT_TRUE(script_.IsYielded());
  KIV::Core::WidgetSound::SetListener([this](const std::string& name) { sounds_.push_back(name); });
}

void WidgetTest::TearDown() {
  stage_.DeleteAllChildren();
  KIV::Core::WidgetSound::SetListener(nullptr);
  KIV::Core::ScriptCommand::SetMainScriptSource(nullptr);
  gMainScript = nullptr;
}

std::unique_ptr<Lanternkit::TLuaTable> WidgetTest::Table(const std::string& text) {
  // The text is parsed by assigning it to a global, which is cleared again so that no global
  // outlives the call.
  script_.DoLuaString("_widgetTable = " + text);
  std::unique_ptr<Lanternkit::TLuaTable> table{script_.GetGlobalTable("_widgetTable")};
  script_.DoLuaString("_widgetTable = nil");
  return table;
}

std::string WidgetTest::Sounds() const {
  std::string joined;
  // Each name is followed by ';', so {"tick.ogg", "tick.ogg"} gives "tick.ogg;tick.ogg;" and no
  // sounds give "".
  for (const std::string& sound : sounds_) joined += sound + ";";
  return joined;
}

}  // namespace WidgetTests
