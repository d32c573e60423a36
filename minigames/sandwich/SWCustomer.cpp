/*
 * Moves the customer each update and picks its picture. Position eases in to the counter, and
 * later out to the left, by a share of the distance still to go. The picture follows the blender
 * the customer knows by id: happy once the drink is made, cross while a wrong pick is pending. The
 * customer never reads the blender while it is missing.
 */
#include "minigames/sandwich/SWCustomer.h"

#include <cmath>

#include "kiv/core/display/Bitmap.h"
#include "minigames/sandwich/SWSandwich.h"

namespace KIV::Sandwich {

SWCustomer::SWCustomer(const std::string& imageName) : imageName_(imageName), picture_(new Core::Bitmap()) {
  picture_->SetPosition(kImageOffset);
  AddChild(picture_, false);
  Show(imageName_);
}

void SWCustomer::Show(const std::string& image) {
  shown_ = image;
  picture_->SetImage(image);
}

SWSandwich* SWCustomer::GetBlender() const { return Object::FindAs<SWSandwich>(blender_); }

void SWCustomer::Update() {
  DisplayObjectContainer::Update();
  Lanternkit::TPoint p = GetPosition();
  if (entering_) {
    // Each step is 15% of the remaining distance, so from x = 50 the first step is (250 - 50) *
    // 0.15 = 30. The motion stops once a step drops under 0.01, about 0.07 px short of the target,
    // and the position is never snapped.
    float step = (kCounterX - p.x) * kStepShare;
    if (std::fabs(step) < kStopStep)
      entering_ = false;
    else
      SetPosition(p.x + step, p.y);
  } else if (leaving_) {
    float step = (kGoneX - p.x) * kStepShare;
    // Reaching the exit sets both done and gone; the screen waits for gone before it removes the
    // customer.
    if (std::fabs(step) < kStopStep) {
      leaving_ = false;
      hasDrink_ = false;
      done_ = true;
      gone_ = true;
    } else {
      SetPosition(p.x + step, p.y);
    }
  }
  SWSandwich* blender = GetBlender();
  // happyShown_ is never cleared, so the happy picture is set only once per customer.
  if (blender && blender->IsSuccess() && !happyShown_) {
    Show(imageName_ + "_happy");
    happyShown_ = true;
  }
  bool angry = blender && blender->IsAngry();
  // Only a customer who isn't done reacts to anger. When the anger clears, the picture falls back
  // to happy if the drink was already made.
  if (angry && !angryShown_ && !done_) {
    Show(imageName_ + "_angry");
    angryShown_ = true;
  } else if (!angry && angryShown_ && !done_) {
    Show(happyShown_ ? imageName_ + "_happy" : imageName_);
    angryShown_ = false;
  }
}

}  // namespace KIV::Sandwich
