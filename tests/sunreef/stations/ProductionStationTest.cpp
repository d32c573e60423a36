// Item, cooking and combination stations: each through its states, the hand-over to the employee
// given the command, and command counts that come back down.
#include <gtest/gtest.h>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMCommandMarker.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/staff/SREmployeeStates.h"
#include "sunreef/stations/SRStationCombination.h"
#include "sunreef/stations/SRStationCombinationStates.h"
#include "sunreef/stations/SRStationCooking.h"
#include "sunreef/stations/SRStationCookingStates.h"
#include "sunreef/stations/SRStationGarbageCan.h"
#include "sunreef/stations/SRStationItem.h"
#include "sunreef/stations/SRStationItemStates.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// An item station that hands over its Daiquiri with no delivery delay and accepts one command at a
// time.
const std::string kBar =
    "DaiquiriStation{ name = 'bar', transformMatrix = { x = 400, y = 150 }, item = 'DaiquiriItem', deliveryTime = 0,"
    " maxCommands = 1, reachPoint = { x = 0, y = 30 } },";
// A kitchen that cooks for 1000 ms and holds three dishes. Its barY = -60 is the offset that the
// bar-position check subtracts.
const std::string kKitchen =
    "ClubCookingStation{ name = 'kitchen', transformMatrix = { x = 200, y = 150 }, item = 'ClubCookingItem',"
    " workingTime = 1000, deliveryTime = 200, itemCapacity = 3, reachPoint = { x = 0, y = 30 },"
    " barBack = 'ui/buttons/small_up.png', barFront = 'ui/buttons/small_up.png', barX = 10, barY = -60 },";
// Three ingredient names are listed, but only the first two are used as ingredients.
const std::string kBlender =
    "ClubCombinationStation{ name = 'blender', transformMatrix = { x = 600, y = 150 }, item = 'ClubCombinationItem',"
    " itemReceived = { 'DaiquiriItem', 'CubaLibreItem', 'MargaritaItem' }, deliveryTime = 300,"
    " reachPoint = { x = 0, y = 30 } },";
const std::string kCan = "GarbageCanStation{ name = 'can', transformMatrix = { x = 700, y = 400 } },";
// Places a waiter on the row y = 320 at the given x with speed 400. maxItems, 2 unless given, sets
// how many items the waiter can carry.
std::string Waiter(const std::string& name, int x, int maxItems = 2) {
  return "Waiter{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) +
         ", y = 320 }, speed = 400, maxItems = " + std::to_string(maxItems) + " },";
}

// A kitchen that remembers every animation it plays (several may play within one frame).
class RecordingKitchen : public SRStationCooking {
 public:
  // Records the name before forwarding to the base class, so played keeps every animation in call
  // order.
  void PlayAnimation(const std::string& name) override {
    played.push_back(name);
    SRStationCooking::PlayAnimation(name);
  }
  // Cleared by the test just before the part it checks.
  std::vector<std::string> played;
};

class ProductionStationTest : public StationFixture, public ::testing::Test {
 protected:
  SREmployee* waiter(const std::string& name = "waiter") { return Find<SREmployee>(name); }
  void Click(const std::string& station) { Send(0, Find<TM::TMStation>(station)->GetId(), TM::MSG_STATION_CLICKED); }
  // Creates an item from the style named type + "Style", puts it straight into the employee's
  // hands without any station, and returns it so the test can check its reservation.
  TM::TMItem* Give(SREmployee* employee, const std::string& type) {
    auto* item = static_cast<TM::TMItem*>(TM::CreateFromStyle(type, type + "Style", nullptr));
    employee->AddItem(item);
    return item;
  }
  // An employee in SREmployeeStateChecking counts as idle for the RunFor conditions.
  bool Idle(SREmployee* employee) { return employee->IsInState<SREmployeeStateChecking>(); }
};

