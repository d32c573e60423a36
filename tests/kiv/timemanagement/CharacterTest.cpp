// Characters and employees: walking, facing, carried items and what cancelling commands undoes.
#include <gtest/gtest.h>

#include <memory>

#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {
namespace {

namespace TM = KIV::TimeManagement;

// The level has a chair serving Drink at (300, 100), a waiter "w" at (100, 100) with speed 100 and
// three item slots, and a waiter "still" with no speed and one slot.
class CharacterTest : public testing::Test {
 protected:
  void SetUp() override {
    fixture.Build("DrinkItemStyle = { generatesService = 'Drink' }",
                  LevelTable("TestChair{ name = 'c', transformMatrix = { x = 300, y = 100 }, service = { 'Drink' }, capacity = 1 },"
                             "TestWaiter{ name = 'w', transformMatrix = { x = 100, y = 100 }, speed = 100, maxItems = 3,"
                             "  itemOffset = { x = 60, y = -10 } },"
                             "TestWaiter{ name = 'still', transformMatrix = { x = 100, y = 200 }, maxItems = 1 }"));
    w = fixture.Find<TestWaiter>("w");
  }
  // Makes a drink item from DrinkItemStyle, which the level globals define; the caller owns the
  // result.
  std::unique_ptr<TM::TMItem> NewItem() {
    auto* item = static_cast<TM::TMItem*>(TM::CreateFromStyle("DrinkItem", "DrinkItemStyle", nullptr));
    return std::unique_ptr<TM::TMItem>(item);
  }
  LevelFixture fixture;
  TestWaiter* w = nullptr;
};

TEST_F(CharacterTest, AWaiterWalksToItsCommandAndOneWithoutSpeedStays) {
  auto* chair = fixture.Find<TestChair>("c");
  w->AddCommand(*chair);
  fixture.Frame();
  // The chair is straight to the right of w (x 300 against 100, same y), so one frame gives facing
  // 2.
  EXPECT_EQ(w->GetFacing(), 2) << "right";
  // Runs up to 300 frames until w has neither a queued nor a current command.
  ASSERT_TRUE(fixture.RunUntil([&] { return w->CommandCount() == 0 && !w->GetCurrentCommand(); }, 300));
  EXPECT_EQ(w->GetPosition(), chair->GetReachPoint());
  EXPECT_EQ(w->GetFacing(), 0);
  auto* still = fixture.Find<TestWaiter>("still");
  still->AddCommand(*chair);
  fixture.Frames(100);
  EXPECT_EQ(still->GetPosition(), (Lanternkit::TPoint{100, 200})) << "without a speed it never moves";
}

TEST_F(CharacterTest, DiagonalWalksFaceUpOrDown) {
  // From (100, 100) to (200, 0), dx and dy are both 100 in size, and the tie counts as up (3); to
  // (120, 300), dy 200 outweighs dx 20 and gives 4.
  w->WalkTo({200, 0}, false);
  EXPECT_EQ(w->GetFacing(), 3) << "|y| = |x| counts as up";
  w->WalkTo({120, 300}, false);
  EXPECT_EQ(w->GetFacing(), 4);
}

TEST_F(CharacterTest, CarriedItemsSpreadOverTheSlots) {
  std::vector<TM::TMItem*> held;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(w->ReserveItemSlot());
    auto item = NewItem();
    held.push_back(item.get());
    w->AddPendingItem(std::move(item));
    ASSERT_TRUE(w->AddItem(held.back()));
  }
  EXPECT_TRUE(w->GetPendingItems().empty());
  // The three slots spread itemOffset's x of 60 in steps of 20, all at y = -10.
  EXPECT_EQ(held[0]->GetPosition(), (Lanternkit::TPoint{0, -10}));
  EXPECT_EQ(held[1]->GetPosition(), (Lanternkit::TPoint{20, -10}));
  EXPECT_EQ(held[2]->GetPosition(), (Lanternkit::TPoint{40, -10}));
  EXPECT_EQ(w->CountItems(), 3);
  EXPECT_FALSE(w->HasFreeSlot());
  auto extra = NewItem();
  // The refused item stays with its unique_ptr and is freed by it.
  EXPECT_FALSE(w->AddItem(extra.get())) << "no slot left: nothing changes";
  EXPECT_TRUE(w->RemoveItem(held[1]));
  // Once removed, the item belongs to the test, which deletes it.
  delete held[1];
  EXPECT_EQ(w->CountItems(), 2);
}

TEST_F(CharacterTest, AnItemWithoutAReservedSlotTakesAnEmptyOne) {
  auto item = NewItem();
  TM::TMItem* raw = item.get();
  w->AddPendingItem(std::move(item));
  EXPECT_TRUE(w->AddItem(raw));
  EXPECT_EQ(w->GetItem(0), raw);
  EXPECT_TRUE(raw->IsVisible());
}

TEST_F(CharacterTest, DiscardingChargesForEveryUnreservedItem) {
  for (int i = 0; i < 3; ++i) {
    auto item = NewItem();
    TM::TMItem* raw = item.get();
    w->AddPendingItem(std::move(item));
    w->AddItem(raw);
    // The middle of the three items is earmarked with an id.
    if (i == 1) raw->Reserve(4242);
  }
  EXPECT_EQ(w->GetItem(1)->GetTint().r, 0.5f) << "an earmarked item is drawn at half colour";
  w->DiscardUnreservedItems();
  EXPECT_EQ(w->CountItems(), 1);
  // The two unreserved items are dropped, and the level gets a single MSG_ITEMS_THROWN_AWAY
  // carrying 20.
  EXPECT_EQ(fixture.Level().Received(TM::MSG_ITEMS_THROWN_AWAY), (std::vector<int64_t>{20}));
}

// Before cancelling, w has a command, a reserved slot filled by an earmarked item, and a second
// reserved slot that holds only a pending item.
TEST_F(CharacterTest, CancellingCommandsUndoesEverythingPromised) {
  auto* chair = fixture.Find<TestChair>("c");
  w->AddCommand(*chair);
  w->ReserveItemSlot();
  auto held = NewItem();
  TM::TMItem* raw = held.get();
  w->AddPendingItem(std::move(held));
  w->AddItem(raw);
  raw->Reserve(99);
  w->ReserveItemSlot();
  w->AddPendingItem(NewItem());
  // One call drops the commands and pending items, releases the earmark, restores full tint and
  // frees slot 1.
  w->CancelCommands();
  EXPECT_EQ(w->CommandCount(), 0);
  EXPECT_TRUE(w->GetPendingItems().empty());
  EXPECT_FALSE(raw->IsReserved());
  EXPECT_EQ(raw->GetTint().r, 1.0f);
  EXPECT_EQ(w->GetSlotState(1), TM::TMCharacter::kSlotEmpty) << "the reserved slot is free again";
  EXPECT_TRUE(w->HasFreeSlot());
}

}  // namespace
}  // namespace FixtureAgents
