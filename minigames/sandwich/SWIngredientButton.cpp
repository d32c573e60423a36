/*
 * Runs one ingredient button, timed on the screen's clock. A belt item moves by its elapsed time
 * times the belt's speed and removes itself past the left edge. Every button tints brighter under
 * the mouse. A click passes the button to its action only if the button is not locked; TimeOff
 * then tints the picture red until the lock-out expires.
 */
#include "minigames/sandwich/SWIngredientButton.h"

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/display/StageHost.h"
#include "kiv/core/shell/Game.h"

namespace KIV::Sandwich {

SWIngredientButton::SWIngredientButton(const SWIngredientDef& definition, SWIngredientAction& action,
                                       const float* velocity)
    : definition_(&definition), action_(&action), velocity_(velocity), picture_(new Core::Bitmap()) {
  picture_->SetImage(definition.texture);
  AddChild(picture_, false);
  SetTint(kStartTint);
}

int SWIngredientButton::Now() const {
  Core::Stage* stage = GetStage();
  Core::StageHost* host = stage ? stage->GetHost() : nullptr;
  // The stage host's clock is preferred, so movement and lock-outs follow the screen's time;
  // engine time is used only when the button is off stage.
  return host ? host->GetClock().GetTime() : Lanternkit::EngineNow();
}

bool SWIngredientButton::Hits(Lanternkit::TPoint point) {
  return IsVisible() && picture_->HitTest(point, WorldDrawSpec(), kHitAlpha);
}

void SWIngredientButton::Update() {
  DisplayObjectContainer::Update();
  if (vanishing_) return;
  int now = Now();
  // Expired reports true only once, so the picture's red tint is reset a single time. The hover
  // tint is set on the button itself, not on the picture.
  if (lock_.Expired(now)) picture_->SetTint({1, 1, 1, 1});
  if (velocity_) {
    Lanternkit::TPoint p = GetPosition();
    // velocity_ is read through the pointer, so a belt speed-up applies to items already moving.
    // For example, 100 ms at -200 px/s moves the item 20 px left. lastMoveTime_ must be set at
    // spawn or the first step would span the whole clock.
    p.x += static_cast<float>(now - lastMoveTime_) / 1000.0f * *velocity_;
    lastMoveTime_ = now;
    SetPosition(p);
    // Past the edge the lock is dropped and vanishing_ is set, which stops later updates and
    // clicks for this button.
    if (p.x < kLeftEdge) {
      lock_.Stop();
      vanishing_ = true;
      if (Core::Game* game = Core::Game::Current()) game->Vanish(*this);
      return;
    }
  }
  Lanternkit::TPoint mouse = Core::Stage::LastMousePosition();
  SetTint(Hits(mouse) ? Lanternkit::TColor{1, 1, 1, 1} : Lanternkit::TColor{0.85f, 0.85f, 0.85f, 1});
}

bool SWIngredientButton::HandleMousePress(Lanternkit::TPoint point) {
  // Clicks on a locked or vanishing button, or off its visible picture, are not consumed.
  if (vanishing_ || IsLocked() || !Hits(point)) return false;
  action_->Run(*this, *definition_);
  return true;
}

void SWIngredientButton::TimeOff(int ms) {
  picture_->SetTint(kLockedTint);
  lock_.Start(Now(), ms);
}

}  // namespace KIV::Sandwich
