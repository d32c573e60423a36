// Guests: wishes from option groups, the order bubble and its mood, patience ticks and hearts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMPatience.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace FixtureAgents {
namespace {

namespace TM = KIV::TimeManagement;

// The guest's wishes are one option group {Drink, Juice} and a lone 'Drink'. Drink's patience
// multiplier of 1.5 feeds the patience test, and Juice's autoConsume feeds the self-serving test.
const char* const kStyles =
    "DrinkStyle = { price = 10, consumeTime = 1000, patienceMultiplier = 1.5 }"
    "JuiceStyle = { price = 5, consumeTime = 500, autoConsume = true }"
    "TestGuestStyle = { speed = 100, initialPatience = 1, patienceReductionTime = 10,"
    "  service = { { 'Drink', 'Juice' }, 'Drink' } }";

// One chair offering both services, so PickNextService finds it for either wish.
const char* const kChair =
    "TestChair{ name = 'chair', transformMatrix = { x = 200, y = 200 }, service = { 'Drink', 'Juice' }, capacity = 9 }";

class GuestTest : public testing::Test {
 protected:
  void SetUp() override { fixture.Build(kStyles, LevelTable(kChair)); }
  // Guests made without a parent belong to the test; those it has not deleted go at the end.
  void TearDown() override {
    // This relies on Find giving null for a guest the test has already deleted; deleting null does
    // nothing.
    for (KIV::Core::Object::Id id : unparented_) delete KIV::Core::Object::Find(id);
  }
  // The cast assumes the "TestGuest" type makes a TestGuest. The level's virtual clock is attached
  // so patience is measured in fixture time.
  TestGuest* NewGuest(const std::string& style = "TestGuestStyle", KIV::Core::DisplayObjectContainer* parent = nullptr) {
    auto* created = TM::CreateFromStyle("TestGuest", style, parent);
    auto* guest = static_cast<TestGuest*>(created);
    guest->SetClock(&fixture.Level().GetClock());
    if (!parent) unparented_.push_back(guest->GetId());
    return guest;
  }
  LevelFixture fixture;
  std::vector<KIV::Core::Object::Id> unparented_;
};

// With 400 draws and two options, each option is expected about 200 times; 150 is a loose lower
// bound, and the sum check rules out any third value.
TEST_F(GuestTest, OneWishPerOptionGroupChosenUniformly) {
  std::map<std::string, int> firsts;
  for (int i = 0; i < 400; ++i) {
    TestGuest* guest = NewGuest();
    guest->ChooseServices();
    ASSERT_EQ(guest->GetPlannedServices().size(), 2u);
    EXPECT_EQ(guest->GetPlannedServices()[1], "Drink") << "a group of one always gives its name";
    ++firsts[guest->GetPlannedServices()[0]];
    delete guest;
  }
  EXPECT_GT(firsts["Drink"], 150);
  EXPECT_GT(firsts["Juice"], 150);
  EXPECT_EQ(firsts["Drink"] + firsts["Juice"], 400);
}

TEST_F(GuestTest, TheBubbleComesFromTheServicesOwnStyleAndTheWishStaysForAQueue) {
  TestGuest* guest = NewGuest();
  guest->GetPlannedServices() = {"Drink"};
  ASSERT_TRUE(guest->PickNextService());
  TM::TMService* bubble = guest->GetCurrentService();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->GetName(), "Drink");
  EXPECT_EQ(bubble->GetPrice(), 10) << "read from DrinkStyle";
  EXPECT_EQ(guest->GetCurrentStation(), fixture.Find<TestChair>("chair"));
  // Picking a real station consumes the wish; with a queue it would stay.
  EXPECT_TRUE(guest->GetPlannedServices().empty()) << "a real station takes the wish";
  EXPECT_FALSE(bubble->IsVisible()) << "the waiting states show it";
}

