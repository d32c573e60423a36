// Drop areas (the area's shape, places, exits) and event stands (meter, invitations, waiting for the
// guests, the mini-game and its time limit).
#include <gtest/gtest.h>

#include "kiv/core/display/DisplayServices.h"
#include "kiv/timemanagement/TMMessages.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRStationDropArea.h"
#include "sunreef/stations/SRStationEvent.h"
#include "sunreef/stations/SRStationEventStates.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;
using Lanternkit::TPoint;

// Every drop-area test gets the same two areas, both at (400, 300) and already in play: a plain
// 'pool', and a 'sea' with places, exits and three bounding ellipses.
class DropAreaTest : public StationFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    // The sea holds three guests. queuePositions gives the first place its own offset (5, 5) and
    // marks the second 'none', and the exits lie 1, 2 and 3 pixels right of the area's position.
    BuildStations("",
                  "Pool{ name = 'pool', transformMatrix = { x = 400, y = 300 }, w = 200, h = 100 },"
                  "Sea{ name = 'sea', transformMatrix = { x = 400, y = 300 }, w = 200, h = 100, capacity = 3,"
                  " reachPoint = { x = 0, y = 10 }, queueOffset = { x = 20, y = 0 },"
                  " queuePositions = { { x = 5, y = 5 }, 'none' },"
                  " exitPositions = { { x = 1, y = 0 }, { x = 2, y = 0 }, { x = 3, y = 0 } },"
                  " boundingCircles = { { x = 400, y = 260, w = 160, h = 60 }, { x = 400, y = 320, w = 100, h = 100 },"
                  "                     { x = 310, y = 210, w = 40, h = 0 } } },");
    StartPlay();
  }
  SRStationDropArea* sea() { return Find<SRStationDropArea>("sea"); }
};

TEST_F(DropAreaTest, APointIsOnTheAreaInsideAnEllipseAndInsideTheBox) {
  // Each case pairs a point with whether the sea should report it as lying on the area.
  struct Case {
    TPoint point;
    bool hit;
  } cases[] = {
      {{400, 260}, true},   // the first ellipse's centre
      {{470, 260}, true},   // within its horizontal radius
      {{490, 260}, false},  // beyond it
      {{480, 295}, false},  // within the box, outside both ellipses
      {{400, 320}, false},  // inside the second ellipse but below the box
      {{310, 210}, false},  // a flat ellipse covers nothing (and divides by nothing)
  };
  // The cases imply that w and h are full ellipse sizes. The first ellipse reaches 80 pixels
  // either side of x = 400, so 470 (70 away) hits and 490 (90 away) misses. The box of 200 × 100
  // does not reach y = 320, although the second ellipse does.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(sea()->ContainsPoint(c.point), c.hit);
    // HitTest with an identity draw spec and full alpha 255 must agree with ContainsPoint in every
    // case.
    EXPECT_EQ(sea()->HitTest(c.point, KIV::Core::IdentityDrawSpec(), 255), c.hit);
  }
  EXPECT_FALSE(Find<SRStationDropArea>("pool")->ContainsPoint({400, 260}));  // an area without ellipses
}

TEST_F(DropAreaTest, ExitsComeInTurnAndAnAreaWithoutExitsUsesItsReachPoint) {
  std::vector<float> xs;
  // Subtracting the area's x of 400 leaves just the exit offset. The first call already yields the
  // second exit (2), then 3, then it wraps to 1 and 2 again, so the turn advances before an exit
  // is read.
  for (int i = 0; i < 4; ++i) xs.push_back(sea()->NextExitPoint().x - 400);
  EXPECT_EQ(xs, (std::vector<float>{2, 3, 1, 2}));
  // The pool sets neither exits nor a reachPoint, and the point it returns equals its own position
  // (400, 300).
  TPoint reach = Find<SRStationDropArea>("pool")->NextExitPoint();
  EXPECT_FLOAT_EQ(reach.x, 400);
  EXPECT_FLOAT_EQ(reach.y, 300);
}

