// The resort's level: the framework's level with what the resort's stations, staff and guests ask
// of it while a level is played. The values here (chain, extra money and patience from decorations,
// the panic bonus) are changed by the scoring rules and the stations; the hooks (tutorial, exit,
// highlights) are answered by the level screen (StateCoreLevel) and its tutorial manager. Fixture
// levels in tests use SRLevel as it is.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Types.h"
#include "kiv/timemanagement/TMLevel.h"

namespace KIV::TimeManagement {
class TMCustomer;
class TMUpgradeTag;
}  // namespace KIV::TimeManagement

namespace KIV::Sunreef {

class ProgressRecord;
class SRStationPanicButton;

class SRLevel : public TimeManagement::TMLevel {
  KIV_OBJECT_TYPE(SRLevel, TMLevel)

 public:
  // Areas, as the level key "scenary" numbers them.
  enum Area : int { kClub = 0, kPool = 1, kBeach = 2 };

  // The current level when it is a resort level, or null.
  static SRLevel* Current();

  // --- what the level script says ---
  int GetArea() const { return area_; }
  void SetArea(int area) { area_ = area; }
  // The level number counted from 0 ("levelId" - 1).
  int GetLevelIndex() const { return levelIndex_; }
  void SetLevelIndex(int index) { levelIndex_ = index; }

  // --- scoring values the guests' payments use ---
  int GetChainBonus() const { return chainBonus_; }
  void SetChainBonus(int bonus) { chainBonus_ = bonus; }
  int GetChainCount() const { return chainCount_; }
  int GetLastChainType() const { return lastChainType_; }
  // A completed service of chain type t: answers whether it continues a chain.
  bool ChainStep(int type);
  // The sum of the decorations' "extraMoney", added to every departure payment.
  int GetExtraMoney() const { return extraMoney_; }
  void AddExtraMoney(int amount) { extraMoney_ += amount; }
  // The sum of the decorations' "extraPatience", added to a waiting guest's patience multiplier.
  float GetExtraPatience() const { return extraPatience_; }
  void AddExtraPatience(float amount) { extraPatience_ += amount; }
  // The sum of the decorations' "extraSpeed", added to the staff's speed.
  float GetExtraSpeed() const { return extraSpeed_; }
  void AddExtraSpeed(float amount) { extraSpeed_ += amount; }
  // While a panic bonus runs: money added to every payment, and the guests' patience bonus.
  int GetPanicMoney() const { return panicMoney_; }
  void SetPanicMoney(int money) { panicMoney_ = money; }
  float GetPanicPatienceBonus() const { return panicPatienceBonus_; }
  void SetPanicPatienceBonus(float bonus) { panicPatienceBonus_ = bonus; }

  // Objectives, by type (the catalogue of the resort's goals).
  void AdvanceObjective(int type, int value) { AdvanceGoals(type, value); }

  // --- hooks the level screen answers ---
  // Where leaving guests walk to: the spawn point nearest the guest (the way it came in).
  virtual Lanternkit::TPoint GetExitPoint(const TimeManagement::TMCustomer& guest) const;
  // The waves are over (a level whose tutorial ends without starting them marks them over too).
  virtual bool NoFurtherGuests() const;
  // A tutorial runs, and the trigger its current step waits for (0 when none).
  virtual bool IsTutorialRunning() const { return false; }
  virtual int TutorialWaitingTrigger() const { return 0; }
  // Tells a running tutorial that trigger `trigger` happened.
  virtual void TutorialTrigger(int trigger) { (void)trigger; }
  // A running tutorial's current step lets the staff take orders.
  virtual bool TutorialEnablesEmployees() const { return true; }
  // The stations show which of them a guest may use next (after a guest chose a service).
  virtual void RefreshStationHighlights() {}
  // The upgrade screen is open (stations and staff are in their upgrade states).
  virtual bool IsUpgrading() const { return false; }

  // --- upgrades: the player's progress and points ---
  // The player's progress record, where stations and staff keep their upgrade levels: the one the
  // level was given, else the game's, else null.
  ProgressRecord* GetProgress() const;
  void SetProgress(ProgressRecord* record) { progress_ = record; }
  // The points the player spends on the upgrade screen (the HUD's upgrade points).
  virtual int GetUpgradePoints() const { return upgradePoints_; }
  virtual void SetUpgradePoints(int points) { upgradePoints_ = points; }
  // Opens a dialog screen script with its parameter text (the upgrade confirmation and refusal).
  virtual void OpenDialog(const std::string& script, const std::vector<std::pair<std::string, std::string>>& parameters);
  // The upgrade HUD shows the badge's data while the pointer is over its owner; null clears it.
  virtual void ShowUpgradePreview(const TimeManagement::TMUpgradeTag* tag) { (void)tag; }

