// Ten minutes of a level with every kind of station, two staff and waves of guests, played by a
// simple bot that clicks what a player would. A watchdog fails the run when a guest, an employee or
// a busy station stays in one state for more than a minute of game time; at the end every command
// is done and every guest has left.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRCarriedItems.h"
#include "sunreef/stations/SRStationCombination.h"
#include "sunreef/stations/SRStationCookingStates.h"
#include "sunreef/stations/SRStationEventStates.h"
#include "sunreef/stations/SRStationItem.h"
#include "sunreef/stations/SRStationPanicButtonStates.h"
#include "sunreef/stations/SRStationServiceStates.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// 600 000 ms of game time; the main loop runs on the level clock, not on a frame count.
constexpr int kPlayMs = 10 * 60 * 1000;
// A non-resting state that lasts longer than 60 000 ms is reported.
constexpr int kStuckMs = 60 * 1000;

// A single guest style whose two service groups cover every station. Each upgrade table has an
// empty first entry and its settings in the second.
const char* const kSoakGlobals =
    "SRTestGuestStyle = { speed = 220, initialPatience = 5, patienceReductionTime = 4,"
    "  service = { { 'Daiquiri', 'CubaLibre', 'ClubCooking', 'ClubCombination' }, { 'Conga', 'DaiquiriDrag', 'Daiquiri' } } }"
    " ClubChairUpgrades = { {}, { autoClean = true, tipBonus = 1 } }"
    " ClubRadioUpgrades = { {}, { extraMoney = 2, extraPatience = 0.2, extraSpeed = 10 } }"
    " ClubDrumsUpgrades = { {}, { activeTime = 8000, cooldownTime = 25000, money = 3, patience = 0.5, speed = 40, stars = 1 } }";

// Three queued chairs at x 250, 360 and 470 with room for two commands each. Chairs 0 and 1 can
// get dirty and chair 2 cannot; only chair 1 carries an upgrade. After them come the chair queue,
// two drink stations, the kitchen, the blender, the floor, the drag row, the event bar, the radio,
// the drums, the bin and two waiters.
std::string SoakChildren() {
  std::string chairs;
  for (int i = 0; i < 3; ++i) {
    chairs += "ClubChair{ name = 'chair" + std::to_string(i) + "', transformMatrix = { x = " + std::to_string(250 + 110 * i) +
              ", y = 330 }, service = { 'Daiquiri', 'CubaLibre', 'ClubCooking', 'ClubCombination' }, capacity = 1,"
              " queued = true, maxCommands = 2, reachPoint = { x = 0, y = 30 }, canGetDirty = " +
              (i < 2 ? "true" : "false") + (i == 1 ? ", upgradeID = 2, upgradeLevel = 1" : "") + " },";
  }
  return chairs +
         "Queue{ name = 'ClubChair', pos = { x = 120, y = 560 }, offset = { x = 26, y = 0 }, capacity = 8 },"
         "DaiquiriStation{ name = 'daiquiri', transformMatrix = { x = 150, y = 120 }, item = 'DaiquiriItem',"
         " deliveryTime = 400, maxCommands = 2, reachPoint = { x = 0, y = 30 } },"
         "CubaLibreStation{ name = 'cubalibre', transformMatrix = { x = 260, y = 120 }, item = 'CubaLibreItem',"
         " deliveryTime = 400, maxCommands = 2, reachPoint = { x = 0, y = 30 } },"
         "ClubCookingStation{ name = 'kitchen', transformMatrix = { x = 380, y = 120 }, item = 'ClubCookingItem',"
         " workingTime = 3000, deliveryTime = 300, itemCapacity = 3, reachPoint = { x = 0, y = 30 } },"
         "ClubCombinationStation{ name = 'blender', transformMatrix = { x = 500, y = 120 }, item = 'ClubCombinationItem',"
         " itemReceived = { 'DaiquiriItem', 'CubaLibreItem' }, deliveryTime = 500, reachPoint = { x = 0, y = 30 } },"
         "DanceFloor{ name = 'floor', transformMatrix = { x = 650, y = 450 }, service = { 'Conga' }, capacity = 4, w = 200,"
         " h = 120, queueOffset = { x = 30, y = 0 }, reachPoint = { x = -60, y = -40 },"
         " boundingCircles = { { x = 650, y = 400, w = 180, h = 90 } }, exitPositions = { { x = -80, y = 20 } } },"
         "DragArea{ name = 'row', transformMatrix = { x = 650, y = 220 }, service = { 'DaiquiriDrag' }, capacity = 3,"
         " queueOffset = { x = 30, y = 0 } },"
         "Bar{ name = 'bar', transformMatrix = { x = 720, y = 120 }, activeMoney = 60, activeMultiplier = 1.2,"
         " maxBroadcasts = 2, eventArea = { -30, 0, 30, 20 },"
         " activity = { { name = 'Salsa', service = 'Salsa', customer = 'SRTestGuest', gameScript = 'salsa' } } },"
         "ClubRadio{ name = 'radio', transformMatrix = { x = 40, y = 40 }, upgradeID = 20, upgradeLevel = 1 },"
         "ClubDrums{ name = 'drums', transformMatrix = { x = 760, y = 40 }, upgradeID = 21, upgradeLevel = 1 },"
         "GarbageCanStation{ name = 'can', transformMatrix = { x = 60, y = 250 } },"
         "Waiter{ name = 'waiter', transformMatrix = { x = 350, y = 230 }, speed = 260, maxItems = 2, code = 0 },"
         "Waiter2{ name = 'waiter2', transformMatrix = { x = 450, y = 230 }, speed = 230, maxItems = 2, code = 1 },";
}

