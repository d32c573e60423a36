/*
 * Runs an employee's state machine. It stays suspended until the level opens the upgrade screen or
 * starts play. Then it loops: checking at home, walking to a station's reach point, then on to its
 * staff point, where the station's reply picks delivering, cleaning, setting up a cooking stand,
 * waiting for an item or throwing items away, and finally walking back. States talk to stations,
 * guests and the employee itself only by telegrams, and each timed step is a delayed telegram the
 * employee sends to itself. Every state re-reads the current command (a station) because it may
 * vanish mid-command, and StartNextCommand is polled each frame at home and on the way back.
 */
#include "sunreef/staff/SREmployeeStates.h"

#include <cmath>

#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "sunreef/SRMessages.h"
#include "sunreef/level/SRLevel.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRProductionStation.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

using Core::Telegram;
using TimeManagement::TMCustomer;
using TimeManagement::TMItem;
using TimeManagement::TMService;
using TimeManagement::TMStation;
namespace TM = TimeManagement;

namespace {

// Null both when there is no current command and when the command is a station other than a
// service chair, so callers treat any other station as having no guest.
SRStationService* CurrentChair(const SREmployee& employee) {
  TMStation* station = employee.GetCurrentCommand();
  return station && station->Is<SRStationService>() ? static_cast<SRStationService*>(station) : nullptr;
}

// Commands cancelled (16) end the work at hand: the employee walks back.
bool CancelledToWalkBack(SREmployee& employee, const Telegram& telegram) {
  if (telegram.message != TM::MSG_COMMANDS_CANCELLED) return false;
  employee.NotifyTutorial(SRTutorialEvents::kCommandsCancelled);
  // Returning true marks the telegram handled, so states use this as the fallback of their switch
  // and still report every other telegram unhandled.
  employee.ChangeState<SREmployeeStateWalkingBack>();
  return true;
}

// The level hands waiting clicks to whoever is free, then the employee starts its next command.
bool StartNextCommand(SREmployee& employee) {
  // Pending clicks are retried before the queue is read, so commands the level hands out now are
  // already in place for PopNextCommand.
  if (TM::TMLevel* level = employee.GetLevel()) level->RetryPendingClicks();
  if (!employee.PopNextCommand()) return false;
  employee.ChangeState<SREmployeeStateWalkingStation>();
  return true;
}

}  // namespace

// --- suspended and upgrading ---

bool SREmployeeStateSuspended::OnMessage(SREmployee& employee, const Telegram& telegram) {
  if (telegram.message == MSG_UPGRADE_SCREEN_OPENS) {
    employee.ChangeState<SREmployeeStateUpgrading>();
    return true;
  }
  if (telegram.message == MSG_PLAY_STARTS) {
    employee.ChangeState<SREmployeeStateChecking>();
    return true;
  }
  return false;
}

void SREmployeeStateUpgrading::OnEnter(SREmployee& employee) {
  // Staff not hired yet stay out of sight on the upgrade screen.
  if (employee.GetUpgradeLevel() <= 0) employee.SetVisible(false);
}

void SREmployeeStateUpgrading::OnExit(SREmployee& employee) {
  SRLevel* level = employee.GetSRLevel();
  // Adds the level's extra speed (zero without an SR level) on top of the current speed on every
  // exit from this state, and shows again an employee hidden on entry.
  employee.SetSpeed(employee.GetSpeed() + (level ? level->GetExtraSpeed() : 0.0f));
  employee.SetVisible(true);
}

bool SREmployeeStateUpgrading::OnMessage(SREmployee& employee, const Telegram& telegram) {
  SRLevel* level = employee.GetSRLevel();
  // Upgrade points are read fresh for every telegram and passed as the money to spend; zero
  // without an SR level.
  int money = level ? level->GetUpgradePoints() : 0;
  switch (telegram.message) {
    case TM::MSG_CHARACTER_RELEASED:
      employee.RequestUpgrade(money);
      return true;
    case MSG_BUY_NEXT_UPGRADE:
      employee.BuyNextUpgrade(money);
      return true;
    case TM::MSG_UPGRADE_LEVEL_BOUGHT:
      // The payload carries the price paid, truncated to int for the effects and the report to the
      // level.
      employee.PlayUpgradeEffects(static_cast<int>(telegram.payload.AsInteger()));
      return true;
    case MSG_EMPLOYEE_POINTER_ENTER:
      employee.ShowUpgradePreview();
      return true;
    case MSG_EMPLOYEE_POINTER_LEAVE:
      employee.HideUpgradePreview();
      return true;
    case MSG_PLAY_STARTS:
      employee.ChangeState<SREmployeeStateChecking>();
      return true;
    default:
      return false;
  }
}

