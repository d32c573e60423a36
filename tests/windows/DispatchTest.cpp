// Event dispatch: hit order, bubbling with coordinates, focus scopes, the "mouse:up" and "raw:"
// fall-backs, tracking windows, overlays, and windows removed while an event is being handled.
#include <algorithm>

#include "tests/windows/RecordingWindow.h"
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

namespace {

class DispatchTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    modal_ = new RecordingModal(&journal_, "modal");
    manager_->PushModal(modal_);
    parent_ = new RecordingWindow(&journal_, "parent");
    modal_->AddChild(parent_, false);
    parent_->SetPosition(10, 10);
    parent_->SetSize(300, 200);
    child_ = new RecordingWindow(&journal_, "child");
    parent_->AddChild(child_, false);
    child_->SetPosition(100, 50);
    child_->SetSize(50, 50);
    manager_->AddHook(&tap_);
    // The setup's own calls are cleared from the journal, so each test sees only the entries its
    // events cause.
    journal_.clear();
  }
  // The tap is a fixture member, so it is unhooked before the manager could reach it after the
  // fixture is gone.
  void TearDown() override {
    manager_->RemoveHook(&tap_);
    WindowTest::TearDown();
  }
  // Builds an event through the harness and hands it straight to the manager, with no pump in
  // between.
  void Send(int kind, int param = 0, int x = 0, int y = 0, int modifiers = 0) {
    manager_->Dispatch(MakeEvent(kind, param, x, y, modifiers));
  }
  bool Journaled(const std::string& entry) const {
    return std::find(journal_.begin(), journal_.end(), entry) != journal_.end();
  }

  Journal journal_;
  MessageTap tap_;
  RecordingModal* modal_ = nullptr;
  RecordingWindow* parent_ = nullptr;
  RecordingWindow* child_ = nullptr;
};

}  // namespace

// The press at (115,65) hits the child, and no recorder consumes it, so it climbs the tree. Each
// handler gets the point in its own coordinates: child (5,5), parent (115 − 10, 65 − 10) =
// (105,55), modal (115,65).
TEST_F(DispatchTest, UnconsumedEventsBubbleUpInTheirParentsCoordinates) {
  Send(EV_MOUSE_DOWN, 0, 115, 65);
  EXPECT_EQ(journal_, (Journal{"child down(5,5)", "parent down(105,55)", "modal down(115,65)"}));
}

// Both new children lie over the same 40 by 40 square of the parent and both consume. Only the one
// added last sees the press, at parent point (15 − 10, 15 − 10) = (5,5).
TEST_F(DispatchTest, TheNewestChildIsHitFirst) {
  auto* older = new RecordingWindow(&journal_, "older", true);
  auto* newer = new RecordingWindow(&journal_, "newer", true);
  for (auto* w : {older, newer}) {
    parent_->AddChild(w, false);
    w->SetPosition(0, 0);
    w->SetSize(40, 40);
  }
  Send(EV_MOUSE_DOWN, 0, 15, 15);
  EXPECT_EQ(journal_, (Journal{"newer down(5,5)"}));
}

// With parent marked as a focus scope, a press inside the child gives focus to parent, the nearest
// scope going up. The journal shows the focus change coming from the modal.
TEST_F(DispatchTest, APressGivesTheFocusToTheNearestFocusScope) {
  parent_->SetFlag(kWindowFocusScope, true);
  Send(EV_MOUSE_DOWN, 0, 115, 65);
  EXPECT_EQ(manager_->Focus(), parent_);
  EXPECT_TRUE(Journaled("parent focus<modal"));
  journal_.clear();
  // The key is journaled with modifiers 1, without the extended bit. The unconsumed key bubbles
  // from the focus window to the modal, then comes back as a "raw:A" message delivered along the
  // same path.
  Send(EV_KEY_DOWN, 'A', 0, 0, MOD_SHIFT | MOD_EXTENDED);
  EXPECT_EQ(journal_, (Journal{"parent key65/1", "modal key65/1", "parent message raw:A", "modal message raw:A"}))
      << "keys go to the focus window (no extended bit), and so does the message of the unconsumed key";
}

// Each case sets overlaymouse, sends one event at the child and lists the "type:name" entries the
// tap sees. A release or key press that nobody consumes posts "mouse:up" or "raw:", while presses
// and key releases post nothing. With overlaymouse on, an unconsumed key press posts nothing but
// the release still does.
TEST_F(DispatchTest, FallbackMessagesAtTheModalRoot) {
  struct Case {
    int kind, param;
    bool overlayMouse;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {EV_MOUSE_UP, 0, false, {"4:mouse:up"}},
      {EV_KEY_DOWN, 'Q', false, {"4:raw:Q"}},
      {EV_KEY_DOWN, KEY_ENTER, false, {"4:raw:\r"}},
      {EV_MOUSE_DOWN, 0, false, {}},
      {EV_KEY_UP, 'Q', false, {}},
      {EV_MOUSE_UP, 0, true, {"4:mouse:up"}},
      {EV_KEY_DOWN, 'Q', true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.param) + (c.overlayMouse ? " overlaymouse" : ""));
    SetSetting("overlaymouse", c.overlayMouse ? "1" : "0");
    tap_.seen.clear();
    Send(c.kind, c.param, 115, 65);
    EXPECT_EQ(tap_.seen, c.expected);
  }
}

