// Message delivery: hooks, the walk up the tree to the modal root and its default focus, then the
// script; quit and close messages; the modal stack's own messages.
#include "tests/windows/RecordingWindow.h"
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

namespace {

// The tree sits under a recording modal: outer with inner inside it, and helper as a second child
// of the modal. The journal is cleared after setup.
class MessageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    modal_ = new RecordingModal(&journal_, "modal");
    manager_->PushModal(modal_);
    outer_ = new RecordingWindow(&journal_, "outer");
    modal_->AddChild(outer_, false);
    inner_ = new RecordingWindow(&journal_, "inner");
    outer_->AddChild(inner_, false);
    helper_ = new RecordingWindow(&journal_, "helper");
    modal_->AddChild(helper_, false);
    journal_.clear();
  }
  // Messages that reached the script while it was idle.
  std::string ScriptQueue() {
    // Collects the names queued in gMessageQueue, then empties the queue so the next call sees
    // only later messages.
    Lua("gNames = ''; for i = 1, table.getn(gMessageQueue) do gNames = gNames .. gMessageQueue[i].name .. ' ' end;"
        "gMessageQueue = {}");
    return Global("gNames");
  }

  Journal journal_;
  RecordingModal* modal_ = nullptr;
  RecordingWindow* outer_ = nullptr;
  RecordingWindow* inner_ = nullptr;
  RecordingWindow* helper_ = nullptr;
};

}  // namespace

// Nothing consumes, so the message visits inner, outer and the modal, then the modal's default
// focus helper, and finally lands in the script queue.
TEST_F(MessageTest, AMessageWalksUpToTheModalRootThenItsDefaultFocusThenTheScript) {
  modal_->SetDefaultFocus(helper_);
  manager_->SetFocus(modal_);
  journal_.clear();
  manager_->PostMessage(kGeneric, "walk", inner_);
  manager_->DeliverMessages();
  EXPECT_EQ(journal_, (Journal{"inner message walk", "outer message walk", "modal message walk", "helper message walk"}));
  EXPECT_EQ(ScriptQueue(), "walk ");
}

// outer returns true, so the modal, the default focus and the script never see the message.
TEST_F(MessageTest, TheFirstWindowThatTakesAMessageEndsItsWalk) {
  outer_->consumeMessages = true;
  manager_->PostMessage(kGeneric, "taken", inner_);
  manager_->DeliverMessages();
  EXPECT_EQ(journal_, (Journal{"inner message taken", "outer message taken"}));
  EXPECT_EQ(ScriptQueue(), "");
}

// The tap consumes and is removed before the checks. Only the untargeted message reaches it, and
// the targeted one still starts its walk at inner.
TEST_F(MessageTest, HooksSeeOnlyUntargetedMessagesAndMayTakeThem) {
  MessageTap tap;
  tap.consume = true;
  manager_->AddHook(&tap);
  manager_->PostMessage(kGeneric, "untargeted");
  manager_->PostMessage(kGeneric, "targeted", inner_);
  manager_->DeliverMessages();
  manager_->RemoveHook(&tap);
  EXPECT_EQ(tap.seen, (std::vector<std::string>{"0:untargeted"}));
  EXPECT_EQ(journal_.front(), "inner message targeted");
}

TEST_F(MessageTest, AHookRemovedByAnEarlierHookIsNotCalled) {
  // The second hook may be gone by the time its turn comes: its owner removed and freed it.
  auto second = std::make_unique<MessageTap>();
  struct Remover : TMessageHook {
    TWindowManager* manager;
    std::unique_ptr<MessageTap>* doomed;
    // The first hook removes and frees the second during the same delivery, so the manager must
    // not call the second. Returning false lets the message go on to the script.
    bool OnHookMessage(TMessage&) override {
      manager->RemoveHook(doomed->get());
      doomed->reset();
      return false;
    }
  } first;
  first.manager = manager_.get();
  first.doomed = &second;
  manager_->AddHook(&first);
  manager_->AddHook(second.get());
  manager_->PostMessage(kGeneric, "untargeted");
  manager_->DeliverMessages();
  manager_->RemoveHook(&first);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(ScriptQueue(), "untargeted ") << "the message goes on as if the hook had never been there";
}

// An untargeted message with no hook starts its walk at the focus window.
TEST_F(MessageTest, UntargetedMessagesGoToTheFocusWindow) {
  manager_->SetFocus(inner_);
  journal_.clear();
  manager_->PostMessage(kGeneric, "to focus");
  manager_->DeliverMessages();
  EXPECT_EQ(journal_.front(), "inner message to focus");
}

TEST_F(MessageTest, MessagesAreDeliveredInTheOrderPosted) {
  // All three are targeted at helper, which does not consume, so they end in the script queue in
  // the order posted.
  for (const char* name : {"a", "b", "c"}) manager_->PostMessage(kGeneric, name, helper_);
  manager_->DeliverMessages();
  EXPECT_EQ(ScriptQueue(), "a b c ");
}