// --- checking: idle at home ---

void SREmployeeStateChecking::OnEnter(SREmployee& employee) {
  // The command is cleared first, so no station from the last job stays attached while waiting at
  // home.
  employee.ClearCurrentCommand();
  employee.PlayIdle();
  employee.NotifyTutorial(SRTutorialEvents::kEmployeeIdle);
  employee.ResetIdle();
}

void SREmployeeStateChecking::OnExecute(SREmployee& employee) {
  // Starting a command leaves this state, so idle time is only counted on frames with nothing to
  // do.
  if (StartNextCommand(employee)) return;
  employee.TrackIdle();
}

void SREmployeeStateChecking::OnExit(SREmployee& employee) {
  employee.ResetIdle();
  employee.HideIdleHint();
}

// Coming back to this state counts as a fresh start of idleness: the idle timer restarts and any
// visible hint goes.
void SREmployeeStateChecking::OnResume(SREmployee& employee) { OnExit(employee); }

bool SREmployeeStateChecking::OnMessage(SREmployee& employee, const Telegram& telegram) {
  // Here cancellation has no command to drop; it restarts the idle timer and hides the hint, and
  // the employee stays in checking.
  if (telegram.message != TM::MSG_COMMANDS_CANCELLED) return false;
  employee.NotifyTutorial(SRTutorialEvents::kCommandsCancelled);
  employee.ResetIdle();
  employee.HideIdleHint();
  return true;
}

// --- walking to the station ---

void SREmployeeStateWalkingStation::OnEnter(SREmployee& employee) {
  // Without a current command no walk starts; OnExecute then walks back on the first frame.
  if (TMStation* station = employee.GetCurrentCommand()) employee.WalkTo(station->GetReachPoint(), true);
  employee.StartPanicWalk();
}

void SREmployeeStateWalkingStation::OnExecute(SREmployee& employee) {
  TMStation* station = employee.GetCurrentCommand();
  if (!station) {  // the station is gone
    employee.ChangeState<SREmployeeStateWalkingBack>();
    return;
  }
  if (!employee.HasArrived()) {
    employee.UpdateMovement();
    return;
  }
  // A station that refuses work keeps the employee idle at the reach point, asking again each
  // frame until it agrees, the command vanishes or a cancellation arrives.
  if (station->CanStartWork(employee)) {
    employee.ChangeState<SREmployeeStateWalkingServicePoint>();
  } else {
    employee.PlayIdle();
  }
}

bool SREmployeeStateWalkingStation::OnMessage(SREmployee& employee, const Telegram& telegram) {
  return CancelledToWalkBack(employee, telegram);
}

// --- to the staff point, and the station's answer ---

void SREmployeeStateWalkingServicePoint::OnEnter(SREmployee& employee) {
  if (TMStation* station = employee.GetCurrentCommand()) employee.WalkTo(station->GetStaffPoint(), false);
  employee.StartPanicWalk();
  // The clock starts before the walk, so walking time counts toward kStationAnswerLimitMs: a 4000
  // ms walk leaves 11000 ms of the 15000 ms for the answer.
  employee.MarkStateStart();
}

void SREmployeeStateWalkingServicePoint::OnExecute(SREmployee& employee) {
  TMStation* station = employee.GetCurrentCommand();
  if (!station) {
    employee.ChangeState<SREmployeeStateWalkingBack>();
    return;
  }
  if (employee.TimeInState() > SREmployee::kStationAnswerLimitMs) {
    // A station that never answers does not keep the employee for ever: the command is given up.
    if (TM::TMLevel* level = employee.GetLevel()) level->RemoveMarker(*station, &employee);
    employee.ChangeState<SREmployeeStateWalkingBack>();
    return;
  }
  if (!employee.HasArrived()) {
    employee.UpdateMovement();
    return;
  }
  // Asked every frame until the station answers (it may be busy handing over to someone else).
  employee.SendTo(station->GetId(), MSG_EMPLOYEE_AT_STATION);
}

