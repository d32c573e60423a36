// A game object on a window manager with its script, an in-memory renderer, a fake platform and a
// virtual clock; the game's own assets folder is in the file index. Music goes to a recorder.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/StringTable.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/core/Settings.h"
#include "engine/script/Script.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "engine/textures/Texture.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Transition.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

namespace ShellTests {

using namespace Lanternkit;
using namespace KIV::Core;

// Stands in for the platform: it never delivers an event and keeps only the full-screen flag from
// the last SetDisplayMode, so tests can read mode changes back from fullScreenNow; titles, cursors
// and quit requests are dropped.
class FakePlatform : public TPlatform {
 public:
  bool PollEvent(TEvent&, int) override { return false; }
  TPlatformFlags& Flags() override { return flags; }
  // Every mode change reports success; the requested width and height are ignored.
  bool SetDisplayMode(int, int, bool fullScreen) override {
    fullScreenNow = fullScreen;
    return true;
  }
  bool IsFullScreen() const override { return fullScreenNow; }
  void SetTitle(const std::string&) override {}
  void SetCursor(const uint32_t*, int, int, int, int, bool) override {}
  void PostQuit() override {}

  TPlatformFlags flags;
  bool fullScreenNow = false;
};

// Records what the music stack asks for.
class RecordingMusic : public MusicPlayer {
 public:
  explicit RecordingMusic(std::vector<std::string>* log) : log_(log) {}
  // Only the name "missing" fails to load, which lets a test reach the path for a track that
  // cannot be loaded; Play and Stop append "play <name>" or "stop <name>" to the shared log.
  bool Load(const std::string& name) override { return name != "missing"; }
  void Play(const std::string& name) override { log_->push_back("play " + name); }
  void Stop(const std::string& name) override { log_->push_back("stop " + name); }

 private:
  // Not owned: in the fixture it points at music_, which outlives the game because TearDown resets
  // game_ first.
  std::vector<std::string>* log_;
};

// Counts the state calls the tests look at.
class ProbeState : public BaseGameState {
 public:
  // Each override counts the call and then runs the base implementation, so normal state behaviour
  // is kept; the optional hook runs before the base Execute.
  void Execute(Object* owner) override {
    ++executes;
    if (onExecute) onExecute();
    BaseGameState::Execute(owner);
  }
  void Exit(Object* owner) override {
    ++exits;
    BaseGameState::Exit(owner);
  }
  bool OnCharacter(Game& game, int code) override {
    lastCharacter = code;
    // The base handler is still called first, but the `|| true` makes this state report every
    // character as handled, whatever the base answers.
    return BaseGameState::OnCharacter(game, code) || true;
  }
  // The press is counted and, because the count is then at least 1, always reported as handled;
  // the base handler is not called.
  bool OnMousePress(Game&, TPoint) override { return ++presses > 0; }
  void OnTransitionFinished() override {
    ++finishedTransitions;
    BaseGameState::OnTransitionFinished();
  }

  int executes = 0, exits = 0, presses = 0, finishedTransitions = 0, lastCharacter = 0;
  // Empty unless a test sets it; called once inside every Execute.
  std::function<void()> onExecute;
};

class ShellTest : public testing::Test {
 protected:
  // The order matters: settings and the asset index are reset first, then the context gets the
  // fake platform and a renderer on a null device, then the window manager gets its script and an
  // 800x600 screen. The display-type registry is cleared before MakeGame, so no registration
  // survives from an earlier test.
  void SetUp() override {
    TSettings::Instance().ClearForTests();
    TestSupport::BuildShippedAssetIndex(dir_);
    context_ = std::make_unique<TEngineContext>();
    auto platform = std::make_unique<FakePlatform>();
    // The raw pointer is taken before the move hands ownership to the context; it stays valid
    // until context_ is reset in TearDown.
    platform_ = platform.get();
    context_->SetPlatform(std::move(platform));
    device_ = std::make_shared<TNullRenderDevice>();
    context_->SetRenderer(std::make_unique<TRenderer>(device_));
    manager_ = std::make_unique<TWindowManager>();
    manager_->SetScript(std::make_unique<TWindowScript>(manager_.get()));
    manager_->EnsureScreen(800, 600);
    DisplayTypeRegistry::Instance().Clear();
    MakeGame();
  }

  // Virtual so a derived fixture can build its own game; WatermarkTest calls it again after
  // resetting game_. ProbeState is registered under the name BuildState uses.
  virtual void MakeGame() {
    game_ = std::make_unique<Game>(nullptr, std::make_unique<RecordingMusic>(&music_));
    game_->RegisterState("ProbeState", &CreateStateOf<ProbeState>);
    game_->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
  }

  // The game is destroyed before the registry it may have filled and before the window manager and
  // context; the file index and settings singletons are cleared last, so the next test starts
  // empty.
  void TearDown() override {
    game_.reset();
    DisplayTypeRegistry::Instance().Clear();
    manager_.reset();
    context_.reset();
    TFileIndex::Instance().Clear();
    TSettings::Instance().ClearForTests();
  }

  TScript& Script() { return *manager_->Script(); }
  void Lua(const std::string& text) { Script().DoLuaString(text); }
  double Number(const char* name) { return Script().GetGlobalNumber(name); }
  std::string Global(const char* name) { return Script().GetGlobalString(name); }
  // One frame `ms` after the last.
  void Frame(int ms = 16) {
    time_.Advance(ms);
    game_->Update();
  }
  // Precondition: the top state is a ProbeState, which is BuildState's default type; the
  // static_cast does not check this.
  ProbeState* Top() { return static_cast<ProbeState*>(game_->GetTopState().get()); }
  // A state built by script: type ProbeState unless the text says otherwise.
  void BuildState(const std::string& fields, bool push) {
    // The same fields go to both CreateState and PostStateCreate. For example, BuildState("name =
    // 'a'", false) runs CreateState({type = 'ProbeState', name = 'a'}), the matching
    // PostStateCreate, then InsertState(false). A `type = ...` inside fields comes later in the
    // Lua table constructor, so it wins.
    Lua("CreateState({type = 'ProbeState', " + fields + "}); PostStateCreate({type = 'ProbeState', " + fields +
        "}); InsertState(" + (push ? "true" : "false") + ")");
  }
  float OldPictureAlpha() {
    Tweening::Transition* transition = game_->GetCurrentTransition();
    // -1 is this helper's answer when no transition is running.
    return transition ? transition->OldPicture().GetAlpha() : -1.0f;
  }

  TestSupport::VirtualTime time_{1000};
  // Members are destroyed in reverse order, so the temporary folder outlives the context, the
  // window manager and the game declared after it.
  TestSupport::TempDir dir_;
  std::unique_ptr<TEngineContext> context_;
  FakePlatform* platform_ = nullptr;
  std::shared_ptr<TNullRenderDevice> device_;
  std::unique_ptr<TWindowManager> manager_;
  std::vector<std::string> music_;
  std::unique_ptr<Game> game_;
};

}  // namespace ShellTests
