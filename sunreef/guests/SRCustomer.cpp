/*
 * Extends TMCustomer into a resort guest. InitFromTable builds the patience display, shadow and
 * panic particles once; Update runs the consume timer started by activities and posts
 * MSG_CONSUME_DONE to the guest's own state. Messages go through the level, payments add the chain
 * bonus, tips and per-heart money, and invitations redirect the guest to an event's station.
 * Dragging keeps the grab offset between pointer and guest, and the marker and activity sprite are
 * children placed relative to the shadow and picture.
 */
#include "sunreef/guests/SRCustomer.h"

#include <cmath>

#include "engine/script/WindowStyle.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/display/Stage.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRCustomerStates.h"
#include "sunreef/stations/SREventActivity.h"
#include "sunreef/guests/SRPatience.h"
#include "sunreef/hud/SRStarEffect.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef {

using Lanternkit::TPoint;
using TimeManagement::TMStation;

SRCustomer::SRCustomer() = default;
SRCustomer::~SRCustomer() { machine_.ClearStates(); }

// Shadow and panic particles are only created when absent, so a repeated init reuses them; the
// shadow goes to index 0 to draw beneath everything else.
void SRCustomer::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMCustomer::InitFromTable(style);
  SetPatienceDisplay(new SRPatience());
  moneyPerHeart_ = static_cast<int>(std::trunc(style.GetNumber("moneyPerHeart", 5)));
  age_ = TimeManagement::ReadInt(style, "age", 0);
  if (!shadow_) {
    shadow_ = new Core::Bitmap();
    shadow_->SetImage(kShadowTexture);
    AddChildAt(shadow_, 0);
  }
  if (!panicParticles_) {
    panicParticles_ = new Core::Particles();
    AddChild(panicParticles_, false);
  }
  panicParticles_->SetClock(clock_);
  panicParticles_->Load(style.GetString("panicParticles", ""), true);
  panicParticles_->SetPosition(static_cast<float>(style.GetNumber("panicOffsetX", 0)),
                               static_cast<float>(style.GetNumber("panicOffsetY", 0)));
  // The panic particles are loaded but stay stopped until SetPanicEffect(true).
  panicParticles_->Stop();
}

void SRCustomer::Appear() {
  SendToLevel(MSG_GUEST_APPEARED);
  ChangeState<SRCustomerStateWalking>();
  PlaySound(kAppearSound);
}

void SRCustomer::OnServiceServesItself() { ChangeState<SRCustomerStatePickingService>(); }

void SRCustomer::Update() {
  // SendToSelf can end the state and destroy the guest, so the base update only runs if it
  // survives.
  const Core::Handle<SRCustomer> self(this);
  ++stateFrames_;
  // Consumption time is measured on the level clock; a tutorial's guest waits until it is released.
  if (consumeTimerOn_ && !IsScripted() && Now() - consumeStart_ > consumeDelay_) {
    // The flag is cleared before sending, so MSG_CONSUME_DONE is sent once per timer.
    consumeTimerOn_ = false;
    SendToSelf(MSG_CONSUME_DONE);
    if (!self.Alive()) return;
  }
  TMCustomer::Update();
}

SRLevel* SRCustomer::GetResortLevel() const {
  // Null when the guest has no level or its level is not an SRLevel.
  return level_ && level_->Is<SRLevel>() ? static_cast<SRLevel*>(level_) : nullptr;
}

SRPatience* SRCustomer::GetHeartsDisplay() const {
  TimeManagement::TMPatience* display = GetPatienceDisplay();
  return display && display->Is<SRPatience>() ? static_cast<SRPatience*>(display) : nullptr;
}

void SRCustomer::SendToLevel(int message, Core::TelegramPayload payload) const {
  if (level_) level_->Send(0, GetId(), level_->GetId(), message, payload);
}

void SRCustomer::SendTo(Object::Id receiver, int message, Core::TelegramPayload payload) const {
  // Receiver 0 means nobody, so nothing is sent; both sends need a level.
  if (level_ && receiver != 0) level_->Send(0, GetId(), receiver, message, payload);
}

void SRCustomer::RaiseTutorialTrigger(int trigger) const {
  SRLevel* level = GetResortLevel();
  if (level && level->IsTutorialRunning()) level->TutorialTrigger(trigger);
}

void SRCustomer::PlaySound(const std::string& name) {
  lastSound_ = name;
  sound_.Play(name, false, false);
}

// --- payments ---