bool SREmployeeStateWalkingServicePoint::OnMessage(SREmployee& employee, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_SERVE_GUEST: {
      SRStationService* chair = CurrentChair(employee);
      // Without a chair or guest no order-taken telegram goes out, but the switch to delivering
      // still happens, and its OnEnter then walks back.
      TMCustomer* guest = chair ? chair->GetServedGuest(employee) : nullptr;
      if (guest) employee.SendTo(guest->GetId(), MSG_ORDER_TAKEN);
      employee.ChangeState<SREmployeeStateDelivering>();
      return true;
    }
    case MSG_CLEAN_STATION:
      employee.ChangeState<SREmployeeStateCleaning>();
      return true;
    case MSG_SET_UP_COOKING_STATION:
      employee.ChangeState<SREmployeeStateSettingUpCooking>();
      return true;
    case MSG_WAIT_FOR_ITEM:
    case MSG_WAIT_FOR_DISH:
    case MSG_WAIT_FOR_COMBINED_ITEM:
      employee.ChangeState<SREmployeeStateWaitingItem>();
      return true;
    case MSG_THROW_AWAY_ITEMS:
      // Only an employee holding something discards, plays the sound and the Idle animation; with
      // empty hands it just walks back. Reserved items are kept.
      if (employee.CountItems() > 0) {
        employee.DiscardUnreservedItems();
        employee.PlaySound(SREmployee::kDiscardSound);
        employee.PlayAnimation("Idle");
      }
      employee.ChangeState<SREmployeeStateWalkingBack>();
      return true;
    default:
      // Every other telegram, cancellation included, goes to the shared helper.
      return CancelledToWalkBack(employee, telegram);
  }
}

// --- serving a guest ---

void SREmployeeStateDelivering::OnEnter(SREmployee& employee) {
  employee.PlayWorking();
  SRStationService* chair = CurrentChair(employee);
  // The guest is looked up again instead of being carried over from the serve telegram, so a guest
  // that left in between is noticed here.
  TMCustomer* guest = chair ? chair->GetServedGuest(employee) : nullptr;
  TMService* order = guest ? guest->GetCurrentService() : nullptr;
  TM::TMLevel* level = employee.GetLevel();
  if (!order || !level) {  // the guest went away meanwhile: nothing to deliver
    employee.ChangeState<SREmployeeStateWalkingBack>();
    return;
  }
  if (order->NeedsItem()) {
    // Only orders that need an item take one from the tray; other orders go straight to the timed
    // delivery.
    TMItem* item = employee.HeldItemFor(*chair, *order);
    if (!item) {  // the item was lost (thrown away, cancelled): the order is open again
      order->SetHandled(false);
      chair->ForgetServedGuest(employee);
      employee.ChangeState<SREmployeeStateWalkingBack>();
      return;
    }
    int goalType = SRGoalTypes::OfItem(item->GetScriptTypeName());
    // Items with a negative goal type advance no goal; otherwise the goal advances with the
    // order's mood.
    if (goalType >= 0) level->AdvanceGoals(goalType, order->GetMood());
    employee.RemoveItem(item);
    // RemoveItem takes the item from the employee and this state deletes it, so the pointer must
    // not be used afterwards.
    delete item;
  }
  // Rounded to the nearest millisecond: a delivery time of 1001 with a multiplier of 0.5 gives
  // floor(500.5 + 0.5) = 501.
  double deliveryMs = std::floor(order->GetDeliveryTime() * static_cast<double>(chair->GetDeliveryTimeMultiplier()) + 0.5);
  // The guest is told at once; the timer only ends this employee's own work after deliveryMs.
  employee.SendTo(guest->GetId(), MSG_ITEM_DELIVERED);
  level->GetDispatcher().SendTimer(deliveryMs, employee.GetId(), MSG_ITEM_DELIVERED);
}

bool SREmployeeStateDelivering::OnMessage(SREmployee& employee, const Telegram& telegram) {
  // Cancellation is acknowledged but does not cut the delivery short; the timer still ends it.
  if (telegram.message == TM::MSG_COMMANDS_CANCELLED) {
    employee.NotifyTutorial(SRTutorialEvents::kCommandsCancelled);
    return true;
  }
  // Only the telegram whose sender is this employee ends delivering; an MSG_ITEM_DELIVERED from
  // any other object is passed on unhandled.
  if (telegram.message != MSG_ITEM_DELIVERED || telegram.sender != employee.GetId()) return false;
  employee.NotifyTutorial(SRTutorialEvents::kDelivered);
  if (SRStationService* chair = CurrentChair(employee)) chair->ForgetServedGuest(employee);
  employee.ChangeState<SREmployeeStateWalkingBack>();
  return true;
}

// --- cleaning a chair ---

void SREmployeeStateCleaning::OnEnter(SREmployee& employee) {
  employee.PlayWorking();
  SRStationService* chair = CurrentChair(employee);
  // Without a chair the default cleanup time is used, so the timer is armed either way.
  int cleanupMs = chair ? chair->GetCleanupTime() : SRStationService::kDefaultCleanupTimeMs;
  // The wait runs on the dispatcher through a delayed telegram to itself, not in OnExecute.
  employee.SendTo(employee.GetId(), MSG_CLEANING_FINISHED, {}, cleanupMs);
}

