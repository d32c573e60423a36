/*
 * Tests TAnimTask scheduling and TTaskList running against virtual time. A task is scheduled with
 * an interval and flags for repeat, from-now and catch-up. On pass 0, Ready checks the due time;
 * on pass 1, it answers the ready flag. Run calls Animate, several times when catching up, and
 * moves the due time on. The list deletes tasks whose Animate returns false, skips tasks removed
 * during a pass without deleting them, and deletes cleared tasks only after the running one
 * returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Task.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

// Counts its Animate calls, lets a test choose each result through body, and reports its own
// destruction through deleted, so a test can tell whether the list deleted it.
struct CountingTask : TAnimTask {
  int* animations;
  std::function<bool(CountingTask&)> body;
  bool* deleted = nullptr;
  explicit CountingTask(int* counter) : animations(counter) {}
  ~CountingTask() override {
    if (deleted) *deleted = true;
  }
  bool Animate() override {
    ++*animations;
    return body ? body(*this) : true;
  }
};

}  // namespace

// With catch-up and interval 40, a run at 1170 animates once for each of the due times 1040, 1080,
// 1120 and 1160, which is 4 calls, and leaves the next due time at 1200. Being more than a second
// late animates once and restarts from now.
TEST(AnimTask, CatchUpTable) {
  struct Case {
    const char* name;
    bool catchUp;
    int lateBy;
    int expectedAnimations;
  } cases[] = {
      {"catch up 130 ms late with interval 40", true, 130, 4},
      {"no catch up", false, 130, 1},
      {"more than a second late resets to now", true, 1500, 1},
      {"exactly due", true, 0, 1},
  };
  for (const auto& c : cases) {
    TestSupport::VirtualTime time(1000);
    int count = 0;
    CountingTask task(&count);
    // The arguments after the interval are repeat, from-now and catch-up.
    task.Schedule(40, true, false, c.catchUp);  // due at 1040
    time.Set(1040 + c.lateBy);
    ASSERT_TRUE(task.Ready(0)) << c.name;
    task.Run();
    EXPECT_EQ(count, c.expectedAnimations) << c.name;
    if (c.catchUp) {
      EXPECT_GT(task.Due(), 1040 + c.lateBy) << c.name << ": the next due time lies ahead";
    }
  }
}

TEST(AnimTask, CatchingUpWithoutAnIntervalAnimatesOnce) {
  // Without an interval the due time never moves ahead: catching up would never end.
  for (bool repeat : {true, false}) {
    TestSupport::VirtualTime time(1000);
    int count = 0;
    CountingTask task(&count);
    // The body keeps returning true, so the task stays and the single Animate call is all that
    // catching up produces.
    task.body = [&count](CountingTask&) { return count < 1000; };
    task.Schedule(repeat ? 0 : 40, repeat, false, true);
    time.Advance(100);
    ASSERT_TRUE(task.Ready(0));
    EXPECT_TRUE(task.Run());
    EXPECT_EQ(count, 1) << (repeat ? "repeating with interval 0" : "one-shot task that stays");
  }
}

TEST(AnimTask, FromNowRepeatsRelativeToTheRunTime) {
  TestSupport::VirtualTime time(0);
  int count = 0;
  CountingTask task(&count);
  // From-now counts the next due time from the run at 55, giving 55 + 40 = 95, not 40 + 40.
  task.Schedule(40, true, true, false);
  time.Set(55);
  task.Run();
  EXPECT_EQ(task.Due(), 95);
}

TEST(AnimTask, ReadyRulesForBothPasses) {
  TestSupport::VirtualTime time(0);
  int count = 0;
  CountingTask task(&count);
  EXPECT_FALSE(task.Ready(0)) << "an unscheduled task is never due";
  task.Schedule(10, false);
  EXPECT_FALSE(task.Ready(0));
  time.Set(10);
  EXPECT_TRUE(task.Ready(0));
  // Stop unschedules the task, so pass 1 no longer answers the flag and Elapsed reads -1.
  EXPECT_FALSE(task.Ready(1)) << "pass 1 answers the ready flag";
  task.SetReadyFlag(true);
  EXPECT_TRUE(task.Ready(1));
  task.Stop();
  EXPECT_FALSE(task.Ready(1));
  EXPECT_EQ(task.Elapsed(), -1);
}

TEST(AnimTask, SetClockKeepsTheRemainingTime) {
  TestSupport::VirtualTime time(5000);
  TClock clock;
  clock.Start();  // clock time 0 at engine time 5000
  int count = 0;
  CountingTask task(&count);
  // Switching to the clock rewrites the due time as clock 0 + the 300 ms left, so it still becomes
  // ready 300 ms later.
  task.Schedule(300, false);  // due at engine 5300: 300 ms left
  task.SetClock(&clock);
  EXPECT_EQ(task.Due(), 300) << "still 300 ms before it is due, now on the clock";
  EXPECT_FALSE(task.Ready(0));
  time.Advance(300);
  EXPECT_TRUE(task.Ready(0));
}

TEST(TaskList, RunDeletesFinishedTasksAndKeepsOthers) {
  TestSupport::VirtualTime time(0);
  TTaskList list;
  int a = 0, b = 0;
  bool aDeleted = false, bDeleted = false;
  auto* finishing = new CountingTask(&a);
  finishing->deleted = &aDeleted;
  finishing->body = [](CountingTask&) { return false; };
  finishing->Schedule(0, false);
  auto* staying = new CountingTask(&b);
  staying->deleted = &bDeleted;
  staying->Schedule(0, true);
  list.Add(finishing);
  list.Add(staying);
  // The finishing task returned false and is deleted; the repeating one returned true and stays,
  // leaving 1 task.
  list.Run(0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(aDeleted);
  EXPECT_FALSE(bDeleted);
  EXPECT_EQ(list.Size(), 1u);
}

TEST(TaskList, TaskRemovingItselfIsSkippedAndNotDeleted) {
  TestSupport::VirtualTime time(0);
  TTaskList list;
  int count = 0;
  bool deleted = false;
  auto* task = new CountingTask(&count);
  task->deleted = &deleted;
  task->Schedule(0, true);
  // A task that removes itself in Animate passes to its remover: the list neither deletes it nor
  // keeps it, even though Animate returned false.
  task->body = [&list](CountingTask& self) {
    list.Remove(&self);
    return false;  // even a finished, removed task belongs to its remover now
  };
  list.Add(task);
  list.Run(0);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(list.Size(), 0u);
  EXPECT_FALSE(list.Remove(task)) << "no longer in the list";
  delete task;
}

TEST(TaskList, RemovedDuringRunIsSkippedForTheRestOfThePass) {
  TestSupport::VirtualTime time(0);
  TTaskList list;
  int first = 0, second = 0;
  auto* later = new CountingTask(&second);
  later->Schedule(0, true);
  auto* remover = new CountingTask(&first);
  remover->Schedule(0, true);
  // later is removed before its turn in this pass, so it never animates and is not deleted.
  remover->body = [&](CountingTask&) {
    list.Remove(later);
    return true;
  };
  list.Add(remover);
  list.Add(later);
  list.Run(0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(list.Size(), 1u);
  delete later;
}

TEST(TaskList, ClearWhileRunningDefersDeletion) {
  TestSupport::VirtualTime time(0);
  TTaskList list;
  int count = 0, other = 0;
  bool selfDeleted = false, otherDeleted = false;
  auto* clearer = new CountingTask(&count);
  clearer->deleted = &selfDeleted;
  clearer->Schedule(0, true);
  // Clear stops every remaining task at once but deletes the running one only after its Animate
  // has returned.
  clearer->body = [&](CountingTask&) {
    list.Clear();
    EXPECT_FALSE(selfDeleted) << "still running: not deleted yet";
    return true;
  };
  auto* second = new CountingTask(&other);
  second->deleted = &otherDeleted;
  second->Schedule(0, true);
  list.Add(clearer);
  list.Add(second);
  list.Run(0);
  EXPECT_EQ(other, 0) << "a cleared task does not run any more";
  EXPECT_TRUE(selfDeleted);
  EXPECT_TRUE(otherDeleted);
  EXPECT_EQ(list.Size(), 0u);
}

TEST(TaskList, PassOneRunsOnlyFlaggedTasks) {
  TestSupport::VirtualTime time(0);
  TTaskList list;
  int flagged = 0, plain = 0;
  auto* a = new CountingTask(&flagged);
  a->SetReadyFlag(true);
  auto* b = new CountingTask(&plain);
  b->Schedule(0, true);
  list.Add(a);
  list.Add(b);
  // Pass 1 runs only flagged tasks whatever their due time: a was never scheduled yet runs, while
  // b is due but unflagged.
  list.Run(1);
  EXPECT_EQ(flagged, 1);
  EXPECT_EQ(plain, 0);
}
