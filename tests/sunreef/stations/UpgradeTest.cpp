// Upgrade levels of stations: taken from the player's progress (or the level script), described by
// the "<TypeName>Upgrades" tables, bought with points on the upgrade screen.
#include <gtest/gtest.h>

#include "kiv/timemanagement/TMGoal.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/stations/SRStationServiceStates.h"
#include "sunreef/stations/SRUpgrades.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

const char* const kChairUpgrades =
    "ClubChairUpgrades = {"
    "  { upgradeCost = 100, image = 'ui/buttons/small_up.png', tipBonus = 0 },"
    "  { upgradeCost = 250, image = 'ui/buttons/small_over.png', previewImage = 'ui/buttons/small_down.png',"
    "    buttonImage = 'ui/buttons/small_up.png', tipBonus = 2 },"
    "  { upgradeCost = 400, image = 'ui/buttons/medium_up.png', tipBonus = 4, cleanupTime = 900 },"
    "  { upgradeCost = 0, image = 'ui/buttons/large_up.png', tipBonus = 6 } }";

std::string Chair(const std::string& keys) {
  return "ClubChair{ name = 'chair', transformMatrix = { x = 200, y = 200 }, service = { 'Daiquiri' }, capacity = 1,"
         " upgradeID = 7, " + keys + " },";
}

class UpgradeTest : public StationFixture, public ::testing::Test {
 protected:
  SRStationService* chair() { return Find<SRStationService>("chair"); }
  TM::TMUpgradeTag& tag() { return *chair()->GetUpgradeTag(); }
  void ToChair(int message) { Send(0, chair()->GetId(), message); }
};

TEST_F(UpgradeTest, TheLevelComesFromTheProgressElseFromTheScriptCappedByTheMaximum) {
  struct Case {
    int stored;        // -1: nothing stored
    const char* keys;  // the chair's own keys
    int level;         // the level it gets, and the progress keeps
  } cases[] = {
      {-1, "upgradeLevel = 1, maxUpgradeLevel = 3", 1},
      {2, "upgradeLevel = 1, maxUpgradeLevel = 3", 2},
      {3, "upgradeLevel = 1, maxUpgradeLevel = 2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    progress.Reset();
    if (c.stored >= 0) progress.SetUpgradeLevel(7, c.stored);
    BuildStations(kChairUpgrades, Chair(c.keys));
    EXPECT_EQ(chair()->GetUpgradeLevel(), c.level);
    EXPECT_EQ(progress.GetUpgradeLevel(7), c.level);
    EXPECT_EQ(chair()->GetTipBonus(), 2 * c.level);
    EXPECT_EQ(tag().GetCost(), c.level == 1 ? 250 : 400);
  }
  // Without a table for its type a chair stays outside the upgrade system.
  progress.Reset();
  BuildStations("ClubChairUpgrades = nil", Chair("upgradeLevel = 1, image = 'ui/buttons/small_up.png'"));
  EXPECT_EQ(chair()->GetUpgradeLevel(), -1);
  EXPECT_TRUE(chair()->IsAvailable());
}

TEST_F(UpgradeTest, ALevelIsBoughtWithPointsThroughTheConfirmation) {
  BuildStations(std::string(kChairUpgrades) + " ", Chair("upgradeLevel = 1, maxUpgradeLevel = 3"),
                "goals = { { type = 11, condition = -1 }, { type = 11, condition = 3 } }");
  Level().SetUpgradePoints(250);
  OpenUpgradeScreen();
  ASSERT_TRUE(chair()->IsInState<SRStationServiceStateUpgrading>());

  ToChair(TM::MSG_STATION_MOUSE_RELEASED);
  ASSERT_EQ(Level().dialogs.size(), 1u);
  EXPECT_EQ(Level().dialogs[0].first, SRUpgrades::kConfirmDialog);
  std::string id = std::to_string(chair()->GetId());
  const SRUpgrades::DialogParameters expected = {{"title", "Upgrade_Confirm_Title"}, {"body", "Upgrade_Confirm"},
                                                 {"name", "stUpgrade"}, {"yesTo", id}, {"yesMessage", "3011"},
                                                 {"noTo", id}, {"noMessage", "4"}};
  EXPECT_EQ(Level().dialogs[0].second, expected);

  ToChair(MSG_BUY_NEXT_UPGRADE);  // "yes"
  EXPECT_EQ(chair()->GetUpgradeLevel(), 2);
  EXPECT_EQ(Level().Received(MSG_STATION_UPGRADE_BOUGHT), std::vector<int64_t>{250});  // the price of this level
  EXPECT_EQ(Level().GetUpgradePoints(), 0);
  EXPECT_EQ(progress.GetUpgradeLevel(7), 2);
  EXPECT_EQ(chair()->GetCleanupTime(), 900);
  EXPECT_EQ(Level().GetGoals()[0].progress, 1);  // any level counts
  EXPECT_EQ(Level().GetGoals()[1].progress, 0);  // only level 3 counts

  // With too few points the refusal opens and nothing is bought.
  ToChair(TM::MSG_STATION_MOUSE_RELEASED);
  EXPECT_EQ(Level().dialogs.back().first, SRUpgrades::kRefusalDialog);
  ToChair(MSG_BUY_NEXT_UPGRADE);
  EXPECT_EQ(chair()->GetUpgradeLevel(), 2);

  ToChair(MSG_PLAY_STARTS);
  EXPECT_TRUE(chair()->IsInState<SRStationServiceStateNormal>());
}

TEST_F(UpgradeTest, TheLastLevelOffersNothingAndAnUnlimitedStationStopsAtItsTable) {
  struct Case {
    const char* keys;
    int buyable;  // levels that can still be bought
  } cases[] = {
      {"upgradeLevel = 2, maxUpgradeLevel = 2", 0},
      // Mended: a negative maximum means no limit, which made every level "not below" it and so
      // nothing could ever be bought.
      {"upgradeLevel = 1, maxUpgradeLevel = -1", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    progress.Reset();
    BuildStations(kChairUpgrades, Chair(c.keys));
    Level().SetUpgradePoints(100000);
    OpenUpgradeScreen();
    int from = chair()->GetUpgradeLevel();
    for (int i = 0; i < 4; ++i) {
      ToChair(TM::MSG_STATION_MOUSE_RELEASED);
      ToChair(MSG_BUY_NEXT_UPGRADE);
    }
    EXPECT_EQ(chair()->GetUpgradeLevel() - from, c.buyable);
    EXPECT_EQ(Level().dialogs.size(), static_cast<size_t>(c.buyable));
    EXPECT_FALSE(chair()->HasNextUpgrade());
  }
}

TEST_F(UpgradeTest, ThePreviewShowsWhileThePointerIsOverAndNoTakesItAway) {
  BuildStations(kChairUpgrades, Chair("upgradeLevel = 1, maxUpgradeLevel = 3"));
  OpenUpgradeScreen();
  ASSERT_TRUE(tag().IsButtonShown());
  ToChair(TM::MSG_STATION_POINTER_ENTER);
  EXPECT_TRUE(Level().previewShown);
  ToChair(TM::MSG_STATION_POINTER_LEAVE);  // also the dialog's "no"
  EXPECT_FALSE(Level().previewShown);
}

}  // namespace
}  // namespace StationTests
