// One playable level of the time-management framework: a screen of the game that owns the
// simulation clock, the telegram dispatcher, the display tree and the registries of everything
// that takes part: stations, queues, staff, guests, goals, the navigation graph, the guest factory
// and the command markers. It reads the level's description table, routes station clicks to the
// staff, keeps the money, and owns the simulation's one random generator.
//
// Everything of the simulation runs on the level's clock and the level's generator, and nothing
// iterates an unordered container to decide anything, so a level with one seed and one input plays
// the same every time; SimulationHash() tells.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "kiv/core/agents/StateMachine.h"
#include "kiv/core/graphnavigation/NavGraph.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/timemanagement/TMGoal.h"
#include "kiv/timemanagement/TMRandom.h"

namespace KIV::Core {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace KIV::Core

namespace KIV::TimeManagement {

class TMCommandMarker;
class TMCustomer;
class TMCustomerFactory;
class TMEmployee;
class TMHash;
class TMStation;
class TMStationQueue;

class TMLevel : public Core::BaseGameState {
  KIV_OBJECT_TYPE(TMLevel, BaseGameState)

 public:
  TMLevel();
  ~TMLevel() override;

  // The level being built or played (the newest one alive), or null. Stations, staff and guests
  // register with it while they read their tables.
  static TMLevel* Current();

  // --- loading ---
  // Once the display tree of the level's script exists: the screen's keys, then LoadFromTable.
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  // Reads the level's own keys; the display tree built from the same script exists by then.
  virtual void LoadFromTable(const Lanternkit::TWindowStyle& table);
  bool LoadNavGraph(const std::string& fileName);
  // Puts the game layer's children into depth order (explicit depth, else y), stably.
  void SortGameLayer();

  Core::GraphNavigation::NavGraph& GetNavGraph() { return navGraph_; }
  TMCustomerFactory& GetCustomerFactory() { return *customerFactory_; }
  Core::DisplayObjectContainer* GetGameLayer() const { return gameLayer_; }
  Core::DisplayObjectContainer* GetGameOverlay() const { return gameOverlay_; }
  Core::DisplayObject* GetOverlay() const { return overlay_; }
  Core::StateMachine& GetLevelMachine() { return levelMachine_; }
  TMRandom& Random() { return random_; }

  // --- registries ---
  void RegisterStation(TMStation* station);
  void UnregisterStation(TMStation* station);
  void RegisterQueue(TMStationQueue* queue);
  TMStationQueue* FindQueue(const std::string& name) const;
  void RegisterEmployee(TMEmployee* employee);
  void UnregisterEmployee(TMEmployee* employee);
  void RegisterCustomer(Object::Id guest);
  void UnregisterCustomer(Object::Id guest);
  const std::vector<TMStation*>& GetStations() const { return stations_; }
  const std::vector<TMEmployee*>& GetEmployees() const { return employees_; }
  const std::vector<Object::Id>& GetCustomers() const { return customers_; }
  // The guests still in the level (ids of guests that are gone are skipped).
  std::vector<TMCustomer*> LiveCustomers() const;

  // The station a guest should use for a service: the first available station offering it, else
  // the first such station's queue when that is available; null otherwise.
  TMStation* FindStationForService(const std::string& serviceName) const;
  // Some registered station (or queue) offers the service.
  bool IsServiceOffered(const std::string& serviceName) const;

  // --- money ---
  virtual void AddMoney(unsigned amount);
  // Only when the balance covers it.
  virtual void SpendMoney(unsigned amount);
  unsigned GetMoney() const { return money_; }

  // --- goals ---
  std::vector<TMGoal>& GetGoals() { return goals_; }
  const std::vector<TMGoal>& GetGoals() const { return goals_; }
  // The first goal of that type, or null.
  TMGoal* FindGoal(int type);
  // Offers the value to every goal of that type; each goal that took it makes the level send
  // itself message 14 with the goal's index.
  void AdvanceGoals(int type, int value);
  // Message 13 when a losing goal is complete; else, when every required goal is complete, the
  // reward totals and message 12.
  void CheckGoals();
  // A goal took progress since the last check.
  bool GoalsChanged() const { return goalsChanged_; }
  void SetGoalFilter(int mask) { goalFilter_ = mask; }
  int GetGoalFilter() const { return goalFilter_; }
  void SetRequireOptionalGoals(bool require) { requireOptionalGoals_ = require; }
  const std::map<int, int>& GetRewardTotals() const { return rewardTotals_; }

