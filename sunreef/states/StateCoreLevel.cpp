/*
 * Drives one playable level. LoadFromTable reads the targets, comic paths, message styles and drop
 * levels, finds the HUD and layers on the stage, and saves the visited area and level. Enter then
 * registers the script functions and starts the level machine in StateCoreLevelInit. During play
 * HandleScoring turns gameplay telegrams into money, objective progress, HUD updates and floating
 * messages, and passes wins and losses on only when decide is true. Win and Lose act once, stop
 * the clock and move the machine to StateCoreLevelEnd. ResultsParameters, StoreProgress and
 * LeaveAfterResults then feed the results screen, save a won level and swap to the next screen,
 * and ClearLevel stops the guests and drops the level's assets on the way out.
 */
#include "sunreef/states/StateCoreLevel.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "engine/sound/Sound.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SRMessages.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/hud/GameClock.h"
#include "sunreef/hud/SRHUD.h"
#include "sunreef/hud/SRMiniMessage.h"
#include "sunreef/hud/SRUpgradeHUD.h"
#include "sunreef/level/Effects.h"
#include "sunreef/level/LevelObserver.h"
#include "sunreef/level/LevelScoring.h"
#include "sunreef/states/CoreLevelStates.h"

namespace KIV::Sunreef::States {

namespace TM = TimeManagement;
using Lanternkit::TPoint;

namespace {

// The earn effect is played at every positive payment; the two sounds are used by Win and Lose.
constexpr const char* kMoneyEffect = "level/core/common/particles/pfx_core_money_earn_small.lua";
constexpr const char* kWinSound = "audio/FX/sr_level_win.ogg";
constexpr const char* kLoseSound = "audio/FX/sr_losecond_complete.ogg";

// The search is depth-first in child order: a child's subtree is searched before its later
// siblings, and the first match wins; it returns null when there is none.
template <class T>
T* FindOfType(Core::DisplayObjectContainer& root) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    Core::DisplayObject* child = root.ChildAt(i);
    if (child->Is<T>()) return static_cast<T*>(child);
    if (Core::DisplayObjectContainer* container = child->AsContainer())
      if (T* found = FindOfType<T>(*container)) return found;
  }
  return nullptr;
}

}  // namespace

const char* StateCoreLevel::AreaMusic(int area) {
  static const char* const kMusic[] = {"audio/BG/sr_music_nightclub1.ogg", "audio/BG/sr_music_poolside1.ogg",
                                       "audio/BG/sr_music_beachbum1.ogg"};
  // Areas outside 0..2 are clamped, so -1 gets the first track and 5 the last.
  return kMusic[std::clamp(area, 0, 2)];
}

const char* StateCoreLevel::AreaFolder(int area) {
  static const char* const kFolders[] = {"club", "pool", "beach"};
  // Clamped the same way as AreaMusic, so an area's folder and music always match.
  return kFolders[std::clamp(area, 0, 2)];
}

StateCoreLevel::StateCoreLevel() = default;
// The level's states leave while the level is still whole: their exits stop the guests' factory and
// hide the HUD parts they showed.
StateCoreLevel::~StateCoreLevel() { GetLevelMachine().ClearStates(); }

// --- loading ---

