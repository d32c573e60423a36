// The guest factory: when guests of a wave appear, how a guest without a free station holds the
// wave back, the time between waves, and levels whose waves cannot stall.
#include <gtest/gtest.h>

#include "kiv/timemanagement/TMCustomerFactory.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {
namespace {

namespace TM = KIV::TimeManagement;

// Three style tables joined with no separator between them. TestGuest asks for 'Drink', which the
// chair built by Level offers. LostGuest asks for 'Nowhere', which no station in these levels
// offers. A speed of 0 keeps every guest on the spot where it appeared.
const char* const kStyles =
    "DrinkStyle = { price = 10, consumeTime = 100000 }"
    "TestGuestStyle = { speed = 0, initialPatience = 5, patienceReductionTime = 1000, service = { 'Drink' } }"
    "LostGuestStyle = { speed = 0, initialPatience = 5, patienceReductionTime = 10, service = { 'Nowhere' } }";

// Builds a level with one TestChair that offers 'Drink' for `chairs` guests at once (9 unless
// given) and a customer factory with two spawn locations. `waves` is pasted in as the factory's
// customers table, so callers write the waves as Lua-style text.
std::string Level(const std::string& waves, int chairs = 9) {
  return LevelTable("TestChair{ name = 'chair', transformMatrix = { x = 200, y = 200 }, service = { 'Drink' }, capacity = " +
                        std::to_string(chairs) + " }",
                    "customerFactory = { locations = { { x = 10, y = 20 }, { x = 30, y = 40 } }, customers = " + waves + " }");
}

class WaveTest : public testing::Test {
 protected:
  TM::TMCustomerFactory& Factory() { return fixture.Level().GetCustomerFactory(); }
  // The level clock times at which each guest appeared.
  std::vector<int> SpawnTimes(int frames) {
    std::vector<int> times;
    // Guests counted before the first frame are not reported.
    int seen = Factory().SpawnedCount();
    for (int i = 0; i < frames; ++i) {
      fixture.Frame();
      if (Factory().SpawnedCount() > seen) {
        seen = Factory().SpawnedCount();
        times.push_back(fixture.Level().Now());
      }
    }
    return times;
  }
  LevelFixture fixture;
};

TEST_F(WaveTest, GuestsComeHalfASecondApartAndWavesFollowAfterTheirWait) {
  // Two waves: the first holds two guests and waits 2.9 before the next, and the second holds one
  // guest.
  fixture.Build(kStyles, Level("{ { name = { 'TestGuest', 'TestGuest' }, nextWave = 2.9 }, { name = 'TestGuest' } }"));
  int start = fixture.Level().Now();
  Factory().Start(500);
  // 400 frames of 16 ms is about 6.4 s, which covers all three expected spawns.
  std::vector<int> times = SpawnTimes(400);
  ASSERT_EQ(times.size(), 3u);
  // Timers are checked once a frame, so each can fire up to a frame (16 ms) late.
  EXPECT_NEAR(times[0] - start, 1000, 32);
  // 516 is 500 ms plus one 16 ms frame; the tolerance of 32 allows two more frames.
  EXPECT_NEAR(times[1] - times[0], 516, 32) << "500 ms after the first found its station";
  // The tolerance of 48 allows three frames, one for each timer in the chain.
  EXPECT_NEAR(times[2] - times[1], 2000 + 500 + 16, 48) << "nextWave 2.9 waits 2 whole seconds";
  EXPECT_TRUE(Factory().IsFinished());
  EXPECT_EQ(fixture.Level().GetCustomers().size(), 3u);
  for (TM::TMCustomer* guest : fixture.Level().LiveCustomers()) {
    Lanternkit::TPoint p = guest->GetPosition();
    // With speed 0 a guest stays where it appeared, so each live guest must still be on one of the
    // two factory locations.
    EXPECT_TRUE((p == Lanternkit::TPoint{10, 20}) || (p == Lanternkit::TPoint{30, 40}));
  }
}

TEST_F(WaveTest, AGuestWithoutAFreeStationHoldsItsWaveBack) {
  // One chair for one guest, and a single wave of two guests.
  fixture.Build(kStyles, Level("{ { name = { 'TestGuest', 'TestGuest' } } }", 1));
  Factory().Start(0);
  std::vector<int> times = SpawnTimes(300);
  // 300 frames is about 4.8 s.
  ASSERT_EQ(times.size(), 2u) << "the second guest appears and waits for a station";
  EXPECT_EQ(Factory().GetPhase(), TM::TMCustomerFactory::kWaitingForStation);
  EXPECT_FALSE(Factory().IsFinished());
  // The first guest leaves its chair: the second finds it and the factory is done.
  auto* chair = fixture.Find<TestChair>("chair");
  TM::TMCustomer* first = fixture.Level().LiveCustomers().front();
  // The first guest's id is taken off the chair's incoming list and then made to leave, which
  // frees the chair's only place.
  chair->RemoveIncoming(first->GetId());
  chair->Leave(first->GetId());
  // The held second guest is expected to take the place within three frames.
  fixture.Frames(3);
  EXPECT_TRUE(Factory().IsFinished());
}

TEST_F(WaveTest, WavesThatCouldStallTheLevelEndInstead) {
  struct Case {
    const char* what;
    const char* waves;
    int guests;
  };
  // `guests` is the expected SpawnedCount. An unknown guest type is skipped, so only TestGuest
  // counts. A guest whose wish no station offers is still spawned and does not stall its wave.
  const Case cases[] = {
      {"no waves", "{ }", 0},
      {"a wave without guests", "{ { nextWave = 1 }, { name = 'TestGuest' } }", 1},
      {"an unknown guest type", "{ { name = { 'NoSuchGuest', 'TestGuest' } } }", 1},
      {"a wish no station offers", "{ { name = { 'LostGuest', 'TestGuest' } } }", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own LevelFixture so that no state carries over from the previous case;
    // the test's `fixture` member is not used here.
    LevelFixture own;
    own.Build(kStyles, Level(c.waves));
    own.Level().GetCustomerFactory().Start(0);
    // The factory must report finished within the limit of 1000 passed to RunUntil.
    EXPECT_TRUE(own.RunUntil([&] { return own.Level().GetCustomerFactory().IsFinished(); }, 1000));
    EXPECT_EQ(own.Level().GetCustomerFactory().SpawnedCount(), c.guests);
  }
}

TEST_F(WaveTest, PausingKeepsTheTimeLeftOnTheWaveTimer) {
  fixture.Build(kStyles, Level("{ { name = 'TestGuest', nextWave = 3 }, { name = 'TestGuest' } }"));
  Factory().Start(0);
  // Phase kWaitingForWave with wave index 1 means the first guest is out and the 3 s timer before
  // the second wave is running.
  ASSERT_TRUE(fixture.RunUntil([&] { return Factory().GetPhase() == TM::TMCustomerFactory::kWaitingForWave && Factory().GetWaveIndex() == 1; }));
  fixture.Frames(60);  // about 1 s of the 3 s wait
  Factory().Pause();
  // 500 frames is about 8 s, far longer than the whole 3 s wait, so a timer that ran during the
  // pause would already have fired.
  fixture.Frames(500);
  EXPECT_EQ(Factory().SpawnedCount(), 1) << "nothing happens while paused";
  Factory().Resume();
  // 200 frames (about 3.2 s) covers the roughly 2 s left on the timer.
  std::vector<int> times = SpawnTimes(200);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_TRUE(Factory().IsFinished());
}

}  // namespace
}  // namespace FixtureAgents
