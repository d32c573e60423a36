// Chairs (service stations), their queue and the activity rows: a chair from free to occupied,
// dirty and clean again, served with items the staff carry, and the faults mended in them.
#include <gtest/gtest.h>

#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "sunreef/SRMessages.h"
#include "sunreef/staff/SREmployeeStates.h"
#include "sunreef/stations/SRStationActivity.h"
#include "sunreef/stations/SRStationItem.h"
#include "sunreef/stations/SRStationQueue.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/stations/SRStationServiceStates.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// Builds one chair entry for the level's child list. The trailing comma lets entries be
// concatenated. `extra` is pasted just before the closing brace, so it must be key = value pairs
// with no trailing comma. Each chair seats one guest, queues the others and takes at most 3
// commands.
std::string Chair(const std::string& name, int x, const std::string& extra = "") {
  return "ClubChair{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) +
         ", y = 200 }, service = { 'Daiquiri', 'CubaLibre' }, capacity = 1, queued = true, maxCommands = 3,"
         " reachPoint = { x = 0, y = 30 }, image = 'ui/buttons/small_up.png', " + extra + " },";
}
// The queue guests wait in while the ClubChair chairs are taken: up to 4 places, starting at (60,
// 520) and spaced 30 apart along x.
const std::string kQueue = "Queue{ name = 'ClubChair', pos = { x = 60, y = 520 }, offset = { x = 30, y = 0 }, capacity = 4 },";
// A bar producing DaiquiriItem, whose style generates the Daiquiri service that the chairs offer.
const std::string kBar =
    "DaiquiriStation{ name = 'bar', transformMatrix = { x = 500, y = 120 }, item = 'DaiquiriItem', deliveryTime = 300,"
    " maxCommands = 3, reachPoint = { x = 0, y = 30 } },";
// A waiter entry. maxItems = 2 caps what it carries at once, and the two-chair tests fill exactly
// that.
std::string Waiter(const std::string& name, int x) {
  return "Waiter{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) +
         ", y = 320 }, speed = 400, maxItems = 2 },";
}

// StationFixture comes first in the base list, so the level helpers are built before the gtest
// part. The helpers look stations up by name on each call, so they see the level built inside each
// test.
class ServiceStationTest : public StationFixture, public ::testing::Test {
 protected:
  SRStationService* chair() { return Find<SRStationService>("chair"); }
  SREmployee* waiter() { return Find<SREmployee>("waiter"); }
  // A click is a MSG_STATION_CLICKED telegram from sender 0, delivered with no delay.
  void Click(TM::TMStation* station) { Send(0, station->GetId(), TM::MSG_STATION_CLICKED); }
  bool GuestSeated() { return chair()->IsInState<SRStationServiceStateOccupied>(); }
};