// A close message with an empty name is consumed and pops nothing. An unknown name leaves the
// stack as it is. The modal's IdText pops it, leaving the screen on top.
TEST_F(MessageTest, CloseMessagesPopToTheirNameAndAnEmptyNameClosesNothing) {
  manager_->PostMessage(kCloseWindow, "", inner_);
  manager_->DeliverMessages();
  EXPECT_EQ(manager_->GetTopModal(), modal_);
  EXPECT_EQ(ScriptQueue(), "") << "consumed";
  manager_->PostMessage(kCloseWindow, "no such window");
  manager_->DeliverMessages();
  EXPECT_EQ(manager_->GetTopModal(), modal_);
  manager_->PostMessage(kCloseWindow, modal_->IdText());
  manager_->DeliverMessages();
  EXPECT_EQ(manager_->GetTopModal(), screen_);
}

// PopModal posts nothing itself. The closed message appears only when the popped window is deleted
// during a later dispatch, and its name is the 8-character id.
TEST_F(MessageTest, APoppedModalWindowPostsModalClosedWithItsIdWhenDeleted) {
  std::string id = modal_->IdText();
  EXPECT_EQ(id.size(), 8u);
  manager_->PopModal();
  EXPECT_EQ(manager_->QueuedMessageCount(), 0u);
  manager_->Dispatch(MakeEvent(EV_NULL));  // ignored: nothing is deleted yet
  manager_->Dispatch(MakeEvent(EV_MOUSE_MOVE, 0, 1, 1));
  EXPECT_EQ(ScriptQueue(), id + " ");
}

// "inner" is not on the modal stack, so nothing pops. A second pushed modal becomes a child of the
// top one. Popping to "modal" removes both and leaves the screen's clock running.
TEST_F(MessageTest, PopModalsToDoesNothingForANameOffTheStackAndPopsThroughAnAncestor) {
  manager_->PopModalsTo("inner");
  EXPECT_EQ(manager_->GetTopModal(), modal_) << "a window below the top is not an ancestor";
  auto* second = new TModalWindow();
  second->SetName("second");
  manager_->PushModal(second);
  EXPECT_EQ(second->Parent(), modal_);
  manager_->PopModalsTo("modal");
  EXPECT_EQ(manager_->GetTopModal(), screen_) << "popped up to and including the named window";
  EXPECT_TRUE(screen_->Clock().IsStarted() && !screen_->Clock().IsPaused());
}

TEST_F(MessageTest, QuitNowPostsTheQuitRequest) {
  // Delivering a kQuitNow message raises the quit flag on the platform at once.
  manager_->PostMessage(kQuitNow, "");
  manager_->DeliverMessages();
  EXPECT_TRUE(platform_->quitPosted);
}

// Deleting outer also takes inner out of the tree, so the message loses its target and is treated
// as untargeted; only the modal journals it.
TEST_F(MessageTest, ADeletedTargetTurnsTheMessageIntoAnUntargetedOne) {
  manager_->PostMessage(kGeneric, "orphaned", inner_);
  manager_->DeleteLater(outer_);
  manager_->DeliverMessages();
  EXPECT_EQ(journal_, (Journal{"modal message orphaned"}));
}

// Echo reposts to itself on every delivery. DeliverMessages still returns, with that one repost
// left queued.
TEST_F(MessageTest, AWindowThatRepostsForeverCannotHangDelivery) {
  struct Echo : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    bool OnMessage(TMessage& message) override {
      TWindowManager::Current()->PostMessage(kGeneric, message.Name(), this);
      return true;
    }
  };
  auto* echo = new Echo(&journal_, "echo");
  modal_->AddChild(echo, false);
  manager_->PostMessage(kGeneric, "again", echo);
  manager_->DeliverMessages();
  EXPECT_EQ(manager_->QueuedMessageCount(), 1u);
}

// outer consumes the button message, yet the command attached to it is still handed to the script.
// The wake message lets the idle coroutine reach its next wait.
TEST_F(MessageTest, ACommandWhoseMessageAWindowTookStillReachesTheScript) {
  outer_->consumeMessages = true;
  Lua("gCommand = function() gRan = 'yes' end");
  auto message = std::make_unique<TMessage>(kButtonPress, "with command", inner_);
  message->SetCommand(std::unique_ptr<TLuaFunction>(Script().GetGlobalFunction("gCommand")));
  manager_->PostMessage(std::move(message));
  manager_->DeliverMessages();
  StartCoroutine("WaitForMessage()");  // an idle script runs queued commands at its next wait
  manager_->PostMessage(kGeneric, "wake", helper_);
  manager_->DeliverMessages();
  EXPECT_EQ(Global("gRan"), "yes");
}

}  // namespace WindowTests
