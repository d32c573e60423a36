/*
 * Runs one particle emitter. Init reads the keys and may Load and Play; Load hands the system the
 * emitter's position and up vector as external values, loads the script and adds a periodic engine
 * task. Each task run calls RunTask, which advances the system in fixed steps on the applied clock
 * and then CheckEnd, which runs the stop and finish actions. Draw refreshes the position and up
 * vector and sets drawnOnce_; until then the system is never advanced. The emitter and its task
 * hold raw pointers to each other, and whichever is destroyed first clears the other's.
 */
#include "kiv/core/display/Particles.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "engine/particles/LuaParticleSystem.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayScriptFunctions.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/Stage.h"

namespace KIV::Core {

using Lanternkit::TClock;
using Lanternkit::TLuaParticleSystem;

// The emitter's timed task. The engine task list owns it; it and the emitter point at each other,
// and whichever goes first tells the other.
class ParticlesEntityAnimTask : public Lanternkit::TAnimTask {
 public:
  explicit ParticlesEntityAnimTask(Particles* owner) : owner_(owner) {}
  ~ParticlesEntityAnimTask() override {
    if (owner_) owner_->TaskGone();
  }
  void Detach() { owner_ = nullptr; }
  bool IsRunning() const { return running_; }

  // running_ marks the span in which RunTask is on the stack, so the emitter's destructor leaves
  // deleting this task to the list instead of deleting it mid-call. The result is false once the
  // emitter is gone.
  bool Animate() override {
    if (!owner_) return false;
    running_ = true;
    owner_->RunTask();  // may destroy the emitter, which then detaches
    running_ = false;
    return owner_ != nullptr;
  }

 private:
  Particles* owner_;
  bool running_ = false;
};

Particles::Particles() : system_(std::make_unique<TLuaParticleSystem>()) {}

// A running task is only detached here. Otherwise it is removed from the current context's list
// and deleted; with no context, or when RemoveTask fails, it is not deleted here.
Particles::~Particles() {
  if (!task_) return;
  ParticlesEntityAnimTask* task = task_;
  task->Detach();
  task_ = nullptr;
  if (task->IsRunning()) return;  // the list deletes it once its run returns
  if (Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
      context && context->RemoveTask(task))
    delete task;
}

// A function-local static shared by every emitter; ResetGlobalRenderOrigin assigns it the identity
// spec.
TDrawSpec& Particles::GlobalRenderOrigin() {
  static TDrawSpec origin;
  return origin;
}

// --- keys ---

void Particles::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObject::Init(style);
  std::string path = style.GetString("path", "");
  playTime_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("playTime", -1));
  bool autoPlay = style.GetBool("autoPlay", true);
  autoDestroy_ = style.GetBool("autoDestroy", false);
  bindGenerator_ = style.GetBool("bindGenerator", false);
  useGlobalRenderOrigin_ = style.GetBool("useGlobalRenderOrigin", false);
  if (!path.empty() && Load(path, false) && autoPlay) Play(playTime_);
}

// --- clock ---

TClock* Particles::EffectiveClock() const {
  if (clock_) return clock_;
  Stage* stage = GetStage();
  StageHost* host = stage ? stage->GetHost() : nullptr;
  return host ? &host->GetClock() : nullptr;
}

int Particles::Now() const { return appliedClock_ ? appliedClock_->GetTime() : Lanternkit::EngineNow(); }

// Times kept on the old clock are shifted by the difference between the two clocks' readings, so
// elapsed time carries over. Example: old reads 5000, new reads 200, so shift is -4800; lastRun_
// 4990 becomes 190 and endTime_ 6000 becomes 1200. A set end time is kept at least 1, so it never
// reads as 0 (none) or -1 (endless).
void Particles::ApplyClock() {
  TClock* clock = EffectiveClock();
  if (clock == appliedClock_) return;
  int before = Now();
  appliedClock_ = clock;
  int shift = Now() - before;
  lastRun_ += shift;
  if (endTime_ > 0) endTime_ = std::max(1, endTime_ + shift);
  if (task_) task_->SetClock(clock);
}

void Particles::SetClock(TClock* clock) {
  clock_ = clock;
  ApplyClock();
}

void Particles::OnAddedToStage(Stage* stage) {
  DisplayObject::OnAddedToStage(stage);
  ApplyClock();
}

// --- loading and playing ---

void Particles::SetScriptActive(bool active) {
  if (Lanternkit::TScript* script = system_->GetScript()) SetParticleScriptActive(*script, active);
}

