/*
 * Takes the level through its phases with a state machine: set-up with an optional begin comic,
 * the optional upgrade screen, the step after the objectives are confirmed, play, events pushed
 * over play, and the end. Phases hand over through telegrams the level sends to itself, mostly
 * with zero delay, and through telegrams from the HUD, stations and staff. StepSimulation gets
 * true only during play and false in the upgrade screen, events and the end. Leaving the upgrade
 * screen or play clears the dispatcher, so delayed telegrams from one phase never reach the next.
 */
#include "sunreef/states/CoreLevelStates.h"

#include <cstdio>

#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/SRMessages.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/hud/GameClock.h"
#include "sunreef/hud/SRHUD.h"
#include "sunreef/hud/SRUpgradeHUD.h"
#include "sunreef/level/Effects.h"
#include "sunreef/level/LevelScoring.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef::States {

namespace TM = TimeManagement;
using Core::StateRegistry;
using Core::Telegram;

namespace {

constexpr const char* kUpgradeSound = "audio/FX/sr_station_upgrade.ogg";
// Tutorial triggers the level raises.
constexpr int kTriggerWaitOver = 1;
constexpr int kTriggerEventOver = 20;
constexpr int kTriggerUpgradeBought = 21;

}  // namespace

// --- set-up ---

void StateCoreLevelInit::OnEnter(StateCoreLevel& level) {
  // The clock stays paused and the level takes no input during set-up; the upgrade screen and play
  // start the clock again.
  level.GetClock().Pause();
  level.SetInteractive(false);
  if (SunreefGame* game = SunreefGame::Current()) game->SaveUserData();
  // With a begin comic the comic screen is pushed and set-up waits for MSG_BEGIN_COMIC_FINISHED;
  // without one, OnExecute picks up the pending flag.
  if (!level.GetBeginComic().empty()) {
    if (Core::Game* game = Core::Game::Current())
      game->ScriptPushState(StateCoreLevel::kComicScreen,
                            {{"basePath", level.GetBeginComic()}, {"background", level.GetComicBackground()}});
  } else {
    // On the next frame, whatever the level clock does: a delayed telegram would wait for a clock
    // that is paused here.
    level.SetSetupPending(true);
  }
}

void StateCoreLevelInit::OnExecute(StateCoreLevel& level) {
  // A zero-delay telegram to itself finishes set-up through OnMessage, the same path the comic's
  // end takes.
  if (level.TakeSetupPending()) level.Send(0, level.GetId(), level.GetId(), MSG_LEVEL_SETUP_FINISHED);
}

bool StateCoreLevelInit::OnMessage(StateCoreLevel& level, const Telegram& t) {
  switch (t.message) {
    case MSG_BEGIN_COMIC_FINISHED:
    // The comic's end and a continue after results restart set-up the same way.
    case MSG_CONTINUE_AFTER_RESULTS:
      level.Send(0, level.GetId(), level.GetId(), MSG_LEVEL_SETUP_FINISHED);
      return true;
    case MSG_RESULTS_CONFIRMED:
      // Confirming the objectives dialog goes on to the step that starts play.
      level.GetLevelMachine().ChangeState(StateRegistry::Shared<StateCoreLevelInitMessage>());
      return true;
    case MSG_LEVEL_SETUP_FINISHED:
      // From the third level of an area on, the upgrade screen opens when something can be bought.
      if (level.CountAffordableUpgrades() > 0 && level.GetLevelIndex() >= 2) {
        level.GetLevelMachine().ChangeState(StateRegistry::Shared<StateCoreLevelUpgrading>());
      } else {
        // Without the upgrade screen, unbought stations and staff are removed at once and the
        // objectives dialog opens without results.
        level.RemoveUnboughtStationsAndStaff();
        level.OpenObjectivesDialog(false);
      }
      return true;
    default:
      return false;
  }
}

// --- upgrading ---

void StateCoreLevelUpgrading::OnEnter(StateCoreLevel& level) {
  // The clock runs while the upgrade screen is open, so timed telegrams are delivered there, while
  // the simulation steps with false.
  level.GetClock().Start();
  level.ShowUpgradeHud(true);
  // The game layer's children are enabled so stations and staff react to the pointer on this
  // screen.
  if (Core::DisplayObjectContainer* layer = level.GetGameLayer()) layer->SetEnableChildren(true);
  level.SendToStationsAndStaff(MSG_UPGRADE_SCREEN_OPENS);
}

void StateCoreLevelUpgrading::OnExecute(StateCoreLevel& level) { level.StepSimulation(false); }

