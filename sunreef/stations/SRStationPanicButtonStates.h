// The states of an instrument: normal (can be played), working (its bonus runs), cool-down, plus
// suspended and upgrading.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationPanicButton.h"
#include "sunreef/stations/SRStationStates.h"

namespace KIV::Sunreef {

// The idle instrument: it overrides only OnMessage, which handles the click and returns false for
// everything else.
class SRStationPanicButtonStateNormal : public Core::AgentState<SRStationPanicButton> {
  KIV_OBJECT_TYPE(SRStationPanicButtonStateNormal, State)
 protected:
  bool OnMessage(SRStationPanicButton& button, const Core::Telegram& telegram) override;
};

// Overrides only OnExecute, so the active timer advances on each update.
class SRStationPanicButtonStateWorking : public Core::AgentState<SRStationPanicButton> {
  KIV_OBJECT_TYPE(SRStationPanicButtonStateWorking, State)
 protected:
  void OnExecute(SRStationPanicButton& button) override;
};

// Like the working state, it only ticks its timer; when the timer ends, it moves back to normal.
class SRStationPanicButtonStateCooldown : public Core::AgentState<SRStationPanicButton> {
  KIV_OBJECT_TYPE(SRStationPanicButtonStateCooldown, State)
 protected:
  void OnExecute(SRStationPanicButton& button) override;
};

// The shared upgrading template, instantiated with this machine's normal state.
class SRStationPanicButtonStateUpgrading
    : public SRStationUpgradingState<SRStationPanicButton, SRStationPanicButtonStateNormal> {
  KIV_OBJECT_TYPE(SRStationPanicButtonStateUpgrading, State)
};

// The shared suspended template, instantiated with this machine's upgrading and normal states.
class SRStationPanicButtonStateSuspended
    : public SRStationSuspendedState<SRStationPanicButton, SRStationPanicButtonStateUpgrading,
                                     SRStationPanicButtonStateNormal> {
  KIV_OBJECT_TYPE(SRStationPanicButtonStateSuspended, State)
};

}  // namespace KIV::Sunreef
