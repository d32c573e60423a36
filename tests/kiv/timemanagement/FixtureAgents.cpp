/*
 * Gives the fixture agents their behaviour through states and message handlers. The level runs
 * LevelPlaying, which steps the simulation every frame. A guest walks to its station, possibly
 * waiting in a queue, is seated by a chair that answers kGuestAtStation with kWaitForService, and
 * then waits. The waiter's kItemDelivered moves it to consuming, after which it walks on to its
 * next wish or leaves. Waiters switch between WaiterIdle and WaiterWalking and serve the first
 * waiting guest at each command's station. The file also registers the display types and writes
 * the script text for a busy level.
 */
#include "FixtureAgents.h"

#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/AgentState.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMStationQueue.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {

using KIV::Core::AgentState;
using KIV::Core::Telegram;
using KIV::Core::TelegramPayload;
namespace TM = KIV::TimeManagement;

namespace {

// Private telegram ids passed between the guest states, TestChair and the waiters; a sender and
// its receiver here use the same constant, so changing one changes both ends.
constexpr int kGuestAtStation = 1003;
constexpr int kWaitForService = 1007;
constexpr int kItemDelivered = 1010;
constexpr int kConsumeDone = 1011;
constexpr int kGuestLeavesStation = 1012;

// --- level ---

class LevelPlaying : public AgentState<TestLevel> {
  KIV_OBJECT_TYPE(LevelPlaying, State)
 protected:
  // TestLevel::Execute installs this state when the level machine is empty, so the simulation is
  // stepped once per executed frame from the first frame on.
  void OnExecute(TestLevel& level) override { level.StepSimulation(); }
};

// --- guest ---

class GuestLeaving : public AgentState<TestGuest> {
  KIV_OBJECT_TYPE(GuestLeaving, State)
 protected:
  // Releasing the station and service comes before the walk, so the seat frees up while the guest
  // is still on its way out; the cast assumes the guest's level is a TestLevel.
  void OnEnter(TestGuest& guest) override {
    guest.ReleaseStationAndService();
    guest.WalkTo(static_cast<TestLevel*>(guest.GetLevel())->exit, true);
  }
  void OnExecute(TestGuest& guest) override {
    guest.UpdateMovement();
    // Only on arrival at the exit is the guest counted as gone, unregistered, stripped of its
    // states and then vanished from the display.
    if (!guest.HasArrived()) return;
    auto* level = static_cast<TestLevel*>(guest.GetLevel());
    ++level->guestsGone;
    level->UnregisterCustomer(guest.GetId());
    guest.GetMachine().ClearStates();
    KIV::Core::DisplayServices::Current().Vanish(guest);
  }
};

// Forward declaration, because GuestQueued and GuestConsuming switch to GuestWalking, which is
// defined further down.
class GuestWalking;

class GuestQueued : public AgentState<TestGuest> {
  KIV_OBJECT_TYPE(GuestQueued, State)
 protected:
  // Each frame the queued guest keeps moving toward its slot and asks the level where its first
  // wish can be served. It moves on only when the answer is a real station and not a queue; it
  // then gives up its queue slot, flags the station change and walks once PickNextService
  // succeeds.
  void OnExecute(TestGuest& guest) override {
    guest.UpdateMovement();
    TMStation* queue = guest.GetCurrentStation();
    TMStation* free = guest.GetLevel()->FindStationForService(guest.FirstWish());
    if (!free || free->IsQueue()) return;
    if (queue) queue->Leave(guest.GetId());
    guest.SetChangeStation(true);
    if (guest.PickNextService()) guest.ChangeState<GuestWalking>();
  }
};

class GuestConsuming : public AgentState<TestGuest> {
  KIV_OBJECT_TYPE(GuestConsuming, State)
 protected:
  // With no service the done timer is sent with delay 0, so the guest still gets kConsumeDone and
  // moves on; the heart is gained at the start of consuming.
  void OnEnter(TestGuest& guest) override {
    TM::TMService* service = guest.GetCurrentService();
    if (service) service->SetConsuming(true);
    guest.GainHeart();
    guest.GetLevel()->GetDispatcher().SendTimer(service ? service->GetConsumeTime() : 0, guest.GetId(), kConsumeDone);
  }
  // Only kConsumeDone is handled here. The price is credited before the station and service are
  // released, because releasing clears the current service the price is read from.
  bool OnMessage(TestGuest& guest, const Telegram& t) override {
    if (t.message != kConsumeDone) return false;
    TM::TMService* service = guest.GetCurrentService();
    if (service) guest.GetLevel()->AddMoney(static_cast<unsigned>(service->GetPrice()));
    if (TMStation* station = guest.GetCurrentStation()) station->Leave(guest.GetId());
    guest.ReleaseStationAndService();
    // The emptiness check stops PickNextService from running with no wishes left; such a guest
    // leaves.
    if (!guest.GetPlannedServices().empty() && guest.PickNextService()) {
      guest.ChangeState<GuestWalking>();
    } else {
      guest.ChangeState<GuestLeaving>();
    }
    return true;
  }
};

class GuestWaiting : public AgentState<TestGuest> {
  KIV_OBJECT_TYPE(GuestWaiting, State)
 protected:
  // Restarting the patience timer here means the time spent walking or queued does not count
  // against the guest.
  void OnEnter(TestGuest& guest) override {
    guest.ResetPatienceTimer();
    guest.ShowService(true, true);
  }
  // Patience runs every frame until the hearts reach zero; the guest is then counted as lost,
  // gives up its station and leaves without being served.
  void OnExecute(TestGuest& guest) override {
    guest.RunPatienceCycle();
    if (guest.GetHearts() > 0) return;
    ++static_cast<TestLevel*>(guest.GetLevel())->guestsLost;
    if (TMStation* station = guest.GetCurrentStation()) station->Leave(guest.GetId());
    guest.ChangeState<GuestLeaving>();
  }
  // The waiter sends kItemDelivered only to guests for which Waiting() is true, which holds just
  // in this state.
  bool OnMessage(TestGuest& guest, const Telegram& t) override {
    if (t.message != kItemDelivered) return false;
    guest.ChangeState<GuestConsuming>();
    return true;
  }
};

class GuestWalking : public AgentState<TestGuest> {
  KIV_OBJECT_TYPE(GuestWalking, State)
 protected:
  // The guest registers as incoming at once, so the station counts it as taken while it walks. A
  // queue is approached at its reach point, a real station at the guest's own service point.
  void OnEnter(TestGuest& guest) override {
    TMStation* station = guest.GetCurrentStation();
    if (!station) {
      guest.ChangeState<GuestLeaving>();
      return;
    }
    station->AddIncoming(guest.GetId());
    guest.WalkTo(station->IsQueue() ? station->GetReachPoint() : station->GetServicePoint(guest.GetId()), true);
  }
  void OnExecute(TestGuest& guest) override {
    guest.UpdateMovement();
    if (!guest.HasArrived()) return;
    TMStation* station = guest.GetCurrentStation();
    if (!station) {
      guest.ChangeState<GuestLeaving>();
      return;
    }
    // At a queue the guest takes a slot, walks on to that slot's point and waits in GuestQueued
    // for a free station.
    if (station->IsQueue()) {
      station->Arrive(guest.GetId());
      guest.WalkTo(station->GetServicePoint(guest.GetId()), false);
      guest.ChangeState<GuestQueued>();
      return;
    }
    // The arrival telegram is sent again on every frame after arrival until the chair's
    // kWaitForService reply moves the guest into GuestWaiting.
    guest.GetLevel()->Send(0, guest.GetId(), station->GetId(), kGuestAtStation);
  }
  bool OnMessage(TestGuest& guest, const Telegram& t) override {
    if (t.message != kWaitForService) return false;
    guest.ChangeState<GuestWaiting>();
    return true;
  }
};

// --- waiter ---

class WaiterWalking;

class WaiterIdle : public AgentState<TestWaiter> {
  KIV_OBJECT_TYPE(WaiterIdle, State)
 protected:
  // Commands come first; only an idle waiter with none left asks the level to retry clicks that
  // could not get a waiter yet.
  void OnExecute(TestWaiter& waiter) override {
    if (TMStation* next = waiter.PopNextCommand()) {
      waiter.WalkTo(next->GetReachPoint(), true);
      waiter.ChangeState<WaiterWalking>();
      return;
    }
    waiter.GetLevel()->RetryPendingClicks();
  }
};

class WaiterWalking : public AgentState<TestWaiter> {
  KIV_OBJECT_TYPE(WaiterWalking, State)
 protected:
  // On arrival the waiter delivers to at most one waiting guest, the first in the station's
  // present list, and then removes its marker. With or without a station it drops the command and
  // goes idle.
  void OnExecute(TestWaiter& waiter) override {
    waiter.UpdateMovement();
    if (!waiter.HasArrived()) return;
    TMStation* station = waiter.GetCurrentCommand();
    if (station) {
      for (Object::Id id : station->GetPresent()) {
        auto* guest = Object::FindAs<TestGuest>(id);
        if (!guest || !guest->Waiting()) continue;
        waiter.GetLevel()->Send(0, waiter.GetId(), id, kItemDelivered);
        ++waiter.served;
        break;
      }
      waiter.GetLevel()->RemoveMarker(*station, &waiter);
    }
    waiter.ClearCurrentCommand();
    waiter.ChangeState<WaiterIdle>();
  }
};

// Factory handed to the display type registry; each call returns a new T through the DisplayObject
// base.
template <class T>
KIV::Core::DisplayObject* Make() {
  return new T();
}

}  // namespace

