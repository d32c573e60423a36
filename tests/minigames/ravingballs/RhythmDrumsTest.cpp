// The rhythm drums: a lane's travel and hit window, hits inside the window and misses outside it, a
// ball that passes unhit missed exactly once, and the note pattern handing balls from pad to pad.
#include <string>

#include "minigames/ravingballs/StateMGRavingBalls.h"
#include "sunreef/GameSettings.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

using KIV::RavingBalls::RBBall;
using KIV::RavingBalls::RBGenerator;
using KIV::RavingBalls::States::StateMGRavingBalls;

namespace {

// Stub ProfileHost that reports a windowed 1280 x 1024 desktop, has no stretched size, and does
// nothing for the display, volume and layout calls.
class QuietHost : public KIV::Sunreef::ProfileHost {
 public:
  bool IsFullScreen() const override { return false; }
  void SetDisplayMode(int, int, bool) override {}
  bool GetDesktopSize(int& w, int& h) const override {
    w = 1280;
    h = 1024;
    return true;
  }
  bool GetStretchedScreenSize(int&, int&) const override { return false; }
  void SetGroupVolume(int, float) override {}
  void SetFillAlways(bool) override {}
  void LayoutGameWindow() override {}
};

class RhythmDrumsTest : public ShellTest {
 protected:
  // Builds the game around a ProfileManager with the stub host and music that is recorded rather
  // than played. It registers the drums state and seeds the random generator with 5, so that every
  // run behaves the same, then creates user 'Ann' through Lua.
  void MakeGame() override {
    SetSetting("encryptionkey", TString(KIV::Sunreef::kEncryptionKey));
    TStringTable::Instance().Clear();
    TStringTable::Instance().Load("strings.xml");
    profile_ = std::make_unique<KIV::Sunreef::ProfileManager>(&Script(), std::make_unique<QuietHost>(), false);
    profile_->Start();
    game_ = std::make_unique<KIV::Sunreef::SunreefGame>(*profile_, &Script(), std::make_unique<RecordingMusic>(&music_));
    KIV::Sunreef::RegisterScreenStates(*game_);
    KIV::Sunreef::RegisterGameDisplayTypes(*game_);
    game_->RegisterState("StateMGRavingBalls", &CreateStateOf<StateMGRavingBalls>);
    game_->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
    game_->Random().Seed(5);
    Lua("dofile('assets/scripts/lib/screenparts.lua'); CreateNewUser('Ann')");
  }
  // game_ was constructed from *profile_, so it is reset before profile_. The string table is
  // cleared so the next test starts empty.
  void TearDown() override {
    game_.reset();
    profile_.reset();
    TStringTable::Instance().Clear();
    ShellTest::TearDown();
  }
  void Frames(int ms) {
    // Steps in whole 16 ms frames, rounding up: Frames(600) runs 38 frames, which is 608 ms.
    for (int t = 0; t < ms; t += 16) Frame(16);
  }
  // Two pads, lanes of `distance` px and `time` s, the given notes; play has begun.
  StateMGRavingBalls& Open(const std::string& notes, const std::string& distance = "300", const std::string& time = "1") {
    // A 60 s game with two lanes sharing `distance` and `time`: red on a pad at x 200 and blue on
    // a pad at x 400, both at y 450 and both with direction (0, 1).
    std::string table = "{type = 'StateMGRavingBalls', gameTime = 60000, notes = {" + notes +
                        "}, generators = { distance = " + distance + ", time = " + time +
                        ", { color = 'red', pos = { x = 200, y = 450 }, direction = { x = 0, y = 1 } },"
                        "  { color = 'blue', pos = { x = 400, y = 450 }, direction = { x = 0, y = 1 } } } }";
    std::string children =
        "KivContainer{ name = 'mainContainer', KivContainer{ name = 'rbInputContainer' } }, "
        "KivContainer{ name = 'controlsContainer', GameCountDownClock{ name = 'gameClock' }, "
        "KivText{ name = 'scoreText', w = 100, h = 30 } }";
    // Creates the state from the table, builds the named containers it expects, and inserts it.
    Lua("CreateState(" + table + "); MakeDisplayHierarchy{ " + children + " }; PostStateCreate(" + table +
        "); InsertState(false)");
    Frames(600);
    // The top screen is popped after 600 ms, and 600 ms more pass before the drums screen is taken
    // from the top.
    Lua("PopOnNextUpdate()");
    Frames(600);
    auto* screen = static_cast<StateMGRavingBalls*>(game_->GetTopState().get());
    EXPECT_TRUE(screen->Is<StateMGRavingBalls>());
    return *screen;
  }
  RBBall& Throw(StateMGRavingBalls& screen, size_t generator) {
    // Spawns a ball from the chosen generator onto the ball layer at (0, 0) and returns it by
    // reference.
    return *screen.GetGenerators()[generator]->Spawn(*screen.GetBallLayer(), {0, 0});
  }

