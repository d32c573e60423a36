// The states of a member of staff: suspended (before play) and upgrading (the upgrade screen);
// checking (idle at home); walking to a station's reach point and on to its staff point; there
// delivering to a guest, cleaning a chair, setting up a cooking stand or waiting for an item; and
// walking back (or straight on to the next command).
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/staff/SREmployee.h"

namespace KIV::Sunreef {

// Waits only for the upgrade screen opening or play starting; every other telegram is left
// unhandled.
class SREmployeeStateSuspended : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateSuspended, State)
 protected:
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Hides unhired staff on entry; on exit adds the level's extra speed to the current speed and
// shows the employee.
class SREmployeeStateUpgrading : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateUpgrading, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  void OnExit(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Home state: counts idle time each frame until a command comes; leaving or resuming resets
// idleness and hides the hint.
class SREmployeeStateChecking : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateChecking, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  void OnExecute(SREmployee& employee) override;
  void OnExit(SREmployee& employee) override;
  void OnResume(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// At the reach point it goes on only once the station lets work start, asking again each frame.
class SREmployeeStateWalkingStation : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateWalkingStation, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  void OnExecute(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Keeps asking the station at the staff point, for at most kStationAnswerLimitMs from entry; the
// station's reply picks the next state.
class SREmployeeStateWalkingServicePoint : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateWalkingServicePoint, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  void OnExecute(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Hands over the item, then waits for its own timed telegram; cancellation does not cut it short.
class SREmployeeStateDelivering : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateDelivering, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Waits the chair's cleanup time through a delayed telegram to itself, then tells the station.
class SREmployeeStateCleaning : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateCleaning, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Same pattern for kSetUpCookingMs, reusing MSG_CLEANING_FINISHED as timer and report.
class SREmployeeStateSettingUpCooking : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateSettingUpCooking, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Collects an item handed over by a production station, or gives up after kItemWaitLimitMs.
class SREmployeeStateWaitingItem : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateWaitingItem, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  void OnExecute(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

// Heads home but takes a new command on any frame before arriving.
class SREmployeeStateWalkingBack : public Core::AgentState<SREmployee> {
  KIV_OBJECT_TYPE(SREmployeeStateWalkingBack, State)
 protected:
  void OnEnter(SREmployee& employee) override;
  void OnExecute(SREmployee& employee) override;
  bool OnMessage(SREmployee& employee, const Core::Telegram& telegram) override;
};

}  // namespace KIV::Sunreef
