/*
 * Supplies the resort test level, a scripted test guest and the fixture that builds levels for the
 * station tests. The level answers level-screen telegrams itself, after letting its base class see
 * them. The guest is a set of agent states, driven by the telegrams stations send: it walks to a
 * station, queues or waits there, consumes, and finally leaves. The fixture registers both types,
 * points the level at its progress record before building, and offers helpers to start play, send
 * telegrams and spawn guests. SpawnGuest must pick a station before Start, since GuestWalking
 * leaves at once without one.
 */
#include "tests/sunreef/stations/StationFixture.h"

#include "kiv/core/agents/AgentState.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRStationEvent.h"
#include "sunreef/stations/SRStationPanicButton.h"
#include "sunreef/stations/SRStationService.h"

namespace StationTests {

using KIV::Core::AgentState;
using KIV::Core::Telegram;
using KIV::Core::TelegramPayload;
using KIV::TimeManagement::TMService;
using KIV::TimeManagement::TMStation;
namespace SR = KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// Styles prepended to every level's globals. Each item style names the service it generates, which
// links a carried item to a chair's order. The test guest wishes only for a Daiquiri and has an
// initialPatience of 5.
const char* const kCommonStyles =
    "DaiquiriStyle = { price = 10, consumeTime = 1500, deliveryTime = 400, deliveryItem = 'DaiquiriItem' }\n"
    "CubaLibreStyle = { price = 12, consumeTime = 1500, deliveryTime = 400, deliveryItem = 'CubaLibreItem' }\n"
    "ClubCookingStyle = { price = 20, consumeTime = 2000, deliveryTime = 400, deliveryItem = 'ClubCookingItem' }\n"
    "ClubCombinationStyle = { price = 30, consumeTime = 2000, deliveryTime = 400, deliveryItem = 'ClubCombinationItem' }\n"
    "CongaStyle = { price = 8, consumeTime = 2000 }\n"
    "DaiquiriDragStyle = { price = 4, consumeTime = 1500 }\n"
    "SalsaStyle = { price = 0, consumeTime = 1000 }\n"
    "DaiquiriItemStyle = { image = 'ui/particles/sparkle.png', generatesService = 'Daiquiri' }\n"
    "CubaLibreItemStyle = { image = 'ui/particles/sparkle.png', generatesService = 'CubaLibre' }\n"
    "ClubCookingItemStyle = { image = 'ui/particles/sparkle.png', generatesService = 'ClubCooking' }\n"
    "ClubCombinationItemStyle = { image = 'ui/particles/sparkle.png', generatesService = 'ClubCombination' }\n"
    "SRTestGuestStyle = { speed = 240, initialPatience = 5, patienceReductionTime = 8, service = { 'Daiquiri' } }\n";

// --- the level ---

SR::ProgressRecord* SRStationTestLevel::fixtureProgress = nullptr;

// The base level handles the telegram first, then this switch overrides its result. Each case
// below reports the telegram handled, even when the payload holds no button. Other messages keep
// the base's result.
bool SRStationTestLevel::HandleMessage(const Telegram& telegram) {
  bool handled = SRTestLevel::HandleMessage(telegram);
  switch (telegram.message) {
    case SR::MSG_PANIC_BONUS_START:
      if (auto* button = telegram.payload.AsObject<SR::SRStationPanicButton>()) StartPanicBonus(*button);
      return true;
    case SR::MSG_PANIC_BONUS_OVER:
      if (auto* button = telegram.payload.AsObject<SR::SRStationPanicButton>()) EndPanicBonus(*button);
      return true;
    case SR::MSG_PANIC_COOLDOWN_OVER:
      EndPanicCooldown();
      return true;
    case SR::MSG_STATION_UPGRADE_BOUGHT:
    case SR::MSG_STAFF_UPGRADE_BOUGHT:
      // The payload is the price, which comes off the points; for example, 50 points and a
      // purchase of 20 leave 30.
      SetUpgradePoints(GetUpgradePoints() - static_cast<int>(telegram.payload.AsInteger()));
      return true;
    // A non-negative miniGameAnswerMs answers the event's sender after that delay with
    // miniGameScore. A negative value leaves the event waiting.
    case SR::MSG_RUN_EVENT_MINIGAME:
      if (miniGameAnswerMs >= 0)
        Send(miniGameAnswerMs, GetId(), telegram.sender, SR::MSG_EVENT_OVER, TelegramPayload::Integer(miniGameScore));
      return true;
    default:
      return handled;
  }
}

// Linear search over every trigger recorded by TutorialTrigger; duplicates are kept.
bool SRStationTestLevel::TutorialWasTold(int event) const {
  return std::find(tutorialEvents.begin(), tutorialEvents.end(), event) != tutorialEvents.end();
}

// --- the guest's states ---

namespace {

TMStation* StationOf(const SRTestGuest& guest) { return guest.GetCurrentStation(); }

// Delivers at once, with the guest as sender. A guest not on a level sends nothing.
void SendFrom(SRTestGuest& guest, Object::Id receiver, int message, TelegramPayload payload = {}) {
  if (guest.GetLevel()) guest.GetLevel()->Send(0, guest.GetId(), receiver, message, payload);
}

// The final state. On entry the guest releases its station and service and walks to the exit. On
// arrival it unregisters, drops all its states and vanishes.
class GuestLeaving : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestLeaving, State)
 protected:
  void OnEnter(SRTestGuest& guest) override {
    guest.ReleaseStationAndService();
    auto* level = static_cast<SR::SRLevel*>(guest.GetLevel());
    guest.WalkTo(level->GetExitPoint(guest), true);
  }
  void OnExecute(SRTestGuest& guest) override {
    guest.UpdateMovement();
    if (!guest.HasArrived()) return;
    guest.GetLevel()->UnregisterCustomer(guest.GetId());
    guest.GetMachine().ClearStates();
    KIV::Core::DisplayServices::Current().Vanish(guest);
  }
  // An invitation can still turn a leaving guest around. It passes false, so an old station is
  // told only if the guest is still incoming there.
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    return t.message == SR::MSG_EVENT_INVITATION && guest.AcceptInvitation(t, false);
  }
};

