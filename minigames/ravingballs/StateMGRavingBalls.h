// The pool's rhythm game: drum pads stand on the play area and, on a steady beat in step with the
// dance track, balls fly along the pads' lanes following a looping note pattern (1 a ball, anything
// else a rest, which hands the next balls to another pad). Clicking a pad while a ball is in its window
// is a hit (5 points); a click at the wrong moment, or a ball that passes, is a miss.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "kiv/core/base/Handle.h"
#include "minigames/ravingballs/RBBall.h"
#include "minigames/ravingballs/RBBallInput.h"
#include "sunreef/hud/HudFont.h"
#include "sunreef/states/StateMiniGame.h"

namespace KIV::RavingBalls::States {

class StateMGRavingBalls;

// The beat: every 205 ms on the screen's clock, on a fixed grid (a late beat does not move the next).
class RBBeatTimer : public Lanternkit::TAnimTask {
 public:
  explicit RBBeatTimer(StateMGRavingBalls& screen) : screen_(screen) {}
  bool Animate() override;

 private:
  StateMGRavingBalls& screen_;
};

class StateMGRavingBalls : public Sunreef::States::StateMiniGame {
  KIV_OBJECT_TYPE(StateMGRavingBalls, StateMiniGame)

 public:
  static constexpr const char* kTypeName = "StateMGRavingBalls";
  static constexpr const char* kMusic = "audio/BG/sr_music_dance.ogg";
  static constexpr const char* kMissSound = "audio/FX/sr_dance_hit_incorrect.ogg";
  static constexpr const char* kHitEffect = "level/ravingballs/particles/pfx_mg_dance_drum_correct.lua";
  static constexpr const char* kMissEffect = "level/ravingballs/particles/pfx_mg_dance_drum_incorrect.lua";
  static constexpr int kBeatMs = 205;
  static constexpr int kHitScore = 5;
  static constexpr float kLightReach = 150;
  static constexpr Lanternkit::TPoint kFeedbackOffset{-80, -88};
  static constexpr int kFeedbackWidth = 200;

  StateMGRavingBalls();
  ~StateMGRavingBalls() override;

  void Exit(Object* owner) override;

  // One beat of the pattern (`lateMs`: how late the timer fired).
  void Beat(int lateMs);
  void OnPadPressed(RBBallInput& pad);
  void OnBallResolved(RBBall& ball, bool hit);

  const std::vector<std::unique_ptr<RBGenerator>>& GetGenerators() const { return generators_; }
  size_t GetCurrentGenerator() const { return current_; }
  const std::vector<double>& GetPattern() const { return pattern_; }
  size_t GetNextNote() const { return nextNote_; }
  int GetBallsThrown() const { return thrown_; }
  int GetHits() const { return hits_; }
  int GetMisses() const { return misses_; }
  Core::DisplayObjectContainer* GetBallLayer() const;
  bool IsBeating() const { return beat_->IsScheduled(); }

 protected:
  const char* TypeName() const override { return kTypeName; }
  void LoadGame(const Lanternkit::TWindowStyle& style) override;
  void UpdateGame() override;
  void OnPlayStarted() override;

 private:
  void ReadGenerators(const Lanternkit::TWindowStyle& style);
  void PickOtherGenerator();
  Lanternkit::TPoint LightOffset(Lanternkit::TPoint spawn);
  Core::DisplayObjectContainer& Display();

  std::vector<std::unique_ptr<RBGenerator>> generators_;
  size_t current_ = 0;
  std::vector<double> pattern_;
  size_t nextNote_ = 0;
  Sunreef::HudFont messageFont_;
  Lanternkit::TColor wrongColor_{1, 0, 0, 1};
  Core::Handle<Core::DisplayObject> ballLayer_, cursor_;
  int lastFrame_ = 0;
  int hits_ = 0, misses_ = 0, thrown_ = 0;
  RBBeatTimer* beat_;  // in the screen's task list
};

}  // namespace KIV::RavingBalls::States
