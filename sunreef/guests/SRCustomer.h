// The resort's guest: a framework guest with hearts shown above it, a shadow, a panic effect, the
// resort's payments, stars when it leaves, event invitations, and the state machine of its visit
// (walking, queueing, waiting, consuming, leaving; the area guests add their activities). What it
// sends and answers is in SRMessages.h; its states are in SRCustomerStates.h and SRActivityStates.h.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/agents/TelegramPayload.h"
#include "kiv/core/display/SoundHandler.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "sunreef/guests/SRPlacementGauge.h"
#include "sunreef/stations/SRDropAreaGuest.h"

namespace KIV::Core {
class Bitmap;
class Particles;
class Telegram;
}  // namespace KIV::Core

namespace KIV::Sunreef {

class SREventActivity;
class SRLevel;
class SRPatience;
struct SRActivityKind;

class SRCustomer : public TimeManagement::TMCustomer, public SRDropAreaGuest {
  KIV_OBJECT_TYPE(SRCustomer, TMCustomer)

 public:
  static constexpr const char* kShadowTexture = "level/core/common/textures/shadow";
  static constexpr const char* kAppearSound = "assets/audio/FX/sr_customer_show.ogg";
  static constexpr const char* kTipSound = "audio/FX/sr_customer_tip.ogg";
  static constexpr const char* kPickSound = "audio/FX/sr_customer_pick.ogg";
  static constexpr const char* kStarSound = "audio/FX/sr_item_deliver.ogg";
  // A star leaves every sixth frame of the leave; the counter starts full so the first leaves at once.
  static constexpr int kStarFrames = 5;
  // Marker pictures are sized in these units: a marker of gauge value 1 is this many pixels across
  // its middle when its picture has not loaded.
  static constexpr float kDefaultMarkerRadius = 48;

  SRCustomer();
  ~SRCustomer() override;

  // The framework's keys, then "moneyPerHeart", "age", "panicParticles", "panicOffsetX" and
  // "panicOffsetY"; installs the hearts, the shadow (beneath everything) and the panic effect (on top).
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The factory found the guest a station (or none offers its wish): the guest appears.
  void Start() override { Appear(); }
  // Tells the level, starts walking and plays the appear sound.
  virtual void Appear();
  // One wish per option group, in order (the framework's rule).
  void ChooseWishes() { ChooseServices(); }
  // A self-serving order's patience ran out: the guest picks its next service.
  void OnServiceServesItself() override;
  // Runs a due consumption timer before the frame's state step.
  void Update() override;

  // The area the guest's activities belong to (SRLevel::Area), or -1 for a guest without activities.
  virtual int GetArea() const { return -1; }
  // The movement of an activity that drifts; the base guest keeps none.
  virtual void SetActivityDirection(Lanternkit::TPoint direction) { (void)direction; }
  virtual Lanternkit::TPoint GetActivityDirection() const { return {0, 0}; }
  // Turns the kept movement back along either axis.
  void FlipActivityDirection(bool x, bool y) {
    if (x) activityDirection_.x = -activityDirection_.x;
    if (y) activityDirection_.y = -activityDirection_.y;
  }

  // --- payments ---
  // The service's price, the level's chain bonus for the current chain, and the station's tip bonus.
  int ServicePayment() const;
  // The level's extra money per departure and the money for every heart left.
  int DeparturePayment() const override;

  // --- invitations ---
  bool AcceptsInvitation(const SREventActivity& activity) const;
  enum class Leaving { kStay, kLeaveStation, kCancelArrival };
  // The telegram invites the guest: when it accepts, it leaves its station as `leaving` says, wants
  // the event's service first, walks to the event station and tells it. False when it declines.
  bool TakeInvitation(const Core::Telegram& invitation, Leaving leaving);

