// Every guest kind of the night club plays ten simulated minutes on a fixture level with chairs and
// their queue, a dance floor, a drag line and an event, served by a simple player; a watchdog checks
// that no guest stays in one state longer than its patience allows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMMessages.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRActivityStates.h"
#include "tests/sunreef/guests/GuestFixture.h"

namespace GuestTests {
namespace {

using namespace KIV::Sunreef;

// The 25 guest type names. Globals gives each one a style, and Waves walks the list twice, so each
// type spawns two times, 50 guests in all, and the test expects all 25 types to appear.
const char* const kClubGuests[] = {
    "ClubConventionGeek", "ClubNewlywedMale", "ClubNewlywedFemale", "ClubTexasTycoon", "ClubLocalLovebird",
    "ClubAmericasFormerTopModel", "ClubFemale2", "ClubJapaneseExecutive", "ClubFemale1", "ClubOldTimerMale",
    "ClubOldTimerFemale", "ClubJapaneseExecutiveBasic", "ClubFemale1Basic", "ClubOldTimerMaleBasic",
    "ClubOldTimerFemaleBasic", "ClubConventionGeekBasic", "ClubNewlywedMaleBasic", "ClubTexasTycoonBasic",
    "ClubAmericasFormerTopModelBasic", "ClubFemale2Basic", "ClubOldTimerFemaleTutorialServe",
    "ClubJapaneseExecutiveTutorialDrag", "ClubFemale1TutorialDrag", "ClubNewlywedMaleTutorialDrag",
    "ClubNewlywedFemaleTutorialDrag"};

// Each guest style uses this value as its patienceReductionTime, and the watchdog timeout is
// derived from it.
constexpr int kPatienceSeconds = 3;
// A waiting guest that is never served loses its five hearts in seven periods; nothing a guest does
// may take longer than that plus its longest activity.
constexpr int kWatchdogMs = 7 * kPatienceSeconds * 1000 + 20000;

// Builds the script globals: the service styles first, then one style per guest type. Each type
// gets the same speed and patience, and the same service list, grouped as drinks first and dances
// second.
std::string Globals() {
  std::string globals =
      "DaiquiriStyle = { price = 10, consumeTime = 1500 }\n"
      "MargaritaStyle = { price = 12, consumeTime = 1200 }\n"
      "DaiquiriDragStyle = { price = 4, nextService = 'Daiquiri' }\n"
      "SalsaStyle = { price = 0 }\n"
      "CongaStyle = { price = 20, consumeTime = 4000 }\n"
      "SquareDanceStyle = { price = 20, consumeTime = 3500 }\n"
      "TangoStyle = { price = 25, consumeTime = 4500 }\n";
  // i runs from 1 to 25, so ages run from 21 to 93 in steps of 3 and gender cycles 1, 2, 0. Only i
  // = 8 to 24, ages 42 to 90, fall inside the bar event's minAge 40 to maxAge 90 window.
  int i = 0;
  for (const char* type : kClubGuests) {
    ++i;
    globals += std::string(type) + "Style = { speed = 300, initialPatience = 5, patienceReductionTime = " +
               std::to_string(kPatienceSeconds) + ", age = " + std::to_string(18 + i * 3) +
               ", gender = " + std::to_string(i % 3) +
               ", service = { { 'Daiquiri', 'Margarita', 'DaiquiriDrag' }, { 'Conga', 'SquareDance', 'Tango' } } }\n";
  }
  return globals;
}

// Builds the level's stations as one comma-separated list: three one-seat queued chairs at x 150,
// 370 and 590, the queue named after the chair type, a four-place drag line for DaiquiriDrag, a
// six-guest dance floor for the three dances, and the 'bar' event station.
std::string Children() {
  std::string children;
  for (int i = 0; i < 3; ++i)
    children += "GuestChair{ name = 'chair" + std::to_string(i) + "', transformMatrix = { x = " +
                std::to_string(150 + i * 220) + ", y = 180 }, service = { 'Daiquiri', 'Margarita' }, capacity = 1,"
                " queued = true, image = 'ui/panels/dim.png' },";
  children +=
      "GuestQueue{ name = 'GuestChair', pos = { x = 80, y = 300 }, offset = { x = 25, y = 0 }, capacity = 8 },"
      "GuestLine{ name = 'dragline', transformMatrix = { x = 700, y = 320 }, service = { 'DaiquiriDrag' }, capacity = 4,"
      "  queueOffset = { x = 0, y = 25 } },"
      "GuestDropArea{ name = 'floor', transformMatrix = { x = 400, y = 580 }, capacity = 6, w = 400, h = 240,"
      "  service = { 'Conga', 'SquareDance', 'Tango' }, boundingCircles = { { x = 400, y = 460, w = 400, h = 240 } },"
      "  reachPoint = { x = 230, y = 0 }, queueOffset = { x = 22, y = 0 }, exitPositions = { { x = -260, y = 0 } } },"
      "GuestEventStation{ name = 'bar', transformMatrix = { x = 60, y = 80 },"
      "  activity = { name = 'SalsaNight', service = 'Salsa', minAge = 40, maxAge = 90 } },";
  return children;
}

// Ten waves of five guests, each wave 25 apart, spawned at the left or right location. The index
// (wave × 5 + k) % 25 covers all 25 types in waves 0 to 4 and repeats them in waves 5 to 9.
std::string Waves() {
  std::string waves = "customerFactory = { locations = { { x = 20, y = 420 }, { x = 780, y = 420 } }, customers = {";
  for (int wave = 0; wave < 10; ++wave) {
    waves += " { nextWave = 25, name = {";
    for (int k = 0; k < 5; ++k) waves += std::string(" '") + kClubGuests[(wave * 5 + k) % 25] + "',";
    waves += " } },";
  }
  return waves + " } }";
}

// Serves chairs, places dancers on free spots, drags the drag line onto free chairs, runs an event now
// and then: a player who never makes a mistake on purpose but is not fast either.
class Player {
 public:
  Player(GuestFixture& fixture, GuestLevel& level) : fixture_(fixture), level_(level) {}

