// The game object of Sunreef on the shell harness, with the game's screens, strings and profile
// (a quiet display host), and helpers that build a screen from script text and read its objects.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/StringTable.h"
#include "engine/core/Settings.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/WidgetSound.h"
#include "sunreef/GameMain.h"
#include "sunreef/GameSettings.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

class QuietHost : public KIV::Sunreef::ProfileHost {
 public:
  bool IsFullScreen() const override { return false; }
  void SetDisplayMode(int, int, bool) override {}
  bool GetDesktopSize(int& w, int& h) const override {
    w = 1280;
    h = 1024;
    return true;
  }
  bool GetStretchedScreenSize(int&, int&) const override { return false; }
  void SetGroupVolume(int, float) override {}
  void SetFillAlways(bool) override {}
  void LayoutGameWindow() override {}
};

class SunreefScreenTest : public ShellTest {
 protected:
  void MakeGame() override {
    SetSetting("encryptionkey", TString(KIV::Sunreef::kEncryptionKey));
    TStringTable::Instance().Clear();
    TStringTable::Instance().Load("strings.xml");
    profile_ = std::make_unique<KIV::Sunreef::ProfileManager>(&Script(), std::make_unique<QuietHost>(), false);
    profile_->Start();
    game_ = std::make_unique<KIV::Sunreef::SunreefGame>(*profile_, &Script(), std::make_unique<RecordingMusic>(&music_));
    KIV::Sunreef::RegisterScreenStates(*game_);
    KIV::Sunreef::RegisterStartupScriptFunctions(Script());
    Script().OpenMathLibrary();
    game_->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
  }
  void TearDown() override {
    game_.reset();
    profile_.reset();
    TStringTable::Instance().Clear();
    KIV::Core::WidgetSound::SetListener(nullptr);
    ShellTest::TearDown();
  }

  KIV::Sunreef::SunreefGame& Sunreef() { return static_cast<KIV::Sunreef::SunreefGame&>(*game_); }
  // Builds a screen of `type` from the table fields and children given as script text and lets its
  // fade-in end (or runs as many frames as asked); the new screen.
  BaseGameState* Show(const std::string& type, const std::string& fields, const std::string& children,
                      bool push = false, int frames = 20) {
    std::string table = "{type = '" + type + "', " + fields + "}";
    Lua("CreateState(" + table + "); MakeDisplayHierarchy{ " + children + " }; PostStateCreate(" + table +
        "); InsertState(" + (push ? "true" : "false") + ")");
    std::shared_ptr<BaseGameState> shown = game_->GetTopState();
    for (int i = 0; i < frames; ++i) Frame();
    return shown.get();
  }
  DisplayObject* Find(BaseGameState& state, const char* name) { return state.GetStage().FindChildByName(name); }
  std::string TextOf(BaseGameState& state, const char* name) {
    DisplayObject* object = Find(state, name);
    return object && object->Is<KIV::Core::Text>() ? static_cast<KIV::Core::Text*>(object)->GetText() : "<no text>";
  }

  std::unique_ptr<KIV::Sunreef::ProfileManager> profile_;
};

}  // namespace ShellTests
