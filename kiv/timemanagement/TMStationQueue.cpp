/*
 * Keeps waiting guests in a fixed number of slots laid out in a line from the queue's position.
 * Slot i sits at position + offset × i, and the reach point lies one step past the last slot.
 * Arrive puts a guest in the first empty slot. Leave rebuilds every slot from present_, in that
 * order, so the guests behind move forward. Only whether each slot is occupied feeds the hash.
 */
#include "kiv/timemanagement/TMStationQueue.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::TimeManagement {

using Lanternkit::TPoint;

void TMStationQueue::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMStation::InitFromTable(style);
  // The current position is the fallback, so a table with only x or only y keeps the other
  // coordinate.
  if (std::unique_ptr<Lanternkit::TLuaTable> pos{style.GetTable("pos")}) SetPosition(PointOf(*pos, GetPosition()));
  slotOffset_ = ReadPoint(style, "offset", slotOffset_);
  // A negative or missing capacity gives no slots; every slot starts at 0, which means empty.
  capacity_ = std::max(0, ReadInt(style, "capacity", 0));
  slots_.assign(static_cast<size_t>(capacity_), 0);
  if (level_) level_->RegisterQueue(this);
}

TPoint TMStationQueue::GetReachPoint() const {
  // With offset (0, -40) and capacity 3, this is position + (0, -120), one step beyond slot 2.
  return GetPosition() + slotOffset_ * static_cast<float>(capacity_);
}

TPoint TMStationQueue::GetServicePoint(Object::Id guest) const {
  int slot = SlotOf(guest);
  if (slot < 0) return GetReachPoint();
  return GetPosition() + slotOffset_ * static_cast<float>(slot);
}

int TMStationQueue::SlotOf(Object::Id guest) const {
  // Id 0 marks an empty slot, so it never counts as holding one.
  if (guest == 0) return -1;
  auto found = std::find(slots_.begin(), slots_.end(), guest);
  return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

void TMStationQueue::Arrive(Object::Id guest) {
  TMStation::Arrive(guest);
  if (SlotOf(guest) >= 0) return;
  auto empty = std::find(slots_.begin(), slots_.end(), Object::Id{0});
  // With every slot full, the guest stays present in the station but holds no slot, so
  // GetServicePoint sends it to the reach point.
  if (empty != slots_.end()) *empty = guest;
}

void TMStationQueue::Leave(Object::Id guest) {
  // A guest who is not present changes nothing, and the slots are not rebuilt.
  if (!IsPresent(guest)) return;
  TMStation::Leave(guest);
  // Everybody still present takes the slots from the front, in the order they arrived.
  std::fill(slots_.begin(), slots_.end(), Object::Id{0});
  size_t slot = 0;
  for (Object::Id id : present_) {
    // Present guests beyond capacity get no slot.
    if (slot >= slots_.size()) break;
    slots_[slot++] = id;
  }
}

void TMStationQueue::HashInto(TMHash& hash) const {
  TMStation::HashInto(hash);
  // Only occupancy is hashed, not which guest holds a slot.
  for (Object::Id id : slots_) hash.Add(id != 0);
}

}  // namespace KIV::TimeManagement
