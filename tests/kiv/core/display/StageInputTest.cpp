// Mouse capture, keyboard focus, default and cancel buttons on the stage.
#include <gtest/gtest.h>

#include "TestObjects.h"
#include "engine/core/Event.h"

using namespace DisplayTest;

namespace {

// The button is 20 x 20 inside the panel and other is 200 x 200 on the stage, both at the origin,
// so (100, 100) or (150, 150) hits other but not the button.
struct Dialog {
  Journal journal;
  Stage stage;
  Group* panel;
  Box* button;
  Box* other;

  Dialog() {
    panel = new Group("panel", &journal);
    button = new Box("button", 20, 20, &journal);
    other = new Box("other", 200, 200, &journal);
    stage.AddChild(other);
    stage.AddChild(panel);
    panel->AddChild(button);
  }
};

}  // namespace

TEST(StageCapture, ReleaseOutsideReachesOnlyTheCapturingObject) {
  Dialog d;
  d.button->answer = false;  // a widget that ignores the release
  d.stage.Capture(d.button);
  // While the button holds the capture, the release goes to it alone; it declines, and the stage
  // answers false instead of offering the event to other.
  EXPECT_FALSE(d.stage.OnMouseRelease({150, 150}));
  EXPECT_EQ(d.journal, (Journal{"release:button"}));
  d.stage.Release(d.button);
  d.journal.clear();
  // Without a capture the release is offered to the button first and then to other, which the
  // point hits; the button still writes to the journal because Box notes the event before its hit
  // test.
  d.stage.OnMouseRelease({150, 150});
  EXPECT_EQ(d.journal, (Journal{"release:button", "release:other"}));
}

TEST(StageCapture, MembersAreAskedInOrderUntilOneTakesTheEvent) {
  Dialog d;
  auto* second = new Box("second", 20, 20, &d.journal);
  d.stage.AddChild(second);
  d.stage.Capture(second);
  d.stage.Capture(d.button);  // created earlier: asked first
  d.button->answer = false;
  second->hitAnywhere = true;
  // The button declines, so the move passes to second, which takes it with hitAnywhere even at
  // (500, 500); the stage records that point as the last mouse position.
  EXPECT_TRUE(d.stage.OnMouseMove({500, 500}));
  EXPECT_EQ(d.journal, (Journal{"move:button", "move:second"}));
  EXPECT_EQ(Stage::LastMousePosition(), (TPoint{500, 500}));
}