// The locus is computed before the script loads, so the script sees a position from the start. The
// task is made once and only when an engine context exists; lastRun_ is set so the first run
// counts no earlier time. The script is left inactive: a loaded emitter does not emit until Play.
bool Particles::Load(const std::string& path, bool reset) {
  if (reset) {
    drawnOnce_ = false;
    system_->ResetScript();
  }
  if (path.empty()) return true;
  TDrawSpec world = WorldDrawSpec(true);
  if (bindGenerator_) world = ComposeDrawSpec(world, origin_, true);
  locus_ = {world.matrix.tx, world.matrix.ty};
  system_->AddExternalValue("dLocus", new TEmitterLocus(&locus_));
  system_->AddExternalValue("dUp", new TEmitterUp(&up_));
  if (!system_->Load(path)) return false;
  path_ = path;
  ApplyClock();
  if (!task_) {
    if (Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current()) {
      task_ = new ParticlesEntityAnimTask(this);
      task_->SetClock(appliedClock_);
      task_->Schedule(kTaskPeriodMs, true);
      context->AddTask(task_);
      lastRun_ = Now();
    }
  }
  SetScriptActive(false);
  return true;
}

void Particles::Play(int ms) {
  if (ms == 0 || path_.empty()) return;
  ApplyClock();
  SetScriptActive(true);
  active_ = true;
  stopped_ = false;
  started_ = false;
  // ms below 1 (0 already returned) gives -1, endless. Otherwise the end is now plus ms, e.g. 1000
  // + 500 = 1500, kept at least 1.
  endTime_ = ms < 1 ? -1 : std::max(1, Now() + ms);
}

void Particles::Stop() {
  SetScriptActive(false);
  endTime_ = 0;
  stopped_ = true;
}

// --- running ---

void Particles::RunTask() {
  TClock* clock = appliedClock_;
  if (clock && clock->IsPaused()) return;
  int now = Now();
  // Example: 40 ms elapsed gives 40 / 12 = 3 steps; 60 ms is capped at 4 steps; a clock that went
  // back gives 0.
  int steps = std::clamp((now - lastRun_) / kStepMs, 0, kMaxStepsPerRun);
  if (drawnOnce_ && active_)
    for (int i = 0; i < steps; ++i) system_->Update(kStepMs);
  // False means an action destroyed the emitter, so no member may be touched. Otherwise lastRun_
  // also moves on when nothing was stepped (not drawn or inactive), so that time is never made up
  // later.
  if (!CheckEnd()) return;
  // Example: with 40 ms elapsed, 36 ms are simulated and 4 ms are lost.
  lastRun_ = now;  // the remainder below a step is dropped
}

// Nothing ends while hidden or before the first draw. started_ is set only once particles exist,
// so an effect cannot finish before its first particle. An endless emitter (endTime_ -1) finishes
// once its particles run out after that.
bool Particles::CheckEnd() {
  if (!IsVisible() || !drawnOnce_) return true;
  if (!started_) {
    if (system_->GetParticleCount() > 0) started_ = true;
    return true;
  }
  if (endTime_ > 0 && Now() - endTime_ >= 0) {
    endTime_ = 0;
    SetScriptActive(false);
    if (stopAction_) {
      // An action may delete the emitter; the handle shows whether it still exists.
      const Handle<DisplayObject> watch(this);
      stopAction_->Run(*this);
      if (!watch.Alive()) return false;
    }
    stopped_ = true;
  }
  if ((stopped_ || endTime_ < 0) && system_->GetParticleCount() == 0) {
    if (finishAction_) {
      const Handle<DisplayObject> watch(this);
      finishAction_->Run(*this);
      if (!watch.Alive()) return false;
    }
    stopped_ = false;
    active_ = false;
    started_ = false;
    // The flags are cleared first, so a vanished emitter is already inactive.
    if (autoDestroy_) DisplayServices::Current().Vanish(*this);
  }
  return true;
}

// Nothing is drawn while inactive, hidden or fully transparent, and drawnOnce_ stays false, which
// also holds back RunTask's steps.
void Particles::Draw(const TDrawSpec& parentSpec) {
  if (!active_ || !IsVisible() || GetAlpha() <= 0) return;
  TDrawSpec record = ComposeDrawSpec(DrawSpec(), parentSpec, true);
  // Copied at every draw, so changes to the shared origin reach the emitter on its next frame.
  if (useGlobalRenderOrigin_) origin_ = GlobalRenderOrigin();
  if (bindGenerator_) record = ComposeDrawSpec(record, origin_, true);
  locus_ = {record.matrix.tx, record.matrix.ty};
  // Where the object's own "up" (0, -1) points on screen.
  up_ = {-record.matrix.c, -record.matrix.d};
  drawnOnce_ = true;
  system_->Draw(Lanternkit::TParticleDrawContext{{origin_.matrix.tx, origin_.matrix.ty}, 0});
}

}  // namespace KIV::Core
