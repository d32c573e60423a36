// The screen that plays one level of the resort: it reads the level script's keys on top of the
// framework's level, owns the HUD, and runs the level's flow as six states: set-up (comic, then the
// choice between the upgrade screen and the objectives), upgrading, the objectives message, play,
// an event broadcasting, and the end (celebration, results, storing progress, what comes next).
// The guests', staff's and stations' telegrams arrive here and are scored.
#pragma once

#include <string>
#include <vector>

#include "kiv/core/base/Handle.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/hud/HudFont.h"
#include "sunreef/hud/SRHUD.h"
#include "sunreef/hud/SRUpgradeHUD.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Core {
class DisplayObject;
}

namespace KIV::Sunreef::States {

class StateCoreLevel : public SRLevel {
  KIV_OBJECT_TYPE(StateCoreLevel, SRLevel)

 public:
  // The music of each area.
  static const char* AreaMusic(int area);
  static const char* AreaFolder(int area);
  static constexpr int kResultsDelayMs = 1200;
  static constexpr const char* kObjectivesScreen = "scripts/states/stateobjectives.lua";
  static constexpr const char* kPauseScreen = "scripts/states/statepause.lua";
  static constexpr const char* kComicScreen = "scripts/states/statecomic.lua";
  static constexpr const char* kTutorialScreen = "scripts/states/statetutorial.lua";
  static constexpr const char* kLevelSelector = "scripts/states/statelevelselector.lua";
  static constexpr const char* kUpgradeHudScript = "level/core/common/upgradeHud.lua";

  StateCoreLevel();
  ~StateCoreLevel() override;

  // The framework's keys, then the level's own, the HUD and the profile's current level.
  void LoadFromTable(const Lanternkit::TWindowStyle& table) override;

  void Enter(Object* owner) override;
  void Exit(Object* owner) override;
  bool HandleMessage(const Core::Telegram& telegram) override;
  bool OnKeyPress(Core::Game& game, int key, int flags) override;
  bool OnMouseOther(Core::Game& game, Lanternkit::TPoint point) override;
  void OnDeactivate() override;

  // --- scoring (the guests', staff's and stations' telegrams) ---
  void AddMoney(unsigned amount) override;
  // The level's balance only when it covers the amount; the HUD never below 0.
  void SubtractMoney(int amount);
  // Handles the scoring telegrams of play; false for any other.
  bool HandleScoring(const Core::Telegram& telegram, bool decide);
  void ShowMoneyMessage(int amount, Lanternkit::TPoint position, bool negative);
  void ShowBonusMessage(int amount, Lanternkit::TPoint position);
  void ShowChainMessage(Lanternkit::TPoint position);
  void ShowRatingMessage(int level, Lanternkit::TPoint position);

  // --- flow ---
  void OpenObjectivesDialog(bool showResults);
  void OpenPauseScreen();
  // Removes every station and staff member not bought yet.
  void RemoveUnboughtStationsAndStaff();
  // Stations and staff react to the mouse, or not (between screens).
  void SetInteractive(bool interactive);
  // Upgradable now: bought or not, below its last level, and affordable with the HUD's points.
  int CountAffordableUpgrades() const;
  void SendToStationsAndStaff(int message);
  void Win();
  void Lose();
  // What follows the results: the map, the end comic or the mini-game.
  void LeaveAfterResults(bool goOn);
  void StoreProgress();
  void Restart();
  // Detaches the level from the game, releases the asset lists loaded for it and empties its display.
  void ClearLevel();
  // The advance of the play-time goal and the end of a level whose last guest has gone.
  void BeforeGoalCheck() override;

  SRHUD* GetHUD() const { return hud_.Get(); }
  int GetOutcome() const { return outcome_; }
  void SetOutcome(int outcome) { outcome_ = outcome; }
  int GetTargetMoney() const { return targetMoney_; }
  int GetParTime() const { return parTime_; }
  int GetTargetStars() const { return targetStars_; }
  int GetServedGuests() const { return servedGuests_; }
  int GetGuestsArrived() const { return guestsArrived_; }
  int GetGuestsLost() const { return guestsLost_; }
  int GetMoneyEarned() const;
  int GetElapsedPlayTime() const;
  Core::Game::ScreenParameters ResultsParameters(bool showResults) const;
  const std::string& GetBeginComic() const { return beginComic_; }
  const std::string& GetEndComic() const { return endComic_; }
  const std::string& GetComicBackground() const { return comicBackground_; }
  const std::string& GetMiniGamePath() const { return miniGamePath_; }
  // The level is being played (not set up, not ended).
  bool IsPlaying() const;
  bool IsUpgrading() const override;
  bool HasEnded() const { return ended_; }
  // The last guest has gone (the play state ends a level its goals did not decide then).
  bool LastGuestGone() const { return lastGuestGone_; }

  // Set-up: the next frame asks for the upgrades or the objectives.
  bool TakeSetupPending();
  void SetSetupPending(bool pending) { setupPending_ = pending; }
  void ShowUpgradeHud(bool shown);
  SRUpgradeHUD* GetUpgradeHUD() const { return upgradeHud_.Get(); }

 private:
  void RegisterScriptFunctions();
  void UnregisterScriptFunctions();
  Core::DisplayObjectContainer& MessageLayer();
  void ShowMessage(const std::string& text, Lanternkit::TColor color, int width, Lanternkit::TPoint position);

  Core::Handle<SRHUD> hud_;
  Core::Handle<SRUpgradeHUD> upgradeHud_;
  Core::Handle<Core::DisplayObject> uiLayer_;
  Core::Handle<Core::DisplayObject> animEvent_;
  Core::Handle<Core::DisplayObject> skipTutorialButton_;
  int targetMoney_ = 0;
  int parTime_ = 0;
  int targetStars_ = 0;
  std::string ambient_, beginComic_, endComic_, miniGamePath_, comicBackground_, tutorial_, noticePath_;
  int initMinigameTime_ = 0;
  int initMinigameScore_ = 0;
  HudFont miniMessageFont_;
  Lanternkit::TColor chainColor_{1, 1, 1, 1};
  Lanternkit::TColor negativeColor_{1, 1, 1, 1};
  struct DropLevel {
    std::string text;
    Lanternkit::TColor color;
  };
  std::vector<DropLevel> dropLevels_;
  int outcome_ = 4;
  int servedGuests_ = 0;
  int guestsArrived_ = 0;
  int guestsLost_ = 0;
  int pointsBefore_ = 0;
  bool setupPending_ = false;
  bool ended_ = false;
  bool lastGuestGone_ = false;
  bool completedBefore_ = false;
};

}  // namespace KIV::Sunreef::States
