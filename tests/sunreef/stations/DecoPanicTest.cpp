// Decorations (their bonuses add up in the level), the instruments (a bonus, then a cool-down
// during which no instrument plays) and the garbage can.
#include <gtest/gtest.h>

#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRStationDeco.h"
#include "sunreef/stations/SRStationGarbageCan.h"
#include "sunreef/stations/SRStationPanicButton.h"
#include "sunreef/stations/SRStationPanicButtonStates.h"
#include "sunreef/stations/SRStationServiceStates.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// Combines StationFixture, which supplies the BuildStations, StartPlay, Send, Find, Level and
// RunFor helpers used below, with gtest's Test so that each TEST_F gets a freshly built fixture.
class DecoPanicTest : public StationFixture, public ::testing::Test {
 protected:
  // Looks the station up by name as a TM::TMStation and sends it MSG_STATION_CLICKED with sender
  // 0, so one helper can click any station type.
  void Click(const std::string& station) { Send(0, Find<TM::TMStation>(station)->GetId(), TM::MSG_STATION_CLICKED); }
};

TEST_F(DecoPanicTest, DecorationBonusesAddUpInTheLevel) {
  BuildStations("ClubRadioUpgrades = { {}, { extraPatience = 0.2, extraMoney = 3, extraSpeed = 5 }, { extraPatience = 0.5 } }",
                "ClubRadio{ name = 'radio', upgradeID = 20, upgradeLevel = 1, maxUpgradeLevel = 2 },"
                "ClubRadio{ name = 'radio2', upgradeID = 21, upgradeLevel = 1, maxUpgradeLevel = 2 },");
  // Each radio is at upgradeLevel 1, whose values are the second table entry. Two radios give 2 ×
  // 0.2 = 0.4 patience, 2 × 3 = 6 money and 2 × 5 = 10 speed.
  EXPECT_FLOAT_EQ(Level().GetExtraPatience(), 0.4f);
  EXPECT_EQ(Level().GetExtraMoney(), 6);
  EXPECT_FLOAT_EQ(Level().GetExtraSpeed(), 10);
  // Buying level 2 adds its values on top for the rest of this level.
  Level().SetUpgradePoints(1000);
  OpenUpgradeScreen();
  Send(0, Find<SRStationDeco>("radio")->GetId(), MSG_BUY_NEXT_UPGRADE);
  // Only 'radio' goes to level 2, whose entry carries just extraPatience = 0.5. The result is 0.4
  // + 0.5 = 0.9, so the level-1 patience of both radios is still counted.
  EXPECT_FLOAT_EQ(Level().GetExtraPatience(), 0.9f);
}

