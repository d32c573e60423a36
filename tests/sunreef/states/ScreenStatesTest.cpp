// The game's menu screen states on the shell: the main menu's welcome line and mouse bubbles, the
// credits' timing and cycling, and the screens' script functions when their screen is not there.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kiv/core/display/MovieClip.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/WidgetSound.h"
#include "sunreef/GameSettings.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/states/StateCredits.h"
#include "sunreef/states/StateMainMenu.h"
#include "tests/sunreef/states/SunreefScreenTest.h"

namespace ShellTests {

using KIV::Sunreef::ProfileManager;
using KIV::Sunreef::SunreefGame;
using KIV::Sunreef::States::StateCredits;
using KIV::Sunreef::States::StateMainMenu;

namespace {

// Fixture for menu screens, with a lookup for the main menu wherever it sits in the screen stack.
class MenuScreensTest : public SunreefScreenTest {
 protected:
  // Searches all screens because a dialog may be pushed above the menu.
  StateMainMenu* Menu() {
    for (size_t i = 0; i < game_->ScreenCount(); ++i)
      if (game_->ScreenAt(i)->Is<StateMainMenu>()) return static_cast<StateMainMenu*>(game_->ScreenAt(i));
    return nullptr;
  }

  // Three decoration bitmaps, a logo, and a welcome container holding the text the welcome line is
  // written to.
  static constexpr const char* kMenuChildren =
      "KivBitmap{ name = 'p1' }, KivBitmap{ name = 'p2' }, KivBitmap{ name = 'p3' }, KivBitmap{ name = 'logo' }, "
      "KivContainer{ name = 'welcome', KivText{ name = 'txt', w = 300, h = 40 } }";
};

TEST_F(MenuScreensTest, WelcomeLineFollowsTheCurrentPlayerAlsoFromADialogAbove) {
  Show("StateMainMenu", "name = 'menu'", kMenuChildren);
  StateMainMenu& menu = *Menu();
  struct Case {
    const char* script;
    std::string text;
    bool ribbon;
  };
  std::string welcomeAnn = TStringTable::Instance().GetString("welcome", {TString("Ann")});
  // The cases run in order on shared state. Creating Bob leaves Ann's line until SetWelcomeName
  // runs. Deleting index 0 twice removes both users, which empties the text and hides the ribbon.
  // The angle brackets of '<i>Zoe</i>' are stripped, so it shows as 'iZoe/i'.
  const Case cases[] = {
      {"", "", false},  // nobody plays yet
      {"CreateNewUser('Ann'); SetWelcomeName()", welcomeAnn, true},
      {"CreateNewUser('Bob')", welcomeAnn, true},  // only SetWelcomeName writes the line
      {"SetWelcomeName()", TStringTable::Instance().GetString("welcome", {TString("Bob")}), true},
      {"DeleteUser(0); DeleteUser(0); SetWelcomeName()", "", false},
      // a name is text, never markup
      {"CreateNewUser('<i>Zoe</i>'); SetWelcomeName()",
       TStringTable::Instance().GetString("welcome", {TString("iZoe/i")}), true},
  };
  // Pushed with push = true so the menu stays beneath and the scripts reach it from the dialog on
  // top.
  Show("BaseGameState", "name = 'dialog'", "", true);  // the scripts run from a dialog over the menu
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Lua(c.script);
    EXPECT_EQ(TextOf(menu, "txt"), c.text);
    EXPECT_EQ(Find(menu, "welcome")->IsVisible(), c.ribbon);
  }
  EXPECT_NE(welcomeAnn.find("Ann"), std::string::npos);
  // The welcome line contains the name and keeps no "#####" placeholder.
  EXPECT_EQ(welcomeAnn.find("#####"), std::string::npos);
}

TEST_F(MenuScreensTest, BubblesRiseBehindTheMenuAndFollowTheMovingMouse) {
  Show("StateMainMenu", "name = 'menu'", kMenuChildren);
  StateMainMenu& menu = *Menu();
  Particles* bubbles = menu.GetBubbles();
  ASSERT_NE(bubbles, nullptr);
  EXPECT_EQ(bubbles->GetPath(), StateMainMenu::kBubblesPath) << "the effect loaded";
  Stage& stage = menu.GetStage();
  // The effect is placed right after p3, which puts it in front of the decorations and behind the
  // logo and the welcome line.
  EXPECT_EQ(stage.IndexOf(bubbles), stage.IndexOf(Find(menu, "p3")) + 1) << "in front of the decorations only";
  EXPECT_FALSE(bubbles->IsPlaying()) << "no bubbles before the mouse moves";

  game_->OnMouseMove({120, 340});
  EXPECT_TRUE(bubbles->IsPlaying());
  EXPECT_FLOAT_EQ(bubbles->GetPosition().x, 120);
  EXPECT_FLOAT_EQ(bubbles->GetPosition().y, 340);
  // Moves to x = 130, 180, …, 380 at 50 ms steps; the last move, at ms = 250, gives the 380
  // checked below.
  for (int ms = 0; ms < 300; ms += 50) {  // keeps moving
    Frame(50);
    game_->OnMouseMove({130.0f + ms, 340});
  }
  EXPECT_TRUE(bubbles->IsPlaying());
  EXPECT_FLOAT_EQ(bubbles->GetPosition().x, 380);
  // 20 ms short of kMouseRestMs the bubbles still play; 40 ms later the rest time has passed by 20
  // ms and they stop.
  Frame(StateMainMenu::kMouseRestMs - 20);
  EXPECT_TRUE(bubbles->IsPlaying());
  Frame(40);
  EXPECT_FALSE(bubbles->IsPlaying()) << "the mouse rests";
}

// With none of p1–p3 present, the bubbles go to the last child index, on top of everything.
TEST_F(MenuScreensTest, MenuWithoutDecorationsOrWelcomeLineStillWorks) {
  Show("StateMainMenu", "name = 'menu'", "KivBitmap{ name = 'only' }");
  StateMainMenu& menu = *Menu();
  ASSERT_NE(menu.GetBubbles(), nullptr);
  EXPECT_EQ(menu.GetStage().IndexOf(menu.GetBubbles()), menu.GetStage().ChildCount() - 1) << "on top";
  Lua("CreateNewUser('Ann'); SetWelcomeName()");
  game_->OnMouseMove({10, 10});
  EXPECT_TRUE(menu.GetBubbles()->IsPlaying());
}

TEST_F(MenuScreensTest, CreditsStartAfterASecondAndCycleForEver) {
  // The credits list mixes in a number and a table; only the three strings are kept.
  Show("StateCredits", "name = 'credits', credits = { 'one', 2, 'two', {}, 'three' }",
       "KivMovieClip{ name = 'card', autoPlay = false, repeatCount = 1, KivText{ name = 'creditText', w = 200, "
       "h = 40, animation = { keyframes = { { index = 0, alpha = 0 }, { index = 50, alpha = 1 } } } } }");
  auto& credits = static_cast<StateCredits&>(*game_->GetTopState());
  EXPECT_EQ(credits.GetCredits(), (std::vector<std::string>{"one", "two", "three"})) << "strings only";
  auto* card = static_cast<MovieClip*>(Find(credits, "card"));
  // The fade-in took 320 ms of the state's clock without running it; the first second starts now.
  EXPECT_FALSE(Find(credits, "creditText")->IsVisible());
  // Stops 100 ms short of kFirstCreditDelayMs, then 120 ms more crosses it by 20 ms.
  Frame(StateCredits::kFirstCreditDelayMs - 100);
  EXPECT_FALSE(Find(credits, "creditText")->IsVisible());
  Frame(120);
  EXPECT_TRUE(Find(credits, "creditText")->IsVisible());
  EXPECT_EQ(TextOf(credits, "creditText"), "one");
  EXPECT_TRUE(card->IsPlaying());
  // Five frames move the card's animation off frame 0, so the reset checked below is visible.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_GT(card->GetCurrentFrame(), 0);
  std::vector<std::string> shown;
  // Starting from "one", four calls give "two", "three", wrap to "one", then "two"; each call
  // rewinds the card to frame 0.
  for (int i = 0; i < 4; ++i) {
    Lua("NextCredit()");
    shown.push_back(TextOf(credits, "creditText"));
    EXPECT_EQ(card->GetCurrentFrame(), 0) << "the animation starts again";
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"two", "three", "one", "two"}));
}

