/*
 * Implements the item station. An accepted click calls ProduceItem and HandToFirstEmployee inside
 * the callback given to AcceptClick, and the employee the level then chooses is sent here. On
 * arrival the normal state ends that employee's command, stores it as the delivering employee,
 * tells it to wait, and enters the delivering state. The delivering state sends itself a timer,
 * and when the timer fires it notifies the stored employee and returns to normal. Both states pass
 * clicks and chosen-employee messages to one shared helper.
 */
#include "sunreef/stations/SRStationItem.h"

#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationItemStates.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

using Core::Telegram;
using TimeManagement::TMEmployee;
namespace TM = TimeManagement;

void SRStationItem::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRProductionStation::InitFromTable(style);
  itemPoint_ = TM::ReadPoint(style, "itemPoint", {0, 0});
  itemType_ = style.GetString("item", "");
  deliveryTime_ = TM::ReadInt(style, "deliveryTime", 0);
  ChangeState<SRStationItemStateSuspended>();
}

void SRStationItem::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRProductionStation::ApplyUpgrade(table);
  // A table without the key keeps the current multiplier, so upgrades that omit it do not reset
  // it.
  deliveryTimeMultiplier_ = static_cast<float>(table.GetNumber("deliveryTimeMultiplier", deliveryTimeMultiplier_));
}

int SRStationItem::UpgradeGoalType() const { return SRGoalTypes::kItemUpgrade; }

bool SRStationItem::CanBeServedBy(const TMEmployee& employee) const {
  // A free slot is required because the visit ends with the item handed to this employee.
  return SRProductionStation::CanBeServedBy(employee) && employee.HasFreeSlot();
}

void SRStationItem::OnClick() {
  // A click the station cannot accept is dropped before AcceptClick is ever called.
  if (!CanAcceptCommand()) return;
  AcceptClick(true, [this] {
    // With no level or no employees, the callback produces nothing.
    if (!level_ || level_->GetEmployees().empty()) return;
    ProduceItem(true);
    HandToFirstEmployee();
  });
}

namespace {

// What both working states do with a click and with the level's chosen employee.
bool HandleCommandTelegrams(SRStationItem& station, const Telegram& telegram) {
  if (telegram.message == TM::MSG_STATION_CLICKED) {
    station.OnClick();
    return true;
  }
  if (telegram.message == TM::MSG_EMPLOYEE_CHOSEN) {
    if (auto* employee = telegram.payload.AsObject<TMEmployee>()) station.SendTo(employee->GetId(), MSG_COMMAND_ITEM_STATION);
    return true;
  }
  // Other messages return false, so the calling state reports them as unhandled.
  return false;
}

}  // namespace

void SRStationItemStateNormal::OnEnter(SRStationItem& station) { station.PlayAnimation("Normal"); }

bool SRStationItemStateNormal::OnMessage(SRStationItem& station, const Telegram& telegram) {
  if (telegram.message == MSG_EMPLOYEE_AT_STATION) {
    auto* employee = Core::Object::FindAs<TMEmployee>(telegram.sender);
    // A sender that is not a live employee is swallowed, and the state does not change.
    if (!employee) return true;
    station.EndCommand(*employee);
    // Stored so the delivering state knows whom to notify when its timer fires.
    station.SetDeliveringEmployee(employee);
    station.SendTo(employee->GetId(), MSG_WAIT_FOR_ITEM);
    station.ChangeState<SRStationItemStateDelivering>();
    return true;
  }
  return HandleCommandTelegrams(station, telegram);
}

void SRStationItemStateDelivering::OnEnter(SRStationItem& station) {
  station.PlayAnimation("DeliveringItem");
  // The timer message is addressed to this station itself and arrives after HandOverTimeMs.
  if (TM::TMLevel* level = station.GetLevel())
    level->GetDispatcher().SendTimer(station.HandOverTimeMs(), station.GetId(), MSG_ITEM_HANDED_OVER);
}

bool SRStationItemStateDelivering::OnMessage(SRStationItem& station, const Telegram& telegram) {
  if (telegram.message == MSG_ITEM_HANDED_OVER) {
    // The employee pointer is read again when the timer fires and is cleared either way before the
    // station returns to normal.
    if (TMEmployee* employee = station.GetDeliveringEmployee()) station.SendTo(employee->GetId(), MSG_ITEM_HANDED_OVER);
    station.SetDeliveringEmployee(nullptr);
    station.NotifyTutorial(SRTutorialEvents::kItemHandedOver);
    station.ChangeState<SRStationItemStateNormal>();
    return true;
  }
  // Clicks keep being accepted while an item is being handed over.
  return HandleCommandTelegrams(station, telegram);
}

}  // namespace KIV::Sunreef
