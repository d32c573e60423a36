/*
 * Runs the states of a resort guest's visit as OnEnter, OnExecute, OnExit and OnMessage handlers;
 * each acts on the SRCustomer passed in and moves it on with ChangeState. A walking guest reaches
 * its station, and the station's reply sends it to wait for service, queue, wait on a drop area or
 * an activity chair, wait to hand back a rental, or wait for an event. Service ends in consumption
 * and then in picking the next wish; no wishes left, or no hearts while no station offers the
 * wish, leads to leaving, which ends with the guest unregistered and vanished. Wherever a sent
 * telegram or a state change could destroy the guest, a handle is checked before the guest is
 * touched again.
 */
#include "sunreef/guests/SRCustomerStates.h"

#include <cmath>

#include "kiv/core/base/Handle.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMPatience.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStationQueue.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRActivityKind.h"
#include "sunreef/guests/SRPlacementArea.h"
#include "sunreef/guests/SRServiceTerms.h"
#include "sunreef/guests/SRSpace.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef {

using Core::Telegram;
using Core::TelegramPayload;
using TimeManagement::TMService;
using TimeManagement::TMStation;
namespace TM = TimeManagement;

namespace {

using GuestHandle = Core::Handle<SRCustomer>;

// The service is done: a heart for a guest that was not kept waiting long, then the chain step and
// the payment (the chain first, so the payment counts this service in the chain).
void CompleteService(SRCustomer& guest) {
  // Consuming is also set here, so the rental hand-back, which never enters the consuming state,
  // marks it too.
  TMService* service = guest.GetCurrentService();
  if (service) service->SetConsuming(true);
  // Only a mood above kImpatient earns the heart. Without a service no heart is gained, yet the
  // chain step and the payment are still sent.
  if (service && service->GetMood() > TMService::kImpatient) guest.GainHeart();
  guest.SendToLevel(MSG_CHAIN_SERVICE, TelegramPayload::Integer(2));
  guest.SendToLevel(MSG_SERVICE_PAID, TelegramPayload::Integer(guest.ServicePayment()));
  guest.PlaySound(SRCustomer::kTipSound);
}

// A press on a guest waiting at its station acts on the station.
void PressStation(SRCustomer& guest) {
  if (TMStation* station = guest.GetCurrentStation()) guest.SendTo(station->GetId(), TM::MSG_STATION_CLICKED);
}

// An invitation reaching a guest that waits at a station: it leaves the station when it accepts.
bool InvitedWhileWaiting(SRCustomer& guest, const Telegram& telegram, const std::string& animation) {
  TMService* service = guest.GetCurrentService();
  // Returns true either way, so the invitation counts as answered and is not offered to any other
  // handler.
  if (service && service->IsHandled()) return true;  // staff are already on their way
  // The animation plays before TakeInvitation, so a guest that declines changes animation too.
  guest.PlayAnimation(animation);
  guest.TakeInvitation(telegram, SRCustomer::Leaving::kLeaveStation);
  return true;
}

// The guest at the front of a queue moves to a station of its wish as soon as one is free; false
// (nothing changes) while none is.
bool LeaveQueueForFreeStation(SRCustomer& guest) {
  TM::TMLevel* level = guest.GetLevel();
  if (!level) return false;
  // A queue returned for the wish counts as no free station.
  TMStation* free = level->FindStationForService(guest.FirstWish());
  if (!free || free->IsQueue()) return false;
  // The queue's handling of the leave message may destroy the guest; true is then returned without
  // touching it.
  const GuestHandle self(&guest);
  if (TMStation* queue = guest.GetCurrentStation()) guest.SendTo(queue->GetId(), MSG_GUEST_LEAVES_STATION);
  if (!self.Alive()) return true;
  guest.SetChangeStation(true);
  if (!guest.PickNextService()) return false;
  guest.ChangeState<SRCustomerStateWalking>();
  return true;
}

bool HoldsFrontOfQueue(const SRCustomer& guest) {
  TMStation* station = guest.GetCurrentStation();
  if (!station || !station->IsQueue()) return false;
  // Slot 0 is the front. The cast relies on IsQueue having been true just above.
  return static_cast<TM::TMStationQueue*>(station)->SlotOf(guest.GetId()) == 0;
}

// The station is gone (an unbought one is removed): the guest forgets it and picks again.
bool LostStation(SRCustomer& guest) {
  // Each station-bound OnExecute calls this first, so its later steps may use the current station
  // without a null check.
  if (guest.GetCurrentStation()) return false;
  guest.ReleaseStationAndService();
  guest.ChangeState<SRCustomerStatePickingService>();
  return true;
}

// Takes the bounds in the parent's world space; an object without a parent uses the identity spec,
// so guests and stations compare in one space.
Core::TEdgeRect WorldBounds(Core::DisplayObject& object) {
  Core::DisplayObjectContainer* parent = object.GetParent();
  return object.GetBounds(parent ? parent->WorldDrawSpec() : Core::IdentityDrawSpec());
}

}  // namespace

