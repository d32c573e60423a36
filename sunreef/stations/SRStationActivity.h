// A row of places where guests line up for an activity that needs no staff ("DragArea"): places
// are handed out in the order guests choose the station, each at the reach point plus the place's
// index times "queueOffset".
#pragma once

#include <vector>

#include "sunreef/stations/SRStation.h"

namespace KIV::Sunreef {

class SRStationActivity : public SRStation {
  KIV_OBJECT_TYPE(SRStationActivity, SRStation)

 public:
  enum PlaceState : int { kFree = 0, kReserved = 1, kWalkedTo = 2, kOccupied = 3 };
  struct Place {
    Object::Id guest = 0;
    int state = kFree;
  };

  // The station keys, then "queueOffset"; every place free; waits suspended for play.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  int UpgradeGoalType() const override;

  // The framework's, then the first free place is reserved for the guest.
  void AddIncoming(Object::Id guest) override;
  void RemoveIncoming(Object::Id guest) override;
  // The guest's place (it is now being walked to), or the station's position without one.
  Lanternkit::TPoint GetServicePoint(Object::Id guest) const override;
  void Arrive(Object::Id guest) override;
  void Leave(Object::Id guest) override;
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;
  // 1003 (the guest is told to start, 1028) and 1012 here; the rest goes to the machine.
  bool HandleMessage(const Core::Telegram& telegram) override;

  const std::vector<Place>& GetPlaces() const { return places_; }
  // The guest's place index, or -1.
  int PlaceOf(Object::Id guest) const;

 private:
  Lanternkit::TPoint queueOffset_;
  mutable std::vector<Place> places_;  // asking for a guest's point marks its place walked to
};

}  // namespace KIV::Sunreef