void StateCoreLevel::LoadFromTable(const Lanternkit::TWindowStyle& table) {
  TMLevel::LoadFromTable(table);
  // Missing keys fall back to the given defaults: a chain bonus of 5 and targets of 0.
  SetChainBonus(TM::ReadInt(table, "chainBonus", 5));
  targetMoney_ = TM::ReadInt(table, "targetMoney", 0);
  parTime_ = TM::ReadInt(table, "parTime", 0);
  targetStars_ = TM::ReadInt(table, "targetStars", 0);
  // scenary is clamped to 0..2; levelId counts from 1 in the table and from 0 here, so 3 becomes
  // index 2, and 0 or a missing key becomes 0.
  SetArea(std::clamp(TM::ReadInt(table, "scenary", 0), 0, 2));
  SetLevelIndex(std::max(0, TM::ReadInt(table, "levelId", 0) - 1));
  ambient_ = table.GetString("ambient", "");
  beginComic_ = table.GetString("beginComic", "");
  endComic_ = table.GetString("endComic", "");
  miniGamePath_ = table.GetString("miniGamePath", "");
  comicBackground_ = table.GetString("comicBackground", "");
  initMinigameTime_ = TM::ReadInt(table, "initMinigameTime", 0);
  initMinigameScore_ = TM::ReadInt(table, "initMinigameScore", 0);
  tutorial_ = table.GetString("tutorial", "");
  SetCongaFrequency(table.GetNumber("congaFrequency", 1));
  SetDistancePerCycle(table.GetNumber("distancePerCicle", 10));
  miniMessageFont_ = HudFont::Read(table, "miniMessageFont", 10);
  chainColor_ = table.GetColor("miniMessageChainColor", {1, 1, 1, 1});
  negativeColor_ = table.GetColor("miniMessageNegativeColor", {1, 1, 1, 1});
  // Each dropLevels entry becomes one rating message, indexed from 0 in Lua order; entries that
  // are not tables are skipped, so the entries after them move down.
  dropLevels_.clear();
  if (std::unique_ptr<Lanternkit::TLuaTable> levels{table.GetTable("dropLevels")}) {
    int n = levels->Length();
    for (int i = 1; i <= n; ++i) {
      if (std::unique_ptr<Lanternkit::TLuaTable> entry = levels->Table(i))
        dropLevels_.push_back({Core::ResolveLabel(entry->GetString("text", "")), entry->GetColor("color", {1, 1, 1, 1})});
    }
  }
  noticePath_ = table.GetString("noticePath", "");

  Core::Stage& stage = GetStage();
  uiLayer_ = stage.FindChildByName("uiLayer");
  animEvent_ = stage.FindChildByName("animEvent");
  skipTutorialButton_ = stage.FindChildByName("skipTutorialButton");
  if (Core::DisplayObject* skip = skipTutorialButton_.Get()) skip->SetVisible(false);
  // hud_ is the first SRHUD found depth-first; without one, the money, time and star getters below
  // fall back to the level or to 0.
  hud_ = FindOfType<SRHUD>(stage);
  SunreefGame* game = SunreefGame::Current();
  if (SRHUD* hud = hud_.Get()) {
    hud->SetTargetMoney(targetMoney_);
    hud->SetTargetStars(targetStars_);
    hud->SetTargetTime(ClockText(parTime_), parTime_);
    // The HUD clock runs on the level's own clock, which GetElapsedPlayTime later reads back
    // through the HUD.
    if (GameClock* clock = hud->GetClock()) clock->SetClock(&GetClock());
    if (game) hud->SetPoints(game->Progress().GetUpgradePoints(GetArea()));
  }
  if (game) {
    // Read before this run can change them; completedBefore_ later makes LeaveAfterResults skip
    // the end comic.
    pointsBefore_ = game->Progress().GetUpgradePoints(GetArea());
    completedBefore_ = game->Progress().GetLevelState(GetArea(), GetLevelIndex()) > 0;
    game->SetLastVisitedScenario(GetArea());
    game->SetLastVisitedLevel(GetLevelIndex());
    game->SaveUserData();
  }
}

// --- screen ---

void StateCoreLevel::Enter(Object* owner) {
  SetMusicName(AreaMusic(GetArea()));
  SRLevel::Enter(owner);
  RegisterScriptFunctions();
  if (SunreefGame* game = SunreefGame::Current()) game->SetCurrentLevel(this);
  if (LevelObserver* observer = LevelObserver::Current()) observer->OnLevelStarted(*this);
  // The level machine starts last, after the music, the script functions, the current-level
  // pointer and the observer are set.
  GetLevelMachine().ChangeState(Core::StateRegistry::Shared<StateCoreLevelInit>());
}

void StateCoreLevel::Exit(Object* owner) {
  UnregisterScriptFunctions();
  // Cleared only while it still points at this level, so another level's pointer is kept.
  if (SunreefGame* game = SunreefGame::Current(); game && game->GetCurrentLevel() == this) game->ClearCurrentLevel();
  SRLevel::Exit(owner);
}

bool StateCoreLevel::HandleMessage(const Core::Telegram& telegram) {
  return SRLevel::HandleMessage(telegram);
}

bool StateCoreLevel::OnKeyPress(Core::Game& game, int key, int flags) {
  constexpr int kEscape = 27;
  // Escape pauses only in the game or broadcasting states; elsewhere the key goes to the base
  // level.
  if (key == kEscape && IsPlaying()) {
    OpenPauseScreen();
    return true;
  }
  return SRLevel::OnKeyPress(game, key, flags);
}

