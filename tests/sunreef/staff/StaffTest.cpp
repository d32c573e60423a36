// The staff: commands taken in order, items carried on the tray, the timing of the work at each
// station, the idle hint, upgrades, and never waiting for ever at a station.
#include <gtest/gtest.h>

#include "kiv/core/display/Bitmap.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/SRMessages.h"
#include "sunreef/staff/SREmployeeStates.h"
#include "sunreef/stations/SRStationItem.h"
#include "sunreef/stations/SRStationItemStates.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/stations/SRStationServiceStates.h"
#include "sunreef/stations/SRUpgrades.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// Builds one item station at y = 150 with a 200 ms delivery, room for three commands and a reach
// point 30 below its origin.
std::string ItemStation(const std::string& type, const std::string& name, int x, const std::string& item) {
  return type + "{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) + ", y = 150 }, item = '" + item +
         "', deliveryTime = 200, maxCommands = 3, reachPoint = { x = 0, y = 30 } },";
}
// Two drink stations at x 200 and 400, each making a different item.
const std::string kBars = ItemStation("DaiquiriStation", "bar", 200, "DaiquiriItem") +
                          ItemStation("CubaLibreStation", "bar2", 400, "CubaLibreItem");
// A one-seat chair serving Daiquiri with upgrade 4 at level 1; the delivery test gives that
// level's multiplier in its globals.
const std::string kChair =
    "ClubChair{ name = 'chair', transformMatrix = { x = 300, y = 250 }, service = { 'Daiquiri' }, capacity = 1,"
    " maxCommands = 2, reachPoint = { x = 0, y = 30 }, upgradeID = 4, upgradeLevel = 1 },";
// Waiter at x 600, to the right of both bars, with room for two items.
const std::string kWaiter =
    "Waiter{ name = 'waiter', transformMatrix = { x = 600, y = 300 }, speed = 400, maxItems = 2,"
    " image = 'ui/buttons/small_up.png' },";

class StaffTest : public StationFixture, public ::testing::Test {
 protected:
  SREmployee* waiter() { return Find<SREmployee>("waiter"); }
  void Click(const std::string& station) { Send(0, Find<TM::TMStation>(station)->GetId(), TM::MSG_STATION_CLICKED); }
  // Idle means the checking state, where the waiter is at home with no work.
  bool Idle() { return waiter()->IsInState<SREmployeeStateChecking>(); }
};

TEST_F(StaffTest, CommandsAreWorkedInOrderAndRepeatsAtOneStationFollowEachOther) {
  std::string waiter = kWaiter;
  // 12 is the length of "maxItems = 2". Raising it to three lets all three items fit on the tray
  // at once.
  waiter.replace(waiter.find("maxItems = 2"), 12, "maxItems = 3");
  BuildStations("", kBars + waiter);
  StartPlay();
  Click("bar");
  Click("bar2");
  Click("bar");
  auto* bar = Find<TM::TMStation>("bar");
  auto* bar2 = Find<TM::TMStation>("bar2");
  // The repeat joins the commands right after the first.
  EXPECT_EQ(this->waiter()->GetCommands(), (std::vector<TM::TMStation*>{bar, bar, bar2}));
  std::vector<TM::TMStation*> collectedAt;
  bool wasWaiting = false, wentHome = false;
  // collectedAt records the current command each time the waiter starts waiting for an item.
  // wentHome turns true if it is idle between the first and the third collection.
  ASSERT_TRUE(RunFor([&] {
    bool waiting = this->waiter()->IsInState<SREmployeeStateWaitingItem>();
    if (waiting && !wasWaiting) collectedAt.push_back(this->waiter()->GetCurrentCommand());
    wasWaiting = waiting;
    wentHome = wentHome || (Idle() && !collectedAt.empty() && collectedAt.size() < 3);
    return collectedAt.size() == 3 && Idle();
  }));
  EXPECT_EQ(collectedAt, (std::vector<TM::TMStation*>{bar, bar, bar2}));
  EXPECT_FALSE(wentHome);  // from one command to the next without going home
  EXPECT_EQ(this->waiter()->CountItems(), 3);
}

