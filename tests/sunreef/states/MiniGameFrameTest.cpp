// The frame every mini-game runs in: instructions, play on a countdown, the play-area input filter,
// the score's floor, pausing on focus loss, and banking the score into the right area.
#include <string>
#include <vector>

#include "kiv/core/widgets/Text.h"
#include "sunreef/GameSettings.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/states/StateMiniGame.h"
#include "sunreef/states/StateMinigameMessage.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

using KIV::Sunreef::ProfileManager;
using KIV::Sunreef::SunreefGame;
using KIV::Sunreef::States::StateMiniGame;
using KIV::Sunreef::States::StateMinigameMessage;

namespace {

// Display host whose calls do nothing: the desktop reports 1280×1024 and no stretched size, so the
// profile can start without a real window.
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

// A mini-game that counts its steps and the presses that reach its play area.
class CountingMiniGame : public StateMiniGame {
 public:
  // Counters the tests read: steps counts UpdateGame calls, starts counts OnPlayStarted calls, and
  // presses counts presses that the frame passes on to the play area.
  int steps = 0, presses = 0, starts = 0;

 protected:
  void UpdateGame() override { ++steps; }
  void OnPlayStarted() override { ++starts; }
  // Always returns true after counting, because ++presses is at least 1, so every press that is
  // passed on reports as handled.
  bool OnPlayAreaPress(TPoint) override { return ++presses > 0; }
  // The map needs the whole game's screens; the frame's test goes on to the menu.
  std::string ScreenAfterResults() const override { return kMainMenu; }
};

// Builds the Sunreef game on the shell with its screen states and a current player, maps the
// mini-game types to CountingMiniGame, and adds helpers to open a mini-game and read its state.
class MiniGameFrameTest : public ShellTest {
 protected:
  void MakeGame() override {
    SetSetting("encryptionkey", TString(KIV::Sunreef::kEncryptionKey));
    // The string table is shared, so it is cleared and reloaded here and cleared again in
    // TearDown, which keeps one test's strings from leaking into the next.
    TStringTable::Instance().Clear();
    TStringTable::Instance().Load("strings.xml");
    profile_ = std::make_unique<ProfileManager>(&Script(), std::make_unique<QuietHost>(), false);
    profile_->Start();
    game_ = std::make_unique<SunreefGame>(*profile_, &Script(), std::make_unique<RecordingMusic>(&music_));
    KIV::Sunreef::RegisterScreenStates(*game_);
    KIV::Sunreef::RegisterGameDisplayTypes(*game_);
    // All three mini-game type names create a CountingMiniGame, so any type a test opens exposes
    // the same counters.
    for (const char* type : {"StateMGSandwich", "StateMGRavingBalls", "StateMGSandCastle"})
      game_->RegisterState(type, &CreateStateOf<CountingMiniGame>);
    game_->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
    // Loads the screen script library and creates the player 'Ann', so a profile is current when a
    // mini-game banks its score.
    Lua("dofile('assets/scripts/lib/screenparts.lua'); CreateNewUser('Ann')");
  }
  void TearDown() override {
    game_.reset();
    profile_.reset();
    TStringTable::Instance().Clear();
    ShellTest::TearDown();
  }
  SunreefGame& Sunreef() { return static_cast<SunreefGame&>(*game_); }

  // Runs 16 ms frames until at least ms have passed; Frames(600) runs 38 frames, t = 0…592, which
  // is 608 ms.
  void Frames(int ms) {
    for (int t = 0; t < ms; t += 16) Frame(16);
  }
  // Opens a mini-game screen of `type` with the frame's children; `fields` adds keys.
  CountingMiniGame& Open(const std::string& type, const std::string& fields = "", const std::string& mainPosition = "") {
    // gameTime = 15000 gives the 15-second countdown that the completion test expects Remaining()
    // to start from.
    std::string table = "{type = '" + type + "', gameTime = 15000, tutorialText = 'mg_button_start', " + fields + "}";
    std::string children =
        "KivContainer{ name = 'mainContainer', transformMatrix = {" + mainPosition +
        "} }, KivContainer{ name = 'controlsContainer', GameCountDownClock{ name = 'gameClock' }, "
        "KivText{ name = 'scoreText', w = 100, h = 30 } }";
    // Builds the state, then its display tree, then finishes creation, and inserts it with false,
    // the same flag Show in SunreefScreenTest passes when push is false.
    Lua("CreateState(" + table + "); MakeDisplayHierarchy{ " + children + " }; PostStateCreate(" + table +
        "); InsertState(false)");
    // Waits out the transition, then dereferences the search result, which is null if no mini-game
    // screen was created.
    Frames(600);
    return *MiniGame();
  }
  // Searches every screen rather than only the top one, because the instructions screen sits above
  // the mini-game.
  CountingMiniGame* MiniGame() {
    for (size_t i = 0; i < game_->ScreenCount(); ++i)
      if (game_->ScreenAt(i)->Is<StateMiniGame>()) return static_cast<CountingMiniGame*>(game_->ScreenAt(i));
    return nullptr;
  }
  bool TopIs(const std::string& name) { return game_->GetTopState() && game_->GetTopState()->GetStateName() == name; }
  // Closes the instructions as their button does and lets the screen go.
  void CloseInstructions() {
    // Inside a void helper, a failed ASSERT_TRUE returns only from this helper, and the calling
    // test goes on.
    ASSERT_TRUE(TopIs("minigameinstructions"));
    Lua("PopOnNextUpdate()");
    Frames(600);
  }
  std::string ScoreText(StateMiniGame& game) {
    auto* text = game.GetStage().FindChildByName("scoreText");
    return text && text->Is<KIV::Core::Text>() ? static_cast<KIV::Core::Text*>(text)->GetText() : "<none>";
  }