bool StateCoreLevel::OnMouseOther(Core::Game& game, TPoint point) {
  bool handled = SRLevel::OnMouseOther(game, point);
  // During play, any other mouse button sends MSG_COMMANDS_CANCELLED to this level, which
  // HandleScoring answers with CancelAllCommands; a running tutorial blocks this unless it enables
  // employees.
  if (IsPlaying() && (!IsTutorialRunning() || TutorialEnablesEmployees()))
    Send(0, GetId(), GetId(), TM::MSG_COMMANDS_CANCELLED);
  return handled;
}

void StateCoreLevel::OnDeactivate() {
  SRLevel::OnDeactivate();
  // Losing focus during play pauses through a telegram rather than a direct call.
  if (IsPlaying()) Send(0, GetId(), GetId(), MSG_OPEN_PAUSE_SCREEN);
}

bool StateCoreLevel::IsPlaying() const {
  // The machine is only queried here; the const_cast is there because GetLevelMachine is not
  // const.
  auto& machine = const_cast<StateCoreLevel*>(this)->GetLevelMachine();
  return machine.IsInState<StateCoreLevelGame>() || machine.IsInState<StateCoreLevelBroadcasting>();
}

bool StateCoreLevel::IsUpgrading() const {
  return const_cast<StateCoreLevel*>(this)->GetLevelMachine().IsInState<StateCoreLevelUpgrading>();
}

bool StateCoreLevel::TakeSetupPending() {
  // Reads and clears the flag in one step, so only the first caller sees a pending setup.
  bool pending = setupPending_;
  setupPending_ = false;
  return pending;
}

// --- money and messages ---

int StateCoreLevel::GetMoneyEarned() const { return hud_ ? hud_->GetMoneyEarned() : static_cast<int>(GetMoney()); }

// Returns 0 without a HUD or without a HUD clock.
int StateCoreLevel::GetElapsedPlayTime() const {
  SRHUD* hud = hud_.Get();
  return hud && hud->GetClock() ? hud->GetClock()->Elapsed() : 0;
}

void StateCoreLevel::AddMoney(unsigned amount) {
  SRLevel::AddMoney(amount);
  if (SRHUD* hud = hud_.Get()) hud->AddMoney(static_cast<int>(amount));
}

void StateCoreLevel::SubtractMoney(int amount) {
  // Zero and negative amounts are ignored, so the unsigned cast never receives a negative value.
  if (amount <= 0) return;
  SpendMoney(static_cast<unsigned>(amount));
  if (SRHUD* hud = hud_.Get()) hud->SubtractMoney(amount);
}

Core::DisplayObjectContainer& StateCoreLevel::MessageLayer() {
  // Messages go onto the game overlay when there is one, and onto the stage otherwise.
  if (Core::DisplayObjectContainer* overlay = GetGameOverlay()) return *overlay;
  return GetStage();
}

void StateCoreLevel::ShowMessage(const std::string& text, Lanternkit::TColor color, int width, TPoint position) {
  auto* message = new SRMiniMessage(text, miniMessageFont_, color, width);
  message->SetPosition(position);
  MessageLayer().AddChild(message, false);
}

void StateCoreLevel::ShowMoneyMessage(int amount, TPoint position, bool negative) {
  // Losses use negativeColor_ and gains use the font's own color, both 100 wide.
  ShowMessage(SRMiniMessage::MoneyText(amount, negative), negative ? negativeColor_ : miniMessageFont_.color, 100, position);
}

void StateCoreLevel::ShowBonusMessage(int amount, TPoint position) {
  ShowMessage(SRMiniMessage::BonusText(amount), miniMessageFont_.color, 140, position);
}

void StateCoreLevel::ShowChainMessage(TPoint position) {
  ShowMessage(SRMiniMessage::ChainText(GetChainCount()), chainColor_, 120, position);
}

void StateCoreLevel::ShowRatingMessage(int level, TPoint position) {
  if (dropLevels_.empty()) return;
  // Levels are clamped to the table: with three drop levels, 5 shows the third entry and -1 the
  // first.
  const DropLevel& entry = dropLevels_[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(dropLevels_.size()) - 1))];
  ShowMessage(SRMiniMessage::RatingText(entry.text), entry.color, 140, position);
}