void StateCoreLevelUpgrading::OnExit(StateCoreLevel& level) {
  level.ShowUpgradeHud(false);
  // Timed telegrams left over from the upgrade screen are dropped before play.
  level.GetDispatcher().Clear();
}

bool StateCoreLevelUpgrading::OnMessage(StateCoreLevel& level, const Telegram& t) {
  switch (t.message) {
    case MSG_STATION_UPGRADE_BOUGHT:
    case MSG_STAFF_UPGRADE_BOUGHT: {
      // Only station purchases raise the tutorial trigger; both kinds take the price from the HUD
      // and the upgrade HUD.
      if (t.message == MSG_STATION_UPGRADE_BOUGHT && level.IsTutorialRunning()) level.TutorialTrigger(kTriggerUpgradeBought);
      int price = static_cast<int>(t.payload.AsInteger());
      if (SRHUD* hud = level.GetHUD()) hud->SpendPoints(price);
      if (SRUpgradeHUD* upgrade = level.GetUpgradeHUD()) upgrade->Spend(price);
      PlayLevelSound(kUpgradeSound);
      TM::TMUpgradeTag* tag = nullptr;
      if (auto* station = Core::Object::FindAs<TM::TMStation>(t.sender)) tag = station->GetUpgradeTag();
      // The sender is tried as a station and then as an employee; a sender that is neither leaves
      // the tag null and nothing is saved.
      if (auto* employee = Core::Object::FindAs<TM::TMEmployee>(t.sender)) tag = employee->GetUpgradeTag();
      SunreefGame* game = SunreefGame::Current();
      // Progress is stored only for tags with a non-negative upgrade id; the area's points are
      // stored as well when a HUD exists, then the user data is saved.
      if (game && tag && tag->GetUpgradeId() >= 0) {
        game->Progress().SetUpgradeLevel(tag->GetUpgradeId(), tag->GetLevel());
        if (SRHUD* hud = level.GetHUD()) game->Progress().SetUpgradePoints(level.GetArea(), hud->GetPoints());
        game->SaveUserData();
      }
      return true;
    }
    case MSG_LEAVE_UPGRADE_SCREEN:
      level.ShowUpgradeHud(false);
      // The same exit as set-up without upgrades: unbought stations and staff go and the
      // objectives dialog opens.
      level.RemoveUnboughtStationsAndStaff();
      level.OpenObjectivesDialog(false);
      return true;
    case MSG_RESULTS_CONFIRMED:
      level.GetLevelMachine().ChangeState(StateRegistry::Shared<StateCoreLevelInitMessage>());
      return true;
    default:
      return false;
  }
}

// --- the objectives were confirmed ---

void StateCoreLevelInitMessage::OnEnter(StateCoreLevel& level) {
  level.SetInteractive(false);
  // Play begins in OnMessage when this telegram arrives, not inside OnEnter; input comes back in
  // OnExit.
  level.Send(0, level.GetId(), level.GetId(), MSG_START_PLAY);
}

void StateCoreLevelInitMessage::OnExit(StateCoreLevel& level) { level.SetInteractive(true); }

bool StateCoreLevelInitMessage::OnMessage(StateCoreLevel& level, const Telegram& t) {
  if (t.message != MSG_START_PLAY) return false;
  level.GetLevelMachine().ChangeState(StateRegistry::Shared<StateCoreLevelGame>());
  return true;
}

// --- play ---

void StateCoreLevelGame::OnEnter(StateCoreLevel& level) {
  level.GetCustomerFactory().Start(500);
  level.GetClock().Start();
  if (SRHUD* hud = level.GetHUD())
    if (GameClock* clock = hud->GetClock()) clock->Start();
  level.SetInteractive(true);
  // Time goals show their condition as the time limit during play.
  for (TM::TMGoal& goal : level.GetGoals())
    if (goal.IsTimeGoal()) goal.shownTimeLimit = goal.condition;
  level.SendToStationsAndStaff(MSG_PLAY_STARTS);
  Core::Game* game = Core::Game::Current();
  // If the game is not active when play begins, the pause screen opens at once.
  if (game && !game->IsActive()) level.OpenPauseScreen();
}

void StateCoreLevelGame::OnExecute(StateCoreLevel& level) {
  level.StepSimulation(true);
  // A level the goals did not decide by the time its last guest left is lost: nothing else can
  // happen in it any more.
  if (level.LastGuestGone() && level.GetLevelMachine().IsInState<StateCoreLevelGame>()) level.Lose();
}

