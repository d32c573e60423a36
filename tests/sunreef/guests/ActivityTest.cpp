// Placing guests on the sea, the pool and the dance floor: the gauge of every activity, good and bad
// releases and what they pay or cost, a release off the area, volleyball, the conga wave and tango.
#include <gtest/gtest.h>

#include <cmath>

#include "kiv/core/display/Bitmap.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMMessages.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRActivityKind.h"
#include "sunreef/guests/SRActivityStates.h"
#include "sunreef/guests/SRPlacementGauge.h"
#include "sunreef/guests/SRVolleyBall.h"
#include "sunreef/level/SRLevel.h"
#include "tests/sunreef/guests/GuestFixture.h"

namespace GuestTests {
namespace {

using namespace KIV::Sunreef;

// Every service costs 20 and lasts 3000 ms. That price is behind the 20 paid for a good drop and
// the 30 lost for a bad one, and the consume time is behind the activity-end timings below.
const std::string kGlobals = [] {
  std::string globals;
  for (const char* service : {"Fishing", "WaterBike", "WindSurf", "Boat", "Swim", "Volley", "Conga", "SquareDance", "Tango"})
    globals += std::string(service) + "Style = { price = 20, consumeTime = 3000 }\n";
  for (const char* type : {"ClubFemale1", "PoolFemale1", "BeachFemale1"}) globals += GuestStyle(type, "'Conga'");
  return globals;
}();

// The area: an ellipse centred on (400, 350) inside the box 200..600 x 200..500, a line of places
// to the right of it and one exit.
std::string Area(const std::string& extra = "") {
  // The ellipse's half-axes are 200 across and 150 up and down. The exit position is relative to
  // the area's origin, so a leaving guest stands at (400-300, 500) = (100, 500). `extra` is
  // spliced in before the closing brace, so callers pass it with a leading comma.
  return "GuestDropArea{ name = 'area', transformMatrix = { x = 400, y = 500 }, capacity = 6, w = 400, h = 300,"
         "  service = { 'Fishing', 'WaterBike', 'WindSurf', 'Boat', 'Swim', 'Volley', 'Conga', 'SquareDance', 'Tango' },"
         "  boundingCircles = { { x = 400, y = 350, w = 400, h = 300 } }, reachPoint = { x = 250, y = 0 },"
         "  queueOffset = { x = 30, y = 0 }, exitPositions = { { x = -300, y = 0 } }, wrongDropMultiplier = 1.5" +
         extra + " },";
}

class ActivityTest : public GuestFixture {
 protected:
  void BuildArea(const std::string& extra = "", const std::string& more = "") {
    // Guests spawn at the factory location (700, 560), the same point Arrive spawns at.
    Build(kGlobals, Area(extra) + more, "customerFactory = { locations = { { x = 700, y = 560 } } }");
  }
  GuestDropArea& AreaStation() { return *Find<GuestDropArea>("area"); }
  // A guest that has come to wait on the area.
  SRCustomer* Arrive(const std::string& type, const std::string& service) {
    // Spawned with one service, then run until it waits in the area's line.
    SRCustomer* guest = Spawn(type, {700, 560}, {service});
    EXPECT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingDropAreaService"));
    return guest;
  }
  // Picked up and moved to the point; the gauge pulses until `release` says so.
  template <class Until>
  void Place(SRCustomer& guest, TPoint at, Until release) {
    // The guest is pressed before it is moved, so it is already charging when the new position is
    // first seen. An ASSERT failure inside this void helper only leaves Place; the calling test
    // carries on.
    Send(guest.GetId(), TM::MSG_CHARACTER_PRESSED, {}, guest.GetId());
    guest.SetPosition(at);
    ASSERT_TRUE(fixture.RunUntil([&] { return release(guest.Gauge()); }, 2000));
    Send(guest.GetId(), TM::MSG_CHARACTER_RELEASED, {}, guest.GetId());
  }
  // True on the frame the gauge has reached its top and turned back, the moment a release gives
  // the largest marker. AtMinimum is the same test at the bottom.
  static bool AtMaximum(const SRPlacementGauge& gauge) { return gauge.Value() >= gauge.Maximum() && gauge.Speed() < 0; }
  static bool AtMinimum(const SRPlacementGauge& gauge) { return gauge.Value() <= gauge.Minimum() && gauge.Speed() > 0; }
};

// charge is the state while the guest is held and activity the state after a good release. The
// gauge numbers are per service, before the area's multipliers.
struct ActivityCase {
  const char* guest;
  const char* service;
  const char* charge;
  const char* activity;
  double minimum, maximum, speed;
};

const ActivityCase kActivities[] = {
    {"BeachFemale1", "Fishing", "SRCustomerStateFishingCharge", "SRCustomerStateFishing", 0.4, 1, 0.015},
    {"BeachFemale1", "WaterBike", "SRCustomerStateWaterBikeCharge", "SRCustomerStateWaterBiking", 0.2, 0.6, 0.012},
    {"BeachFemale1", "WindSurf", "SRCustomerStateWindSurfCharge", "SRCustomerStateWindSurfing", 0.075, 0.4, 0.0075},
    {"PoolFemale1", "Boat", "SRCustomerStateBoatCharge", "SRCustomerStateSailingBoat", 0.4, 1, 0.015},
    {"PoolFemale1", "Swim", "SRCustomerStateSwimCharge", "SRCustomerStateSwimming", 0.4, 1, 0.01},
    {"PoolFemale1", "Volley", "SRCustomerStateVolleyCharge", "SRCustomerStatePlayingVolley", 0.4, 1, 0.015},
    {"ClubFemale1", "Conga", "SRCustomerStateCongaCharge", "SRCustomerStateCongaDancing", 0.4, 1, 0.015},
    {"ClubFemale1", "SquareDance", "SRCustomerStateSquareDanceCharge", "SRCustomerStateSquareDancing", 0.4, 1, 0.015},
    {"ClubFemale1", "Tango", "SRCustomerStateTangoCharge", "SRCustomerStateTangoWaiting", 0.3, 0.75, 0.012},
};

// Each case builds a fresh level, so the rated and lost lists hold only this case's values. The
// multipliers scale the bounds by 1.25 and the speed by 2, so Fishing becomes 0.5 to 1.25 at 0.03.
// fabs is used because the speed's sign follows the direction.
TEST_F(ActivityTest, EveryActivityRatesAGoodReleaseByItsGaugeAndCostsForABadOne) {
  for (const ActivityCase& c : kActivities) {
    SCOPED_TRACE(c.service);
    BuildArea(", indicatorAreaMultiplier = 1.25, indicatorSpeedMultiplier = 2");
    SRCustomer* good = Arrive(c.guest, c.service);
    Send(good->GetId(), TM::MSG_CHARACTER_PRESSED, {}, good->GetId());
    EXPECT_EQ(StateOf(good->GetId()), c.charge);
    EXPECT_DOUBLE_EQ(good->Gauge().Minimum(), c.minimum * 1.25);
    EXPECT_DOUBLE_EQ(good->Gauge().Maximum(), c.maximum * 1.25);
    EXPECT_DOUBLE_EQ(std::fabs(good->Gauge().Speed()), c.speed * 2);
    good->SetPosition({400, 350});
    ASSERT_TRUE(fixture.RunUntil([&] { return AtMaximum(good->Gauge()); }, 2000));
    Send(good->GetId(), TM::MSG_CHARACTER_RELEASED, {}, good->GetId());
    EXPECT_EQ(StateOf(good->GetId()), c.activity);
    EXPECT_DOUBLE_EQ(good->GetLastRating(), 1.0) << "released at the maximum";
    EXPECT_EQ(level->ReceivedNumbers(MSG_ACTIVITY_RATED), (std::vector<double>{1.0}));
    EXPECT_EQ(AreaStation().GetAssignedCount(), 0) << "the line place is free for the next guest";

    // A second guest whose marker overlaps the first: a bad placement, a heart and the area's share.
    SRCustomer* bad = Arrive(c.guest, c.service);
    // (410, 350) lies within the first guest's marker at (400, 350), so the drop counts as bad
    // whatever the gauge shows.
    Place(*bad, {410, 350}, [](const SRPlacementGauge&) { return true; });
    EXPECT_DOUBLE_EQ(bad->GetLastRating(), -1.0);
    // One heart of five is lost.
    EXPECT_EQ(bad->GetHearts(), 4u);
    // trunc(1.5 x (20 + chain bonus 5 x chain count 0)).
    EXPECT_EQ(level->Received(TM::MSG_GUEST_LOST), (std::vector<int64_t>{30}));
    std::vector<int64_t> chains = level->Received(MSG_CHAIN_SERVICE);
    EXPECT_NE(std::find(chains.begin(), chains.end(), 0), chains.end()) << "a failed placement breaks the chain";
  }
}

TEST_F(ActivityTest, APlacementTellsTheTutorialWhatThePlayerDoes) {
  BuildArea();
  level->tutorial = true;
  SRCustomer* first = Arrive("ClubFemale1", "SquareDance");
  level->triggers.clear();
  Send(first->GetId(), TM::MSG_CHARACTER_PRESSED, {}, first->GetId());
  first->SetPosition({900, 900});
  // Each position gets a frame so the placement sees it before the next move.
  Frame();
  first->SetPosition({400, 350});
  Frame();
  Send(first->GetId(), TM::MSG_CHARACTER_RELEASED, {}, first->GetId());
  // picked, outside, inside and good, released well
  EXPECT_EQ(level->triggers, (std::vector<int>{3, 5, 4, 6, 8}));
  SRCustomer* second = Arrive("ClubFemale1", "SquareDance");
  level->triggers.clear();
  Send(second->GetId(), TM::MSG_CHARACTER_PRESSED, {}, second->GetId());
  second->SetPosition({405, 350});
  Frame();
  Send(second->GetId(), TM::MSG_CHARACTER_RELEASED, {}, second->GetId());
  // Pressed, inside, then the bad placement and bad release caused by the overlap with the first
  // dancer at (400, 350).
  EXPECT_EQ(level->triggers, (std::vector<int>{3, 4, 7, 9}));
}

TEST_F(ActivityTest, ReleasingAtTheMinimumRatesZeroAndTheGoodDropPaysTheService) {
  BuildArea();
  SRCustomer* guest = Arrive("BeachFemale1", "Fishing");
  // The extra check picks the frame on which the gauge has just come down onto its minimum.
  Place(*guest, {400, 350}, [](const SRPlacementGauge& g) { return AtMinimum(g) && g.Previous() > g.Value(); });
  EXPECT_DOUBLE_EQ(guest->GetLastRating(), 0.0);
  EXPECT_EQ(level->Received(MSG_CHAIN_SERVICE), (std::vector<int64_t>{3}));
  // A rating of 0 is still a good drop, and it pays the full style price of 20.
  EXPECT_EQ(level->Received(MSG_SERVICE_PAID), (std::vector<int64_t>{20}));
  EXPECT_EQ(guest->GetLastSound(), "audio/FX/sr_customer_gooddroppool.ogg");
}

TEST_F(ActivityTest, AMarkerNearTheEdgeOfTheAreaIsSmallerAndRatesLower) {
  BuildArea();
  SRCustomer* guest = Arrive("ClubFemale1", "SquareDance");
  // The marker's unit is half its picture's width. Half way to the ellipse's top leaves room for
  // 0.5 x 150 units' worth of marker, more than the gauge's 1.
  Place(*guest, {400, 275}, [](const SRPlacementGauge& g) { return AtMaximum(g); });
  EXPECT_DOUBLE_EQ(guest->GetMarkerSize(), 1.0);
  Frames(2);
  SRCustomer* edge = Arrive("ClubFemale1", "SquareDance");
  Place(*edge, {560, 350}, [](const SRPlacementGauge& g) { return AtMaximum(g); });  // 0.2 of the way in
  // The rating maps the size between the gauge's 0.4 and 1 bounds onto 0 to 1, as in the direct
  // cases below, where 0.7 rates 0.5.
  const double room = 0.2 * 150 / edge->MarkerUnit();
  ASSERT_LT(room, 1.0);  // the edge, not the gauge, limits the marker
  EXPECT_NEAR(edge->GetMarkerSize(), room, 1e-6);
  EXPECT_NEAR(edge->GetLastRating(), (room - 0.4) / 0.6, 1e-6);
}

TEST_F(ActivityTest, AReleaseOffTheAreaPutsTheGuestBackInLineAndChangesNothingElse) {
  BuildArea();
  SRCustomer* guest = Arrive("PoolFemale1", "Swim");
  TPoint spot = guest->GetPosition();
  // The point is outside both the window and the area.
  Place(*guest, {-50, 900}, [](const SRPlacementGauge&) { return true; });  // outside the window
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWaitingDropAreaService");
  // The guest goes back to the very spot it waited on.
  EXPECT_EQ(guest->GetPosition(), spot);
  EXPECT_EQ(guest->GetMarker(), nullptr);
  EXPECT_TRUE(level->Received(MSG_ACTIVITY_RATED).empty());
  EXPECT_TRUE(level->Received(MSG_SERVICE_PAID).empty());
  EXPECT_EQ(guest->GetHearts(), 5u);
  // It can be placed again.
  Place(*guest, {400, 350}, [](const SRPlacementGauge&) { return true; });
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateSwimming");
}

TEST_F(ActivityTest, AGaugeWithoutASpanNeverDividesByZero) {
  struct Case {
    double minimum, maximum, size, rating;
  } cases[] = {{0.4, 1, 1, 1}, {0.4, 1, 0.4, 0}, {0.4, 1, 0.7, 0.5}, {0.4, 1, 2, 1}, {0.4, 1, 0, 0},
               {0.5, 0.5, 0.5, 1}, {0, 0, 0, 1}, {0.4, 1, std::nan(""), 0}};
  for (const Case& c : cases) {
    SRPlacementGauge gauge;
    gauge.Set(0.015, c.minimum, c.maximum);
    EXPECT_DOUBLE_EQ(gauge.Rating(c.size), c.rating) << c.minimum << " " << c.maximum << " " << c.size;
  }
  // A multiplier of 0 shrinks both bounds to 0, so every release falls in the zero-span case and
  // rates 1.
  BuildArea(", indicatorAreaMultiplier = 0");
  SRCustomer* guest = Arrive("BeachFemale1", "Fishing");
  Place(*guest, {400, 350}, [](const SRPlacementGauge&) { return true; });
  EXPECT_DOUBLE_EQ(guest->GetLastRating(), 1.0);
}

TEST_F(ActivityTest, TheGaugeFollowsTheLevelClockAndBouncesAtItsBounds) {
  SRPlacementGauge gauge;
  // The speed is per 16 ms of clock. The first step lifts the value from the old minimum 0 to the
  // new 0.4. Forty more steps of 0.015 add 0.6 and reach 1, and the next step bounces.
  gauge.StartClock(0);
  gauge.Set(0.015, 0.4, 1);
  gauge.Step(16);
  EXPECT_DOUBLE_EQ(gauge.Value(), 0.4) << "from the old minimum 0, clamped up";
  for (int t = 32; t <= 16 * 41; t += 16) gauge.Step(t);
  EXPECT_NEAR(gauge.Value(), 1.0, 1e-9) << "forty steps later it reaches the maximum";
  gauge.Step(16 * 42);
  EXPECT_LE(gauge.Value(), 1.0);
  EXPECT_LT(gauge.Speed(), 0) << "and turns back";
}

TEST_F(ActivityTest, AnActivityEndsAfterItsConsumeTimeAThirdOfItOnceNoMoreGuestsCome) {
  BuildArea();
  SRCustomer* guest = Arrive("PoolFemale1", "Boat");
  Place(*guest, {400, 350}, [](const SRPlacementGauge&) { return true; });
  // 2900 ms of frames is just short of the 3000 ms consume time, so the activity is still running.
  Frames(2900 / 16);
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateSailingBoat");
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateLeaving", 20));
  EXPECT_EQ(guest->GetPosition(), (TPoint{100, 500})) << "it stands at the area's exit position";

  // With the factory started with no waves, the late guest's activity should end near a third of
  // 3000 ms. The 1100 ms limit allows a little slack beyond that.
  level->GetCustomerFactory().Start(0);  // no waves: no further guests
  ASSERT_TRUE(level->NoFurtherGuests());
  SRCustomer* late = Arrive("PoolFemale1", "Boat");
  Place(*late, {400, 350}, [](const SRPlacementGauge&) { return true; });
  ASSERT_TRUE(RunUntilState(late->GetId(), "SRCustomerStateLeaving", 1100 / 16));
}

TEST_F(ActivityTest, BeachGuestsDriftAboutTheirSpotWithinTheMarker) {
  BuildArea();
  SRCustomer* guest = Arrive("BeachFemale1", "WaterBike");
  Place(*guest, {400, 350}, [](const SRPlacementGauge& g) { return AtMaximum(g); });
  float radius = guest->MarkerRadius();
  bool moved = false;
  for (int i = 0; i < 150; ++i) {
    Frame();
    TPoint at = guest->GetPosition();
    // Each axis is checked against the radius, which bounds a square around the spot.
    EXPECT_LE(std::fabs(at.x - 400), radius + 1e-3);
    EXPECT_LE(std::fabs(at.y - 350), radius + 1e-3);
    moved = moved || at.x != 400;
    // The marker's position is relative to the guest, so as the guest drifts their sum stays on
    // the spot.
    EXPECT_EQ(guest->GetMarker()->GetPosition() + at, (TPoint{400, 350})) << "the marker stays on the spot";
  }
  EXPECT_TRUE(moved);
}

TEST_F(ActivityTest, TheVolleyBallGoesRoundUntilPlayersHaveHadTheirHits) {
  BuildArea("", "VolleyBall{ name = 'VolleyBall', animTime = 160, elevation = 40 },");
  // With a consume time this long, players leave because of their hits, not the clock.
  fixture.Lua("VolleyStyle.consumeTime = 600000");
  auto* ball = Find<SRVolleyBall>("VolleyBall");
  std::vector<SRCustomer*> players;
  for (TPoint at : {TPoint{300, 300}, TPoint{500, 300}, TPoint{400, 420}}) {
    players.push_back(Arrive("PoolFemale1", "Volley"));
    Place(*players.back(), at, [](const SRPlacementGauge&) { return true; });
  }
  EXPECT_TRUE(ball->IsFlying()) << "the second player starts the game";
  // All three are counted as players while the ball is in play.
  EXPECT_EQ(level->GetVolleyPlayers().size(), 3u);
  // Each player leaves on its sixth ball; the last one alone stops the ball.
  ASSERT_TRUE(fixture.RunUntil([&] { return level->GetVolleyPlayers().size() == 1 && !ball->IsFlying(); }, 20000));
  EXPECT_FALSE(ball->IsVisible());
  int left = 0;
  // The bool comparison adds 1 for each player no longer in the volley state.
  for (SRCustomer* p : players) left += StateOf(p->GetId()) != "SRCustomerStatePlayingVolley";
  EXPECT_EQ(left, 2);
  for (SRCustomer* p : players) {
    if (StateOf(p->GetId()) == "SRCustomerStatePlayingVolley") {
      EXPECT_LE(p->GetVolleyHits(), 5);
    }
  }
}

TEST_F(ActivityTest, WithNoMoreGuestsComingVolleyPlayersStopAfterTwoHitsAndAGonePlayerIsSkipped) {
  BuildArea("", "VolleyBall{ name = 'VolleyBall', animTime = 160 },");
  fixture.Lua("VolleyStyle.consumeTime = 600000");
  // The factory runs without waves, so no further guests come and players stop after two hits.
  level->GetCustomerFactory().Start(0);
  auto* ball = Find<SRVolleyBall>("VolleyBall");
  SRCustomer* a = Arrive("PoolFemale1", "Volley");
  Place(*a, {300, 300}, [](const SRPlacementGauge&) { return true; });
  SRCustomer* b = Arrive("PoolFemale1", "Volley");
  Place(*b, {500, 300}, [](const SRPlacementGauge&) { return true; });
  SRCustomer* c = Arrive("PoolFemale1", "Volley");
  Place(*c, {400, 420}, [](const SRPlacementGauge&) { return true; });
  // The ball is on its way to someone: that guest vanishes from the level.
  ASSERT_TRUE(ball->IsFlying());
  Object::Id target = ball->GetTarget();
  const Object::Id players[] = {a->GetId(), b->GetId(), c->GetId()};
  // The guest the ball is flying toward is destroyed mid-flight. The ball has to skip it and still
  // come to rest hidden.
  delete Object::FindAs<SRCustomer>(target);
  ASSERT_TRUE(fixture.RunUntil([&] { return !ball->IsFlying() && !ball->IsVisible(); }, 5000));
  for (Object::Id id : players) {
    auto* p = Object::FindAs<SRCustomer>(id);
    // FindAs can return null for the deleted target, hence the null check and the id comparison.
    if (p && id != target && StateOf(id) == "SRCustomerStatePlayingVolley") {
      EXPECT_LE(p->GetVolleyHits(), 2);
    }
  }
}

TEST_F(ActivityTest, TheCongaWaveMovesTheLineSmoothlyByItsDistancePerCycle) {
  BuildArea();
  level->SetCongaFrequency(1);
  level->SetDistancePerCycle(10);
  struct Step {
    double seconds, offset;
  } steps[] = {{0.25, 10 * (1 - std::cos(M_PI / 4)) / 2}, {0.25, 5}, {0.5, 10}, {0.5, 15}, {2.0, 35}};
  for (const Step& s : steps) {
    level->AdvanceCongaWave(s.seconds);
    EXPECT_NEAR(level->GetCongaOffset(), s.offset, 1e-9);
  }
  SRCustomer* dancer = Arrive("ClubFemale1", "Conga");
  Place(*dancer, {400, 350}, [](const SRPlacementGauge& g) { return AtMaximum(g); });
  EXPECT_EQ(level->GetCongaDancers(), 1);
  // The dancer's marker sits at its own origin, so the dancer moves while the marker follows it.
  EXPECT_EQ(dancer->GetMarker()->GetPosition(), (TPoint{0, 0}));
  float radius = dancer->MarkerRadius();
  double lowest = 1e9, highest = -1e9;
  // 150 frames of 16 ms is 2.4 s.
  for (int i = 0; i < 150; ++i) {  // within the 3 s of the dance
    Frame();
    lowest = std::min<double>(lowest, dancer->GetPosition().x);
    highest = std::max<double>(highest, dancer->GetPosition().x);
  }
  EXPECT_GE(lowest, 400 - radius - 1e-3);
  EXPECT_LE(highest, 400 + radius + 1e-3);
  // The sway must be wider than 5 pixels while staying within the marker.
  EXPECT_GT(highest - lowest, 5);
  ASSERT_TRUE(RunUntilState(dancer->GetId(), "SRCustomerStateLeaving"));
  EXPECT_EQ(level->GetCongaDancers(), 0);
}

TEST_F(ActivityTest, TangoDancersPairUpAndALoneDancerGivesUp) {
  BuildArea();
  SRCustomer* first = Arrive("ClubFemale1", "Tango");
  Place(*first, {300, 350}, [](const SRPlacementGauge&) { return true; });
  EXPECT_EQ(StateOf(first->GetId()), "SRCustomerStateTangoWaiting");
  SRCustomer* second = Arrive("ClubFemale1", "Tango");
  Place(*second, {500, 350}, [](const SRPlacementGauge&) { return true; });
  EXPECT_EQ(StateOf(first->GetId()), "SRCustomerStateTangoDancing");
  EXPECT_EQ(StateOf(second->GetId()), "SRCustomerStateTangoDancing");
  EXPECT_EQ(first->GetPartner(), second->GetId());
  EXPECT_EQ(second->GetPartner(), first->GetId());
  // Neither dancer pays until the second one arrives.
  EXPECT_EQ(level->Received(MSG_SERVICE_PAID).size(), 2u) << "each dancer pays once the dance begins";

  // Alone: it waits 20 s, then leaves the floor.
  SRCustomer* alone = Arrive("ClubFemale1", "Tango");
  Place(*alone, {400, 250}, [](const SRPlacementGauge&) { return true; });
  // 19800 ms is still inside the 20 s wait, and the 20 more frames (320 ms) carry the clock past
  // it.
  Frames(19800 / 16);
  EXPECT_EQ(StateOf(alone->GetId()), "SRCustomerStateTangoWaiting");
  Frames(20);
  EXPECT_NE(StateOf(alone->GetId()), "SRCustomerStateTangoWaiting");
  EXPECT_EQ(alone->GetMarker(), nullptr);
}

TEST_F(ActivityTest, TheLastGuestOfALevelDoesNotWaitForATangoPartner) {
  BuildArea();
  // No waves means this guest is the level's last.
  level->GetCustomerFactory().Start(0);
  SRCustomer* alone = Arrive("ClubFemale1", "Tango");
  Place(*alone, {400, 350}, [](const SRPlacementGauge&) { return true; });
  Frames(2);
  EXPECT_NE(StateOf(alone->GetId()), "SRCustomerStateTangoWaiting");
}

TEST_F(ActivityTest, CountsOfActivitiesAndCompleteSetsOnAnArea) {
  BuildArea();
  const char* dances[] = {"Conga", "SquareDance", "Conga", "SquareDance", "Conga"};
  TPoint spots[] = {{280, 300}, {400, 260}, {520, 300}, {340, 420}, {460, 420}};
  for (int i = 0; i < 5; ++i) Place(*Arrive("ClubFemale1", dances[i]), spots[i], [](const SRPlacementGauge&) { return true; });
  SRActivityCount count = CountActivities(AreaStation());
  EXPECT_EQ(count.guests, 5);
  // Five guests are counted on the area while no complete set is.
  EXPECT_EQ(count.sets, 0) << "only two kinds run";
  EXPECT_EQ(CountActivity(AreaStation(), "Conga"), 3);
}

TEST_F(ActivityTest, TheMarkersOnTheAreaShowOnlyWhileAnotherGuestIsPlaced) {
  BuildArea();
  SRCustomer* dancer = Arrive("ClubFemale1", "SquareDance");
  EXPECT_FALSE(dancer->IsInActivity());
  Place(*dancer, {300, 350}, [](const SRPlacementGauge&) { return true; });
  ASSERT_TRUE(dancer->IsInActivity());
  ASSERT_NE(dancer->GetMarker(), nullptr);
  // With no other guest being placed, the marker of the placed dancer stays hidden.
  EXPECT_FALSE(dancer->GetMarker()->IsVisible());
  SRCustomer* waiting = Arrive("ClubFemale1", "Tango");
  Place(*waiting, {500, 350}, [](const SRPlacementGauge&) { return true; });
  EXPECT_FALSE(waiting->IsInActivity()) << "waiting for a partner is not dancing yet";
  // The tango guest waiting for a partner is not counted as a guest in an activity.
  EXPECT_EQ(CountActivities(AreaStation()).guests, 1);

  SRCustomer* next = Arrive("ClubFemale1", "Conga");
  Send(next->GetId(), TM::MSG_CHARACTER_PRESSED, {}, next->GetId());
  EXPECT_FALSE(next->IsInActivity());
  EXPECT_TRUE(dancer->GetMarker()->IsVisible());
  // The waiting dancer's marker counts against a new placement, so the player sees it too.
  EXPECT_TRUE(waiting->GetMarker()->IsVisible());
  next->SetPosition({900, 900});
  Send(next->GetId(), TM::MSG_CHARACTER_RELEASED, {}, next->GetId());
  // Once the new guest is sent back to the line, both markers are hidden again.
  EXPECT_FALSE(dancer->GetMarker()->IsVisible());
  EXPECT_FALSE(waiting->GetMarker()->IsVisible());
  EXPECT_EQ(next->GetMarker(), nullptr) << "a guest sent back to the line keeps no marker";
}

}  // namespace
}  // namespace GuestTests
