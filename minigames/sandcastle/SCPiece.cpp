/*
 * A ring piece draws a random spin direction and speed, turns grey or full colour by whether the
 * mouse lies on its picture, and turns a click into a shrink over later updates; at scale zero it
 * hides itself, hands itself to the screen found by its stored id, and asks the game to remove it.
 */
#include "minigames/sandcastle/SCPiece.h"

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "minigames/sandcastle/StateMGSandCastle.h"

namespace KIV::SandCastle {

SCPiece::SCPiece(const SCPieceDef& definition, float rotationRate, TimeManagement::TMRandom& random,
                 Object::Id screen)
    : definition_(&definition), picture_(new Core::Bitmap()), screen_(screen) {
  picture_->SetImage(definition.image);
  AddChild(picture_, false);
  // Degrees become radians with 3.14: a rate of 2 gives a base of about 0.0349, u2 adds up to a
  // tenth of that (0.0035) more, and u1 above one half reverses the direction.
  float base = rotationRate * 3.14f / 180.0f;
  double u1 = random.Next() / 4294967296.0;
  double u2 = random.Next() / 4294967296.0;
  rotationSpeed_ = static_cast<float>((base + u2 * base * 0.1) * (u1 > 0.5 ? -1 : 1));
}

bool SCPiece::Hits(Lanternkit::TPoint point) {
  return IsVisible() && picture_->HitTest(point, WorldDrawSpec(), kHitAlpha);
}

void SCPiece::Update() {
  DisplayObjectContainer::Update();
  if (clicked_) {
    float scale = GetScale().x - kShrinkPerUpdate;
    if (scale > 0) {
      SetScale(scale, scale);
      return;
    }
    SetScale(0, 0);
    clicked_ = false;
    SetVisible(false);
    // Hidden before the screen judges it, so it cannot be hit again; a screen no longer found by
    // its id leaves the piece only to vanish.
    if (auto* screen = Object::FindAs<States::StateMGSandCastle>(screen_)) screen->PlacePiece(*this);
    if (Core::Game* game = Core::Game::Current()) game->Vanish(*this);
    return;
  }
  Lanternkit::TPoint mouse = Core::Stage::LastMousePosition();
  // The mouse position is cut to whole pixels before the hit test.
  Lanternkit::TPoint whole{static_cast<float>(static_cast<int>(mouse.x)), static_cast<float>(static_cast<int>(mouse.y))};
  SetTint(Hits(whole) ? Lanternkit::TColor{1, 1, 1, 1} : Lanternkit::TColor{0.5f, 0.5f, 0.5f, 1});
  spin_ += rotationSpeed_;
  SetRotation(spin_ * 180.0f / 3.14159265f);
}

bool SCPiece::HandleMousePress(Lanternkit::TPoint point) {
  if (clicked_ || !IsVisible() || !Hits(point)) return false;
  clicked_ = true;
  return true;
}

}  // namespace KIV::SandCastle