// 14 waves of three guests, 42 in all, the count of distinct ids the test expects to have seen.
std::string SoakWaves() {
  std::string waves = "customerFactory = { locations = { { x = 20, y = 420 }, { x = 780, y = 560 } }, customers = {";
  for (int i = 0; i < 14; ++i) waves += " { name = { 'SRTestGuest', 'SRTestGuest', 'SRTestGuest' }, nextWave = 14 },";
  return waves + " } }";
}

// Remembers since when every guest, employee and station is in its current state.
class Watchdog {
 public:
  // Resting states may last: an idle employee, a free station, a stand waiting to be clicked.
  static bool Resting(const std::string& state) {
    if (state.empty()) return true;  // the queue and the garbage can have no states
    // Matched by substring, so any state whose name contains one of these pieces is treated as
    // resting.
    for (const char* rest : {"SREmployeeStateChecking", "StateNormal", "CookingStateEmpty", "CookingStateReady",
                             "EventStateReady", "GuestInQueue"})
      if (state.find(rest) != std::string::npos) return true;
    return false;
  }
  // Called every frame for every object. The timestamp changes only when the state changes, so
  // since holds the moment the object entered its current state.
  void Watch(Object::Id id, const std::string& name, const std::string& state, int now) {
    auto& entry = since_[id];
    if (entry.state != state) entry = {state, now};
    // stuck_ is a set, so a state that stays stuck over many frames is reported only once.
    if (!Resting(state) && now - entry.since > kStuckMs) stuck_.insert(name + " in " + state);
  }
  const std::set<std::string>& Stuck() const { return stuck_; }

 private:
  struct Entry {
    std::string state;
    int since = 0;
  };
  std::map<Object::Id, Entry> since_;
  std::set<std::string> stuck_;
};

class SoakTest : public StationFixture, public ::testing::Test {
 protected:
  // What a player would click this frame (each station at most once a second).
  void PlayerClicks() {
    int now = Level().Now();
    // Clicks a station at most once per 1000 ms, and only while it can take a command; returns
    // whether it clicked. lastClick_ starts at 0, so no station is clicked before the clock
    // reaches 1000 ms.
    auto click = [&](TM::TMStation* station) {
      int& last = lastClick_[station->GetId()];
      if (now - last < 1000 || !station->CanAcceptCommand()) return false;
      last = now;
      Send(0, station->GetId(), TM::MSG_STATION_CLICKED);
      return true;
    };
    for (int i = 0; i < 3; ++i) {
      auto* chair = Find<SRStationService>("chair" + std::to_string(i));
      // A chair that already has a command queued is left alone, so the same order is not clicked
      // for twice.
      if (chair->GetCommandCount() > 0) continue;
      // A dirty chair is clicked to have it cleaned. An occupied chair can still go on to its
      // orders in the same frame, but the one-second limit blocks a second click at it.
      if (chair->IsInState<SRStationServiceStateDirty>()) click(chair);
      if (!chair->IsInState<SRStationServiceStateOccupied>()) continue;
      for (const auto& [guest, order] : chair->OpenOrders()) {
        // An order that needs no item, or a chair already holding one, only needs the chair
        // clicked. Otherwise the item is made first, and the chair is clicked on a later frame
        // once the item exists.
        if (!order->NeedsItem() || chair->ItemHolder()) {
          click(chair);
          continue;
        }
        Produce(order->GetDeliveryItem(), click);
      }
    }
    // Items nobody wants any more go to the bin.
    for (TM::TMEmployee* employee : Level().GetEmployees())
      if (employee->CountItems() == employee->GetMaxItems() && employee->GetCommands().empty() && employee->HasUnreservedItem())
        click(Find<TM::TMStation>("can"));
    // The event stand gets a share of the takings; a full one starts its activity.
    auto* bar = Find<SRStationEvent>("bar");
    // Pays 10 into the event meter more than every 5000 ms. Once the bar reaches its ready state,
    // its first activity, index 0, is started.
    if (now - lastPayment_ > 5000) {
      lastPayment_ = now;
      Send(0, bar->GetId(), MSG_EVENT_METER_AMOUNT, KIV::Core::TelegramPayload::Integer(10));
    }
    if (bar->IsInState<SRStationEventStateReady>())
      Send(0, bar->GetId(), MSG_EVENT_START_ACTIVITY, KIV::Core::TelegramPayload::Integer(0));
    // lastDrums_ starts at 0, so the drums are first clicked after 45 s of play and then every 45
    // s.
    if (now - lastDrums_ > 45000) {
      lastDrums_ = now;
      Send(0, Find<TM::TMStation>("drums")->GetId(), TM::MSG_STATION_CLICKED);
    }
  }

