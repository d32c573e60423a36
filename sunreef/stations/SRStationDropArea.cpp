/*
 * Runs a drop area. Script keys give the waiting-place offsets, the exit points and the ellipses
 * that form its shape. Places are a vector whose entries go from free to reserved when a guest is
 * sent, to occupied on arrival, and back to free when the guest stops walking, leaves or is
 * dropped. Each override of the incoming, arrive and leave calls runs SRStation's version and then
 * adjusts the guest's place, reading walking or presence first where the base call would change
 * it. Hit tests map a screen point into the parent's space, check the box around the station and
 * then each ellipse.
 */
#include "sunreef/stations/SRStationDropArea.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/script/LuaValue.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationDropAreaStates.h"

namespace KIV::Sunreef {

using Lanternkit::TLuaTable;
using Lanternkit::TPoint;
namespace TM = TimeManagement;

namespace {

// {x, y, w, h} by name or by position.
SRStationDropArea::Ellipse EllipseOf(const TLuaTable& table) {
  // Only "x" or "w" marks the named form, so a table naming just "y" or "h" is read by position
  // and yields zeros. Width and height are halved into radii: {10, 20, 60, 30} gives centre (10,
  // 20) with radii 30 and 15.
  bool named = table.Has("x") || table.Has("w");
  float x = named ? table.GetFloat("x", 0) : table.GetFloat(1, 0);
  float y = named ? table.GetFloat("y", 0) : table.GetFloat(2, 0);
  float w = named ? table.GetFloat("w", 0) : table.GetFloat(3, 0);
  float h = named ? table.GetFloat("h", 0) : table.GetFloat(4, 0);
  return {x, y, w / 2, h / 2};
}

// Null when the id finds no object or the object is not a drop-area guest.
SRDropAreaGuest* AsDropAreaGuest(Core::Object::Id id) { return dynamic_cast<SRDropAreaGuest*>(Core::Object::Find(id)); }

}  // namespace

void SRStationDropArea::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRStation::InitFromTable(style);
  queueOffset_ = TM::ReadPoint(style, "queueOffset", {0, 0});
  queuePositions_.clear();
  if (std::unique_ptr<TLuaTable> list{style.GetTable("queuePositions")}) {
    int n = list->Length();
    for (int i = 1; i <= n; ++i) {
      std::unique_ptr<TLuaTable> point = list->Table(i);
      // Every entry keeps its slot, with false for one that is not a table, so index i still
      // matches place i in GetServicePoint.
      queuePositions_.emplace_back(point != nullptr, point ? TM::PointOf(*point, {0, 0}) : TPoint{});
    }
  }
  exitPositions_ = TM::ReadPointList(style, "exitPositions");
  wrongDropMultiplier_ = static_cast<float>(style.GetNumber("wrongDropMultiplier", 1.0));
  // Rebuilds the places from scratch, one free place per unit of capacity_ and none when it is
  // negative; any guest held on an earlier place is forgotten.
  places_.assign(static_cast<size_t>(std::max(0, capacity_)), Place{});
  boundingCircles_.clear();
  // Unlike queue positions, entries that are not tables are skipped, since ellipses are not
  // matched by index.
  if (std::unique_ptr<TLuaTable> list{style.GetTable("boundingCircles")}) {
    int n = list->Length();
    for (int i = 1; i <= n; ++i)
      if (std::unique_ptr<TLuaTable> circle = list->Table(i)) boundingCircles_.push_back(EllipseOf(*circle));
  }
  SetEnabled(true);
  boundsWidth_ = TM::ReadInt(style, "w", 100);
  boundsHeight_ = TM::ReadInt(style, "h", 100);
  ChangeState<SRStationDropAreaStateSuspended>();
}

void SRStationDropArea::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRStation::ApplyUpgrade(table);
  // Capacity keeps its old value when the key is missing and never drops below 0. Shrinking stops
  // at the first place from the end that is not free: going from places [occupied, free, occupied]
  // down to a capacity of 1 removes nothing, so places_ can stay larger than capacity_.
  capacity_ = std::max(0, TM::ReadInt(table, "capacity", capacity_));
  // New places are free; places given up are taken from the free ones at the end.
  while (static_cast<int>(places_.size()) < capacity_) places_.push_back(Place{});
  while (static_cast<int>(places_.size()) > capacity_ && places_.back().state == kFree) places_.pop_back();
  // Both multipliers keep their current value when the key is missing.
  indicatorAreaMultiplier_ = static_cast<float>(table.GetNumber("indicatorAreaMultiplier", indicatorAreaMultiplier_));
  indicatorSpeedMultiplier_ = static_cast<float>(table.GetNumber("indicatorSpeedMultiplier", indicatorSpeedMultiplier_));
}

