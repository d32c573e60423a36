/*
 * Lets the player send an employee to throw items away at the can. A click is accepted only while
 * the can has room for a command, has a level, and some employee on that level holds an unreserved
 * item. The employee the level then chooses is told to come here, and on arrival its command ends
 * and it is told to throw its items away. Mouse input starts off and is switched on only by the
 * play-start message, because the can has no states.
 */
#include "sunreef/stations/SRStationGarbageCan.h"

#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

using TimeManagement::TMEmployee;
namespace TM = TimeManagement;

void SRStationGarbageCan::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRStation::InitFromTable(style);
  // With maxCommands_ set to 1, CanAcceptCommand refuses any click once commandCount_ reaches 1.
  capacity_ = 0;
  maxCommands_ = 1;
  SetEnabled(false);
}

bool SRStationGarbageCan::CanBeServedBy(const TMEmployee& employee) const {
  return SRStation::CanBeServedBy(employee) && employee.HasUnreservedItem();
}

bool SRStationGarbageCan::CanAcceptCommand() const {
  // A missing level also refuses, because the employee scan below needs it.
  if (commandCount_ >= maxCommands_ || !level_) return false;
  for (TMEmployee* employee : level_->GetEmployees())
    if (employee->HasUnreservedItem()) return true;
  return false;
}

bool SRStationGarbageCan::HandleMessage(const Core::Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED:
      // A refused click is still reported as handled, so nothing else acts on it.
      if (!CanAcceptCommand()) return true;
      SpawnClickEffect();
      NotifyTutorial(SRTutorialEvents::kCommandTaken);
      RequestCommand();
      return true;
    case TM::MSG_EMPLOYEE_CHOSEN:
      if (auto* employee = telegram.payload.AsObject<TMEmployee>()) SendTo(employee->GetId(), MSG_COMMAND_GARBAGE_CAN);
      return true;
    case MSG_EMPLOYEE_AT_STATION:
      if (auto* employee = Object::FindAs<TMEmployee>(telegram.sender)) {
        EndCommand(*employee);
        SendTo(employee->GetId(), MSG_THROW_AWAY_ITEMS);
      }
      return true;
    case MSG_PLAY_STARTS:
      SetEnabled(true);
      return true;
    default:
      return false;
  }
}

}  // namespace KIV::Sunreef
