#include "sunreef/runner/BotPlayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "sunreef/runner/BotSight.h"
#include "sunreef/stations/SRProductionStation.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef {

namespace TM = TimeManagement;
using Lanternkit::TPoint;
using namespace BotSight;

namespace {

std::string Line(const char* command, TPoint at) {
  return std::string(command) + " " + std::to_string(static_cast<int>(std::lround(at.x))) + " " +
         std::to_string(static_cast<int>(std::lround(at.y)));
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
  TPoint at = ClickPoint(level, station);
  input.Input(Line("move", at), 1);
  input.Input(Line("click", at), 2);
  busyUntil_ = input.Frame() + 3;
  lastClickMs_[station.GetId()] = Now(level);
  return true;
}

bool BotPlayer::DragToActivity(PlayerInput& input, States::StateCoreLevel& level, TM::TMCustomer& guest) {
  // A drag that did not take (the guest came back to wait) is tried again a little later, at
  // another spot; the other guests are looked after in between.
  auto last = lastDragMs_.find(guest.GetId());
  if (last != lastDragMs_.end() && Now(level) - last->second < kDragRetryGapMs) return false;
  int& attempt = dragAttempts_[guest.GetId()];
  TPoint to;
  if (!DropPoint(level, guest, attempt, to)) return false;
  ++attempt;
  lastDragMs_[guest.GetId()] = Now(level);
  TPoint from = GrabPoint(level, guest);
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
    if (!order->NeedsItem() || supply.TakeCarried(order->GetDeliveryItem())) {
      // What it wants is in a hand (or needs none): send the staff to the guest.
      if (chair->GetCommandCount() == 0 && chair->CanAcceptCommand() && Click(input, level, *chair)) return true;
      continue;
    }
    if (supply.TakeOrdered(order->GetDeliveryItem())) continue;  // on its way
    for (TM::TMStation* station : level.GetStations()) {
      if (!station->Is<SRProductionStation>()) continue;
      if (static_cast<SRProductionStation*>(station)->GetItemType() != order->GetDeliveryItem()) continue;
      if (station->GetCommandCount() < station->GetMaxCommands() && Click(input, level, *station)) return true;
    }
  }
  return cleanChairs();
}

}  // namespace KIV::Sunreef
