// The sand-castle game: reading castles (and refusing the ones that could never be finished), the
// shipped castles, building a castle from the ring, judging clicked pieces, the wave and the cycle.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetMap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/MovieClip.h"
#include "minigames/sandcastle/SCPiece.h"
#include "minigames/sandcastle/SCPuzzleDef.h"
#include "minigames/sandcastle/StateMGSandCastle.h"
#include "sunreef/GameSettings.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

using KIV::SandCastle::SCPiece;
using KIV::SandCastle::SCPuzzleDef;
using KIV::SandCastle::States::StateMGSandCastle;

namespace {

// Picture check that reports every picture as present.
bool AnyPicture(const std::string&) { return true; }

TEST(SandCastlePuzzleFile, ACastleThatCouldNeverBeFinishedIsRefusedWithOneLine) {
  struct Case {
    const char* name;
    std::string text;
    // The number of pieces expected to be kept; 0 means the castle is refused.
    size_t pieces;  // 0: refused
  };
  // The shipped castle file accepts a fractional x ("410.5"), an XML declaration and a comment.
  // Each other case breaks one rule: no pieces, x of 0 or below, a missing or unparsable y or x, a
  // non-finite or off-screen coordinate, no url, a url leaving its folder, or a picture the
  // checker reports missing.
  const Case cases[] = {
      {"two pieces", "<?xml version=\"1.0\"?><!-- c --><puzzle><p x=\"400\" y=\"380\" url=\"a\"/><p x=\"410.5\" y=\"300\" url=\"b\"/></puzzle>", 2},
      {"empty text", "", 0},
      {"no pieces", "<puzzle></puzzle>", 0},
      {"only a declaration", "<?xml version=\"1.0\"?>", 0},
      {"a piece at x 0 would count as a distractor", "<puzzle><p x=\"0\" y=\"300\" url=\"a\"/></puzzle>", 0},
      {"negative x", "<puzzle><p x=\"-5\" y=\"300\" url=\"a\"/></puzzle>", 0},
      {"no y", "<puzzle><p x=\"400\" url=\"a\"/></puzzle>", 0},
      {"not a number", "<puzzle><p x=\"4o0\" y=\"300\" url=\"a\"/></puzzle>", 0},
      {"not finite", "<puzzle><p x=\"inf\" y=\"300\" url=\"a\"/></puzzle>", 0},
      {"far outside the screen", "<puzzle><p x=\"400\" y=\"1e9\" url=\"a\"/></puzzle>", 0},
      {"no picture named", "<puzzle><p x=\"400\" y=\"300\"/></puzzle>", 0},
      {"a picture outside its folder", "<puzzle><p x=\"400\" y=\"300\" url=\"../../x\"/></puzzle>", 0},
      {"the picture is missing", "<puzzle><p x=\"400\" y=\"300\" url=\"missing\"/></puzzle>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::LogCapture log;
    // Puzzle id 3 in look 1, which the log line names as "3_1".
    SCPuzzleDef puzzle(3, 1);
    // Any picture whose name contains "missing" is reported absent; every other picture is
    // present.
    bool usable = puzzle.LoadText(c.text, [](const std::string& name) { return name.find("missing") == std::string::npos; });
    EXPECT_EQ(usable, c.pieces > 0);
    EXPECT_EQ(puzzle.PieceCount(), c.pieces);
    // A refused castle logs exactly one skip line, and a kept one logs none.
    EXPECT_EQ(log.Count("Sand castle: puzzle 3_1 is skipped"), c.pieces > 0 ? 0u : 1u) << log.Joined();
  }
  SCPuzzleDef puzzle(3, 2);
  ASSERT_TRUE(puzzle.LoadText("<puzzle><p x=\"400\" y=\"380\" url=\"keep\"/></puzzle>", AnyPicture));
  // The url is joined to the puzzle's own folder, which here is puzzle_3_2.
  EXPECT_EQ(puzzle.Pieces()[0]->image, "level/sandcastle/textures/puzzle_3_2/keep");
  EXPECT_FLOAT_EQ(puzzle.Pieces()[0]->x, 400);
  EXPECT_TRUE(puzzle.Pieces()[0]->IsCastlePiece());
}

TEST(SandCastlePuzzleFile, TooManyPiecesAreRefused) {
  std::string text = "<puzzle>";
  // `<=` writes kMaxPieces + 1 pieces, one more than allowed.
  for (size_t i = 0; i <= SCPuzzleDef::kMaxPieces; ++i) text += "<p x=\"400\" y=\"300\" url=\"a\"/>";
  SCPuzzleDef puzzle(1, 1);
  EXPECT_FALSE(puzzle.LoadText(text + "</puzzle>", AnyPicture));
}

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

// Castles given as text by id (variant 1); other ids load their shipped files.
std::map<int, std::string>& CastleTexts() {
  static std::map<int, std::string> texts;
  return texts;
}

class TextCastles : public StateMGSandCastle {
 protected:
  // Castles whose id has a text in CastleTexts are read from that text with the default picture
  // check; all others load their shipped file.
  bool LoadPuzzle(SCPuzzleDef& puzzle) override {
    auto text = CastleTexts().find(puzzle.GetPuzzle());
    return text == CastleTexts().end() ? puzzle.Load() : puzzle.LoadText(text->second);
  }
};

class SandCastleScreenTest : public ShellTest {
 protected:
  void MakeGame() override {
    SetSetting("encryptionkey", TString(KIV::Sunreef::kEncryptionKey));
    TStringTable::Instance().Clear();
    TStringTable::Instance().Load("strings.xml");
    profile_ = std::make_unique<KIV::Sunreef::ProfileManager>(&Script(), std::make_unique<QuietHost>(), false);
    profile_->Start();
    game_ = std::make_unique<KIV::Sunreef::SunreefGame>(*profile_, &Script(), std::make_unique<RecordingMusic>(&music_));
    KIV::Sunreef::RegisterScreenStates(*game_);
    KIV::Sunreef::RegisterGameDisplayTypes(*game_);
    // TextCastles is registered under the shipped state's name, so the shipped Lua script creates
    // the subclass.
    game_->RegisterState("StateMGSandCastle", &CreateStateOf<TextCastles>);
    game_->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
    game_->Random().Seed(7);
    Lua("dofile('assets/scripts/lib/screenparts.lua'); CreateNewUser('Ann')");
  }
  void TearDown() override {
    // The castle texts are cleared before the game is reset.
    CastleTexts().clear();
    game_.reset();
    profile_.reset();
    TStringTable::Instance().Clear();
    ShellTest::TearDown();
  }
  void Frames(int ms) {
    for (int t = 0; t < ms; t += 16) Frame(16);
  }
  // The shipped screen, its instructions closed and the first wave gone by.
  StateMGSandCastle& Play(const std::string& fields = "") {
    // `fields` is appended inside the Lua table after the script path, so it must start with a
    // comma.
    Lua("SwapToState({'scripts/states/stateminigamesandcastle.lua'" + fields + "})");
    Frames(600);
    Lua("PopOnNextUpdate()");
    Frames(600);
    auto* screen = static_cast<StateMGSandCastle*>(game_->GetTopState().get());
    EXPECT_TRUE(screen->Is<StateMGSandCastle>());
    WaitForTheRing(*screen);
    return *screen;
  }
  void WaitForTheRing(StateMGSandCastle& screen) {
    // Waits up to 300 frames (4.8 s) for the ring to accept clicks; if it never does, the helper
    // returns without failing.
    for (int i = 0; i < 300 && !screen.GetPieceContainer()->AreChildrenEnabled(); ++i) Frame(16);
  }
  // Visible ring pieces, keeping either the castle pieces or the distractors. Pieces already
  // placed or removed are hidden, so they drop out.
  std::vector<SCPiece*> Ring(StateMGSandCastle& screen, bool castlePieces) {
    std::vector<SCPiece*> pieces;
    auto* ring = screen.GetPieceContainer();
    for (int i = 0; i < ring->ChildCount(); ++i) {
      auto* piece = static_cast<SCPiece*>(ring->ChildAt(i));
      if (piece->IsVisible() && piece->GetDefinition().IsCastlePiece() == castlePieces) pieces.push_back(piece);
    }
    return pieces;
  }
  void Click(SCPiece& piece) {
    // A press and release at the piece's world position go through the game's input, as a player's
    // click would.
    TPoint at = piece.GetWorldPosition();
    game_->OnMousePress(at);
    game_->OnMouseRelease(at);
  }

  std::unique_ptr<KIV::Sunreef::ProfileManager> profile_;
};

TEST_F(SandCastleScreenTest, TheShippedCastlesAllLoadInTheirTwoLooks) {
  StateMGSandCastle& screen = Play();
  EXPECT_EQ(screen.GetPuzzles().size(), 10u);
  EXPECT_EQ(screen.GetDistractorDefs().size(), 7u);
  // Every castle id from 1 to 10 must load from its shipped file in both looks, with at least four
  // pieces each.
  for (int id = 1; id <= 10; ++id)
    for (int look = 1; look <= 2; ++look) {
      SCPuzzleDef puzzle(id, look);
      EXPECT_TRUE(puzzle.Load()) << id << "_" << look << ": " << puzzle.Problem();
      EXPECT_GE(puzzle.PieceCount(), 4u);
    }
  for (const auto& distractor : screen.GetDistractorDefs())
    EXPECT_FALSE(Lanternkit::TAssetMap::FindAssetFile(distractor->image).empty()) << distractor->image;
}

TEST_F(SandCastleScreenTest, ACastleIsBuiltWithOnePieceInPlaceAndTheRestInTheRing) {
  StateMGSandCastle& screen = Play();
  const SCPuzzleDef* puzzle = screen.GetCurrentPuzzleDef();
  ASSERT_NE(puzzle, nullptr);
  EXPECT_EQ(screen.GetCurrentPuzzle(), 0);
  ASSERT_NE(screen.GetWaveClip(), nullptr);
  // The first child of the wave clip is at x 800 or beyond.
  EXPECT_GE(screen.GetWaveClip()->ChildAt(0)->GetPosition().x, 800) << "the wave has run off the beach";
  EXPECT_EQ(screen.GetPlacedCount(), 1);
  EXPECT_EQ(screen.GetScore(), 0) << "the free piece scores nothing";
  // every piece's dark shape, then the free piece in its colours
  EXPECT_EQ(screen.GetPuzzleContainer()->ChildCount(), static_cast<int>(puzzle->PieceCount()) + 1);
  // The free piece is already placed, so the ring holds one castle piece fewer than the castle.
  EXPECT_EQ(Ring(screen, true).size(), puzzle->PieceCount() - 1);
  EXPECT_EQ(Ring(screen, false).size(), puzzle->Distractors().size());
  // the ring stands on its circle around the castle
  for (SCPiece* piece : Ring(screen, true)) {
    TPoint p = piece->GetPosition();
    // Each ring piece lies 240 px from (400, 320), allowing for rounding.
    EXPECT_NEAR(std::hypot(p.x - 400, p.y - 320), 240, 0.01);
  }
}

TEST_F(SandCastleScreenTest, RightPiecesScoreAWrongOneSpoilsTheCastleAndTheWaveBringsTheNext) {
  StateMGSandCastle& screen = Play();
  std::vector<SCPiece*> right = Ring(screen, true);
  std::vector<SCPiece*> wrong = Ring(screen, false);
  ASSERT_GE(right.size(), 2u);
  ASSERT_GE(wrong.size(), 1u);
  Click(*right[0]);
  // Twelve frames give the clicked piece time to shrink and be judged.
  Frames(16 * 12);
  // The first right piece scores 10.
  EXPECT_EQ(screen.GetScore(), 10);
  EXPECT_EQ(screen.GetPlacedCount(), 2);
  EXPECT_FALSE(screen.IsDecided());

  // two clicks before the first piece has shrunk: each is judged when it has gone
  Click(*right[1]);
  Click(*wrong[0]);
  Frames(16 * 12);
  // The second right piece raises the score from 10 to 20, and the wrong one then takes 15 off.
  EXPECT_EQ(screen.GetScore(), 5) << "10, 20, then 15 off";
  EXPECT_TRUE(screen.IsDecided());
  EXPECT_FALSE(screen.GetPieceContainer()->AreChildrenEnabled());
  int score = screen.GetScore();
  std::vector<SCPiece*> left = Ring(screen, true);
  // A wrong piece may have ended the castle with no right pieces left in the ring, so the check
  // runs only when some remain.
  if (!left.empty()) {
    Click(*left[0]);
    Frames(16 * 12);
    EXPECT_EQ(screen.GetScore(), score) << "a spoilt castle takes no more pieces";
  }
  EXPECT_TRUE(screen.IsWaveDue());
  // 1.8 s for the wave to wash over and bring the next castle.
  Frames(1000 + 800);
  EXPECT_EQ(screen.GetCurrentPuzzle(), 1) << "the wave built the next castle";
  EXPECT_EQ(screen.GetPlacedCount(), 1);
  WaitForTheRing(screen);
  EXPECT_FALSE(screen.IsDecided());
}

TEST_F(SandCastleScreenTest, AOnePieceCastleIsFinishedAsItIsBuiltAndTheRingStaysShut) {
  // Castle 1 is replaced by a castle of one piece.
  CastleTexts()[1] = "<puzzle><p x=\"400\" y=\"380\" url=\"keep\"/></puzzle>";
  StateMGSandCastle& screen = Play();
  // castle 1 sits somewhere in the shuffled cycle: go round until it is built
  for (int i = 0; i < 12 && screen.GetCurrentPuzzleDef()->PieceCount() != 1; ++i) {
    screen.OnTimer();
    Frames(1600);
  }
  ASSERT_EQ(screen.GetCurrentPuzzleDef()->PieceCount(), 1u);
  EXPECT_TRUE(screen.IsDecided());
  // Activating again must leave the ring disabled, because the single piece was placed as the
  // castle was built.
  screen.ActivatePuzzle();
  EXPECT_FALSE(screen.GetPieceContainer()->AreChildrenEnabled()) << "nothing to click on a finished castle";
  EXPECT_EQ(screen.GetScore(), 0);
}

TEST_F(SandCastleScreenTest, CastlesComeInTheShuffledOrderAndStartAgainAfterTheLast) {
  StateMGSandCastle& screen = Play();
  size_t count = screen.GetPuzzles().size();
  std::vector<const SCPuzzleDef*> seen;
  // Two full rounds: the first must follow the order of GetPuzzles, and the second must repeat it.
  for (size_t i = 0; i < 2 * count; ++i) {
    seen.push_back(screen.GetCurrentPuzzleDef());
    screen.BuildNextPuzzle();
  }
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(seen[i], screen.GetPuzzles()[i].get());
    EXPECT_EQ(seen[i + count], seen[i]);
  }
}

TEST_F(SandCastleScreenTest, WithNoCastleToBuildTheGameStillRunsOut) {
  // An empty text refuses every castle, so no castle can be built.
  for (int id = 1; id <= 10; ++id) CastleTexts()[id] = "";
  TestSupport::LogCapture log;
  StateMGSandCastle& screen = Play();
  EXPECT_TRUE(screen.GetPuzzles().empty());
  EXPECT_TRUE(log.Contains("Sand castle: there is no castle to build"));
  // With no castles, building and activating must leave no current castle rather than fail.
  screen.BuildNextPuzzle();
  screen.ActivatePuzzle();
  EXPECT_EQ(screen.GetCurrentPuzzleDef(), nullptr);
  // About 91 s of frames, by which time the mini-game must reach Complete.
  Frames(91000);
  EXPECT_EQ(screen.GetPhase(), KIV::Sunreef::States::StateMiniGame::Phase::Complete);
}

}  // namespace
}  // namespace ShellTests
