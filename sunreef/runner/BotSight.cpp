#include "sunreef/runner/BotSight.h"

#include <algorithm>
#include <cmath>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMStation.h"
#include "sunreef/guests/SRCustomer.h"
#include "sunreef/stations/SRCarriedItems.h"
#include "sunreef/stations/SRProductionStation.h"
#include "sunreef/stations/SRStationDropArea.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef::BotSight {

namespace TM = TimeManagement;
using Lanternkit::TPoint;

int Now(const States::StateCoreLevel& level) {
  return const_cast<States::StateCoreLevel&>(level).GetClock().GetTime();
}

namespace {

// Guests placed on an activity area are kept this far apart (their markers must not overlap).
constexpr float kPlacedSpacing = 110;
// The points tried on a station's picture for a click.
constexpr float kClickStep = 6;
// The spots tried on an activity area: a grid over the screen.
constexpr float kSpotStep = 20;
constexpr float kScreenWidth = 800;
constexpr float kScreenHeight = 600;

TPoint Centre(const Lanternkit::TEdgeRect& box) {
  return {(box.left + box.right) / 2.0f, (box.top + box.bottom) / 2.0f};
}

// The first point of `box` for which `free` holds, row by row from the middle outwards; the middle
// when none does.
template <class Free>
TPoint FreePoint(const Lanternkit::TEdgeRect& box, Free free) {
  TPoint centre = Centre(box);
  float halfWidth = (box.right - box.left) / 2, halfHeight = (box.bottom - box.top) / 2;
  for (float dy = 0; dy <= halfHeight; dy += kClickStep)
    for (float sy : {1.0f, -1.0f})
      for (float dx = 0; dx <= halfWidth; dx += kClickStep)
        for (float sx : {1.0f, -1.0f})
          if (TPoint p{centre.x + sx * dx, centre.y + sy * dy}; free(p)) return p;
  return centre;
}

// Some guest or staff member other than `self` is under the point.
bool SomebodyElseAt(const States::StateCoreLevel& level, const Core::DisplayObject* self, TPoint p) {
  for (TM::TMCustomer* guest : level.LiveCustomers())
    if (guest != self && guest->IsVisible() && guest->PictureHit(p)) return true;
  for (TM::TMEmployee* employee : level.GetEmployees())
    if (employee != self && employee->IsVisible() && employee->PictureHit(p)) return true;
  return false;
}

}  // namespace

// A press that finds nothing under it cancels every order: the point must be the station's (or the
// guest's), and clear of the people in front of it.
TPoint ClickPoint(const States::StateCoreLevel& level, TM::TMStation& station) {
  TPoint at = station.GetPosition();
  Lanternkit::TEdgeRect box{at.x - 40, at.y - 80, at.x + 40, at.y};
  if (Core::Bitmap* image = station.GetImage(); image && image->IsVisible())
    box = image->GetBounds(station.WorldDrawSpec());
  else if (Core::DisplayObjectContainer* parent = station.GetParent())
    box = station.GetBounds(parent->WorldDrawSpec());
  return FreePoint(box, [&](TPoint p) { return station.HitsPointer(p) && !SomebodyElseAt(level, nullptr, p); });
}

TPoint GrabPoint(const States::StateCoreLevel& level, TM::TMCustomer& guest) {
  Core::Bitmap* picture = guest.GetPicture();
  if (!picture) return guest.GetPosition();
  return FreePoint(picture->GetBounds(guest.WorldDrawSpec()),
                   [&](TPoint p) {
                     if (!guest.PictureHit(p) || SomebodyElseAt(level, &guest, p)) return false;
                     for (TM::TMStation* station : level.GetStations())
                       if (station->HitsPointer(p)) return false;
                     return true;
                   });
}

bool InState(const TM::TMCustomer& guest, const char* state) { return std::string(guest.StateName()) == state; }

