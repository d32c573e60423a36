#include "kiv/timemanagement/TMCustomerFactory.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Stage.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::TimeManagement {

bool TMFactoryTask::Animate() {
  (factory_.*step_)();
  return true;  // the factory stops and restarts its timers; the level's task list owns them
}

TMCustomerFactory::TMCustomerFactory(TMLevel& level)
    : level_(level),
      spawnTask_(new TMFactoryTask(*this, &TMCustomerFactory::OnSpawnDue)),
      waveTask_(new TMFactoryTask(*this, &TMCustomerFactory::OnWaveDue)),
      waitTask_(new TMFactoryTask(*this, &TMCustomerFactory::OnWaitDue)) {
  for (TMFactoryTask* task : {spawnTask_, waveTask_, waitTask_}) {
    task->SetClock(&level_.GetClock());
    level_.GetTasks().Add(task);
  }
}

TMCustomerFactory::~TMCustomerFactory() {
  for (TMFactoryTask* task : {spawnTask_, waveTask_, waitTask_}) {
    task->Stop();
    if (level_.GetTasks().Remove(task)) delete task;
  }
}

void TMCustomerFactory::Load(const Lanternkit::TWindowStyle& table) {
  locations_ = ReadPointList(table, "locations");
  waves_.clear();
  if (std::unique_ptr<Lanternkit::TLuaTable> list{table.GetTable("customers")}) {
    int n = list->Length();
    for (int i = 1; i <= n; ++i) {
      std::unique_ptr<Lanternkit::TLuaTable> waveTable = list->Table(i);
      if (!waveTable) continue;
      Wave wave;
      double seconds = waveTable->GetNumber("nextWave", 5);
      wave.nextWaveMs = seconds > 0 && seconds < 2000000 ? static_cast<int>(std::trunc(seconds)) * 1000 : 0;
      if (std::unique_ptr<Lanternkit::TLuaTable> names = waveTable->Table("name")) {
        wave.customers = StringListOf(*names);
      } else {
        std::string name = waveTable->GetString("name", "");
        if (!name.empty()) wave.customers.push_back(name);
      }
      waves_.push_back(std::move(wave));
    }
  }
  stylePrefix_ = table.GetString("stylePrefix", "");
  if (locations_.empty()) Lanternkit::LogPrintf("Level: the guest factory has no \"locations\"; guests appear at (0, 0)");
}

void TMCustomerFactory::StopTasks() {
  spawnTask_->Stop();
  waveTask_->Stop();
  waitTask_->Stop();
}

void TMCustomerFactory::Start(int delayMs) {
  scriptedSpawns_.clear();
  StopTasks();
  pausedRemaining_ = -1;
  waveIndex_ = 0;
  customerIndex_ = 0;
  running_ = true;
  if (waves_.empty()) {
    // Nothing to bring: the level knows at once that no further guests will come.
    phase_ = kFinished;
    return;
  }
  phase_ = kWaitingForWave;
  waveTask_->Schedule(std::max(0, delayMs), false);
}

void TMCustomerFactory::Stop() {
  StopTasks();
  running_ = false;
  pausedRemaining_ = -1;
  if (phase_ != kFinished) phase_ = kIdle;
}

TMFactoryTask* TMCustomerFactory::TaskOfPhase() const {
  switch (phase_) {
    case kAboutToSpawn:
      return spawnTask_;
    case kWaitingForWave:
      return waveTask_;
    case kWaitingForStation:
      return waitTask_;
    default:
      return nullptr;
  }
}

void TMCustomerFactory::Pause() {
  TMFactoryTask* task = TaskOfPhase();
  if (!running_ || !task || !task->IsScheduled()) return;
  pausedRemaining_ = std::max(0, -task->Elapsed());
  StopTasks();
}

void TMCustomerFactory::Resume() {
  if (!running_ || pausedRemaining_ < 0) return;
  TMFactoryTask* task = TaskOfPhase();
  if (task) task->Schedule(pausedRemaining_, task == waitTask_);
  pausedRemaining_ = -1;
}

void TMCustomerFactory::SpawnList(const std::vector<std::string>& names) {
  scriptedSpawns_ = names;
  phase_ = kAboutToSpawn;
  spawnTask_->Schedule(kSpawnDelayMs, false);
}

TMCustomer* TMCustomerFactory::GetLastSpawned() const { return Core::Object::FindAs<TMCustomer>(lastSpawned_); }

int TMCustomerFactory::TotalWaveGuests() const {
  int total = 0;
  for (const Wave& wave : waves_) total += static_cast<int>(wave.customers.size());
  return total;
}

// --- steps ---

void TMCustomerFactory::OnWaveDue() {
  customerIndex_ = 0;
  waveTask_->Stop();
  phase_ = kAboutToSpawn;
  spawnTask_->Schedule(kSpawnDelayMs, false);
}