// A consuming child ends the bubble at the first handler, and no fall-back message is posted.
TEST_F(DispatchTest, ConsumedEventsPostNothing) {
  child_->consumes_ = true;
  Send(EV_MOUSE_UP, 0, 115, 65);
  EXPECT_TRUE(tap_.seen.empty());
  EXPECT_EQ(journal_, (Journal{"child up(5,5)"}));
}

// 'a' is offered to OnText first and, being one byte, then to OnChar as 97. 0xE9 arrives as its
// two-byte UTF-8 text and gets no OnChar call.
TEST_F(DispatchTest, WideCharactersGoToOnTextThenSingleBytesToOnChar) {
  Send(EV_WIDE_CHAR, 'a');
  Send(EV_WIDE_CHAR, 0xE9);
  EXPECT_EQ(journal_, (Journal{"modal text[a]", "modal char97", "modal text[\xC3\xA9]"}));
}

// "@f" ties the F key to the fire button. The key press posts a button message (type 3 in the
// tap), the 'f' character that follows is dropped, and 'g' is handled as usual.
TEST_F(DispatchTest, TheCharacterAfterAHotKeyIsSwallowed) {
  auto* button = new TButton();
  button->SetName("fire");
  modal_->AddChild(button, false);
  modal_->RegisterHotkey("@f", "fire");
  Send(EV_KEY_DOWN, 'F');
  Send(EV_WIDE_CHAR, 'f');
  Send(EV_WIDE_CHAR, 'g');
  EXPECT_EQ(tap_.seen, (std::vector<std::string>{"3:fire"}));
  EXPECT_EQ(journal_, (Journal{"modal key70/0", "modal message fire", "modal text[g]", "modal char103"}));
}

// The move to (120,70) reaches the tracked child at (10,10). The move to (400,400) is outside it,
// so the child gets leave before anything else and stops being tracked.
TEST_F(DispatchTest, TrackingWindowsGetMovesUntilTheMouseLeavesThem) {
  manager_->AddTracking(child_);
  Send(EV_MOUSE_MOVE, 0, 120, 70);
  EXPECT_TRUE(Journaled("child move(10,10)"));
  journal_.clear();
  Send(EV_MOUSE_MOVE, 0, 400, 400);
  EXPECT_EQ(journal_.front(), "child leave");
  EXPECT_FALSE(manager_->IsTracking(child_));
}

// The child consumes the press and then keeps getting moves unconverted, here (400,400). It stays
// tracked although the mouse is outside it.
TEST_F(DispatchTest, WhileTheButtonIsHeldTrackingWindowsKeepMovesInScreenCoordinates) {
  child_->consumes_ = true;
  manager_->AddTracking(child_);
  Send(EV_MOUSE_DOWN, 0, 120, 70);
  Send(EV_MOUSE_MOVE, 0, 400, 400);
  EXPECT_EQ(journal_, (Journal{"child down(10,10)", "child move(400,400)"}));
  EXPECT_TRUE(manager_->IsTracking(child_));
  journal_.clear();
  // The release still reaches the pressed child in its own coordinates: (400 − 110, 400 − 60) =
  // (290,340).
  Send(EV_MOUSE_UP, 0, 400, 400);
  Send(EV_MOUSE_MOVE, 0, 401, 400);
  EXPECT_EQ(journal_, (Journal{"child up(290,340)", "child leave", "modal move(401,400)"}))
      << "the release still goes to the window that was pressed; the next move outside ends the tracking";
}

// Leaving the program window sends leave to each tracked window in the order they were added, and
// clears the hover window.
TEST_F(DispatchTest, MouseLeavingTheWindowEndsEveryTracking) {
  manager_->AddTracking(child_);
  manager_->AddTracking(parent_);
  Send(EV_MOUSE_LEAVE, 0, 0, 0);
  EXPECT_EQ(journal_, (Journal{"child leave", "parent leave"}));
  EXPECT_FALSE(manager_->IsTracking(child_));
  EXPECT_EQ(manager_->Hover(), nullptr);
}

// The overlay spans screen points 100..200 by 50..150, so (115,65) is (15,15) for it. By default
// the press passes it by and reaches the child. With overlaymouse set, the consuming overlay takes
// the press first and becomes the hover window.
TEST_F(DispatchTest, OverlaysTakeTheMouseFirstWhenAsked) {
  auto* overlay = new RecordingWindow(&journal_, "overlay", true);
  overlay->SetPosition(100, 50);
  overlay->SetSize(100, 100);
  manager_->AddOverlay(overlay);
  Send(EV_MOUSE_DOWN, 0, 115, 65);
  EXPECT_EQ(journal_.front(), "child down(5,5)") << "overlays are passive by default";
  journal_.clear();
  SetSetting("overlaymouse", "1");
  Send(EV_MOUSE_DOWN, 0, 115, 65);
  EXPECT_EQ(journal_, (Journal{"overlay down(15,15)"}));
  EXPECT_EQ(manager_->Hover(), overlay);
}