// --- walking ---

void SRCustomerStateWalking::HeadForStation(SRCustomer& guest) {
  TMStation* station = guest.GetCurrentStation();
  // No station to walk to: the guest picks again.
  if (!station) {
    guest.ChangeState<SRCustomerStatePickingService>();
    return;
  }
  // A guest dragged onto a station was registered there by the drop.
  if (!station->IsIncoming(guest.GetId()) && !station->IsPresent(guest.GetId())) station->AddIncoming(guest.GetId());
  // Cleared on every new walk, so the arrival at this station is announced once, in OnExecute.
  guest.SetSentArrival(false);
  guest.WalkTo(station->GetServicePoint(guest.GetId()), true);
}

void SRCustomerStateWalking::OnEnter(SRCustomer& guest) {
  // The state before may have hidden the guest or its shadow.
  guest.SetVisible(true);
  guest.ShowShadow(true);
  HeadForStation(guest);
}

void SRCustomerStateWalking::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  guest.UpdateMovement();
  // HasArrived stays true on later frames until the station answers with a wait message; the flag
  // keeps MSG_GUEST_AT_STATION to a single send.
  if (!guest.HasArrived() || guest.HasSentArrival()) return;
  guest.SetSentArrival(true);
  const GuestHandle self(&guest);
  guest.SendTo(guest.GetCurrentStation()->GetId(), MSG_GUEST_AT_STATION);
  // The station's handling of the arrival may destroy the guest, so the trigger is raised only
  // when it still lives.
  if (self.Alive()) guest.RaiseTutorialTrigger(2);
}

bool SRCustomerStateWalking::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_CHARACTER_PRESSED:
      // The press only sets the guest's flag; the walk goes on.
      guest.SetPressedWhileWalking(true);
      return true;
    case MSG_WAIT_FOR_SERVICE:
      guest.ChangeState<SRCustomerStateWaitingService>();
      return true;
    case MSG_WAIT_AT_DROP_AREA:
      guest.ChangeState<SRCustomerStateWaitingDropAreaService>();
      return true;
    case MSG_JOIN_QUEUE:
      // No queue state runs the patience cycle; the timer restarts and the order stays hidden
      // until a waiting state calls SetUpWaiting.
      guest.ResetPatienceTimer();
      guest.ShowService(false, false);
      guest.SetClickable(false);
      guest.ChangeState<SRCustomerStateWalkingQueue>();
      return true;
    case MSG_WAIT_FOR_ACTIVITY:
      guest.ChangeState<SRCustomerStateWaitingActivityService>();
      return true;
    case MSG_WAIT_FOR_RETURN:
      guest.ChangeState<SRCustomerStateWaitingReturn>();
      return true;
    case MSG_WAIT_FOR_EVENT:
      guest.ChangeState<SRCustomerStateWaitingEvent>();
      return true;
    case MSG_EVENT_INVITATION:
      // kCancelArrival: the guest has not yet reached the station it was walking to.
      guest.TakeInvitation(telegram, SRCustomer::Leaving::kCancelArrival);
      return true;
    default:
      return false;
  }
}

// --- queue ---

void SRCustomerStateWalkingQueue::OnEnter(SRCustomer& guest) {
  // The queue gives each guest id its own service point, so this is the guest's current slot.
  if (TMStation* queue = guest.GetCurrentStation()) guest.WalkTo(queue->GetServicePoint(guest.GetId()), false);
}

void SRCustomerStateWalkingQueue::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  guest.UpdateMovement();
  // Arriving in line sends nothing to the queue; the guest just waits.
  if (guest.HasArrived()) guest.ChangeState<SRCustomerStateWaitingInQueue>();
}