  // Called once per frame after Frame(). Each live guest is checked against the time it entered
  // its current state, and only one action is taken per guest: orders and deliveries after more
  // than 800 ms, dance-floor placing and drag-line moves after more than 500 ms.
  void Act() {
    int now = level_.Now();
    for (TM::TMCustomer* customer : level_.LiveCustomers()) {
      auto* guest = static_cast<SRCustomer*>(customer);
      std::string state = guest->StateName();
      // seen_ and lastState_ are both keyed by guest id. since is reset whenever the state name
      // changes, so every delay counts from the moment the guest entered that state.
      int& since = seen_[guest->GetId()];
      if (state != lastState_[guest->GetId()]) {
        lastState_[guest->GetId()] = state;
        since = now;
      }
      if (state == "SRCustomerStateWaitingService" && now - since > 800) Tell(*guest, MSG_ORDER_TAKEN);
      else if (state == "SRCustomerStateWaitingDelivery" && now - since > 800) Tell(*guest, MSG_ITEM_DELIVERED);
      else if (state == "SRCustomerStateWaitingDropAreaService" && now - since > 500 && !placing_) StartPlacing(*guest);
      else if (state == "SRCustomerStateWaitingActivityService" && now - since > 500) DragToChair(*guest);
    }
    // The held guest is let go on the 46th call after the press, which gives the drag a visible
    // duration. placingFrames_ only counts while the guest still exists; once it is gone, placing_
    // is cleared so a new placement can start.
    if (SRCustomer* guest = KIV::Core::Object::FindAs<SRCustomer>(placing_); guest && ++placingFrames_ > 45) {
      level_.Send(0, guest->GetId(), guest->GetId(), TM::MSG_CHARACTER_RELEASED);
      placing_ = 0;
    } else if (!guest) {
      placing_ = 0;
    }
    // lastEvent_ starts at 0, so the first invitation goes out once the clock passes 45 s, and
    // again 45 s after each one. Between more than 15 s and 45 s after an invitation, the event is
    // ended as soon as someone is present.
    auto* bar = fixture_.Find<GuestEventStation>("bar");
    if (now - lastEvent_ > 45000) {
      lastEvent_ = now;
      bar->Invite();
    } else if (now - lastEvent_ > 15000 && !bar->GetPresent().empty()) {
      bar->End();
    }
  }

 private:
  void Tell(SRCustomer& guest, int message) { level_.Send(0, 0, guest.GetId(), message); }

  // Tries 15 spots row by row: y at 380, 460 and 540, and x at 260, 330, 400, 470 and 540. A spot
  // is taken when any guest on the floor with a placed marker is anchored less than 100 units
  // away. If every spot is taken, nothing happens and the guest is tried again on a later frame.
  void StartPlacing(SRCustomer& guest) {
    auto* floor = fixture_.Find<GuestDropArea>("floor");
    for (int y = 380; y <= 540; y += 80) {
      for (int x = 260; x <= 540; x += 70) {
        TPoint spot{static_cast<float>(x), static_cast<float>(y)};
        bool free = true;
        for (KIV::Core::Object::Id id : floor->GetPresent()) {
          auto* other = KIV::Core::Object::FindAs<SRCustomer>(id);
          if (other && other->HasPlacedMarker() &&
              std::hypot(other->GetAnchor().x - spot.x, other->GetAnchor().y - spot.y) < 100)
            free = false;
        }
        if (!free) continue;
        // The press comes before the move, as with a real drag. The release is sent later from
        // Act, so the guest is held across frames.
        level_.Send(0, guest.GetId(), guest.GetId(), TM::MSG_CHARACTER_PRESSED);
        guest.SetPosition(spot);
        placing_ = guest.GetId();
        placingFrames_ = 0;
        return;
      }
    }
  }