// Retries MoveOn every frame, because MoveOn stays in this state while no station is free.
class GuestPicking : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestPicking, State)
 protected:
  void OnExecute(SRTestGuest& guest) override { guest.MoveOn(); }
};

class GuestWalking;

class GuestConsuming : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestConsuming, State)
 protected:
  // Without a service, the guest goes straight back to picking. Otherwise the consume timer is the
  // style's consumeTime scaled by a service chair's multiplier; a Daiquiri's 1500 with multiplier
  // 1 fires MSG_CONSUME_DONE after 1500. The price is paid to the level at once.
  void OnEnter(SRTestGuest& guest) override {
    TMService* service = guest.GetCurrentService();
    if (!service) {
      guest.ChangeState<GuestPicking>();
      return;
    }
    service->SetConsuming(true);
    if (service->GetMood() > 1) guest.GainHeart();
    float multiplier = 1;
    TMStation* station = StationOf(guest);
    if (station && station->Is<SR::SRStationService>())
      multiplier = static_cast<SR::SRStationService*>(station)->GetConsumeTimeMultiplier();
    guest.GetLevel()->GetDispatcher().SendTimer(service->GetConsumeTime() * multiplier, guest.GetId(), SR::MSG_CONSUME_DONE);
    SendFrom(guest, guest.GetLevel()->GetId(), SR::MSG_SERVICE_PAID, TelegramPayload::Integer(service->GetPrice()));
    // served is what the tests poll to see that a delivery has finished.
    ++guest.served;
  }
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    if (t.message != SR::MSG_CONSUME_DONE) return false;
    // Clears the activity flag set on a drop area before the guest picks its next wish.
    guest.inActivity = false;
    guest.ChangeState<GuestPicking>();
    return true;
  }
};

class GuestWaitingDelivery : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestWaitingDelivery, State)
 protected:
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    if (t.message != SR::MSG_ITEM_DELIVERED) return false;
    guest.ChangeState<GuestConsuming>();
    return true;
  }
};