TEST_F(DropAreaTest, PlacesFollowTheirPositionsAndADroppedGuestLeavesOnce) {
  const Object::Id a = 501, b = 502, c = 503;
  for (Object::Id guest : {a, b, c}) sea()->AddIncoming(guest);
  // Place x values are derived as follows. a uses its queuePosition: 400 + 5 = 405. b is 'none',
  // so it gets the queueOffset times its place index: 400 + 1 × 20 = 420. c has no entry: 400 + 2
  // × 20 = 440.
  EXPECT_FLOAT_EQ(sea()->GetServicePoint(a).x, 405);  // its own position
  EXPECT_FLOAT_EQ(sea()->GetServicePoint(b).x, 420);  // no position given: the offset
  EXPECT_FLOAT_EQ(sea()->GetServicePoint(c).x, 440);
  // Three incoming guests fill capacity = 3, so the sea is no longer available even though none of
  // them has arrived yet.
  EXPECT_FALSE(sea()->IsAvailable());
  // Two guests arrive and the third's incoming place is withdrawn, which leaves two assigned.
  for (Object::Id guest : {a, b}) Send(guest, sea()->GetId(), MSG_GUEST_AT_STATION);
  sea()->RemoveIncoming(c);
  ASSERT_EQ(sea()->GetAssignedCount(), 2);

  sea()->ReleasePlace(a);  // dropped onto the area: its place is free, it is still there
  EXPECT_EQ(sea()->GetAssignedCount(), 1);
  EXPECT_TRUE(sea()->IsPresent(a));
  // a's place was already released, so its leaving must not lower the count a second time. Only
  // b's leaving brings the count to 0 and makes the area available again.
  Send(a, sea()->GetId(), MSG_GUEST_LEAVES_STATION);
  EXPECT_EQ(sea()->GetAssignedCount(), 1);
  Send(b, sea()->GetId(), MSG_GUEST_LEAVES_STATION);
  EXPECT_EQ(sea()->GetAssignedCount(), 0);
  EXPECT_TRUE(sea()->IsAvailable());
}

// --- events ---

const char* const kEventGuests =
    "DanceFloorStyle = {} SRTestGuestStyle = { speed = 400, initialPatience = 5, patienceReductionTime = 60,"
    " service = { 'Conga' } }";

// Builds a bar whose meter target is activeMoney and grows by activeMultiplier 1.5 after each
// event. Its one activity, index 0, is offered to guests of the given customer type, and at most
// two acceptances are taken. It also builds a five-place dance floor where the tests gather their
// guests.
std::string Bar(int activeMoney, const std::string& customer) {
  return "Bar{ name = 'bar', transformMatrix = { x = 600, y = 200 }, activeMoney = " + std::to_string(activeMoney) +
         ", activeMultiplier = 1.5, maxBroadcasts = 2, eventArea = { -40, 0, 40, 20 },"
         " activity = { { name = 'Salsa', service = 'Salsa', customer = '" + customer + "', gameScript = 'salsa' } } },"
         "DanceFloor{ name = 'floor', transformMatrix = { x = 200, y = 300 }, service = { 'Conga' }, capacity = 5,"
         " queueOffset = { x = 30, y = 0 } },";
}