  // --- the states' common steps ---
  // Entering a waiting-at-service state: patience from now, the order shown, clickable, the wait
  // animation, and the patience multiplier from the level, the decorations and the station.
  void SetUpWaiting(float extraMultiplier = 0);
  // The per-frame patience of a waiting state.
  void PatienceTick() { RunPatienceCycle(); }
  void SetClickable(bool clickable) { SetEnabled(clickable); }
  void ShowShadow(bool visible);
  // Starts the panic emitter without end, or stops it.
  void SetPanicEffect(bool on) override;
  bool IsPanicEffectOn() const;
  // One frame of the stars of a leaving guest: one per heart left, every sixth frame.
  void EmitStars();
  bool AllStarsEmitted() const { return starsEmitted_ >= static_cast<int>(GetHearts()); }
  // The objectives and the level's departure payment, once per guest however often it leaves.
  void Depart();
  // Consumption ends `delayMs` after now (MSG_CONSUME_DONE to itself). The timer waits while the
  // guest is scripted (a tutorial holds it) and fires once it is released if the time has passed.
  void StartConsumeTimer(int delayMs);
  void StopConsumeTimer() { consumeTimerOn_ = false; }
  bool IsConsumeTimerOn() const { return consumeTimerOn_; }
  void PlaySound(const std::string& name);
  const std::string& GetLastSound() const { return lastSound_; }
  // Tells a running tutorial that the trigger happened.
  void RaiseTutorialTrigger(int trigger) const;
  void SendToLevel(int message, Core::TelegramPayload payload = {}) const;
  void SendTo(Object::Id receiver, int message, Core::TelegramPayload payload = {}) const;
  // The level as the resort's level, or null.
  SRLevel* GetResortLevel() const;
  int Clock() const { return Now(); }

  // --- following the mouse (dragged onto an area or a chair) ---
  // From now on every mouse move puts the guest under the pointer, keeping the offset of the press.
  void BeginFollowMouse();
  void EndFollowMouse() { following_ = false; }
  bool IsFollowingMouse() const { return following_; }

  // --- placement on an activity area ---
  SRPlacementGauge& Gauge() { return gauge_; }
  // The marker around the guest's feet (made on first use, beneath the guest's picture).
  Core::Bitmap* Marker();
  Core::Bitmap* GetMarker() const { return marker_; }
  void RemoveMarker();
  // The marker's size as a gauge value, and its radius in pixels.
  double GetMarkerSize() const { return markerSize_; }
  void SetMarkerSize(double size);
  float MarkerRadius() const;
  // Pixels per unit of gauge value.
  float MarkerUnit() const;
  // The marker stays at the anchor while the guest moves about it.
  void SetAnchor(Lanternkit::TPoint anchor) { anchor_ = anchor; }
  Lanternkit::TPoint GetAnchor() const { return anchor_; }
  void KeepMarkerAtAnchor();
  // The activity the guest was placed for, or null.
  const SRActivityKind* GetActivityKind() const { return activityKind_; }
  void SetActivityKind(const SRActivityKind* kind) { activityKind_ = kind; }
  bool IsBeingPlaced() const { return beingPlaced_; }
  void SetBeingPlaced(bool placed) { beingPlaced_ = placed; }
  bool IsBadPlacement() const { return badPlacement_; }
  void SetBadPlacement(bool bad) { badPlacement_ = bad; }
  // Doing an activity on an area (placed, not waiting for a partner).
  bool IsInActivity() const override;
  // Shows or hides the marker of a placed guest (while another guest is placed on its area).
  void ShowPlacementMarker(bool shown) override;
  // The guest's marker counts on its area (placed and still doing or waiting for its activity).
  bool HasPlacedMarker() const { return placedMarker_; }
  void SetPlacedMarker(bool placed) { placedMarker_ = placed; }
  double GetLastRating() const { return lastRating_; }
  void SetLastRating(double rating) { lastRating_ = rating; }
  // The activity's picture or effect, a child beneath the guest's picture (null: none).
  void SetActivitySprite(Core::DisplayObject* sprite);
  Core::DisplayObject* GetActivitySprite() const { return activitySprite_; }
  // Faces the direction: the side pictures look left, so moving right mirrors them.
  void FaceTowards(float dx);

