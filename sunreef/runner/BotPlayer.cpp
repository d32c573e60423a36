#include "sunreef/runner/BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "sunreef/guests/SRCustomer.h"
#include "sunreef/stations/SRCarriedItems.h"
#include "sunreef/stations/SRProductionStation.h"
#include "sunreef/stations/SRStationDropArea.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef {

namespace TM = TimeManagement;
using Lanternkit::TPoint;

namespace {

int Now(const States::StateCoreLevel& level) {
  return const_cast<States::StateCoreLevel&>(level).GetClock().GetTime();
}

// Guests placed on an activity area are kept this far apart (their markers must not overlap).
constexpr float kPlacedSpacing = 110;
// The spots tried on an activity area: a grid over the screen.
constexpr float kSpotStep = 20;
constexpr float kScreenWidth = 800;
constexpr float kScreenHeight = 600;

TPoint Centre(const Lanternkit::TEdgeRect& box) { return {(box.left + box.right) / 2.0f, (box.top + box.bottom) / 2.0f}; }

// Where on the screen a click reaches the station: the middle of its picture.
TPoint ClickPoint(TM::TMStation& station) {
  if (Core::Bitmap* image = station.GetImage(); image && image->IsVisible())
    return Centre(image->GetBounds(station.WorldDrawSpec()));
  if (Core::DisplayObjectContainer* parent = station.GetParent())
    return Centre(station.GetBounds(parent->WorldDrawSpec()));
  return station.GetPosition();
}

// Where a press picks the guest up: the middle of its picture.
TPoint GrabPoint(TM::TMCustomer& guest) {
  if (Core::Bitmap* picture = guest.GetPicture()) return Centre(picture->GetBounds(guest.WorldDrawSpec()));
  return guest.GetPosition();
}

std::string Line(const char* command, TPoint at) {
  return std::string(command) + " " + std::to_string(static_cast<int>(std::lround(at.x))) + " " +
         std::to_string(static_cast<int>(std::lround(at.y)));
}

bool InState(const TM::TMCustomer& guest, const char* state) { return std::string(guest.StateName()) == state; }

// The guests in the order they are looked after: fewest hearts first, then the one waiting
// longest in its current state, then the earliest arrival.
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

// Items of each kind the staff hold or will collect and have not promised to a chair yet, and
// items ordered at the bars and not collected yet.
struct ItemSupply {
  std::map<std::string, int> carried;
  std::map<std::string, int> ordered;

  explicit ItemSupply(const States::StateCoreLevel& level) {
    for (TM::TMEmployee* employee : level.GetEmployees())
      for (TM::TMItem* item : CarriedItems(*employee))
        if (!item->IsReserved()) ++carried[item->GetScriptTypeName()];
    for (TM::TMStation* station : level.GetStations())
      if (station->Is<SRProductionStation>())
        ordered[static_cast<SRProductionStation*>(station)->GetItemType()] += station->GetCommandCount();
  }

  static bool Take(std::map<std::string, int>& pool, const std::string& item) {
    auto found = pool.find(item);
    if (found == pool.end() || found->second <= 0) return false;
    --found->second;
    return true;
  }
};

// Where a guest waiting for an activity is carried: a guest in a drag line onto the middle of a free
// station offering its next wish; a guest at an activity area onto a spot of the area clear of the
// guests already placed there.
bool DropPoint(const States::StateCoreLevel& level, TM::TMCustomer& guest, TPoint& to) {
  if (InState(guest, "SRCustomerStateWaitingActivityService")) {
    std::string wish = guest.FirstWish();
    for (TM::TMStation* station : level.GetStations()) {
      if (station == guest.GetCurrentStation() || station->IsQueue() || !station->ProvidesService(wish) ||
          !station->IsAvailable())
        continue;
      to = ClickPoint(*station);
      return true;
    }
    return false;
  }
  TM::TMStation* at = guest.GetCurrentStation();
  if (!at || !at->Is<SRStationDropArea>()) return false;
  auto* area = static_cast<SRStationDropArea*>(at);
  for (float y = kSpotStep; y < kScreenHeight; y += kSpotStep) {
    for (float x = kSpotStep; x < kScreenWidth; x += kSpotStep) {
      TPoint spot{x, y};
      if (!area->ContainsPoint(spot)) continue;
      bool clear = true;
      for (Core::Object::Id id : area->GetPresent()) {
        auto* other = Core::Object::FindAs<SRCustomer>(id);
        if (other && other != &guest && other->HasPlacedMarker() &&
            std::hypot(other->GetAnchor().x - x, other->GetAnchor().y - y) < kPlacedSpacing)
          clear = false;
      }
      if (!clear) continue;
      to = spot;
      return true;
    }
  }
  return false;
}

bool GuestsWaitInLine(const std::vector<TM::TMCustomer*>& guests) {
  return std::any_of(guests.begin(), guests.end(), [](const TM::TMCustomer* guest) {
    return InState(*guest, "SRCustomerStateWaitingInQueue") || InState(*guest, "SRCustomerStateWalkingQueue");
  });
}

}  // namespace

