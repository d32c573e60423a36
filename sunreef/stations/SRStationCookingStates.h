// The states of a cooking stand: empty, working (cooking), ready (dishes waiting) and delivering (a
// dish is being handed over), plus suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationCooking.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

// Entered when the stand needs setting up; it overrides only entry and message handling, with no
// OnExecute of its own.
class SRStationCookingStateEmpty : public Core::AgentState<SRStationCooking> {
  KIV_OBJECT_TYPE(SRStationCookingStateEmpty, State)
 protected:
  void OnEnter(SRStationCooking& station) override;
  bool OnMessage(SRStationCooking& station, const Core::Telegram& telegram) override;
};

// The only cooking state that overrides OnExecute and OnExit as well as entry and messages.
class SRStationCookingStateWorking : public Core::AgentState<SRStationCooking> {
  KIV_OBJECT_TYPE(SRStationCookingStateWorking, State)
 protected:
  void OnEnter(SRStationCooking& station) override;
  void OnExecute(SRStationCooking& station) override;
  void OnExit(SRStationCooking& station) override;
  bool OnMessage(SRStationCooking& station, const Core::Telegram& telegram) override;
};

// Holds the finished batch; like the empty state, it has only entry and message hooks.
class SRStationCookingStateReady : public Core::AgentState<SRStationCooking> {
  KIV_OBJECT_TYPE(SRStationCookingStateReady, State)
 protected:
  void OnEnter(SRStationCooking& station) override;
  bool OnMessage(SRStationCooking& station, const Core::Telegram& telegram) override;
};

// Entered while a dish is handed over; it also has only entry and message hooks.
class SRStationCookingStateDelivering : public Core::AgentState<SRStationCooking> {
  KIV_OBJECT_TYPE(SRStationCookingStateDelivering, State)
 protected:
  void OnEnter(SRStationCooking& station) override;
  bool OnMessage(SRStationCooking& station, const Core::Telegram& telegram) override;
};

// Adds nothing to the shared upgrading template; its second argument is this stand's empty state,
// where the deco and drop area pass their normal state.
class SRStationCookingStateUpgrading
    : public SRStationUpgradingState<SRStationCooking, SRStationCookingStateEmpty> {
  KIV_OBJECT_TYPE(SRStationCookingStateUpgrading, State)
};

// The shared suspended template, given the upgrading state above and the empty state as its
// further arguments.
class SRStationCookingStateSuspended
    : public SRStationSuspendedState<SRStationCooking, SRStationCookingStateUpgrading, SRStationCookingStateEmpty> {
  KIV_OBJECT_TYPE(SRStationCookingStateSuspended, State)
};

}  // namespace KIV::Sunreef
