// The screen stack: transitions and what they block, stack changes in one frame, pushing and
// swapping from scripts, dialogs that report their end, and states that leave from their own code.
#include <cstring>

#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

// The default fade is linear over about 250 ms: the old picture's alpha drops from 1 to 0.5 after
// 125 ms and to 0 after 250, and 50 ms more ends it. While it plays, the mouse and key handlers
// report the event unhandled, yet characters still reach the new top state.
TEST_F(ShellTest, DefaultFadeShowsTheOldPictureFadingAndBlocksPressesButNotCharacters) {
  BuildState("name = 'below'", false);
  for (int i = 0; i < 30; ++i) Frame();  // the first screen's own fade is over
  ASSERT_EQ(game_->GetCurrentTransition(), nullptr);
  ProbeState* below = Top();
  // The execute count taken now shows later that neither state runs during the fade.
  int belowExecutes = below->executes;

  BuildState("name = 'dialog'", true);
  ProbeState* dialog = Top();
  ASSERT_NE(game_->GetCurrentTransition(), nullptr);
  struct Step {
    int advanceMs;
    float alpha;  // of the old picture; -1 once the transition is over
  };
  for (const Step& step : {Step{0, 1.0f}, Step{125, 0.5f}, Step{125, 0.0f}, Step{50, -1.0f}}) {
    SCOPED_TRACE(step.advanceMs);
    if (step.advanceMs) Frame(step.advanceMs);
    if (step.alpha >= 0) {
      EXPECT_NEAR(OldPictureAlpha(), step.alpha, 0.02f);
      EXPECT_FALSE(game_->OnMousePress({10, 10}));
      EXPECT_FALSE(game_->OnMouseRelease({10, 10}));
      EXPECT_FALSE(game_->OnMouseMove({10, 10}));
      EXPECT_FALSE(game_->OnKeyPress(65, 0));
      EXPECT_FALSE(game_->OnKeyRelease(65));
      EXPECT_TRUE(game_->OnCharacter('x'));
      EXPECT_EQ(dialog->lastCharacter, 'x');
    }
  }
  EXPECT_EQ(game_->GetCurrentTransition(), nullptr);
  EXPECT_EQ(dialog->presses, 0);
  EXPECT_EQ(dialog->executes, 0) << "no state runs while the transition plays";
  EXPECT_EQ(below->executes, belowExecutes);
  EXPECT_EQ(dialog->finishedTransitions, 1);
  // Once the transition is gone, presses are handled again, and the next frame executes only the
  // top state.
  EXPECT_TRUE(game_->OnMousePress({10, 10}));
  Frame();
  EXPECT_EQ(dialog->executes, 1);
  EXPECT_EQ(below->executes, belowExecutes) << "only the top state runs";
}

TEST_F(ShellTest, TransitionDescriptionsOfStates) {
  struct Case {
    const char* transition;
    int framesToFinish;
  };
  for (const Case& c : {Case{"{type = 'TransitionNone'}", 1}, Case{"{type = 'TransitionFade', duration = 0}", 1},
                        Case{"{type = 'TransitionFade', duration = 0.1}", 7}}) {
    SCOPED_TRACE(c.transition);
    BuildState(std::string("transition = ") + c.transition, false);
    ASSERT_NE(game_->GetCurrentTransition(), nullptr);
    float alpha = OldPictureAlpha();
    // alpha != alpha is true only for NaN, which a zero duration must not produce.
    EXPECT_FALSE(alpha != alpha) << "a zero duration is no NaN";
    int frames = 0;
    while (game_->GetCurrentTransition() && frames < 100) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToFinish);
    EXPECT_EQ(Top()->finishedTransitions, 1);
  }
}

