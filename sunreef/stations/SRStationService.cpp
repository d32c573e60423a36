/*
 * Runs a chair's serving and cleaning. OpenOrders collects seated guests whose current order is
 * neither handled nor being consumed. CanFulfil, CanBeServedBy, ItemHolder and CanAcceptCommand
 * test those orders against employees' carried items and their reservations. ReserveItemsFor
 * claims items per order. When an employee arrives, ServeArrivedEmployee reuses its recorded guest
 * or picks a new one, and PickGuestToServe records the pair in servedGuests_. dirty_ can only be
 * true when canGetDirty_ is, and a self-cleaning chair schedules its own cleaning message.
 */
#include "sunreef/stations/SRStationService.h"

#include <algorithm>
#include <set>

#include "engine/script/WindowStyle.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStationQueue.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRCarriedItems.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationServiceStates.h"

namespace KIV::Sunreef {

using TimeManagement::TMCustomer;
using TimeManagement::TMEmployee;
using TimeManagement::TMItem;
using TimeManagement::TMService;

void SRStationService::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRStation::InitFromTable(style);
  canGetDirty_ = style.GetBool("canGetDirty", false);
  // Only chairs that can get dirty play the clean animation at start.
  if (canGetDirty_) PlayAnimation("Normal");
  ChangeState<SRStationServiceStateSuspended>();
}

void SRStationService::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRStation::ApplyUpgrade(table);
  consumeTimeMultiplier_ = static_cast<float>(table.GetNumber("consumeTimeMultiplier", consumeTimeMultiplier_));
  deliveryTimeMultiplier_ = static_cast<float>(table.GetNumber("deliveryTimeMultiplier", deliveryTimeMultiplier_));
  // Missing keys keep the current values, unlike autoClean_, which falls back to false.
  cleanupTime_ = TimeManagement::ReadInt(table, "cleanupTime", cleanupTime_);
  autoClean_ = table.GetBool("autoClean", false);
  // Re-applies the dirty look after an upgrade.
  if (dirty_) PlayAnimation("Dirty");
}

int SRStationService::UpgradeGoalType() const { return SRGoalTypes::kServiceUpgrade; }

bool SRStationService::IsAvailable() const {
  if (canGetDirty_ && dirty_) return false;
  return SRStation::IsAvailable();
}

void SRStationService::SetDirty(bool dirty) {
  // Example: SetDirty(true) on a chair whose canGetDirty_ is false leaves dirty_ false and returns
  // at once.
  dirty_ = dirty && canGetDirty_;
  if (!dirty_ || !autoClean_) return;
  // The state changes before the delayed message is queued, so the waiting state is the one that
  // receives it.
  ChangeState<SRStationServiceStateWaitCleaning>();
  SendTo(GetId(), MSG_CLEANING_FINISHED, {}, kAutoCleanTimeMs);
}

// --- who can serve what ---

std::vector<std::pair<TMCustomer*, TMService*>> SRStationService::OpenOrders() const {
  std::vector<std::pair<TMCustomer*, TMService*>> orders;
  for (Object::Id id : present_) {
    auto* guest = Object::FindAs<TMCustomer>(id);
    TMService* order = guest ? guest->GetCurrentService() : nullptr;
    // A guest without a current order, or whose order is taken or being consumed, is not open.
    if (order && !order->IsHandled() && !order->IsConsuming()) orders.emplace_back(guest, order);
  }
  return orders;
}

bool SRStationService::CanFulfil(const TMEmployee& employee, const TMService& order, bool orUnreserved) const {
  if (!order.NeedsItem()) return true;
  for (TMItem* item : CarriedItems(employee)) {
    // An item reserved for this chair always counts; an unreserved one counts only when
    // orUnreserved is set, which ItemHolder passes and CanBeServedBy does not.
    bool usable = item->IsReservedFor(GetId()) || (orUnreserved && !item->IsReserved());
    if (usable && order.AcceptsItem(item->GetScriptTypeName())) return true;
  }
  return false;
}

bool SRStationService::CanBeServedBy(const TMEmployee& employee) const {
  if (!SRStation::CanBeServedBy(employee)) return false;
  // A dirty chair that does not clean itself takes any employee the base check allows, whether or
  // not there are orders.
  if (dirty_ && !autoClean_) return true;
  for (const auto& [guest, order] : OpenOrders())
    if (CanFulfil(employee, *order, false)) return true;
  return false;
}

TMEmployee* SRStationService::ItemHolder() const {
  if (!level_) return nullptr;
  auto orders = OpenOrders();
  for (TMEmployee* employee : level_->GetEmployees()) {
    // Only the base check is applied here, so item reservations do not filter which employees are
    // considered.
    if (!SRStation::CanBeServedBy(*employee)) continue;
    for (const auto& [guest, order] : orders)
      if (CanFulfil(*employee, *order, true)) return employee;
  }
  return nullptr;
}

bool SRStationService::CanAcceptCommand() const {
  if (commandCount_ >= maxCommands_) return false;
  // A dirty chair accepts a command even when no employee holds a fitting item.
  return dirty_ || ItemHolder() != nullptr;
}