// Waiting with the patience running; out of patience, the guest leaves.
class GuestWaitingService : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestWaitingService, State)
 protected:
  // The patience multiplier adds the level's panic bonus and extra patience to the station's
  // multiplier, using 1 when there is no station. For example, bonuses of 0 and 0 at a station
  // with 1.5 give 1.5.
  void OnEnter(SRTestGuest& guest) override {
    guest.ResetPatienceTimer();
    guest.ShowService(true, true);
    auto* level = static_cast<SR::SRLevel*>(guest.GetLevel());
    TMStation* station = StationOf(guest);
    guest.SetPatienceTimeMultiplier(level->GetPanicPatienceBonus() + level->GetExtraPatience() +
                                    (station ? station->GetPatienceReductionTimeMultiplier() : 1.0f));
  }
  void OnExecute(SRTestGuest& guest) override {
    guest.RunPatienceCycle();
    // Out of hearts, the guest goes through Leave, which also tells its station.
    if (guest.GetHearts() == 0) guest.Leave();
  }
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    TMService* service = guest.GetCurrentService();
    switch (t.message) {
      case SR::MSG_ORDER_TAKEN:
        guest.ChangeState<GuestWaitingDelivery>();
        return true;
      case TM::MSG_COMMANDS_CANCELLED:
        // Cancelled commands mark the service unhandled again, so the guest can once more accept
        // an invitation.
        if (service) service->SetHandled(false);
        return true;
      case SR::MSG_EVENT_INVITATION:
        // A guest whose order is being handled turns invitations down.
        return !(service && service->IsHandled()) && guest.AcceptInvitation(t, true);
      default:
        return false;
    }
  }
};

// On a drop area: after a moment the guest is "dragged" onto it and does its activity.
class GuestWaitingDropArea : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestWaitingDropArea, State)
 protected:
  // The wait is measured from entry, so re-entering this state restarts it.
  void OnEnter(SRTestGuest& guest) override { guest.waitStart = guest.GetLevel()->Now(); }
  void OnExecute(SRTestGuest& guest) override {
    // Nothing happens until activityWaitMs (1500 by default) has passed since entry.
    if (guest.GetLevel()->Now() - guest.waitStart < guest.activityWaitMs) return;
    TMStation* station = StationOf(guest);
    // The place is released only when the station is a drop area.
    if (station && station->Is<SR::SRStationDropArea>())
      static_cast<SR::SRStationDropArea*>(station)->ReleasePlace(guest.GetId());
    guest.inActivity = true;
    guest.ChangeState<GuestConsuming>();
  }
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    return t.message == SR::MSG_EVENT_INVITATION && guest.AcceptInvitation(t, true);
  }
};

class GuestWaitingEvent : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestWaitingEvent, State)
 protected:
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    if (t.message != SR::MSG_EVENT_OVER) return false;
    guest.ChangeState<GuestLeaving>();
    return true;
  }
};

class GuestInQueue;

// In a queue (walking to its place or standing there): a free chair calls the first guest out.
bool QueueMessage(SRTestGuest& guest, const Telegram& t);

class GuestWalkingQueue : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestWalkingQueue, State)
 protected:
  void OnEnter(SRTestGuest& guest) override {
    // For a queue, the guest's service point is its own place in line. A queue advance re-enters
    // this state, so the walk is recomputed toward the new place.
    if (TMStation* queue = StationOf(guest)) guest.WalkTo(queue->GetServicePoint(guest.GetId()), false);
  }
  void OnExecute(SRTestGuest& guest) override;
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override { return QueueMessage(guest, t); }
};

class GuestInQueue : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestInQueue, State)
 protected:
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override { return QueueMessage(guest, t); }
};

void GuestWalkingQueue::OnExecute(SRTestGuest& guest) {
  guest.UpdateMovement();
  // On arrival the guest switches to standing in line; both queue states share QueueMessage.
  if (guest.HasArrived()) guest.ChangeState<GuestInQueue>();
}

