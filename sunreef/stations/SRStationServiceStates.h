// The states of a service station: normal (free), occupied, dirty and waiting for cleaning, plus
// suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

// Free chair: records guests on their way, seats the first arrival and turns employees away.
class SRStationServiceStateNormal : public Core::AgentState<SRStationService> {
  KIV_OBJECT_TYPE(SRStationServiceStateNormal, State)
 protected:
  void OnEnter(SRStationService& station) override;
  bool OnMessage(SRStationService& station, const Core::Telegram& telegram) override;
};

// Seats further guests, serves arriving employees and is left once the last seated guest has gone.
class SRStationServiceStateOccupied : public Core::AgentState<SRStationService> {
  KIV_OBJECT_TYPE(SRStationServiceStateOccupied, State)
 protected:
  void OnEnter(SRStationService& station) override;
  bool OnMessage(SRStationService& station, const Core::Telegram& telegram) override;
};

// Entering sets the station's dirty flag; a click here brings an employee to clean.
class SRStationServiceStateDirty : public Core::AgentState<SRStationService> {
  KIV_OBJECT_TYPE(SRStationServiceStateDirty, State)
 protected:
  void OnEnter(SRStationService& station) override;
  bool OnMessage(SRStationService& station, const Core::Telegram& telegram) override;
};

// Its OnExit clears the dirty flag again, whichever way the state is left.
class SRStationServiceStateWaitCleaning : public Core::AgentState<SRStationService> {
  KIV_OBJECT_TYPE(SRStationServiceStateWaitCleaning, State)
 protected:
  void OnEnter(SRStationService& station) override;
  void OnExit(SRStationService& station) override;
  bool OnMessage(SRStationService& station, const Core::Telegram& telegram) override;
};

// Upgrade-screen state that starts play in Normal.
class SRStationServiceStateUpgrading
    : public SRStationUpgradingState<SRStationService, SRStationServiceStateNormal> {
  KIV_OBJECT_TYPE(SRStationServiceStateUpgrading, State)
};

// Pre-play state that moves on to Upgrading or Normal, so each path into play ends in the free
// state.
class SRStationServiceStateSuspended
    : public SRStationSuspendedState<SRStationService, SRStationServiceStateUpgrading, SRStationServiceStateNormal> {
  KIV_OBJECT_TYPE(SRStationServiceStateSuspended, State)
};

}  // namespace KIV::Sunreef