  // --- per-guest values of the states ---
  int GetMoneyPerHeart() const { return moneyPerHeart_; }
  int GetAge() const { return age_; }
  bool WasPressedWhileWalking() const { return pressedWhileWalking_; }
  void SetPressedWhileWalking(bool pressed) { pressedWhileWalking_ = pressed; }
  int GetStarsEmitted() const { return starsEmitted_; }
  Core::Particles* GetPanicParticles() const { return panicParticles_; }
  Core::Bitmap* GetShadow() const { return shadow_; }
  SRPatience* GetHeartsDisplay() const;
  // When the current state began (level clock) and how many frames it has run.
  int GetStateStart() const { return stateStart_; }
  void MarkStateStart() {
    stateStart_ = Now();
    stateFrames_ = 0;
  }
  int GetStateFrames() const { return stateFrames_; }
  // The station the guest was at when it began to pick its next service.
  Object::Id GetPickingFrom() const { return pickingFrom_; }
  void SetPickingFrom(Object::Id station) { pickingFrom_ = station; }
  bool HasSentArrival() const { return sentArrival_; }
  void SetSentArrival(bool sent) { sentArrival_ = sent; }
  int GetVolleyHits() const { return volleyHits_; }
  void SetVolleyHits(int hits) { volleyHits_ = hits; }
  Object::Id GetPartner() const { return partner_; }
  void SetPartner(Object::Id partner) { partner_ = partner; }
  int GetMoveSign() const { return moveSign_; }
  void SetMoveSign(int sign) { moveSign_ = sign; }

  void HashInto(TimeManagement::TMHash& hash) const override;

 protected:
  bool HandleMousePress(Lanternkit::TPoint point) override;

  Lanternkit::TPoint activityDirection_;  // kept by the area guests
  bool HandleMouseRelease(Lanternkit::TPoint point) override;
  bool HandleMouseMove(Lanternkit::TPoint point) override;

 private:
  // The pointer in the space of the guest's parent; false when that space cannot be inverted.
  bool PointerInParentSpace(Lanternkit::TPoint screen, Lanternkit::TPoint& out) const;
  void FollowPointer(Lanternkit::TPoint screen);

  int moneyPerHeart_ = 5;
  int age_ = 0;
  Core::Bitmap* shadow_ = nullptr;              // a child
  Core::Particles* panicParticles_ = nullptr;   // a child
  Core::Bitmap* marker_ = nullptr;              // a child, once placed
  Core::DisplayObject* activitySprite_ = nullptr;  // a child while active
  bool pressedWhileWalking_ = false;
  int starsEmitted_ = 0;
  int starFrameCounter_ = kStarFrames;
  bool departed_ = false;
  Core::SoundHandler sound_;
  std::string lastSound_;
  // consumption
  bool consumeTimerOn_ = false;
  int consumeStart_ = 0;
  int consumeDelay_ = 0;
  // mouse
  bool following_ = false;
  Lanternkit::TPoint followOffset_;
  Lanternkit::TPoint lastPress_;
  // placement
  SRPlacementGauge gauge_;
  double markerSize_ = 0;
  Lanternkit::TPoint anchor_;
  const SRActivityKind* activityKind_ = nullptr;
  bool beingPlaced_ = false;
  bool badPlacement_ = false;
  bool placedMarker_ = false;
  double lastRating_ = 0;
  // states
  int stateStart_ = 0;
  int stateFrames_ = 0;
  Object::Id pickingFrom_ = 0;
  bool sentArrival_ = false;
  int volleyHits_ = 0;
  Object::Id partner_ = 0;
  int moveSign_ = 1;
};

}  // namespace KIV::Sunreef