TEST_F(DecoPanicTest, AnInstrumentRunsItsBonusThenACoolDownDuringWhichNoInstrumentPlays) {
  BuildStations("ClubDrumsUpgrades = { {}, { activeTime = 1000, money = 5, patience = 0.5, speed = 20, stars = 1 } }"
                " SRTestGuestStyle = { speed = 400, initialPatience = 3, patienceReductionTime = 60, service = { 'Daiquiri' } }",
                "ClubDrums{ name = 'drums', upgradeID = 30, upgradeLevel = 1 },"
                "ClubMarimba{ name = 'marimba' },"
                "ClubChair{ name = 'chair', transformMatrix = { x = 200, y = 200 }, service = { 'Daiquiri' }, capacity = 1 },"
                "Waiter{ name = 'waiter', transformMatrix = { x = 300, y = 300 }, speed = 100, maxItems = 2 },");
  StartPlay();
  auto* drums = Find<SRStationPanicButton>("drums");
  auto* marimba = Find<SRStationPanicButton>("marimba");
  auto* waiter = Find<SREmployee>("waiter");
  // The marimba is given no upgradeID or upgradeLevel, so both of its times are the class
  // constants rather than values from a table.
  EXPECT_EQ(marimba->GetActiveTime(), SRStationPanicButton::kInitialActiveTimeMs);
  // Mended: an instrument without an upgrade level had no cool-down time at all.
  EXPECT_EQ(marimba->GetCooldownTime(), SRStationPanicButton::kDefaultCooldownTimeMs);
  SRTestGuest* guest = SpawnGuest("SRTestGuest", {100, 100});
  // The patience baseline is taken only once the guest sits in the chair, so the later comparisons
  // measure the drums' patience = 0.5 and nothing else.
  ASSERT_TRUE(RunFor([&] { return Find<SRStationService>("chair")->IsInState<SRStationServiceStateOccupied>(); }));
  float patience = guest->GetPatienceTimeMultiplier();

  Click("drums");
  ASSERT_TRUE(drums->IsInState<SRStationPanicButtonStateWorking>());
  EXPECT_TRUE(Level().IsPanicBonusRunning());
  EXPECT_EQ(Level().GetPanicMoney(), 5);
  // The drums' speed = 20 turns the waiter's configured 100 into 120, and the speed goes back to
  // 100 when the bonus ends.
  EXPECT_FLOAT_EQ(waiter->GetSpeed(), 120);
  EXPECT_TRUE(waiter->IsPanic());
  EXPECT_EQ(guest->GetHearts(), 4u);
  EXPECT_FLOAT_EQ(guest->GetPatienceTimeMultiplier(), patience + 0.5f);
  EXPECT_TRUE(Level().TutorialWasTold(11));

  Click("marimba");  // the bonus runs: nothing happens
  EXPECT_TRUE(marimba->IsInState<SRStationPanicButtonStateNormal>());
  EXPECT_EQ(Level().Received(MSG_PANIC_BONUS_START).size(), 1u);

  int startedAt = Level().Now();
  // The drums' activeTime is 1000 ms. The bounds accept the switch to cool-down at most 16 ms
  // after it, and by then money, speed, panic flag and patience are back to their values before
  // the click.
  ASSERT_TRUE(RunFor([&] { return drums->IsInState<SRStationPanicButtonStateCooldown>(); }));
  EXPECT_GT(Level().Now() - startedAt, 1000);
  EXPECT_LE(Level().Now() - startedAt, 1016);
  EXPECT_EQ(Level().GetPanicMoney(), 0);
  EXPECT_FLOAT_EQ(waiter->GetSpeed(), 100);
  EXPECT_FALSE(waiter->IsPanic());
  EXPECT_FLOAT_EQ(guest->GetPatienceTimeMultiplier(), patience);
  // The level still reports the bonus as running during the cool-down, and the marimba click that
  // follows is refused just as it was during the bonus.
  EXPECT_TRUE(Level().IsPanicBonusRunning());

  Click("marimba");  // the cool-down runs: nothing happens either
  EXPECT_TRUE(marimba->IsInState<SRStationPanicButtonStateNormal>());
  int coolingFrom = Level().Now();
  ASSERT_TRUE(RunFor([&] { return drums->IsInState<SRStationPanicButtonStateNormal>(); }));
  // The drums' upgrade entry sets no cool-down time, so their cool-down lasts at least the default
  // constant.
  EXPECT_GT(Level().Now() - coolingFrom, SRStationPanicButton::kDefaultCooldownTimeMs);
  EXPECT_FALSE(Level().IsPanicBonusRunning());
  // One MSG_PANIC_COOLDOWN_OVER marks the end of the cool-down. Only after it does a marimba click
  // switch that instrument to working.
  EXPECT_EQ(Level().Received(MSG_PANIC_COOLDOWN_OVER).size(), 1u);
  Click("marimba");
  EXPECT_TRUE(marimba->IsInState<SRStationPanicButtonStateWorking>());
}

TEST_F(DecoPanicTest, TheGarbageCanTakesAClickOnlyForItemsNobodyReserved) {
  // The script sets maxCommands = 4, yet the can later reports a limit of 1, so its command limit
  // does not come from this value.
  BuildStations("", "GarbageCanStation{ name = 'can', transformMatrix = { x = 500, y = 300 }, maxCommands = 4 },"
                    "Waiter{ name = 'waiter', transformMatrix = { x = 300, y = 300 }, speed = 300, maxItems = 2 },");
  auto* can = Find<SRStationGarbageCan>("can");
  // The can reports itself disabled until StartPlay and enabled afterwards.
  EXPECT_FALSE(can->IsEnabled());
  StartPlay();
  EXPECT_TRUE(can->IsEnabled());
  EXPECT_EQ(can->GetMaxCommands(), 1);
  Click("can");  // nothing to throw away
  EXPECT_EQ(can->GetCommandCount(), 0);
  auto* waiter = Find<SREmployee>("waiter");
  auto* item = static_cast<TM::TMItem*>(TM::CreateFromStyle("DaiquiriItem", "DaiquiriItemStyle", nullptr));
  waiter->AddItem(item);
  // 12345 is an arbitrary owner id. While the item is reserved, the can's click takes no command.
  item->Reserve(12345);
  Click("can");  // only an item reserved for a guest
  EXPECT_EQ(can->GetCommandCount(), 0);
  item->Release();
  Click("can");
  // After Release the same item is free, so the click is taken and the waiter carries it off. The
  // level then hears one MSG_ITEMS_THROWN_AWAY whose payload is one kDiscardCost for the single
  // item.
  EXPECT_EQ(can->GetCommandCount(), 1);
  ASSERT_TRUE(RunFor([&] { return waiter->CountItems() == 0; }));
  EXPECT_EQ(Level().Received(TM::MSG_ITEMS_THROWN_AWAY), std::vector<int64_t>{TM::TMEmployee::kDiscardCost});
}

}  // namespace
}  // namespace StationTests