  std::unique_ptr<ProfileManager> profile_;
};

TEST_F(MiniGameFrameTest, ScoreNeverGoesBelowZero) {
  CountingMiniGame& game = Open("StateMGSandCastle", "initScore = 3");
  struct Case {
    int add, expected;
  };
  // Starting from initScore 3: -10 gives 0, not -7; +5 gives 5; -4 gives 1; -1 gives 0 and stays
  // 0; 0 adds nothing; -2147483647 still gives 0 with no wrap; +12 gives 12. The floor is applied
  // on each add to the current score, not to a running sum.
  const Case cases[] = {{-10, 0}, {5, 5}, {-4, 1}, {-1, 0}, {-1, 0}, {0, 0}, {-2147483647, 0}, {12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    game.AddScore(c.add);
    EXPECT_EQ(game.GetScore(), c.expected);
    EXPECT_EQ(ScoreText(game), std::to_string(c.expected));
  }
}

TEST_F(MiniGameFrameTest, OnlyPressesStrictlyInsideThePlayAreaReachTheGame) {
  struct Case {
    float x, y;
    bool reaches;
  };
  // Edge pairs: x = 9 and 791 miss while 9.5 and 790.5 hit; y = 9 and 591 miss while 9.1 and 590.9
  // hit.
  const Case cases[] = {{9, 300, false},     {791, 300, false}, {9.5f, 300, true},  {790.5f, 300, true},
                        {400, 9, false},     {400, 591, false}, {400, 590.9f, true}, {400, 9.1f, true},
                        {-50, -50, false},   {400, 300, true}};
  // Runs once with the main container at the origin and once moved by (100, 40). Each press is
  // shifted by the same amount, so equal outcomes show that the play area moves with the
  // container.
  for (const char* offset : {"", "x = 100, y = 40"}) {
    SCOPED_TRACE(offset);
    CountingMiniGame& game = Open("StateMGSandCastle", "", offset);
    CloseInstructions();
    TPoint shift = *offset ? TPoint{100, 40} : TPoint{0, 0};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
      int before = game.presses;
      game_->OnMousePress({c.x + shift.x, c.y + shift.y});
      game_->OnMouseRelease({c.x + shift.x, c.y + shift.y});
      EXPECT_EQ(game.presses - before, c.reaches ? 1 : 0);
    }
  }
}

TEST_F(MiniGameFrameTest, InstructionsThenPlayThenCompletionBanksIntoTheGamesArea) {
  // Area 2 starts at 120 points and area 0 at 7, so the test can check that banking changes only
  // the sandcastle's area.
  Sunreef().Progress().SetUpgradePoints(2, 120);
  Sunreef().Progress().SetUpgradePoints(0, 7);
  CountingMiniGame& game = Open("StateMGSandCastle");
  EXPECT_EQ(game.GetArea(), 2);
  EXPECT_EQ(game.GetPhase(), StateMiniGame::Phase::Instructions);
  EXPECT_EQ(game.Remaining(), 15000) << "no time passes under the instructions";
  EXPECT_EQ(game.GetClock().GetTime(), 0) << "the screen's clock stands too";
  EXPECT_EQ(game.steps, 0);
  game_->OnMousePress({400, 300});
  EXPECT_EQ(game.presses, 0) << "the game takes no press before play";

  CloseInstructions();
  ASSERT_EQ(game_->GetTopState().get(), &game);
  EXPECT_EQ(game.GetPhase(), StateMiniGame::Phase::Playing);
  // StartPlay during play leaves starts at 1, so OnPlayStarted does not run twice.
  game.StartPlay();  // a second start (the instruction script calling both) changes nothing
  EXPECT_EQ(game.starts, 1);
  game.AddScore(35);

  // 875 frames make exactly 14000 ms, and the next 63 frames (1008 ms) bring the total to 15008
  // ms, just past the 15000 ms countdown.
  Frames(14000);
  EXPECT_GT(game.Remaining(), 0);
  Frames(1000);
  EXPECT_EQ(game.Remaining(), 0);
  EXPECT_EQ(game.GetPhase(), StateMiniGame::Phase::Playing) << "a second's grace after the countdown";
  // The extra 1408 ms covers the grace after zero and the opening of the complete screen.
  Frames(1400);
  EXPECT_EQ(game.GetPhase(), StateMiniGame::Phase::Complete);
  ASSERT_TRUE(TopIs("minigamecomplete"));
  // Copies the complete screen's parameters into globals so Global() can read them as strings.
  Lua("gScore = gStateParams.score; gMoney = gStateParams.money");
  EXPECT_EQ(Global("gScore"), "35");
  // The money shown is area 2's 120 points before banking, not the total after it.
  EXPECT_EQ(Global("gMoney"), "120");
  EXPECT_EQ(Sunreef().Progress().GetUpgradePoints(2), 120) << "banked only when confirmed";

  Lua("OnCompleteButtonOk(); PopState()");
  Frames(1000);
  // 155 = 120 + 35, the score added during play.
  EXPECT_EQ(Sunreef().Progress().GetUpgradePoints(2), 155);
  EXPECT_EQ(Sunreef().Progress().GetUpgradePoints(0), 7);
  EXPECT_EQ(MiniGame(), nullptr) << "the mini-game has gone";
  EXPECT_EQ(game_->ScreenCount(), 1u);
  // A confirmation after the mini-game has gone still runs; the frames after it must pass without
  // trouble.
  Lua("OnCompleteButtonOk()");  // a late second confirmation finds nothing to bank
  Frames(100);
}

TEST_F(MiniGameFrameTest, EachTypeBanksIntoItsOwnArea) {
  const std::pair<const char*, int> cases[] = {
      {"StateMGSandwich", 0}, {"StateMGRavingBalls", 1}, {"StateMGSandCastle", 2}};
  for (const auto& [type, area] : cases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(StateMiniGame::AreaOfType(type), area);
    EXPECT_EQ(Open(type).GetArea(), area);
    // Clears all screens before the next Open, so MiniGame() finds the new screen and not the
    // previous one.
    game_->PopAllScreens();
    Frames(100);
  }
  EXPECT_EQ(StateMiniGame::AreaOfType("StateMGUnknown"), -1);
}

TEST_F(MiniGameFrameTest, FirstTimeTutorialIsTakenOnlyOnTheFirstPlayOfItsArea) {
  Sunreef().Progress().SetMiniGameTutorialPending(1, true);
  Sunreef().Progress().SetMiniGameTutorialPending(2, true);
  const std::string path = "tutorialPath = 'level/tutorial/ravingballs/'";
  // Opening takes the pending tutorial, which clears the flag both on the game and in the profile
  // for area 1 only.
  EXPECT_FALSE(Open("StateMGRavingBalls", path).IsFirstTimeTutorialPending()) << "taken at the start";
  EXPECT_FALSE(Sunreef().Progress().IsMiniGameTutorialPending(1)) << "recorded as shown";
  EXPECT_TRUE(Sunreef().Progress().IsMiniGameTutorialPending(2)) << "another area's stays";
  // The second play: pending no more, the instructions still come.
  game_->PopAllScreens();
  Frames(100);
  CountingMiniGame& again = Open("StateMGRavingBalls", path);
  EXPECT_FALSE(again.IsFirstTimeTutorialPending());
  EXPECT_TRUE(TopIs("minigameinstructions"));
}

TEST_F(MiniGameFrameTest, FocusLossPausesPlayWithTheDialogAndTheCountdownStands) {
  CountingMiniGame& game = Open("StateMGSandwich");
  // Losing focus while the instructions are on top opens no pause dialog.
  game_->OnActivate(false);  // under the instructions: nothing more opens
  Frames(100);
  EXPECT_TRUE(TopIs("minigameinstructions"));
  game_->OnActivate(true);
  CloseInstructions();
  Frames(2000);
  int remaining = game.Remaining();
  // Losing focus during play opens the okdialog within the next frames.
  game_->OnActivate(false);
  Frames(600);
  ASSERT_TRUE(TopIs("okdialog"));
  int steps = game.steps;
  // While the dialog is up for 5 seconds, neither the countdown nor UpdateGame advances.
  Frames(5000);
  EXPECT_EQ(game.Remaining(), remaining);
  EXPECT_EQ(game.steps, steps);
  game_->OnActivate(true);
  // Closing the dialog returns the mini-game to the top, and both its clock and its steps move
  // again.
  Lua("PopState()");
  Frames(1000);
  EXPECT_EQ(game_->GetTopState().get(), &game);
  EXPECT_LT(game.Remaining(), remaining) << "the countdown runs again";
  EXPECT_GT(game.steps, steps);
}

}  // namespace
}  // namespace ShellTests
