// Clicks on stations become commands of the best employee, ordered by the command rules, shown by
// numbered markers; clicks no employee can take wait and are handed out later.
#include <gtest/gtest.h>

#include "kiv/timemanagement/TMCommandMarker.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {
namespace {

namespace TM = KIV::TimeManagement;

// Builds one chair entry for the level table: one Drink place, up to nine commands, the given
// priority and a mark point 40 above it.
std::string Chair(const std::string& name, int x, int y, int priority = 0) {
  return "TestChair{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) + ", y = " + std::to_string(y) +
         " }, service = { 'Drink' }, capacity = 1, maxCommands = 9, commandPriority = " + std::to_string(priority) +
         ", markPoint = { x = 0, y = -40 } },";
}

// With speed 0 a waiter never moves, so distances stay as placed; code picks the marker colour.
std::string Waiter(const std::string& name, int x, int y, int code) {
  return "TestWaiter{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) + ", y = " + std::to_string(y) +
         " }, speed = 0, maxItems = 2, code = " + std::to_string(code) + " },";
}

class DispatchTest : public testing::Test {
 protected:
  void Build(const std::string& children) {
    // Markers are 14 wide; code 0 gets red and code 1 blue.
    fixture.Build("", LevelTable(children, "markerOffset = 14, markerColors = { { 1, 0, 0, 1 }, { 0, 0, 1, 1 } }"));
  }
  TestChair* ChairNamed(const std::string& name) { return fixture.Find<TestChair>(name); }
  TestWaiter* WaiterNamed(const std::string& name) { return fixture.Find<TestWaiter>(name); }
  // A click is the MSG_STATION_CLICKED message sent to the chair's id.
  void Click(TestChair* chair) { fixture.Level().Send(0, 0, chair->GetId(), TM::MSG_STATION_CLICKED); }
  // The shown numbers of an employee's markers, in marker order.
  std::vector<std::string> Numbers(const TM::TMEmployee& employee) {
    std::vector<std::string> out;
    for (auto* marker : fixture.Level().MarkersOf(employee)) out.push_back(marker->GetShownText());
    return out;
  }
  LevelFixture fixture;
};

TEST_F(DispatchTest, TheNearestFreeEmployeeGetsTheCommand) {
  // "near" stands 50 from the chair and "far" 100, both idle.
  Build(Chair("c", 300, 300) + Waiter("far", 400, 300, 0) + Waiter("near", 350, 300, 1));
  Click(ChairNamed("c"));
  EXPECT_TRUE(WaiterNamed("near")->HasCommand(*ChairNamed("c")));
  EXPECT_FALSE(WaiterNamed("far")->HasCommand(*ChairNamed("c")));
  EXPECT_EQ(ChairNamed("c")->GetCommandCount(), 1);
  auto markers = fixture.Level().MarkersOf(*ChairNamed("c"));
  ASSERT_EQ(markers.size(), 1u);
  // A 14-wide marker centred on the mark point: x is 300 - 7 and y is 300 - 40 = 260.
  EXPECT_EQ(markers[0]->GetPosition(), (Lanternkit::TPoint{300 - 7, 260})) << "centred over the mark point";
}

TEST_F(DispatchTest, BusyEmployeesScoreTenThousandPerCommand) {
  // A has one queued command and a current one (20000 + distance); B is idle far away (15000).
  Build(Chair("a1", 0, 0) + Chair("a2", 10, 0) + Chair("target", 20, 0) + Waiter("A", 0, 0, 0) +
        Waiter("B", 15000, 0, 1));
  TestWaiter* a = WaiterNamed("A");
  a->AddCommand(*ChairNamed("a1"));
  a->AddCommand(*ChairNamed("a2"));
  // a1 becomes current and a2 stays queued, so A scores 20000 plus 20 and loses to B's 15000; the
  // lower score wins.
  a->PopNextCommand();
  EXPECT_EQ(fixture.Level().BestEmployee(*ChairNamed("target")), WaiterNamed("B"));
}

TEST_F(DispatchTest, RepeatClicksJoinTheFirstAndNumbersFollowTheCommands) {
  Build(Chair("x", 100, 100) + Chair("y", 200, 100) + Waiter("w", 100, 120, 1));
  TestWaiter* w = WaiterNamed("w");
  Click(ChairNamed("x"));
  Click(ChairNamed("y"));
  Click(ChairNamed("x"));
  // The second click on x is placed right after the first x, ahead of y.
  std::vector<TM::TMStation*> expected{ChairNamed("x"), ChairNamed("x"), ChairNamed("y")};
  EXPECT_EQ(w->GetCommands(), expected);
  EXPECT_EQ(Numbers(*w), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(fixture.Level().MarkersOf(*w)[0]->GetStation(), ChairNamed("x"));
  // Finishing the first command removes its marker, lowers the chair's count and renumbers.
  fixture.Level().RemoveMarker(*ChairNamed("x"), w);
  EXPECT_EQ(Numbers(*w), (std::vector<std::string>{"1", "2"}));
  // x had two commands; finishing one leaves one.
  EXPECT_EQ(ChairNamed("x")->GetCommandCount(), 1) << "every finished command frees a place";
}

TEST_F(DispatchTest, HighPriorityCommandsJoinTheirRunOthersQueueAtTheEnd) {
  Build(Chair("p0a", 0, 0, 0) + Chair("p2a", 10, 0, 2) + Chair("p0b", 20, 0, 0) + Chair("p2new", 30, 0, 2) +
        Chair("p0new", 40, 0, 0) + Waiter("w", 0, 0, 0));
  TestWaiter* w = WaiterNamed("w");
  for (const char* name : {"p0a", "p2a", "p0b"}) w->AddCommand(*ChairNamed(name));
  w->AddCommand(*ChairNamed("p2new"));
  w->AddCommand(*ChairNamed("p0new"));
  // The new priority-2 command goes after the run ending with p2a and ahead of p0b; the new
  // priority-0 command goes to the end.
  std::vector<TM::TMStation*> expected{ChairNamed("p0a"), ChairNamed("p2a"), ChairNamed("p2new"), ChairNamed("p0b"),
                                       ChairNamed("p0new")};
  EXPECT_EQ(w->GetCommands(), expected);
  // The chair that received the inserted command is told with MSG_COMMAND_ADDED.
  EXPECT_EQ(ChairNamed("p2new")->received.back(), TM::MSG_COMMAND_ADDED);
}

TEST_F(DispatchTest, ClicksNobodyCanTakeWaitAndAreHandedOutInOrder) {
  Build(Chair("c", 100, 100) + Waiter("w", 100, 120, 1));
  TestWaiter* w = WaiterNamed("w");
  TestChair* c = ChairNamed("c");
  w->GetUpgradeTag()->SetLevel(0);  // not bought: cannot serve
  auto pending = [&] { return fixture.Level().MarkersOf(*c).empty() ? std::string() : fixture.Level().MarkersOf(*c)[0]->GetShownText(); };
  Click(c);
  // A single waiting click shows "?"; from the second on, the marker shows how many clicks are
  // waiting.
  EXPECT_EQ(pending(), "?");
  Click(c);
  EXPECT_EQ(pending(), "2");
  Click(c);
  EXPECT_EQ(pending(), "3");
  for (int i = 0; i < 4; ++i) Click(c);
  EXPECT_EQ(fixture.Level().GetPendingClicks().size(), 5u) << "a station waits for at most five";
  EXPECT_EQ(pending(), "5");
  w->GetUpgradeTag()->SetLevel(1);
  // With the upgrade bought, all five waiting clicks go to w, the list empties and no marker stays
  // pending.
  fixture.Level().RetryPendingClicks();
  EXPECT_TRUE(fixture.Level().GetPendingClicks().empty());
  EXPECT_EQ(w->CommandCount(), 5);
  ASSERT_EQ(fixture.Level().MarkersOf(*c).size(), 5u);
  for (auto* marker : fixture.Level().MarkersOf(*c)) EXPECT_FALSE(marker->IsPending());
}

TEST_F(DispatchTest, CancellingEverythingClearsCommandsCountsAndMarkers) {
  Build(Chair("c", 100, 100) + Chair("d", 200, 100) + Waiter("w", 100, 120, 1));
  Click(ChairNamed("c"));
  Click(ChairNamed("d"));
  fixture.Level().CancelAllCommands();
  EXPECT_EQ(WaiterNamed("w")->CommandCount(), 0);
  EXPECT_EQ(ChairNamed("c")->GetCommandCount(), 0);
  EXPECT_TRUE(fixture.Level().MarkersOf(*ChairNamed("c")).empty());
  // The game overlay that holds the markers is left with no children.
  EXPECT_EQ(fixture.Level().GetGameOverlay()->ChildCount(), 0);
}

TEST_F(DispatchTest, MarkersTakeTheColourOfTheEmployeesCode) {
  Build(Chair("c", 100, 100) + Waiter("w", 100, 120, 1) + Waiter("v", 900, 120, 7));
  Click(ChairNamed("c"));
  // w has code 1, so its marker takes the second colour, blue.
  EXPECT_EQ(fixture.Level().MarkersOf(*ChairNamed("c"))[0]->GetColour(), (Lanternkit::TColor{0, 0, 1, 1}));
  WaiterNamed("w")->GetUpgradeTag()->SetLevel(0);
  // With w unable to serve, the far waiter v takes the click; its code 7 is past the two colours,
  // so its marker stays white.
  Click(ChairNamed("c"));
  EXPECT_EQ(fixture.Level().MarkersOf(*WaiterNamed("v"))[0]->GetColour(), (Lanternkit::TColor{1, 1, 1, 1}))
      << "a code past the colours keeps the default";
}

}  // namespace
}  // namespace FixtureAgents