// Both overlays cover the press point and neither consumes. The first frees the second from inside
// its handler, so the walk over the overlays must skip the freed one; the press then goes on to
// the child.
TEST_F(DispatchTest, AnOverlayFreedByAnotherOverlaysHandlerIsNotVisited) {
  struct FreeingOverlay : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    TWindow* victim = nullptr;
    bool OnMouseDown(TWindowPoint p) override {
      delete TWindowManager::Current()->RemoveOverlay(victim);
      return RecordingWindow::OnMouseDown(p);
    }
  };
  auto* first = new FreeingOverlay(&journal_, "first");
  auto* second = new RecordingWindow(&journal_, "second");
  first->victim = second;
  for (TWindow* overlay : {static_cast<TWindow*>(first), static_cast<TWindow*>(second)}) {
    overlay->SetPosition(100, 50);
    overlay->SetSize(100, 100);
    manager_->AddOverlay(overlay);
  }
  SetSetting("overlaymouse", "1");
  Send(EV_MOUSE_DOWN, 0, 115, 65);
  EXPECT_EQ(journal_.front(), "first down(15,15)");
  EXPECT_FALSE(Journaled("second down(15,15)"));
  EXPECT_TRUE(Journaled("child down(5,5)")) << "the press goes on to the windows under the overlays";
}

TEST_F(DispatchTest, AWindowRemovedWhileHandlingAnEventLeavesNoDanglingPointers) {
  // The child is focus, hover, tracked, default focus and the target of a queued message; its press
  // handler removes its whole parent.
  struct SelfRemoving : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    bool OnMouseDown(TWindowPoint) override {
      TWindowManager::Current()->DeleteLater(Parent());
      return true;
    }
  };
  // doomed sits at parent point (0,0), which is screen 10..30, so (15,15) hits it.
  auto* doomed = new SelfRemoving(&journal_, "doomed");
  parent_->AddChild(doomed, false);
  doomed->SetPosition(0, 0);
  doomed->SetSize(20, 20);
  doomed->SetFlag(kWindowFocusScope, true);
  modal_->SetDefaultFocus(nullptr);
  manager_->SetFocus(doomed);
  modal_->SetDefaultFocus(doomed);
  manager_->AddTracking(doomed);
  manager_->PostMessage(kGeneric, "for the doomed", doomed);
  Lanternkit::THandleId id = doomed->GetId();

  // The move makes doomed the hover window. Focus, hover, tracking and default focus all point at
  // it when its press unlinks its parent.
  Send(EV_MOUSE_MOVE, 0, 15, 15);
  manager_->AddTracking(doomed);
  Send(EV_MOUSE_DOWN, 0, 15, 15);
  EXPECT_NE(manager_->Focus(), doomed);
  EXPECT_EQ(manager_->Hover(), nullptr);
  EXPECT_FALSE(manager_->IsTracking(doomed));
  EXPECT_EQ(modal_->DefaultFocus(), nullptr);
  EXPECT_EQ(parent_->Parent(), nullptr) << "unlinked at once";
  EXPECT_NE(TWindow::FromId(id), nullptr) << "deleted only at the next dispatch";
  // Dispatching an idle event carries out the pending deletion, after which the id no longer
  // resolves to a window.
  Send(EV_IDLE);
  EXPECT_EQ(TWindow::FromId(id), nullptr);
  // Later events and messages find nothing of it.
  Send(EV_MOUSE_MOVE, 0, 15, 15);
  Send(EV_KEY_DOWN, 'Z');
  // With the parent's subtree gone, the same point now hits the modal itself.
  EXPECT_EQ(manager_->Hover(), modal_);
}

TEST_F(DispatchTest, OtherEngineEventsGoToTheTopModalWindow) {
  // This event reaches OnSystemEvent of the top modal, journaled as the event kind's number and
  // its parameter 1.
  Send(EV_FULLSCREEN_TOGGLED, 1);
  EXPECT_EQ(journal_, (Journal{"modal system19/1"}));
}

// The first pop removes the fixture's modal and the second removes the screen. The quit request
// waits for the next dispatch, after which the platform hands back EV_CLOSE.
TEST_F(DispatchTest, PoppingTheOnlyModalWindowEndsTheProgramAtTheNextDispatch) {
  manager_->PopModal();
  manager_->PopModal();
  EXPECT_FALSE(platform_->quitPosted);
  Send(EV_IDLE);
  EXPECT_TRUE(platform_->quitPosted);
  TEvent event;
  context_->GetEvent(event);
  EXPECT_EQ(event.kind, EV_CLOSE);
}

}  // namespace WindowTests
