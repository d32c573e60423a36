/*
 * ProduceItem makes at most one waiting item, owned by the station through a unique pointer and
 * optionally shown as its child. HandToFirstEmployee detaches that item and moves its ownership
 * into the first employee's pending queue, or discards it when there is no staff.
 */
#include "sunreef/stations/SRProductionStation.h"

#include <cmath>

#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::Sunreef {

using TimeManagement::TMEmployee;
using TimeManagement::TMItem;

SRProductionStation::SRProductionStation() = default;

SRProductionStation::~SRProductionStation() {
  // An item shown at the station is also its child: take it out before both let go of it.
  if (producedItem_ && producedItem_->GetParent() == this) RemoveChild(producedItem_.get());
}

double SRProductionStation::HandOverTimeMs() const {
  // Adding 0.5 before floor rounds halves upward: 1001 x 0.5 = 500.5 gives 501, and 1000 x 0.3333
  // = 333.3 gives 333.
  return std::floor(deliveryTime_ * static_cast<double>(deliveryTimeMultiplier_) + 0.5);
}

TMEmployee* SRProductionStation::GetDeliveringEmployee() const { return Object::FindAs<TMEmployee>(deliveringEmployee_); }

void SRProductionStation::SetDeliveringEmployee(const TMEmployee* employee) {
  // Only the id is kept, and GetDeliveringEmployee looks it up again each time; a null employee
  // stores 0.
  deliveringEmployee_ = employee ? employee->GetId() : 0;
}

void SRProductionStation::ProduceItem(bool atStation) {
  // A waiting item or an empty type makes this do nothing, so repeated calls never stack items.
  if (producedItem_ || itemType_.empty()) return;
  Core::DisplayObject* made = TimeManagement::CreateFromStyle(itemType_, itemType_ + "Style", atStation ? this : nullptr);
  if (!made) return;
  // Anything the style builds that is not a TMItem is detached from its parent and deleted,
  // leaving no item.
  if (!made->Is<TMItem>()) {
    if (made->GetParent()) made->GetParent()->RemoveChild(made);
    delete made;
    return;
  }
  producedItem_.reset(static_cast<TMItem*>(made));
  if (atStation) producedItem_->SetPosition(itemPoint_);
}

void SRProductionStation::HandToFirstEmployee() {
  if (!producedItem_) return;
  // The item leaves the display tree before its ownership moves, so the station stops showing it.
  if (producedItem_->GetParent() == this) RemoveChild(producedItem_.get());
  if (!level_ || level_->GetEmployees().empty()) {
    producedItem_.reset();
    return;
  }
  // Moving the pointer empties producedItem_, so the next ProduceItem can make a new item.
  level_->GetEmployees().front()->AddPendingItem(std::move(producedItem_));
}

}  // namespace KIV::Sunreef
