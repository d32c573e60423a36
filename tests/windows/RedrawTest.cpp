// The redraw: its cadence, what is drawn in which order, and the tasks that run before a frame.
#include "tests/windows/RecordingWindow.h"
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

namespace {

// SetUp draws the first frame and counts presents from there. NewFrames returns how many frames
// were presented since its previous call.
class RedrawTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    manager_->Redraw();  // the first frame
    frames_ = device_->presents;
  }
  int NewFrames() {
    int count = device_->presents - frames_;
    frames_ = device_->presents;
    return count;
  }
  RecordingWindow* AddRecorder(TWindow* parent, const std::string& name, TWindowRect rect) {
    auto* window = new RecordingWindow(&journal_, name);
    parent->AddChild(window, false);
    window->SetPosition(rect.left, rect.top);
    window->SetSize(rect.Width(), rect.Height());
    return window;
  }
  Journal journal_;
  int frames_ = 0;
};

// Marked ready at construction so the next frame's pass runs it. Each Animate call counts one run.
class CountingTask : public TAnimTask {
 public:
  explicit CountingTask(int* runs) : runs_(runs) { SetReadyFlag(true); }
  bool Animate() override {
    ++*runs_;
    return true;
  }

 private:
  int* runs_;
};

}  // namespace

// Idle events drive the redraw. While active: 5 + 6 = 11 ms gives no frame, the next 1 ms reaches
// 12 and gives one, then 11 gives none and 12 gives one. After an EV_ACTIVATE event reports
// deactivation, the gap is 200 ms: 100 + 99 gives none, +1 gives one, 150 gives none and +50 gives
// one.
TEST_F(RedrawTest, AtMostOneFramePer12MsWhileActiveAnd200MsWhileInactive) {
  struct Step {
    int advanceMs;
    int expectedFrames;
  };
  for (const Step& step : {Step{5, 0}, Step{6, 0}, Step{1, 1}, Step{11, 0}, Step{12, 1}}) {
    time_.Advance(step.advanceMs);
    manager_->Dispatch(MakeEvent(EV_IDLE));
    EXPECT_EQ(NewFrames(), step.expectedFrames) << "after " << step.advanceMs << " ms";
  }
  platform_->flags.activationPending = true;
  platform_->flags.activationValue = false;
  TEvent event;
  context_->GetEvent(event);
  ASSERT_EQ(event.kind, EV_ACTIVATE);
  for (const Step& step : {Step{100, 0}, Step{99, 0}, Step{1, 1}, Step{150, 0}, Step{50, 1}}) {
    time_.Advance(step.advanceMs);
    manager_->Dispatch(MakeEvent(EV_IDLE));
    EXPECT_EQ(NewFrames(), step.expectedFrames) << "inactive, after " << step.advanceMs << " ms";
  }
}

// Screen children are drawn in the order added, then the pushed dialog and its children. The
// hidden child is not drawn and gets no kWindowDrawn, and the child at x 900, past the 800-wide
// screen, is not drawn either.
TEST_F(RedrawTest, TheNewestChildIsDrawnLastAndModalChildrenByTheStack) {
  auto* modal = new RecordingModal(&journal_, "dialog");
  manager_->PushModal(modal);
  AddRecorder(screen_, "old", {0, 0, 10, 10});
  AddRecorder(screen_, "new", {0, 0, 10, 10});
  AddRecorder(modal, "inside", {0, 0, 10, 10});
  auto* hidden = AddRecorder(modal, "hidden", {0, 0, 10, 10});
  hidden->SetVisible(false);
  AddRecorder(modal, "outside", {900, 0, 910, 10});
  time_.Advance(20);
  journal_.clear();
  manager_->Redraw();
  EXPECT_EQ(journal_, (Journal{"old draw", "new draw", "dialog draw", "inside draw"}));
  EXPECT_TRUE(modal->HasFlag(kWindowDrawn));
  EXPECT_FALSE(hidden->HasFlag(kWindowDrawn));
}

