/*
 * Keeps each guest's place in the row in step with the framework's incoming and present lists. A
 * place is reserved when a guest chooses the station, marked walked to when its service point is
 * first asked for, occupied on arrival, and freed when a still-walking guest is removed or an
 * occupied guest leaves. The row's length is the capacity read at init, so guests beyond it get no
 * place and are sent to the station's position. Arrival and leave telegrams are answered here;
 * every other telegram goes to the base station.
 */
#include "sunreef/stations/SRStationActivity.h"

#include <algorithm>

#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationActivityStates.h"

namespace KIV::Sunreef {

void SRStationActivity::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRStation::InitFromTable(style);
  queueOffset_ = TimeManagement::ReadPoint(style, "queueOffset", {0, 0});
  // A negative capacity gives an empty row, so every guest then falls back to the station's
  // position.
  places_.assign(static_cast<size_t>(std::max(0, capacity_)), Place{});
  ChangeState<SRStationActivityStateSuspended>();
}

// The activity rows are where guests rent and return the beach's equipment.
int SRStationActivity::UpgradeGoalType() const { return SRGoalTypes::kRentUpgrade; }

int SRStationActivity::PlaceOf(Object::Id guest) const {
  // Id 0 stands for no guest and is refused at once, so it can never match a free place's zeroed
  // guest.
  if (guest == 0) return -1;
  for (size_t i = 0; i < places_.size(); ++i)
    if (places_[i].guest == guest && places_[i].state != kFree) return static_cast<int>(i);
  return -1;
}

void SRStationActivity::AddIncoming(Object::Id guest) {
  SRStation::AddIncoming(guest);
  for (Place& place : places_) {
    // The first free place is taken; when all are taken, the framework still counts the guest
    // incoming but it gets no place.
    if (place.state != kFree) continue;
    place = {guest, kReserved};
    return;
  }
}

void SRStationActivity::RemoveIncoming(Object::Id guest) {
  // Read before the framework's call, which may take the guest off the incoming list; only a guest
  // still walking here loses its place.
  bool walking = IsIncoming(guest);
  SRStation::RemoveIncoming(guest);
  int place = PlaceOf(guest);
  if (walking && place >= 0) places_[static_cast<size_t>(place)] = Place{};
}

Lanternkit::TPoint SRStationActivity::GetServicePoint(Object::Id guest) const {
  int place = PlaceOf(guest);
  if (place < 0) return GetPosition();
  Place& entry = places_[static_cast<size_t>(place)];
  // Only the first call moves a reserved place to walked to. Example: place 2 with queueOffset
  // (30, 0) stands 60 to the right of the reach point.
  if (entry.state == kReserved) entry.state = kWalkedTo;
  return GetPosition() + reachPoint_ + queueOffset_ * static_cast<float>(place);
}

void SRStationActivity::Arrive(Object::Id guest) {
  SRStation::Arrive(guest);
  int place = PlaceOf(guest);
  if (place >= 0) places_[static_cast<size_t>(place)].state = kOccupied;
}

void SRStationActivity::Leave(Object::Id guest) {
  bool present = IsPresent(guest);
  SRStation::Leave(guest);
  int place = PlaceOf(guest);
  // Only a place the guest occupied is freed; a reserved or walked-to place stays taken.
  if (present && place >= 0 && places_[static_cast<size_t>(place)].state == kOccupied)
    places_[static_cast<size_t>(place)] = Place{};
}

// No employee ever serves this row; guests are handled by telegrams alone.
bool SRStationActivity::CanBeServedBy(const TimeManagement::TMEmployee&) const { return false; }

bool SRStationActivity::HandleMessage(const Core::Telegram& telegram) {
  switch (telegram.message) {
    case MSG_GUEST_AT_STATION:
      Arrive(telegram.sender);
      // The guest is told at once to wait for its activity, since nobody comes to serve it.
      SendTo(telegram.sender, MSG_WAIT_FOR_ACTIVITY);
      return true;
    case MSG_GUEST_LEAVES_STATION:
      Leave(telegram.sender);
      return true;
    default:
      return SRStation::HandleMessage(telegram);
  }
}

}  // namespace KIV::Sunreef