std::vector<TM::TMCustomer*> ByUrgency(const States::StateCoreLevel& level) {
  std::vector<TM::TMCustomer*> guests = level.LiveCustomers();
  auto since = [](const TM::TMCustomer* guest) {
    return guest->Is<SRCustomer>() ? static_cast<const SRCustomer*>(guest)->GetStateStart() : 0;
  };
  std::stable_sort(guests.begin(), guests.end(), [&](const TM::TMCustomer* a, const TM::TMCustomer* b) {
    if (a->GetHearts() != b->GetHearts()) return a->GetHearts() < b->GetHearts();
    if (since(a) != since(b)) return since(a) < since(b);
    return a->GetId() < b->GetId();
  });
  return guests;
}

ItemSupply::ItemSupply(const States::StateCoreLevel& level) {
  for (TM::TMEmployee* employee : level.GetEmployees())
    for (TM::TMItem* item : CarriedItems(*employee))
      if (!item->IsReserved()) ++carried_[item->GetScriptTypeName()];
  for (TM::TMStation* station : level.GetStations())
    if (station->Is<SRProductionStation>())
      ordered_[static_cast<SRProductionStation*>(station)->GetItemType()] += station->GetCommandCount();
}

bool ItemSupply::Take(std::map<std::string, int>& pool, const std::string& item) {
  auto found = pool.find(item);
  if (found == pool.end() || found->second <= 0) return false;
  --found->second;
  return true;
}

bool DropPoint(const States::StateCoreLevel& level, TM::TMCustomer& guest, int attempt, TPoint& to) {
  if (InState(guest, "SRCustomerStateWaitingActivityService")) {
    std::string wish = guest.FirstWish();
    for (TM::TMStation* station : level.GetStations()) {
      if (station == guest.GetCurrentStation() || station->IsQueue() || !station->ProvidesService(wish) ||
          !station->IsAvailable())
        continue;
      to = ClickPoint(level, *station);
      return true;
    }
    return false;
  }
  TM::TMStation* at = guest.GetCurrentStation();
  if (!at || !at->Is<SRStationDropArea>()) return false;
  auto* area = static_cast<SRStationDropArea*>(at);
  // The area's spots clear of the guests placed there, the most central first (a spot near the
  // edge may leave the guest's ring outside the area); a retry takes the next one.
  std::vector<TPoint> spots;
  TPoint middle{0, 0};
  for (float y = kSpotStep; y < kScreenHeight; y += kSpotStep) {
    for (float x = kSpotStep; x < kScreenWidth; x += kSpotStep) {
      if (!area->ContainsPoint({x, y})) continue;
      spots.push_back({x, y});
      middle = middle + TPoint{x, y};
    }
  }
  if (spots.empty()) return false;
  middle = middle * (1.0f / static_cast<float>(spots.size()));
  auto clear = [&](TPoint spot) {
    for (Core::Object::Id id : area->GetPresent()) {
      auto* other = Core::Object::FindAs<SRCustomer>(id);
      if (other && other != &guest && other->HasPlacedMarker() &&
          std::hypot(other->GetAnchor().x - spot.x, other->GetAnchor().y - spot.y) < kPlacedSpacing)
        return false;
    }
    return true;
  };
  spots.erase(std::remove_if(spots.begin(), spots.end(), [&](TPoint spot) { return !clear(spot); }), spots.end());
  if (spots.empty()) return false;
  auto distance = [&](TPoint p) { return std::hypot(p.x - middle.x, p.y - middle.y); };
  std::stable_sort(spots.begin(), spots.end(), [&](TPoint a, TPoint b) { return distance(a) < distance(b); });
  // The guest hangs from the pointer where it was picked up: its feet must land on the spot.
  to = spots[static_cast<size_t>(attempt) % spots.size()] + (GrabPoint(level, guest) - guest.GetPosition());
  return true;
}

bool GuestsWaitInLine(const std::vector<TM::TMCustomer*>& guests) {
  return std::any_of(guests.begin(), guests.end(), [](const TM::TMCustomer* guest) {
    return InState(*guest, "SRCustomerStateWaitingInQueue") || InState(*guest, "SRCustomerStateWalkingQueue");
  });
}

}  // namespace KIV::Sunreef::BotSight
