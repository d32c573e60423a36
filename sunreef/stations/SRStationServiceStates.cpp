/*
 * Runs a service chair as a state machine: Normal moves to Occupied when the first guest sits,
 * Occupied moves to Dirty or Normal when its last guest leaves, Dirty moves to WaitCleaning when
 * the called employee arrives, and WaitCleaning returns to Normal when cleaning finishes. Work
 * follows one path: a click, RequestCommand, the employee chosen, the service command sent to it,
 * then its arrival. Each OnMessage returns true when it took the telegram and false to leave it
 * unhandled.
 */
#include "sunreef/stations/SRStationServiceStates.h"

#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

using Core::Telegram;
using TimeManagement::TMEmployee;
namespace TM = TimeManagement;

namespace {

TMEmployee* Sender(const Telegram& telegram) { return Core::Object::FindAs<TMEmployee>(telegram.sender); }
// The chosen employee travels in the payload of MSG_EMPLOYEE_CHOSEN, not as the sender.
TMEmployee* PayloadEmployee(const Telegram& telegram) { return telegram.payload.AsObject<TMEmployee>(); }

// An employee that comes to a chair which has no work for it (its guest left before it arrived, or
// another employee already cleaned) is sent back instead of waiting there for ever.
bool TurnAwayArrivals(SRStationService& station, const Telegram& telegram) {
  // Answers true for an arrival even when the sender is no employee, so the telegram counts as
  // handled; any other message stays unhandled.
  if (telegram.message != MSG_EMPLOYEE_AT_STATION) return false;
  if (TMEmployee* employee = Sender(telegram)) station.TurnAway(*employee);
  return true;
}

}  // namespace

// --- normal: free ---

void SRStationServiceStateNormal::OnEnter(SRStationService& station) {
  station.PlayAnimation("Normal");
  // A chair that is free again (a guest left, or it was cleaned) calls the queue's first guest.
  station.WakeQueue();
}

bool SRStationServiceStateNormal::OnMessage(SRStationService& station, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_GUEST_DROPPED_ON_STATION:
      // A guest on its way is only recorded here; the chair stays free until MSG_GUEST_AT_STATION
      // comes.
      station.AddIncoming(telegram.sender);
      return true;
    case MSG_GUEST_AT_STATION:
      station.SeatGuest(telegram.sender);
      // Only the first arrival switches the state; later guests of a shared chair are seated by
      // the occupied state.
      station.ChangeState<SRStationServiceStateOccupied>();
      return true;
    case MSG_GUEST_LEAVES_STATION:
      station.RemoveIncoming(telegram.sender);
      station.Leave(telegram.sender);
      return true;
    default:
      return TurnAwayArrivals(station, telegram);
  }
}

// --- occupied ---

void SRStationServiceStateOccupied::OnEnter(SRStationService& station) { station.PlayAnimation("Occupied"); }

bool SRStationServiceStateOccupied::OnMessage(SRStationService& station, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED: {
      // Every click is counted; a rapid click also cancels all commands of the level, when there
      // is one, and still goes on to request a command.
      station.CountClick();
      if (station.IsRapidClick() && station.GetLevel()) station.GetLevel()->CancelAllCommands();
      if (!station.CanAcceptCommand()) return true;
      station.NotifyTutorial(SRTutorialEvents::kServiceCommandTaken);
      if (TMEmployee* holder = station.ItemHolder()) station.ReserveItemsFor(*holder);
      station.RequestCommand();
      return true;
    }
    case TM::MSG_EMPLOYEE_CHOSEN:
      if (TMEmployee* employee = PayloadEmployee(telegram)) {
        station.PickGuestToServe(*employee);
        station.SendTo(employee->GetId(), MSG_COMMAND_SERVICE_STATION);
      }
      return true;
    case MSG_EMPLOYEE_AT_STATION:
      // Here an arriving employee has work, so it is served instead of turned away.
      if (TMEmployee* employee = Sender(telegram)) station.ServeArrivedEmployee(*employee);
      return true;
    case MSG_GUEST_DROPPED_ON_STATION:  // a chair for more than one guest
      station.AddIncoming(telegram.sender);
      return true;
    case MSG_GUEST_AT_STATION:
      station.SeatGuest(telegram.sender);
      return true;
    case MSG_GUEST_LEAVES_STATION:
      station.RemoveIncoming(telegram.sender);
      station.Leave(telegram.sender);
      // A chair for several guests stays occupied while any of them is still seated.
      if (!station.GetPresent().empty()) return true;
      // Once the last guest is gone, CanGetDirty picks the next state; Normal's OnEnter then calls
      // the queue's first guest, while Dirty waits for a click.
      if (station.CanGetDirty()) {
        station.ChangeState<SRStationServiceStateDirty>();
      } else {
        station.ChangeState<SRStationServiceStateNormal>();
      }
      return true;
    default:
      return false;
  }
}

// --- dirty ---

void SRStationServiceStateDirty::OnEnter(SRStationService& station) {
  station.SetDirty(true);  // a self-cleaning chair moves on to waiting for cleaning here
  station.PlayAnimation("Dirty");
}

// A dirty chair takes clicks without counting them for rapid clicks and reserves no items.
bool SRStationServiceStateDirty::OnMessage(SRStationService& station, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED:
      if (!station.CanAcceptCommand()) return true;
      station.NotifyTutorial(SRTutorialEvents::kServiceCommandTaken);
      station.RequestCommand();
      return true;
    case TM::MSG_EMPLOYEE_CHOSEN:
      if (TMEmployee* employee = PayloadEmployee(telegram)) {
        // With no guest left, the chosen employee gets no guest to serve; ForgetServedGuest runs
        // instead, before the same service command is sent.
        station.ForgetServedGuest(*employee);
        station.SendTo(employee->GetId(), MSG_COMMAND_SERVICE_STATION);
      }
      return true;
    case MSG_EMPLOYEE_AT_STATION:
      if (TMEmployee* employee = Sender(telegram)) {
        station.EndCommand(*employee);
        station.PlaySound(SRStationService::kCleanupSound);
        station.SendTo(employee->GetId(), MSG_CLEAN_STATION);
        station.ChangeState<SRStationServiceStateWaitCleaning>();
      }
      return true;
    default:
      return false;
  }
}

// --- waiting for cleaning ---

void SRStationServiceStateWaitCleaning::OnEnter(SRStationService& station) {
  station.PlayAnimation("Cleaning");
  station.SpawnEffect(SRStationService::kCleanEffect, {0, -50});
}

// Clears the dirty flag set by the dirty state's OnEnter, whichever way this state is left.
void SRStationServiceStateWaitCleaning::OnExit(SRStationService& station) { station.SetDirty(false); }

bool SRStationServiceStateWaitCleaning::OnMessage(SRStationService& station, const Telegram& telegram) {
  if (telegram.message == MSG_CLEANING_FINISHED) {
    station.NotifyTutorial(SRTutorialEvents::kCleanAgain);
    station.ChangeState<SRStationServiceStateNormal>();
    return true;
  }
  // Employees that arrive while cleaning runs are sent back.
  return TurnAwayArrivals(station, telegram);
}

}  // namespace KIV::Sunreef