  std::unique_ptr<KIV::Sunreef::ProfileManager> profile_;
};

TEST_F(RhythmDrumsTest, ALaneOf300PixelsInOneSecondIsHittableFrom720To1200Ms) {
  StateMGRavingBalls& screen = Open("");
  ASSERT_EQ(screen.GetGenerators().size(), 2u);
  RBGenerator& lane = *screen.GetGenerators()[0];
  // One second of travel is 60 ticks. The Advance(960) below puts the ball on the pad, so a tick
  // is 16 ms.
  EXPECT_EQ(lane.GetTravelTicks(), 60);
  EXPECT_EQ(lane.GetWindowTicks(), 15);
  EXPECT_FLOAT_EQ(lane.GetSpawnPoint().x, 200);
  // The spawn point is the pad minus distance times direction: 450 - 300 = 150.
  EXPECT_FLOAT_EQ(lane.GetSpawnPoint().y, 150);
  RBBall& ball = Throw(screen, 0);
  // The window opens 15 ticks before arrival and closes 15 ticks after: (60 - 15) x 16 = 720 ms
  // and (60 + 15) x 16 = 1200 ms.
  EXPECT_EQ(ball.GetWindowStart(), 720);
  EXPECT_EQ(ball.GetWindowEnd(), 1200);
  ball.Advance(960);
  EXPECT_NEAR(ball.GetPosition().y, 450, 0.01) << "on the pad after 60 ticks";
}

TEST_F(RhythmDrumsTest, APressInsideTheWindowHitsAndOneJustBeforeItMisses) {
  struct Case {
    int at;
    bool hit;
  };
  // 719 is one ms before the window opens, 960 is arrival on the pad, and 1199 is the last ms
  // before the window closes at 1200.
  const Case cases[] = {{719, false}, {720, true}, {960, true}, {1199, true}};
  StateMGRavingBalls& screen = Open("");
  auto& pad = screen.GetGenerators()[0]->GetPad();
  int score = 0, hits = 0, misses = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    RBBall& ball = Throw(screen, 0);
    // Each case throws a fresh ball, so `at` is that ball's own age.
    ball.Advance(c.at);
    screen.OnPadPressed(pad);
    EXPECT_TRUE(ball.IsResolved());
    EXPECT_EQ(ball.WasHit(), c.hit);
    // A hit is expected to add 5 to the score, and a miss adds nothing.
    score += c.hit ? 5 : 0;
    (c.hit ? hits : misses) += 1;
    EXPECT_EQ(screen.GetScore(), score);
    EXPECT_EQ(screen.GetHits(), hits);
    EXPECT_EQ(screen.GetMisses(), misses);
    // Whether it hits or misses, a press resolves the ball and leaves the pad with no open window.
    EXPECT_EQ(pad.GetOpenWindows(), 0);
  }
}

TEST_F(RhythmDrumsTest, APadPressedWithNoBallNearMissesItsOldestBallAndScoresNothing) {
  StateMGRavingBalls& screen = Open("");
  RBBall& early = Throw(screen, 1);
  RBBall& later = Throw(screen, 1);
  // At 0 ms and 100 ms both balls are far outside the 720 to 1200 ms window.
  later.Advance(100);
  screen.OnPadPressed(screen.GetGenerators()[1]->GetPad());
  EXPECT_TRUE(early.IsResolved());
  EXPECT_FALSE(early.WasHit());
  EXPECT_FALSE(later.IsResolved());
  EXPECT_EQ(screen.GetScore(), 0);
  screen.OnPadPressed(screen.GetGenerators()[0]->GetPad());  // a pad with no ball at all
  // The press on the empty pad 0 adds no miss; the one miss is from `early`.
  EXPECT_EQ(screen.GetMisses(), 1);
}

