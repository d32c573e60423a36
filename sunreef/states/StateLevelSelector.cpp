/*
 * Runs the resort map where the player picks a level. Enter places the camera over the area
 * visited last, and Execute opens at most one pending screen per frame: intro comic, ending comic,
 * rebuild tutorial, then the last area's dialog. Clicks build level or style dialogs from scripts
 * into the dialog layer. SelectLevel locks input and glides the camera toward the area. On arrival
 * a wait task sets levelChosen_, and the next Execute swaps to the loading screen with the level
 * and asset script paths. The flags choosing_, levelChosen_ and swapped_ make that sequence happen
 * once per visit.
 */
#include "sunreef/states/StateLevelSelector.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/script/LuaValue.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/display/Stage.h"
#include "sunreef/ProgressRecord.h"
#include "sunreef/SRMessages.h"
#include "sunreef/SunreefGame.h"

namespace KIV::Sunreef::States {

using KIV::Core::DisplayObject;
using KIV::Core::DisplayObjectContainer;
using Lanternkit::TPoint;

namespace {

constexpr const char* kBackground = "backgroundContainer";
constexpr const char* kClouds = "cloudContainer";
constexpr const char* kDialog = "dialogContainer";
constexpr const char* kButtons = "buttonContainer";

bool ValidArea(int area) { return area >= 0 && area < ProgressRecord::kScenarios; }
// Level indices are 0-based, so valid values run from 0 to kLevels - 1.
bool ValidLevel(int level) { return level >= 0 && level < ProgressRecord::kLevels; }

// The map's pieces are built by script text; a broken script is logged by the host and gives
// nothing.
std::unique_ptr<Lanternkit::TLuaTable> BuildList(Lanternkit::TScript& script, const std::string& text,
                                                 const char* chunk) {
  // Runs the text as an assignment to a temporary global and reads the result back. The chunk name
  // only labels errors. The global is cleared so that no builder output lingers between calls.
  if (!script.DoChunk("gMapBuildList = " + text, chunk)) return nullptr;
  std::unique_ptr<Lanternkit::TLuaTable> list{script.GetGlobalTable("gMapBuildList")};
  script.ClearGlobal("gMapBuildList");
  return list;
}

}  // namespace

bool LevelSelectorWaitTask::Animate() {
  // Looks the map up by id rather than holding a pointer, so a selector that has since been
  // destroyed is simply not found.
  if (auto* map = KIV::Core::Object::FindAs<StateLevelSelector>(map_)) map->MarkLevelChosen();
  return false;
}

StateLevelSelector::StateLevelSelector() = default;

StateLevelSelector::~StateLevelSelector() { KIV::Core::Particles::ResetGlobalRenderOrigin(); }

void StateLevelSelector::Init(const Lanternkit::TWindowStyle& style) {
  BaseGameState::Init(style);
  selectedParticles_ = style.GetString("selectedParticles", "");
  float width = static_cast<float>(style.GetNumber("mapWidth", 1600));
  float height = static_cast<float>(style.GetNumber("mapHeight", 1200));
  // Sizes outside the range 0 to 100000 (exclusive) are ignored, and mapSize_ keeps its previous
  // value.
  if (width > 0 && width < 100000) mapSize_.x = width;
  if (height > 0 && height < 100000) mapSize_.y = height;
}

void StateLevelSelector::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  SunreefGame* game = SunreefGame::Current();
  if (game) {
    const ProgressRecord& progress = game->Progress();
    introPending_ = progress.IsIntroPending();
    endingPending_ = progress.IsEndingPending();
    rebuildPending_ = progress.GetRebuildPoints() > 0 && !game->IsRebuildTutorialShown();
    int area = game->GetLastVisitedScenario(), level = game->GetLastVisitedLevel();
    // The stored last level is 1-based, from 1 to kLevels; OpenPendingScreen converts it to an
    // index by subtracting 1.
    lastAreaPending_ = ValidArea(area) && level >= 1 && level <= ProgressRecord::kLevels;
  }
  // The camera starts over the place played last (the club the first time).
  int area = game && ValidArea(game->GetLastVisitedScenario()) ? game->GetLastVisitedScenario() : 0;
  // Starting with offset equal to target means there is no glide on entry; moving_ stays false
  // until a click.
  offset_ = target_ = OffsetFor(AreaTarget(area), ScreenSize(), mapSize_);
  ApplyOffset();
}

void StateLevelSelector::Exit(Object* owner) {
  if (Lanternkit::TScript* script = KIV::Core::Game::Current() ? KIV::Core::Game::Current()->Script() : nullptr) {
    // These globals are set by BuildDialog for the dialog scripts.
    script->ClearGlobal("gScenary");
    script->ClearGlobal("gArea");
  }
  BaseGameState::Exit(owner);
}