// Walks one dirt-capable chair through its whole cycle, using the test guest's single Daiquiri
// wish.
TEST_F(ServiceStationTest, AChairGoesFromFreeToOccupiedDirtyAndCleanAgain) {
  BuildStations("", Chair("chair", 200, "canGetDirty = true") + kQueue + kBar + Waiter("waiter", 300));
  StartPlay();
  ASSERT_TRUE(chair()->IsInState<SRStationServiceStateNormal>());
  EXPECT_EQ(chair()->GetAnimation(), "Normal");

  SRTestGuest* guest = SpawnGuest("SRTestGuest", {100, 100});
  ASSERT_TRUE(RunFor([&] { return GuestSeated(); }));
  EXPECT_EQ(chair()->GetAnimation(), "Occupied");
  EXPECT_FALSE(chair()->IsAvailable());

  // Nobody carries a Daiquiri yet: the chair takes no command.
  Click(chair());
  EXPECT_EQ(chair()->GetCommandCount(), 0);
  // The bar makes one; the click on the chair that follows is taken with it.
  Click(Find<SRStationItem>("bar"));
  Click(chair());
  EXPECT_EQ(chair()->GetCommandCount(), 1);
  EXPECT_TRUE(Level().TutorialWasTold(14));
  // The click reserved the Daiquiri on its way for this chair.
  ASSERT_EQ(waiter()->GetPendingItems().size(), 1u);
  EXPECT_TRUE(waiter()->GetPendingItems().front()->IsReservedFor(chair()->GetId()));
  // The waiter's commands keep click order: the bar first, to fetch the drink, then the chair, to
  // deliver it.
  std::vector<TM::TMStation*> commands = waiter()->GetCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], Find<TM::TMStation>("bar"));
  EXPECT_EQ(commands[1], chair());

  // served counts entries into GuestConsuming, so 1 means the Daiquiri was delivered and paid for.
  // Because canGetDirty is set, the chair then turns dirty once the guest has moved on.
  ASSERT_TRUE(RunFor([&] { return guest->served == 1; }));
  ASSERT_TRUE(RunFor([&] { return chair()->IsInState<SRStationServiceStateDirty>(); }));
  EXPECT_EQ(chair()->GetAnimation(), "Dirty");
  EXPECT_FALSE(chair()->IsAvailable());
  EXPECT_EQ(chair()->GetCommandCount(), 0);

  // On a dirty chair, a click sends the waiter to clean rather than taking an order.
  Click(chair());
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateCleaning>(); }));
  EXPECT_TRUE(chair()->IsInState<SRStationServiceStateWaitCleaning>());
  EXPECT_EQ(chair()->GetAnimation(), "Cleaning");
  // Time is sampled once the waiter is cleaning. The chair must stay in cleaning for at least
  // kDefaultCleanupTimeMs and finish within 40 ms more, about two 16 ms frames of lag.
  int cleaningFrom = Level().Now();
  ASSERT_TRUE(RunFor([&] { return chair()->IsInState<SRStationServiceStateNormal>(); }));
  EXPECT_GE(Level().Now() - cleaningFrom, SRStationService::kDefaultCleanupTimeMs);
  EXPECT_LT(Level().Now() - cleaningFrom, SRStationService::kDefaultCleanupTimeMs + 40);
  EXPECT_TRUE(chair()->IsAvailable());
  EXPECT_FALSE(chair()->IsDirty());
  EXPECT_TRUE(Level().TutorialWasTold(15));
}

// The second entry of ClubChairUpgrades carries autoClean, and the chair is built at upgradeLevel
// 1 of upgrade 3. The test expects that combination to make the chair clean itself.
TEST_F(ServiceStationTest, ASelfCleaningChairShowsDirtAndIsFreeASecondLaterWithoutStaff) {
  BuildStations("ClubChairUpgrades = { {}, { autoClean = true } }",
                Chair("chair", 200, "canGetDirty = true, upgradeID = 3, upgradeLevel = 1") + kQueue + Waiter("waiter", 300));
  StartPlay();
  SRTestGuest* guest = SpawnGuest("SRTestGuest", {100, 100});
  ASSERT_TRUE(RunFor([&] { return GuestSeated(); }));
  // The guest leaves without being served, and the self-cleaning chair goes straight to
  // WaitCleaning while showing the Dirty animation.
  guest->Leave();
  EXPECT_TRUE(chair()->IsInState<SRStationServiceStateWaitCleaning>());
  EXPECT_EQ(chair()->GetAnimation(), "Dirty");
  EXPECT_FALSE(chair()->IsAvailable());
  int leftAt = Level().Now();
  ASSERT_TRUE(RunFor([&] { return chair()->IsAvailable(); }));
  // The chair must be free strictly after kAutoCleanTimeMs and at most one 16 ms frame later. The
  // waiter never leaves Checking, so no staff took part.
  EXPECT_GT(Level().Now() - leftAt, SRStationService::kAutoCleanTimeMs);
  EXPECT_LE(Level().Now() - leftAt, SRStationService::kAutoCleanTimeMs + 16);
  EXPECT_TRUE(chair()->IsInState<SRStationServiceStateNormal>());
  EXPECT_TRUE(waiter()->IsInState<SREmployeeStateChecking>());
}