bool SRCustomerStateWalkingQueue::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_STATION_CLOSED:
      // The message is consumed even when no station is free; the guest then stays in line.
      LeaveQueueForFreeStation(guest);
      return true;
    case MSG_EVENT_INVITATION:
      guest.PlayAnimation("Idle");
      // kLeaveStation: the guest is already registered with the queue it is walking to.
      guest.TakeInvitation(telegram, SRCustomer::Leaving::kLeaveStation);
      return true;
    case MSG_QUEUE_ADVANCE:
      guest.ChangeState<SRCustomerStateWalkingQueue>();
      return true;
    default:
      return false;
  }
}

void SRCustomerStateWaitingInQueue::OnEnter(SRCustomer& guest) { guest.PlayAnimation("Idle"); }

void SRCustomerStateWaitingInQueue::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  // A station that became free without telling its queue (cleaned, or freed by a guest that went
  // elsewhere) still reaches the guest at the front.
  if (HoldsFrontOfQueue(guest)) LeaveQueueForFreeStation(guest);
}

bool SRCustomerStateWaitingInQueue::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_STATION_CLOSED:
      LeaveQueueForFreeStation(guest);
      return true;
    case MSG_EVENT_INVITATION:
      guest.TakeInvitation(telegram, SRCustomer::Leaving::kLeaveStation);
      return true;
    case MSG_QUEUE_ADVANCE:
      // WalkingQueue's OnEnter asks the queue for the guest's new slot, so advancing is a new
      // walk.
      guest.ChangeState<SRCustomerStateWalkingQueue>();
      return true;
    default:
      return false;
  }
}

// --- picking the next service ---

void SRCustomerStatePickingService::OnEnter(SRCustomer& guest) {
  TMStation* station = guest.GetCurrentStation();
  // The station is kept by id (0 for none) because PickNextService replaces the current station;
  // OnExecute looks it up again, and a removed station then yields null.
  guest.SetPickingFrom(station ? station->GetId() : 0);
  // A guest without a station is hidden while it picks; OnExit shows it again.
  if (!station) guest.SetVisible(false);
  // The finished service's follow-up goes to the front of the wishes, so it is picked next.
  if (TMService* done = guest.GetCurrentService(); done && done->HasNextService()) guest.PushFrontWish(done->GetNextService());
  guest.ResetPatienceTimer();
  if (SRLevel* level = guest.GetResortLevel()) level->RefreshStationHighlights();
}

void SRCustomerStatePickingService::OnExecute(SRCustomer& guest) {
  TM::TMLevel* level = guest.GetLevel();
  TMStation* previous = Core::Object::FindAs<TMStation>(guest.GetPickingFrom());
  // Tells the previous station first, then leaves only if that message left the guest alive.
  auto leave = [&] {
    const GuestHandle self(&guest);
    if (previous) guest.SendTo(previous->GetId(), MSG_GUEST_LEAVES_STATION);
    if (self.Alive()) guest.ChangeState<SRCustomerStateLeaving>();
  };
  // No wishes left, or no level to search: the guest leaves.
  if (guest.GetPlannedServices().empty() || !level) {
    leave();
    return;
  }
  if (!level->IsServiceOffered(guest.FirstWish())) {
    // Nothing in the level offers the wish (its station was never bought): the guest's patience runs
    // out instead of holding its place for ever.
    guest.AccumulatePatience();
    if (!guest.IsPatienceTickDue()) return;
    guest.ResetPatienceTimer();
    const GuestHandle self(&guest);
    guest.LoseHeart();
    if (self.Alive() && guest.GetHearts() == 0) leave();
    return;
  }
  // When nothing is picked, the guest stays in this state and tries again on the next frame.
  if (!guest.PickNextService()) return;
  TMStation* next = guest.GetCurrentStation();
  // Next service at the same station (not a placement area) where the guest is still present: it
  // waits there at once, with no walk and no leave message.
  bool staysPut = previous && next == previous && !AsPlacementArea(previous) && previous->IsPresent(guest.GetId());
  if (staysPut) {
    guest.ChangeState<SRCustomerStateWaitingService>();
    return;
  }
  const GuestHandle self(&guest);
  if (previous) guest.SendTo(previous->GetId(), MSG_GUEST_LEAVES_STATION);
  if (self.Alive()) guest.ChangeState<SRCustomerStateWalking>();
}

void SRCustomerStatePickingService::OnExit(SRCustomer& guest) { guest.SetVisible(true); }

bool SRCustomerStatePickingService::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  if (telegram.message != MSG_EVENT_INVITATION) return false;
  guest.TakeInvitation(telegram, SRCustomer::Leaving::kLeaveStation);
  return true;
}

// --- at a service ---

