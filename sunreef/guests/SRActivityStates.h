// The activities of the resort's areas. A guest waiting on an area is pressed, dragged and released:
// its placement state pulses a marker around it and judges where it is let go (inside the area and
// clear of the other guests' markers is a good placement); the release starts the activity, which
// pays, runs for the service's consume time and ends with the guest picking its next service.
//
// Every activity has its own pair of states; the placement states differ only in their row of the
// activity table (SRActivityKind), the activity states in how the guest moves while at it.
#pragma once

#include <string>

#include "kiv/core/agents/AgentState.h"
#include "sunreef/guests/SRCustomer.h"

namespace KIV::TimeManagement {
class TMStation;
}

namespace KIV::Sunreef {

struct SRActivityKind;

// The guests on an area doing their activity, and how many complete sets of three different
// activities they make (the smallest count of one activity when three or more are running, else 0).
struct SRActivityCount {
  int guests = 0;
  int sets = 0;
};
SRActivityCount CountActivities(const TimeManagement::TMStation& area);
// Guests on the area doing the named activity.
int CountActivity(const TimeManagement::TMStation& area, const std::string& activity);
// While a guest is placed, the markers of the guests already placed on the area show.
void ShowPlacedMarkers(const TimeManagement::TMStation& area);
void HidePlacedMarkers(const TimeManagement::TMStation& area);

// --- placement ---

class SRChargeState : public Core::AgentState<SRCustomer> {
  KIV_OBJECT_TYPE(SRChargeState, State)
 public:
  virtual const SRActivityKind& Kind() const = 0;

  // How the guest stands where it is now: on the area or not, how many placed markers its marker
  // overlaps, and the marker size the area's zones leave for the gauge's value.
  struct Judgement {
    bool inside = false;
    int overlaps = 0;
    double size = 0;
    bool Good() const { return inside && overlaps == 0; }
  };
  static Judgement Judge(SRCustomer& guest, TimeManagement::TMStation& area);

 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
  // The release inside the area: the activity (or, for tango, the wait for a partner) begins.
  virtual void StartActivity(SRCustomer& guest);

 private:
  void Release(SRCustomer& guest);
};

#define SR_CHARGE_STATE(Name)                          \
  class Name : public SRChargeState {                  \
    KIV_OBJECT_TYPE(Name, SRChargeState)               \
   public:                                             \
    const SRActivityKind& Kind() const override;       \
  };

SR_CHARGE_STATE(SRCustomerStateFishingCharge)
SR_CHARGE_STATE(SRCustomerStateWaterBikeCharge)
SR_CHARGE_STATE(SRCustomerStateWindSurfCharge)
SR_CHARGE_STATE(SRCustomerStateBoatCharge)
SR_CHARGE_STATE(SRCustomerStateSwimCharge)
SR_CHARGE_STATE(SRCustomerStateVolleyCharge)
SR_CHARGE_STATE(SRCustomerStateCongaCharge)
SR_CHARGE_STATE(SRCustomerStateSquareDanceCharge)
#undef SR_CHARGE_STATE

// Tango needs a partner: a guest released on the floor joins one waiting there, or waits for one.
class SRCustomerStateTangoCharge : public SRChargeState {
  KIV_OBJECT_TYPE(SRCustomerStateTangoCharge, SRChargeState)
 public:
  const SRActivityKind& Kind() const override;

 protected:
  void StartActivity(SRCustomer& guest) override;
};

// --- the activities ---

class SRActivityState : public Core::AgentState<SRCustomer> {
  KIV_OBJECT_TYPE(SRActivityState, State)
 public:
  virtual const SRActivityKind& Kind() const = 0;
  // The distance the guest moves from its anchor, in pixels (the marker's radius).
  static float DriftRadius(const SRCustomer& guest) { return guest.MarkerRadius(); }

 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
  // What the activity adds when it begins and ends, and how the guest moves each frame.
  virtual void OnStart(SRCustomer& guest) { (void)guest; }
  virtual void OnStop(SRCustomer& guest) { (void)guest; }
  virtual void Move(SRCustomer& guest) { (void)guest; }
  virtual bool OnActivityMessage(SRCustomer& guest, const Core::Telegram& telegram) {
    (void)guest;
    (void)telegram;
    return false;
  }
};

// Fishing, water biking and windsurfing: the guest drifts about its anchor, in a new random
// direction every 120 frames, turning back at the drift radius.
class SRBeachActivityState : public SRActivityState {
  KIV_OBJECT_TYPE(SRBeachActivityState, SRActivityState)
 public:
  static constexpr int kFramesPerDirection = 120;

 protected:
  void Move(SRCustomer& guest) override;
};

#define SR_ACTIVITY_STATE(Name, Base)            \
  class Name : public Base {                     \
    KIV_OBJECT_TYPE(Name, Base)                  \
   public:                                       \
    const SRActivityKind& Kind() const override; \
  };

SR_ACTIVITY_STATE(SRCustomerStateFishing, SRBeachActivityState)
SR_ACTIVITY_STATE(SRCustomerStateWaterBiking, SRBeachActivityState)
SR_ACTIVITY_STATE(SRCustomerStateWindSurfing, SRBeachActivityState)
SR_ACTIVITY_STATE(SRCustomerStateSailingBoat, SRActivityState)
SR_ACTIVITY_STATE(SRCustomerStateSwimming, SRActivityState)
SR_ACTIVITY_STATE(SRCustomerStateSquareDancing, SRActivityState)
#undef SR_ACTIVITY_STATE

// Volleyball in the pool: the players pass the level's ball around; a player leaves the game after
// five hits (two once no further guests will come).
class SRCustomerStatePlayingVolley : public SRActivityState {
  KIV_OBJECT_TYPE(SRCustomerStatePlayingVolley, SRActivityState)
 public:
  static constexpr int kHits = 5;
  static constexpr int kHitsAtTheEnd = 2;
  const SRActivityKind& Kind() const override;

 protected:
  void OnStart(SRCustomer& guest) override;
  void OnStop(SRCustomer& guest) override;
  bool OnActivityMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// The conga line: every dancer moves with the level's conga wave.
class SRCustomerStateCongaDancing : public SRActivityState {
  KIV_OBJECT_TYPE(SRCustomerStateCongaDancing, SRActivityState)
 public:
  static constexpr const char* kPlacedMarker = "level/core/common/textures/marker_circle_optional";
  const SRActivityKind& Kind() const override;

 protected:
  void OnStart(SRCustomer& guest) override;
  void OnStop(SRCustomer& guest) override;
  void Move(SRCustomer& guest) override;
};

// A tango pair: side to side about their anchors, turning at the drift radius.
class SRCustomerStateTangoDancing : public SRActivityState {
  KIV_OBJECT_TYPE(SRCustomerStateTangoDancing, SRActivityState)
 public:
  static constexpr float kStep = 1.5f;  // pixels per frame
  const SRActivityKind& Kind() const override;

 protected:
  void Move(SRCustomer& guest) override;
};

// A tango guest alone on the floor waits for a partner; it gives up after 20 s, or at once when it is
// the last guest of a level that expects no more.
class SRCustomerStateTangoWaiting : public Core::AgentState<SRCustomer> {
  KIV_OBJECT_TYPE(SRCustomerStateTangoWaiting, State)
 public:
  static constexpr int kPatienceMs = 20000;

 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;

 private:
  void GiveUp(SRCustomer& guest);
};

}  // namespace KIV::Sunreef