class GuestWalking : public AgentState<SRTestGuest> {
  KIV_OBJECT_TYPE(GuestWalking, State)
 protected:
  // Without a station, the guest leaves.
  void OnEnter(SRTestGuest& guest) override {
    TMStation* station = StationOf(guest);
    if (!station) {
      guest.ChangeState<GuestLeaving>();
      return;
    }
    // The guest registers as incoming only if the station does not already count it incoming or
    // present, so re-entering does not add it twice.
    if (!station->IsIncoming(guest.GetId()) && !station->IsPresent(guest.GetId())) station->AddIncoming(guest.GetId());
    // A queue is approached at its reach point; any other station at the guest's own service
    // point.
    guest.WalkTo(station->IsQueue() ? station->GetReachPoint() : station->GetServicePoint(guest.GetId()), true);
  }
  void OnExecute(SRTestGuest& guest) override {
    TMStation* station = StationOf(guest);
    if (!station) {
      guest.ChangeState<GuestLeaving>();
      return;
    }
    // Once arrived, the state idles, so MSG_GUEST_AT_STATION goes out exactly once, on the frame
    // the movement reaches its target. The station answers with one of the telegrams handled
    // below.
    if (guest.HasArrived()) return;
    guest.UpdateMovement();
    if (guest.HasArrived()) SendFrom(guest, station->GetId(), SR::MSG_GUEST_AT_STATION);
  }
  bool OnMessage(SRTestGuest& guest, const Telegram& t) override {
    switch (t.message) {
      case SR::MSG_WAIT_FOR_SERVICE:
        guest.ChangeState<GuestWaitingService>();
        return true;
      case SR::MSG_WAIT_AT_DROP_AREA:
        guest.ChangeState<GuestWaitingDropArea>();
        return true;
      case SR::MSG_JOIN_QUEUE:
        guest.ChangeState<GuestWalkingQueue>();
        return true;
      case SR::MSG_WAIT_FOR_ACTIVITY:
        guest.ChangeState<GuestWaitingDropArea>();  // an activity row: the same wait, then the activity
        return true;
      case SR::MSG_WAIT_FOR_EVENT:
        guest.ChangeState<GuestWaitingEvent>();
        return true;
      case SR::MSG_EVENT_INVITATION:
        return guest.AcceptInvitation(t, false);
      default:
        return false;
    }
  }
};

bool QueueMessage(SRTestGuest& guest, const Telegram& t) {
  TMStation* queue = StationOf(guest);
  switch (t.message) {
    case SR::MSG_QUEUE_ADVANCE:
      guest.ChangeState<GuestWalkingQueue>();
      return true;
    // Every station-closed telegram is consumed. The guest leaves the queue only if its first wish
    // has a free station that is not a queue. It then picks that station and walks, or leaves when
    // no service can be picked.
    case SR::MSG_STATION_CLOSED: {
      // Only for a real station that is free now.
      TMStation* free = guest.GetLevel()->FindStationForService(guest.FirstWish());
      if (!free || free->IsQueue()) return true;
      if (queue) SendFrom(guest, queue->GetId(), SR::MSG_GUEST_LEAVES_STATION);
      guest.SetChangeStation(true);
      if (guest.PickNextService()) {
        guest.ChangeState<GuestWalking>();
      } else {
        guest.ChangeState<GuestLeaving>();
      }
      return true;
    }
    case SR::MSG_EVENT_INVITATION:
      return guest.AcceptInvitation(t, true);
    default:
      return false;
  }
}

}  // namespace

// --- the guest ---

void SRTestGuest::Start() {
  // A guest with no level records 0 as its spawn time.
  spawnedAt = GetLevel() ? GetLevel()->Now() : 0;
  ChangeState<GuestWalking>();
}

void SRTestGuest::OnServiceServesItself() { ChangeState<GuestPicking>(); }

// Declines unless the payload is an event activity, the sender is an event station, and the
// activity admits this guest's type, gender and age.
bool SRTestGuest::AcceptInvitation(const Telegram& telegram, bool leaveStation) {
  auto* activity = telegram.payload.AsObject<SR::SREventActivity>();
  auto* event = Object::FindAs<SR::SRStationEvent>(telegram.sender);
  if (!activity || !event || !activity->Accepts(GetScriptTypeName(), GetGender(), age)) return false;
  // A different current station is told the guest leaves, either when asked to or while the guest
  // is still only incoming, and it forgets the guest as incoming.
  if (TMStation* station = GetCurrentStation(); station && station != event) {
    if (leaveStation || station->IsIncoming(GetId())) SendFrom(*this, station->GetId(), SR::MSG_GUEST_LEAVES_STATION);
    station->RemoveIncoming(GetId());
  }
  // The activity's service becomes the first wish, and the guest walks to the event, confirming
  // with MSG_EVENT_ACCEPTED.
  PushFrontWish(activity->service);
  ReleaseStationAndService();
  SetCurrentStation(event);
  ChangeState<GuestWalking>();
  SendFrom(*this, event->GetId(), SR::MSG_EVENT_ACCEPTED);
  return true;
}

