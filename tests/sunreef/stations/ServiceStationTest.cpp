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

std::string Chair(const std::string& name, int x, const std::string& extra = "") {
  return "ClubChair{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) +
         ", y = 200 }, service = { 'Daiquiri', 'CubaLibre' }, capacity = 1, queued = true, maxCommands = 3,"
         " reachPoint = { x = 0, y = 30 }, image = 'ui/buttons/small_up.png', " + extra + " },";
}
const std::string kQueue = "Queue{ name = 'ClubChair', pos = { x = 60, y = 520 }, offset = { x = 30, y = 0 }, capacity = 4 },";
const std::string kBar =
    "DaiquiriStation{ name = 'bar', transformMatrix = { x = 500, y = 120 }, item = 'DaiquiriItem', deliveryTime = 300,"
    " maxCommands = 3, reachPoint = { x = 0, y = 30 } },";
std::string Waiter(const std::string& name, int x) {
  return "Waiter{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) +
         ", y = 320 }, speed = 400, maxItems = 2 },";
}

class ServiceStationTest : public StationFixture, public ::testing::Test {
 protected:
  SRStationService* chair() { return Find<SRStationService>("chair"); }
  SREmployee* waiter() { return Find<SREmployee>("waiter"); }
  void Click(TM::TMStation* station) { Send(0, station->GetId(), TM::MSG_STATION_CLICKED); }
  bool GuestSeated() { return chair()->IsInState<SRStationServiceStateOccupied>(); }
};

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
  std::vector<TM::TMStation*> commands = waiter()->GetCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], Find<TM::TMStation>("bar"));
  EXPECT_EQ(commands[1], chair());

  ASSERT_TRUE(RunFor([&] { return guest->served == 1; }));
  ASSERT_TRUE(RunFor([&] { return chair()->IsInState<SRStationServiceStateDirty>(); }));
  EXPECT_EQ(chair()->GetAnimation(), "Dirty");
  EXPECT_FALSE(chair()->IsAvailable());
  EXPECT_EQ(chair()->GetCommandCount(), 0);

  Click(chair());
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateCleaning>(); }));
  EXPECT_TRUE(chair()->IsInState<SRStationServiceStateWaitCleaning>());
  EXPECT_EQ(chair()->GetAnimation(), "Cleaning");
  int cleaningFrom = Level().Now();
  ASSERT_TRUE(RunFor([&] { return chair()->IsInState<SRStationServiceStateNormal>(); }));
  EXPECT_GE(Level().Now() - cleaningFrom, SRStationService::kDefaultCleanupTimeMs);
  EXPECT_LT(Level().Now() - cleaningFrom, SRStationService::kDefaultCleanupTimeMs + 40);
  EXPECT_TRUE(chair()->IsAvailable());
  EXPECT_FALSE(chair()->IsDirty());
  EXPECT_TRUE(Level().TutorialWasTold(15));
}

}  // namespace
}  // namespace StationTests
