// The states of a drop area: normal (guests arrive, wait, are dropped and leave), suspended and
// upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationDropArea.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

class SRStationDropAreaStateNormal : public Core::AgentState<SRStationDropArea> {
  KIV_OBJECT_TYPE(SRStationDropAreaStateNormal, State)
 protected:
  bool OnMessage(SRStationDropArea& station, const Core::Telegram& telegram) override;
};

class SRStationDropAreaStateUpgrading
    : public SRStationUpgradingState<SRStationDropArea, SRStationDropAreaStateNormal> {
  KIV_OBJECT_TYPE(SRStationDropAreaStateUpgrading, State)
};

class SRStationDropAreaStateSuspended
    : public SRStationSuspendedState<SRStationDropArea, SRStationDropAreaStateUpgrading, SRStationDropAreaStateNormal> {
  KIV_OBJECT_TYPE(SRStationDropAreaStateSuspended, State)
};

}  // namespace KIV::Sunreef
