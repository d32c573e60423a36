// A dragged container follows the mouse in its parent's space, keeps its offset or centres on
// the mouse, and stays inside its drag bounds.
#include <gtest/gtest.h>

#include "TestObjects.h"

using namespace DisplayTest;

namespace {

// The parent sits at (100, 50) with scale 2, so the dragged group's origin lands on screen at (100
// + 2 × 10, 50 + 2 × 10) = (120, 70), and every screen mouse position maps to parent space as ((x
// − 100) / 2, (y − 50) / 2).
struct DragScene {
  Stage stage;
  Group* parent;
  Group* dragged;
  DragScene() {
    parent = new Group("parent");
    dragged = new Group("dragged");
    stage.AddChild(parent);
    parent->AddChild(dragged);
    parent->SetPosition(100, 50);
    parent->SetScale(2);
    dragged->SetPosition(10, 10);  // screen (120, 70)
  }
  // DraggedContainer is static, so a drag still running when a case ends is stopped here and the
  // next case starts with no dragged container.
  ~DragScene() {
    if (DisplayObjectContainer* any = DisplayObjectContainer::DraggedContainer()) any->StopDrag();
  }
};

}  // namespace

TEST(Drag, FollowsTheMouseInTheParentsSpace) {
  struct Case {
    const char* what;
    bool lockCenter;
    TEdgeRect bounds;
    TPoint mouse;
    TPoint expected;
  };
  // Mouse (170, 90) maps to parent (35, 20): keeping the offset gives (30, 20), lock centre gives
  // (35, 20). The bounds read as left, top, right, bottom: reversed corners clamp the same way, a
  // zero-width line still pins x to 12 while y stays free, and a single point {7, 7, 7, 7} does
  // not clamp at all.
  const Case cases[] = {
      // Started with the mouse at screen (130, 70) = parent (15, 10): offset (-5, 0).
      {"keeps offset", false, {}, {170, 90}, {30, 20}},
      {"lock centre", true, {}, {170, 90}, {35, 20}},
      {"clamped right and bottom", false, {0, 0, 20, 15}, {170, 90}, {20, 15}},
      {"clamped left and top", false, {5, 5, 20, 15}, {0, 0}, {5, 5}},
      {"reversed bounds still clamp", false, {20, 15, 0, 0}, {170, 90}, {20, 15}},
      {"inside bounds", false, {0, 0, 100, 100}, {150, 80}, {20, 15}},
      {"degenerate bounds do not clamp", false, {7, 7, 7, 7}, {170, 90}, {30, 20}},
      {"vertical line", false, {12, 0, 12, 100}, {170, 90}, {12, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragScene s;
    // The stage records this mouse position before StartDrag, and the drag offset is measured from
    // it.
    s.stage.OnMouseMove({130, 70});
    s.dragged->StartDrag(c.lockCenter, &c.bounds);
    EXPECT_TRUE(s.dragged->IsBeingDragged());
    s.stage.OnMouseMove(c.mouse);
    // Positions are read only after a stage update.
    s.stage.Update();
    EXPECT_NEAR(s.dragged->GetPosition().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(s.dragged->GetPosition().y, c.expected.y, 1e-4f);
  }
}

// At most one container is dragged: a second StartDrag takes the drag from the first.
TEST(Drag, OnlyOneContainerIsDragged) {
  DragScene s;
  auto* second = new Group("second");
  s.stage.AddChild(second);
  s.dragged->StartDrag(true);
  second->StartDrag(true);
  EXPECT_FALSE(s.dragged->IsBeingDragged());
  EXPECT_EQ(DisplayObjectContainer::DraggedContainer(), second);
  second->StopDrag();
  EXPECT_EQ(DisplayObjectContainer::DraggedContainer(), nullptr);
}

TEST(Drag, StartingTwiceKeepsTheFirstOffset) {
  DragScene s;
  s.stage.OnMouseMove({130, 70});
  s.dragged->StartDrag(false);
  s.stage.OnMouseMove({200, 200});
  // The offset stays at (−5, 0): mouse (200, 200) maps to parent (50, 75), so x is 45, not the 50
  // that lock centre would give.
  s.dragged->StartDrag(true);  // ignored: already dragged
  s.stage.Update();
  EXPECT_NEAR(s.dragged->GetPosition().x, 45, 1e-4f);
}

// Both taking the dragged group out of its parent and deleting an ancestor clear the drag; the
// unique_ptr deletes the removed child when the block ends.
TEST(Drag, StopsWhenRemovedOrDeleted) {
  {
    DragScene s;
    s.dragged->StartDrag(true);
    std::unique_ptr<DisplayObject> removed(s.parent->RemoveChildAt(0));
    EXPECT_EQ(DisplayObjectContainer::DraggedContainer(), nullptr);
  }
  {
    DragScene s;
    s.dragged->StartDrag(true);
    s.stage.RemoveChild(s.parent);
    delete s.parent;
    EXPECT_EQ(DisplayObjectContainer::DraggedContainer(), nullptr);
  }
}

// A root with no parent drags in screen space: mouse (10, 10) against position (0, 0) gives offset
// (−10, −10), so mouse (25, 40) puts it at (15, 30). The static mouse position is set without a
// Stage.
TEST(Drag, RootFollowsTheScreenMouse) {
  Group root;
  Stage::SetLastMousePosition({10, 10});
  root.StartDrag(false);
  Stage::SetLastMousePosition({25, 40});
  root.Update();
  EXPECT_EQ(root.GetPosition(), (TPoint{15, 30}));
  root.StopDrag();
}