void StateLevelSelector::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  // After the swap has been requested, this state only runs the base frame until it is replaced.
  if (swapped_) return;
  if (levelChosen_) {
    levelChosen_ = false;
    swapped_ = true;
    char level[160], assets[160];
    std::snprintf(level, sizeof level, "level/%s/level_%d.lua", chosenFolder_.c_str(), chosenNumber_);
    std::snprintf(assets, sizeof assets, "level/%s/assets.lua", chosenFolder_.c_str());
    if (KIV::Core::Game* game = KIV::Core::Game::Current())
      game->ScriptSwapToState(kLoadingScreen, {{"nextState", level}, {"assetScript", assets}});
    return;
  }
  if (moving_) {
    StepCamera();
    return;
  }
  // Pending screens wait until the camera is still and no level is being chosen.
  if (!choosing_) OpenPendingScreen();
}

bool StateLevelSelector::OpenPendingScreen() {
  KIV::Core::Game* shell = KIV::Core::Game::Current();
  SunreefGame* game = SunreefGame::Current();
  if (!shell) return false;
  const std::string background = "level/story/textures/bg_pool";
  // The order here sets the priority, and only one screen opens per call. Intro and ending flags
  // are cleared in the profile and saved before the push, so a later visit does not replay them.
  if (introPending_) {
    introPending_ = false;
    if (game) {
      game->Progress().SetIntroPending(false);
      game->SaveUserData();
    }
    shell->ScriptPushState(kComicScreen, {{"basePath", "level/story/intro/"}, {"background", background}});
    return true;
  }
  if (endingPending_) {
    endingPending_ = false;
    if (game) {
      game->Progress().SetEndingPending(false);
      game->SaveUserData();
    }
    shell->ScriptPushState(kEndComicScreen, {{"basePath", "level/story/ending/"}, {"background", background}});
    return true;
  }
  if (rebuildPending_) {
    rebuildPending_ = false;
    if (game) game->SetRebuildTutorialShown(true);
    shell->ScriptPushState(kTutorialScreen, {{"basePath", "level/tutorial/rebuild/"}});
    return true;
  }
  if (lastAreaPending_) {
    lastAreaPending_ = false;
    if (game) OpenScenary(game->GetLastVisitedScenario(), game->GetLastVisitedLevel() - 1);
    return true;
  }
  return false;
}

void StateLevelSelector::StepCamera() {
  // Each frame covers the fraction kGlideFactor of the remaining distance, so the camera slows as
  // it nears the target. When that step is shorter than kSnapDistance, it lands exactly on the
  // target.
  float dx = kGlideFactor * (target_.x - offset_.x), dy = kGlideFactor * (target_.y - offset_.y);
  if (std::hypot(dx, dy) < kSnapDistance) {
    offset_ = target_;
    moving_ = false;
    // Only a glide started by SelectLevel continues to the wait task; LookAtArea glides just stop.
    if (choosing_) {
      auto* wait = new LevelSelectorWaitTask(GetId());
      wait->SetClock(&GetClock());
      wait->Schedule(kWaitAfterGlideMs, false);
      GetTasks().Add(wait);
      StartSelectedParticles();
    }
  } else {
    offset_.x += dx;
    offset_.y += dy;
  }
  ApplyOffset();
}

void StateLevelSelector::ApplyOffset() {
  // The dialog layer is not moved, so dialogs stay fixed on screen while the map scrolls.
  for (const char* name : {kBackground, kClouds, kButtons})
    if (DisplayObject* layer = GetStage().FindChildByName(name)) layer->SetPosition(offset_.x, offset_.y);
}

// The sparkle sits on the map (it moves with it) at the place the camera went to.
void StateLevelSelector::StartSelectedParticles() {
  if (selectedParticles_.empty()) return;
  DisplayObjectContainer* layer = Container(kButtons);
  if (!layer) layer = &GetStage();
  auto* particles = particles_.Get();
  if (!particles) {
    particles = new KIV::Core::Particles();
    particles->SetName("selectedParticles");
    if (!layer->AddChild(particles)) {
      delete particles;
      return;
    }
    particles->SetClock(&GetClock());
    particles->Load(selectedParticles_, false);  // a missing effect leaves a quiet emitter
    particles_ = particles;
  }
  TPoint screen = ScreenSize();
  // The buttons layer is shifted by the offset, so screen centre minus target gives the map point
  // under the screen centre. For example, target (0, -68) on an 800×600 screen places the sparkle
  // at (400, 368).
  particles->SetPosition(screen.x / 2 - target_.x, screen.y / 2 - target_.y);
  particles->Play(-1);
}