void SRCustomerStateWaitingService::OnEnter(SRCustomer& guest) {
  // The shadow is hidden while the guest is at the station; leaving the consuming or return state
  // shows it again.
  guest.SetUpWaiting();
  guest.ShowShadow(false);
}

void SRCustomerStateWaitingService::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  guest.PatienceTick();
}

bool SRCustomerStateWaitingService::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_CHARACTER_PRESSED:
      PressStation(guest);
      return true;
    case TM::MSG_COMMANDS_CANCELLED:
      // The guest stays in this state; with the service no longer handled, staff can be sent
      // again.
      if (TMService* service = guest.GetCurrentService()) service->SetHandled(false);
      return true;
    case MSG_ORDER_TAKEN:
      // Once staff have the order, patience and the order bubble are left to WaitingDelivery.
      guest.ChangeState<SRCustomerStateWaitingDelivery>();
      return true;
    case MSG_ITEM_DELIVERED:
      // Staff that took the order before a cancel still bring it.
      guest.ChangeState<SRCustomerStateConsumingService>();
      return true;
    case MSG_EVENT_INVITATION:
      return InvitedWhileWaiting(guest, telegram, "Idle");
    default:
      return false;
  }
}

void SRCustomerStateWaitingDelivery::OnEnter(SRCustomer& guest) {
  guest.ShowShadow(false);
  // The order bubble is hidden while the item is on its way.
  guest.ShowService(false, false);
}

bool SRCustomerStateWaitingDelivery::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_ITEM_DELIVERED:
      guest.ChangeState<SRCustomerStateConsumingService>();
      return true;
    case TM::MSG_COMMANDS_CANCELLED:
      // Every order was voided: the guest asks again rather than wait for an item nobody brings.
      if (TMService* service = guest.GetCurrentService()) service->SetHandled(false);
      guest.ChangeState<SRCustomerStateWaitingService>();
      return true;
    default:
      return false;
  }
}

void SRCustomerStateConsumingService::OnEnter(SRCustomer& guest) {
  TMService* service = guest.GetCurrentService();
  if (service) service->SetConsuming(true);
  if (service) guest.PlayAnimation(service->GetCustomerConsumeAnim());
  // The consume time is scaled by the station's multiplier, rounded half up, plus 1 ms: 2000 × 1.5
  // gives 3001 ms, and 1234.6 gives 1236 ms. Without a service the delay is 1 ms.
  double time = (service ? service->GetConsumeTime() : 0) * ConsumeTimeMultiplierOf(guest.GetCurrentStation());
  guest.StartConsumeTimer(static_cast<int>(std::trunc(time + 0.5)) + 1);
  // The heart and the payment come as consumption begins, not when the timer fires.
  CompleteService(guest);
}

void SRCustomerStateConsumingService::OnExit(SRCustomer& guest) {
  guest.ShowShadow(true);
  // Stopping the timer on any exit keeps a pending MSG_CONSUME_DONE from reaching a later state.
  guest.StopConsumeTimer();
}

bool SRCustomerStateConsumingService::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  // Only the guest's own timer message ends consumption.
  if (telegram.message != MSG_CONSUME_DONE) return false;
  guest.ChangeState<SRCustomerStatePickingService>();
  return true;
}

// --- on an activity area ---

void SRCustomerStateWaitingDropAreaService::OnEnter(SRCustomer& guest) {
  // No extra patience multiplier here, unlike the activity chair's 1.0.
  guest.SetUpWaiting();
  guest.SetAnchor(guest.GetPosition());  // where a guest released off the area comes back to
}

void SRCustomerStateWaitingDropAreaService::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  guest.PatienceTick();
}

bool SRCustomerStateWaitingDropAreaService::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_CHARACTER_PRESSED: {
      TMService* service = guest.GetCurrentService();
      // The kind is found by the guest's area and its service's name (empty when there is none); a
      // base guest's area is -1.
      const SRActivityKind* kind = SRActivityKind::For(guest.GetArea(), service ? service->GetName() : "");
      // No matching activity: the press is consumed and nothing changes.
      if (!kind) return true;
      guest.SetActivityKind(kind);
      const GuestHandle self(&guest);
      // Entering the kind's charge state may destroy the guest; the sound and trigger follow only
      // if it lives.
      guest.GetMachine().ChangeState(kind->chargeState());
      if (!self.Alive()) return true;
      guest.RaiseTutorialTrigger(3);
      guest.PlaySound(SRCustomer::kPickSound);
      return true;
    }
    case MSG_EVENT_INVITATION: {
      TMService* service = guest.GetCurrentService();
      // Made visible before the invitation is weighed, so a guest that declines stays visible too.
      guest.SetVisible(true);
      return InvitedWhileWaiting(guest, telegram, service ? service->GetCustomerWaitAnim() : "Idle");
    }
    default:
      return false;
  }
}