// Every way a capturing object can become unable to receive the release must hand the mouse back
// to the rest of the stage.
TEST(StageCapture, UnreachableCaptureNeverLocksTheStage) {
  // Each change is a plain function pointer, so none of the lambdas in the table may capture
  // anything.
  struct Case {
    const char* what;
    void (*change)(Dialog&);
  };
  // Each case leaves the button unable to receive the event in a different way: turned off, hidden
  // directly or through its parent, taken out of the tree, or deleted while still a child.
  const Case cases[] = {
      {"disabled", [](Dialog& d) { d.button->SetEnabled(false); }},
      {"hidden", [](Dialog& d) { d.button->SetVisible(false); }},
      {"parent hidden", [](Dialog& d) { d.panel->SetVisible(false); }},
      {"removed", [](Dialog& d) { std::unique_ptr<DisplayObject> gone(d.panel->RemoveChildAt(0)); }},
      {"deleted without removal", [](Dialog& d) { delete d.button; }},
      {"parent deleted", [](Dialog& d) { d.stage.RemoveChild(d.panel); delete d.panel; }},
      {"parent removed, kept alive", [](Dialog& d) {
         d.stage.RemoveChild(d.panel);
         // The stage is static so it outlives the Dialog of this iteration and keeps the moved
         // panel alive.
         static Stage elsewhere;
         elsewhere.AddChild(d.panel);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog d;
    d.stage.Capture(d.button);
    c.change(d);
    d.journal.clear();
    // The press at (100, 100) misses the button but hits other; other receiving it and a capture
    // count of zero show the stale capture was dropped.
    EXPECT_TRUE(d.stage.OnMousePress({100, 100}));
    EXPECT_EQ(d.journal.back(), "press:other");
    EXPECT_EQ(d.stage.CaptureCount(), 0u);
  }
}

TEST(StageCapture, ReenabledObjectMustCaptureAgain) {
  Dialog d;
  d.stage.Capture(d.button);
  d.button->SetEnabled(false);
  d.button->SetEnabled(true);
  // Disabling drops the capture, and enabling again does not bring it back.
  EXPECT_FALSE(d.stage.IsCapturing(d.button));
}

TEST(StageCapture, HandlerThatDeletesTheStageEndsTheDispatch) {
  auto* stage = new Stage();
  auto* a = new Box("a", 10, 10);
  auto* b = new Box("b", 10, 10);
  stage->AddChild(a);
  stage->AddChild(b);
  stage->Capture(a);
  stage->Capture(b);
  a->answer = false;
  bool bAsked = false;
  b->onRelease = [&](Box&) { bAsked = true; };
  // a declines and deletes the stage, along with what it holds, inside its own handler; the stage
  // must stop and return false without asking b.
  a->onRelease = [stage](Box&) { delete stage; };
  // a's handler deletes everything and declines the event; b must not be touched.
  EXPECT_FALSE(stage->OnMouseRelease({0, 0}));
  // b's flag is a local of the test, so it can still be read after the stage is gone.
  EXPECT_FALSE(bAsked);
}

TEST(StageFocus, FocusMovesWithNotifications) {
  Dialog d;
  Box outsider("outsider");
  d.stage.SetFocus(&outsider);  // not inside the stage: refused
  EXPECT_EQ(d.stage.GetFocus(), nullptr);
  d.stage.SetFocus(d.button);
  // Setting the focus that is already set produces no focusout or focusin, which is why the
  // journal holds only one focusin for the button.
  d.stage.SetFocus(d.button);  // unchanged: no notification
  d.stage.SetFocus(d.other);
  EXPECT_EQ(d.stage.GetFocus(), d.other);
  EXPECT_EQ(d.journal, (Journal{"focusin:button", "focusout:button", "focusin:other"}));
  d.stage.SetFocus(nullptr);
  EXPECT_EQ(d.stage.GetFocus(), nullptr);
}

TEST(StageFocus, KeysGoToTheFocus) {
  Dialog d;
  // With no focus, a key release has nowhere to go and is reported as not handled.
  EXPECT_FALSE(d.stage.OnKeyRelease('A'));
  d.stage.SetFocus(d.button);
  EXPECT_TRUE(d.stage.OnKeyRelease('A'));
  // The key reaches the focused box as its int code, so 'A' appears in the journal as 65.
  EXPECT_EQ(d.journal.back(), "key:65:button");
}

TEST(StageFocus, RemovingOrDeletingClearsEveryRole) {
  struct Case {
    const char* what;
    bool deleteIt;
  };
  for (Case c : {Case{"removed", false}, Case{"deleted", true}}) {
    SCOPED_TRACE(c.what);
    Dialog d;
    d.stage.SetFocus(d.button);
    d.stage.SetDefaultButton(d.button);
    d.stage.SetCancelButton(d.button);
    if (c.deleteIt) {
      delete d.panel;
    } else {
      d.stage.RemoveChild(d.panel);
    }
    EXPECT_EQ(d.stage.GetFocus(), nullptr);
    EXPECT_EQ(d.stage.GetDefaultButton(), nullptr);
    EXPECT_EQ(d.stage.GetCancelButton(), nullptr);
    // Once no role holder remains, Escape and Enter find no cancel button, default button or
    // focus, and go unhandled.
    EXPECT_FALSE(d.stage.OnKeyRelease(Lanternkit::KEY_ESCAPE));
    EXPECT_FALSE(d.stage.OnKeyRelease(Lanternkit::KEY_ENTER));
    if (!c.deleteIt) {
      // Added back, it holds no role until given one again.
      d.stage.AddChild(d.panel);
      EXPECT_EQ(d.stage.GetFocus(), nullptr);
      EXPECT_EQ(d.stage.GetCancelButton(), nullptr);
    }
  }
}

TEST(StageKeys, EscapeAndEnterPressTheirButtons) {
  struct Case {
    const char* what;
    int key;
    bool hasCancel, hasDefault, hideButton;
    bool handled;
    Journal journal;
  };
  // In every case the focus is on other; a key with a role holder calls that button's Press
  // ("keypress"), and a key whose role is unset or whose button is hidden goes to the focus as
  // "key:<code>:other" ('X' is 88).
  const Case cases[] = {
      {"escape presses cancel", 27, true, false, false, true, {"keypress:button"}},
      {"enter presses default", 13, false, true, false, true, {"keypress:button"}},
      {"escape without cancel goes to focus", 27, false, true, false, true, {"key:27:other"}},
      {"enter without default goes to focus", 13, true, false, false, true, {"key:13:other"}},
      {"hidden cancel is not pressed", 27, true, true, true, true, {"key:27:other"}},
      {"other keys go to focus", 'X', true, true, false, true, {"key:88:other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dialog d;
    d.stage.SetFocus(d.other);
    d.journal.clear();
    if (c.hasCancel) d.stage.SetCancelButton(d.button);
    if (c.hasDefault) d.stage.SetDefaultButton(d.button);
    if (c.hideButton) d.panel->SetVisible(false);
    EXPECT_EQ(d.stage.OnKeyRelease(c.key), c.handled);
    EXPECT_EQ(d.journal, c.journal);
  }
}

TEST(StageKeys, ButtonsOutsideTheStageAreRefused) {
  Dialog d;
  Stage other;
  auto* foreign = new Box("foreign");
  other.AddChild(foreign);
  // foreign lives in a different stage, so this stage refuses it for both roles.
  d.stage.SetCancelButton(foreign);
  d.stage.SetDefaultButton(foreign);
  EXPECT_EQ(d.stage.GetCancelButton(), nullptr);
  EXPECT_EQ(d.stage.GetDefaultButton(), nullptr);
}
