/*
 * Builds an order bubble from a window style and tracks the waiting guest's mood. Init creates
 * three child bitmaps (background, picture and a hidden drag picture) and reads the times, price,
 * item, follow-up service and guest animations from the style. It can also start a call-to-action
 * animator on the picture. Mood starts at Normal and DecreaseMood steps it down; the step that
 * reaches Angry telegrams the guest's level, and every mood change replays the matching animation
 * on the picture. The guest is kept as an id and looked up again on each GetCustomer call.
 */
#include "kiv/timemanagement/TMService.h"

#include <memory>

#include "engine/script/WindowStyle.h"
#include "kiv/core/animation/Animator.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::TimeManagement {

namespace {

// Indexed by the Mood value, so kAngry (0) gives "Angry" and kNormal (3) gives "Normal"; the order
// must match the enum.
const char* const kMoodAnimations[] = {"Angry", "Impatient", "Annoyed", "Normal"};

// Sets an image only for a non-empty name, adds the bitmap as a child and, when a level is
// current, ties it to that level's clock.
Core::Bitmap* AddPicture(Core::DisplayObjectContainer& parent, const std::string& name) {
  auto* picture = new Core::Bitmap();
  if (!name.empty()) picture->SetImage(name);
  parent.AddChild(picture, false);
  if (TMLevel* level = TMLevel::Current()) picture->SetClock(&level->GetClock());
  return picture;
}

}  // namespace

TMService::TMService() = default;
TMService::~TMService() = default;

void TMService::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  background_ = AddPicture(*this, style.GetString("background", ""));
  picture_ = AddPicture(*this, style.GetString("image", ""));
  dragImageName_ = style.GetString("dragImage", "");
  // The drag picture is created even for an empty name, so it is never null after Init; it stays
  // hidden until shown elsewhere.
  dragPicture_ = AddPicture(*this, dragImageName_);
  dragPicture_->SetVisible(false);
  deliveryTime_ = ReadInt(style, "deliveryTime", 0);
  consumeTime_ = ReadInt(style, "consumeTime", 0);
  price_ = ReadInt(style, "price", 0);
  deliveryItem_ = style.GetString("deliveryItem", "");
  nextService_ = style.GetString("nextService", "");
  autoConsume_ = style.GetBool("autoConsume", false);
  patienceMultiplier_ = static_cast<float>(style.GetNumber("patienceMultiplier", 1.0));
  customerWaitAnim_ = style.GetString("customerWaitAnim", "");
  customerConsumeAnim_ = style.GetString("customerConsumeAnim", "");
  // The style table is freed when the if ends; the animator is built from it with the picture as
  // its target, started, then handed to the picture.
  if (std::unique_ptr<Lanternkit::TLuaTable> call{style.GetTable("callToActionAnim")}) {
    auto animator = std::make_unique<Core::Tweening::Animator>(
        *call, std::make_unique<Core::Tweening::AnimatedEntity>(picture_),
        Core::DisplayServices::Current().DefaultKeyframeMultiplier());
    animator->Play();
    picture_->SetAnimator(std::move(animator));
  }
  // Each Init starts the bubble at Normal and plays "Normal".
  mood_ = kNormal;
  RefreshMood();
}

TMCustomer* TMService::GetCustomer() const { return Object::FindAs<TMCustomer>(customer_); }
// A null guest stores id 0.
void TMService::SetCustomer(const TMCustomer* customer) { customer_ = customer ? customer->GetId() : 0; }

void TMService::ResetMood() {
  mood_ = kNormal;
  RefreshMood();
}

void TMService::DecreaseMood() {
  TMCustomer* customer = GetCustomer();
  // A self-serving order never loses mood: each step asks its guest to serve itself, and the mood
  // stays as it was.
  if (autoConsume_) {
    if (customer) customer->OnServiceServesItself();
    return;
  }
  // Angry is the floor, so further calls do nothing until ResetMood.
  if (mood_ == kAngry) return;
  --mood_;
  // Only the step that reaches Angry sends the telegram, with no delay, from the guest to its
  // level. For example, from Normal (3) the third call reaches 0 and sends once.
  if (mood_ == kAngry && customer && customer->GetLevel()) {
    TMLevel* level = customer->GetLevel();
    level->Send(0, customer->GetId(), level->GetId(), MSG_ORDER_ANGRY);
  }
  RefreshMood();
}

// The mood is clamped to 0..3 before indexing, so an out-of-range value plays "Angry" or "Normal".
void TMService::RefreshMood() { PlayMoodAnimation(kMoodAnimations[mood_ < 0 ? 0 : mood_ > 3 ? 3 : mood_]); }

void TMService::PlayMoodAnimation(const std::string& name) {
  if (picture_) picture_->PlayAnimation(name, 0);
}

// The background shows only when both flags are true; the drag picture is left as it is.
void TMService::Show(bool visible, bool withBackground) {
  SetVisible(visible);
  if (picture_) picture_->SetVisible(visible);
  if (background_) background_->SetVisible(visible && withBackground);
}

}  // namespace KIV::TimeManagement