TEST_F(ProductionStationTest, AnItemStationHandsItsItemOverOneMillisecondAfterTheEmployeeArrives) {
  BuildStations("", kBar + Waiter("waiter", 300));
  StartPlay();
  auto* bar = Find<SRStationItem>("bar");
  Click("bar");
  EXPECT_TRUE(Level().TutorialWasTold(11));
  // With deliveryTime 0, the station enters delivering when the waiter arrives and is normal
  // again, item handed over, within 16 ms.
  ASSERT_TRUE(RunFor([&] { return bar->IsInState<SRStationItemStateDelivering>(); }));
  EXPECT_EQ(bar->GetAnimation(), "DeliveringItem");
  EXPECT_TRUE(waiter()->IsInState<SREmployeeStateWaitingItem>());
  int arrivedAt = Level().Now();
  ASSERT_TRUE(RunFor([&] { return bar->IsInState<SRStationItemStateNormal>(); }));
  EXPECT_LE(Level().Now() - arrivedAt, 16);
  EXPECT_EQ(waiter()->CountItems(), 1);
  EXPECT_EQ(waiter()->GetItem(0)->GetScriptTypeName(), "DaiquiriItem");
  EXPECT_TRUE(Level().TutorialWasTold(12));
  EXPECT_TRUE(waiter()->IsInState<SREmployeeStateWalkingBack>());
}

// Mended: items went to the first employee registered while another employee was given the
// command, which then waited at the station for ever.
TEST_F(ProductionStationTest, TheItemGoesToTheEmployeeGivenTheCommand) {
  // 'far' is registered first, but 'near' is closer (x 900 and 450 against the bar's 400). The
  // command and the pending item must both be with 'near'.
  BuildStations("", kBar + Waiter("far", 900) + Waiter("near", 450));
  StartPlay();
  Click("bar");
  ASSERT_EQ(waiter("near")->GetCommands().size(), 1u);
  EXPECT_TRUE(waiter("far")->GetPendingItems().empty());
  ASSERT_EQ(waiter("near")->GetPendingItems().size(), 1u);
  ASSERT_TRUE(RunFor([&] { return waiter("near")->CountItems() == 1 && Idle(waiter("near")); }));
  EXPECT_EQ(waiter("far")->CountItems(), 0);
}

// Mended: removing an employee's marker at a production station or the garbage can did not lower
// its command count, so after maxCommands commands it took no more clicks.
TEST_F(ProductionStationTest, EveryFinishedCommandLetsTheStationTakeClicksAgain) {
  BuildStations("", kBar + kKitchen + kCan + Waiter("waiter", 300, 3));
  StartPlay();
  struct Case {
    const char* station;
    std::function<bool()> done;
  };
  auto* kitchen = Find<SRStationCooking>("kitchen");
  // Two bar clicks fill two hands, the can click throws both away, one more bar click follows, and
  // then the kitchen set-up. After each step the station's count must go from 1 back to 0, and the
  // station must accept the next click.
  for (const Case& c : {Case{"bar", [&] { return waiter()->CountItems() == 1 && Idle(waiter()); }},
                        Case{"bar", [&] { return waiter()->CountItems() == 2 && Idle(waiter()); }},
                        Case{"can", [&] { return waiter()->CountItems() == 0 && Idle(waiter()); }},
                        Case{"bar", [&] { return waiter()->CountItems() == 1 && Idle(waiter()); }},
                        Case{"kitchen", [&] { return kitchen->IsInState<SRStationCookingStateReady>() && Idle(waiter()); }}}) {
    SCOPED_TRACE(c.station);
    auto* station = Find<TM::TMStation>(c.station);
    ASSERT_TRUE(station->CanAcceptCommand());
    Click(c.station);
    EXPECT_EQ(station->GetCommandCount(), 1);
    ASSERT_TRUE(RunFor(c.done));
    EXPECT_EQ(station->GetCommandCount(), 0);
  }
  // Both Daiquiris go in one throw, so the level hears a single payload of 2 × kDiscardCost.
  EXPECT_EQ(Level().Received(TM::MSG_ITEMS_THROWN_AWAY), std::vector<int64_t>{2 * TM::TMEmployee::kDiscardCost});
}