int SRCustomer::ServicePayment() const {
  // Example: price 20, chain bonus 2 × count 3, station tip 4 gives 30.
  int payment = currentService_ ? currentService_->GetPrice() : 0;
  if (SRLevel* level = GetResortLevel()) payment += level->GetChainBonus() * level->GetChainCount();
  if (TMStation* station = GetCurrentStation()) payment += station->GetTipBonus();
  return payment;
}

int SRCustomer::DeparturePayment() const {
  SRLevel* level = GetResortLevel();
  // Example: extra money 10 and 5 per heart with 4 hearts gives 30.
  return (level ? level->GetExtraMoney() : 0) + moneyPerHeart_ * static_cast<int>(GetHearts());
}

// --- invitations ---

bool SRCustomer::AcceptsInvitation(const SREventActivity& activity) const {
  return activity.Accepts(GetScriptTypeName(), GetGender(), age_);
}

bool SRCustomer::TakeInvitation(const Core::Telegram& invitation, Leaving leaving) {
  const SREventActivity* activity = invitation.payload.AsObject<SREventActivity>();
  // Returns false, with nothing changed, unless the sender's payload is an event activity this
  // guest accepts and the guest has a level.
  if (!activity || !AcceptsInvitation(*activity) || !level_) return false;
  const Core::Handle<SRCustomer> self(this);
  if (TMStation* old = GetCurrentStation()) {
    if (leaving == Leaving::kLeaveStation) SendTo(old->GetId(), MSG_GUEST_LEAVES_STATION);
    else if (leaving == Leaving::kCancelArrival) old->RemoveIncoming(GetId());
  }
  // The guest may have been destroyed by the leave message; the invitation still counts as taken.
  if (!self.Alive()) return true;
  // The event's service is pushed to the front of the wishes so PickNextService chooses it.
  PushFrontWish(activity->service);
  ReleaseStationAndService();
  SetCurrentStation(Object::FindAs<TMStation>(invitation.sender));
  SetChangeStation(false);
  PickNextService();
  SetVisible(true);
  if (IsInState<SRCustomerStateWalking>()) {
    SRCustomerStateWalking::HeadForStation(*this);  // keeps walking, to the event now
  } else {
    ChangeState<SRCustomerStateWalking>();
  }
  if (self.Alive()) SendTo(invitation.sender, MSG_EVENT_ACCEPTED);
  return true;
}

// --- common steps ---

void SRCustomer::SetUpWaiting(float extraMultiplier) {
  ResetPatienceTimer();
  ShowService(true, true);
  SetClickable(true);
  if (currentService_) PlayAnimation(currentService_->GetCustomerWaitAnim());
  float multiplier = 1.0f;
  if (TMStation* station = GetCurrentStation()) multiplier = station->GetPatienceReductionTimeMultiplier();
  // Example: station multiplier 1.2, panic bonus 0.3, extra patience 0 and extraMultiplier 0.5
  // give 2.0.
  if (SRLevel* level = GetResortLevel()) multiplier += level->GetPanicPatienceBonus() + level->GetExtraPatience();
  SetPatienceTimeMultiplier(multiplier + extraMultiplier);
}

void SRCustomer::ShowShadow(bool visible) {
  if (shadow_) shadow_->SetVisible(visible);
}

void SRCustomer::SetPanicEffect(bool on) {
  if (!panicParticles_) return;
  if (on) panicParticles_->Play(-1);
  else panicParticles_->Stop();
}

bool SRCustomer::IsPanicEffectOn() const { return panicParticles_ && panicParticles_->IsPlaying(); }

void SRCustomer::EmitStars() {
  // One star per heart at most, each one kStarFrames + 1 calls after the last.
  if (starsEmitted_ >= static_cast<int>(GetHearts())) return;
  if (++starFrameCounter_ <= kStarFrames) return;
  starFrameCounter_ = 0;
  ++starsEmitted_;
  SRStarEffect::Launch(*this);
  PlaySound(kStarSound);
}

void SRCustomer::Depart() {
  // Runs once; later calls neither advance objectives nor message the level again.
  if (departed_) return;
  departed_ = true;
  if (SRLevel* level = GetResortLevel()) {
    int hearts = static_cast<int>(GetHearts());
    level->AdvanceObjective(26, hearts);
    level->AdvanceObjective(67, 6 - hearts);
  }
  SendToLevel(MSG_GUEST_DEPARTING);
}

void SRCustomer::StartConsumeTimer(int delayMs) {
  consumeTimerOn_ = true;
  consumeStart_ = Now();
  consumeDelay_ = delayMs;
}

// --- mouse ---

bool SRCustomer::HandleMousePress(TPoint point) {
  lastPress_ = point;
  return TMCustomer::HandleMousePress(point);
}

