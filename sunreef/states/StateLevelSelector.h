// The map of levels: a scrolling picture larger than the screen with the resort's three places, the
// clouds over it and a button per level (built by the screen script's "CreateMapButtons"). A click
// on a level opens its area's dialog (or first the area-style chooser); choosing a level glides the
// camera to its place, pauses there with a sparkle and goes through the loading screen to the level.
// When the map comes up it opens, one at a time, what is pending: the intro comic, the ending comic,
// the rebuild tutorial, the dialog of the area last played.
#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/core/Types.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/shell/BaseGameState.h"

namespace KIV::Core {
class DisplayObjectContainer;
class Particles;
}  // namespace KIV::Core

namespace KIV::Sunreef::States {

class StateLevelSelector;

// Waits on the map's clock after the camera has arrived, then marks the level as chosen.
class LevelSelectorWaitTask : public Lanternkit::TAnimTask {
 public:
  explicit LevelSelectorWaitTask(KIV::Core::Object::Id map) : map_(map) {}
  bool Animate() override;

 private:
  KIV::Core::Object::Id map_;
};

class StateLevelSelector : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateLevelSelector, KIV::Core::BaseGameState)

 public:
  static constexpr const char* kScript = "scripts/states/statelevelselector.lua";
  static constexpr const char* kLoadingScreen = "scripts/states/stateloading.lua";
  static constexpr const char* kLevelDialog = "scripts/states/levelselectorbuttons.lua";
  static constexpr const char* kStyleDialog = "scripts/states/areastylebuttons.lua";
  static constexpr const char* kCreditsScreen = "scripts/states/statecredits.lua";
  static constexpr const char* kComicScreen = "scripts/states/statecomic.lua";
  static constexpr const char* kEndComicScreen = "scripts/states/stateendcomic.lua";
  static constexpr const char* kTutorialScreen = "scripts/states/statetutorial.lua";
  static constexpr int kWaitAfterGlideMs = 1500;
  static constexpr float kGlideFactor = 0.14f;
  static constexpr float kSnapDistance = 0.1f;

  StateLevelSelector();
  ~StateLevelSelector() override;

  // Reads "selectedParticles", "mapWidth" and "mapHeight" (the map picture's size, 1600 x 1200).
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;
  void Exit(Object* owner) override;
  bool HandleMessage(const KIV::Core::Telegram& telegram) override;

  // --- the script functions of the map ---
  // False when the level cannot be started (locked, out of range or its script missing).
  bool SelectLevel(int area, int levelIndex, int levelNumber, const std::string& areaFolder);
  void OpenScenary(int area, int levelIndex);
  void CloseScenary();
  void StopDialogAnimation();
  void OnDialogAnimationFinished();
  void OpenAreaStyleSelector(int area, int levelIndex);
  void SelectAreaStyle(int area, int levelIndex, int style);
  void OnAreaClicked(int area, int levelIndex);
  // Glides the camera to an area's place without choosing anything (the map's area tabs).
  void LookAtArea(int area);
  // Builds the map buttons again from "CreateMapButtons".
  void RebuildMapButtons();

  // --- state, for the screen's own parts and tests ---
  Lanternkit::TPoint GetCameraOffset() const { return offset_; }
  Lanternkit::TPoint GetCameraTarget() const { return target_; }
  bool IsCameraMoving() const { return moving_; }
  bool IsLevelChosen() const { return levelChosen_; }
  void MarkLevelChosen() { levelChosen_ = true; }
  // The camera offset that puts a map point at the screen centre, clamped so that the map covers the
  // screen (0 along an axis where the map is not larger than the screen).
  static Lanternkit::TPoint OffsetFor(Lanternkit::TPoint mapPoint, Lanternkit::TPoint screen, Lanternkit::TPoint map);
  // The map point the camera goes to for an area (0 club, 1 pool, 2 beach; others: the club).
  static Lanternkit::TPoint AreaTarget(int area);

 private:
  // Opens the first pending screen; true when one was opened.
  bool OpenPendingScreen();
  void StepCamera();
  void ApplyOffset();
  void StartSelectedParticles();
  void BuildDialog(const char* script, int area, int levelIndex);
  void EmptyDialog();
  void SetMapButtonsEnabled(bool enabled);
  KIV::Core::DisplayObjectContainer* Container(const char* name);
  Lanternkit::TPoint ScreenSize() const;

  std::string selectedParticles_;
  Lanternkit::TPoint mapSize_{1600, 1200};
  Lanternkit::TPoint offset_{0, 0};
  Lanternkit::TPoint target_{0, 0};
  bool moving_ = false;
  bool choosing_ = false;  // the glide ends in a chosen level
  bool levelChosen_ = false;
  bool swapped_ = false;
  std::string chosenFolder_;
  int chosenNumber_ = 0;
  bool introPending_ = false;
  bool endingPending_ = false;
  bool rebuildPending_ = false;
  bool lastAreaPending_ = false;
  KIV::Core::Handle<KIV::Core::Particles> particles_;
};

}  // namespace KIV::Sunreef::States
