/*
 * Implements the level. Construction makes it the current level and seeds its generator with 0.
 * Loading reads the level table after the display tree exists and resolves named layers in it.
 * Stations, queues and staff are kept as pointers and remove themselves on destruction, while
 * guests are kept as ids and looked up on each use. Each frame delivers due telegrams, runs tasks
 * and updates the stage. Goal progress reaches the level as a message to itself, which sets
 * goalsChanged_, so CheckGoals runs only on frames where some goal advanced.
 */
#include "kiv/timemanagement/TMLevel.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Stage.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMStationQueue.h"

namespace KIV::TimeManagement {

namespace {
TMLevel* gCurrentLevel = nullptr;
}  // namespace

// The factory is built here because it keeps a reference to this level.
TMLevel::TMLevel() : customerFactory_(std::make_unique<TMCustomerFactory>(*this)) {
  gCurrentLevel = this;
  random_.Seed(0);
}

TMLevel::~TMLevel() {
  levelMachine_.ClearStates();
  // The display tree goes first (its stations and staff unregister themselves), then the rest.
  GetStage().DeleteAllChildren();
  // The factory goes after the display tree, while the level it refers to is still whole.
  customerFactory_.reset();
  // The global is cleared only when no newer level has replaced it.
  if (gCurrentLevel == this) gCurrentLevel = nullptr;
}

TMLevel* TMLevel::Current() { return gCurrentLevel; }

// --- loading ---

bool TMLevel::LoadNavGraph(const std::string& fileName) { return navGraph_.Load(fileName); }

void TMLevel::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  BaseGameState::InitAfterChildren(style);
  LoadFromTable(style);
}

void TMLevel::LoadFromTable(const Lanternkit::TWindowStyle& table) {
  std::string navgraph = table.GetString("navgraph", "");
  // The result of the load is not checked here.
  if (!navgraph.empty()) LoadNavGraph(navgraph);
  // The factory table is optional; the unique_ptr frees the table wrapper.
  if (std::unique_ptr<Lanternkit::TLuaTable> factory{table.GetTable("customerFactory")})
    customerFactory_->Load(Lanternkit::TWindowStyle(factory.get()));
  auto findContainer = [this](const std::string& name) -> Core::DisplayObjectContainer* {
    // An empty name, a missing child or a child that is not a container all give null.
    if (name.empty()) return nullptr;
    Core::DisplayObject* found = GetStage().FindChildByName(name);
    return found ? found->AsContainer() : nullptr;
  };
  gameLayer_ = findContainer(table.GetString("gameLayer", ""));
  gameOverlay_ = findContainer(table.GetString("gameOverlay", ""));
  std::string overlay = table.GetString("overlay", "");
  overlay_ = overlay.empty() ? nullptr : GetStage().FindChildByName(overlay);
  goals_.clear();
  if (std::unique_ptr<Lanternkit::TLuaTable> goals{table.GetTable("goals")}) {
    int n = goals->Length();
    // Goals are read from Lua index 1 to Length in file order, and non-table entries are skipped.
    // Their positions in goals_ are the indexes that goal-progress messages carry.
    for (int i = 1; i <= n; ++i) {
      if (std::unique_ptr<Lanternkit::TLuaTable> goal = goals->Table(i)) goals_.push_back(TMGoal::FromTable(*goal));
    }
  }
  // Sorting waits until gameLayer_ has been resolved just above.
  SortGameLayer();
  markerOffset_ = static_cast<float>(table.GetNumber("markerOffset", 10));
  markerColors_.clear();
  if (std::unique_ptr<Lanternkit::TLuaTable> colors{table.GetTable("markerColors")}) {
    int n = colors->Length();
    // A missing colour entry becomes opaque white.
    for (int i = 1; i <= n; ++i) markerColors_.push_back(colors->GetColor(i, {1, 1, 1, 1}));
  }
  SetText("tmlevel");
}

void TMLevel::SortGameLayer() {
  if (gameLayer_) gameLayer_->SortChildrenByDepth();
}

// --- registries ---

