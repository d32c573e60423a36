// Particles ("KivParticles"): the display object that shows one particle effect. It owns a particle
// system loaded from a particle script, feeds it the emitter's position ("dLocus") and upward
// direction ("dUp"), advances it from a timed task in 12 ms steps on the emitter's clock, draws it with
// the display tree and tells game code when the effect has stopped emitting and when it has played out.
//
// The script learns whether to emit through its global "gActive", which Play sets and Stop clears:
//   function Update(s) if gActive then CreateParticles(ParticlesPerSecond(40, s * 1000)) end end
//
// Keys (after DisplayObject's): "path" (string), "playTime" (ms, -1 emits until stopped), "autoPlay"
// (true), "autoDestroy" (false), "bindGenerator" (false), "useGlobalRenderOrigin" (false). A finished
// "autoDestroy" emitter is vanished by the game (hidden now, deleted at the game's next update), or
// only hidden when there is no game.
#pragma once

#include <memory>
#include <string>

#include "engine/particles/ParticleFunction.h"
#include "kiv/core/display/DisplayObject.h"

namespace Lanternkit {
class TClock;
class TLuaParticleSystem;
}  // namespace Lanternkit

namespace KIV::Core {

class ParticlesEntityAnimTask;

// An external value of two floats that the emitter keeps current (its position or its up vector).
class TEmitterVector : public Lanternkit::TParticleFunction {
 public:
  explicit TEmitterVector(const Lanternkit::TPoint* source) : source_(source) {}
  uint8_t ResultSize(int, const uint8_t*) const override { return 2; }
  bool Evaluate(Lanternkit::TParticleContext&, Lanternkit::TParticleStack& stack) override {
    const float value[2] = {source_->x, source_->y};
    return stack.Push(value, 2);
  }

 private:
  const Lanternkit::TPoint* source_;
};

class TEmitterLocus : public TEmitterVector {
 public:
  using TEmitterVector::TEmitterVector;
  const char* Name() const override { return "TEmitterLocus"; }
};

class TEmitterUp : public TEmitterVector {
 public:
  using TEmitterVector::TEmitterVector;
  const char* Name() const override { return "TEmitterUp"; }
};

class Particles : public DisplayObject {
  KIV_OBJECT_TYPE(Particles, DisplayObject)

 public:
  static constexpr const char* kScriptTypeName = "KivParticles";
  static constexpr int kTaskPeriodMs = 15;
  static constexpr int kStepMs = 12;
  static constexpr int kMaxStepsPerRun = 4;

  // Game code run with the emitter when it stops emitting or has finished.
  class Action {
   public:
    virtual ~Action() = default;
    virtual void Run(Particles& emitter) = 0;
  };

  // The display-type registry's create function.
  static DisplayObject* Create() { return new Particles(); }

  Particles();
  ~Particles() override;

  void Init(const Lanternkit::TWindowStyle& style) override;
  void Draw(const TDrawSpec& parentSpec) override;
  void OnAddedToStage(Stage* stage) override;

  // Loads the particle script (after resetting the system when `reset`) and starts the update task.
  // An empty path answers true and loads nothing.
  bool Load(const std::string& path, bool reset);
  // Emits for `ms` milliseconds on the emitter's clock; below 1, until Stop. Nothing for 0 or without a
  // loaded script.
  void Play(int ms);
  void Stop();
  bool IsPlaying() const { return active_ && !stopped_; }
  // The clock the emitter runs on; null: the clock of the screen state its stage belongs to, or the
  // engine time when it is on no state's stage.
  void SetClock(Lanternkit::TClock* clock);
  void SetAutoDestroy(bool autoDestroy) { autoDestroy_ = autoDestroy; }
  void SetStopAction(std::unique_ptr<Action> action) { stopAction_ = std::move(action); }
  void SetFinishAction(std::unique_ptr<Action> action) { finishAction_ = std::move(action); }

  Lanternkit::TLuaParticleSystem& System() { return *system_; }
  const std::string& GetPath() const { return path_; }
  int GetEndTime() const { return endTime_; }
  bool IsActive() const { return active_; }
  bool HasBeenDrawn() const { return drawnOnce_; }
  Lanternkit::TPoint GetLocus() const { return locus_; }
  Lanternkit::TPoint GetUp() const { return up_; }
  // Milliseconds on the emitter's clock.
  int Now() const;

  // The origin emitters with "useGlobalRenderOrigin" draw with (the map screen's scrolling).
  static TDrawSpec& GlobalRenderOrigin();
  static void ResetGlobalRenderOrigin() { GlobalRenderOrigin() = IdentityDrawSpec(); }

 private:
  friend class ParticlesEntityAnimTask;
  Lanternkit::TClock* EffectiveClock() const;
  // Puts the task on the current clock, carrying "last run" and the end time over.
  void ApplyClock();
  // Sets the script's "gActive", which tells it whether to emit.
  void SetScriptActive(bool active);
  void RunTask();
  // Stop and finish; false when an action destroyed the emitter.
  bool CheckEnd();
  void TaskGone() { task_ = nullptr; }

  bool bindGenerator_ = false;
  bool useGlobalRenderOrigin_ = false;
  TDrawSpec origin_;
  Lanternkit::TPoint locus_{-1000, -1000};
  Lanternkit::TPoint up_{0, -1};
  bool stopped_ = false;
  std::unique_ptr<Lanternkit::TLuaParticleSystem> system_;  // after locus_ and up_, which it reads
  std::string path_;
  int endTime_ = 0;  // 0 none, -1 endless
  bool active_ = false;
  bool drawnOnce_ = false;
  bool started_ = false;
  ParticlesEntityAnimTask* task_ = nullptr;  // owned by the engine task list
  std::unique_ptr<Action> stopAction_;
  std::unique_ptr<Action> finishAction_;
  Lanternkit::TClock* clock_ = nullptr;
  Lanternkit::TClock* appliedClock_ = nullptr;
  bool autoDestroy_ = false;
  int playTime_ = -1;
  int lastRun_ = 0;
};

}  // namespace KIV::Core