// Mended: the guest first in the queue was told of a free place only while the chair was dirty,
// so it waited for ever once the chair was clean.
TEST_F(ServiceStationTest, AChairThatBecomesCleanCallsTheFirstGuestOfTheQueue) {
  BuildStations("", Chair("chair", 200, "canGetDirty = true") + kQueue + Waiter("waiter", 300));
  StartPlay();
  SRTestGuest* first = SpawnGuest("SRTestGuest", {100, 100});
  ASSERT_TRUE(RunFor([&] { return GuestSeated(); }));
  // The chair holds one guest, so the second is sent to the ClubChair queue and becomes its front.
  SRTestGuest* second = SpawnGuest("SRTestGuest", {100, 100});
  auto* queue = Find<SRStationQueue>("ClubChair");
  ASSERT_TRUE(RunFor([&] { return queue->Front() == second->GetId(); }));

  first->Leave();
  ASSERT_TRUE(chair()->IsInState<SRStationServiceStateDirty>());
  // Thirty frames (about 480 ms at 16 ms each) give the dirty chair time in which it must not call
  // the queue.
  Frames(30);
  EXPECT_EQ(queue->Front(), second->GetId());  // a dirty chair takes nobody

  // Cleaning ends in Normal, which must call the queue's front guest. Afterwards Front() returns
  // 0, meaning the queue is empty.
  Click(chair());
  ASSERT_TRUE(RunFor([&] { return GuestSeated(); }));
  EXPECT_TRUE(chair()->IsPresent(second->GetId()));
  EXPECT_EQ(queue->Front(), 0u);
}

// Mended: a click reserved every matching item the employee carried for one chair, so a second
// chair with the same order could not be served.
TEST_F(ServiceStationTest, EachChairReservesOneItemPerOpenOrder) {
  BuildStations("", Chair("chair", 200) + Chair("chair2", 320) + kQueue + kBar + Waiter("waiter", 300));
  StartPlay();
  // Two bar clicks make the waiter fetch two Daiquiris, filling both of its item slots before any
  // guest arrives.
  Click(Find<SRStationItem>("bar"));
  Click(Find<SRStationItem>("bar"));
  ASSERT_TRUE(RunFor([&] { return waiter()->CountItems() == 2 && waiter()->IsInState<SREmployeeStateChecking>(); }));
  // Both guests wish for a Daiquiri. Each chair holds one, so the second guest takes chair2.
  SpawnGuest("SRTestGuest", {100, 100});
  SpawnGuest("SRTestGuest", {100, 100});
  auto* chair2 = Find<SRStationService>("chair2");
  ASSERT_TRUE(RunFor([&] { return GuestSeated() && chair2->IsInState<SRStationServiceStateOccupied>(); }));

  Click(chair());
  Click(chair2);
  // Each IsReservedFor result adds 0 or 1, so each chair's count over both slots must be exactly
  // 1. For example, both items reserved for chair would give forChair 2 and forChair2 0.
  int forChair = 0, forChair2 = 0;
  for (int slot = 0; slot < 2; ++slot) {
    forChair += waiter()->GetItem(slot)->IsReservedFor(chair()->GetId());
    forChair2 += waiter()->GetItem(slot)->IsReservedFor(chair2->GetId());
  }
  EXPECT_EQ(forChair, 1);
  EXPECT_EQ(forChair2, 1);
  EXPECT_EQ(waiter()->GetCommands().size(), 2u);
  // Both deliveries must complete: the waiter ends empty-handed and back in Checking.
  ASSERT_TRUE(RunFor([&] { return waiter()->CountItems() == 0 && waiter()->IsInState<SREmployeeStateChecking>(); }));
}