// Centres the map point on screen, then clamps so no edge of the map shows. For example, with an
// 800×600 screen, a 1600×1200 map and point (318, 368): x = 400 - 318 = 82 is clamped to 0, and y
// = 300 - 368 = -68 lies within -600 to 0 and is kept, giving (0, -68).
TPoint StateLevelSelector::OffsetFor(TPoint mapPoint, TPoint screen, TPoint map) {
  auto clamp = [](float value, float screenSize, float mapSize) {
    if (mapSize <= screenSize) return 0.0f;
    if (value > 0) return 0.0f;
    if (value < screenSize - mapSize) return screenSize - mapSize;
    return value;
  };
  return {clamp(screen.x / 2 - mapPoint.x, screen.x, map.x), clamp(screen.y / 2 - mapPoint.y, screen.y, map.y)};
}

TPoint StateLevelSelector::AreaTarget(int area) {
  static const TPoint kTargets[] = {{318, 368}, {1092, 298}, {676, 736}};
  // An invalid area falls back to the first entry.
  return kTargets[ValidArea(area) ? area : 0];
}

TPoint StateLevelSelector::ScreenSize() const {
  int width = 800, height = 600;
  if (KIV::Core::Game* game = KIV::Core::Game::Current()) game->GetGameSize(width, height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

DisplayObjectContainer* StateLevelSelector::Container(const char* name) {
  DisplayObject* object = GetStage().FindChildByName(name);
  return object ? object->AsContainer() : nullptr;
}

bool StateLevelSelector::SelectLevel(int area, int levelIndex, int levelNumber, const std::string& areaFolder) {
  if (choosing_ || levelChosen_ || swapped_) return false;  // one level per visit
  SunreefGame* game = SunreefGame::Current();
  if (!ValidArea(area) || !ValidLevel(levelIndex) || levelNumber < 1 || areaFolder.empty() ||
      areaFolder.find_first_of("\"'\\\n") != std::string::npos) {
    Lanternkit::LogPrintf("Map: no level %d of area %d to start", levelNumber, area);
    return false;
  }
  // levelIndex is 0-based, so with two leading won levels, indices 0 to 2 are playable.
  if (game && levelIndex > game->Progress().LeadingWonLevels(area)) {
    Lanternkit::LogPrintf("Map: level %d of area %d is still locked", levelNumber, area);
    return false;
  }
  char script[160];
  std::snprintf(script, sizeof script, "level/%s/level_%d.lua", areaFolder.c_str(), levelNumber);
  if (!Lanternkit::FileExists(script)) {
    Lanternkit::LogPrintf("Map: level script %s is missing; the level cannot be started", script);
    return false;
  }
  if (game) {
    game->SetLastVisitedScenario(area);
    game->SetLastVisitedLevel(levelNumber);
  }
  if (DisplayObjectContainer* dialog = Container(kDialog)) dialog->SetEnableChildren(false);
  SetMapButtonsEnabled(false);
  chosenFolder_ = areaFolder;
  chosenNumber_ = levelNumber;
  // The actual level start waits for the glide and the wait task; StepCamera schedules that task
  // once the camera arrives.
  target_ = OffsetFor(AreaTarget(area), ScreenSize(), mapSize_);
  choosing_ = true;
  moving_ = true;
  return true;
}

void StateLevelSelector::LookAtArea(int area) {
  if (choosing_) return;
  target_ = OffsetFor(AreaTarget(area), ScreenSize(), mapSize_);
  moving_ = true;
}

void StateLevelSelector::SetMapButtonsEnabled(bool enabled) {
  if (DisplayObjectContainer* buttons = Container(kButtons)) buttons->SetEnableChildren(enabled);
}

void StateLevelSelector::EmptyDialog() {
  DisplayObjectContainer* dialog = Container(kDialog);
  KIV::Core::Game* game = KIV::Core::Game::Current();
  if (!dialog || !game) return;
  // A dialog's own button may be running this: its objects go at the start of the next frame.
  for (int i = dialog->ChildCount() - 1; i >= 0; --i) {
    DisplayObject* child = dialog->ChildAt(i);
    // Clearing the name keeps lookups by name from finding an object that is still on its way out.
    child->SetName("");
    game->Vanish(*child);
  }
}

void StateLevelSelector::BuildDialog(const char* scriptPath, int area, int levelIndex) {
  if (!ValidArea(area) || !ValidLevel(levelIndex) || choosing_) return;
  KIV::Core::Game* game = KIV::Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  DisplayObjectContainer* dialog = Container(kDialog);
  if (!script || !dialog) return;
  // Map buttons stay disabled while a dialog is open; OnDialogAnimationFinished turns them back
  // on.
  SetMapButtonsEnabled(false);
  dialog->SetEnableChildren(false);
  EmptyDialog();
  script->SetGlobalNumber("gScenary", area);
  // The dialog script sees the area as is and the level as a 1-based number.
  script->SetGlobalNumber("gArea", levelIndex + 1);
  std::unique_ptr<Lanternkit::TLuaTable> list =
      BuildList(*script, std::string("_KivReadDisplayScript('") + scriptPath + "')", scriptPath);
  if (!list || list->Length() == 0) {
    Lanternkit::LogPrintf("Map: dialog %s could not be built", scriptPath);
    // A failed build re-enables the map buttons, so the map does not stay locked.
    OnDialogAnimationFinished();
    return;
  }
  game->BuildDisplayInto(*dialog, *list);
  dialog->SetVisible(true);
  // The dialog's opening animation ends in StopDialogAnimation; one without an animation reacts at once.
  dialog->SetEnableChildren(true);
}

void StateLevelSelector::OpenScenary(int area, int levelIndex) { BuildDialog(kLevelDialog, area, levelIndex); }

void StateLevelSelector::OpenAreaStyleSelector(int area, int levelIndex) {
  BuildDialog(kStyleDialog, area, levelIndex);
}

void StateLevelSelector::CloseScenary() {
  if (DisplayObjectContainer* dialog = Container(kDialog)) dialog->SetEnableChildren(false);
  EmptyDialog();
  // While a level is being chosen, the map buttons stay disabled.
  OnDialogAnimationFinished();
}

void StateLevelSelector::StopDialogAnimation() {
  DisplayObjectContainer* dialog = Container(kDialog);
  if (!dialog) return;
  dialog->SetEnableChildren(true);
}

void StateLevelSelector::OnDialogAnimationFinished() {
  if (!choosing_) SetMapButtonsEnabled(true);
}

void StateLevelSelector::SelectAreaStyle(int area, int levelIndex, int style) {
  SunreefGame* game = SunreefGame::Current();
  // Styles are accepted only from 1 to 99.
  if (!ValidArea(area) || !ValidLevel(levelIndex) || style < 1 || style > 99) {
    Lanternkit::LogPrintf("Map: no style %d for area %d, level %d", style, area, levelIndex + 1);
    return;
  }
  if (game) {
    // A restyled area costs a rebuild point when the player has one (the first style of an area is free).
    game->Progress().SpendRebuildPoint();
    // A style belongs to a group of kLevelsPerArea levels within the area, chosen by integer
    // division of the level index.
    game->Progress().SetAreaStyle(area, levelIndex / ProgressRecord::kLevelsPerArea, style);
  }
  // The buttons are rebuilt first so they show the new style. The dialog is then closed, the
  // profile saved, and the level dialog reopened for the same level.
  RebuildMapButtons();
  CloseScenary();
  if (game) game->SaveUserData();
  OpenScenary(area, levelIndex);
}

void StateLevelSelector::OnAreaClicked(int area, int levelIndex) {
  if (!ValidArea(area) || !ValidLevel(levelIndex)) return;
  SunreefGame* game = SunreefGame::Current();
  int chosen = game ? game->Progress().GetAreaStyle(area, levelIndex / ProgressRecord::kLevelsPerArea) : 1;
  // Style 0 means no style has been chosen yet for this group, so the style selector opens first.
  // Without a game, 1 is assumed and the level dialog opens.
  if (chosen != 0)
    OpenScenary(area, levelIndex);
  else
    OpenAreaStyleSelector(area, levelIndex);
}

void StateLevelSelector::RebuildMapButtons() {
  KIV::Core::Game* game = KIV::Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  DisplayObjectContainer* buttons = Container(kButtons);
  if (!script || !buttons) return;
  for (int i = buttons->ChildCount() - 1; i >= 0; --i) {
    DisplayObject* child = buttons->ChildAt(i);
    // The selection sparkle lives in this layer and is kept, so particles_ stays valid across
    // rebuilds.
    if (child == particles_.Get()) continue;
    child->SetName("");
    game->Vanish(*child);
  }
  // Wrapping the call in braces makes the builder's results into one list table.
  std::unique_ptr<Lanternkit::TLuaTable> list = BuildList(*script, "{ CreateMapButtons() }", "CreateMapButtons");
  if (list) game->BuildDisplayInto(*buttons, *list);
}

bool StateLevelSelector::HandleMessage(const KIV::Core::Telegram& telegram) {
  if (telegram.message == MSG_COMIC_ENDED_WITH_CREDITS) {
    // The credits screen is pushed on top of the map, which stays underneath.
    if (KIV::Core::Game* game = KIV::Core::Game::Current()) game->ScriptPushState(kCreditsScreen);
    return true;
  }
  return BaseGameState::HandleMessage(telegram);
}

}  // namespace KIV::Sunreef::States
