/*
 * A pad is lit while openWindows_, its count of open ball windows, is above zero. A press on the
 * pad image is passed to the screen, found by id. Flash starts a glow and a squash that fade over
 * 12 updates. The cursor hand follows the last mouse position, mapped into its parent's space, and
 * returns from its click pose once the click time has passed.
 */
#include "minigames/ravingballs/RBBallInput.h"

#include "engine/core/EngineTime.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/display/StageHost.h"
#include "minigames/ravingballs/StateMGRavingBalls.h"

namespace KIV::RavingBalls {

namespace {

constexpr int kFlashUpdates = 12;

}  // namespace

RBBallInput::RBBallInput(const std::string& colour, Object::Id screen)
    : colour_(colour), screen_(screen), pad_(new Core::Bitmap()), blur_(new Core::Bitmap()) {
  blur_->SetImage("level/ravingballs/textures/blur_" + colour);
  blur_->SetAlpha(0);
  AddChild(blur_, false);
  pad_->SetImage("level/ravingballs/textures/button_" + colour);
  AddChild(pad_, false);
  SetTint(kDim);
}

const char* RBBallInput::HitSound(const std::string& colour) {
  if (colour == "red") return "audio/FX/sr_dance_hit_correct_1.ogg";
  if (colour == "blue") return "audio/FX/sr_dance_hit_correct_2.ogg";
  if (colour == "yellow") return "audio/FX/sr_dance_hit_correct_3.ogg";
  return "audio/FX/sr_dance_hit_correct_4.ogg";
}

void RBBallInput::OpenWindow() {
  // Any nonzero count lights the pad, so overlapping windows keep it lit.
  if (++openWindows_ != 0) SetTint(kLit);
}

void RBBallInput::CloseWindow() {
  // The count never goes below 0, and the pad dims only when no window is open.
  if (--openWindows_ <= 0) {
    openWindows_ = 0;
    SetTint(kDim);
  }
}

bool RBBallInput::HandleMousePress(Lanternkit::TPoint point) {
  // kHitAlpha is passed to the hit test; a press outside the pad answers false.
  if (!pad_->HitTest(point, WorldDrawSpec(), kHitAlpha)) return false;
  if (auto* screen = Object::FindAs<States::StateMGRavingBalls>(screen_)) screen->OnPadPressed(*this);
  return true;
}

void RBBallInput::Flash(bool hit) {
  flash_ = kFlashUpdates;
  blur_->SetAlpha(hit ? 1.0f : 0.4f);
  blur_->SetTint(hit ? Lanternkit::TColor{1, 1, 1, 1} : Lanternkit::TColor{0.5f, 0.5f, 0.6f, 1});
}

void RBBallInput::Update() {
  DisplayObjectContainer::Update();
  if (flash_ <= 0) return;
  --flash_;
  // t falls from 11/12 to 0, so the first update scales the pad to about 1.11 by 0.93, and it is
  // back at 1 by 1 on the last.
  float t = static_cast<float>(flash_) / kFlashUpdates;
  // The glow keeps 85% per update, so after 12 updates a full glow is still at about 0.14.
  blur_->SetAlpha(blur_->GetAlpha() * 0.85f);
  pad_->SetScale(1 + 0.12f * t, 1 - 0.08f * t);
}

// --- the hand ---

RBCursor::RBCursor() : hand_(new Core::Bitmap()) {
  hand_->SetImage("level/ravingballs/textures/handcursor", "Normal");
  AddChild(hand_, false);
}

void RBCursor::Click(int now) {
  clickUntil_ = now + kClickMs;
  hand_->PlayAnimation("Click", 0);
  hand_->SetRotation(-18);
}

void RBCursor::Update() {
  DisplayObjectContainer::Update();
  Core::Stage* stage = GetStage();
  Core::StageHost* host = stage ? stage->GetHost() : nullptr;
  // Uses the stage host's clock when there is one, and engine time otherwise.
  int now = host ? host->GetClock().GetTime() : Lanternkit::EngineNow();
  if (clickUntil_ >= 0 && now >= clickUntil_) {
    clickUntil_ = -1;
    hand_->PlayAnimation("Normal", 0);
    hand_->SetRotation(0);
  }
  bool ok = true;
  Core::DisplayObjectContainer* parent = GetParent();
  Lanternkit::TPoint mouse = Core::Stage::LastMousePosition();
  if (parent) {
    // If the parent's transform cannot be inverted, the raw mouse position is used.
    Lanternkit::TMatrix2D inverse = parent->WorldDrawSpec().matrix.Inverse(&ok);
    if (ok) mouse = inverse.Apply(mouse);
  }
  SetPosition(mouse);
}

}  // namespace KIV::RavingBalls