TEST_F(StaffTest, AnEmployeeCarriesItsItemsOnATrayThatFollowsItsWalk) {
  BuildStations("", kBars + kWaiter);
  StartPlay();
  Click("bar");
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateWalkingBack>(); }));
  ASSERT_EQ(waiter()->CountItems(), 1);
  Frame();
  // Home lies to the right: the mirrored side walk with the tray on the right.
  EXPECT_EQ(waiter()->GetAnimation(), "Side_Tray");
  // A negative a in the draw matrix means the picture is mirrored; it turns positive again once
  // the waiter is idle at home.
  EXPECT_LT(waiter()->GetPicture()->DrawSpec().matrix.a, 0);
  // While walking with the tray, the item container sits at (28, -82); idle at home it moves to x
  // 35.
  EXPECT_FLOAT_EQ(waiter()->GetItemContainer()->GetPosition().x, 28);
  EXPECT_FLOAT_EQ(waiter()->GetItemContainer()->GetPosition().y, -82);
  ASSERT_TRUE(RunFor([&] { return Idle(); }));
  EXPECT_EQ(waiter()->GetAnimation(), "Idle_Tray");
  EXPECT_FLOAT_EQ(waiter()->GetItemContainer()->GetPosition().x, 35);
  EXPECT_GT(waiter()->GetPicture()->DrawSpec().matrix.a, 0);
}

TEST_F(StaffTest, ADeliveryTakesTheOrdersTimeTimesTheChairsMultiplier) {
  // The order's 800 ms delivery time times the chair's 0.5 multiplier gives a 400 ms delivery.
  BuildStations("DaiquiriStyle = { price = 10, consumeTime = 1500, deliveryTime = 800, deliveryItem = 'DaiquiriItem' }"
                " ClubChairUpgrades = { {}, { deliveryTimeMultiplier = 0.5 } }",
                kBars + kChair + kWaiter);
  StartPlay();
  SRTestGuest* guest = SpawnGuest("SRTestGuest", {100, 100});
  auto* chair = Find<SRStationService>("chair");
  ASSERT_TRUE(RunFor([&] { return chair->IsInState<SRStationServiceStateOccupied>(); }));
  Click("bar");
  Click("chair");
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateDelivering>(); }));
  // The delivery is timed from the first frame in which the waiter is seen delivering.
  int startedAt = Level().Now();
  EXPECT_EQ(guest->served, 1);
  EXPECT_EQ(waiter()->CountItems(), 0);
  EXPECT_EQ(waiter()->GetAnimation(), "Working_Tray");  // it came with the drink
  ASSERT_TRUE(RunFor([&] { return !waiter()->IsInState<SREmployeeStateDelivering>(); }));
  // More than 400 ms must have passed but less than one further 16 ms frame, 401 to 416 ms.
  EXPECT_GE(Level().Now() - startedAt, 401);
  EXPECT_LT(Level().Now() - startedAt, 401 + 16);
  EXPECT_TRUE(Level().TutorialWasTold(13));
}

TEST_F(StaffTest, AnEmployeeIdleForTenSecondsAsksForTheIdleHint) {
  BuildStations("", kBars + kWaiter);
  StartPlay();
  Frames(600);  // 9.6 s
  EXPECT_FALSE(Level().IsIdleHintShown());
  // 30 more frames bring the idle time to 630 frames, past ten seconds.
  Frames(30);
  EXPECT_TRUE(Level().IsIdleHintShown());
  Click("bar");
  // One frame after the click, the hint must be gone again.
  Frame();
  EXPECT_FALSE(Level().IsIdleHintShown());
  EXPECT_TRUE(Level().TutorialWasTold(16));
}