bool SREmployeeStateCleaning::OnMessage(SREmployee& employee, const Telegram& telegram) {
  // As in delivering, cancellation does not stop the cleaning.
  if (telegram.message == TM::MSG_COMMANDS_CANCELLED) {
    employee.NotifyTutorial(SRTutorialEvents::kCommandsCancelled);
    return true;
  }
  if (telegram.message != MSG_CLEANING_FINISHED) return false;
  // The station hears of the finish only if it is still the current command; the employee walks
  // back either way.
  if (TMStation* station = employee.GetCurrentCommand()) employee.SendTo(station->GetId(), MSG_CLEANING_FINISHED);
  employee.ChangeState<SREmployeeStateWalkingBack>();
  return true;
}

// --- setting up a cooking stand ---

void SREmployeeStateSettingUpCooking::OnEnter(SREmployee& employee) {
  employee.PlayWorking();
  // MSG_CLEANING_FINISHED is both this state's timer and its report to the station. This state has
  // no cancellation branch, so a cancellation goes unhandled here.
  employee.SendTo(employee.GetId(), MSG_CLEANING_FINISHED, {}, SREmployee::kSetUpCookingMs);
}

bool SREmployeeStateSettingUpCooking::OnMessage(SREmployee& employee, const Telegram& telegram) {
  if (telegram.message != MSG_CLEANING_FINISHED) return false;
  if (TMStation* station = employee.GetCurrentCommand()) employee.SendTo(station->GetId(), MSG_CLEANING_FINISHED);
  employee.ChangeState<SREmployeeStateWalkingBack>();
  return true;
}

// --- waiting for an item ---

void SREmployeeStateWaitingItem::OnEnter(SREmployee& employee) {
  employee.PlayWorking();
  // OnExecute gives up only once TimeInState exceeds kItemWaitLimitMs; at exactly the limit it
  // still waits.
  employee.MarkStateStart();
}

void SREmployeeStateWaitingItem::OnExecute(SREmployee& employee) {
  if (employee.TimeInState() <= SREmployee::kItemWaitLimitMs) return;
  // The reserved hand slot is freed before leaving, so it is not held for an item that will not
  // come.
  employee.ReleaseReservedSlot();
  employee.ChangeState<SREmployeeStateWalkingBack>();
}

bool SREmployeeStateWaitingItem::OnMessage(SREmployee& employee, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_ITEM_HANDED_OVER:
    case MSG_DISH_HANDED_OVER:
      // An employee whose item did not come walks back instead of waiting for ever.
      if (auto* station = Core::Object::FindAs<SRProductionStation>(telegram.sender))
        employee.CollectPendingItem(station->GetItemType());
      // A sender that is not a production station leads to no collection; the employee walks back
      // with or without the item.
      employee.ChangeState<SREmployeeStateWalkingBack>();
      return true;
    case MSG_COMBINED_ITEM_HANDED_OVER:
      // A combined item is not collected in this state; the employee only walks back.
      employee.ChangeState<SREmployeeStateWalkingBack>();
      return true;
    default:
      return CancelledToWalkBack(employee, telegram);
  }
}

// --- walking back, or on to the next command ---

void SREmployeeStateWalkingBack::OnEnter(SREmployee& employee) {
  employee.ClearCurrentCommand();
  // The command was cleared just before, so CurrentChair and GetCurrentCommand find nothing during
  // the walk home.
  employee.WalkTo(employee.GetHomePoint(), true);
  employee.StartPanicWalk();
}

void SREmployeeStateWalkingBack::OnExecute(SREmployee& employee) {
  // Checked on every frame before arrival, so a queued command turns the employee around mid-walk
  // instead of it reaching home first.
  if (StartNextCommand(employee)) return;
  if (employee.HasArrived()) {
    employee.ChangeState<SREmployeeStateChecking>();
    return;
  }
  employee.UpdateMovement();
}

bool SREmployeeStateWalkingBack::OnMessage(SREmployee& employee, const Telegram& telegram) {
  // Cancellation has nothing to stop here; it is only reported to the tutorial and the walk goes
  // on.
  if (telegram.message != TM::MSG_COMMANDS_CANCELLED) return false;
  employee.NotifyTutorial(SRTutorialEvents::kCommandsCancelled);
  return true;
}

}  // namespace KIV::Sunreef
