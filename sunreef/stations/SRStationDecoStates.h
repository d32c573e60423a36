// The states of a decoration: normal (nothing to do), suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationDeco.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

class SRStationDecoStateNormal : public Core::AgentState<SRStationDeco> {
  KIV_OBJECT_TYPE(SRStationDecoStateNormal, State)
};

class SRStationDecoStateUpgrading : public SRStationUpgradingState<SRStationDeco, SRStationDecoStateNormal> {
  KIV_OBJECT_TYPE(SRStationDecoStateUpgrading, State)
};

class SRStationDecoStateSuspended
    : public SRStationSuspendedState<SRStationDeco, SRStationDecoStateUpgrading, SRStationDecoStateNormal> {
  KIV_OBJECT_TYPE(SRStationDecoStateSuspended, State)
};

}  // namespace KIV::Sunreef