  // Staff carrying nothing of the type and nobody bringing it: the station that makes it is clicked.
  template <class Click>
  void Produce(const std::string& item, Click& click) {
    // If any employee already carries an unreserved item of this type, nothing new is made.
    if (Carried(item) > 0) return;
    if (item == "ClubCookingItem") {
      click(Find<TM::TMStation>("kitchen"));
    } else if (item == "ClubCombinationItem") {
      auto* blender = Find<SRStationCombination>("blender");
      // The blender is clicked only when a single employee carries both ingredients unreserved,
      // because one trip has to bring both.
      if (blender->CanAcceptCommand() && OneCarriesBoth(*blender)) {
        click(blender);
        return;
      }
      // The missing ingredients are made (spare ones end in the bin).
      for (const std::string& ingredient : blender->GetIngredients())
        if (Carried(ingredient) < 2) click(Find<TM::TMStation>(ingredient == "DaiquiriItem" ? "daiquiri" : "cubalibre"));
    } else {
      // Any item other than DaiquiriItem goes to the cubalibre station.
      click(Find<TM::TMStation>(item == "DaiquiriItem" ? "daiquiri" : "cubalibre"));
    }
  }
  // For each employee, counts the ingredients found among its unreserved items, at most one match
  // per ingredient because of the break. The blender here lists two ingredients, so found == 2
  // means this one employee has everything.
  bool OneCarriesBoth(const SRStationCombination& blender) {
    for (TM::TMEmployee* employee : Level().GetEmployees()) {
      int found = 0;
      for (const std::string& ingredient : blender.GetIngredients())
        for (TM::TMItem* carried : CarriedItems(*employee))
          if (!carried->IsReserved() && carried->GetScriptTypeName() == ingredient) {
            ++found;
            break;
          }
      if (found == 2) return true;
    }
    return false;
  }
  // Sums unreserved items of this type over all staff; each match adds the bool, 0 or 1.
  int Carried(const std::string& item) {
    int count = 0;
    for (TM::TMEmployee* employee : Level().GetEmployees())
      for (TM::TMItem* carried : CarriedItems(*employee)) count += carried->GetScriptTypeName() == item && !carried->IsReserved();
    return count;
  }

  // Stations and employees are named by their own names, guests by their id, so each report can be
  // traced back.
  void WatchEverything(Watchdog& watchdog) {
    int now = Level().Now();
    for (TM::TMStation* station : Level().GetStations())
      watchdog.Watch(station->GetId(), station->GetName(), station->StateName(), now);
    for (TM::TMEmployee* employee : Level().GetEmployees())
      watchdog.Watch(employee->GetId(), employee->GetName(), employee->StateName(), now);
    for (TM::TMCustomer* guest : Level().LiveCustomers())
      watchdog.Watch(guest->GetId(), "guest " + std::to_string(guest->GetId()), guest->StateName(), now);
  }

  std::map<Object::Id, int> lastClick_;
  int lastPayment_ = 0;
  int lastDrums_ = 0;
};

// Clicks come before the frame runs, and the watchdog checks the states the frame produced.
TEST_F(SoakTest, TenMinutesWithEveryStationKindAndTwoStaffLeaveNothingStuck) {
  BuildStations(kSoakGlobals, SoakChildren(), SoakWaves(), 11);
  StartPlay();
  Level().GetCustomerFactory().Start(500);
  Watchdog watchdog;
  std::set<Object::Id> seen;
  int start = Level().Now();
  while (Level().Now() - start < kPlayMs) {
    PlayerClicks();
    Frame();
    WatchEverything(watchdog);
    // Every live guest's id is collected each frame, so guests that have already left still count
    // toward the 42.
    for (TM::TMCustomer* guest : Level().LiveCustomers()) seen.insert(guest->GetId());
  }
  for (const std::string& stuck : watchdog.Stuck()) ADD_FAILURE() << stuck << " for more than a minute";
  EXPECT_TRUE(Level().GetCustomerFactory().IsFinished());
  EXPECT_EQ(seen.size(), 42u);
  // Empty at the end means every guest, including those of the last waves, has left.
  EXPECT_TRUE(Level().GetCustomers().empty()) << Level().GetCustomers().size() << " guests are still there";
  EXPECT_GT(Level().Received(MSG_SERVICE_PAID).size(), 60u);
  EXPECT_GE(Level().Received(MSG_RUN_EVENT_MINIGAME).size(), 2u);
  // The drums are clicked at most once per 45 s, about 13 times in ten minutes, and at least 5
  // cooldowns must have run out.
  EXPECT_GE(Level().Received(MSG_PANIC_COOLDOWN_OVER).size(), 5u);
  // At the end no station still holds a command and every employee is back in the checking state.
  for (TM::TMStation* station : Level().GetStations()) EXPECT_EQ(station->GetCommandCount(), 0) << station->GetName();
  for (TM::TMEmployee* employee : Level().GetEmployees())
    EXPECT_STREQ(employee->StateName(), "SREmployeeStateChecking") << employee->GetName();
}

}  // namespace
}  // namespace StationTests
