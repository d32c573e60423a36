// Spawns a level's guests in waves. Guests of one wave appear 500 ms apart; a guest that finds no
// free station holds the rest of its wave back (checked every 16 ms); the next wave starts its
// "nextWave" time after the last guest of the previous one found a station. The tutorial can queue
// guests of its own, which come before the waves and keep their patience.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Types.h"
#include "kiv/core/base/Object.h"

namespace KIV::TimeManagement {

class TMCustomer;
class TMCustomerFactory;
class TMLevel;

// The factory's three timers run as tasks on the level's task list and clock.
class TMFactoryTask : public Lanternkit::TAnimTask {
 public:
  using Step = void (TMCustomerFactory::*)();
  TMFactoryTask(TMCustomerFactory& factory, Step step) : factory_(factory), step_(step) {}
  bool Animate() override;

 private:
  TMCustomerFactory& factory_;
  Step step_;
};
using TMSpawnAnimTask = TMFactoryTask;
using TMWaveAnimTask = TMFactoryTask;
using TMWaitCustomerAnimTask = TMFactoryTask;

class TMCustomerFactory {
 public:
  enum Phase : int { kIdle = 0, kAboutToSpawn = 1, kWaitingForWave = 2, kWaitingForStation = 3, kFinished = 4 };
  static constexpr int kSpawnDelayMs = 500;
  static constexpr int kWaitRetryMs = 16;

  struct Wave {
    std::vector<std::string> customers;
    int nextWaveMs = 5000;
  };

  explicit TMCustomerFactory(TMLevel& level);
  ~TMCustomerFactory();
  TMCustomerFactory(const TMCustomerFactory&) = delete;
  TMCustomerFactory& operator=(const TMCustomerFactory&) = delete;

  // "locations", "customers" (the waves) and "stylePrefix".
  void Load(const Lanternkit::TWindowStyle& table);
  // Starts the waves after the delay (the first wave comes 500 ms after that).
  void Start(int delayMs);
  void Stop();
  // Keeps what is left of the running timer; Resume restarts it with that time.
  void Pause();
  void Resume();
  bool IsFinished() const { return phase_ == kFinished; }
  bool IsRunning() const { return running_; }
  // Guests the tutorial spawns before the waves (their patience is frozen).
  void SpawnList(const std::vector<std::string>& names);

  int GetPhase() const { return phase_; }
  int GetWaveIndex() const { return waveIndex_; }
  int GetCustomerIndex() const { return customerIndex_; }
  const std::vector<Wave>& GetWaves() const { return waves_; }
  const std::vector<Lanternkit::TPoint>& GetLocations() const { return locations_; }
  const std::string& GetStylePrefix() const { return stylePrefix_; }
  TMCustomer* GetLastSpawned() const;
  // Every guest the waves will bring, scripted ones not counted.
  int TotalWaveGuests() const;
  int SpawnedCount() const { return spawned_; }

  // The timer steps.
  void OnWaveDue();
  void OnSpawnDue();
  void OnWaitDue();

 private:
  // Creates the guest in the game layer at a random spawn point and chooses its wishes.
  TMCustomer* Spawn(const std::string& name);
  void SpawnScripted();
  // The wave is over: wait for the next one, or finish.
  void EndWave();
  void StopTasks();
  TMFactoryTask* TaskOfPhase() const;

  TMLevel& level_;
  std::vector<Wave> waves_;
  std::vector<Lanternkit::TPoint> locations_;
  std::string stylePrefix_;
  int waveIndex_ = 0;
  int customerIndex_ = 0;
  int phase_ = kIdle;
  bool running_ = false;
  int spawned_ = 0;
  std::vector<std::string> scriptedSpawns_;
  Core::Object::Id lastSpawned_ = 0;
  bool waitingForScripted_ = false;  // the guest waiting for a station came from the scripted list
  TMFactoryTask* spawnTask_;  // owned by the level's task list
  TMFactoryTask* waveTask_;
  TMFactoryTask* waitTask_;
  int pausedRemaining_ = -1;  // time left on the current phase's timer while paused
};

}  // namespace KIV::TimeManagement
