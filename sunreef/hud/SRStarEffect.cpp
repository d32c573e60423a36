/*
 * Launch places a star bitmap on the guest's level stage and stores the level's id rather than a
 * pointer. Update reports the star once, then flies it towards kTarget.
 */
#include "sunreef/hud/SRStarEffect.h"

#include <cmath>

#include "kiv/core/base/Handle.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/Stage.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMLevel.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRSpace.h"

namespace KIV::Sunreef {

using Lanternkit::TPoint;

SRStarEffect* SRStarEffect::Launch(const TimeManagement::TMCustomer& guest) {
  TimeManagement::TMLevel* level = guest.GetLevel();
  if (!level) return nullptr;
  auto* star = new SRStarEffect();
  star->level_ = level->GetId();
  star->SetImage(kTexture);
  star->SetClock(&level->GetClock());
  star->SetZLayer(kDepth);
  star->SetPosition(ScreenPointOf(guest, guest.GetPosition()));
  level->GetStage().AddChild(star);
  return star;
}

void SRStarEffect::Update() {
  // The handle tells whether the base Update or the sent message deleted the star; after that, no
  // member may be touched.
  const Core::Handle<SRStarEffect> self(this);
  Bitmap::Update();
  if (!self.Alive()) return;
  if (!reported_) {
    reported_ = true;
    if (auto* level = Object::FindAs<TimeManagement::TMLevel>(level_)) level->Send(0, GetId(), level_, MSG_STAR_EARNED);
    if (!self.Alive()) return;
  }
  // Speed starts at -5, so the first moves go away from the target; it turns positive after ten
  // frames and caps at 30.
  speed_ = std::min(speed_ + kAcceleration, kMaxSpeed);
  TPoint position = GetPosition();
  TPoint towards = kTarget - position;
  float distance = std::hypot(towards.x, towards.y);
  if (distance < kArriveDistance) {
    Core::DisplayServices::Current().Vanish(*this);
    return;
  }
  // Moves speed_ pixels along the line to the target; the arrival check above keeps distance from
  // being 0.
  SetPosition(position + towards * (speed_ / distance));
  SetRotation(GetRotation() + kTurnDegrees);
}

}  // namespace KIV::Sunreef
