// The asset lint: every script under assets/ compiles, and every asset it names exists and loads —
// pictures (still or animated), sounds, fonts and scripts — and every string-table label it gives
// to a "label", "title" or GetString exists (a missing label would show "#####").
//
// A name counts when it is a whole string literal whose first folder is a folder of assets/
// ("ui/buttons/medium_up", "audio/fx/sr_ui_click.ogg", "assets/fx/x.lua"); pieces joined with ".."
// are left to the headless screen runs, which fail on the engine's missing-asset log lines. A name
// the same script asks FileExists about is optional there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/StringTable.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/core/Settings.h"
#include "engine/script/ScriptCode.h"
#include "engine/sound/Sound.h"
#include "engine/text/MiniVecFont.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/Texture.h"
#include "tests/sunreef/states/ScriptReferences.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

namespace ScreenTests {

namespace fs = std::filesystem;
using namespace Lanternkit;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool LooksLikeAssetPath(const std::string& text) {
  if (text.find('/') == std::string::npos || EndsWith(text, "/")) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/';
  });
}

bool IsLabelContext(const std::string& context) {
  return context == "label" || context == "title" || context == "GetString";
}

class AssetLintTest : public testing::Test {
 protected:
  void SetUp() override {
    TSettings::Instance().ClearForTests();
    TestSupport::BuildShippedAssetIndex(dir_);
    context_ = std::make_unique<TEngineContext>();
    context_->SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
    TStringTable::Instance().Clear();
    ASSERT_TRUE(TStringTable::Instance().Load("strings.xml"));
  }
  void TearDown() override {
    TStringTable::Instance().Clear();
    context_.reset();
    TFileIndex::Instance().Clear();
    TSettings::Instance().ClearForTests();
  }

  // The scripts under assets/, as asset names ("scripts/states/mainmenu.lua").
  static std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    fs::path root = TestSupport::SourcePath("assets");
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().extension() == ".lua")
        names.push_back(fs::relative(entry.path(), root).generic_string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The asset name a literal stands for, or empty when it names no asset.
  static std::string AssetName(const std::string& literal) {
    if (!LooksLikeAssetPath(literal)) return {};
    std::string name = literal.rfind("assets/", 0) == 0 ? literal.substr(7) : literal;
    std::string folder = name.substr(0, name.find('/'));
    std::error_code error;
    return fs::is_directory(TestSupport::SourcePath("assets/" + folder), error) ? name : std::string();
  }

  // Empty when `name` exists and loads as what its form says it is.
  static std::string CheckAsset(const std::string& name) {
    if (EndsWith(name, ".lua")) {
      TString error;
      return TScriptCode::Compile(name, "", error) ? "" : "script does not compile: " + error;
    }
    if (EndsWith(name, ".ogg")) return TSound::Get(name) ? "" : "sound does not load";
    if (EndsWith(name, ".mvec")) {
      std::string bytes;
      if (!ReadWholeFile(name, bytes, false)) return "font file missing";
      return TMiniVecFont::FromBytes(name, bytes)->HasGlyphs() ? "" : "font has no glyphs";
    }
    if (EndsWith(name, ".xml") || EndsWith(name, ".txt")) return FileExists(name) ? "" : "file missing";
    if (FileExists(name + ".xml")) return TAnimatedTexture::Get(name) ? "" : "animation does not load";
    return TTexture::Get(name) ? "" : "picture does not load";
  }

  TestSupport::TempDir dir_;
  std::unique_ptr<TEngineContext> context_;
};

TEST_F(AssetLintTest, EveryScriptCompilesAndEveryAssetAndLabelItNamesExists) {
  std::vector<std::string> scripts = ScriptNames();
  ASSERT_FALSE(scripts.empty());
  std::vector<std::string> problems;
  size_t assetsChecked = 0, labelsChecked = 0;
  for (const std::string& script : scripts) {
    std::string source = TestSupport::ReadFileBytes(TestSupport::SourcePath("assets/" + script));
    std::string failure = CheckAsset(script);
    if (!failure.empty()) problems.push_back(script + ": " + failure);
    ScriptScan scan = ScanScript(source);
    if (!scan.error.empty()) problems.push_back(script + ": " + scan.error);
    std::set<std::string> optional;
    for (const ScriptLiteral& literal : scan.literals)
      if (literal.context == "FileExists") optional.insert(literal.value);
    for (const ScriptLiteral& literal : scan.literals) {
      std::string where = script + ":" + std::to_string(literal.line) + ": ";
      if (IsLabelContext(literal.context) && !literal.value.empty() && literal.value[0] != '#') {
        ++labelsChecked;
        if (!TStringTable::Instance().Find(literal.value))
          problems.push_back(where + "label '" + literal.value + "' is not in strings.xml");
        continue;
      }
      std::string name = AssetName(literal.value);
      if (name.empty() || optional.count(literal.value)) continue;
      ++assetsChecked;
      failure = CheckAsset(name);
      if (!failure.empty()) problems.push_back(where + "'" + literal.value + "': " + failure);
    }
  }
  std::string report;
  for (const std::string& problem : problems) report += problem + "\n";
  EXPECT_TRUE(problems.empty()) << report;
  // The lint must see what the screens use, or it checks nothing.
  EXPECT_GT(assetsChecked, 40u);
  EXPECT_GT(labelsChecked, 30u);
}

// The names the program itself hands to scripts and loaders.
TEST_F(AssetLintTest, NamesTheProgramUsesExist) {
  for (const char* name : {"scripts/config.lua", "scripts/mainloop.lua", "kiv/kivutilities.lua",
                           "kiv/kivanimation.lua", "scripts/states/okdialog.lua",
                           "scripts/states/stateresolutionerror.lua", "common/backgrounds/bubblesx.lua",
                           "cursor/cursor", "audio/bg/sr_music_dance.ogg"})
    EXPECT_EQ(CheckAsset(name), "") << name;
  for (const char* label : {"windowtitle", "welcome", "titleNoScreenModeChange", "noScreenModeChange",
                            "titleNoValidScreenResolution", "noValidScreenResolution"})
    EXPECT_NE(TStringTable::Instance().Find(label), nullptr) << label;
}

// The lint's own reading of scripts: what counts as a name and what does not.
TEST(ScriptReferences, WholeLiteralsWithTheirKeyOrFunction) {
  ScriptScan scan = ScanScript(
      "-- \"not/this\" in a comment\n"
      "Button{ label = \"menu_play\", image = 'ui/a' .. size, sound = [[audio/fx/x.ogg]] }\n"
      "local s = GetString(\"quit_title\") .. \"!\"\n"
      "t = \"a\\\\b\\\"c\\65\"\n");
  ASSERT_EQ(scan.error, "");
  ASSERT_EQ(scan.literals.size(), 4u);
  EXPECT_EQ(scan.literals[0].value, "menu_play");
  EXPECT_EQ(scan.literals[0].context, "label");
  EXPECT_EQ(scan.literals[0].line, 2);
  EXPECT_EQ(scan.literals[1].value, "audio/fx/x.ogg");
  EXPECT_EQ(scan.literals[1].context, "sound");
  EXPECT_EQ(scan.literals[2].value, "quit_title");
  EXPECT_EQ(scan.literals[2].context, "GetString");
  EXPECT_EQ(scan.literals[3].value, "a\\b\"cA");
}

}  // namespace
}  // namespace ScreenTests