  // --- command dispatch: clicks on stations become staff commands ---
  // The employee that should take a command at the station, or null when none can serve it.
  TMEmployee* BestEmployee(TMStation& station) const;
  // The level's handling of a click (message 9).
  void OnStationClicked(TMStation& station);
  // Gives waiting clicks to employees that can now take them.
  void RetryPendingClicks();
  void AddMarker(TMStation& station, TMEmployee* employee);
  // Removing an employee's marker also lowers the station's command count.
  void RemoveMarker(TMStation& station, TMEmployee* employee);
  void LayoutMarkers(TMStation& station);
  // Voids every order: pending clicks, staff commands, station counts and markers; tells the guests.
  void CancelAllCommands();
  const std::vector<Object::Id>& GetPendingClicks() const { return pendingClicks_; }
  // The markers over a station, the pending-click marker first.
  const std::vector<TMCommandMarker*>& MarkersOf(const TMStation& station) const;
  const std::vector<TMCommandMarker*>& MarkersOf(const TMEmployee& employee) const;
  float GetMarkerOffset() const { return markerOffset_; }
  const std::vector<Lanternkit::TColor>& GetMarkerColors() const { return markerColors_; }

  // --- the frame ---
  // The level's state machine runs the level's sub-states.
  void Execute(Object* owner) override;
  // One step of the simulation, run by the playing sub-state: due telegrams, the animation tasks,
  // the display tree, then (when `decide`) the goal decision when a goal took progress.
  virtual void StepSimulation(bool decide = true);
  // Message 9 goes to the command dispatch, 14 marks the goals as changed; every message then
  // reaches the level's current sub-state.
  bool HandleMessage(const Core::Telegram& telegram) override;
  // Sends a telegram on the level's dispatcher (delay 0: handled before this returns).
  int Send(int delayMs, Object::Id sender, Object::Id receiver, int message, Core::TelegramPayload payload = {});
  int Now() { return GetClock().GetTime(); }

  // A hash of the simulation's state: clock, money, goals, generator draws, and every station,
  // employee and guest in registration order.
  uint64_t SimulationHash() const;
  virtual void HashInto(TMHash& hash) const;

 protected:
  // The frame's goal bookkeeping before the decision (the game advances its time goals here).
  virtual void BeforeGoalCheck() {}

 private:
  void InsertByCommandOrder(std::vector<TMCommandMarker*>& markers, TMCommandMarker* marker,
                            const TMEmployee& employee) const;
  void RemoveMarkerFromLists(TMCommandMarker* marker);

  Core::GraphNavigation::NavGraph navGraph_{true};
  std::unique_ptr<TMCustomerFactory> customerFactory_;
  Core::DisplayObjectContainer* gameLayer_ = nullptr;
  Core::DisplayObjectContainer* gameOverlay_ = nullptr;
  Core::DisplayObject* overlay_ = nullptr;
  std::vector<TMGoal> goals_;
  int goalFilter_ = 0;
  bool requireOptionalGoals_ = false;
  bool goalsChanged_ = false;
  std::map<int, int> rewardTotals_;
  std::vector<TMStation*> stations_;
  std::map<std::string, TMStationQueue*> queues_;
  std::vector<TMEmployee*> employees_;
  std::vector<Object::Id> customers_;
  std::vector<Object::Id> pendingClicks_;  // stations, oldest first
  std::map<Object::Id, std::vector<TMCommandMarker*>> markersByStation_;
  std::map<Object::Id, std::vector<TMCommandMarker*>> markersByEmployee_;
  unsigned money_ = 0;
  float markerOffset_ = 10;
  std::vector<Lanternkit::TColor> markerColors_;
  TMRandom random_;
  Core::StateMachine levelMachine_{this};
};

}  // namespace KIV::TimeManagement
