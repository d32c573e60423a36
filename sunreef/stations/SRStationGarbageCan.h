// The garbage can: the player sends an employee here to throw away the items it carries that no
// guest or station has reserved (each costs a little money). It has no states: it answers clicks
// for the whole level once play starts.
#pragma once

#include "sunreef/stations/SRStation.h"

namespace KIV::Sunreef {

class SRStationGarbageCan : public SRStation {
  KIV_OBJECT_TYPE(SRStationGarbageCan, SRStation)

 public:
  // The station keys; no guests, one command at a time; the mouse is off until play starts.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  int UpgradeGoalType() const override { return -1; }
  // The employee carries an item nobody reserved.
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;
  // Room for a command, and some employee carries an item nobody reserved.
  bool CanAcceptCommand() const override;
  // 1 (click), 10 (command), 1004 (the employee is here: 3021) and 3007 (play starts).
  bool HandleMessage(const Core::Telegram& telegram) override;
};

}  // namespace KIV::Sunreef