void BotPlayer::Act(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop) {
  if (DismissScreens(input, level, levelOnTop)) return;
  if (!level || !levelOnTop || !level->IsPlaying()) return;
  long frame = input.Frame();
  if (frame < busyUntil_ || frame < nextThink_) return;
  nextThink_ = frame + kThinkEveryFrames;
  Play(input, *level);
}

bool BotPlayer::MayClick(const States::StateCoreLevel& level, const TM::TMStation& station) const {
  auto last = lastClickMs_.find(station.GetId());
  return last == lastClickMs_.end() || Now(level) - last->second >= kSameStationGapMs;
}

bool BotPlayer::Click(PlayerInput& input, States::StateCoreLevel& level, TM::TMStation& station) {
  if (!MayClick(level, station)) return false;
  // The pointer comes over the station first: a station answers a press only while it is pointed at.
  TPoint at = ClickPoint(station);
  input.Input(Line("move", at), 1);
  input.Input(Line("click", at), 2);
  busyUntil_ = input.Frame() + 3;
  lastClickMs_[station.GetId()] = Now(level);
  return true;
}

bool BotPlayer::DragToActivity(PlayerInput& input, States::StateCoreLevel& level, TM::TMCustomer& guest) {
  TPoint to;
  if (!DropPoint(level, guest, to)) return false;
  TPoint from = GrabPoint(guest);
  // Pointed at, pressed, carried over in two steps, let go: as a hand would.
  input.Input(Line("move", from), 1);
  input.Input(Line("down", from), 2);
  input.Input(Line("move", (from + to) * 0.5f), 4);
  input.Input(Line("move", to), 7);
  input.Input(Line("up", to), 10);
  busyUntil_ = input.Frame() + 11;
  return true;
}

bool BotPlayer::Play(PlayerInput& input, States::StateCoreLevel& level) {
  std::vector<TM::TMCustomer*> guests = ByUrgency(level);
  // Dirty chairs keep the guests in line from sitting down: cleaned first while anybody waits.
  auto cleanChairs = [&] {
    for (TM::TMStation* station : level.GetStations()) {
      if (!station->Is<SRStationService>()) continue;
      auto* chair = static_cast<SRStationService*>(station);
      if (chair->IsDirty() && !chair->IsAutoClean() && chair->GetCommandCount() == 0 && chair->CanAcceptCommand() &&
          Click(input, level, *chair))
        return true;
    }
    return false;
  };
  if (GuestsWaitInLine(guests) && cleanChairs()) return true;

  ItemSupply supply(level);
  for (TM::TMCustomer* guest : guests) {
    if (InState(*guest, "SRCustomerStateWaitingDropAreaService") ||
        InState(*guest, "SRCustomerStateWaitingActivityService")) {
      if (DragToActivity(input, level, *guest)) return true;
      continue;
    }
    if (!InState(*guest, "SRCustomerStateWaitingService")) continue;
    TM::TMService* order = guest->GetCurrentService();
    TM::TMStation* seat = guest->GetCurrentStation();
    if (!order || !seat || order->IsHandled() || !seat->Is<SRStationService>()) continue;
    auto* chair = static_cast<SRStationService*>(seat);
    if (!order->NeedsItem() || ItemSupply::Take(supply.carried, order->GetDeliveryItem())) {
      // What it wants is in a hand (or needs none): send the staff to the guest.
      if (chair->GetCommandCount() == 0 && chair->CanAcceptCommand() && Click(input, level, *chair)) return true;
      continue;
    }
    if (ItemSupply::Take(supply.ordered, order->GetDeliveryItem())) continue;  // on its way
    for (TM::TMStation* station : level.GetStations()) {
      if (!station->Is<SRProductionStation>()) continue;
      if (static_cast<SRProductionStation*>(station)->GetItemType() != order->GetDeliveryItem()) continue;
      if (station->GetCommandCount() < station->GetMaxCommands() && Click(input, level, *station)) return true;
    }
  }
  return cleanChairs();
}

}  // namespace KIV::Sunreef