// 'b' is pushed above 'a' and then swapped for 'c' in the same frame, leaving two screens. The
// second transition replaces the first but keeps its old picture, so the screen is captured only
// once.
TEST_F(ShellTest, TwoStackChangesInOneFrameShareTheFirstPicture) {
  BuildState("name = 'a'", false);
  for (int i = 0; i < 30; ++i) Frame();
  long captures = game_->CaptureCount();
  BuildState("name = 'b', transition = {type = 'TransitionFade', duration = 1}", true);
  Tweening::Transition* first = game_->GetCurrentTransition();
  ASSERT_NE(first, nullptr);
  std::shared_ptr<TTexture> oldPicture = first->OldPicture().GetSprite()->GetTexture();
  BuildState("name = 'c'", false);
  Tweening::Transition* second = game_->GetCurrentTransition();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first) << "the first transition is abandoned";
  EXPECT_EQ(second->OldPicture().GetSprite()->GetTexture(), oldPicture);
  // One old picture for both changes; fades never show a new picture, so none is drawn.
  EXPECT_EQ(game_->CaptureCount() - captures, 1);
  auto* newSprite = second->NewPicture().GetSprite();
  EXPECT_TRUE(!newSprite || !newSprite->GetTexture());
  EXPECT_EQ(game_->GetTopState()->GetStateName(), "c");
  EXPECT_EQ(game_->ScreenCount(), 2u);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Top()->finishedTransitions, 1) << "the abandoned transition never reports its end";
}

// Pushing keeps 'below' alive at the bottom of the stack with its clock paused. Swapping releases
// it once the frame ends, which is why a frame runs before the checks. With the stack empty, the
// script name and type functions give empty strings, Update does nothing and presses go unhandled.
TEST_F(ShellTest, InsertStateKeepsOrLeavesTheStateBelow) {
  for (bool push : {true, false}) {
    SCOPED_TRACE(push);
    game_->PopAllScreens();
    BuildState("name = 'below'", false);
    std::weak_ptr<BaseGameState> below = game_->GetTopState();
    BuildState("name = 'above'", push);
    Frame();
    EXPECT_EQ(game_->ScreenCount(), push ? 2u : 1u);
    EXPECT_EQ(below.expired(), !push) << "a left state is released at the end of the frame";
    if (push) {
      EXPECT_TRUE(below.lock()->GetClock().IsPaused());
      EXPECT_EQ(game_->ScreenAt(0), below.lock().get());
    }
    Lua("gName = GetCurrentStateName(); gType = GetCurrentStateType()");
    EXPECT_EQ(Global("gName"), "above");
    EXPECT_EQ(Global("gType"), "ProbeState");
  }
  game_->PopAllScreens();
  Lua("gName = GetCurrentStateName(); gType = GetCurrentStateType()");
  EXPECT_EQ(Global("gName"), "");
  EXPECT_EQ(Global("gType"), "");
  game_->Update();  // an empty stack does nothing
  EXPECT_FALSE(game_->OnMousePress({1, 1}));
}

// Popping the dialog queues one message, and popping the non-dialog base queues none. The returned
// script loop then records, in queue order, each message numbered 1000 or above and whether
// VerifyCloseState accepts it; only the 1001 from the pop does.
TEST_F(ShellTest, LeavingADialogPostsMessage1001Once) {
  BuildState("name = 'base'", false);
  BuildState("name = 'dialog', dialog = true", true);
  EXPECT_TRUE(game_->GetTopState()->IsDialog());
  size_t queued = manager_->QueuedMessageCount();
  Lua("PopState()");
  EXPECT_EQ(manager_->QueuedMessageCount(), queued + 1);
  Lua("PopAllStates()");
  EXPECT_EQ(manager_->QueuedMessageCount(), queued + 1) << "the base state is no dialog";
  // The script sees the message as the one that closes a dialog, and no other.
  Lua("gSeen = {}; return function() while true do local m = WaitForMessage(); "
      "if m and m.type >= 1000 then table.insert(gSeen, tostring(m.type) .. (VerifyCloseState(m) and 'y' or 'n')) end end end");
  Lua("PostMessage(CreateNamedMessage(1000, '')); PostMessage(CreateNamedMessage(1002, ''))");
  manager_->DeliverMessages();
  Lua("gResult = table.concat(gSeen, ',')");
  EXPECT_EQ(Global("gResult"), "1001y,1000n,1002n");
}

