// The states of an event stand: normal (the meter fills), ready (the event can start), waiting for
// its guests, and suspended (before play, and while the mini-game runs). It has no upgrade screen.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/stations/SRStationEvent.h"

namespace KIV::Sunreef {

class SRStationEventStateNormal : public Core::AgentState<SRStationEvent> {
  KIV_OBJECT_TYPE(SRStationEventStateNormal, State)
 protected:
  void OnEnter(SRStationEvent& station) override;
  bool OnMessage(SRStationEvent& station, const Core::Telegram& telegram) override;
};

class SRStationEventStateReady : public Core::AgentState<SRStationEvent> {
  KIV_OBJECT_TYPE(SRStationEventStateReady, State)
 protected:
  bool OnMessage(SRStationEvent& station, const Core::Telegram& telegram) override;
};

class SRStationEventStateWaitingCustomers : public Core::AgentState<SRStationEvent> {
  KIV_OBJECT_TYPE(SRStationEventStateWaitingCustomers, State)
 protected:
  void OnExecute(SRStationEvent& station) override;
  bool OnMessage(SRStationEvent& station, const Core::Telegram& telegram) override;
};

class SRStationEventStateSuspended : public Core::AgentState<SRStationEvent> {
  KIV_OBJECT_TYPE(SRStationEventStateSuspended, State)
 protected:
  void OnExecute(SRStationEvent& station) override;
  bool OnMessage(SRStationEvent& station, const Core::Telegram& telegram) override;
};

}  // namespace KIV::Sunreef