// Below a modal flagged to cover its parent, only windows flagged for partial drawing are drawn.
// So "below" is skipped, and "animated" is drawn before the cover.
TEST_F(RedrawTest, AModalThatCoversTheScreenHidesTheWindowsBelowIt) {
  AddRecorder(screen_, "below", {0, 0, 10, 10});
  auto* cover = new RecordingModal(&journal_, "cover");
  cover->SetFlag(kWindowCoversParent, true);
  manager_->PushModal(cover);
  auto* animated = AddRecorder(screen_, "animated", {0, 0, 10, 10});
  animated->SetFlag(kWindowPartialDraw, true);
  time_.Advance(20);
  journal_.clear();
  manager_->Redraw();
  EXPECT_EQ(journal_, (Journal{"animated draw", "cover draw"})) << "below the cover only partial windows are drawn";
}

// With SetTopModalOnly(1) set from Lua, the frame draws only the top modal window;
// SetTopModalOnly(0) clears the setting.
TEST_F(RedrawTest, TopModalOnlyDrawsJustTheTopModalWindow) {
  AddRecorder(screen_, "below", {0, 0, 10, 10});
  auto* top = new RecordingModal(&journal_, "top");
  manager_->PushModal(top);
  Lua("SetTopModalOnly(1)");
  time_.Advance(20);
  journal_.clear();
  manager_->Redraw();
  EXPECT_EQ(journal_, (Journal{"top draw"}));
  Lua("SetTopModalOnly(0)");
  EXPECT_FALSE(manager_->TopModalOnly());
}

// The task added to the context and the one added to the screen each run once.
TEST_F(RedrawTest, TasksReadyForPassOneRunJustBeforeEachFrame) {
  int contextRuns = 0, modalRuns = 0;
  context_->AddTask(new CountingTask(&contextRuns));
  screen_->Tasks().Add(new CountingTask(&modalRuns));
  time_.Advance(20);
  manager_->Redraw();
  manager_->Redraw();  // too soon: no frame, no pass
  EXPECT_EQ(contextRuns, 1);
  EXPECT_EQ(modalRuns, 1);
}

// The background fill counts as one draw call. It is made while the screen is the top modal,
// skipped once a modal is pushed above it, and made again under that modal after
// SetFillAlways(true).
TEST_F(RedrawTest, TheScreenFillsItsBackgroundOnlyWhenOnTopOrAskedTo) {
  screen_->SetBackground({0, 0, 1, 1});
  time_.Advance(20);
  int before = device_->drawCalls;
  manager_->Redraw();
  EXPECT_EQ(device_->drawCalls - before, 1);
  manager_->PushModal(new TModalWindow());
  time_.Advance(20);
  before = device_->drawCalls;
  manager_->Redraw();
  EXPECT_EQ(device_->drawCalls - before, 0);
  screen_->SetFillAlways(true);
  time_.Advance(20);
  before = device_->drawCalls;
  manager_->Redraw();
  EXPECT_EQ(device_->drawCalls - before, 1);
}

// The ticker's animation runs while its screen is on top and gets at most one more tick while a
// dialog covers it. It resumes after the dialog is popped.
TEST_F(RedrawTest, WindowAnimationTicksOnTheClockOfItsModalWindowWhileItIsOnTop) {
  struct Ticker : TWindow {
    int ticks = 0;
    bool OnAnimate() override {
      ++ticks;
      return true;
    }
  };
  auto* ticker = new Ticker();
  screen_->AddChild(ticker, false);
  ticker->ScheduleAnim(16, true, true, false);
  Pump(10);
  int running = ticker->ticks;
  EXPECT_GE(running, 8);
  auto* dialog = new TModalWindow();
  manager_->PushModal(dialog);
  Pump(10);
  EXPECT_LE(ticker->ticks, running + 1) << "paused under the dialog";
  manager_->PopModal();
  Pump(10);
  EXPECT_GE(ticker->ticks, running + 8);
}

}  // namespace WindowTests

namespace WindowTests {

// The overlay object's Draw runs once during the frame, and EV_DISPLAY_CHANGED drops the object.
TEST_F(RedrawTest, TheOverlayObjectIsDrawnByTheScreenAndDroppedWhenTheDisplayChanges) {
  struct Overlay : TScreenOverlay {
    int* draws;
    explicit Overlay(int* d) : draws(d) {}
    void Draw() override { ++*draws; }
  };
  int draws = 0;
  manager_->SetOverlayObject(std::make_shared<Overlay>(&draws));
  time_.Advance(20);
  manager_->Redraw();
  EXPECT_EQ(draws, 1);
  manager_->Dispatch(MakeEvent(EV_DISPLAY_CHANGED));
  EXPECT_EQ(manager_->OverlayObject(), nullptr);
}

}  // namespace WindowTests
