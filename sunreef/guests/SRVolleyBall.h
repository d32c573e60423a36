// The pool's volley ball ("VolleyBall" in the level): it flies in an arc from where it is to the
// player it is thrown to, tells the player when it is thrown (MSG_VOLLEY_BALL_THROWN) and when it
// arrives (MSG_VOLLEY_BALL_REACHED). Keys: "elevation" (height of the arc, default 0) and "animTime"
// (flight time in ms, default 1120).
#pragma once

#include "engine/core/Types.h"
#include "kiv/core/display/Bitmap.h"

namespace KIV::Sunreef {

class SRCustomer;
class SRLevel;

class SRVolleyBall : public Core::Bitmap {
  KIV_OBJECT_TYPE(SRVolleyBall, Bitmap)

 public:
  static constexpr const char* kName = "VolleyBall";
  // The ball flies to this point above the player's feet.
  static constexpr Lanternkit::TPoint kCatchOffset{0, -60};

  void Init(const Lanternkit::TWindowStyle& style) override;
  void Update() override;

  // From where the ball is now to the player.
  void Throw(const SRCustomer& target);
  bool IsFlying() const { return flying_; }
  Object::Id GetTarget() const { return target_; }
  float GetElevation() const { return elevation_; }
  int GetAnimTime() const { return animTime_; }

  // The level's ball, or null.
  static SRVolleyBall* Of(SRLevel& level);
  // A player joined: with two or more playing and the ball at rest, the first player throws it to the
  // newcomer.
  static void PlayerJoined(SRLevel& level, const SRCustomer& newest);
  // The ball goes on to `next`, or stops (hidden) when fewer than two players are left.
  static void Rally(SRLevel& level, Object::Id next);

 private:
  Object::Id level_ = 0;
  float elevation_ = 0;
  int animTime_ = 1120;
  Lanternkit::TPoint from_;
  Lanternkit::TPoint to_;
  Object::Id target_ = 0;
  int flightStart_ = 0;
  bool flying_ = false;
};

}  // namespace KIV::Sunreef