  // --- the staff's idle hint ---
  // Whether the idle hint may show now (never while a tutorial runs).
  virtual bool IdleHintAllowed() const { return !IsTutorialRunning(); }
  virtual void ShowIdleHint(bool shown) { idleHintShown_ = shown; }
  bool IsIdleHintShown() const { return idleHintShown_; }

  // --- the panic bonus of the instruments ---
  // From the start of a bonus (1050) to the end of its cool-down (1052): no instrument plays.
  bool IsPanicBonusRunning() const { return panicBonusRunning_; }
  // What the level does on 1050, 1051 and 1052 for its guests and staff (the performer, its
  // particles and the cool-down notice are the level screen's).
  void StartPanicBonus(const SRStationPanicButton& button);
  void EndPanicBonus(const SRStationPanicButton& button);
  void EndPanicCooldown();
  // A guest's panic effect runs or stops (the resort's guests show it).
  virtual void SetGuestPanicEffect(TimeManagement::TMCustomer& guest, bool running) {
    (void)guest;
    (void)running;
  }

  // --- the conga wave of the dance floor ---
  double GetCongaFrequency() const { return congaFrequency_; }
  void SetCongaFrequency(double frequency) { congaFrequency_ = frequency; }
  double GetDistancePerCycle() const { return distancePerCycle_; }
  void SetDistancePerCycle(double distance) { distancePerCycle_ = distance; }
  // The wave's phase, advanced every frame of play.
  double GetCongaPhase() const { return congaPhase_; }
  void SetCongaPhase(double phase) { congaPhase_ = phase; }
  // Moves the phase on by "congaFrequency" x seconds, wrapping at 1; every wrap moves the line one
  // "distancePerCicle" further. Also steps the wave's frame counter (0 to 479).
  void AdvanceCongaWave(double seconds);
  // How far the line has moved: the cycles done plus a smooth (cosine) share of the current one.
  double GetCongaOffset() const;
  int GetCongaFrame() const { return congaFrame_; }
  // The dancers in the line (a dancer joins when its conga starts and leaves when it ends).
  void AddCongaDancer() { ++congaDancers_; }
  void RemoveCongaDancer() { congaDancers_ = congaDancers_ > 0 ? congaDancers_ - 1 : 0; }
  int GetCongaDancers() const { return congaDancers_; }

  // --- the volley game in the pool: the players in the order they joined ---
  void AddVolleyPlayer(Object::Id guest);
  void RemoveVolleyPlayer(Object::Id guest);
  bool IsVolleyPlayer(Object::Id guest) const;
  // The players still in the level.
  std::vector<Object::Id> GetVolleyPlayers() const;
  // The player the ball goes to after `player`: the next one in joining order (wrapping), never
  // `player` itself; 0 when nobody else plays.
  Object::Id NextVolleyPlayer(Object::Id player) const;

  // The conga wave, then the framework's step (due telegrams, tasks, the display tree, goals).
  void StepSimulation(bool decide = true) override;

  void HashInto(TimeManagement::TMHash& hash) const override;

 private:
  int area_ = kClub;
  int levelIndex_ = 0;
  int chainBonus_ = 5;
  int chainCount_ = 0;
  int lastChainType_ = 0;
  int extraMoney_ = 0;
  float extraPatience_ = 0;
  float extraSpeed_ = 0;
  int panicMoney_ = 0;
  float panicPatienceBonus_ = 0;
  double congaFrequency_ = 1;
  double distancePerCycle_ = 10;
  double congaPhase_ = 0;
  ProgressRecord* progress_ = nullptr;
  int upgradePoints_ = 0;
  bool idleHintShown_ = false;
  bool panicBonusRunning_ = false;
  double congaCycleEnd_ = 0;  // where the line stood when the current cycle began
  int congaFrame_ = 0;
  int congaDancers_ = 0;
  int lastStepTime_ = -1;  // the clock at the previous simulation step
  std::vector<Object::Id> volleyPlayers_;
};

}  // namespace KIV::Sunreef
