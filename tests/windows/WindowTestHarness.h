// A window manager with its script, a root screen, an engine context fed by a scripted event queue
// and an in-memory renderer, on a virtual clock. The dialog files of tests/windows/fixtures are in the
// file index as "windowtests/<name>".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/StringTable.h"
#include "engine/core/EngineContext.h"
#include "engine/core/EngineTime.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/Renderer.h"
#include "engine/core/Settings.h"
#include "engine/windows/Button.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/Screen.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "tests/support/QueuedEventPlatform.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

namespace WindowTests {

using namespace Lanternkit;

using FakePlatform = TestSupport::QueuedEventPlatform;

// Coordinates are narrowed to int16_t, so the position of any test event must fit in that range.
inline TEvent MakeEvent(int kind, int param = 0, int x = 0, int y = 0, int modifiers = 0) {
  TEvent event;
  event.kind = kind;
  event.param = param;
  event.x = static_cast<int16_t>(x);
  event.y = static_cast<int16_t>(y);
  event.modifiers = modifiers;
  return event;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The settings and string table singletons outlive each test, so they are cleared first to
    // keep earlier tests from leaking into this one.
    TSettings::Instance().ClearForTests();
    TStringTable::Instance().Clear();
    TestSupport::BuildFileIndexIn(dir_);
    for (const char* name : {"simple.lua", "confirm.lua", "broken.lua", "links.lua", "styles.lua", "main.lua"})
      TFileIndex::Instance().Insert(std::string("windowtests/") + name,
                                    TestSupport::SourcePath(std::string("tests/windows/fixtures/") + name));
    context_ = std::make_unique<TEngineContext>();
    auto platform = std::make_unique<FakePlatform>();
    // The raw pointer stays valid only while context_ owns the platform, and the tests use it to
    // feed events and read the clipboard.
    platform_ = platform.get();
    context_->SetPlatform(std::move(platform));
    device_ = std::make_shared<TNullRenderDevice>();
    context_->SetRenderer(std::make_unique<TRenderer>(device_));
    manager_ = std::make_unique<TWindowManager>();
    // The script is given the manager it serves, and the manager then owns the script.
    manager_->SetScript(std::make_unique<TWindowScript>(manager_.get()));
    // The root screen is 800 by 600. Centring and layout in the tests are measured against this
    // size.
    screen_ = manager_->EnsureScreen(800, 600);
  }

  void TearDown() override {
    // The manager, and the script it owns, is released before the context. The shared singletons
    // are then cleared again for the next test.
    manager_.reset();
    context_.reset();
    TFileIndex::Instance().Clear();
    TStringTable::Instance().Clear();
    TSettings::Instance().ClearForTests();
  }

  TWindowScript& Script() { return *manager_->Script(); }
  void Lua(const std::string& text) { Script().DoLuaString(text); }
  // Runs the body as the script's coroutine.
  void StartCoroutine(const std::string& body) { Lua("return function() " + body + " end"); }
  std::string Global(const char* name) { return Script().GetGlobalString(name); }
  double Number(const char* name) { return Script().GetGlobalNumber(name); }

  void Queue(const TEvent& event) { platform_->events.push_back(event); }
  // Takes events until the queue is empty and `idles` idle passes (each 16 ms later) have run.
  void Pump(int idles = 2) {
    int seen = 0;
    for (int guard = 0; guard < 10000 && seen < idles; ++guard) {
      TEvent event;
      context_->GetEvent(event);
      // Close and quit events end pumping before they are dispatched and set closed_.
      if (event.kind == EV_CLOSE || event.kind == EV_QUIT) {
        closed_ = true;
        return;
      }
      manager_->Dispatch(event);
      if (event.kind == EV_IDLE) {
        ++seen;
        time_.Advance(16);
      }
    }
  }
  // Queues a move, a press and a release at one point, so hover, press and release all happen at
  // the same spot before two idle passes.
  void Click(int x, int y) {
    Queue(MakeEvent(EV_MOUSE_MOVE, 0, x, y));
    Queue(MakeEvent(EV_MOUSE_DOWN, 0, x, y));
    Queue(MakeEvent(EV_MOUSE_UP, 0, x, y));
    Pump();
  }
  // A key as the platform sends it: the key press, then the character.
  void PressKey(int key, int character, int modifiers = 0) {
    Queue(MakeEvent(EV_KEY_DOWN, key, 0, 0, modifiers));
    // A character of 0 sends no character event, only the key down and key up.
    if (character) Queue(MakeEvent(EV_WIDE_CHAR, character));
    Queue(MakeEvent(EV_KEY_UP, key));
    Pump();
  }
  // Centre of a window in screen pixels.
  TWindowPoint CentreOf(const std::string& name) {
    TWindow* window = FindWindow(name);
    EXPECT_NE(window, nullptr) << name;
    // EXPECT_NE does not stop the test, so a missing window yields a default point instead of a
    // dereference of null.
    if (!window) return {};
    TWindowRect r = window->AbsoluteRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  TWindow* FindWindow(const std::string& name) {
    // Modals are searched in ModalStack order, and the first window with the name wins.
    for (TModalWindow* modal : manager_->ModalStack())
      if (TWindow* found = modal->FindChild(name)) return found;
    return nullptr;
  }
  void ClickWindow(const std::string& name) {
    TWindowPoint p = CentreOf(name);
    Click(p.x, p.y);
  }

  // The virtual clock starts at 1000, and only Pump and explicit Advance calls move it.
  TestSupport::VirtualTime time_{1000};
  TestSupport::TempDir dir_;
  std::unique_ptr<TEngineContext> context_;
  FakePlatform* platform_ = nullptr;
  std::shared_ptr<TNullRenderDevice> device_;
  std::unique_ptr<TWindowManager> manager_;
  TScreen* screen_ = nullptr;
  bool closed_ = false;
};

}  // namespace WindowTests