TEST_F(ProductionStationTest, AKitchenIsSetUpCooksAndHandsOutItsDishesOneByOne) {
  // Registering before BuildStations makes 'ClubCookingStation' create a RecordingKitchen, which
  // the static_cast below depends on.
  KIV::Core::DisplayTypeRegistry::Instance().Register(
      "ClubCookingStation", [] { return static_cast<KIV::Core::DisplayObject*>(new RecordingKitchen()); }, Game().Script());
  BuildStations("", kKitchen + Waiter("waiter", 300, 3));
  StartPlay();
  auto* kitchen = static_cast<RecordingKitchen*>(Find<SRStationCooking>("kitchen"));
  EXPECT_EQ(kitchen->GetAnimation(), "Empty");
  Click("kitchen");
  EXPECT_FALSE(kitchen->CanAcceptCommand());  // one set-up at a time
  ASSERT_TRUE(RunFor([&] { return kitchen->IsInState<SRStationCookingStateWorking>(); }));
  EXPECT_TRUE(waiter()->IsInState<SREmployeeStateSettingUpCooking>());
  EXPECT_FALSE(kitchen->IsEnabled());  // clicks do not reach a kitchen that cooks
  EXPECT_TRUE(kitchen->GetBarFront()->IsVisible());
  int startedAt = Level().Now();

  // The filling grows from the bottom: after a quarter of the time a quarter of it shows.
  int width = 0, height = 0;
  kitchen->GetBarFront()->GetSourceImageSize(width, height);
  ASSERT_GT(height, 0);
  RunFor([&] { return Level().Now() - startedAt >= 250; });
  float progress = kitchen->GetProgress();
  EXPECT_NEAR(progress, 0.25f, 0.02f);
  // The expected y is half the image height times the unfilled share, minus 60 from barY. For a
  // height of 40 at progress 0.25 that is 0.5 × 40 × 0.75 − 60 = −45.
  EXPECT_NEAR(kitchen->GetBarFront()->GetPosition().y, 0.5f * height * (1 - progress) - 60, 0.01f);

  ASSERT_TRUE(RunFor([&] { return kitchen->IsInState<SRStationCookingStateReady>(); }));
  EXPECT_GE(Level().Now() - startedAt, 1000);
  // Ready3 matches the three dishes of itemCapacity = 3, and the command limit equals that
  // capacity.
  EXPECT_EQ(kitchen->GetAnimation(), "Ready3");
  EXPECT_EQ(kitchen->GetMaxCommands(), 3);
  EXPECT_TRUE(kitchen->IsEnabled());
  EXPECT_FALSE(kitchen->GetBarFront()->IsVisible());

  // There are four clicks but only three dishes, so the fourth is refused. All three dishes move
  // from available to reserved before any is handed out.
  for (int i = 0; i < 4; ++i) Click("kitchen");
  EXPECT_EQ(kitchen->GetCommandCount(), 3);
  EXPECT_EQ(kitchen->GetAvailableDishes(), 0);
  EXPECT_EQ(kitchen->GetReservedDishes(), 3);
  // Clearing here leaves only the hand-out animations: one Ready step per dish taken, then Empty.
  kitchen->played.clear();
  ASSERT_TRUE(RunFor([&] { return kitchen->IsInState<SRStationCookingStateEmpty>(); }));
  EXPECT_EQ(kitchen->played, (std::vector<std::string>{"Ready2", "Ready1", "Ready0", "Empty"}));
  ASSERT_TRUE(RunFor([&] { return Idle(waiter()); }));
  EXPECT_EQ(waiter()->CountItems(), 3);
  EXPECT_EQ(waiter()->GetItem(2)->GetScriptTypeName(), "ClubCookingItem");
}

