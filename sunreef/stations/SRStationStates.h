// The two states every kind of resort station has, written once for all kinds: suspended (before
// play starts) and upgrading (the upgrade screen between levels). Each kind names its own classes,
// for example
//   class SRStationServiceStateUpgrading
//       : public SRStationUpgradingState<SRStationService, SRStationServiceStateNormal> {...};
// so a state's name tells its kind.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "kiv/core/agents/Telegram.h"
#include "sunreef/SRMessages.h"

namespace KIV::Sunreef {

// The upgrade screen: the station shows its badge, opens the buy dialogs and plays the purchase's
// effects; 3007 starts play in the kind's working state.
template <class Station, class Working>
class SRStationUpgradingState : public Core::AgentState<Station> {
 protected:
  void OnExit(Station& station) override { station.ShowLevelPicture(); }
  bool OnMessage(Station& station, const Core::Telegram& telegram) override {
    if (telegram.message == MSG_PLAY_STARTS) {
      station.template ChangeState<Working>();
      return true;
    }
    return station.HandleUpgradingTelegram(telegram);
  }
};

// Before play: waits for the upgrade screen (3006) or the start of play (3007).
template <class Station, class Upgrading, class Working>
class SRStationSuspendedState : public Core::AgentState<Station> {
 protected:
  bool OnMessage(Station& station, const Core::Telegram& telegram) override {
    if (telegram.message == MSG_UPGRADE_SCREEN_OPENS) {
      station.template ChangeState<Upgrading>();
      return true;
    }
    if (telegram.message == MSG_PLAY_STARTS) {
      station.template ChangeState<Working>();
      return true;
    }
    return false;
  }
};

}  // namespace KIV::Sunreef
