/*
 * Balls fly in a straight line at constant speed from a generator's spawn point toward its pad.
 * Each ball's Advance opens the pad's window when its elapsed time reaches the window start. At
 * the window end it closes the window and has the generator miss its oldest ball. A generator
 * holds its balls as handles in throw order; HitOldest and MissOldest drop dead or resolved
 * handles from the front, then resolve the first live one. Resolving removes the light, plays an
 * animation, reports to the screen, and the ball vanishes kGoneAfterMs later.
 */
#include "minigames/ravingballs/RBBall.h"

#include <cmath>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/shell/Game.h"
#include "minigames/ravingballs/RBBallInput.h"
#include "minigames/ravingballs/StateMGRavingBalls.h"

namespace KIV::RavingBalls {

namespace {

float Length(Lanternkit::TPoint v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

RBBall::RBBall(const std::string& colour, Lanternkit::TPoint velocity, int windowStartMs, int windowEndMs,
               RBGenerator& generator, Lanternkit::TPoint lightAnchor)
    : ball_(new Core::Bitmap()),
      light_(new Core::Bitmap()),
      velocity_(velocity),
      speed_(Length(velocity) / kTickMs),
      windowStart_(windowStartMs),
      windowEnd_(windowEndMs),
      generator_(&generator),
      anchor_(lightAnchor) {
  light_->SetImage("level/ravingballs/textures/light");
  light_->SetAlpha(0.6f);
  AddChild(light_, false);
  ball_->SetImage("level/ravingballs/textures/ball_" + colour, "Normal");
  AddChild(ball_, false);
}

void RBBall::StretchLight() {
  // The beam runs from the anchor (in the parent's space) to the ball; the ball's own space has its
  // origin at the ball.
  Lanternkit::TPoint p = GetPosition();
  Lanternkit::TPoint d{anchor_.x - p.x, anchor_.y - p.y};
  float length = Length(d);
  int width = 0, height = 0;
  // An image of unknown or zero width is treated as 64 wide.
  if (!light_->GetSourceImageSize(width, height) || width <= 0) width = 64;
  // Stretches the beam's width to the distance: 128 px with a 64-wide image gives scale 2.
  light_->SetScale(length / static_cast<float>(width), 1);
  // atan2 answers radians, which are turned into degrees here.
  light_->SetRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
  // The beam is centred halfway between the ball and the anchor.
  light_->SetPosition(d.x / 2, d.y / 2);
}

void RBBall::Advance(int dt) {
  // A zero or negative step changes nothing, not even the elapsed time.
  if (dt <= 0) return;
  float length = Length(velocity_);
  if (length > 0) {
    Lanternkit::TPoint p = GetPosition();
    // Unit direction × speed × dt: the same as velocity × dt / kTickMs.
    SetPosition(p.x + velocity_.x / length * speed_ * dt, p.y + velocity_.y / length * speed_ * dt);
  }
  elapsed_ += dt;
  if (resolved_) {
    // Once the ball is resolved, elapsed counts toward its removal, and the light and window steps
    // are skipped.
    if (elapsed_ > kGoneAfterMs)
      if (Core::Game* game = Core::Game::Current()) game->Vanish(*this);
    return;
  }
  if (light_) StretchLight();
  // The window opens only once per ball.
  if (!windowEntered_ && elapsed_ >= windowStart_) {
    windowEntered_ = true;
    generator_->GetPad().OpenWindow();
  }
  if (windowEntered_ && elapsed_ >= windowEnd_) {
    generator_->GetPad().CloseWindow();
    // All balls of one generator share one window length and are thrown in order, so the oldest
    // unresolved ball is ordinarily this one.
    generator_->MissOldest();
  }
}

void RBBall::Hit() { Resolve(true); }
void RBBall::Miss() { Resolve(false); }

void RBBall::Resolve(bool hit) {
  // A second call does nothing, so a ball is never counted as both hit and missed.
  if (resolved_) return;
  resolved_ = true;
  hit_ = hit;
  elapsed_ = 0;  // from now on it counts the time until the ball goes
  if (light_) {
    RemoveChild(light_);
    delete light_;
    light_ = nullptr;
  }
  ball_->PlayAnimation(hit ? "Hit" : "Miss", 0);
  if (!hit) SetAlpha(0.5f);
  // The screen is found by id; if it is gone, nothing is scored.
  if (auto* screen = Core::Object::FindAs<States::StateMGRavingBalls>(generator_->GetPad().GetScreen()))
    screen->OnBallResolved(*this, hit);
}

// --- generator ---

RBGenerator::RBGenerator(RBBallInput& pad, const std::string& colour, Lanternkit::TPoint direction, float distance,
                         float time)
    : pad_(&pad), colour_(colour) {
  float length = Length(direction);
  // This divides by the direction's length, so IsValid must hold first.
  Lanternkit::TPoint unit{direction.x / length, direction.y / length};
  Lanternkit::TPoint at = pad.GetPosition();
  spawn_ = {at.x - unit.x * distance, at.y - unit.y * distance};
  // 1.5 s gives 90 ticks.
  travelTicks_ = static_cast<int>(time * 60);
  // The window widens with travel time and narrows with distance: 90 ticks over 600 px gives 90 ×
  // 75 / 600 = 11 ticks.
  windowTicks_ = static_cast<int>(static_cast<float>(travelTicks_) * 75 / distance);
  // Pixels a tick: 600 / 90 ≈ 6.67, so the ball reaches the pad after 90 ticks.
  velocity_ = {unit.x * distance / static_cast<float>(travelTicks_), unit.y * distance / static_cast<float>(travelTicks_)};
}

bool RBGenerator::IsValid(Lanternkit::TPoint direction, float distance, float time) {
  // Checks the truncated tick count, so a time under 1/60 s is rejected.
  return std::isfinite(distance) && std::isfinite(time) && distance > 0 && static_cast<int>(time * 60) > 0 &&
         std::isfinite(direction.x) && std::isfinite(direction.y) && Length(direction) > 0;
}

RBBall* RBGenerator::Spawn(Core::DisplayObjectContainer& layer, Lanternkit::TPoint anchorOffset) {
  // The window is centred on the arrival: 90 ± 11 ticks × 16 gives 1264 to 1616 ms, around arrival
  // at 1440 ms.
  int start = (travelTicks_ - windowTicks_) * RBBall::kTickMs;
  int end = (travelTicks_ + windowTicks_) * RBBall::kTickMs;
  auto* ball = new RBBall(colour_, velocity_, start, end, *this, {spawn_.x + anchorOffset.x, spawn_.y + anchorOffset.y});
  ball->SetPosition(spawn_);
  layer.AddChild(ball, false);
  balls_.emplace_back(ball);
  return ball;
}

RBBall* RBGenerator::Oldest() {
  while (!balls_.empty() && (!balls_.front().Alive() || balls_.front().Get()->IsResolved())) balls_.pop_front();
  return balls_.empty() ? nullptr : balls_.front().Get();
}

void RBGenerator::HitOldest() {
  if (RBBall* ball = Oldest()) {
    // The ball is popped before it resolves, so the next call reaches the following ball.
    balls_.pop_front();
    ball->Hit();
  }
}

void RBGenerator::MissOldest() {
  if (RBBall* ball = Oldest()) {
    balls_.pop_front();
    ball->Miss();
  }
}

void RBGenerator::Forget(RBBall& ball) {
  // Only the first matching handle is erased; a ball not in the list changes nothing.
  for (auto it = balls_.begin(); it != balls_.end(); ++it)
    if (it->Get() == &ball) {
      balls_.erase(it);
      return;
    }
}

}  // namespace KIV::RavingBalls
