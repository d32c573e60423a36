// Guests dragged with the mouse through the game's own input: the guest stays under the pointer at
// every move, a release anywhere (off the window, after the guest is gone) is safe, and the same
// recorded input on the same seed gives the same rating and the same level.
#include <gtest/gtest.h>

#include <memory>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/SRMessages.h"
#include "tests/sunreef/guests/GuestFixture.h"

namespace GuestTests {
namespace {

using namespace KIV::Sunreef;

// Sends mouse presses, moves and releases through the game's own input handlers and checks where a
// dragged guest ends up. WaitingGuest builds a one-area level on seed 7 and runs until a Conga
// guest waits there. Play runs each event's frames and then delivers the event. The guest style's
// image gives the guest a picture that PictureCentre measures and a press can hit.
const std::string kGlobals = "CongaStyle = { price = 20, consumeTime = 3000 }\n" +
                             GuestStyle("ClubFemale1", "'Conga'", "image = 'ui/panels/dim.png'");

// The zone gets radii 200 and 150 from w and h. A point 30 right of and 30 above its centre gives
// py = 310 in HitTest, and it hits because 30² + 40² = 2500 ≤ 200².
const char* const kFloor =
    "GuestDropArea{ name = 'area', transformMatrix = { x = 400, y = 500 }, capacity = 4, w = 400, h = 300,"
    "  service = { 'Conga' }, boundingCircles = { { x = 400, y = 350, w = 400, h = 300 } },"
    "  reachPoint = { x = 250, y = 0 }, queueOffset = { x = 30, y = 0 }, exitPositions = { { x = -300, y = 0 } } },";

// One recorded input: a pointer event after some frames.
struct InputEvent {
  enum Kind { kPress, kMove, kRelease } kind;
  TPoint at;
  // These frames run before the event is delivered; 0 delivers it in the same frame as the
  // previous event.
  int framesBefore;
};

class DragInputTest : public GuestFixture {
 protected:
  // Uses EXPECT, not ASSERT, so the guest is returned even when the wait times out.
  SRCustomer* WaitingGuest() {
    Build(kGlobals, kFloor, "customerFactory = { locations = { { x = 700, y = 560 } } }", 7);
    SRCustomer* guest = Spawn("ClubFemale1", {700, 560}, {"Conga"});
    EXPECT_TRUE(RunUntilState(guest->GetId(), "SRCustomerStateWaitingDropAreaService"));
    return guest;
  }
  // Takes the world-space centre of the picture's bounds, so a press there hits the picture
  // whatever its anchor.
  static TPoint PictureCentre(SRCustomer& guest) {
    KIV::Core::TEdgeRect box = guest.GetPicture()->GetBounds(guest.WorldDrawSpec());
    return {(box.left + box.right) / 2.0f, (box.top + box.bottom) / 2.0f};
  }
  void Play(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
      Frames(e.framesBefore);
      if (e.kind == InputEvent::kPress) fixture.Game().OnMousePress(e.at);
      if (e.kind == InputEvent::kMove) fixture.Game().OnMouseMove(e.at);
      if (e.kind == InputEvent::kRelease) fixture.Game().OnMouseRelease(e.at);
    }
  }
};

// The offset from press to position is kept. With a press 40 px above the position, a move to
// (600, 400) must leave the guest at (600, 440), placed by OnMouseMove itself.
TEST_F(DragInputTest, APressedGuestIsUnderThePointerAtEveryMove) {
  SRCustomer* guest = WaitingGuest();
  TPoint press = PictureCentre(*guest);
  TPoint offset = guest->GetPosition() - press;
  fixture.Game().OnMousePress(press);
  ASSERT_EQ(StateOf(guest->GetId()), "SRCustomerStateCongaCharge");
  EXPECT_EQ(guest->GetLastSound(), SRCustomer::kPickSound);
  for (TPoint to : {TPoint{600, 400}, TPoint{500, 330}, TPoint{420, 300}}) {
    fixture.Game().OnMouseMove(to);  // no frame in between
    EXPECT_EQ(guest->GetPosition(), to + offset);
  }
}

// (-200, 900) is off the window, yet the release must still rate nothing and leave no capture.
TEST_F(DragInputTest, AReleaseOffTheWindowPutsTheGuestBackInLine) {
  SRCustomer* guest = WaitingGuest();
  TPoint spot = guest->GetPosition();
  Play({{InputEvent::kPress, PictureCentre(*guest), 0},
        {InputEvent::kMove, {-200, 900}, 2},
        {InputEvent::kRelease, {-200, 900}, 3}});
  EXPECT_EQ(StateOf(guest->GetId()), "SRCustomerStateWaitingDropAreaService");
  EXPECT_EQ(guest->GetPosition(), spot);
  EXPECT_TRUE(level->Received(MSG_ACTIVITY_RATED).empty());
  EXPECT_EQ(level->GetStage().CaptureCount(), 0u);
}

TEST_F(DragInputTest, AGuestRemovedWhileDraggedLeavesTheMouseToEverybodyElse) {
  SRCustomer* guest = WaitingGuest();
  Play({{InputEvent::kPress, PictureCentre(*guest), 0}, {InputEvent::kMove, {400, 300}, 2}});
  // The guest is destroyed while still dragged, so the later move and release must not touch it.
  delete guest;
  Play({{InputEvent::kMove, {420, 320}, 1}, {InputEvent::kRelease, {420, 320}, 1}});
  Frames(3);
  EXPECT_TRUE(level->Received(MSG_ACTIVITY_RATED).empty());
  EXPECT_EQ(level->GetStage().CaptureCount(), 0u);
}

TEST(DragReplayTest, TheSameInputOnTheSameSeedGivesTheSameRatingAndLevel) {
  auto run = [](double& rating) {
    // TestBody is overridden empty so the fixture can be built outside TEST_F. Each call of run
    // gets a fresh fixture and level.
    struct Run : DragInputTest {
      void TestBody() override {}
      using DragInputTest::Frames;
      using DragInputTest::PictureCentre;
      using DragInputTest::Play;
      using DragInputTest::WaitingGuest;
      using GuestFixture::level;
    } run;
    SRCustomer* guest = run.WaitingGuest();
    TPoint press = Run::PictureCentre(*guest);
    run.Play({{InputEvent::kPress, press, 0},
              {InputEvent::kMove, {600, 380}, 3},
              {InputEvent::kMove, {460, 330}, 4},
              {InputEvent::kMove, {430, 320}, 5},
              {InputEvent::kRelease, {430, 320}, 17}});
    rating = guest->GetLastRating();
    run.Frames(120);
    return run.level->SimulationHash();
  };
  double first = 0, second = 0;
  uint64_t a = run(first), b = run(second);
  EXPECT_GT(first, 0.0);
  EXPECT_LT(first, 1.0);
  // Uses exact equality because the same seed and input must give bit-identical ratings.
  EXPECT_EQ(first, second);
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace GuestTests