void TMLevel::RegisterStation(TMStation* station) {
  // Null and already registered stations are ignored.
  if (station && std::find(stations_.begin(), stations_.end(), station) == stations_.end()) stations_.push_back(station);
}

void TMLevel::UnregisterStation(TMStation* station) {
  // The station must not be null, since its id is read below.
  stations_.erase(std::remove(stations_.begin(), stations_.end(), station), stations_.end());
  for (auto it = queues_.begin(); it != queues_.end();) {
    // Queue entries are compared with the station, so a queue that is itself unregistered leaves
    // the map too.
    it = it->second == station ? queues_.erase(it) : std::next(it);
  }
  pendingClicks_.erase(std::remove(pendingClicks_.begin(), pendingClicks_.end(), station->GetId()), pendingClicks_.end());
  auto markers = markersByStation_.find(station->GetId());
  if (markers != markersByStation_.end()) {
    // The loop runs over a copy, so RemoveMarkerFromLists may change the stored list meanwhile.
    std::vector<TMCommandMarker*> doomed = markers->second;
    for (TMCommandMarker* marker : doomed) RemoveMarkerFromLists(marker);
  }
}

void TMLevel::RegisterQueue(TMStationQueue* queue) {
  if (queue) queues_[queue->GetName()] = queue;
}

TMStationQueue* TMLevel::FindQueue(const std::string& name) const {
  auto found = queues_.find(name);
  return found == queues_.end() ? nullptr : found->second;
}

void TMLevel::RegisterEmployee(TMEmployee* employee) {
  if (employee && std::find(employees_.begin(), employees_.end(), employee) == employees_.end())
    employees_.push_back(employee);
}

void TMLevel::UnregisterEmployee(TMEmployee* employee) {
  employees_.erase(std::remove(employees_.begin(), employees_.end(), employee), employees_.end());
  auto markers = markersByEmployee_.find(employee->GetId());
  if (markers != markersByEmployee_.end()) {
    std::vector<TMCommandMarker*> doomed = markers->second;
    for (TMCommandMarker* marker : doomed) RemoveMarkerFromLists(marker);
  }
}

void TMLevel::RegisterCustomer(Object::Id guest) {
  if (std::find(customers_.begin(), customers_.end(), guest) == customers_.end()) customers_.push_back(guest);
}

void TMLevel::UnregisterCustomer(Object::Id guest) {
  customers_.erase(std::remove(customers_.begin(), customers_.end(), guest), customers_.end());
}

std::vector<TMCustomer*> TMLevel::LiveCustomers() const {
  std::vector<TMCustomer*> out;
  for (Object::Id id : customers_) {
    // Order follows registration, and ids of guests that are gone are skipped.
    if (TMCustomer* guest = Object::FindAs<TMCustomer>(id)) out.push_back(guest);
  }
  return out;
}

TMStation* TMLevel::FindStationForService(const std::string& serviceName) const {
  if (serviceName.empty()) return nullptr;
  TMStation* first = nullptr;
  // For example, if A and B both offer "drink" and only B is available, B is returned. If neither
  // is available, A's queue is returned when it is available, else null.
  for (TMStation* station : stations_) {
    if (!station->ProvidesService(serviceName)) continue;
    if (!first) first = station;
    if (station->IsAvailable()) return station;
  }
  TMStationQueue* queue = first ? first->GetQueue() : nullptr;
  return queue && queue->IsAvailable() ? queue : nullptr;
}

bool TMLevel::IsServiceOffered(const std::string& serviceName) const {
  return !serviceName.empty() &&
         std::any_of(stations_.begin(), stations_.end(), [&](TMStation* s) { return s->ProvidesService(serviceName); });
}

// --- money ---

void TMLevel::AddMoney(unsigned amount) { money_ += amount; }

void TMLevel::SpendMoney(unsigned amount) {
  // When the balance is short, nothing is spent, not even part; the unsigned balance never goes
  // below 0.
  if (amount <= money_) money_ -= amount;
}

// --- goals ---

TMGoal* TMLevel::FindGoal(int type) {
  auto found = std::find_if(goals_.begin(), goals_.end(), [type](const TMGoal& g) { return g.type == type; });
  return found == goals_.end() ? nullptr : &*found;
}

