/*
 * Plays a screen transition over time. Start resets the clock and shows progress 0, each Update
 * turns the elapsed time into an eased progress from 0 to 1 and passes it to Apply, and the end of
 * the duration stops the transition and runs the end action. Time is counted either in real
 * milliseconds from the clock or the engine, or as one unit per Update. TransitionFade overrides
 * Apply, and TransitionNone overrides Start.
 */
#include "kiv/core/shell/Transition.h"

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "engine/textures/Texture.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/tweening/FunctionEase.h"

namespace KIV::Core::Tweening {

Transition::Transition() : ease_(std::make_unique<FunctionEase>()) {
  oldPicture_ = new Bitmap();
  newPicture_ = new Bitmap();
  for (Bitmap* picture : {oldPicture_, newPicture_}) {
    picture->SetCenter({0, 0});  // pictures cover the game area from its top-left corner
    AddChild(picture, false);
  }
  // The pictures take no input.
  SetEnableChildren(false);
}

Transition::~Transition() = default;

void Transition::SetEase(std::unique_ptr<Tween> ease) {
  // A null ease falls back to FunctionEase, so ProgressAt always has a curve.
  ease_ = ease ? std::move(ease) : std::make_unique<FunctionEase>();
}

void Transition::SetOldPicture(std::shared_ptr<Lanternkit::TTexture> picture) { oldPicture_->SetTexture(std::move(picture)); }
void Transition::SetNewPicture(std::shared_ptr<Lanternkit::TTexture> picture) { newPicture_->SetTexture(std::move(picture)); }

int Transition::Now() const { return clock_ ? clock_->GetTime() : Lanternkit::EngineNow(); }

float Transition::ProgressAt(float t) const {
  // A duration of 0, below 0 or NaN fails this test and counts as finished.
  if (!(duration_ > 0)) return 1.0f;
  return ease_->Evaluate(t, 0.0f, 1.0f, duration_);
}

void Transition::Start() {
  elapsed_ = 0;
  startTime_ = Now() - static_cast<int>(elapsed_ * 1000);
  Apply(ProgressAt(elapsed_));
  running_ = true;
}

void Transition::Update() {
  if (!running_) return;
  // In real time t is the number of seconds since startTime_. Otherwise each Update advances one
  // unit: with a duration of 30, the end comes at the 31st update, when t is 31.
  float t = realTime_ ? static_cast<float>(Now() - startTime_) / 1000.0f : elapsed_ + 1;
  if (t > duration_ || !(duration_ > 0)) {
    if (realTime_) {
      // Shows the final frame exactly, because t may have jumped past the duration.
      elapsed_ = duration_;
      Apply(ProgressAt(duration_));
    }
    Stop();
    // Kept alive here: the action may set a new action for the next start.
    std::unique_ptr<Action> action = std::move(endAction_);
    if (action) action->Run(*this);
    // The action is put back unless it set a new one; in that case the old action is destroyed
    // when this scope ends.
    if (!endAction_) endAction_ = std::move(action);
  } else if (t < 0) {
    elapsed_ = 0;
    startTime_ = Now();
    Apply(ProgressAt(0));
  } else {
    elapsed_ = t;
    Apply(ProgressAt(elapsed_));
  }
}

TransitionFade::TransitionFade() { NewPicture().SetVisible(false); }

// A progress of 0.25 gives an alpha of 0.75, which uncovers the live states beneath.
void TransitionFade::Apply(float progress) { OldPicture().SetAlpha(1.0f - progress); }

TransitionNone::TransitionNone() {
  OldPicture().SetVisible(false);
  NewPicture().SetVisible(false);
}

void TransitionNone::Start() {
  SetRealTime(true);
  // With no duration, the first Update takes the finishing branch.
  SetDuration(0);
  Transition::Start();
}

}  // namespace KIV::Core::Tweening
