// Small agents for the framework's fixture levels: a level that simulates every frame, a chair that
// seats one guest and turns clicks into commands, a waiter that walks to its commands and serves,
// and a guest that walks to its chair, waits, consumes and leaves. Just enough of a game to drive
// the framework through its rules.
#pragma once

#include <string>
#include <vector>

#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMStation.h"

namespace FixtureAgents {

using KIV::Core::Object;
using KIV::TimeManagement::TMCustomer;
using KIV::TimeManagement::TMEmployee;
using KIV::TimeManagement::TMLevel;
using KIV::TimeManagement::TMStation;

// Runs StepSimulation every frame.
class TestLevel : public TMLevel {
  KIV_OBJECT_TYPE(TestLevel, TMLevel)
 public:
  void Execute(Object* owner) override;
  // Where leaving guests go.
  Lanternkit::TPoint exit{0, 300};
  int guestsGone = 0;
  int guestsLost = 0;
  int lastGoalMessage = 0;  // 12 won, 13 lost
  bool HandleMessage(const KIV::Core::Telegram& telegram) override;
  // The payloads (as integers) of every telegram with this message the level received.
  std::vector<int64_t> Received(int message) const;
  std::vector<std::pair<int, int64_t>> received;
};

// Seats its guests; a click asks the level for a command while the chair accepts one; the chosen
// employee gets the chair as a command.
class TestChair : public TMStation {
  KIV_OBJECT_TYPE(TestChair, TMStation)
 public:
  TestChair();
  // The station keys, then "image".
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  bool HandleMessage(const KIV::Core::Telegram& telegram) override;
  int clicks = 0;
  std::vector<int> received;  // every message, in order
};

// Walks to the first of its commands, serves the waiting guest there, and goes on.
class TestWaiter : public TMEmployee {
  KIV_OBJECT_TYPE(TestWaiter, TMEmployee)
 public:
  TestWaiter();
  // A new waiter starts idle.
  void Update() override;
  int served = 0;
};

class TestGuest : public TMCustomer {
  KIV_OBJECT_TYPE(TestGuest, TMCustomer)
 public:
  void Start() override;
  bool HandleMessage(const KIV::Core::Telegram& telegram) override;
  bool Waiting() const;
  void OnServiceServesItself() override { ++servedItself; }
  int servedItself = 0;
};

// Registers "TestLevel" with the game and the display types "TestChair", "TestQueue",
// "TestWaiter", "TestGuest", "LostGuest" (a second guest type), "Drink", "Juice" (services) and "DrinkItem" (an item).
void RegisterFixtureTypes();

}  // namespace FixtureAgents

namespace FixtureAgents {

// The script globals and the level table of a busy fixture level: `chairs` chairs in a row with a
// queue, `waiters` waiters, and waves bringing `guests` guests in all, each wanting one or two
// drinks; a small navigation graph joins the spawn points, the chairs and the exit.
struct BusyLevel {
  std::string globals;
  std::string table;
};
// `consumeMs` is how long a drink takes, `patienceSeconds` the period of the guests' patience.
BusyLevel MakeBusyLevel(int chairs, int waiters, int guests, int consumeMs = 1500, int patienceSeconds = 4);
// What a player would do: click every chair where a guest waits and no command is on its way.
void ClickForWaitingGuests(TMLevel& level);

}  // namespace FixtureAgents