void StateCoreLevelGame::OnExit(StateCoreLevel& level) {
  level.SetInteractive(false);
  // Pending timed telegrams are dropped and the guest factory stops when play ends.
  level.GetDispatcher().Clear();
  level.GetCustomerFactory().Stop();
}

bool StateCoreLevelGame::OnMessage(StateCoreLevel& level, const Telegram& t) {
  // Scoring telegrams are tried first, with true in play; events use HandleScoring with false as
  // their fallback.
  if (level.HandleScoring(t, true)) return true;
  switch (t.message) {
    case MSG_EVENT_INVITATION:
      // The event state is pushed over play, so play stays beneath it and PopState on
      // MSG_EVENT_OVER returns to it.
      level.GetLevelMachine().PushState(StateRegistry::Shared<StateCoreLevelBroadcasting>());
      return true;
    case MSG_TUTORIAL_WAIT_OVER:
      if (level.IsTutorialRunning()) level.TutorialTrigger(kTriggerWaitOver);
      return true;
    default:
      return false;
  }
}

// --- an event runs ---

void StateCoreLevelBroadcasting::OnExecute(StateCoreLevel& level) { level.StepSimulation(false); }

void StateCoreLevelBroadcasting::OnExit(StateCoreLevel& level) { level.SetInteractive(true); }

bool StateCoreLevelBroadcasting::OnMessage(StateCoreLevel& level, const Telegram& t) {
  switch (t.message) {
    case MSG_RUN_EVENT_MINIGAME:
      // The level takes no input while the event's minigame runs; MSG_EVENT_OVER gives input back.
      level.SetInteractive(false);
      return true;
    case MSG_EVENT_OVER:
      // The event's points come in the payload; the guest factory resumes and play is popped back
      // before the tutorial trigger.
      if (SRHUD* hud = level.GetHUD()) hud->AddPoints(static_cast<int>(t.payload.AsInteger()));
      level.GetCustomerFactory().Resume();
      level.SetInteractive(true);
      level.GetLevelMachine().PopState();
      if (level.IsTutorialRunning()) level.TutorialTrigger(kTriggerEventOver);
      return true;
    case MSG_GUEST_REACHED_EVENT:
      if (auto* event = Core::Object::FindAs<Core::DisplayObject>(t.sender))
        level.ShowBonusMessage(static_cast<int>(t.payload.AsInteger()), event->GetPosition() - Lanternkit::TPoint{46, 110});
      return true;
    default:
      return level.HandleScoring(t, false);
  }
}

// --- the end ---

void StateCoreLevelEnd::OnEnter(StateCoreLevel& level) {
  for (TM::TMGoal& goal : level.GetGoals())
    if (goal.type == TM::TMGoal::kTypePlayTime) goal.shownTimeLimit = level.GetElapsedPlayTime();
  // The outcome is computed from the goals once, stored on the level, and decides between won and
  // lost.
  level.SetOutcome(Scoring::Outcome(level.GetGoals()));
  bool won = Scoring::IsWon(level.GetOutcome());
  // Everybody stops where they are: celebrating a won level, idle otherwise.
  for (TM::TMEmployee* employee : level.GetEmployees()) {
    // Clearing each machine stops the agent's behaviour, so the animation set next stays.
    employee->GetMachine().ClearStates();
    employee->PlayAnimation(won ? "Celebrate" : "Idle");
  }
  for (TM::TMCustomer* guest : level.LiveCustomers()) {
    guest->GetMachine().ClearStates();
    guest->PlayAnimation(won ? "Celebrate" : "Idle");
  }
  level.RefreshStationHighlights();
  // The results open after kResultsDelayMs; an MSG_START_PLAY in this state opens them as well.
  level.Send(StateCoreLevel::kResultsDelayMs, level.GetId(), level.GetId(), MSG_SHOW_RESULTS);
}

void StateCoreLevelEnd::OnExecute(StateCoreLevel& level) { level.StepSimulation(false); }

bool StateCoreLevelEnd::OnMessage(StateCoreLevel& level, const Telegram& t) {
  switch (t.message) {
    case MSG_SHOW_RESULTS:
    case MSG_START_PLAY:
      level.OpenObjectivesDialog(true);
      return true;
    case MSG_RESULTS_CONFIRMED:
      // Confirming leaves with false, continuing with true.
      level.LeaveAfterResults(false);
      return true;
    case MSG_CONTINUE_AFTER_RESULTS:
      level.LeaveAfterResults(true);
      return true;
    default:
      return false;
  }
}

}  // namespace KIV::Sunreef::States