// --- level ---

void TestLevel::Execute(Object* owner) {
  // The level machine starts empty, so the first Execute puts it into the shared LevelPlaying
  // state before the base class runs.
  if (!GetLevelMachine().GetCurrentState()) GetLevelMachine().ChangeState(KIV::Core::StateRegistry::Shared<LevelPlaying>());
  TMLevel::Execute(owner);
}

// Filters the recorded telegrams by message and keeps their order; for received
// {(5,1),(7,2),(5,3)}, Received(5) gives {1,3}.
std::vector<int64_t> TestLevel::Received(int message) const {
  std::vector<int64_t> out;
  for (const auto& [id, payload] : received)
    if (id == message) out.push_back(payload);
  return out;
}

// Every telegram is recorded before the base class handles it, and the latest won or lost message
// overwrites lastGoalMessage.
bool TestLevel::HandleMessage(const Telegram& telegram) {
  received.emplace_back(telegram.message, telegram.payload.AsInteger());
  if (telegram.message == TM::MSG_LEVEL_WON || telegram.message == TM::MSG_LEVEL_LOST) lastGoalMessage = telegram.message;
  return TMLevel::HandleMessage(telegram);
}

// --- chair ---

TestChair::TestChair() = default;

// The base station reads its keys first; "image" defaults to an empty string.
void TestChair::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMStation::InitFromTable(style);
  SetImage(style.GetString("image", ""));
}

