/*
 * Keeps an owned list of tasks that Run polls in one pass, deleting each task whose Run returns
 * false. Removals and clears requested during a pass are queued in pendingRemovals_ and
 * pendingDeletions_ and applied once the loop has ended. TAnimTask is ready when its due time has
 * come on its clock or the engine time, and moves that due time on by its interval. TClock derives
 * its time from the engine time minus the total length of its pauses.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/EngineTime.h"

namespace Lanternkit {

bool TTaskList::Holds(const std::vector<TTask*>& list, const TTask* task) {
  return std::find(list.begin(), list.end(), task) != list.end();
}

TTaskList::~TTaskList() { Clear(); }

void TTaskList::Add(TTask* task) {
  if (task) tasks_.push_back(task);
}

// A task removed during a run still sits in tasks_ until the run ends, so the pending list decides
// here.
bool TTaskList::Contains(const TTask* task) const { return Holds(tasks_, task) && !Holds(pendingRemovals_, task); }

bool TTaskList::Remove(TTask* task) {
  auto it = std::find(tasks_.begin(), tasks_.end(), task);
  if (it == tasks_.end()) return false;
  // Erasing now would shift the indices Run is walking, so the removal waits for the end of the
  // run.
  if (running_) {
    if (!Holds(pendingRemovals_, task)) pendingRemovals_.push_back(task);
  } else {
    tasks_.erase(it);
  }
  return true;
}

void TTaskList::Run(int pass) {
  if (running_) return;  // a nested run would see the list half-way through its own pass
  running_ = true;
  // Index-based: tasks added during the run are appended and run in this pass too.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    TTask* task = tasks_[i];
    if (!task || Holds(pendingRemovals_, task)) continue;
    if (!task->Ready(pass)) continue;
    if (task->Run()) continue;
    // Finished: deleted now unless it was removed meanwhile (then the remover owns it again).
    if (Holds(pendingRemovals_, task)) continue;
    // Nulled rather than erased so the loop index stays valid; the nulls are erased after the
    // loop.
    tasks_[i] = nullptr;
    // Dropping it from pendingDeletions_ makes sure the sweep after the loop never deletes it a
    // second time.
    std::erase(pendingDeletions_, task);
    delete task;
  }
  running_ = false;
  std::erase(tasks_, nullptr);
  // Removed tasks are only unlinked here; they are not deleted.
  for (TTask* task : pendingRemovals_) std::erase(tasks_, task);
  pendingRemovals_.clear();
  std::vector<TTask*> doomed;
  // Moved into a local so the member queue is already empty while the destructors run.
  doomed.swap(pendingDeletions_);
  for (TTask* task : doomed) {
    std::erase(tasks_, task);
    delete task;
  }
}

void TTaskList::Clear() {
  if (running_) {
    for (TTask* task : tasks_) {
      if (!task) continue;
      if (!Holds(pendingRemovals_, task)) pendingRemovals_.push_back(task);
      if (!Holds(pendingDeletions_, task)) pendingDeletions_.push_back(task);
    }
    return;
  }
  std::vector<TTask*> tasks;
  tasks.swap(tasks_);
  for (TTask* task : tasks)
    if (task && !Holds(pendingRemovals_, task)) delete task;
  pendingRemovals_.clear();
  pendingDeletions_.clear();
}

// --- TAnimTask ---

int TAnimTask::Now() const { return clock_ ? clock_->GetTime() : EngineNow(); }

bool TAnimTask::Ready(int pass) {
  // Pass 1 (before a redraw) looks only at the ready flag; any other pass compares the due time
  // with the current time.
  if (pass == 1) return readyFlag_;
  return due_ != -1 && Now() - due_ >= 0;
}

int TAnimTask::Schedule(int delay, bool repeat, bool fromNow, bool catchUp) {
  fromNow_ = fromNow;
  catchUp_ = catchUp;
  // Without fromNow, the new due time chains off the old one: if due is 1000 and delay is 50, it
  // becomes 1050 even when now is 1030.
  int base = (fromNow || due_ == -1) ? Now() : due_;
  due_ = base + delay;
  interval_ = repeat ? delay : 0;
  return delay;
}

void TAnimTask::Stop() {
  due_ = -1;
  readyFlag_ = false;
}

int TAnimTask::Elapsed() const { return due_ == -1 ? -1 : Now() - due_; }

bool TAnimTask::Run() {
  int t = Now();
  // With due at 500 and t at 2000, due jumps to 2000, so no burst of catch-up frames runs.
  if (t - due_ > 1000) due_ = t;  // more than a second late: no catching up
  bool more;
  // Catching up needs an interval: without one the due time never moves ahead and would never end.
  do {
    due_ = fromNow_ ? t + interval_ : due_ + interval_;
    more = Animate();
  } while (more && catchUp_ && interval_ > 0 && due_ < t && due_ != -1);
  return more;
}

void TAnimTask::SetClock(TClock* clock) {
  if (due_ == -1) {
    clock_ = clock;
    return;
  }
  // The time left is measured on the old clock and reapplied on the new one, so 300 ms left stays
  // 300 ms left.
  int remaining = due_ - Now();
  clock_ = clock;
  due_ = Now() + remaining;
}

// --- TClock ---

int TClock::GetTime() const {
  if (paused_) return pausedAt_;
  return offset_ + EngineNow() - pausedTotal_ - base_;
}

void TClock::SetTime(int t) {
  base_ = EngineNow();
  offset_ = pausedAt_ = t;
  pausedTotal_ = 0;
}

int TClock::Start() {
  if (!paused_) return 0;
  paused_ = false;
  if (started_) {
    // paused_ is already cleared, so GetTime returns the running value. That value exceeds
    // pausedAt_ by exactly the length of the pause: paused at 400 for 250 ms gives a span of 250.
    int span = GetTime() - pausedAt_;
    pausedTotal_ += span;
    return span;
  }
  started_ = true;
  SetTime(0);
  return 0;
}

bool TClock::Pause() {
  if (paused_) return true;
  pausedAt_ = GetTime();
  paused_ = true;
  return false;
}

void TClock::Reset() {
  SetTime(0);
  // started_ stays set, so the next Start takes the resume path; the whole wait is added to
  // pausedTotal_, and time then counts up from 0.
  paused_ = true;
}

}  // namespace Lanternkit
