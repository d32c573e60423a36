// The states of a combination station: normal and delivering, plus suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationCombination.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

// Idle and taking commands; an employee arriving here ends its command and starts delivering.
class SRStationCombinationStateNormal : public Core::AgentState<SRStationCombination> {
  KIV_OBJECT_TYPE(SRStationCombinationStateNormal, State)
 protected:
  void OnEnter(SRStationCombination& station) override;
  bool OnMessage(SRStationCombination& station, const Core::Telegram& telegram) override;
};

// Waits for the hand-over timer set on entry; clicks and chosen employees are still handled
// meanwhile.
class SRStationCombinationStateDelivering : public Core::AgentState<SRStationCombination> {
  KIV_OBJECT_TYPE(SRStationCombinationStateDelivering, State)
 protected:
  void OnEnter(SRStationCombination& station) override;
  bool OnMessage(SRStationCombination& station, const Core::Telegram& telegram) override;
};

// The shared upgrading template, given this station and its normal state as arguments.
class SRStationCombinationStateUpgrading
    : public SRStationUpgradingState<SRStationCombination, SRStationCombinationStateNormal> {
  KIV_OBJECT_TYPE(SRStationCombinationStateUpgrading, State)
};

// The state InitFromTable enters; the shared suspended template, given the upgrading and normal
// states as arguments.
class SRStationCombinationStateSuspended
    : public SRStationSuspendedState<SRStationCombination, SRStationCombinationStateUpgrading,
                                     SRStationCombinationStateNormal> {
  KIV_OBJECT_TYPE(SRStationCombinationStateSuspended, State)
};

}  // namespace KIV::Sunreef