TEST_F(MenuScreensTest, CreditsWithoutAListOrAText) {
  // No credits list and no children: the first delay and NextCredit must pass with an empty list.
  Show("StateCredits", "name = 'credits'", "");
  Frame(1500);
  Lua("NextCredit()");
  EXPECT_TRUE(static_cast<StateCredits&>(*game_->GetTopState()).GetCredits().empty());
  // Here creditText is a bitmap, not text, and it is still made visible.
  Show("StateCredits", "name = 'credits', credits = { 'a' }", "KivBitmap{ name = 'creditText' }");
  Frame(1500);
  Lua("NextCredit()");
  EXPECT_TRUE(Find(*game_->GetTopState(), "creditText")->IsVisible());
}

// Without a menu or credits screen, SetWelcomeName and NextCredit leave same-named texts empty and
// log no Lua error.
TEST_F(MenuScreensTest, ScreenFunctionsWithoutTheirScreenDoNothing) {
  TestSupport::LogCapture log;
  Show("BaseGameState", "name = 'plain'", "KivText{ name = 'txt' }, KivText{ name = 'creditText' }");
  Lua("CreateNewUser('Ann'); SetWelcomeName(); NextCredit()");
  EXPECT_EQ(TextOf(*game_->GetTopState(), "txt"), "");
  EXPECT_EQ(TextOf(*game_->GetTopState(), "creditText"), "");
  EXPECT_FALSE(log.Contains("Lua error")) << log.Joined();
}

TEST_F(MenuScreensTest, PlaySoundEffectAsksForTheNamedSound) {
  std::vector<std::string> asked;
  KIV::Core::WidgetSound::SetListener([&](const std::string& name) { asked.push_back(name); });
  // The empty name asks for nothing, while a path to a file that does not exist is still passed to
  // the listener.
  Lua("PlaySoundEffect('audio/fx/sr_ui_sample.ogg'); PlaySoundEffect(''); PlaySoundEffect('no/such.ogg')");
  EXPECT_EQ(asked, (std::vector<std::string>{"audio/fx/sr_ui_sample.ogg", "no/such.ogg"}));
}

// The screen library adds the game's own names and replaces none that the engine, the shell or the
// game defined before it.
TEST_F(MenuScreensTest, TheScreenLibraryReplacesNoEarlierGlobal) {
  // Copies _G, runs the library, and lists each key whose value changed, so an empty list means
  // the library replaced no earlier global. gButtons checks that Button and MenuButton are both
  // functions.
  Lua("local before = {} for k, v in pairs(_G) do before[k] = v end "
      "dofile('assets/scripts/lib/screenparts.lua') "
      "local replaced = {} for k, v in pairs(before) do if _G[k] ~= v then table.insert(replaced, k) end end "
      "table.sort(replaced) gReplaced = table.concat(replaced, ',') gButtons = type(Button) .. type(MenuButton)");
  EXPECT_EQ(Global("gReplaced"), "");
  EXPECT_EQ(Global("gButtons"), "functionfunction") << "the engine's window constructor and the library's button";
}

}  // namespace
}  // namespace ShellTests