  // Drops the guest on the first available chair, chair0 to chair2, by pressing, moving and
  // releasing in the same frame. If no chair is free, the guest waits for a later call.
  void DragToChair(SRCustomer& guest) {
    for (int i = 0; i < 3; ++i) {
      auto* chair = fixture_.Find<GuestChair>("chair" + std::to_string(i));
      if (!chair->IsAvailable()) continue;
      level_.Send(0, guest.GetId(), guest.GetId(), TM::MSG_CHARACTER_PRESSED);
      // The chair's bounds are taken with its parent's world draw spec, so the centre is in the
      // same world coordinates that SetPosition is given.
      KIV::Core::TEdgeRect box = chair->GetBounds(chair->GetParent()->WorldDrawSpec());
      guest.SetPosition({(box.left + box.right) / 2.0f, (box.top + box.bottom) / 2.0f});
      level_.Send(0, guest.GetId(), guest.GetId(), TM::MSG_CHARACTER_RELEASED);
      return;
    }
  }

  GuestFixture& fixture_;
  GuestLevel& level_;
  // For each guest id, the level time at which its current state was first seen.
  std::map<KIV::Core::Object::Id, int> seen_;
  std::map<KIV::Core::Object::Id, std::string> lastState_;
  // Id of the guest being dragged onto the floor; 0 while nobody is held.
  KIV::Core::Object::Id placing_ = 0;
  int placingFrames_ = 0;
  int lastEvent_ = 0;
};

class SoakTest : public GuestFixture {};

// Each frame runs the level, then the player, then the watchdog over every live guest.
TEST_F(SoakTest, EveryClubGuestKindPlaysTenMinutesAndNobodyIsStuck) {
  Build(Globals(), Children(), Waves(), 42);
  level->GetCustomerFactory().Start(500);
  Player player(*this, *level);
  std::map<Object::Id, std::pair<std::string, int>> entered;  // guest: state, since
  std::vector<std::string> stuck;
  std::set<std::string> statesSeen;
  int spawnedTypes = 0;
  std::set<std::string> types;
  // 10 × 60 × 1000 / 16 = 37 500 frames, ten minutes if each frame is 16 ms.
  for (int frame = 0; frame < 10 * 60 * 1000 / 16; ++frame) {
    Frame();
    player.Act();
    int now = level->Now();
    for (TM::TMCustomer* guest : level->LiveCustomers()) {
      types.insert(guest->GetScriptTypeName());
      std::string state = guest->StateName();
      statesSeen.insert(state);
      // A guest seen for the first time starts with its current state and the current time, so the
      // check below has nothing to compare yet.
      auto [found, fresh] = entered.try_emplace(guest->GetId(), state, now);
      auto& [last, since] = found->second;
      if (state != last) {
        last = state;
        since = now;
      } else if (now - since > kWatchdogMs && stuck.size() < 10) {
        stuck.push_back(guest->GetScriptTypeName() + " in '" + state + "' at " + std::to_string(now) + " wish " +
                        guest->FirstWish());
        since = now;
      }
    }
  }
  spawnedTypes = static_cast<int>(types.size());
  for (const std::string& s : stuck) ADD_FAILURE() << s;
  EXPECT_GT(Find<GuestEventStation>("bar")->accepted, 0);
  EXPECT_EQ(spawnedTypes, 25);
  EXPECT_TRUE(level->NoFurtherGuests());
  // Guests that have gone plus guests still present must add up to the 50 spawned by Waves, so
  // none went missing.
  EXPECT_EQ(level->Received(MSG_GUEST_GONE).size() + level->LiveCustomers().size(), 50u);
  EXPECT_GE(level->Received(MSG_GUEST_GONE).size(), 45u) << "nearly everybody has had their visit";
  // Each of these states must have been reached at least once: the chair queue, all three dances,
  // the drag line and the event.
  for (const char* state : {"SRCustomerStateWaitingInQueue", "SRCustomerStateCongaDancing",
                            "SRCustomerStateSquareDancing", "SRCustomerStateTangoDancing",
                            "SRCustomerStateWaitingActivityService", "SRCustomerStateWaitingEvent"})
    EXPECT_TRUE(statesSeen.count(state)) << state;
}

}  // namespace
}  // namespace GuestTests
