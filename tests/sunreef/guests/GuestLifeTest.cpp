// A resort guest's visit: arrival, the queue, service, consumption and payment, leaving with a star
// per heart; patience and hearts; chains; invitations; and the visits that could once hang a level.
#include <gtest/gtest.h>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "sunreef/SRMessages.h"
#include "sunreef/guests/SRPatience.h"
#include "tests/sunreef/guests/GuestFixture.h"

namespace GuestTests {
namespace {

using namespace KIV::Sunreef;

// Runs whole guest visits on a level built before each test: a one-seat chair with its queue, an
// event bar, a drag line and a rent counter, plus two spawn points. Tests spawn guests by hand or
// start the level's factory, then run frames or send the telegrams staff would send. They check
// states by name, the messages the level received and the stations' counts. ClubFemale1 wishes for
// Daiquiri and is aged 30 with value 2, as the bar's activity asks; ClubFemale2 wishes for
// 'Unbought', which no station offers.
const std::string kGlobals = "DaiquiriStyle = { price = 10, consumeTime = 1000 }\n"
                             "DaiquiriDragStyle = { price = 4, nextService = 'Daiquiri' }\n"
                             "ReturnWaterBikeStyle = { price = 6, consumeTime = 800 }\n"
                             "MargaritaStyle = { price = 12, consumeTime = 600 }\n"
                             "SalsaStyle = { price = 0 }\n" +
                             GuestStyle("ClubFemale1", "'Daiquiri'", "age = 30, gender = 2") +
                             GuestStyle("ClubFemale2", "'Unbought'");

// Capacity 1 makes a second guest queue, and the 0.5 multiplier turns the Daiquiri's 1000 ms into
// 500 ms. The bar invites ClubFemale1 guests aged 20 to 40 to Salsa.
const char* const kChairAndQueue =
    "GuestChair{ name = 'chair', transformMatrix = { x = 200, y = 200 }, service = { 'Daiquiri', 'Margarita' },"
    "  capacity = 1, queued = true, consumeTimeMultiplier = 0.5 },"
    "GuestQueue{ name = 'GuestChair', pos = { x = 300, y = 300 }, offset = { x = 30, y = 0 }, capacity = 3 },"
    "GuestEventStation{ name = 'bar', transformMatrix = { x = 600, y = 150 },"
    "  activity = { name = 'SalsaNight', customer = { 'ClubFemale1' }, service = 'Salsa', gender = 2, minAge = 20, maxAge = 40 } },";

// The drag line keeps the default answer. The rent counter's answer = 1029 is the rent reply named
// in GuestLine's own comment.
const char* const kLines =
    "GuestLine{ name = 'dragline', transformMatrix = { x = 600, y = 400 }, service = { 'DaiquiriDrag' }, capacity = 2 },"
    "GuestLine{ name = 'rent', transformMatrix = { x = 500, y = 100 }, service = { 'ReturnWaterBike' }, capacity = 2,"
    "  answer = 1029 },";

// The two locations match the points where the tests spawn their guests.
const char* const kSpawnPoints = "customerFactory = { locations = { { x = 20, y = 400 }, { x = 780, y = 400 } } }";

class GuestLifeTest : public GuestFixture {
 protected:
  void SetUp() override { Build(kGlobals, std::string(kChairAndQueue) + kLines, kSpawnPoints); }
  GuestChair& Chair() { return *Find<GuestChair>("chair"); }
  // Staff take the order and bring the item.
  void Serve(SRCustomer& guest) {
    // Sent from sender 0, with the order taken first and the item delivered second.
    Send(guest.GetId(), MSG_ORDER_TAKEN);
    Send(guest.GetId(), MSG_ITEM_DELIVERED);
  }
};

TEST_F(GuestLifeTest, AGuestQueuesIsServedPaysAndLeavesWithAStarPerHeart) {
  SRCustomer* first = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  SRCustomer* second = Spawn("ClubFemale1", {780, 400}, {"Daiquiri"});
  Object::Id a = first->GetId(), b = second->GetId();
  EXPECT_EQ(level->Received(MSG_GUEST_APPEARED).size(), 2u);
  ASSERT_TRUE(RunUntilState(a, "SRCustomerStateWaitingService"));
  // The chair's capacity is 1, so the second guest is sent to the queue.
  ASSERT_TRUE(RunUntilState(b, "SRCustomerStateWaitingInQueue")) << "the chair is taken: the queue";
  EXPECT_EQ(second->GetPlannedServices(), std::vector<std::string>{"Daiquiri"}) << "kept until a real station";

  Serve(*first);
  EXPECT_EQ(StateOf(a), "SRCustomerStateConsumingService");
  EXPECT_EQ(level->Received(MSG_CHAIN_SERVICE), (std::vector<int64_t>{2}));
  // 10 is the Daiquiri price from kGlobals.
  EXPECT_EQ(level->Received(MSG_SERVICE_PAID), (std::vector<int64_t>{10}));
  EXPECT_EQ(first->GetLastSound(), SRCustomer::kTipSound);
  // 1000 ms at the chair's 0.5: done 501 ms after it began, not before.
  Frames(31);
  // 31 frames of 16 ms are 496 ms, still short of the 500 ms consumption. The next 3 frames must
  // end it.
  EXPECT_EQ(StateOf(a), "SRCustomerStateConsumingService");
  ASSERT_TRUE(RunUntilState(a, "SRCustomerStateLeaving", 3));

  // Leaving: one departure, then a star on the first frame and every sixth after, five in all.
  EXPECT_EQ(level->Received(MSG_GUEST_DEPARTING).size(), 1u);
  std::vector<int> starFrames;
  // Runs at most 400 frames. A frame is recorded only if the guest still exists after it and its
  // star count rose.
  for (int frame = 0; frame < 400 && StateOf(a) != "gone"; ++frame) {
    int before = first->GetStarsEmitted();
    Frame();
    if (StateOf(a) != "gone" && first->GetStarsEmitted() > before) starFrames.push_back(frame);
  }
  EXPECT_EQ(StateOf(a), "gone");
  ASSERT_EQ(starFrames.size(), 5u);
  // Consecutive star frames must be exactly 6 frames apart.
  for (size_t i = 1; i < starFrames.size(); ++i) EXPECT_EQ(starFrames[i] - starFrames[i - 1], 6);
  // A few more frames let the star messages reach the level before they are counted.
  Frames(3);
  EXPECT_EQ(level->Received(MSG_STAR_EARNED).size(), 5u);
  EXPECT_EQ(level->Received(MSG_GUEST_GONE).size(), 1u);

  // The chair was freed: the guest at the front of the queue takes it.
  ASSERT_TRUE(RunUntilState(b, "SRCustomerStateWaitingService"));
  EXPECT_TRUE(Chair().IsPresent(b));
  EXPECT_EQ(Chair().GetAssignedCount(), 1);
}

TEST_F(GuestLifeTest, WaitingCostsHeartsFromTheThirdPeriodAndAnAngryGuestStaysPut) {
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  Frames(5000 / 16);  // two periods of 2 s: the order sours, no heart is lost
  EXPECT_EQ(guest->GetHearts(), 5u);
  EXPECT_EQ(guest->GetCurrentService()->GetMood(), TM::TMService::kImpatient);
  // 75 more frames bring the wait to 6192 ms, past the third 2 s period, so the first heart is
  // lost.
  Frames(1200 / 16);
  EXPECT_EQ(guest->GetHearts(), 4u);
  EXPECT_EQ(level->Received(TM::MSG_ORDER_ANGRY).size(), 1u);
  // 625 frames, 10 s, span five more 2 s periods, which is enough for the four remaining hearts.
  Frames(10000 / 16);
  EXPECT_EQ(guest->GetHearts(), 0u);
  EXPECT_EQ(level->Received(TM::MSG_GUEST_LOST), (std::vector<int64_t>{5})) << "once";
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWaitingService") << "no guest leaves out of anger";
  Serve(*guest);
  EXPECT_EQ(guest->GetHearts(), 0u) << "an angry order earns no heart back";
}

TEST_F(GuestLifeTest, ABoostedGuestShowsBlueHeartsAndGreyLostOnes) {
  // A panic bonus of 0.5 shows up as a patience multiplier of 1.5.
  level->SetPanicPatienceBonus(0.5f);
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  EXPECT_FLOAT_EQ(guest->GetPatienceTimeMultiplier(), 1.5f);
  guest->LoseHeart();
  guest->LoseHeart();
  SRPatience* hearts = guest->GetHeartsDisplay();
  // With two of five hearts lost, hearts 0 to 2 are blue and hearts 3 and 4 are grey.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(hearts->HeartTexture(i), i < 3 ? SRPatience::kBlueHeart : SRPatience::kGreyHeart) << i;
  guest->SetPatienceTimeMultiplier(1.1f);
  // At a multiplier of 1.1, the first heart shows red.
  EXPECT_EQ(hearts->HeartTexture(0), SRPatience::kRedHeart);
}

TEST_F(GuestLifeTest, TheNextWishAtTheSameChairIsServedThereAndContinuesTheChain) {
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri", "Margarita"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  Serve(*guest);
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  EXPECT_EQ(guest->GetCurrentService()->GetName(), "Margarita");
  // The chair never got a leave message, so the guest stayed seated between its two wishes.
  EXPECT_EQ(std::count(Chair().received.begin(), Chair().received.end(), MSG_GUEST_LEAVES_STATION), 0);
  Serve(*guest);
  // The second service of a run earns the chain bonus once (5 by default).
  EXPECT_EQ(level->Received(MSG_SERVICE_PAID), (std::vector<int64_t>{10, 12 + 5}));
}

TEST_F(GuestLifeTest, APressThatBeganWhileWalkingNeverClicksTheStation) {
  // Gives the guest an image, so it has a picture to measure and press.
  fixture.Lua("ClubFemale1Style.image = 'ui/panels/dim.png'");
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  Frame();
  auto pictureCentre = [&] {
    KIV::Core::TEdgeRect box = guest->GetPicture()->GetBounds(guest->WorldDrawSpec());
    return TPoint{(box.left + box.right) / 2.0f, (box.top + box.bottom) / 2.0f};
  };
  // One frame in, the guest is pressed while still walking.
  fixture.Game().OnMousePress(pictureCentre());
  EXPECT_TRUE(guest->WasPressedWhileWalking());
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  fixture.Game().OnMouseRelease(pictureCentre());
  // Releasing that earlier press must not count as a click on the chair.
  EXPECT_EQ(Chair().clicks, 0);
  // A press on the seated guest acts on its chair; the mouse is free again for everything else.
  fixture.Game().OnMousePress(pictureCentre());
  fixture.Game().OnMouseRelease(pictureCentre());
  // A fresh press and release on the seated guest count as one chair click and leave no capture.
  EXPECT_EQ(Chair().clicks, 1);
  EXPECT_EQ(level->GetStage().CaptureCount(), 0u);
}

// Each case passes a type, a value compared with the activity's gender, and an age. The age limits
// are inclusive (20 and 40 accepted, 19 and 41 refused); value 1 is refused, and value 0 is
// accepted like 2.
TEST(GuestInvitationTest, TypeValueAndAgeDecide) {
  SREventActivity activity;
  activity.guestTypes = {"ClubFemale1"};
  activity.gender = 2;
  activity.minAge = 20;
  activity.maxAge = 40;
  struct Case {
    const char* type;
    int value, age;
    bool accepts;
  } cases[] = {
      {"ClubFemale1", 2, 30, true},  {"ClubFemale2", 2, 30, false}, {"ClubFemale1", 1, 30, false},
      {"ClubFemale1", 0, 30, true},  {"ClubFemale1", 2, 41, false}, {"ClubFemale1", 2, 20, true},
      {"ClubFemale1", 2, 40, true},  {"ClubFemale1", 2, 19, false},
  };
  for (const Case& c : cases) EXPECT_EQ(activity.Accepts(c.type, c.value, c.age), c.accepts) << c.type << c.value << c.age;
  activity.guestTypes.clear();
  activity.gender = 0;
  EXPECT_TRUE(activity.Accepts("AnyBody", 7, 30)) << "an empty list and no required value invite everybody";
}

TEST_F(GuestLifeTest, AnInvitedWalkingGuestKeepsWalkingToTheEventAndLeavesWhenItEnds) {
  auto* bar = Find<GuestEventStation>("bar");
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  Frame();
  bar->Invite();
  // Accepting keeps the guest walking, now toward the bar and with Salsa as its current service.
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWalking");
  EXPECT_EQ(guest->GetCurrentStation(), bar);
  EXPECT_EQ(guest->GetCurrentService()->GetName(), "Salsa");
  EXPECT_EQ(Chair().GetAssignedCount(), 0) << "the chair forgets the guest";
  EXPECT_EQ(bar->accepted, 1);
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingEvent"));
  bar->End();
  // Ending the event sends the guest straight into Leaving.
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateLeaving");
}

TEST_F(GuestLifeTest, ASeatedGuestLeavesItsChairForAnEventUnlessStaffTookItsOrder) {
  auto* bar = Find<GuestEventStation>("bar");
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  // While its service is marked handled, the invitation is ignored. Once unhandled, the same
  // invitation takes the guest off the chair.
  guest->GetCurrentService()->SetHandled(true);
  bar->Invite();
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWaitingService");
  guest->GetCurrentService()->SetHandled(false);
  bar->Invite();
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWalking");
  EXPECT_EQ(Chair().received.back(), MSG_GUEST_LEAVES_STATION);
  EXPECT_FALSE(Chair().IsPresent(guest->GetId()));
}

TEST_F(GuestLifeTest, ALeavingGuestDrawnIntoAnEventIsPaidForOnlyOnce) {
  auto* bar = Find<GuestEventStation>("bar");
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  Serve(*guest);
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateLeaving"));
  // The invitation reaches the guest after it has paid and is already leaving.
  bar->Invite();
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingEvent"));
  bar->End();
  ASSERT_TRUE(RunUntilState(guest->GetId(), "gone"));
  // Only one departure is reported for both times it leaves.
  EXPECT_EQ(level->Received(MSG_GUEST_DEPARTING).size(), 1u);
}

TEST_F(GuestLifeTest, AGuestWhoseWishNoStationOffersLeavesWhenItsPatienceRunsOut) {
  // The factory is started first; its table lists spawn points but no customers.
  level->GetCustomerFactory().Start(0);
  SRCustomer* guest = Spawn("ClubFemale2", {20, 400}, {"Unbought"});
  Object::Id id = guest->GetId();
  // With no station offering 'Unbought', the guest must be picking within 5 frames and hidden.
  ASSERT_TRUE(RunUntilState(id, "SRCustomerStatePickingService", 5));
  EXPECT_FALSE(guest->IsVisible());
  // Five hearts, one per period of 2 s; then it walks out.
  Frames(9000 / 16);
  // 562 frames are 8992 ms, under the 10 s that five 2 s periods take, so the guest is still
  // picking. It must be gone within 200 more frames.
  EXPECT_EQ(StateOf(id), "SRCustomerStatePickingService");
  ASSERT_TRUE(RunUntilState(id, "gone", 200));
  EXPECT_EQ(level->Received(TM::MSG_GUEST_LOST), (std::vector<int64_t>{5}));
  EXPECT_EQ(level->Received(MSG_GUEST_DEPARTING).size(), 1u);
}

TEST_F(GuestLifeTest, TheFactoryStartsAGuestWithAnUnofferedWishAndItStillLeaves) {
  // The customers entry is inserted before the final " }", so it sits inside customerFactory next
  // to locations.
  Build(kGlobals, std::string(kChairAndQueue) + kLines,
        std::string(kSpawnPoints).insert(std::string(kSpawnPoints).size() - 2, ", customers = { { name = 'ClubFemale2' } }"));
  level->GetCustomerFactory().Start(0);
  // Allows up to 1250 frames, 20 s, for the single factory guest to be gone.
  ASSERT_TRUE(fixture.RunUntil([&] { return level->Received(MSG_GUEST_GONE).size() == 1; }, 20000 / 16));
  EXPECT_TRUE(level->NoFurtherGuests());
}

TEST_F(GuestLifeTest, ATutorialGuestConsumesUntilTheTutorialLetsItGo) {
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  // A scripted guest is held in consumption until it is unscripted.
  guest->SetScripted(true);
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  Serve(*guest);
  // 187 frames, about 3 s, are well past the 500 ms consumption at the chair.
  Frames(3000 / 16);
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateConsumingService") << "held by the tutorial";
  guest->SetScripted(false);  // the tutorial ends
  Frame();
  EXPECT_NE(StateOf(guest->GetId()), "SRCustomerStateConsumingService");
}

TEST_F(GuestLifeTest, CancelledOrdersSendAGuestAwaitingItsItemBackToAsking) {
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"Daiquiri"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  guest->GetCurrentService()->SetHandled(true);
  Send(guest->GetId(), MSG_ORDER_TAKEN);
  level->CancelAllCommands();
  // Cancelling keeps the guest waiting and clears the handled mark.
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWaitingService");
  EXPECT_FALSE(guest->GetCurrentService()->IsHandled());
  Send(guest->GetId(), MSG_ITEM_DELIVERED);  // staff already on the way still deliver
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateConsumingService");
}

TEST_F(GuestLifeTest, AGuestInTheDragLineIsDraggedOntoAFreeChairAndServedThere) {
  // With tutorial set, GuestLevel records every tutorial trigger.
  level->tutorial = true;
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"DaiquiriDrag"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingActivityService"));
  auto* line = Find<GuestLine>("dragline");
  TPoint spot = guest->GetPosition();
  // Dropped on nothing: back in line.
  Send(guest->GetId(), TM::MSG_CHARACTER_PRESSED, {}, guest->GetId());
  // Moves the guest to a point with nothing under it before the release.
  guest->SetPosition({400, 500});
  Send(guest->GetId(), TM::MSG_CHARACTER_RELEASED_ELSEWHERE, {}, guest->GetId());
  EXPECT_EQ(guest->GetPosition(), spot);
  // The press and the release over nothing must raise exactly these triggers, in this order.
  EXPECT_EQ(level->triggers, (std::vector<int>{2, 24, 28}));
  // Dropped on the chair (the chair's picture is its box): registered there, paid for the drag.
  Chair().SetImage("ui/panels/dim.png");
  // The chair's world bounds come from its parent's draw spec, and the guest is released at their
  // centre.
  KIV::Core::TEdgeRect box = Chair().GetBounds(Chair().GetParent()->WorldDrawSpec());
  Send(guest->GetId(), TM::MSG_CHARACTER_PRESSED, {}, guest->GetId());
  guest->SetPosition({(box.left + box.right) / 2.0f, (box.top + box.bottom) / 2.0f});
  Send(guest->GetId(), TM::MSG_CHARACTER_RELEASED, {}, guest->GetId());
  EXPECT_EQ(level->triggers.back(), 27);
  EXPECT_FALSE(line->IsPresent(guest->GetId()));
  EXPECT_EQ(Chair().received.front(), MSG_GUEST_DROPPED_ON_STATION);
  // 4 is the DaiquiriDrag price; its nextService makes Daiquiri the guest's next wish.
  EXPECT_EQ(level->Received(MSG_SERVICE_PAID), (std::vector<int64_t>{4}));
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingService"));
  EXPECT_EQ(guest->GetCurrentService()->GetName(), "Daiquiri");
  EXPECT_EQ(Chair().GetAssignedCount(), 1) << "registered once, by the drop";
}

TEST_F(GuestLifeTest, AGuestHandsBackWhatItRentedAndPaysForIt) {
  SRCustomer* guest = Spawn("ClubFemale1", {20, 400}, {"ReturnWaterBike"});
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingReturn"));
  // 43 frames are 688 ms, under the 800 ms return time, so the guest still waits. 20 more frames
  // must see it leave.
  Frames(700 / 16);
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWaitingReturn");
  ASSERT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateLeaving", 20));
  // 6 is the ReturnWaterBike price.
  EXPECT_EQ(level->Received(MSG_SERVICE_PAID), (std::vector<int64_t>{6}));
}

}  // namespace
}  // namespace GuestTests