// --- scoring ---

bool StateCoreLevel::HandleScoring(const Core::Telegram& t, bool decide) {
  auto* sender = Object::FindAs<Core::DisplayObject>(t.sender);
  // Messages are placed relative to the sender; a sender that is missing or is not a display
  // object uses (400, 300).
  TPoint at = sender ? sender->GetPosition() : TPoint{400, 300};
  switch (t.message) {
    case TM::MSG_ORDER_ANGRY:
      AdvanceObjective(28, 1);
      return true;
    case MSG_SERVICE_PAID: {
      int amount = static_cast<int>(t.payload.AsInteger());
      // Payments of zero or less change nothing; a positive one gets the panic money added, so 40
      // with a panic money of 10 adds and shows 50, placed 23 left of and 140 above the sender.
      if (amount <= 0) return true;
      amount += GetPanicMoney();
      AddMoney(static_cast<unsigned>(amount));
      ShowMoneyMessage(amount, at - TPoint{23, 140}, false);
      // The objectives read the HUD totals after AddMoney has updated them, so the payment just
      // made counts.
      if (SRHUD* hud = hud_.Get()) {
        AdvanceObjective(17, hud->GetMoneyShown());
        AdvanceObjective(18, hud->GetMoneyEarned());
      }
      PlayEffect(MessageLayer(), kMoneyEffect, at);
      return true;
    }
    case MSG_ACTIVITY_RATED: {
      // The rating level feeds two objectives, one with the level and one with 5 minus it: level 4
      // gives 4 and 1.
      int level = Scoring::RatingLevel(t.payload.AsNumber(-1));
      AdvanceObjective(65, level);
      AdvanceObjective(66, 5 - level);
      ShowRatingMessage(level, at - TPoint{23, 110});
      return true;
    }
    case MSG_GUEST_APPEARED:
      ++guestsArrived_;
      if (auto* guest = Object::FindAs<TM::TMCustomer>(t.sender)) {
        // Each arriving guest takes on the current panic state; a patience bonus of zero leaves
        // the guest's multiplier as it is.
        guest->SetPanicEffect(GetPanicMoney() != 0);
        if (GetPanicPatienceBonus() != 0) guest->SetPatienceTimeMultiplier(GetPanicPatienceBonus());
      }
      return true;
    case MSG_GUEST_GONE: {
      // The guest that sent it still counts: fewer than two means it was the last.
      bool last = NoFurtherGuests() && GetCustomers().size() < 2;
      UnregisterCustomer(t.sender);
      if (last) {
        // The objective depends on whether earned money reached targetMoney_: 900 earned against a
        // target of 1000 picks 70, while 1000 picks 69.
        AdvanceObjective(GetMoneyEarned() < targetMoney_ ? 70 : 69, 0);
        lastGuestGone_ = true;
      }
      return true;
    }
    case MSG_GUEST_DEPARTING: {
      auto* guest = Object::FindAs<TM::TMCustomer>(t.sender);
      // A missing guest pays 0, leaving only the panic money; a total of zero or less is not
      // counted as a served guest.
      int payment = (guest ? guest->DeparturePayment() : 0) + GetPanicMoney();
      if (payment <= 0) return true;
      ++servedGuests_;
      AddMoney(static_cast<unsigned>(payment));
      ShowBonusMessage(payment, at - TPoint{60, 125});
      return true;
    }
    case TM::MSG_GUEST_LOST:
    case TM::MSG_ITEMS_THROWN_AWAY: {
      // Both messages deduct the payload amount, but only a lost guest is counted; an amount of
      // zero or less deducts nothing.
      if (t.message == TM::MSG_GUEST_LOST) ++guestsLost_;
      int amount = static_cast<int>(t.payload.AsInteger());
      if (amount <= 0) return true;
      SubtractMoney(amount);
      ShowMoneyMessage(amount, at - TPoint{23, 140}, true);
      return true;
    }
    case MSG_STAR_EARNED:
      // Without a HUD the star is neither added nor counted towards the objective.
      if (SRHUD* hud = hud_.Get()) {
        hud->AddStar();
        AdvanceObjective(73, hud->GetStars());
      }
      return true;
    case MSG_CHAIN_SERVICE:
      // ChainStep decides whether the chain message shows, using the payload as an int.
      if (ChainStep(static_cast<int>(t.payload.AsInteger()))) ShowChainMessage(at - TPoint{40, 170});
      return true;
    case TM::MSG_COMMANDS_CANCELLED:
      CancelAllCommands();
      return true;
    case TM::MSG_LEVEL_WON:
      // With decide false the win or loss is dropped but still reported as handled, so the level
      // stays undecided.
      if (decide) Win();
      return true;
    case TM::MSG_LEVEL_LOST:
      if (decide) Lose();
      return true;
    case MSG_OPEN_PAUSE_SCREEN:
      OpenPauseScreen();
      return true;
    default:
      // Every other message is reported as unhandled.
      return false;
  }
}

