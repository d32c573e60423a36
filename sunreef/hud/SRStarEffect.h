// A star that flies from a leaving guest to the star counter: on its first frame it tells the level
// a star was earned (MSG_STAR_EARNED), then it backs off, speeds up towards the counter while it
// turns, and removes itself when it gets there.
#pragma once

#include "engine/core/Types.h"
#include "kiv/core/display/Bitmap.h"

namespace KIV::TimeManagement {
class TMCustomer;
}

namespace KIV::Sunreef {

class SRStarEffect : public Core::Bitmap {
  KIV_OBJECT_TYPE(SRStarEffect, Bitmap)

 public:
  static constexpr const char* kTexture = "level/core/common/textures/effect_star";
  static constexpr Lanternkit::TPoint kTarget{605, 740};
  static constexpr int kDepth = 16000;
  static constexpr float kStartSpeed = -5;
  static constexpr float kAcceleration = 0.5f;
  static constexpr float kMaxSpeed = 30;
  static constexpr float kTurnDegrees = 5;
  static constexpr float kArriveDistance = 40;

  // A star on the guest's level display, where the guest stands; null without a level.
  static SRStarEffect* Launch(const TimeManagement::TMCustomer& guest);

  void Update() override;
  float GetSpeed() const { return speed_; }
  bool HasReported() const { return reported_; }

 private:
  Object::Id level_ = 0;
  float speed_ = kStartSpeed;
  bool reported_ = false;
};

}  // namespace KIV::Sunreef