// Mended: an employee at a station that never answered, or waiting for an item that never came,
// stayed there for ever.
TEST_F(StaffTest, AnEmployeeNeverWaitsForEverAtAStation) {
  BuildStations("", kBars + kWaiter);
  StartPlay();
  auto* bar = Find<SRStationItem>("bar");

  // The item it was to collect is gone when the hand-over comes: it walks back with a free hand.
  Click("bar");
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateWaitingItem>(); }));
  // The pending item is removed while the waiter waits for it, so the hand-over finds nothing to
  // collect.
  waiter()->TakeAnyPendingItem();
  ASSERT_TRUE(RunFor([&] { return Idle(); }));
  EXPECT_EQ(waiter()->CountItems(), 0);
  // The first tray slot must be empty again, not left reserved for the vanished item.
  EXPECT_EQ(waiter()->GetSlotState(0), TM::TMCharacter::kSlotEmpty);

  // A station that does not answer (its upgrade screen is open) is given up after a while.
  Click("bar");
  ASSERT_TRUE(RunFor([&] { return waiter()->IsInState<SREmployeeStateWalkingServicePoint>(); }));
  // The bar is put into its upgrading state while the waiter walks to it, so it never answers the
  // waiter.
  bar->ChangeState<SRStationItemStateUpgrading>();
  int from = Level().Now();
  // The run is allowed up to 40 000 ms, and the waiter must give up only after nearly
  // kStationAnswerLimitMs. Afterwards the bar has no command and no marker left.
  ASSERT_TRUE(RunFor([&] { return Idle(); }, 40000));
  EXPECT_GT(Level().Now() - from, SREmployee::kStationAnswerLimitMs - 1000);
  EXPECT_EQ(bar->GetCommandCount(), 0);
  EXPECT_TRUE(Level().MarkersOf(*bar).empty());
}

TEST_F(StaffTest, StaffUpgradesComeFromTheProgressAndAreBoughtWithPoints) {
  // The stored progress level 1 takes precedence over the upgradeLevel 0 in the waiter's own
  // entry. Speed 150 and two items are expected, not the entry's 400 and one.
  progress.SetUpgradeLevel(40, 1);
  BuildStations("WaiterUpgrades = { { upgradeCost = 300 }, { speed = 150, maxItems = 2, upgradeCost = 500 },"
                " { speed = 220, maxItems = 3 } }",
                "Waiter{ name = 'waiter', transformMatrix = { x = 600, y = 300 }, speed = 400, maxItems = 1,"
                " upgradeID = 40, upgradeLevel = 0, maxUpgradeLevel = 2 },"
                "Waiter2{ name = 'trainee', transformMatrix = { x = 700, y = 300 }, upgradeID = 41, upgradeLevel = 0 },"
                "ClubRadio{ name = 'radio', upgradeID = 20, upgradeLevel = 1 },",
                "");
  Lua("ClubRadioUpgrades = { {}, { extraSpeed = 10 } }");
  EXPECT_FLOAT_EQ(waiter()->GetSpeed(), 150);
  EXPECT_EQ(waiter()->GetMaxItems(), 2);
  Level().AddExtraSpeed(10);
  // 500 points, exactly the upgradeCost of the entry holding speed 150. The purchase is expected
  // to report spending 500.
  Level().SetUpgradePoints(500);
  OpenUpgradeScreen();
  EXPECT_FALSE(Find<SREmployee>("trainee")->IsVisible());  // not hired yet
  EXPECT_TRUE(waiter()->IsVisible());

  Send(0, waiter()->GetId(), TM::MSG_CHARACTER_RELEASED);
  ASSERT_EQ(Level().dialogs.size(), 1u);
  EXPECT_EQ(Level().dialogs[0].second, SRUpgrades::ConfirmParameters(waiter()->GetId(), false));
  // rfind(..., 0) is a starts-with test: no confirm parameter name may start with "no".
  for (const auto& [name, text] : Level().dialogs[0].second) EXPECT_NE(name.rfind("no", 0), 0u) << name;
  // Buying moves the waiter from level 1 to 2, which brings three items, and writes level 2 back
  // to the progress.
  Send(0, waiter()->GetId(), MSG_BUY_NEXT_UPGRADE);
  EXPECT_EQ(waiter()->GetUpgradeLevel(), 2);
  EXPECT_EQ(waiter()->GetMaxItems(), 3);
  EXPECT_EQ(Level().Received(MSG_STAFF_UPGRADE_BOUGHT), std::vector<int64_t>{500});
  EXPECT_EQ(progress.GetUpgradeLevel(40), 2);

  StartPlay();
  // 230 is the 220 of the level 2 entry plus 10 extra speed.
  EXPECT_FLOAT_EQ(waiter()->GetSpeed(), 230);  // the decorations' staff speed on top
  EXPECT_TRUE(Find<SREmployee>("trainee")->IsVisible());
  EXPECT_TRUE(waiter()->IsInState<SREmployeeStateChecking>());
}

}  // namespace
}  // namespace StationTests