TEST_F(ProductionStationTest, CancellingGivesPromisedDishesBack) {
  BuildStations("", kKitchen + Waiter("waiter", 300, 3));
  StartPlay();
  auto* kitchen = Find<SRStationCooking>("kitchen");
  // FillDishes and a direct state change skip the set-up and the cooking, so the test starts with
  // three dishes ready.
  kitchen->FillDishes();
  kitchen->ChangeState<SRStationCookingStateReady>();
  Click("kitchen");
  Click("kitchen");
  EXPECT_EQ(kitchen->GetAvailableDishes(), 1);
  EXPECT_EQ(kitchen->GetReservedDishes(), 2);
  // Cancelling returns both reserved dishes: 1 + 2 = 3 available, none reserved and no commands
  // left.
  Level().CancelAllCommands();
  EXPECT_EQ(kitchen->GetAvailableDishes(), 3);
  EXPECT_EQ(kitchen->GetReservedDishes(), 0);
  EXPECT_EQ(kitchen->GetCommandCount(), 0);
}

// Mended: the progress of a kitchen without a cooking time divided by zero.
TEST_F(ProductionStationTest, AKitchenWithoutCookingTimeIsCookedAtOnce) {
  std::string kitchen = kKitchen;
  // Replaces the 18 characters of "workingTime = 1000" and leaves the rest of kKitchen unchanged.
  kitchen.replace(kitchen.find("workingTime = 1000"), 18, "workingTime = 0");
  BuildStations("", kitchen + Waiter("waiter", 300));
  StartPlay();
  auto* stand = Find<SRStationCooking>("kitchen");
  Click("kitchen");
  ASSERT_TRUE(RunFor([&] { return stand->IsInState<SRStationCookingStateWorking>(); }));
  // UpdateProgress is called directly while the stand is working. With zero cooking time the
  // progress reads 1.0, and the stand must be ready within 100 ms.
  stand->UpdateProgress();
  EXPECT_FLOAT_EQ(stand->GetProgress(), 1.0f);
  ASSERT_TRUE(RunFor([&] { return stand->IsInState<SRStationCookingStateReady>(); }, 100));
}

TEST_F(ProductionStationTest, ACombinationTurnsTwoCarriedItemsIntoOne) {
  BuildStations("", kBlender + Waiter("waiter", 300, 2));
  StartPlay();
  auto* blender = Find<SRStationCombination>("blender");
  EXPECT_EQ(blender->GetIngredients()[1], "CubaLibreItem");  // the third name is not used
  TM::TMItem* daiquiri = Give(waiter(), "DaiquiriItem");
  // One ingredient is not enough. The blender accepts only once the waiter holds both the Daiquiri
  // and the Cuba Libre.
  EXPECT_FALSE(blender->CanAcceptCommand());
  TM::TMItem* cubaLibre = Give(waiter(), "CubaLibreItem");
  ASSERT_TRUE(blender->CanAcceptCommand());

  Click("blender");
  EXPECT_TRUE(daiquiri->IsReservedFor(blender->GetId()));
  EXPECT_TRUE(cubaLibre->IsReservedFor(blender->GetId()));
  ASSERT_EQ(waiter()->GetCommands().size(), 1u);
  ASSERT_TRUE(RunFor([&] { return blender->IsInState<SRStationCombinationStateDelivering>(); }));
  EXPECT_EQ(blender->GetAnimation(), "DeliveringItem");
  ASSERT_TRUE(RunFor([&] { return blender->IsInState<SRStationCombinationStateNormal>(); }));
  // Two ingredients go in and one ClubCombinationItem comes out, and the blender keeps no claimed
  // item afterwards.
  EXPECT_EQ(waiter()->CountItems(), 1);
  EXPECT_EQ(waiter()->GetItem(0)->GetScriptTypeName(), "ClubCombinationItem");
  EXPECT_EQ(blender->ClaimedCount(), 0u);
  EXPECT_TRUE(Level().TutorialWasTold(12));
}