// The message is recorded before it is handled, including the ones passed on to the base station.
bool TestChair::HandleMessage(const Telegram& t) {
  received.push_back(t.message);
  switch (t.message) {
    // A click is always reported as handled, but it only counts and asks the level for a command
    // while the chair can accept one and has a level.
    case TM::MSG_STATION_CLICKED:
      if (CanAcceptCommand() && level_) {
        ++clicks;
        level_->Send(0, GetId(), level_->GetId(), TM::MSG_REQUEST_COMMAND);
      }
      return true;
    case TM::MSG_EMPLOYEE_CHOSEN:
      // The chosen employee comes as the telegram's object payload and gets this chair as its next
      // command.
      if (auto* employee = t.payload.AsObject<TMEmployee>()) employee->AddCommand(*this);
      return true;
    // Seats the sender and replies kWaitForService, which moves the guest from GuestWalking to
    // GuestWaiting.
    case kGuestAtStation:
      Arrive(t.sender);
      if (level_) level_->Send(0, GetId(), t.sender, kWaitForService);
      return true;
    case kGuestLeavesStation:
      Leave(t.sender);
      return true;
    default:
      return TMStation::HandleMessage(t);
  }
}

// --- waiter ---

TestWaiter::TestWaiter() = default;

// A waiter whose machine has no state is put into WaiterIdle before the employee base updates.
void TestWaiter::Update() {
  if (!GetMachine().GetCurrentState()) ChangeState<WaiterIdle>();
  TMEmployee::Update();
}

// --- guest ---

void TestGuest::Start() { ChangeState<GuestWalking>(); }

bool TestGuest::HandleMessage(const Telegram& t) { return TMCustomer::HandleMessage(t); }

// The waiters and ClickForWaitingGuests use this to find guests that are ready to be served.
bool TestGuest::Waiting() const { return IsInState<GuestWaiting>(); }

