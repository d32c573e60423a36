// Depth keys, the one-pass-per-frame bubble sort and sorted insertion.
#include <gtest/gtest.h>

#include "TestObjects.h"

using namespace DisplayTest;

namespace {

std::string Order(const DisplayObjectContainer& container) {
  std::string order;
  for (int i = 0; i < container.ChildCount(); ++i) order += container.ChildAt(i)->GetName();
  return order;
}

Box* At(DisplayObjectContainer& container, const char* name, float y, int zLayer = -1) {
  auto* box = new Box(name);
  box->SetPosition(0, y);
  box->SetZLayer(zLayer);
  container.AddChild(box, false);
  return box;
}

}  // namespace

TEST(DepthSort, ZLayerFiveSitsBetweenYFourAndYSix) {
  Group group;
  group.SetEnableZSorting(true);
  At(group, "6", 6);
  At(group, "z", 100, 5);
  At(group, "4", 4);
  group.SortChildrenByDepth();
  EXPECT_EQ(Order(group), "4z6");
}

TEST(DepthSort, EqualKeysKeepInsertionOrder) {
  Group group;
  group.SetEnableZSorting(true);
  At(group, "a", 3);
  At(group, "b", 3.9f);
  At(group, "c", 1);
  At(group, "d", 3.2f);
  group.Update();
  group.Update();
  EXPECT_EQ(Order(group), "cabd");
  group.SortChildrenByDepth();
  EXPECT_EQ(Order(group), "cabd");
}

TEST(DepthSort, OnePassPerFrameMovesAWalkerOneNeighbourUp) {
  // Standing objects at y = 10, 20, 30, 40; a walker at y = 0 jumps below all of them. Each frame
  // moves it forward through the whole list (a bubble pass carries the largest key to the end),
  // but a walker that moves up the screen passes only one neighbour per frame.
  Group group;
  group.SetEnableZSorting(true);
  At(group, "a", 10);
  At(group, "b", 20);
  At(group, "c", 30);
  At(group, "d", 40);
  Box* walker = At(group, "w", 50);
  EXPECT_EQ(Order(group), "abcdw");
  walker->SetPosition(0, 5);
  const char* expected[] = {"abcwd", "abwcd", "awbcd", "wabcd", "wabcd"};
  for (const char* order : expected) {
    group.Update();
    EXPECT_EQ(Order(group), order);
  }
  walker->SetPosition(0, 45);
  group.Update();
  EXPECT_EQ(Order(group), "abcdw");
}

TEST(DepthSort, SortingOffLeavesTheOrder) {
  Group group;
  At(group, "b", 20);
  At(group, "a", 10);
  group.Update();
  EXPECT_EQ(Order(group), "ba");
}

TEST(DepthSort, AddChildKeepsSortedOrder) {
  struct Case {
    float y;
    bool keepSorted;
    const char* order;
  };
  const Case cases[] = {{15, true, "anbc"}, {20, true, "abnc"}, {-1, true, "nabc"}, {99, true, "abcn"}, {15, false, "abcn"}};
  for (const Case& c : cases) {
    Group group;
    group.SetEnableZSorting(true);
    At(group, "a", 10);
    At(group, "b", 20);
    At(group, "c", 30);
    auto* added = new Box("n");
    added->SetPosition(0, c.y);
    group.AddChild(added, c.keepSorted);
    EXPECT_EQ(Order(group), c.order) << c.y << " " << c.keepSorted;
  }
  Group unsorted;
  At(unsorted, "b", 20);
  auto* added = new Box("a");
  added->SetPosition(0, 10);
  unsorted.AddChild(added, true);
  EXPECT_EQ(Order(unsorted), "ba");
}
