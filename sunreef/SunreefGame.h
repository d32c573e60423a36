// The game object of Sunreef: the shell of KIV::Core::Game plus the current player's progress
// record, the session's last visited scenario and level, the objective-type tables and the game's
// own script functions.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/shell/Game.h"
#include "sunreef/ProgressRecord.h"

namespace KIV::Core {
class BaseGameState;
}

namespace KIV::Sunreef {

class ProfileManager;

class SunreefGame : public KIV::Core::Game {
  KIV_OBJECT_TYPE(SunreefGame, KIV::Core::Game)

 public:
  static constexpr const char* kUserDataKey = "userData";
  // A stored record of another size is copied here (once) before the game writes its own.
  static constexpr const char* kKeptUserDataKey = "userData.kept";

  // Needs the profile manager (it keeps the record in step with the current user).
  SunreefGame(ProfileManager& profile, Lanternkit::TScript* script = nullptr,
              std::unique_ptr<KIV::Core::MusicPlayer> music = nullptr);
  ~SunreefGame() override;

  static SunreefGame* Current();

  // --- progress of the current user ---
  void LoadUserData();
  void ClearUserData();
  void SaveUserData();
  ProgressRecord& Progress() { return progress_; }
  const ProgressRecord& Progress() const { return progress_; }

  // --- session ---
  int GetLastVisitedScenario() const { return lastVisitedScenario_; }
  void SetLastVisitedScenario(int scenario) { lastVisitedScenario_ = scenario; }
  int GetLastVisitedLevel() const { return lastVisitedLevel_; }
  void SetLastVisitedLevel(int level) { lastVisitedLevel_ = level; }
  void SetCurrentLevel(KIV::Core::BaseGameState* level) { currentLevel_ = level; }
  void ClearCurrentLevel() { currentLevel_ = nullptr; }
  KIV::Core::BaseGameState* GetCurrentLevel() const { return currentLevel_; }
  bool IsResolutionMessageShown() const { return resolutionMessageShown_; }
  void SetResolutionMessageShown(bool shown) { resolutionMessageShown_ = shown; }

  // Objective types of the level goals; -1 for names not in the tables.
  static int ObjectiveTypeOfItem(const std::string& itemType);
  static int ObjectiveTypeOfStation(const std::string& stationType);

  void OnNoValidWindowedResolution() override;
  float GetHorizontalScale() const override;
  int GetClientAreaOffsetX() const override;
  void GetGameSize(int& width, int& height) const override;

 private:
  void RegisterGameScriptFunctions();

  ProfileManager& profile_;
  ProgressRecord progress_;
  int lastVisitedScenario_ = -1;
  int lastVisitedLevel_ = -1;
  KIV::Core::BaseGameState* currentLevel_ = nullptr;
  bool resolutionMessageShown_ = false;
};

}  // namespace KIV::Sunreef
