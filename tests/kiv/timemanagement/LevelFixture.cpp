/*
 * Sets up the engine context, a null render device, a window manager with an 800x600 screen and a
 * game, in that order, and takes them down in reverse. BuildLevel runs the style globals and the
 * level table through the game's script, makes the top state the level, seeds it and runs one
 * frame.
 */
#include "tests/kiv/timemanagement/LevelFixture.h"

#include "engine/assets/FileSystem.h"
#include "engine/core/Renderer.h"
#include "engine/core/Settings.h"
#include "engine/script/Script.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"

namespace FixtureAgents {

using namespace Lanternkit;

// Settings and the display type registry are cleared before the game is made, so each test starts
// from only the fixture types that RegisterFixtureTypes adds.
LevelFixture::LevelFixture() {
  TSettings::Instance().ClearForTests();
  TestSupport::BuildShippedAssetIndex(dir_);
  context_ = std::make_unique<TEngineContext>();
  context_->SetRenderer(std::make_unique<TRenderer>(std::make_shared<TNullRenderDevice>()));
  manager_ = std::make_unique<TWindowManager>();
  manager_->SetScript(std::make_unique<TWindowScript>(manager_.get()));
  manager_->EnsureScreen(800, 600);
  KIV::Core::DisplayTypeRegistry::Instance().Clear();
  game_ = std::make_unique<KIV::Core::Game>();
  game_->SetDefaultTransition("TransitionNone", {}, nullptr, 0);
  RegisterFixtureTypes();
}

// The game is destroyed before the registry, the window manager and the context it was built on,
// and the global file index and settings are reset last.
LevelFixture::~LevelFixture() {
  game_.reset();
  KIV::Core::DisplayTypeRegistry::Instance().Clear();
  manager_.reset();
  context_.reset();
  TFileIndex::Instance().Clear();
  TSettings::Instance().ClearForTests();
}

TScript& LevelFixture::Script() { return *game_->Script(); }

void LevelFixture::Lua(const std::string& text) { Script().DoLuaString(text); }

KIV::TimeManagement::TMLevel* LevelFixture::BuildLevel(const std::string& globals, const std::string& levelTable,
                                                       uint32_t seed) {
  Lua(globals);
  // The table is bound to a local and taken through state creation, the display hierarchy and
  // post-creation before it is inserted as a state.
  Lua("local level = " + levelTable +
      "\nCreateState(level); MakeDisplayHierarchy(level); PostStateCreate(level); InsertState(false)");
  auto top = game_->GetTopState();
  // The fixture tracks a level only when the top state is a TMLevel; any other result makes
  // BuildLevel answer null.
  anyLevel_ = top && top->Is<KIV::TimeManagement::TMLevel>() ? static_cast<KIV::TimeManagement::TMLevel*>(top.get()) : nullptr;
  if (!anyLevel_) return nullptr;
  // The seed is set before the first frame, so whatever the level draws at random runs the same
  // way for the same seed.
  anyLevel_->Random().Seed(seed);
  Frame();
  return anyLevel_;
}

TestLevel& LevelFixture::Build(const std::string& globals, const std::string& levelTable, uint32_t seed) {
  KIV::TimeManagement::TMLevel* level = BuildLevel(globals, levelTable, seed);
  level_ = level && level->Is<TestLevel>() ? static_cast<TestLevel*>(level) : nullptr;
  // Tests that build a level of another type use BuildLevel instead.
  return *level_;
}

// The clock moves before the update, so the frame sees the new time.
void LevelFixture::Frame(int ms) {
  time_.Advance(ms);
  game_->Update();
}

void LevelFixture::Frames(int count, int ms) {
  for (int i = 0; i < count; ++i) Frame(ms);
}

// The extra keys come before the containers, with their own trailing comma; an empty extra adds
// nothing.
std::string LevelTable(const std::string& children, const std::string& extra) {
  return "{ type = 'TestLevel', name = 'level', gameLayer = 'game', gameOverlay = 'markers', overlay = 'overlay', " +
         (extra.empty() ? std::string() : extra + ", ") + "KivContainer{ name = 'game', " + children +
         " }, KivContainer{ name = 'markers' }, KivContainer{ name = 'overlay' } }";
}

}  // namespace FixtureAgents
