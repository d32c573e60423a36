// The screen every mini-game derives from: it loads the game's asset list, shows the instructions
// (and the first-time tutorial of its area), runs a countdown on the screen's clock and a score that
// never goes below zero, lets mouse presses through only inside the play area, pauses on focus loss,
// and when time is up shows the completion screen and banks the score into the area's upgrade
// points. Play and results are the two states of its own machine; before play the machine is empty
// (the instructions are shown).
//
// Dialog answers ("OnCompleteButtonOk", the instruction screen's "PopOnNextUpdate") are acted on in
// the mini-game's own next frame, when the dialog has gone and the mini-game is the top screen again.
#pragma once

#include <string>

#include "engine/assets/AssetMap.h"
#include "kiv/core/agents/AgentState.h"
#include "kiv/core/agents/StateMachine.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/timemanagement/TMRandom.h"

namespace KIV::Core {
class DisplayObject;
class DisplayObjectContainer;
class Text;
}  // namespace KIV::Core

namespace KIV::Sunreef {
class GameCountDownClock;
}

namespace KIV::Sunreef::States {

class StateMiniGame : public Core::BaseGameState {
  KIV_OBJECT_TYPE(StateMiniGame, BaseGameState)

 public:
  static constexpr int kDefaultGameTimeMs = 15000;
  static constexpr int kTimeUpGraceMs = 1000;
  // Presses and releases reach the game strictly inside this rectangle of "mainContainer".
  static constexpr float kPlayLeft = 9, kPlayTop = 9, kPlayRight = 791, kPlayBottom = 591;
  static constexpr const char* kInstructionScreen = "scripts/states/stateminigametutorial.lua";
  static constexpr const char* kTutorialScreen = "scripts/states/statetutorial.lua";
  static constexpr const char* kPauseDialog = "scripts/states/okdialog.lua";
  static constexpr const char* kCompletionScreen = "scripts/states/stateminigamecomplete.lua";
  static constexpr const char* kLevelSelector = "scripts/states/statelevelselector.lua";
  static constexpr const char* kMainMenu = "scripts/states/mainmenu.lua";

  enum class Phase { Instructions, Playing, Complete, Banked };

  StateMiniGame();
  ~StateMiniGame() override;

  // The area (0 club, 1 pool, 2 beach) of a mini-game screen type; -1 for any other name.
  static int AreaOfType(const std::string& type);
  // Whether a point in play-area coordinates lies strictly inside the play area.
  static bool InPlayArea(Lanternkit::TPoint point);

  // Reads the frame's keys (every call; the display tree exists only on the second).
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Finds the frame's children, sets the countdown and score, then the game's own set-up, once.
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;
  void Exit(Object* owner) override;
  void Resume(Object* owner) override;
  void OnTransitionFinished() override;
  bool HandleMessage(const Core::Telegram& telegram) override;
  bool OnMousePress(Core::Game& game, Lanternkit::TPoint point) override;
  bool OnMouseRelease(Core::Game& game, Lanternkit::TPoint point) override;
  void OnDeactivate() override;

  // n >= 0 adds; a negative n takes |n| away but never below 0.
  void AddScore(int n);
  int GetScore() const { return score_; }
  // Starts the countdown (and the game's own timers through OnPlayStarted).
  void StartClock();
  // What is left of the countdown in ms; 0 without a clock.
  int Remaining() const;

  // The instruction screen was closed: play begins (only once, and only from the instructions).
  void StartPlay();
  // The completion screen was confirmed; acted on in the next own frame.
  void ConfirmCompletion() { completionConfirmed_ = true; }
  // Sends "time is up" to itself after `delayMs`.
  void EndAfter(int delayMs);

  Phase GetPhase() const { return phase_; }
  // The area the score is banked into; -1 when the type is unknown (nothing is banked).
  int GetArea() const { return area_; }
  int GetGameTime() const { return gameTime_; }
  const std::string& GetTutorialText() const { return tutorialText_; }
  bool IsFirstTimeTutorialPending() const { return showFirstTimeTutorial_; }
  Core::StateMachine& GetMiniGameMachine() { return machine_; }
  TimeManagement::TMRandom& Random() { return random_; }
  Core::DisplayObjectContainer* GetMainContainer() const;
  Lanternkit::TAssetMap& Assets() { return assets_; }

  // --- for the two states ---
  void EnterPlay();
  void EnterComplete();
  void OnTimeUp();
  void OpenPauseDialog();
  void SetRootInteractive(bool interactive);
  // Sent once when the countdown has run out.
  void CheckTimeUp();
  void RunGameStep() { UpdateGame(); }
  // On the screen's own dispatcher (delay 0: handled before this returns).
  int Send(int delayMs, Object::Id sender, Object::Id receiver, int message);

 protected:
  // The game's own keys and set-up, once the display tree exists (called once).
  virtual void LoadGame(const Lanternkit::TWindowStyle& style) { (void)style; }
  // The game's per-frame step while it is the top screen (also in the second after time is up).
  virtual void UpdateGame() {}
  // Play has begun (music, beat timers).
  virtual void OnPlayStarted() {}
  // The screen type whose area this game banks into ("StateMGSandCastle" ...).
  virtual const char* TypeName() const { return ""; }
  // A mouse press inside the play area that the stage did not take.
  virtual bool OnPlayAreaPress(Lanternkit::TPoint point) {
    (void)point;
    return false;
  }

 private:
  void LoadAssetList();
  void RegisterScriptFunctions();
  void UnregisterScriptFunctions();
  void ShowScore();
  void BankScore();
  // The screen the game goes on to once the score is banked: the map, or the main menu where there
  // is no map.
  virtual std::string ScreenAfterResults() const;
  bool PassesInputFilter(Lanternkit::TPoint point) const;

  int gameTime_ = kDefaultGameTimeMs;
  int initScore_ = 0;
  int score_ = 0;
  std::string tutorialText_, assetList_, tutorialPath_, type_;
  int area_ = -1;
  bool showFirstTimeTutorial_ = false;
  bool loaded_ = false;
  bool timeUpSent_ = false;
  bool completionConfirmed_ = false;
  Phase phase_ = Phase::Instructions;
  Core::Handle<Core::DisplayObject> main_, controls_, scoreText_;
  Core::Handle<GameCountDownClock> clock_;
  Lanternkit::TAssetMap assets_;
  TimeManagement::TMRandom random_;
  Core::StateMachine machine_{this};
};

// Play: the countdown runs, the play area and controls take the mouse.
class StateMiniGameNormal : public Core::AgentState<StateMiniGame> {
  KIV_OBJECT_TYPE(StateMiniGameNormal, State)
 protected:
  void OnEnter(StateMiniGame& game) override;
  void OnExecute(StateMiniGame& game) override;
  bool OnMessage(StateMiniGame& game, const Core::Telegram& telegram) override;
};

// Results: the completion screen is shown; its confirmation banks the score and leaves for the map.
class StateMiniGameComplete : public Core::AgentState<StateMiniGame> {
  KIV_OBJECT_TYPE(StateMiniGameComplete, State)
 protected:
  void OnEnter(StateMiniGame& game) override;
};

}  // namespace KIV::Sunreef::States
