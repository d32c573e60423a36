// Which object a mouse event reaches: front to back, enabled and visible only, children before the
// container's own handler.
#include <gtest/gtest.h>

#include "TestObjects.h"

using namespace DisplayTest;

namespace {

// The panel holds back, plain and front in that order, so front is added last and offered first;
// plain logs nothing.
struct Scene {
  Journal journal;
  Stage stage;
  Group* panel;
  Box* back;
  Box* front;
  Plain* plain;

  Scene() {
    panel = new Group("panel", &journal);
    back = new Box("back", 100, 100, &journal);
    front = new Box("front", 50, 50, &journal);
    plain = new Plain();
    stage.AddChild(panel);
    panel->AddChild(back);
    panel->AddChild(plain);
    panel->AddChild(front);
  }
};

}  // namespace

TEST(MouseDispatch, FrontMostHitTakesTheEvent) {
  struct Case {
    const char* what;
    TPoint at;
    bool handled;
    Journal journal;
  };
  // Each enabled, visible child is offered the press from front to back and logs it. At (80, 80)
  // the 50 × 50 front logs and declines, then back takes it. At (300, 300) no child takes it, the
  // panel's own handler runs last, and the result is false.
  const Case cases[] = {
      {"overlap goes to front", {10, 10}, true, {"press:front"}},
      {"only back under mouse", {80, 80}, true, {"press:front", "press:back"}},
      {"nothing under mouse", {300, 300}, false, {"press:front", "press:back", "press:panel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    EXPECT_EQ(scene.stage.OnMousePress(c.at), c.handled);
    EXPECT_EQ(scene.journal, c.journal);
  }
}

TEST(MouseDispatch, DisabledOrHiddenObjectsAreSkipped) {
  struct Case {
    const char* what;
    void (*change)(Scene&);
    Journal journal;
  };
  // A disabled or hidden child is not offered the event. A disabled or hidden panel offers
  // nothing, not even its own handler. With its children switched off, the panel runs only its own
  // handler.
  const Case cases[] = {
      {"disabled front", [](Scene& s) { s.front->SetEnabled(false); }, {"press:back"}},
      {"hidden front", [](Scene& s) { s.front->SetVisible(false); }, {"press:back"}},
      {"disabled panel offers nothing", [](Scene& s) { s.panel->SetEnabled(false); }, {}},
      {"hidden panel offers nothing", [](Scene& s) { s.panel->SetVisible(false); }, {}},
      {"children off: own handler only", [](Scene& s) { s.panel->SetEnableChildren(false); }, {"press:panel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    c.change(scene);
    scene.stage.OnMousePress({10, 10});
    EXPECT_EQ(scene.journal, c.journal);
  }
}

// Release, move and other reach front just as a press does, and the stage keeps the last mouse
// position.
TEST(MouseDispatch, AllFourOperationsDispatch) {
  Scene scene;
  scene.stage.OnMouseRelease({10, 10});
  scene.stage.OnMouseMove({10, 10});
  scene.stage.OnMouseOther({10, 10});
  EXPECT_EQ(scene.journal, (Journal{"release:front", "move:front", "other:front"}));
  EXPECT_EQ(Stage::LastMousePosition(), (TPoint{10, 10}));
}

// With the panel at (100, 0), the 100 × 100 back covers x 100 to 200, so (190, 90) hits and (90,
// 90) misses. At scale 0.5 it covers 100 to 150 and 0 to 50, so (140, 40) hits and (160, 60)
// misses.
TEST(MouseDispatch, ContainerHitTestAsksEveryChild) {
  Scene scene;
  scene.panel->SetPosition(100, 0);
  TDrawSpec root = KIV::Core::IdentityDrawSpec();
  EXPECT_TRUE(scene.panel->HitTest({190, 90}, root, 0));
  EXPECT_FALSE(scene.panel->HitTest({90, 90}, root, 0));
  scene.panel->SetScale(0.5f);
  EXPECT_TRUE(scene.panel->HitTest({140, 40}, root, 0));
  EXPECT_FALSE(scene.panel->HitTest({160, 60}, root, 0));
}

// deep, which sits under a and is added before b, is found first. named at index 0 is matched
// before the search reaches a.
TEST(MouseDispatch, FindChildByNameIsDepthFirst) {
  Group root("root");
  auto* a = new Group("a");
  auto* deep = new Box("x");
  auto* b = new Box("x");
  root.AddChild(a);
  a->AddChild(deep);
  root.AddChild(b);
  EXPECT_EQ(root.FindChildByName("x"), deep);
  auto* named = new Group("x");
  root.AddChildAt(named, 0);
  EXPECT_EQ(root.FindChildByName("x"), named);
  EXPECT_EQ(root.FindChildByName("missing"), nullptr);
}