// A state script makes a dialog if its table says dialog = true or, the older way, if it first
// sets gIsDialog to 1. plain.lua loads right after older.lua, so its false result shows that the
// global does not carry over. Registering a file with nullptr and length 0 removes it again.
TEST_F(ShellTest, StateScriptsMakeDialogsByTheirTableOrByTheOlderGlobal) {
  struct Case {
    const char* file;
    const char* text;
    bool dialog;
  };
  const Case cases[] = {
      {"scripts/states/table.lua", "return { type = 'ProbeState', dialog = true }", true},
      {"scripts/states/older.lua", "gIsDialog = 1\nreturn { type = 'ProbeState' }", true},
      {"scripts/states/plain.lua", "return { type = 'ProbeState' }", false},  // the older global is not sticky
  };
  for (const Case& c : cases) RegisterMemoryFile(c.file, c.text, std::strlen(c.text));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Lua(std::string("PushState({'") + c.file + "'})");
    ASSERT_NE(game_->GetTopState(), nullptr);
    EXPECT_EQ(game_->GetTopState()->IsDialog(), c.dialog);
  }
  for (const Case& c : cases) RegisterMemoryFile(c.file, nullptr, 0);
}

// The parameters reach the script as fields of gStateParams, quotes included. The swap uses the
// same file with new values and replaces the pushed state.
TEST_F(ShellTest, GameCodeHandsScreensTheirParameters) {
  static const char kScreen[] = "return { type = 'ProbeState', name = gStateParams.title .. '|' .. gStateParams.name }";
  RegisterMemoryFile("scripts/states/told.lua", kScreen, sizeof kScreen - 1);
  game_->ScriptPushState("scripts/states/told.lua", {{"title", "it's"}, {"name", "a \"test\""}});
  ASSERT_NE(game_->GetTopState(), nullptr);
  EXPECT_EQ(game_->GetTopState()->GetStateName(), "it's|a \"test\"");
  game_->ScriptSwapToState("scripts/states/told.lua", {{"title", "again"}, {"name", "swapped"}});
  EXPECT_EQ(game_->GetTopState()->GetStateName(), "again|swapped");
  RegisterMemoryFile("scripts/states/told.lua", nullptr, 0);
}

// A state that swaps itself out from its own Execute stays alive until the frame ends, so its
// stage can still be updated inside the callback; afterwards the weak pointer has expired. A state
// that pops itself from Execute empties the stack in the same way.
TEST_F(ShellTest, StatesThatLeaveFromTheirOwnCodeLiveUntilTheFrameEnds) {
  BuildState("name = 'a'", false);
  for (int i = 0; i < 30; ++i) Frame();
  std::weak_ptr<BaseGameState> a = game_->GetTopState();
  Top()->onExecute = [this, a] {
    BuildState("name = 'b'", false);  // swaps itself out from its own Execute
    ASSERT_FALSE(a.expired());
    a.lock()->GetStage().Update();    // still safe to touch
  };
  Frame();
  EXPECT_TRUE(a.expired());
  EXPECT_EQ(game_->GetTopState()->GetStateName(), "b");
  for (int i = 0; i < 30; ++i) Frame();
  std::weak_ptr<BaseGameState> b = game_->GetTopState();
  Top()->onExecute = [this] { Lua("PopState()"); };
  Frame();
  EXPECT_TRUE(b.expired());
  EXPECT_EQ(game_->ScreenCount(), 0u);
}

// An unknown state type puts no screen on the stack. The hierarchy and the PostStateCreate that
// follow still bring the construction depth back to 0.
TEST_F(ShellTest, UnknownStateTypeKeepsTheConstructionBalanced) {
  Lua("CreateState({type = 'NoSuchState'}); MakeDisplayHierarchy{ KivBitmap{ name = 'lost' } };"
      "PostStateCreate({}); InsertState(false)");
  EXPECT_EQ(game_->ScreenCount(), 0u);
  EXPECT_EQ(game_->ConstructionDepth(), 0u);
}

}  // namespace ShellTests