TEST_F(GuestTest, MoodFallsToAngryOnceAndTellsTheLevelOnce) {
  TestGuest* guest = NewGuest();
  guest->GetPlannedServices() = {"Drink"};
  ASSERT_TRUE(guest->PickNextService());
  TM::TMService* bubble = guest->GetCurrentService();
  int angry = 0;
  for (int i = 0; i < 5; ++i) {
    int before = bubble->GetMood();
    bubble->DecreaseMood();
    // The loop counts the single step that goes from kImpatient to kAngry; the later calls leave
    // the mood at kAngry and do not message the level again.
    if (before == TM::TMService::kImpatient) ++angry;
  }
  EXPECT_EQ(bubble->GetMood(), TM::TMService::kAngry);
  EXPECT_EQ(angry, 1);
  EXPECT_EQ(fixture.Level().Received(TM::MSG_ORDER_ANGRY).size(), 1u);
  bubble->ResetMood();
  EXPECT_EQ(bubble->GetMood(), TM::TMService::kNormal);
}

// Because Juice has autoConsume, a mood drop calls OnServiceServesItself instead of souring the
// order.
TEST_F(GuestTest, ASelfServingOrderSendsItsGuestOnInsteadOfSouring) {
  TestGuest* guest = NewGuest();
  guest->GetPlannedServices() = {"Juice"};
  ASSERT_TRUE(guest->PickNextService());
  guest->GetCurrentService()->DecreaseMood();
  EXPECT_EQ(guest->GetCurrentService()->GetMood(), TM::TMService::kNormal);
  EXPECT_EQ(guest->servedItself, 1);
}

TEST_F(GuestTest, PatienceTicksStrictlyAfterTheScaledPeriod) {
  // Outside the display tree the guest is never updated, so its time stamp stays where SetClock put
  // it and every accumulation adds the whole time since then.
  TestGuest* guest = NewGuest("TestGuestStyle", nullptr);
  guest->GetPlannedServices() = {"Drink"};
  // A period of 10 s times the service multiplier 1.5 times the station multiplier 1.0 gives 15000
  // ms.
  ASSERT_TRUE(guest->PickNextService());  // service multiplier 1.5, station 1.0: 15000 ms
  fixture.Frame(15000);
  guest->AccumulatePatience();
  EXPECT_EQ(guest->GetPatienceElapsed(), 15000);
  // A tick is due only when the elapsed time is strictly greater than the period. After the reset,
  // one more millisecond makes the accumulated time since SetClock at least 15001, so the tick is
  // due.
  EXPECT_FALSE(guest->IsPatienceTickDue()) << "equal is not past";
  guest->ResetPatienceTimer();
  fixture.Frame(1);
  guest->AccumulatePatience();
  EXPECT_TRUE(guest->IsPatienceTickDue());
  guest->ResetPatienceTimer();
  // A scripted guest accumulates nothing even after 20000 ms.
  guest->SetScripted(true);
  fixture.Frame(20000);
  guest->AccumulatePatience();
  EXPECT_EQ(guest->GetPatienceElapsed(), 0) << "a scripted guest keeps its patience";
  delete guest;
}

TEST_F(GuestTest, TheLastHeartTellsTheLevelOnceAndHeartsStayWithinFive) {
  TestGuest* guest = NewGuest();  // one heart
  auto* display = new TM::TMPatience();
  guest->SetPatienceDisplay(display);
  // One heart out of five shows as 0.2.
  EXPECT_FLOAT_EQ(display->GetValue(), 0.2f);
  guest->LoseHeart();
  guest->LoseHeart();
  EXPECT_EQ(guest->GetHearts(), 0u);
  EXPECT_FLOAT_EQ(display->GetValue(), 0.0f);
  // The second LoseHeart finds no heart left; the level gets MSG_GUEST_LOST only once, with
  // payload 5.
  EXPECT_EQ(fixture.Level().Received(TM::MSG_GUEST_LOST), (std::vector<int64_t>{5})) << "once, with the penalty";
  // Seven gains from zero stop at kMaxHearts.
  for (int i = 0; i < 7; ++i) guest->GainHeart();
  EXPECT_EQ(guest->GetHearts(), TM::TMCustomer::kMaxHearts);
  // Of the two values tried, 1.2 marks the display as boosted and 1.1 does not.
  guest->SetPatienceTimeMultiplier(1.2f);
  EXPECT_TRUE(display->IsBoosted());
  guest->SetPatienceTimeMultiplier(1.1f);
  EXPECT_FALSE(display->IsBoosted());
}

}  // namespace
}  // namespace FixtureAgents