// Mended: an employee sent to a guest that left before it arrived stood at the chair for ever.
TEST_F(ServiceStationTest, AnEmployeeWhoseGuestLeftIsSentBack) {
  // The waiter starts at x = 600, far from the chair at x = 200, so the guest can leave while the
  // waiter is still on its way.
  BuildStations("", Chair("chair", 200) + kQueue + kBar + Waiter("waiter", 600));
  StartPlay();
  SRTestGuest* guest = SpawnGuest("SRTestGuest", {100, 100});
  ASSERT_TRUE(RunFor([&] { return GuestSeated(); }));
  Click(Find<SRStationItem>("bar"));
  Click(chair());
  ASSERT_EQ(chair()->GetCommandCount(), 1);
  // Once the chair is the current command, the Daiquiri is already in hand and the waiter is
  // heading for the chair.
  ASSERT_TRUE(RunFor([&] { return waiter()->GetCurrentCommand() == chair(); }));
  guest->Leave();
  // The 20000 ms cap (1251 frames) bounds the wait for the waiter to give up the chair and return
  // to Checking.
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateChecking>(); }, 20000));
  EXPECT_EQ(chair()->GetCommandCount(), 0);
  EXPECT_TRUE(Level().MarkersOf(*chair()).empty());
  EXPECT_EQ(waiter()->CountItems(), 1);  // it keeps the Daiquiri for the next guest
}

TEST_F(ServiceStationTest, ThreeQuickClicksOnAnOccupiedChairCancelEveryOrder) {
  BuildStations("", Chair("chair", 200) + Chair("chair2", 320) + kQueue + kBar + Waiter("waiter", 300));
  StartPlay();
  SpawnGuest("SRTestGuest", {100, 100});
  ASSERT_TRUE(RunFor([&] { return GuestSeated(); }));
  // Two bar clicks queue two fetch commands, and each leaves a marker on the bar.
  Click(Find<SRStationItem>("bar"));
  Click(Find<SRStationItem>("bar"));
  ASSERT_FALSE(Level().MarkersOf(*Find<SRStationItem>("bar")).empty());
  Level().received.clear();
  // Three clicks in a row on the occupied chair must cancel every open command, including those at
  // the bar, and remove their markers.
  Click(chair());
  Click(chair());
  Click(chair());
  EXPECT_TRUE(Level().MarkersOf(*Find<SRStationItem>("bar")).empty());
  EXPECT_TRUE(waiter()->GetCommands().empty());
  EXPECT_EQ(Find<SRStationItem>("bar")->GetCommandCount(), 0);
}

TEST_F(ServiceStationTest, AnActivityRowPlacesGuestsInTheOrderTheyChoseIt) {
  // The row's places start at the transform plus reachPoint, (110, 105), and step by queueOffset
  // 40 in x, for 3 guests.
  BuildStations("", "DragArea{ name = 'row', transformMatrix = { x = 100, y = 100 }, service = { 'DaiquiriDrag' },"
                    " capacity = 3, reachPoint = { x = 10, y = 5 }, queueOffset = { x = 40, y = 0 } },");
  StartPlay();
  auto* row = Find<SRStationActivity>("row");
  const Object::Id guests[3] = {101, 102, 103};
  // Plain ids are placed without spawning guests, in the order AddIncoming sees them.
  for (Object::Id guest : guests) row->AddIncoming(guest);
  for (int i = 0; i < 3; ++i) {
    Lanternkit::TPoint at = row->GetServicePoint(guests[i]);
    // Place i sits at x = 110 + 40 * i, giving 110, 150 and 190.
    EXPECT_FLOAT_EQ(at.x, 110 + 40 * i);
    EXPECT_FLOAT_EQ(at.y, 105);
  }
  // All 3 places are taken by incoming guests, so the row reports itself unavailable.
  EXPECT_FALSE(row->IsAvailable());
  // Guest 102 arrives at place 1 and then leaves it, freeing it. The next incoming guest, 104,
  // must take that freed place rather than a new one at the end.
  row->Arrive(guests[1]);
  row->Leave(guests[1]);
  row->AddIncoming(104);
  EXPECT_EQ(row->PlaceOf(104), 1);
}

}  // namespace
}  // namespace StationTests
