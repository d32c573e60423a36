// Scheduled work: the task list run on every idle pass (pass 0) and before every redraw (pass 1),
// timed tasks, and pausable clocks.
#pragma once

#include <cstddef>
#include <vector>

namespace Lanternkit {

class TClock;

class TTask {
 public:
  virtual ~TTask() = default;
  virtual bool Ready(int pass) {
    (void)pass;
    return true;
  }
  // false means finished: the list unlinks and deletes the task.
  virtual bool Run() = 0;
};

class TTaskList {
 public:
  TTaskList() = default;
  TTaskList(const TTaskList&) = delete;
  TTaskList& operator=(const TTaskList&) = delete;
  ~TTaskList();

  // The list owns added tasks.
  void Add(TTask* task);
  // Unlinks without deleting; false when the task is not in the list. During a run the removal
  // is deferred and the task is skipped for the rest of the run.
  bool Remove(TTask* task);
  bool Contains(const TTask* task) const;
  void Run(int pass);
  // Deletes every task (deferred while running).
  void Clear();

  bool IsRunning() const { return running_; }
  size_t Size() const { return tasks_.size(); }

 private:
  static bool Holds(const std::vector<TTask*>& list, const TTask* task);
  std::vector<TTask*> tasks_;
  std::vector<TTask*> pendingRemovals_;
  std::vector<TTask*> pendingDeletions_;
  bool running_ = false;
};

// A task that runs `Animate` when its due time on a clock (or the engine time) has come.
class TAnimTask : public TTask {
 public:
  bool Ready(int pass) override;
  bool Run() override;
  // The work; returning false ends the task (it is then deleted by the list).
  virtual bool Animate() = 0;

  int Schedule(int delay, bool repeat, bool fromNow = true, bool catchUp = false);
  void Stop();
  int Elapsed() const;
  bool IsScheduled() const { return due_ != -1; }
  // Moves the task to another clock (null: engine time), keeping the time left until it is due.
  void SetClock(TClock* clock);
  TClock* Clock() const { return clock_; }
  int Now() const;

  void SetReadyFlag(bool ready) { readyFlag_ = ready; }
  bool ReadyFlag() const { return readyFlag_; }
  int Due() const { return due_; }
  int Interval() const { return interval_; }

 protected:
  bool readyFlag_ = false;
  int due_ = -1;
  int interval_ = 0;
  bool fromNow_ = false;
  bool catchUp_ = false;
  TClock* clock_ = nullptr;
};

// A pausable millisecond clock on top of the engine time. A new clock is paused and not started;
// its first Start() begins at time 0.
class TClock {
 public:
  virtual ~TClock() = default;
  int GetTime() const;
  void SetTime(int t);
  // Resumes; returns the length of the pause that ended (0 when it was not paused or just started).
  int Start();
  // Returns true when it was already paused.
  bool Pause();
  void Reset();
  bool IsPaused() const { return paused_; }
  bool IsStarted() const { return started_; }

 private:
  bool paused_ = true;
  bool started_ = false;
  int base_ = 0;
  int offset_ = 0;
  int pausedAt_ = 0;
  int pausedTotal_ = 0;
};

}  // namespace Lanternkit
