// The states of an activity row: normal (guests come and go by themselves), suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationActivity.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

class SRStationActivityStateNormal : public Core::AgentState<SRStationActivity> {
  KIV_OBJECT_TYPE(SRStationActivityStateNormal, State)
};

class SRStationActivityStateUpgrading
    : public SRStationUpgradingState<SRStationActivity, SRStationActivityStateNormal> {
  KIV_OBJECT_TYPE(SRStationActivityStateUpgrading, State)
};

class SRStationActivityStateSuspended
    : public SRStationSuspendedState<SRStationActivity, SRStationActivityStateUpgrading, SRStationActivityStateNormal> {
  KIV_OBJECT_TYPE(SRStationActivityStateSuspended, State)
};

}  // namespace KIV::Sunreef
