// Stations and queues: who they hold, when they are available, which station a guest is sent to,
// how the queue moves up, the click window and the pointer telegrams.
#include <gtest/gtest.h>

#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStationQueue.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {
namespace {

namespace TM = KIV::TimeManagement;

// s1 is queued and lists its service as a table; s2 is not queued and gives its service as a plain
// string. The queue is named after the chair type and has three slots, 30 apart from x = 100.
const char* const kChairs =
    "TestChair{ name = 's1', typename = 'TestChair', transformMatrix = { x = 100, y = 100 }, service = { 'Drink' },"
    "  capacity = 1, queued = true, maxCommands = 3, image = 'ui/buttons/small_up.png' },"
    "TestChair{ name = 's2', transformMatrix = { x = 400, y = 100 }, service = 'Drink', capacity = 1,"
    "  maxCommands = 3, image = 'ui/buttons/small_up.png' },"
    "TestQueue{ name = 'TestChair', pos = { x = 100, y = 300 }, offset = { x = 30, y = 0 }, capacity = 3 }";

class StationTest : public testing::Test {
 protected:
  // Each test starts from a freshly built level and fails early if any station is missing.
  void SetUp() override {
    fixture.Build("", LevelTable(kChairs));
    s1 = fixture.Find<TestChair>("s1");
    s2 = fixture.Find<TestChair>("s2");
    queue = fixture.Find<TM::TMStationQueue>("TestChair");
    ASSERT_TRUE(s1 && s2 && queue);
  }
  LevelFixture fixture;
  TestChair* s1 = nullptr;
  TestChair* s2 = nullptr;
  TM::TMStationQueue* queue = nullptr;
};

TEST_F(StationTest, AGuestOnItsWayTakesThePlaceAndAnUnboughtStationNeverServes) {
  EXPECT_TRUE(s1->IsAvailable());
  s1->AddIncoming(1001);
  EXPECT_FALSE(s1->IsAvailable());
  s1->Arrive(1001);
  EXPECT_FALSE(s1->IsAvailable()) << "still assigned once arrived";
  s1->Leave(1001);
  EXPECT_TRUE(s1->IsAvailable());
  // A second Leave for a guest that is no longer present must not push the assigned count below
  // zero.
  s1->Leave(1001);  // not present any more: nothing changes
  EXPECT_EQ(s1->GetAssignedCount(), 0);
  // Upgrade level 0 makes the station unbought, and an unbought station is unavailable even when
  // it is empty.
  s1->GetUpgradeTag()->SetLevel(0);
  EXPECT_FALSE(s1->IsAvailable());
}

TEST_F(StationTest, GuestsAreSentToAFreeStationThenToTheFirstStationsQueue) {
  TM::TMLevel& level = fixture.Level();
  EXPECT_EQ(level.FindStationForService("Drink"), s1);
  s1->AddIncoming(1);
  EXPECT_EQ(level.FindStationForService("Drink"), s2);
  s2->AddIncoming(2);
  // With both chairs taken, guests go to the queue of the first chair that provides the service.
  EXPECT_EQ(level.FindStationForService("Drink"), queue) << "the first provider's queue";
  for (Object::Id id : {3, 4, 5}) queue->AddIncoming(id);
  // Three incoming guests fill the queue's capacity of 3.
  EXPECT_EQ(level.FindStationForService("Drink"), nullptr) << "the queue is full too";
  EXPECT_EQ(level.FindStationForService(""), nullptr);
  EXPECT_EQ(level.FindStationForService("Juice"), nullptr);
  EXPECT_TRUE(level.IsServiceOffered("Drink"));
  EXPECT_FALSE(level.IsServiceOffered("Juice"));
}

TEST_F(StationTest, TheQueueMovesEverybodyUpWhenTheFirstLeaves) {
  // The slots are at x = 100, 130 and 160, so the reach point one step behind the last is at 100 +
  // 3 × 30 = 190.
  EXPECT_EQ(queue->GetReachPoint(), (Lanternkit::TPoint{190, 300})) << "behind the last slot";
  for (Object::Id id : {11, 12, 13}) {
    queue->AddIncoming(id);
    queue->Arrive(id);
  }
  EXPECT_EQ(queue->GetSlots(), (std::vector<Object::Id>{11, 12, 13}));
  // Guest 12 is in slot 1, at 100 + 30 = 130.
  EXPECT_EQ(queue->GetServicePoint(12), (Lanternkit::TPoint{130, 300}));
  queue->Leave(11);
  // When the first guest leaves, everyone moves forward one slot and the freed last slot holds 0.
  EXPECT_EQ(queue->GetSlots(), (std::vector<Object::Id>{12, 13, 0}));
  EXPECT_EQ(queue->GetServicePoint(12), (Lanternkit::TPoint{100, 300}));
  // A guest that holds no slot is sent to the reach point.
  EXPECT_EQ(queue->GetServicePoint(99), queue->GetReachPoint()) << "a guest without a slot";
  EXPECT_EQ(s1->GetQueue(), queue) << "chairs find the queue named after their type";
  EXPECT_EQ(s2->GetQueue(), nullptr) << "s2 is not queued";
}

TEST_F(StationTest, ALaterQueueOfTheSameNameReplacesTheEarlierOne) {
  fixture.Lua("SecondQueueStyle = { name = 'TestChair', capacity = 2 }");
  auto* second = TM::CreateFromStyle("TestQueue", "SecondQueueStyle", fixture.Level().GetGameLayer());
  EXPECT_EQ(fixture.Level().FindQueue("TestChair"), second);
  // RemoveChildAt hands back the removed child, which the test deletes itself.
  delete second->GetParent()->RemoveChildAt(second->GetParent()->IndexOf(second));
  EXPECT_EQ(fixture.Level().FindQueue("TestChair"), nullptr) << "a queue that is gone is never found";
}

// Three clicks within 116 ms count as rapid, and 640 ms later they no longer do.
TEST_F(StationTest, ThreeClicksInOneWindowAreRapidAndTheWindowRolls) {
  // 40 frames of 16 ms move the clock 640 ms past the start of the level.
  fixture.Frames(40);  // clear of the window that started with the level
  s1->CountClick();
  fixture.Frame(100);
  s1->CountClick();
  EXPECT_FALSE(s1->IsRapidClick());
  s1->CountClick();
  EXPECT_TRUE(s1->IsRapidClick());
  fixture.Frames(40);
  EXPECT_FALSE(s1->IsRapidClick()) << "the window rolled";
}

TEST_F(StationTest, MovingThePointerBetweenStationsSendsLeaveAndDelayedEnter) {
  KIV::Core::Game& game = fixture.Game();
  game.OnMouseMove({100, 100});
  EXPECT_EQ(TM::TMStation::Hovered(), s1);
  // Leave telegrams arrive at once, but enter telegrams only reach the station on the next frame.
  EXPECT_TRUE(s1->received.empty()) << "the enter telegram waits 1 ms";
  fixture.Frame();
  EXPECT_EQ(s1->received, (std::vector<int>{TM::MSG_STATION_POINTER_ENTER}));
  game.OnMouseMove({400, 100});
  EXPECT_EQ(s1->received.back(), TM::MSG_STATION_POINTER_LEAVE);
  EXPECT_TRUE(s2->received.empty());
  fixture.Frame();
  EXPECT_EQ(s2->received, (std::vector<int>{TM::MSG_STATION_POINTER_ENTER}));
  game.OnMouseMove({700, 500});
  EXPECT_EQ(s2->received.back(), TM::MSG_STATION_POINTER_LEAVE);
  EXPECT_EQ(TM::TMStation::Hovered(), nullptr);
}

TEST_F(StationTest, APressOnTheHoveredStationIsAClick) {
  KIV::Core::Game& game = fixture.Game();
  game.OnMousePress({100, 100});
  // A press counts only on the hovered station, and only a mouse move sets the hovered station.
  EXPECT_TRUE(s1->received.empty()) << "not hovered yet";
  game.OnMouseMove({100, 100});
  game.OnMousePress({100, 100});
  game.OnMouseRelease({100, 100});
  EXPECT_EQ(s1->received, (std::vector<int>{TM::MSG_STATION_CLICKED, TM::MSG_STATION_MOUSE_RELEASED}));
}

}  // namespace
}  // namespace FixtureAgents
