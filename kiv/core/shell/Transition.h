// Screen transitions: a container with two pictures, the screen before a stack change and the one
// after it, played over a duration with an ease. The fade shows the old picture fading out over the
// live states; the none transition finishes at its first update.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace Lanternkit {
class TClock;
class TTexture;
}  // namespace Lanternkit

namespace KIV::Core {
class Bitmap;
}

namespace KIV::Core::Tweening {

class Tween;

class Transition : public DisplayObjectContainer {
  KIV_OBJECT_TYPE(Transition, DisplayObjectContainer)

 public:
  // Run once when the transition has played to its end.
  class Action {
   public:
    virtual ~Action() = default;
    virtual void Run(Transition& transition) = 0;
  };

  Transition();
  ~Transition() override;

  virtual void Start();
  virtual void Stop() { running_ = false; }
  // Shows the transition at progress p (0 start, 1 end).
  virtual void Apply(float progress) { (void)progress; }
  // Whether the transition ever shows the new picture; when it does not, the game skips drawing the
  // new screen into a picture at every screen change.
  virtual bool ShowsNewPicture() const { return true; }
  // Advances while running; at the end stops and runs the end action. The end action may replace
  // the action or retire this transition: neither is destroyed while it runs.
  void Update() override;

  void SetEndAction(std::unique_ptr<Action> action) { endAction_ = std::move(action); }
  Action* GetEndAction() const { return endAction_.get(); }
  // Null means linear.
  void SetEase(std::unique_ptr<Tween> ease);
  void SetDuration(float seconds) { duration_ = seconds; }
  float GetDuration() const { return duration_; }
  void SetRealTime(bool realTime) { realTime_ = realTime; }
  bool IsRealTime() const { return realTime_; }
  bool IsRunning() const { return running_; }
  float GetElapsed() const { return elapsed_; }
  void SetParameters(std::map<std::string, std::string> parameters) { parameters_ = std::move(parameters); }
  const std::map<std::string, std::string>& GetParameters() const { return parameters_; }
  void SetClock(Lanternkit::TClock* clock) { clock_ = clock; }

  void SetOldPicture(std::shared_ptr<Lanternkit::TTexture> picture);
  void SetNewPicture(std::shared_ptr<Lanternkit::TTexture> picture);
  Bitmap& OldPicture() { return *oldPicture_; }
  Bitmap& NewPicture() { return *newPicture_; }

 protected:
  // The eased progress after `t` seconds; a duration of 0 or less counts as already finished.
  float ProgressAt(float t) const;

 private:
  int Now() const;

  float elapsed_ = 0;
  int startTime_ = 0;
  float duration_ = 1.0f;
  bool realTime_ = true;
  bool running_ = false;
  std::unique_ptr<Tween> ease_;
  std::map<std::string, std::string> parameters_;
  std::unique_ptr<Action> endAction_;
  Lanternkit::TClock* clock_ = nullptr;
  Bitmap* oldPicture_;
  Bitmap* newPicture_;
};

class TransitionFade : public Transition {
  KIV_OBJECT_TYPE(TransitionFade, Transition)

 public:
  TransitionFade();
  // The old picture's alpha goes from 1 to 0.
  void Apply(float progress) override;
  bool ShowsNewPicture() const override { return false; }
};

class TransitionNone : public Transition {
  KIV_OBJECT_TYPE(TransitionNone, Transition)

 public:
  TransitionNone();
  // Real time with no duration: finished at the first update.
  void Start() override;
  bool ShowsNewPicture() const override { return false; }
};

}  // namespace KIV::Core::Tweening