void StateCoreLevel::BeforeGoalCheck() {
  // Play time reaches the objectives only in StateCoreLevelGame, not while broadcasting, upgrading
  // or ending.
  if (!GetLevelMachine().IsInState<StateCoreLevelGame>()) return;
  AdvanceObjective(TM::TMGoal::kTypePlayTime, GetElapsedPlayTime());
}

// --- flow ---

Core::Game::ScreenParameters StateCoreLevel::ResultsParameters(bool showResults) const {
  Scoring::Results results;
  results.showResults = showResults;
  results.outcome = outcome_;
  results.moneyEarned = GetMoneyEarned();
  results.timeMs = GetElapsedPlayTime();
  results.targetMoney = targetMoney_;
  results.parTimeMs = parTime_;
  results.targetStars = targetStars_;
  // Without a HUD the results show 0 stars.
  results.stars = hud_ ? hud_->GetStars() : 0;
  // The score uses the same money-and-goals formula as Win and StoreProgress.
  results.score = Scoring::Score(results.moneyEarned, GetGoals());
  results.levelIndex = GetLevelIndex();
  results.servedGuests = servedGuests_;
  return Scoring::ResultsParameters(results);
}

void StateCoreLevel::OpenObjectivesDialog(bool showResults) {
  // The objectives screen is pushed over the level, so the level stays on the stack beneath it.
  if (Core::Game* game = Core::Game::Current()) game->ScriptPushState(kObjectivesScreen, ResultsParameters(showResults));
  // Told once the results screen is up, so a run that ends here can show it.
  if (showResults)
    if (LevelObserver* observer = LevelObserver::Current()) observer->OnResultsShown(*this);
}

void StateCoreLevel::OpenPauseScreen() {
  if (Core::Game* game = Core::Game::Current()) game->ScriptPushState(kPauseScreen);
}

void StateCoreLevel::SetInteractive(bool interactive) {
  // The game layer's children and the HUD's children are switched on or off together.
  if (Core::DisplayObjectContainer* layer = GetGameLayer()) layer->SetEnableChildren(interactive);
  if (SRHUD* hud = hud_.Get()) hud->SetEnableChildren(interactive);
}

int StateCoreLevel::CountAffordableUpgrades() const {
  // An upgrade counts when its tag exists, is upgradable, has a level other than -1, is below its
  // maximum (a negative maximum means no cap) and costs no more than the HUD points; for example,
  // 30 points afford a tag costing 30 at level 1 of 3.
  int points = hud_ ? hud_->GetPoints() : 0;
  int count = 0;
  auto affordable = [points](const TM::TMUpgradeTag* tag) {
    if (!tag || !tag->IsUpgradable() || tag->GetLevel() == -1) return false;
    if (tag->GetMaxUpgradeLevel() >= 0 && tag->GetLevel() >= tag->GetMaxUpgradeLevel()) return false;
    return tag->GetCost() <= points;
  };
  for (const TM::TMStation* station : GetStations()) count += affordable(station->GetUpgradeTag()) ? 1 : 0;
  for (const TM::TMEmployee* employee : GetEmployees()) count += affordable(employee->GetUpgradeTag()) ? 1 : 0;
  return count;
}

void StateCoreLevel::SendToStationsAndStaff(int message) {
  // All ids are gathered first and the telegrams are sent afterwards, so the station and employee
  // lists are not walked while the sends run.
  std::vector<Object::Id> ids;
  for (TM::TMStation* station : GetStations()) ids.push_back(station->GetId());
  for (TM::TMEmployee* employee : GetEmployees()) ids.push_back(employee->GetId());
  for (Object::Id id : ids) Send(0, GetId(), id, message);
}

