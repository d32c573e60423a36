// The balls of the rhythm game and the generators that throw them: a generator belongs to one pad and
// throws its balls from a point up the pad's lane, so that each reaches the pad a fixed time after it
// was thrown. A ball can be hit while it is within a window of ticks around that moment; a ball that
// leaves its window unhit is missed, once.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Types.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::RavingBalls {

class RBBallInput;
class RBGenerator;

class RBBall : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(RBBall, DisplayObjectContainer)

 public:
  static constexpr int kTickMs = 16;
  static constexpr int kGoneAfterMs = 500;

  // velocity in pixels a tick; the window in ms after the throw.
  RBBall(const std::string& colour, Lanternkit::TPoint velocity, int windowStartMs, int windowEndMs,
         RBGenerator& generator, Lanternkit::TPoint lightAnchor);

  // Moves the ball on by `dt` ms; opens and closes its pad's window; a ball past its window is missed.
  void Advance(int dt);
  void Hit();
  void Miss();

  int GetElapsed() const { return elapsed_; }
  bool IsResolved() const { return resolved_; }
  bool IsInWindow() const { return windowEntered_ && !resolved_; }
  bool WasHit() const { return hit_; }
  int GetWindowStart() const { return windowStart_; }
  int GetWindowEnd() const { return windowEnd_; }

 private:
  void Resolve(bool hit);
  void StretchLight();

  Core::Bitmap* ball_;   // a child
  Core::Bitmap* light_;  // a child while the ball flies
  Lanternkit::TPoint velocity_;
  float speed_;  // pixels a millisecond
  int elapsed_ = 0;
  int windowStart_, windowEnd_;
  RBGenerator* generator_;
  Lanternkit::TPoint anchor_;
  bool windowEntered_ = false, resolved_ = false, hit_ = false;
};

class RBGenerator {
 public:
  // distance in pixels, time in seconds: the throw takes truncate(time x 60) ticks.
  RBGenerator(RBBallInput& pad, const std::string& colour, Lanternkit::TPoint direction, float distance, float time);
  // Whether the numbers make a lane (a direction, a distance and a time).
  static bool IsValid(Lanternkit::TPoint direction, float distance, float time);

  // Throws a ball into `layer`; `anchorOffset` is where its light beam starts, relative to the spawn.
  RBBall* Spawn(Core::DisplayObjectContainer& layer, Lanternkit::TPoint anchorOffset);
  void HitOldest();
  void MissOldest();
  // The ball leaves the list (it resolved itself).
  void Forget(RBBall& ball);

  RBBallInput& GetPad() const { return *pad_; }
  const std::string& GetColour() const { return colour_; }
  Lanternkit::TPoint GetSpawnPoint() const { return spawn_; }
  int GetTravelTicks() const { return travelTicks_; }
  int GetWindowTicks() const { return windowTicks_; }
  size_t BallsInFlight() const { return balls_.size(); }

 private:
  RBBall* Oldest();

  RBBallInput* pad_;
  std::string colour_;
  Lanternkit::TPoint spawn_, velocity_;
  int travelTicks_, windowTicks_;
  std::deque<Core::Handle<RBBall>> balls_;
};

}  // namespace KIV::RavingBalls