void SRStationService::ReserveItemsFor(TMEmployee& employee) {
  std::vector<TMItem*> carried = CarriedItems(employee);
  // Items matched to an earlier order are skipped, so two orders never take the same item.
  std::set<TMItem*> matched;
  for (const auto& [guest, order] : OpenOrders()) {
    if (!order->NeedsItem()) continue;
    auto pick = [&](bool reservedHere) -> TMItem* {
      for (TMItem* item : carried) {
        if (matched.count(item) || !order->AcceptsItem(item->GetScriptTypeName())) continue;
        if (reservedHere ? item->IsReservedFor(GetId()) : !item->IsReserved()) return item;
      }
      return nullptr;
    };
    // An item already reserved here is preferred, and an unreserved one is reserved only when none
    // fits. Example: two juice orders and an employee with two juices, one reserved here: the
    // first order takes that one, and the second reserves the other.
    TMItem* item = pick(true);
    if (!item && (item = pick(false))) item->Reserve(GetId());
    if (item) matched.insert(item);
  }
}

TMCustomer* SRStationService::PickGuestToServe(TMEmployee& employee) {
  // Drops this employee's earlier pairing first, keeping at most one entry per employee.
  ForgetServedGuest(employee);
  for (const auto& [guest, order] : OpenOrders()) {
    if (!CanFulfil(employee, *order, false)) continue;
    // Marking the order handled removes it from OpenOrders, so no other employee picks it.
    order->SetHandled(true);
    servedGuests_.emplace_back(employee.GetId(), guest->GetId());
    return guest;
  }
  return nullptr;
}

TMCustomer* SRStationService::GetServedGuest(const TMEmployee& employee) const {
  for (const auto& [employeeId, guestId] : servedGuests_) {
    if (employeeId != employee.GetId()) continue;
    auto* guest = Object::FindAs<TMCustomer>(guestId);
    TMService* order = guest ? guest->GetCurrentService() : nullptr;
    // Only the employee's first entry is checked; if that guest left or its order changed, the
    // result is null.
    if (!guest || !IsPresent(guestId) || !order || !order->IsHandled() || order->IsConsuming()) return nullptr;
    return guest;
  }
  return nullptr;
}

void SRStationService::ForgetServedGuest(const TMEmployee& employee) {
  std::erase_if(servedGuests_, [&employee](const auto& entry) { return entry.first == employee.GetId(); });
}

void SRStationService::ServeArrivedEmployee(TMEmployee& employee) {
  EndCommand(employee);
  // The guest it came for may have gone (it served itself, or followed an invitation).
  if (GetServedGuest(employee) || PickGuestToServe(employee)) {
    SendTo(employee.GetId(), MSG_SERVE_GUEST);
    return;
  }
  // Clears a stale pairing before cancelling, so GetServedGuest cannot find it later.
  ForgetServedGuest(employee);
  SendTo(employee.GetId(), TimeManagement::MSG_COMMANDS_CANCELLED);
}

void SRStationService::SeatGuest(Object::Id guestId) {
  Arrive(guestId);
  // The guest is moved to its service point only if it still exists, but the wait message is sent
  // either way.
  if (auto* guest = Object::FindAs<TMCustomer>(guestId)) guest->SetPosition(GetServicePoint(guestId));
  SendTo(guestId, MSG_WAIT_FOR_SERVICE);
}

void SRStationService::WakeQueue() {
  TimeManagement::TMStationQueue* queue = GetQueue();
  // Nothing is sent while the chair is unavailable, for example while it is dirty.
  if (!queue || !IsAvailable()) return;
  for (Object::Id id : queue->GetPresent()) {
    // Ids of guests that no longer exist are skipped; only the first live guest is told.
    if (!Object::Find(id)) continue;
    SendTo(id, MSG_STATION_CLOSED);
    return;
  }
}

// --- mouse ---

bool SRStationService::HitsPointer(Lanternkit::TPoint point) {
  Core::TDrawSpec world = WorldDrawSpec();
  for (int i = 0; i < ChildCount(); ++i) {
    Core::DisplayObject* child = ChildAt(i);
    // Children are tested in index order, and the first visible hit returns.
    if (child->IsVisible() && child->HitTest(point, world, 1)) return true;
  }
  return false;
}

bool SRStationService::AcceptsDrop(Core::DisplayObject& dragged) {
  auto parentWorld = [](Core::DisplayObject& object) {
    Core::DisplayObjectContainer* parent = object.GetParent();
    // An object without a parent is measured with the identity spec.
    return parent ? parent->WorldDrawSpec() : Core::IdentityDrawSpec();
  };
  Core::TEdgeRect own = GetBounds(parentWorld(*this));
  // Example: bounds 100,100 to 200,180 shrink to 115,120 to 185,160.
  own = {own.left + 15, own.top + 20, own.right - 15, own.bottom - 20};
  Core::TEdgeRect other = dragged.GetBounds(parentWorld(dragged));
  // An empty rectangle on either side refuses the drop.
  return !own.Empty() && !other.Empty() && !own.Intersect(other).Empty();
}

}  // namespace KIV::Sunreef