bool SRCustomer::HandleMouseRelease(TPoint point) {
  if (following_) FollowPointer(point);
  // The release is swallowed and the pointer capture given back, so the base class never sees a
  // click.
  if (pressed_ && pressedWhileWalking_) {
    // A press that began while walking never becomes a click, wherever it ends.
    pressed_ = false;
    pressedWhileWalking_ = false;
    if (Core::Stage* stage = GetStage()) stage->Release(this);
    return true;
  }
  return TMCustomer::HandleMouseRelease(point);
}

bool SRCustomer::HandleMouseMove(TPoint point) {
  if (following_) FollowPointer(point);
  // While following, the move counts as handled even if the base class declines it.
  return TMCustomer::HandleMouseMove(point) || following_;
}

// Returns false when the parent's world matrix cannot be inverted, leaving out as the screen
// point; without a parent the screen point is already in parent space.
bool SRCustomer::PointerInParentSpace(TPoint screen, TPoint& out) const {
  out = screen;
  Core::DisplayObjectContainer* parent = GetParent();
  if (!parent) return true;
  bool ok = false;
  Lanternkit::TMatrix2D toParent = parent->WorldDrawSpec().matrix.Inverse(&ok);
  if (!ok) return false;
  out = toParent.Apply(screen);
  return true;
}

void SRCustomer::BeginFollowMouse() {
  TPoint pointer;
  // Example: guest at (100, 50), press at (90, 40) in parent space: offset (10, 10), so the grab
  // point stays under the pointer.
  followOffset_ = PointerInParentSpace(lastPress_, pointer) ? GetPosition() - pointer : TPoint{0, 0};
  following_ = true;
}

void SRCustomer::FollowPointer(TPoint screen) {
  TPoint pointer;
  if (PointerInParentSpace(screen, pointer)) SetPosition(pointer + followOffset_);
}

// --- placement marker and activity picture ---

Core::Bitmap* SRCustomer::Marker() {
  if (!marker_) {
    marker_ = new Core::Bitmap();
    // Created on demand, just above the shadow so it draws on top of it but under the guest.
    AddChildAt(marker_, shadow_ ? IndexOf(shadow_) + 1 : 0);
  }
  return marker_;
}

void SRCustomer::RemoveMarker() {
  if (!marker_) return;
  RemoveChild(marker_);
  delete marker_;
  marker_ = nullptr;
  // A removed marker is no longer a placed marker, so placement judging ignores this guest.
  placedMarker_ = false;
}

float SRCustomer::MarkerUnit() const {
  int width = 0, height = 0;
  // Half the marker image's source width, e.g. 128 px gives 64; without a marker or a usable size
  // the default radius is used.
  if (marker_ && marker_->GetSourceImageSize(width, height) && width > 0) return width * 0.5f;
  return kDefaultMarkerRadius;
}

float SRCustomer::MarkerRadius() const { return static_cast<float>(markerSize_) * MarkerUnit(); }

void SRCustomer::SetMarkerSize(double size) {
  markerSize_ = size;
  if (marker_) marker_->SetScale(static_cast<float>(size), static_cast<float>(size));
}

void SRCustomer::KeepMarkerAtAnchor() {
  // The marker is the guest's child, so this offset keeps it fixed on the anchor while the guest
  // moves.
  if (marker_) marker_->SetPosition(anchor_ - GetPosition());
}

void SRCustomer::SetActivitySprite(Core::DisplayObject* sprite) {
  // The guest owns its activity sprite; replacing it deletes the old one.
  if (activitySprite_) {
    RemoveChild(activitySprite_);
    delete activitySprite_;
  }
  activitySprite_ = sprite;
  // Drawn just below the guest's picture, or on top when there is no picture.
  if (sprite) AddChildAt(sprite, picture_ ? IndexOf(picture_) : ChildCount());
}

void SRCustomer::FaceTowards(float dx) {
  if (dx == 0) return;
  // Moving right (dx > 0) mirrors the picture with scale -1; dx 0 keeps the current facing.
  float scale = dx > 0 ? -1.0f : 1.0f;
  SetPictureScaleX(scale);
  if (activitySprite_) {
    TPoint current = activitySprite_->GetScale();
    // Only the sign of the sprite's x scale changes; its magnitude is kept.
    activitySprite_->SetScale(scale * std::fabs(current.x), current.y);
  }
}

void SRCustomer::HashInto(TimeManagement::TMHash& hash) const {
  TMCustomer::HashInto(hash);
  hash.Add(starsEmitted_);
  hash.Add(gauge_.Value());
  hash.Add(volleyHits_);
}

}  // namespace KIV::Sunreef
