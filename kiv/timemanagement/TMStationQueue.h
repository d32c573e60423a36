// A row of waiting places shared by every station of one type: guests who find all chairs of that
// type taken wait here in slot order and move up as the guest in front leaves.
#pragma once

#include <vector>

#include "kiv/timemanagement/TMStation.h"

namespace KIV::TimeManagement {

class TMStationQueue : public TMStation {
  KIV_OBJECT_TYPE(TMStationQueue, TMStation)

 public:
  // The station keys, then "pos", "offset", "capacity"; registers under the queue's own name.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;

  // The place behind the last slot.
  Lanternkit::TPoint GetReachPoint() const override;
  // The guest's slot, or the reach point for a guest that holds none.
  Lanternkit::TPoint GetServicePoint(Object::Id guest) const override;
  // Also takes the first empty slot.
  void Arrive(Object::Id guest) override;
  // Also moves everybody behind the guest one place forward.
  void Leave(Object::Id guest) override;
  bool IsQueue() const override { return true; }

  // The slot the guest holds, or -1.
  int SlotOf(Object::Id guest) const;
  const std::vector<Object::Id>& GetSlots() const { return slots_; }
  // The guest in the first slot, or 0.
  Object::Id Front() const { return slots_.empty() ? 0 : slots_.front(); }
  Lanternkit::TPoint GetSlotOffset() const { return slotOffset_; }

  void HashInto(TMHash& hash) const override;

 private:
  Lanternkit::TPoint slotOffset_;
  std::vector<Object::Id> slots_;  // 0 for an empty place
};

}  // namespace KIV::TimeManagement