// Without a current game the types are registered with a null script and the TestLevel state is
// not registered at all. "LostGuest" makes the same class as "TestGuest", and "Drink" and "Juice"
// both make TMService, so only their styles tell them apart.
void RegisterFixtureTypes() {
  auto& registry = KIV::Core::DisplayTypeRegistry::Instance();
  KIV::Core::Game* game = KIV::Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  registry.Register("TestChair", &Make<TestChair>, script);
  registry.Register("TestQueue", &Make<TM::TMStationQueue>, script);
  registry.Register("TestWaiter", &Make<TestWaiter>, script);
  registry.Register("TestGuest", &Make<TestGuest>, script);
  registry.Register("LostGuest", &Make<TestGuest>, script);
  registry.Register("Drink", &Make<TM::TMService>, script);
  registry.Register("Juice", &Make<TM::TMService>, script);
  registry.Register("DrinkItem", &Make<TM::TMItem>, script);
  if (game) game->RegisterState("TestLevel", &KIV::Core::CreateStateOf<TestLevel>);
}

}  // namespace FixtureAgents

namespace FixtureAgents {

// Juice takes three fifths of consumeMs in integer arithmetic, so 1500 gives 900. Chairs sit six
// to a row, 100 apart, with rows 140 apart: chair 7 has i%6=1 and i/6=1, so it stands at (220,
// 320).
BusyLevel MakeBusyLevel(int chairs, int waiters, int guests, int consumeMs, int patienceSeconds) {
  BusyLevel level;
  level.globals =
      "DrinkStyle = { price = 10, consumeTime = " + std::to_string(consumeMs) + " }"
      "JuiceStyle = { price = 7, consumeTime = " + std::to_string(consumeMs * 3 / 5) + ", patienceMultiplier = 1.5 }"
      "TestGuestStyle = { speed = 120, initialPatience = 5, patienceReductionTime = " + std::to_string(patienceSeconds) + ","
      "  service = { { 'Drink', 'Juice' }, { 'Juice', 'Drink' } } }";
  std::string children;
  for (int i = 0; i < chairs; ++i) {
    int x = 120 + (i % 6) * 100, y = 180 + (i / 6) * 140;
    children += "TestChair{ name = 'chair" + std::to_string(i) + "', transformMatrix = { x = " + std::to_string(x) +
                ", y = " + std::to_string(y) + " }, service = { 'Drink', 'Juice' }, capacity = 1, queued = true," +
                " maxCommands = 3, reachPoint = { x = 0, y = 30 }, markPoint = { x = 0, y = -50 } },";
  }
  // The queue is named after the chair type, which is how queued chairs find it.
  children += "TestQueue{ name = 'TestChair', pos = { x = 60, y = 560 }, offset = { x = 24, y = 0 }, capacity = 12 },";
  for (int i = 0; i < waiters; ++i) {
    children += "TestWaiter{ name = 'waiter" + std::to_string(i) + "', transformMatrix = { x = " +
                std::to_string(100 + i * 60) + ", y = 100 }, speed = 160, maxItems = 2, code = " + std::to_string(i) +
                " },";
  }
  std::string waves = "{";
  // Guests come in waves of up to three, so 7 guests make waves of 3, 3 and 1, each with nextWave
  // = 2.
  for (int placed = 0; placed < guests;) {
    int size = std::min(3, guests - placed);
    waves += " { name = {";
    for (int k = 0; k < size; ++k) waves += " 'TestGuest',";
    waves += " }, nextWave = 2 },";
    placed += size;
  }
  waves += " }";
  level.table = LevelTable(children, "customerFactory = { locations = { { x = 20, y = 300 }, { x = 780, y = 300 } }, customers = " +
                                         waves + " }, goals = { { type = 69 } }");
  return level;
}

// Queues and stations that already have a command are skipped, and a station gets at most one
// click however many guests wait there; the click is sent with sender 0.
void ClickForWaitingGuests(TMLevel& level) {
  for (TMStation* station : level.GetStations()) {
    if (station->IsQueue() || station->GetCommandCount() > 0) continue;
    for (Object::Id id : station->GetPresent()) {
      auto* guest = Object::FindAs<TestGuest>(id);
      if (!guest || !guest->Waiting()) continue;
      level.Send(0, 0, station->GetId(), TM::MSG_STATION_CLICKED);
      break;
    }
  }
}

}  // namespace FixtureAgents
