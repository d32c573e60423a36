// The states of an item station: normal and delivering (an employee is being handed its item), plus
// suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationItem.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

class SRStationItemStateNormal : public Core::AgentState<SRStationItem> {
  KIV_OBJECT_TYPE(SRStationItemStateNormal, State)
 protected:
  void OnEnter(SRStationItem& station) override;
  bool OnMessage(SRStationItem& station, const Core::Telegram& telegram) override;
};

class SRStationItemStateDelivering : public Core::AgentState<SRStationItem> {
  KIV_OBJECT_TYPE(SRStationItemStateDelivering, State)
 protected:
  void OnEnter(SRStationItem& station) override;
  bool OnMessage(SRStationItem& station, const Core::Telegram& telegram) override;
};

class SRStationItemStateUpgrading : public SRStationUpgradingState<SRStationItem, SRStationItemStateNormal> {
  KIV_OBJECT_TYPE(SRStationItemStateUpgrading, State)
};

class SRStationItemStateSuspended
    : public SRStationSuspendedState<SRStationItem, SRStationItemStateUpgrading, SRStationItemStateNormal> {
  KIV_OBJECT_TYPE(SRStationItemStateSuspended, State)
};

}  // namespace KIV::Sunreef
