/*
 * Moves the pool's volley ball between players along an arc timed by the level clock. Throw
 * records the start point, the target's catch point in the ball's parent space and the start time,
 * then messages the target. Each Update interpolates the flight and, on arrival, either tells the
 * target or passes the ball on through Rally. The static helpers find the ball on the stage by
 * name and start or continue a rally based on the level's list of volley players.
 */
#include "sunreef/guests/SRVolleyBall.h"

#include <cmath>

#include "engine/script/WindowStyle.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Stage.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRCustomer.h"
#include "sunreef/guests/SRSpace.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef {

using Lanternkit::TPoint;


void SRVolleyBall::Init(const Lanternkit::TWindowStyle& style) {
  Bitmap::Init(style);
  elevation_ = static_cast<float>(style.GetNumber("elevation", 0));
  animTime_ = TimeManagement::ReadInt(style, "animTime", 1120);
  // The level is kept as an id and looked up on each use; Throw falls back to the current level
  // when that lookup fails.
  if (TimeManagement::TMLevel* level = TimeManagement::TMLevel::Current()) level_ = level->GetId();
}

void SRVolleyBall::Throw(const SRCustomer& target) {
  auto* level = Object::FindAs<SRLevel>(level_);
  if (!level) level = SRLevel::Current();
  if (!level) return;
  level_ = level->GetId();
  from_ = GetPosition();
  // The guest and the ball may live under different parents, so the catch point is converted into
  // the ball's parent space.
  to_ = IntoParentSpaceOf(*this, target, target.GetPosition() + kCatchOffset);
  target_ = target.GetId();
  flightStart_ = level->Now();
  flying_ = true;
  SetVisible(true);
  level->Send(0, GetId(), target_, MSG_VOLLEY_BALL_THROWN);
}

void SRVolleyBall::Update() {
  // The handle is checked after the base update, in case that update removed the ball.
  const Core::Handle<SRVolleyBall> self(this);
  Bitmap::Update();
  if (!self.Alive() || !flying_) return;
  auto* level = Object::FindAs<SRLevel>(level_);
  if (!level) return;
  // t is the fraction of the flight that has passed: 560 ms into a 1120 ms flight gives 0.5. An
  // animTime of 0 or less lands the ball at once.
  double t = animTime_ > 0 ? (level->Now() - flightStart_) / static_cast<double>(animTime_) : 1.0;
  if (t < 1) {
    TPoint at = from_ + (to_ - from_) * static_cast<float>(t);
    // sin(πt) is 0 at both ends and 1 at t = 0.5, so the ball rises by the full elevation at
    // mid-flight.
    at.y -= static_cast<float>(std::sin(M_PI * t) * elevation_);
    SetPosition(at);
    return;
  }
  // Snaps to the exact end point, since t may overshoot 1.
  SetPosition(to_);
  flying_ = false;
  // A player that left the game (or the level) while the ball was on its way is skipped.
  if (level->IsVolleyPlayer(target_) && Object::FindAs<SRCustomer>(target_)) {
    level->Send(0, GetId(), target_, MSG_VOLLEY_BALL_REACHED);
  } else {
    Rally(*level, level->NextVolleyPlayer(target_));
  }
}

SRVolleyBall* SRVolleyBall::Of(SRLevel& level) {
  Core::DisplayObject* found = level.GetStage().FindChildByName(kName);
  return found && found->Is<SRVolleyBall>() ? static_cast<SRVolleyBall*>(found) : nullptr;
}

void SRVolleyBall::PlayerJoined(SRLevel& level, const SRCustomer& newest) {
  SRVolleyBall* ball = Of(level);
  std::vector<Object::Id> players = level.GetVolleyPlayers();
  if (!ball || ball->IsFlying() || players.size() < 2) return;
  // The ball is first placed at the first player's catch point, unless the newcomer is that first
  // player.
  if (auto* first = Object::FindAs<SRCustomer>(players.front()); first && first != &newest)
    ball->SetPosition(IntoParentSpaceOf(*ball, *first, first->GetPosition() + kCatchOffset));
  ball->Throw(newest);
}

void SRVolleyBall::Rally(SRLevel& level, Object::Id next) {
  SRVolleyBall* ball = Of(level);
  if (!ball) return;
  auto* target = Object::FindAs<SRCustomer>(next);
  // With fewer than two players, or a target that no longer exists or no longer plays, the ball
  // stops and is hidden.
  if (level.GetVolleyPlayers().size() < 2 || !target || !level.IsVolleyPlayer(next)) {
    ball->flying_ = false;
    ball->SetVisible(false);
    return;
  }
  ball->Throw(*target);
}

}  // namespace KIV::Sunreef
