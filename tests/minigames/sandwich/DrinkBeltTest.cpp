// The drink belt: the belt's speed-up, judging picks (right, already in, not in the recipe), the
// lock-out of a wrong button, the order balloon, the customer cycle and the belt's items.
#include <algorithm>
#include <string>
#include <vector>

#include "minigames/sandwich/StateMGSandwich.h"
#include "sunreef/GameSettings.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

using KIV::Sandwich::SWIngredientButton;
using KIV::Sandwich::SWIngredientDef;
using KIV::Sandwich::States::StateMGSandwich;

namespace {

// Accelerate multiplies the velocity by the factor and then limits it to the cap in the direction
// the belt runs. For example, 140 x 1.1 = 154 is cut to 150, and -90 x 1.2 = -108 is cut to -100.
// A velocity of 0 stays 0.
TEST(DrinkBeltSpeed, EachStepMultipliesAndTheCapHoldsInEitherDirection) {
  struct Case {
    float velocity, factor, cap, expected;
  };
  const Case cases[] = {
      {100, 1.1f, 150, 110},  {140, 1.1f, 150, 150},   {150, 1.1f, 150, 150},
      {-50, 1.2f, -100, -60}, {-90, 1.2f, -100, -100}, {-100, 1.2f, -100, -100},
      {-60, 1.05f, -150, -63}, {0, 2, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.velocity << " x " << c.factor << " up to " << c.cap);
    EXPECT_FLOAT_EQ(StateMGSandwich::Accelerate(c.velocity, c.factor, c.cap), c.expected);
  }
  // Two steps per drink: a belt running left never runs away.
  float v = -50;
  for (int drink = 0; drink < 20; ++drink)
    for (int step = 0; step < 2; ++step) v = StateMGSandwich::Accelerate(v, 1.2f, -100);
  EXPECT_FLOAT_EQ(v, -100);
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

class DrinkBeltTest : public ShellTest {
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
    game_->RegisterState("StateMGSandwich", &CreateStateOf<StateMGSandwich>);
    game_->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
    // The seed fixes which customers and recipes appear, so the runs repeat.
    game_->Random().Seed(11);
    Lua("dofile('assets/scripts/lib/screenparts.lua'); CreateNewUser('Ann')");
  }
  void TearDown() override {
    game_.reset();
    profile_.reset();
    TStringTable::Instance().Clear();
    ShellTest::TearDown();
  }
  void Frames(int ms) {
    for (int t = 0; t < ms; t += 16) Frame(16);
  }
  // Opens the shipped sandwich screen, pops the screen on top after 600 ms, and returns the state
  // on top 600 ms later.
  StateMGSandwich& Play() {
    Lua("SwapToState({'scripts/states/stateminigamesandwich.lua'})");
    Frames(600);
    Lua("PopOnNextUpdate()");
    Frames(600);
    auto* screen = static_cast<StateMGSandwich*>(game_->GetTopState().get());
    EXPECT_TRUE(screen->Is<StateMGSandwich>());
    return *screen;
  }
  // Waits until a customer stands at the counter with an order.
  void WaitForOrder(StateMGSandwich& screen) {
    // Tries for up to 400 frames (6.4 s). A customer at the counter has finished entering and is
    // not done, and a blender exists.
    for (int i = 0; i < 400; ++i) {
      auto* customer = screen.GetCustomer();
      if (customer && !customer->IsEntering() && !customer->IsDone() && screen.GetBlender()) return;
      Frame(16);
    }
    // FAIL ends only this helper; the calling test goes on.
    FAIL() << "no order came";
  }
  // A button for the ingredient: a top button, or a belt item spawned until it comes.
  SWIngredientButton* ButtonFor(StateMGSandwich& screen, const SWIngredientDef* definition) {
    // Definitions are compared by address, so a button matches only the very ingredient definition
    // passed in. Top buttons are checked before belt items.
    for (auto* layer : {screen.GetTopLayer(), screen.GetBeltLayer()})
      for (int i = 0; i < layer->ChildCount(); ++i) {
        auto* button = static_cast<SWIngredientButton*>(layer->ChildAt(i));
        if (&button->GetDefinition() == definition && button->IsVisible()) return button;
      }
    // Each new belt item is the last child of the belt layer. After 20 spawns without a match it
    // gives up, and the items spawned stay on the belt.
    for (int spawn = 0; spawn < 20; ++spawn) {
      screen.SpawnBeltItem();
      auto* belt = screen.GetBeltLayer();
      auto* button = static_cast<SWIngredientButton*>(belt->ChildAt(belt->ChildCount() - 1));
      if (&button->GetDefinition() == definition) return button;
    }
    return nullptr;
  }
  const SWIngredientDef* NotInRecipe(StateMGSandwich& screen) {
    // The current recipe, looked up by index in GetRecipes. The function returns the first
    // ingredient that recipe does not hold, or nullptr if the recipe holds every one.
    const auto& recipe = screen.GetRecipes()[static_cast<size_t>(screen.GetCurrentRecipe())];
    for (const auto& definition : screen.GetIngredients())
      if (std::find(recipe.begin(), recipe.end(), definition.get()) == recipe.end()) return definition.get();
    return nullptr;
  }

  std::unique_ptr<KIV::Sunreef::ProfileManager> profile_;
};

TEST_F(DrinkBeltTest, PicksInAnyOrderScoreAndAWrongOneLocksItsButton) {
  StateMGSandwich& screen = Play();
  EXPECT_EQ(screen.GetIngredients().size(), 10u);
  EXPECT_EQ(screen.GetRecipes().size(), 6u);
  WaitForOrder(screen);
  // GetMissing at this point is the whole recipe, since nothing is in the blender yet.
  std::vector<const SWIngredientDef*> recipe = screen.GetMissing();
  ASSERT_GE(recipe.size(), 3u);
  // all icons shaded while nothing is in the blender
  for (auto& icon : screen.GetIcons()) EXPECT_FALSE(icon.Get()->IsBright());

  // the recipe's last ingredient first: any order goes
  SWIngredientButton* last = ButtonFor(screen, recipe.back());
  ASSERT_NE(last, nullptr);
  // A right pick scores 5 and brightens that ingredient's icon, here the last icon.
  screen.OnIngredientClicked(*last, *recipe.back());
  EXPECT_EQ(screen.GetScore(), 5);
  EXPECT_TRUE(screen.GetIcons().back().Get()->IsBright());
  EXPECT_EQ(screen.GetMissing().size(), recipe.size() - 1);

  // the same again: already in, so disorder (5 - 5) and a locked button
  SWIngredientButton* again = ButtonFor(screen, recipe.back());
  // Adding an ingredient that is already in takes the 5 off again, locks the button and makes the
  // blender angry.
  screen.OnIngredientClicked(*again, *recipe.back());
  EXPECT_EQ(screen.GetScore(), 0);
  EXPECT_TRUE(again->IsLocked());
  EXPECT_TRUE(screen.GetBlender()->IsAngry());
  Frames(48);
  // Three frames later, the customer is shown with an angry image.
  EXPECT_NE(screen.GetCustomer()->GetShownImage().find("_angry"), std::string::npos);

  // not in the recipe at all: the score stays at 0, the button is locked for two seconds
  const SWIngredientDef* stranger = NotInRecipe(screen);
  SWIngredientButton* wrong = ButtonFor(screen, stranger);
  // A pick that is not in the recipe at all leaves the score at 0 and locks its button.
  screen.OnIngredientClicked(*wrong, *stranger);
  EXPECT_EQ(screen.GetScore(), 0);
  EXPECT_TRUE(wrong->IsLocked());
  // Frames(1800) runs 1808 ms and Frames(400) brings the total to 2208 ms, so the lock-out ends
  // between those two times.
  Frames(1800);
  EXPECT_TRUE(wrong->IsLocked());
  Frames(400);
  EXPECT_FALSE(wrong->IsLocked()) << "free again after the lock-out";

  // a right pick calms the customer
  SWIngredientButton* first = ButtonFor(screen, recipe.front());
  // The 5 from this right pick brings the score back to 5, and the blender is calm again.
  screen.OnIngredientClicked(*first, *recipe.front());
  EXPECT_EQ(screen.GetScore(), 5);
  EXPECT_FALSE(screen.GetBlender()->IsAngry());
}

TEST_F(DrinkBeltTest, AFinishedDrinkSpeedsTheBeltAndTheNextCustomerOrdersSomethingElse) {
  StateMGSandwich& screen = Play();
  WaitForOrder(screen);
  int firstRecipe = screen.GetCurrentRecipe();
  auto* firstCustomer = screen.GetCustomer();
  float speed = screen.GetBeltVelocity();
  // Picks every missing ingredient, which finishes the drink.
  for (const SWIngredientDef* definition : screen.GetMissing())
    screen.OnIngredientClicked(*ButtonFor(screen, definition), *definition);
  EXPECT_EQ(screen.GetDrinksServed(), 1);
  // A finished drink applies two steps of 1.05 toward a cap of -150.
  EXPECT_FLOAT_EQ(screen.GetBeltVelocity(), StateMGSandwich::Accelerate(StateMGSandwich::Accelerate(speed, 1.05f, -150), 1.05f, -150));
  EXPECT_TRUE(screen.GetBlender()->IsFinished());
  int score = screen.GetScore();
  // after the last ingredient, picks change nothing
  const SWIngredientDef* top = screen.GetRecipes()[static_cast<size_t>(firstRecipe)].back();
  // A further pick after the drink is finished must not change the score.
  screen.OnIngredientClicked(*ButtonFor(screen, top), *top);
  EXPECT_EQ(screen.GetScore(), score);

  // Waits up to 600 frames (9.6 s) for the customer to change.
  for (int i = 0; i < 600 && screen.GetCustomer() == firstCustomer; ++i) Frame(16);
  ASSERT_NE(screen.GetCustomer(), nullptr);
  EXPECT_NE(screen.GetCustomer(), firstCustomer) << "the next customer came";
  EXPECT_TRUE(screen.GetCustomer()->IsEntering() || screen.GetBlender());
  WaitForOrder(screen);
  // The next customer must order a different recipe from the first.
  EXPECT_NE(screen.GetCurrentRecipe(), firstRecipe);
}

TEST_F(DrinkBeltTest, PicksWhileTheCustomerWalksInAreIgnored) {
  StateMGSandwich& screen = Play();
  ASSERT_NE(screen.GetCustomer(), nullptr);
  ASSERT_TRUE(screen.GetCustomer()->IsEntering());
  const SWIngredientDef* any = screen.GetIngredients().back().get();
  SWIngredientButton* button = ButtonFor(screen, any);
  // A pick while the customer is still walking in is ignored: no score and no lock.
  screen.OnIngredientClicked(*button, *any);
  EXPECT_EQ(screen.GetScore(), 0);
  EXPECT_FALSE(button->IsLocked());
}

TEST_F(DrinkBeltTest, TheBalloonLaysOutThreeIconsWiderThanFour) {
  StateMGSandwich& screen = Play();
  for (int customers = 0; customers < 6; ++customers) {
    WaitForOrder(screen);
    size_t size = screen.GetMissing().size();
    // Three icons are spaced 90 px apart (x 40, 130, 220), and four are spaced 60 px apart (x 40,
    // 100, 160, 220), so both layouts span the same 180 px.
    float spacing = size == 3 ? 90.0f : 60.0f;
    const auto& icons = screen.GetIcons();
    ASSERT_EQ(icons.size(), size);
    for (size_t i = 0; i < size; ++i) EXPECT_FLOAT_EQ(icons[i].Get()->GetPosition().x, 40 + spacing * static_cast<float>(i));
    auto* customer = screen.GetCustomer();
    for (const SWIngredientDef* definition : screen.GetMissing())
      screen.OnIngredientClicked(*ButtonFor(screen, definition), *definition);
    // Finishing each drink brings the next customer, so six different orders are checked.
    for (int i = 0; i < 600 && screen.GetCustomer() == customer; ++i) Frame(16);
  }
}

TEST_F(DrinkBeltTest, BeltItemsRideLeftAndLeaveLockedOrNot) {
  StateMGSandwich& screen = Play();
  WaitForOrder(screen);
  auto* belt = screen.GetBeltLayer();
  screen.SpawnBeltItem();
  screen.SpawnBeltItem();
  // The two items just spawned are the last two children of the belt layer.
  auto* free = static_cast<SWIngredientButton*>(belt->ChildAt(belt->ChildCount() - 2));
  auto* locked = static_cast<SWIngredientButton*>(belt->ChildAt(belt->ChildCount() - 1));
  // Belt items appear at x 850.
  EXPECT_FLOAT_EQ(free->GetPosition().x, 850);
  // One item is locked for 60 s, so it is still locked when it leaves the belt.
  locked->TimeOff(60000);
  Frames(1000);
  EXPECT_LT(free->GetPosition().x, 850);
  // Handles let the test check whether the items still exist after they may have been removed.
  KIV::Core::Handle<KIV::Core::DisplayObject> a(free), b(locked);
  // at 60 px a second (and faster later), 1050 px take well under 20 s
  Frames(20000);
  EXPECT_FALSE(a.Alive());
  EXPECT_FALSE(b.Alive());
}

}  // namespace
}  // namespace ShellTests