void SRTestGuest::MoveOn() {
  TMStation* previous = GetCurrentStation();
  // With no planned services left, the guest leaves.
  if (GetPlannedServices().empty()) {
    Leave();
    return;
  }
  if (!PickNextService()) return;  // no station free yet: asked again next frame
  // When PickNextService keeps the same station, the guest waits there again. A new station means
  // the old one gets a leave telegram first, then the guest walks.
  if (GetCurrentStation() != previous) {
    if (previous) SendFrom(*this, previous->GetId(), SR::MSG_GUEST_LEAVES_STATION);
    ChangeState<GuestWalking>();
  } else {
    ChangeState<GuestWaitingService>();
  }
}

void SRTestGuest::Leave() {
  // The station is told before GuestLeaving's entry releases it.
  if (TMStation* station = GetCurrentStation()) SendFrom(*this, station->GetId(), SR::MSG_GUEST_LEAVES_STATION);
  ChangeState<GuestLeaving>();
}

// --- the fixture ---

namespace {
// Factory the display registry calls to create a guest from its type name.
template <class T>
KIV::Core::DisplayObject* Make() {
  return new T();
}
}  // namespace

// Registers the level state and the SRTestGuest type so that level tables and styles can name
// them.
StationFixture::StationFixture() {
  Game().RegisterState("SRStationTestLevel", &KIV::Core::CreateStateOf<SRStationTestLevel>);
  KIV::Core::DisplayTypeRegistry::Instance().Register("SRTestGuest", &Make<SRTestGuest>, Game().Script());
}

// Clears the static pointer so a later level does not read the progress of a destroyed fixture.
StationFixture::~StationFixture() { SRStationTestLevel::fixtureProgress = nullptr; }

SRStationTestLevel& StationFixture::BuildStations(const std::string& globals, const std::string& children,
                                                  const std::string& extra, uint32_t seed) {
  // Must be set before building, because the SRStationTestLevel constructor reads fixtureProgress.
  SRStationTestLevel::fixtureProgress = &progress;
  std::string table = FixtureAgents::LevelTable(children, extra);
  // Swaps the 11-character quoted 'TestLevel' type for this level's type. If the table lacked it,
  // find would return npos and replace would throw std::out_of_range.
  table.replace(table.find("'TestLevel'"), 11, "'SRStationTestLevel'");
  // The shared styles come first, followed by the test's own globals.
  level_ = static_cast<SRStationTestLevel*>(BuildLevel(std::string(kCommonStyles) + globals, table, seed));
  return *level_;
}

void StationFixture::Send(Object::Id sender, Object::Id receiver, int message, TelegramPayload payload) {
  level_->Send(0, sender, receiver, message, payload);
}

void StationFixture::StartPlay() {
  // Iterates copies of the lists, so handlers that change the level's lists during play-start do
  // not disturb the loop. Every station is told before any employee.
  for (TMStation* station : std::vector<TMStation*>(level_->GetStations())) Send(0, station->GetId(), SR::MSG_PLAY_STARTS);
  for (auto* employee : std::vector<TM::TMEmployee*>(level_->GetEmployees())) Send(0, employee->GetId(), SR::MSG_PLAY_STARTS);
}

void StationFixture::OpenUpgradeScreen() {
  for (TMStation* station : std::vector<TMStation*>(level_->GetStations()))
    Send(0, station->GetId(), SR::MSG_UPGRADE_SCREEN_OPENS);
  for (auto* employee : std::vector<TM::TMEmployee*>(level_->GetEmployees()))
    Send(0, employee->GetId(), SR::MSG_UPGRADE_SCREEN_OPENS);
}

SRTestGuest* StationFixture::SpawnGuest(const std::string& type, Lanternkit::TPoint at) {
  // Creates the guest from the style named after the type plus "Style", such as SRTestGuestStyle,
  // on the game layer. Returns nullptr when nothing is made or the result is not an SRTestGuest.
  KIV::Core::DisplayObject* made = TM::CreateFromStyle(type, type + "Style", level_->GetGameLayer());
  if (!made || !made->Is<SRTestGuest>()) return nullptr;
  auto* guest = static_cast<SRTestGuest*>(made);
  guest->SetPosition(at);
  // Wishes are chosen and the first station picked before Start, because GuestWalking sends a
  // guest without a station straight to leaving. The clock is also set before Start.
  guest->ChooseServices();
  guest->PickNextService();
  guest->SetClock(&level_->GetClock());
  guest->Start();
  return guest;
}

}  // namespace StationTests