class EventTest : public StationFixture, public ::testing::Test {
 protected:
  SRStationEvent* bar() { return Find<SRStationEvent>("bar"); }
  // Pay sends the amount as the integer payload of MSG_EVENT_METER_AMOUNT. StartSalsa selects
  // activity index 0, the only one that Bar() defines.
  void Pay(int amount) { Send(0, bar()->GetId(), MSG_EVENT_METER_AMOUNT, KIV::Core::TelegramPayload::Integer(amount)); }
  void StartSalsa() { Send(0, bar()->GetId(), MSG_EVENT_START_ACTIVITY, KIV::Core::TelegramPayload::Integer(0)); }
  // Spawns count guests at (100, 300) and runs until the floor lists that many as present.
  // RunFor's result is not checked here, so the callers' later assertions are what catch guests
  // that never arrived.
  std::vector<SRTestGuest*> GuestsOnTheFloor(int count) {
    std::vector<SRTestGuest*> guests;
    for (int i = 0; i < count; ++i) {
      guests.push_back(SpawnGuest("SRTestGuest", {100, 300}));
      // An activityWaitMs of 1,000,000 ms is far longer than any run in these tests.
      guests.back()->activityWaitMs = 1000000;
    }
    auto* floor = Find<SRStationDropArea>("floor");
    RunFor([&] { return static_cast<int>(floor->GetPresent().size()) == count; });
    return guests;
  }
};

TEST_F(EventTest, AFullMeterInvitesGuestsWaitsForThemAndAsksForTheMiniGame) {
  BuildStations(kEventGuests, Bar(100, "SRTestGuest"));
  StartPlay();
  std::vector<SRTestGuest*> guests = GuestsOnTheFloor(5);
  ASSERT_TRUE(bar()->IsInState<SRStationEventStateNormal>());
  EXPECT_EQ(bar()->GetAnimation(), "Level_0");
  // With a target of 100, paying 60 shows Level_1. The next 70 brings the meter to 130, over the
  // target, so the stand becomes ready.
  Pay(60);
  EXPECT_EQ(bar()->GetAnimation(), "Level_1");
  Pay(70);
  ASSERT_TRUE(bar()->IsInState<SRStationEventStateReady>());
  Send(0, bar()->GetId(), TM::MSG_STATION_CLICKED);
  EXPECT_EQ(Level().Received(MSG_EVENT_READY_CLICKED).size(), 1u);

  StartSalsa();
  ASSERT_TRUE(bar()->IsInState<SRStationEventStateWaitingCustomers>());
  EXPECT_EQ(bar()->GetAnimation(), "Broadcasting");
  EXPECT_EQ(bar()->GetAcceptedCount(), 2);  // invitations stop at the second acceptance
  EXPECT_EQ(Level().Received(MSG_EVENT_INVITATION).size(), 1u);
  EXPECT_EQ(bar()->GetMeter(), 30);  // what was paid beyond the target counts for the next event
  // Starting the event raises the target to 100 × 1.5 = 150.
  EXPECT_EQ(bar()->GetMeterTarget(), 150);
  EXPECT_TRUE(Level().TutorialWasTold(18));

  // Both accepted guests walk to the bar. Once both have reached it, the stand suspends and asks
  // the level once for the mini-game.
  ASSERT_TRUE(RunFor([&] { return bar()->IsInState<SRStationEventStateSuspended>(); }));
  EXPECT_EQ(Level().Received(MSG_GUEST_REACHED_EVENT).size(), 2u);
  EXPECT_EQ(Level().Received(MSG_RUN_EVENT_MINIGAME).size(), 1u);
  EXPECT_EQ(bar()->GetPresent().size(), 2u);
  EXPECT_TRUE(Level().TutorialWasTold(19));
  // eventArea spans x −40 to 40 around the bar's x of 600, so every present guest stands between
  // 560 and 640. The upper bound allows one pixel more.
  for (const auto& point : bar()->GetPresent()) {
    TPoint at = Object::FindAs<SRTestGuest>(point)->GetPosition();
    EXPECT_GE(at.x, 560);
    EXPECT_LE(at.x, 641);
  }

  // The level's mini-game answers with its points: the guests leave, the level hears the score.
  ASSERT_TRUE(RunFor([&] { return bar()->IsInState<SRStationEventStateNormal>(); }));
  // MSG_EVENT_OVER carries the score that the test level answered with, and afterwards the stand
  // holds no guests and no places.
  EXPECT_EQ(Level().Received(MSG_EVENT_OVER), std::vector<int64_t>{Level().miniGameScore});
  EXPECT_TRUE(bar()->GetPresent().empty());
  EXPECT_EQ(bar()->GetAssignedCount(), 0);
}