void TMLevel::AdvanceGoals(int type, int value) {
  for (size_t i = 0; i < goals_.size(); ++i) {
    // Every goal of the type is offered the value, not just the first; a goal already complete or
    // below its condition refuses it.
    if (goals_[i].type != type || !goals_[i].Offer(value)) continue;
    // With delay 0 the level handles this at once, setting goalsChanged_ before AdvanceGoals
    // returns.
    Send(0, GetId(), GetId(), MSG_GOAL_PROGRESS, Core::TelegramPayload::Integer(static_cast<int64_t>(i)));
  }
}

void TMLevel::CheckGoals() {
  goalsChanged_ = false;
  // A complete losing goal decides the level before anything else.
  for (const TMGoal& goal : goals_) {
    if (goal.losing && goal.IsComplete()) {
      Send(0, GetId(), GetId(), MSG_LEVEL_LOST);
      return;
    }
  }
  for (const TMGoal& goal : goals_) {
    if (goal.losing || goal.IsComplete()) continue;
    // A filter of 0 lets every group count.
    if (goalFilter_ != 0 && (goal.group & goalFilter_) == 0) continue;
    if (requireOptionalGoals_ || !goal.optional) return;  // not decided yet
  }
  rewardTotals_.clear();
  // Totals cover every complete goal, optional and filtered ones too. For example, two complete
  // goals of reward type 1 worth 100 and 50 give {1: 150}.
  for (const TMGoal& goal : goals_) {
    if (goal.IsComplete()) rewardTotals_[goal.rewardType] += goal.rewardAmount;
  }
  Send(0, GetId(), GetId(), MSG_LEVEL_WON);
}

// --- the frame ---

void TMLevel::Execute(Object*) { levelMachine_.Update(); }

void TMLevel::StepSimulation(bool decide) {
  // Telegrams come first, so messages due this frame are handled before tasks and the stage move.
  GetDispatcher().DeliverDue();
  GetTasks().Run(0);
  GetStage().Update();
  BeforeGoalCheck();
  if (decide && goalsChanged_) CheckGoals();
}

bool TMLevel::HandleMessage(const Core::Telegram& telegram) {
  if (telegram.message == MSG_REQUEST_COMMAND) {
    // The sender is the clicked station; the click counts as handled even when the station is
    // gone.
    if (auto* station = Object::FindAs<TMStation>(telegram.sender)) OnStationClicked(*station);
    return true;
  }
  if (telegram.message == MSG_GOAL_PROGRESS) goalsChanged_ = true;
  // Goal progress counts as handled even when the sub-state ignores it.
  return levelMachine_.HandleMessage(telegram) || telegram.message == MSG_GOAL_PROGRESS;
}

int TMLevel::Send(int delayMs, Object::Id sender, Object::Id receiver, int message, Core::TelegramPayload payload) {
  return GetDispatcher().Send(delayMs, sender, receiver, message, payload);
}

// --- hash ---

uint64_t TMLevel::SimulationHash() const {
  TMHash hash;
  HashInto(hash);
  return hash.Value();
}

void TMLevel::HashInto(TMHash& hash) const {
  // GetClock is called on a non-const pointer here, since this method is const.
  hash.Add(const_cast<TMLevel*>(this)->GetClock().GetTime());
  hash.Add(money_);
  hash.Add(random_.Draws());
  for (const TMGoal& goal : goals_) hash.Add(goal.progress);
  hash.Add(customerFactory_->GetPhase());
  hash.Add(customerFactory_->GetWaveIndex());
  hash.Add(customerFactory_->GetCustomerIndex());
  hash.Add(static_cast<int>(pendingClicks_.size()));
  // Order matters to the hash: stations, staff and guests go in by registration order, and gone
  // guests are skipped.
  for (const TMStation* station : stations_) station->HashInto(hash);
  for (const TMEmployee* employee : employees_) employee->HashInto(hash);
  for (Object::Id id : customers_) {
    if (const TMCustomer* guest = Object::FindAs<TMCustomer>(id)) guest->HashInto(hash);
  }
}

}  // namespace KIV::TimeManagement
