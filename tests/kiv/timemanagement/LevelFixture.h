// A game with the fixture types registered, an in-memory renderer, a virtual clock and the shipped
// assets indexed; Build() runs a level script text and makes the level the top screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/core/RenderDevice.h"
#include "kiv/core/display/Stage.h"
#include "tests/kiv/timemanagement/FixtureAgents.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

namespace Lanternkit {
class TWindowManager;
class TScript;
}  // namespace Lanternkit

namespace KIV::Core {
class Game;
}

namespace FixtureAgents {

class LevelFixture {
 public:
  LevelFixture();
  ~LevelFixture();

  // Runs the script text (globals such as styles) and then builds the level from the table text
  // `levelTable` ("{ type = 'TestLevel', ... }"), seeded with `seed`.
  TestLevel& Build(const std::string& globals, const std::string& levelTable, uint32_t seed = 1);
  // The same for a level of any type (the table's "type"); null when no level was built.
  KIV::TimeManagement::TMLevel* BuildLevel(const std::string& globals, const std::string& levelTable, uint32_t seed = 1);
  void Lua(const std::string& text);
  // One frame of `ms` (default 16) on the virtual clock.
  void Frame(int ms = 16);
  void Frames(int count, int ms = 16);
  // Runs frames until the predicate holds or the limit passes; answers whether it held.
  template <class Predicate>
  bool RunUntil(Predicate predicate, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) return true;
      Frame();
    }
    return predicate();
  }
  TestLevel& Level() { return *level_; }
  template <class T>
  T* Find(const std::string& name);
  KIV::Core::Game& Game() { return *game_; }
  Lanternkit::TScript& Script();

 private:
  TestSupport::VirtualTime time_{1000};
  TestSupport::TempDir dir_;
  std::unique_ptr<Lanternkit::TEngineContext> context_;
  std::unique_ptr<Lanternkit::TWindowManager> manager_;
  std::unique_ptr<KIV::Core::Game> game_;
  TestLevel* level_ = nullptr;
  KIV::TimeManagement::TMLevel* anyLevel_ = nullptr;
};

template <class T>
T* LevelFixture::Find(const std::string& name) {
  KIV::Core::DisplayObject* found = anyLevel_ ? anyLevel_->GetStage().FindChildByName(name) : nullptr;
  return found && found->Is<T>() ? static_cast<T*>(found) : nullptr;
}

// A level with one container "game" holding `children`, an "overlay" container, the fixture's exit
// and `extra` level keys.
std::string LevelTable(const std::string& children, const std::string& extra = "");

}  // namespace FixtureAgents