// Ingredients split between two employees could never reach the station together: the click is
// refused rather than left waiting for ever with one of them locked in a hand.
TEST_F(ProductionStationTest, ACombinationRefusesIngredientsSplitBetweenStaff) {
  BuildStations("", kBlender + Waiter("first", 300) + Waiter("second", 500));
  StartPlay();
  auto* blender = Find<SRStationCombination>("blender");
  TM::TMItem* daiquiri = Give(waiter("first"), "DaiquiriItem");
  TM::TMItem* cubaLibre = Give(waiter("second"), "CubaLibreItem");
  // Each waiter holds only one ingredient, so CanAcceptCommand is false and the click leaves no
  // reservation, no pending click and no marker behind.
  EXPECT_FALSE(blender->CanAcceptCommand());
  Click("blender");
  EXPECT_FALSE(daiquiri->IsReserved());
  EXPECT_FALSE(cubaLibre->IsReserved());
  EXPECT_TRUE(Level().GetPendingClicks().empty());
  EXPECT_EQ(Level().MarkersOf(*blender).size(), 0u);

  // Once one of them carries both, the click is taken and reserves that employee's pair.
  TM::TMItem* secondDaiquiri = Give(waiter("second"), "DaiquiriItem");
  // 'second' now holds a Daiquiri and the Cuba Libre, so the click reserves that pair and leaves
  // the Daiquiri of 'first' free.
  ASSERT_TRUE(blender->CanAcceptCommand());
  Click("blender");
  EXPECT_TRUE(secondDaiquiri->IsReservedFor(blender->GetId()));
  EXPECT_TRUE(cubaLibre->IsReservedFor(blender->GetId()));
  EXPECT_FALSE(daiquiri->IsReserved());
}

TEST_F(ProductionStationTest, ACombinationClickReachesTheEmployeeCarryingBothIngredients) {
  BuildStations("", kBlender + Waiter("first", 300) + Waiter("second", 500));
  StartPlay();
  auto* blender = Find<SRStationCombination>("blender");
  TM::TMItem* daiquiri = Give(waiter("second"), "DaiquiriItem");
  TM::TMItem* cubaLibre = Give(waiter("second"), "CubaLibreItem");
  // Both ingredients are with 'second', who gets the command at once, so no click is left pending
  // and 'first' gets nothing.
  Click("blender");
  EXPECT_TRUE(daiquiri->IsReservedFor(blender->GetId()));
  EXPECT_TRUE(cubaLibre->IsReservedFor(blender->GetId()));
  EXPECT_TRUE(Level().GetPendingClicks().empty());
  ASSERT_EQ(waiter("second")->GetCommands().size(), 1u);
  ASSERT_TRUE(RunFor([&] { return waiter("second")->CountItems() == 1 && Idle(waiter("second")); }));
  EXPECT_EQ(waiter("second")->GetItem(0)->GetScriptTypeName(), "ClubCombinationItem");
  EXPECT_TRUE(waiter("first")->GetPendingItems().empty());
  EXPECT_EQ(blender->GetCommandCount(), 0);
}

TEST_F(ProductionStationTest, AnItemWhoseClickWaitsForAFreeHandIsNobodysIngredientYet) {
  BuildStations("", kBar + kBlender + Waiter("waiter", 300, 1));
  StartPlay();
  Give(waiter(), "CubaLibreItem");
  Click("bar");  // no free hand: the click waits and its Daiquiri is not earmarked for anyone
  // The waiter's single hand already holds a Cuba Libre, so the bar click is left pending. Its
  // Daiquiri does not count as carried, and the blender still cannot accept.
  ASSERT_EQ(Level().GetPendingClicks().size(), 1u);
  ASSERT_EQ(waiter()->GetPendingItems().size(), 1u);
  EXPECT_FALSE(Find<SRStationCombination>("blender")->CanAcceptCommand());
}

}  // namespace
}  // namespace StationTests
