// TWindowAnim: the timed task of one window. It lives in the task list of the window's modal window
// (which owns it) and calls the window's OnAnimate; either side may go first.
#pragma once

#include "engine/core/Task.h"

namespace Lanternkit {

class TWindow;

class TWindowAnim : public TAnimTask {
 public:
  explicit TWindowAnim(TWindow* window) : window_(window) {}
  ~TWindowAnim() override;

  // A task whose window is gone runs once more and ends.
  bool Ready(int pass) override { return !window_ || TAnimTask::Ready(pass); }
  bool Animate() override;
  void Detach() { window_ = nullptr; }
  TWindow* Window() const { return window_; }

 private:
  TWindow* window_;
};

}  // namespace Lanternkit