// --- events ---

void SRCustomerStateWaitingEvent::OnEnter(SRCustomer& guest) {
  // An event guest cannot be clicked; it idles until MSG_EVENT_OVER.
  guest.SetClickable(false);
  guest.PlayAnimation("Idle");
}

bool SRCustomerStateWaitingEvent::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  if (telegram.message != MSG_EVENT_OVER) return false;
  guest.ChangeState<SRCustomerStateLeaving>();
  return true;
}

// --- leaving ---

void SRCustomerStateLeaving::OnEnter(SRCustomer& guest) {
  guest.SetVisible(true);
  guest.ShowShadow(true);
  guest.SetClickable(false);
  // The hearts display is hidden; each remaining heart leaves as a star instead.
  if (TM::TMPatience* hearts = guest.GetPatienceDisplay()) hearts->SetVisible(false);
  const GuestHandle self(&guest);
  // Depart sends messages that may destroy the guest.
  guest.Depart();
  if (!self.Alive()) return;
  // The station and service are released before the walk out, so others can take them at once.
  guest.ReleaseStationAndService();
  SRLevel* level = guest.GetResortLevel();
  // Without a resort level the target is the guest's own position, so it arrives at once.
  guest.WalkTo(level ? level->GetExitPoint(guest) : guest.GetPosition(), true);
}

void SRCustomerStateLeaving::OnExecute(SRCustomer& guest) {
  guest.EmitStars();
  guest.UpdateMovement();
  // Every heart leaves as a star before the guest is gone.
  if (!guest.HasArrived() || !guest.AllStarsEmitted()) return;
  const GuestHandle self(&guest);
  // MSG_GUEST_GONE goes out first, while the guest is still registered. Unregistering, clearing
  // the states and vanishing follow, and only if it survives.
  guest.SendToLevel(MSG_GUEST_GONE);
  if (!self.Alive()) return;
  if (TM::TMLevel* level = guest.GetLevel()) level->UnregisterCustomer(guest.GetId());
  // No state is left to run between clearing and vanishing.
  guest.GetMachine().ClearStates();
  Core::DisplayServices::Current().Vanish(guest);
}

bool SRCustomerStateLeaving::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  if (telegram.message != MSG_EVENT_INVITATION) return false;
  // kStay: a leaving guest has already released its station.
  guest.TakeInvitation(telegram, SRCustomer::Leaving::kStay);
  return true;
}

// --- activity stations: dragged onto a chair ---

TMStation* SRCustomerStateWaitingActivityService::StationUnder(SRCustomer& guest) {
  TM::TMLevel* level = guest.GetLevel();
  if (!level) return nullptr;
  std::string wish = guest.FirstWish();
  Core::TEdgeRect own = WorldBounds(guest);
  Lanternkit::TPoint at = ScreenPointOf(guest, guest.GetPosition());
  for (TMStation* station : level->GetStations()) {
    // Candidates exclude the guest's own station, queues, stations without its first wish and
    // unavailable stations. The first match in the level's order wins.
    if (station == guest.GetCurrentStation() || station->IsQueue() || !station->ProvidesService(wish) ||
        !station->IsAvailable())
      continue;
    // The station's box less 15 at the sides and 20 at the top and bottom.
    Core::TEdgeRect box = WorldBounds(*station);
    // A box of (0, 0, 100, 80) becomes (15, 20, 85, 60); a box narrower than 30 or shorter than 40
    // ends up empty and is skipped.
    box = {box.left + 15, box.top + 20, box.right - 15, box.bottom - 20};
    if (box.Empty()) continue;
    // A guest with empty bounds hits when its point lies inside the box, edges included. Otherwise
    // the two boxes must overlap strictly; touching edges do not count.
    bool hit = own.Empty() ? at.x >= box.left && at.x <= box.right && at.y >= box.top && at.y <= box.bottom
                           : own.left < box.right && box.left < own.right && own.top < box.bottom && box.top < own.bottom;
    if (hit) return station;
  }
  return nullptr;
}