void StateCoreLevel::RemoveUnboughtStationsAndStaff() {
  // Collected first so that the deletes below, which unregister each object, do not change the
  // lists while they are walked.
  std::vector<Core::DisplayObject*> doomed;
  for (TM::TMStation* station : GetStations())
    if (station->GetUpgradeLevel() == 0) doomed.push_back(station);
  for (TM::TMEmployee* employee : GetEmployees())
    if (employee->GetUpgradeLevel() == 0) doomed.push_back(employee);
  for (Core::DisplayObject* object : doomed) {
    if (Core::DisplayObjectContainer* parent = object->GetParent()) parent->RemoveChild(object);
    delete object;  // unregisters itself from the level
  }
}

void StateCoreLevel::ShowUpgradeHud(bool shown) {
  Core::Game* game = Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  if (SRHUD* hud = hud_.Get()) {
    // The main HUD is hidden and disabled exactly while the upgrade HUD is shown.
    hud->SetVisible(!shown);
    hud->SetEnableChildren(!shown);
  }
  // Hiding removes and deletes the upgrade HUD and drops ContinuePlaying, so the script cannot
  // call into a closed screen.
  if (!shown) {
    if (SRUpgradeHUD* upgrade = upgradeHud_.Get()) {
      if (Core::DisplayObjectContainer* parent = upgrade->GetParent()) parent->RemoveChild(upgrade);
      delete upgrade;
    }
    upgradeHud_.Reset();
    if (script) script->ClearGlobal("ContinuePlaying");
    return;
  }
  // The upgrade screen is rebuilt from its script each time it is shown.
  if (!script || !script->DoLuaFile(kUpgradeHudScript)) return;
  std::unique_ptr<Lanternkit::TLuaTable> table{script->GetGlobalTable("UpgradeHud")};
  if (!table) {
    Lanternkit::LogPrintf("Level: %s defines no UpgradeHud table", kUpgradeHudScript);
    return;
  }
  Core::DisplayObject* layer = uiLayer_.Get();
  // It is built into uiLayer when that is a container, and onto the stage otherwise.
  Core::DisplayObjectContainer* parent = layer && layer->AsContainer() ? layer->AsContainer() : &GetStage();
  game->BuildDisplayInto(*parent, *table);
  upgradeHud_ = FindOfType<SRUpgradeHUD>(*parent);
  // When present, continueButton becomes the stage's default button.
  if (Core::DisplayObject* button = parent->FindChildByName("continueButton"))
    GetStage().SetDefaultButton(button->AsInteractive());
  if (SRUpgradeHUD* upgrade = upgradeHud_.Get()) upgrade->SetPoints(hud_ ? hud_->GetPoints() : 0);
  // The function captures the level's id rather than a pointer and looks the level up on each
  // call.
  Object::Id self = GetId();
  script->RegisterFunction("ContinuePlaying", [self]() {
    auto* level = Object::FindAs<StateCoreLevel>(self);
    Core::Game* current = Core::Game::Current();
    // The function removes itself before it sends, so a second call finds no function; if the
    // level is gone, only the global is cleared.
    if (current && current->Script()) current->Script()->ClearGlobal("ContinuePlaying");
    if (level) level->Send(0, self, self, MSG_LEAVE_UPGRADE_SCREEN);
  });
}

void StateCoreLevel::Win() {
  // ended_ makes the first call to Win or Lose final; later calls to either do nothing.
  if (ended_) return;
  ended_ = true;
  for (TM::TMGoal& goal : GetGoals()) {
    if (goal.type != TM::TMGoal::kTypeParTime) continue;
    // Offered as the condition itself when in time, else as nothing.
    goal.Offer(Scoring::WithinParTime(GetElapsedPlayTime(), goal.condition) ? goal.condition : -1);
  }
  if (SRHUD* hud = hud_.Get()) {
    if (GameClock* clock = hud->GetClock()) clock->Stop();
    // The score is computed after the par-time goals are offered, so GetGoals includes those
    // offers.
    hud->AddPoints(Scoring::Score(GetMoneyEarned(), GetGoals()));
  }
  PlayLevelSound(kWinSound);
  GetLevelMachine().ChangeState(Core::StateRegistry::Shared<StateCoreLevelEnd>());
}