int SRStationDropArea::UpgradeGoalType() const { return SRGoalTypes::kDropAreaUpgrade; }

// --- places ---

int SRStationDropArea::PlaceOf(Object::Id guest) const {
  // Id 0 never has a place. The first non-free place naming the guest wins, and free places are
  // skipped whatever id they hold.
  if (guest == 0) return -1;
  for (size_t i = 0; i < places_.size(); ++i)
    if (places_[i].guest == guest && places_[i].state != kFree) return static_cast<int>(i);
  return -1;
}

void SRStationDropArea::AddIncoming(Object::Id guest) {
  SRStation::AddIncoming(guest);
  // The first free place is reserved. When none is free, the guest is incoming without a place and
  // is later sent to the bare station position.
  for (Place& place : places_) {
    if (place.state != kFree) continue;
    place = {guest, kReserved};
    return;
  }
}

void SRStationDropArea::RemoveIncoming(Object::Id guest) {
  // Read before the base call clears it. Only a reserved place is freed, so a guest that already
  // arrived keeps its occupied place.
  bool walking = IsIncoming(guest);
  SRStation::RemoveIncoming(guest);
  int place = PlaceOf(guest);
  if (walking && place >= 0 && places_[static_cast<size_t>(place)].state == kReserved)
    places_[static_cast<size_t>(place)] = Place{};
}

void SRStationDropArea::Arrive(Object::Id guest) {
  SRStation::Arrive(guest);
  // Turns the reservation into an occupied place; a guest without one stays placeless.
  int place = PlaceOf(guest);
  if (place >= 0) places_[static_cast<size_t>(place)].state = kOccupied;
}

void SRStationDropArea::Leave(Object::Id guest) {
  // Presence is read before the base call removes it; only an occupied place is freed here.
  bool present = IsPresent(guest);
  SRStation::Leave(guest);
  int place = PlaceOf(guest);
  if (present && place >= 0 && places_[static_cast<size_t>(place)].state == kOccupied)
    places_[static_cast<size_t>(place)] = Place{};
}

void SRStationDropArea::ReleasePlace(Object::Id guest) {
  int place = PlaceOf(guest);
  // Does nothing for a guest that is only reserved or has no place; the count never goes below 0.
  if (place < 0 || places_[static_cast<size_t>(place)].state != kOccupied) return;
  assignedCount_ = std::max(0, assignedCount_ - 1);
  places_[static_cast<size_t>(place)] = Place{};
}

void SRStationDropArea::GuestLeaves(Object::Id guest) {
  // Order matters: a guest still walking loses its reservation first, and the presence check must
  // run before Leave removes the guest.
  RemoveIncoming(guest);
  // A guest dropped onto the area gave up its place, and its count, already.
  if (IsPresent(guest) && !HoldsPlace(guest)) ++assignedCount_;
  Leave(guest);
}

TPoint SRStationDropArea::GetServicePoint(Object::Id guest) const {
  int place = PlaceOf(guest);
  // Placeless guests get the bare position, without reachPoint_.
  if (place < 0) return GetPosition();
  // A queue position given at this index wins; otherwise the offset scales with the index, so
  // offset (10, 0) at place 2 gives (20, 0), added to the position and reachPoint_.
  size_t i = static_cast<size_t>(place);
  TPoint offset = i < queuePositions_.size() && queuePositions_[i].first ? queuePositions_[i].second
                                                                         : queueOffset_ * static_cast<float>(place);
  return GetPosition() + reachPoint_ + offset;
}

TPoint SRStationDropArea::NextExitPoint() {
  if (exitPositions_.empty()) return GetReachPoint();
  // The index moves before use, so with 3 exits the calls return exits 1, 2, 0, 1, and with one
  // exit always exit 0.
  exitIndex_ = (exitIndex_ + 1) % static_cast<int>(exitPositions_.size());
  return GetPosition() + exitPositions_[static_cast<size_t>(exitIndex_)];
}

// No employee ever serves the area.
bool SRStationDropArea::CanBeServedBy(const TM::TMEmployee&) const { return false; }

// --- the area's shape ---