void SRCustomerStateWaitingActivityService::OnEnter(SRCustomer& guest) {
  guest.SetUpWaiting(1.0f);
  guest.SetAnchor(guest.GetPosition());
  // The drag serves the current wish, so its follow-up is queued first and the drop's
  // PickNextService picks it.
  if (TMService* service = guest.GetCurrentService(); service && service->HasNextService())
    guest.PushFrontWish(service->GetNextService());
}

void SRCustomerStateWaitingActivityService::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  guest.PatienceTick();
  // Checked after PatienceTick, so a guest that left this state within the tick raises no trigger.
  if (guest.IsFollowingMouse() && guest.IsInState<SRCustomerStateWaitingActivityService>())
    guest.RaiseTutorialTrigger(StationUnder(guest) ? 25 : 26);
}

// Whatever follows, the guest stops following the pointer.
void SRCustomerStateWaitingActivityService::OnExit(SRCustomer& guest) { guest.EndFollowMouse(); }

bool SRCustomerStateWaitingActivityService::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_CHARACTER_PRESSED:
      guest.BeginFollowMouse();
      guest.RaiseTutorialTrigger(24);
      return true;
    case TM::MSG_CHARACTER_RELEASED:
    case TM::MSG_CHARACTER_RELEASED_ELSEWHERE: {
      // A release without a drag from this state is consumed and ignored.
      if (!guest.IsFollowingMouse()) return true;
      guest.EndFollowMouse();
      TMStation* target = StationUnder(guest);
      if (!target) {
        guest.RaiseTutorialTrigger(28);
        // Dropped away from any station: the guest goes back to where this state began.
        guest.SetPosition(guest.GetAnchor());
        return true;
      }
      const GuestHandle self(&guest);
      // The old station's leave handling may remove the target, so it is held by a handle too.
      const Core::Handle<TMStation> chosen(target);
      guest.RaiseTutorialTrigger(27);
      if (TMStation* old = guest.GetCurrentStation()) guest.SendTo(old->GetId(), MSG_GUEST_LEAVES_STATION);
      if (chosen.Alive()) guest.SendTo(target->GetId(), MSG_GUEST_DROPPED_ON_STATION);
      if (!self.Alive()) return true;
      // The drag itself was the service: it is paid now, the next one is served at the new station.
      guest.SendToLevel(MSG_CHAIN_SERVICE, TelegramPayload::Integer(2));
      guest.SendToLevel(MSG_SERVICE_PAID, TelegramPayload::Integer(guest.ServicePayment()));
      guest.PlaySound(SRCustomer::kTipSound);
      // The level's handling of the chain and the payment may destroy the guest.
      if (!self.Alive()) return true;
      // The drop already registered the guest at the target, so HeadForStation in Walking does not
      // add it again.
      guest.SetCurrentStation(chosen.Get());
      guest.SetChangeStation(false);
      guest.PickNextService();
      guest.ChangeState<SRCustomerStateWalking>();
      return true;
    }
    case MSG_WAIT_FOR_SERVICE:
      guest.ChangeState<SRCustomerStateWaitingService>();
      return true;
    case MSG_EVENT_INVITATION:
      return InvitedWhileWaiting(guest, telegram, "Idle");
    default:
      return false;
  }
}

// --- rent stations: handing back ---

void SRCustomerStateWaitingReturn::OnEnter(SRCustomer& guest) {
  guest.SetUpWaiting();
  guest.ShowShadow(false);
  TMService* service = guest.GetCurrentService();
  // The hand-back time is the raw consume time plus 1 ms, with no station multiplier and no
  // rounding; patience keeps running meanwhile.
  guest.StartConsumeTimer((service ? service->GetConsumeTime() : 0) + 1);
}

void SRCustomerStateWaitingReturn::OnExecute(SRCustomer& guest) {
  if (LostStation(guest)) return;
  guest.PatienceTick();
}

void SRCustomerStateWaitingReturn::OnExit(SRCustomer& guest) {
  guest.StopConsumeTimer();
  guest.ShowShadow(true);
}

bool SRCustomerStateWaitingReturn::OnMessage(SRCustomer& guest, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_CHARACTER_PRESSED:
      PressStation(guest);
      return true;
    case MSG_CONSUME_DONE: {
      const GuestHandle self(&guest);
      // Handing back completes the service (heart, chain step, payment); the guest then picks
      // again if it still lives.
      CompleteService(guest);
      if (self.Alive()) guest.ChangeState<SRCustomerStatePickingService>();
      return true;
    }
    case MSG_EVENT_INVITATION:
      return InvitedWhileWaiting(guest, telegram, "Idle");
    default:
      return false;
  }
}

}  // namespace KIV::Sunreef