TMCustomer* TMCustomerFactory::Spawn(const std::string& name) {
  Core::DisplayObjectContainer* layer = level_.GetGameLayer();
  Core::DisplayObject* created = CreateFromStyle(name, name + stylePrefix_ + "Style", layer ? layer : static_cast<Core::DisplayObjectContainer*>(&level_.GetStage()));
  auto* guest = created && created->Is<TMCustomer>() ? static_cast<TMCustomer*>(created) : nullptr;
  if (!guest) {
    if (created) {
      if (auto* parent = created->GetParent()) parent->RemoveChild(created);
      delete created;
    }
    Lanternkit::LogPrintf("Level: '%s' is not a guest type; skipped", name.c_str());
    return nullptr;
  }
  Lanternkit::TPoint spawn{0, 0};
  if (!locations_.empty()) spawn = locations_[static_cast<size_t>(level_.Random().Index(static_cast<int>(locations_.size())))];
  guest->SetPosition(spawn);
  level_.SortGameLayer();
  guest->ChooseServices();
  ++spawned_;
  return guest;
}

void TMCustomerFactory::OnSpawnDue() {
  if (!scriptedSpawns_.empty()) {
    SpawnScripted();
    return;
  }
  spawnTask_->Stop();
  if (waveIndex_ < 0 || waveIndex_ >= static_cast<int>(waves_.size())) {
    phase_ = kFinished;
    return;
  }
  const Wave& wave = waves_[static_cast<size_t>(waveIndex_)];
  if (customerIndex_ < 0 || customerIndex_ >= static_cast<int>(wave.customers.size())) {
    // A wave without guests is over at once rather than stalling the level.
    EndWave();
    return;
  }
  TMCustomer* guest = Spawn(wave.customers[static_cast<size_t>(customerIndex_)]);
  if (!guest) {
    ++customerIndex_;
    phase_ = kAboutToSpawn;
    spawnTask_->Schedule(kSpawnDelayMs, false);
    if (customerIndex_ >= static_cast<int>(wave.customers.size())) {
      spawnTask_->Stop();
      EndWave();
    }
    return;
  }
  lastSpawned_ = guest->GetId();
  phase_ = kWaitingForStation;
  waitTask_->Schedule(kWaitRetryMs, true);
}

void TMCustomerFactory::OnWaitDue() {
  TMCustomer* guest = GetLastSpawned();
  // No station offers the wish at all: waiting would hold the level for ever, so the guest starts
  // without one and the game's guest decides what to do.
  if (guest && !guest->PickNextService() && level_.IsServiceOffered(guest->FirstWish())) return;
  waitTask_->Stop();
  if (guest) {
    guest->SetClock(&level_.GetClock());
    guest->Start();
  }
  if (waitingForScripted_) {
    waitingForScripted_ = false;
    phase_ = scriptedSpawns_.empty() ? kIdle : kAboutToSpawn;
    if (!scriptedSpawns_.empty()) spawnTask_->Schedule(kSpawnDelayMs, false);
    return;
  }
  ++customerIndex_;
  const Wave& wave = waves_[static_cast<size_t>(std::clamp(waveIndex_, 0, static_cast<int>(waves_.size()) - 1))];
  if (customerIndex_ < static_cast<int>(wave.customers.size())) {
    phase_ = kAboutToSpawn;
    spawnTask_->Schedule(kSpawnDelayMs, false);
  } else {
    EndWave();
  }
}

void TMCustomerFactory::EndWave() {
  int nextWave = waves_[static_cast<size_t>(std::clamp(waveIndex_, 0, static_cast<int>(waves_.size()) - 1))].nextWaveMs;
  ++waveIndex_;
  if (waveIndex_ >= static_cast<int>(waves_.size())) {
    phase_ = kFinished;
    waitTask_->Stop();
    return;
  }
  phase_ = kWaitingForWave;
  waveTask_->Schedule(nextWave, false);
}

void TMCustomerFactory::SpawnScripted() {
  std::string name = scriptedSpawns_.front();
  TMCustomer* guest = Spawn(name);
  if (!guest) {
    scriptedSpawns_.erase(scriptedSpawns_.begin());
  } else {
    guest->SetScripted(true);
    if (!guest->PickNextService() && level_.IsServiceOffered(guest->FirstWish())) {
      // No free station yet: the guest waits at the spawn point like a wave's guest.
      lastSpawned_ = guest->GetId();
      scriptedSpawns_.erase(scriptedSpawns_.begin());
      spawnTask_->Stop();
      waitingForScripted_ = true;
      phase_ = kWaitingForStation;
      waitTask_->Schedule(kWaitRetryMs, true);
      return;
    }
    guest->SetClock(&level_.GetClock());
    guest->Start();
    lastSpawned_ = guest->GetId();
    scriptedSpawns_.erase(scriptedSpawns_.begin());
  }
  if (scriptedSpawns_.empty()) {
    phase_ = kIdle;
    spawnTask_->Stop();
  }
}

}  // namespace KIV::TimeManagement