void StateCoreLevel::Lose() {
  if (ended_) return;
  ended_ = true;
  // Lose stops the clock but adds no points.
  if (SRHUD* hud = hud_.Get())
    if (GameClock* clock = hud->GetClock()) clock->Stop();
  PlayLevelSound(kLoseSound);
  GetLevelMachine().ChangeState(Core::StateRegistry::Shared<StateCoreLevelEnd>());
}

void StateCoreLevel::StoreProgress() {
  SunreefGame* game = SunreefGame::Current();
  if (!game || !Scoring::IsWon(outcome_)) return;
  ProgressRecord& progress = game->Progress();
  int area = GetArea(), level = GetLevelIndex();
  // The HUD points, which include this level's score after Win, take precedence over the stored
  // points.
  int points = hud_ ? hud_->GetPoints() : progress.GetUpgradePoints(area);
  bool nextOpen = level + 1 < ProgressRecord::kLevels && progress.GetLevelState(area, level + 1) > 0;
  // When this level ends an area and the next level is not yet open, the area's mini-game tutorial
  // is marked pending; were kLevelsPerArea 5, index 4 would qualify.
  if (!nextOpen && (level + 1) % ProgressRecord::kLevelsPerArea == 0) progress.SetMiniGameTutorialPending(area, true);
  progress.RecordScore(area, level, static_cast<uint32_t>(Scoring::Score(GetMoneyEarned(), GetGoals())));
  progress.RecordTime(area, level, static_cast<uint32_t>(GetElapsedPlayTime()));
  // outcome_ 3 records medal 2; any other won outcome records medal 1.
  progress.RecordMedal(area, level, outcome_ == 3 ? 2 : 1);
  progress.SetUpgradePoints(area, points);
  progress.SetLastWon(area, level);
  // Completion is rechecked after every record is set, and the profile is saved last.
  progress.RecheckCompletion();
  game->SaveUserData();
}

void StateCoreLevel::LeaveAfterResults(bool goOn) {
  Core::Game* game = Core::Game::Current();
  if (!game) return;
  if (!goOn) {
    // Without going on, a won level is stored. Outcome 4, an empty end comic, or a level completed
    // before this run clears the level and goes to the map; otherwise the end comic replaces the
    // level with its base path and background.
    if (Scoring::IsWon(outcome_)) StoreProgress();
    if (outcome_ == 4 || endComic_.empty() || completedBefore_) {
      ClearLevel();
      game->ScriptSwapToState(kLevelSelector);
    } else {
      game->ScriptSwapToState(kComicScreen, {{"basePath", endComic_}, {"background", comicBackground_}});
    }
    return;
  }
  // Going on after a won level keeps its progress too, as confirming the results does.
  if (Scoring::IsWon(outcome_)) StoreProgress();
  ClearLevel();
  // After an area's last level, where the index plus 1 is a multiple of kLevelsPerArea, the
  // mini-game follows when a path is set; otherwise the map follows.
  if ((GetLevelIndex() + 1) % ProgressRecord::kLevelsPerArea == 0 && !miniGamePath_.empty())
    game->ScriptSwapToState(miniGamePath_);
  else
    game->ScriptSwapToState(kLevelSelector);
}

void StateCoreLevel::Restart() {
  Core::Game* game = Core::Game::Current();
  if (!game) return;
  char path[96];
  // The level file is rebuilt from the area folder and the 1-based level number: area 1 with index
  // 2 gives "level/core/pool/level_3.lua", and restart is passed as the string "true".
  std::snprintf(path, sizeof path, "level/core/%s/level_%d.lua", AreaFolder(GetArea()), GetLevelIndex() + 1);
  game->ScriptSwapToState(path, {{"restart", "true"}});
}

void StateCoreLevel::ClearLevel() {
  // The guests stop even when there is no current game.
  GetCustomerFactory().Stop();
  SunreefGame* game = SunreefGame::Current();
  if (!game) return;
  // As in Exit, the current level is cleared only while it is this one.
  if (game->GetCurrentLevel() == this) game->ClearCurrentLevel();
  // The textures and sounds loaded for the level go with it.
  game->AssetLists().Clear();
}

}  // namespace KIV::Sunreef::States