bool SRStationDropArea::ContainsPoint(TPoint point) const {
  // Without ellipses nothing lies on the area, whatever the box says.
  if (boundingCircles_.empty()) return false;
  TPoint at = GetPosition();
  int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  int left = x - boundsWidth_ / 2;
  // The box is centred on the station's x (truncated to whole pixels) and reaches boundsHeight_
  // upward from its y, so the position is the box's bottom centre.
  if (point.x < left || point.x > left + boundsWidth_ || point.y < y - boundsHeight_ || point.y > y) return false;
  for (const Ellipse& e : boundingCircles_) {
    if (e.rx <= 0 || e.ry <= 0) continue;  // a flat ellipse covers nothing
    // Scaling dy by rx/ry turns the ellipse into a circle of radius rx. With rx 40 and ry 20, a
    // point 15 above the centre gives dy 30 and 900 <= 1600, so it is inside; 25 above gives 2500,
    // so it is outside.
    float dy = (point.y - e.cy) * e.rx / e.ry;
    float dx = point.x - e.cx;
    if (dx * dx + dy * dy <= e.rx * e.rx) return true;
  }
  return false;
}

std::vector<SRPlacementZone> SRStationDropArea::GetPlacementZones() const {
  std::vector<SRPlacementZone> zones;
  zones.reserve(boundingCircles_.size());
  for (const Ellipse& e : boundingCircles_) zones.push_back({e.cx, e.cy, e.rx, e.ry});
  return zones;
}

bool SRStationDropArea::HitTest(TPoint point, const Core::TDrawSpec& parentSpec, int) {
  bool ok = false;
  // A singular parent matrix gives false. The mode argument is ignored.
  Lanternkit::TMatrix2D toParent = parentSpec.matrix.Inverse(&ok);
  return ok && ContainsPoint(toParent.Apply(point));
}

void SRStationDropArea::Draw(const Core::TDrawSpec& parentSpec) {
  // Uses SRStation::Draw only while upgrading, and the plain container drawing otherwise.
  if (IsInState<SRStationDropAreaStateUpgrading>()) {
    SRStation::Draw(parentSpec);
  } else {
    Core::DisplayObjectContainer::Draw(parentSpec);
  }
}

// --- the guests on it ---

void SRStationDropArea::ShowPlacedMarkers() {
  // Markers go only on guests in their activity, while hiding touches every present drop-area
  // guest.
  for (Object::Id id : present_)
    if (SRDropAreaGuest* guest = AsDropAreaGuest(id); guest && guest->IsInActivity()) guest->ShowPlacementMarker(true);
}

void SRStationDropArea::HidePlacedMarkers() {
  for (Object::Id id : present_)
    if (SRDropAreaGuest* guest = AsDropAreaGuest(id)) guest->ShowPlacementMarker(false);
}

std::pair<int, int> SRStationDropArea::CountActivities() const {
  int counted = 0;
  std::map<std::string, int> perService;
  for (Object::Id id : present_) {
    SRDropAreaGuest* guest = AsDropAreaGuest(id);
    auto* customer = Object::FindAs<TM::TMCustomer>(id);
    // Only ids that are both a drop-area guest and a customer, and that are in their activity,
    // count. A guest without a current service adds to the total but to no service.
    if (!guest || !customer || !guest->IsInActivity()) continue;
    ++counted;
    if (TM::TMService* service = customer->GetCurrentService()) ++perService[service->GetName()];
  }
  int sets = 0;
  if (perService.size() > 2) {
    // Seeded with the first count, then the minimum over all of them: Swim 3, Dive 2 and Surf 4
    // give 2 sets, while two names alone give 0.
    sets = perService.begin()->second;
    for (const auto& [name, count] : perService) sets = std::min(sets, count);
  }
  return {counted, sets};
}

// --- states ---

bool SRStationDropAreaStateNormal::OnMessage(SRStationDropArea& station, const Core::Telegram& telegram) {
  switch (telegram.message) {
    // The arriving guest takes its place and is then told to wait; other messages return
    // unhandled.
    case MSG_GUEST_AT_STATION:
      station.Arrive(telegram.sender);
      station.SendTo(telegram.sender, MSG_WAIT_AT_DROP_AREA);
      return true;
    case MSG_GUEST_LEAVES_STATION:
      station.GuestLeaves(telegram.sender);
      return true;
    default:
      return false;
  }
}

}  // namespace KIV::Sunreef