TEST_F(RhythmDrumsTest, ABallThatPassesUnhitIsMissedExactlyOnce) {
  StateMGRavingBalls& screen = Open("");
  RBBall& ball = Throw(screen, 0);
  auto& pad = screen.GetGenerators()[0]->GetPad();
  // 800 ms is inside the 720 to 1200 ms window, so the pad has one window open.
  ball.Advance(800);
  EXPECT_EQ(pad.GetOpenWindows(), 1);
  // 800 + 400 = 1200 ms, where the window closes, so the ball counts as missed.
  ball.Advance(400);
  EXPECT_TRUE(ball.IsResolved());
  EXPECT_FALSE(ball.WasHit());
  EXPECT_EQ(pad.GetOpenWindows(), 0);
  // Later advances must not count the same ball again.
  ball.Advance(100);
  ball.Advance(100);
  EXPECT_EQ(screen.GetMisses(), 1);
  // 700 ms is more than the half second after which the missed ball is removed.
  Frames(700);
  EXPECT_EQ(screen.GetBallLayer()->ChildCount(), 0) << "gone half a second after it was missed";
}

TEST_F(RhythmDrumsTest, APatternOfOneRestRestOneThrowsTwoBallsAndChangesPadTwice) {
  StateMGRavingBalls& screen = Open("1, 0, 0, 1");
  KIV::Core::DisplayObjectContainer* balls = screen.GetBallLayer();
  // the beat has run since play began: go on to the pattern's start, then count
  while (screen.GetNextNote() != 0) screen.Beat(0);
  balls->DeleteAllChildren();
  size_t first = screen.GetCurrentGenerator();
  screen.Beat(0);
  // Note 1 throws a ball and keeps the same pad.
  EXPECT_EQ(screen.GetCurrentGenerator(), first);
  screen.Beat(0);
  EXPECT_NE(screen.GetCurrentGenerator(), first) << "a rest hands over to the other pad";
  size_t second = screen.GetCurrentGenerator();
  screen.Beat(0);
  // The second rest switches pads again.
  EXPECT_NE(screen.GetCurrentGenerator(), second);
  screen.Beat(0);
  EXPECT_EQ(balls->ChildCount(), 2);
}

TEST_F(RhythmDrumsTest, LanesThatWouldDivideByZeroAreLeftOut) {
  // Zero distance, zero time, a negative distance, and a time that, at 60 ticks a second, is 0.6
  // of a tick.
  const std::pair<const char*, const char*> cases[] = {{"0", "1"}, {"300", "0"}, {"-5", "1"}, {"300", "0.01"}};
  for (const auto& [distance, time] : cases) {
    SCOPED_TRACE(testing::Message() << distance << " px in " << time << " s");
    TestSupport::LogCapture log;
    // The pattern '1, 1' would throw on every beat if any lane were usable.
    StateMGRavingBalls& screen = Open("1, 1", distance, time);
    EXPECT_TRUE(screen.GetGenerators().empty());
    EXPECT_TRUE(log.Contains("Rhythm drums: generator 1 has no lane"));
    Frames(1000);
    EXPECT_EQ(screen.GetBallLayer()->ChildCount(), 0);
    // All screens are popped so that the next case's Open starts from an empty stack.
    game_->PopAllScreens();
    Frames(100);
  }
}

TEST_F(RhythmDrumsTest, TheBeatFollowsTheTracksEighthNotes) {
  StateMGRavingBalls& screen = Open("1");
  EXPECT_TRUE(screen.IsBeating());
  int before = screen.GetBallsThrown();
  // 205 x 10 = 2050 ms, rounded up to 129 frames (2064 ms). About ten beats are expected, so a
  // beat is about 205 ms, and one beat either way allows for frame rounding.
  Frames(205 * 10);
  int thrown = screen.GetBallsThrown() - before;
  EXPECT_GE(thrown, 9);
  EXPECT_LE(thrown, 11);
}

}  // namespace
}  // namespace ShellTests