TEST_F(EventTest, AnEventNobodyAcceptsAsksForTheMiniGameAtOnceAndTheTargetGrows) {
  // The customer 'Nobody' matches no spawned guest type, so no invitation is accepted.
  BuildStations(kEventGuests, Bar(100, "Nobody"));
  StartPlay();
  GuestsOnTheFloor(2);
  // Each round pays exactly the current target, which grows 100 → 150 → 225, each 1.5 times the
  // last. With no acceptances, a single Frame takes the stand from waiting to suspended.
  for (int target : {100, 150, 225}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(bar()->GetMeterTarget(), target);
    Pay(target);
    StartSalsa();
    ASSERT_TRUE(bar()->IsInState<SRStationEventStateWaitingCustomers>());
    Frame();
    EXPECT_TRUE(bar()->IsInState<SRStationEventStateSuspended>());
    ASSERT_TRUE(RunFor([&] { return bar()->IsInState<SRStationEventStateNormal>(); }));
  }
  EXPECT_EQ(Level().Received(MSG_RUN_EVENT_MINIGAME).size(), 3u);
}

// Mended: an accepted guest that is gone, or a mini-game that never answers, held the event (and
// with it the level) for ever.
TEST_F(EventTest, GoneGuestsAreNotWaitedForAndASilentMiniGameEndsAsIfItScoredNothing) {
  BuildStations(kEventGuests, Bar(100, "SRTestGuest"));
  // With miniGameAnswerMs = -1 the test level leaves the mini-game request unanswered.
  Level().miniGameAnswerMs = -1;
  StartPlay();
  std::vector<SRTestGuest*> guests = GuestsOnTheFloor(2);
  Pay(100);
  StartSalsa();
  ASSERT_EQ(bar()->GetAcceptedCount(), 2);
  // One accepted guest vanishes from the display, and the stand goes on to suspend with only one
  // acceptance left.
  KIV::Core::DisplayServices::Current().Vanish(*guests[0]);
  ASSERT_TRUE(RunFor([&] { return bar()->IsInState<SRStationEventStateSuspended>(); }));
  EXPECT_EQ(bar()->GetAcceptedCount(), 1);
  int askedAt = Level().Now();
  // The run limit of 120000 ms leaves room for kMiniGameLimitMs to pass. The event ends only after
  // that limit and reports a score of 0.
  ASSERT_TRUE(RunFor([&] { return bar()->IsInState<SRStationEventStateNormal>(); }, 120000));
  EXPECT_GT(Level().Now() - askedAt, SRStationEvent::kMiniGameLimitMs);
  EXPECT_EQ(Level().Received(MSG_EVENT_OVER), std::vector<int64_t>{0});
}

// Mended: a stand without a target divided by zero for its picture.
TEST_F(EventTest, AStandWithoutATargetIsAlwaysReadyAndIgnoresUnknownActivities) {
  // activeMoney 0 makes a target of 0. The meter picture already stands at level 3, and any
  // payment, here 5, makes the stand ready.
  BuildStations(kEventGuests, Bar(0, "Nobody"));
  StartPlay();
  EXPECT_EQ(bar()->MeterLevel(), 3);
  Pay(5);
  ASSERT_TRUE(bar()->IsInState<SRStationEventStateReady>());
  // Index 4 names no activity, since Bar() defines only index 0. The stand stays ready and sends
  // no invitation, and index 0 still starts normally afterwards.
  Send(0, bar()->GetId(), MSG_EVENT_START_ACTIVITY, KIV::Core::TelegramPayload::Integer(4));
  EXPECT_TRUE(bar()->IsInState<SRStationEventStateReady>());
  EXPECT_TRUE(Level().Received(MSG_EVENT_INVITATION).empty());
  StartSalsa();
  EXPECT_TRUE(bar()->IsInState<SRStationEventStateWaitingCustomers>());
}

}  // namespace
}  // namespace StationTests
