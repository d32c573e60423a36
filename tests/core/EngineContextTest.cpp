/*
 * Drives TEngineContext through a queued fake platform. GetEvent returns pending platform state
 * (activation, redraw, quit) before queued input, and then an idle event. Tasks added with AddTask
 * run only on that idle pass, and Quit leads to a close event carrying the exit code.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "tests/support/QueuedEventPlatform.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

using FakePlatform = TestSupport::QueuedEventPlatform;

struct CountTask : TAnimTask {
  int* runs;
  // Interval 0 with repeat makes the task due on every run, and Animate returning true keeps it in
  // the list.
  explicit CountTask(int* r) : runs(r) { Schedule(0, true); }
  bool Animate() override {
    ++*runs;
    return true;
  }
};

}  // namespace

TEST(EngineContext, PendingStateComesBeforeInputAndIdleRunsTasks) {
  TestSupport::VirtualTime time(0);
  TEngineContext context;
  auto platform = std::make_unique<FakePlatform>();
  FakePlatform* fake = platform.get();
  context.SetPlatform(std::move(platform));
  int runs = 0;
  context.AddTask(new CountTask(&runs));

  TEvent key;
  key.kind = EV_KEY_DOWN;
  key.param = 'A';
  fake->events.push_back(key);
  fake->flags.activationPending = true;
  fake->flags.activationValue = false;
  fake->flags.redrawPending = true;
  fake->flags.quitRequested = true;

  std::vector<int> kinds;
  TEvent e;
  // Five calls drain three flag events, the key, and then the idle event; the activation value
  // false leaves the context inactive.
  for (int i = 0; i < 5; ++i) {
    context.GetEvent(e);
    kinds.push_back(e.kind);
  }
  EXPECT_EQ(kinds, (std::vector<int>{EV_ACTIVATE, EV_REDRAW, EV_QUIT, EV_KEY_DOWN, EV_IDLE}));
  EXPECT_FALSE(context.IsActive());
  EXPECT_EQ(runs, 1) << "only the idle pass runs the tasks";

  // Quit posts to the platform, and the next GetEvent yields EV_CLOSE with 5 kept as the exit
  // code.
  context.Quit(5);
  EXPECT_TRUE(fake->quitPosted);
  context.GetEvent(e);
  EXPECT_EQ(e.kind, EV_CLOSE);
  EXPECT_EQ(context.ExitCode(), 5);
}

// Current is null while no context exists and points at a context only for as long as that context
// lives.
TEST(EngineContext, CurrentIsTheFirstLiveContext) {
  EXPECT_EQ(TEngineContext::Current(), nullptr);
  {
    TEngineContext context;
    EXPECT_EQ(TEngineContext::Current(), &context);
  }
  EXPECT_EQ(TEngineContext::Current(), nullptr);
}
