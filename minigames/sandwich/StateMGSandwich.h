// The club's drink belt: one customer at a time slides in and orders a drink, shown as the icons of a
// recipe in a speech balloon. Fruit rides a belt from right to left; the "top" ingredients (the drinks'
// bases) are fixed buttons below it. Clicking the recipe's ingredients, in any order, sends each into
// the blender for points; a wrong one costs points, makes the customer cross and locks that button for
// a while. A finished drink flies to the customer, the belt speeds up and the next customer comes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "kiv/core/base/Handle.h"
#include "minigames/sandwich/SWCustomer.h"
#include "minigames/sandwich/SWIngredientButton.h"
#include "minigames/sandwich/SWParts.h"
#include "minigames/sandwich/SWSandwich.h"
#include "sunreef/states/StateMiniGame.h"

namespace KIV::Sandwich::States {

class StateMGSandwich;

// The belt's spawner: a new piece of fruit every "fruitFrequency" on the screen's clock.
class SWTimer : public Lanternkit::TAnimTask {
 public:
  explicit SWTimer(StateMGSandwich& screen) : screen_(screen) {}
  bool Animate() override;

 private:
  StateMGSandwich& screen_;
};

class StateMGSandwich : public Sunreef::States::StateMiniGame, private SWIngredientAction {
  KIV_OBJECT_TYPE(StateMGSandwich, StateMiniGame)

 public:
  static constexpr const char* kTypeName = "StateMGSandwich";
  static constexpr const char* kMusic = "audio/BG/sr_music_cocktail.ogg";
  static constexpr const char* kCustomerActivity = "LadiesNightActivity";
  static constexpr const char* kCorrectSound = "audio/FX/sr_minigame_correct.ogg";
  static constexpr const char* kWrongSound = "audio/FX/sr_minigame_incorrect.ogg";
  static constexpr const char* kCorrectEffect = "level/sandwich/particles/pfx_mg_drinks_button_correct.lua";
  static constexpr const char* kWrongEffect = "level/sandwich/particles/pfx_mg_drinks_button_incorrect.lua";
  static constexpr const char* kDoneEffect = "level/sandwich/particles/pfx_mg_drinks_drink_complete.lua";
  static constexpr const char* kMoneyEffect = "level/core/common/particles/pfx_core_money_earn.lua";
  static constexpr Lanternkit::TPoint kBandPosition{424, 338};
  static constexpr float kBandWrapAt = 406.5f, kBandWrapTo = 441.5f;
  static constexpr Lanternkit::TPoint kCasePosition{172, 456};
  static constexpr Lanternkit::TPoint kBeltSpawn{850, 330};
  static constexpr Lanternkit::TPoint kBalloonPosition{200, 75};
  static constexpr Lanternkit::TPoint kBalloonImage{122, 3};
  static constexpr Lanternkit::TPoint kBlenderPosition{695, 327};
  static constexpr Lanternkit::TPoint kCustomerStart{-150, 110};
  static constexpr float kBalloonHidden = 0.005f;
  static constexpr int kShuffleSwaps = 50;

  StateMGSandwich();
  ~StateMGSandwich() override;

  // A click on an ingredient button (the buttons' action).
  void OnIngredientClicked(SWIngredientButton& button, const SWIngredientDef& definition);
  // The spawner fired: the next belt item appears at the right.
  void SpawnBeltItem();

  // --- for tests and the automatic player ---
  const std::vector<std::unique_ptr<SWIngredientDef>>& GetIngredients() const { return ingredients_; }
  const std::vector<std::vector<const SWIngredientDef*>>& GetRecipes() const { return recipes_; }
  int GetCurrentRecipe() const { return currentRecipe_; }
  // The ingredients of the open order still to go in (all of the recipe before the first pick).
  std::vector<const SWIngredientDef*> GetMissing() const;
  SWCustomer* GetCustomer() const;
  SWSandwich* GetBlender() const;
  float GetBeltVelocity() const { return beltVelocity_; }
  Core::DisplayObjectContainer* GetBeltLayer() const;
  Core::DisplayObjectContainer* GetTopLayer() const;
  Core::DisplayObjectContainer* GetBalloon() const;
  const std::vector<Core::Handle<SWDesiredIngredient>>& GetIcons() const { return icons_; }
  int GetDrinksServed() const { return drinksServed_; }
  // One speed-up step: times the factor, never beyond the cap's size (the sign of the speed stays).
  static float Accelerate(float velocity, float factor, float cap);

 protected:
  const char* TypeName() const override { return kTypeName; }
  void LoadGame(const Lanternkit::TWindowStyle& style) override;
  void UpdateGame() override;

 private:
  void Run(SWIngredientButton& button, const SWIngredientDef& definition) override {
    OnIngredientClicked(button, definition);
  }
  void ReadIngredients(const Lanternkit::TWindowStyle& style);
  void ReadRecipes(const Lanternkit::TWindowStyle& style);
  void ReadCustomers(const Lanternkit::TWindowStyle& style);
  void BuildLayers();
  void ShuffleBelt();
  void NewCustomer();
  void NewOrder();
  void NewDrink();
  void DrinkDone();
  void MoveBand();
  int RandomIn(int lo, int hi);
  float RandomFraction();
  int Now();
  Core::DisplayObjectContainer& Display();
  Lanternkit::TPoint InDisplay(const Core::DisplayObject& object);

  int scorePerIngredient_ = 0;
  int disorderTimeOff_ = 0, disorderScore_ = 0;
  int notListedTimeOff_ = 0, notListedScore_ = 0;
  float beltVelocity_ = 0, beltMaxVelocity_ = 0, beltAccelerationFactor_ = 0;
  float fruitFrequency_ = 0;
  std::vector<std::unique_ptr<SWIngredientDef>> ingredients_;
  std::vector<const SWIngredientDef*> beltIngredients_;
  size_t nextBeltIngredient_ = 0;
  std::vector<std::vector<const SWIngredientDef*>> recipes_;
  std::vector<std::string> customerImages_;
  int currentRecipe_ = 0;
  std::vector<const SWIngredientDef*> remaining_;
  bool orderOpen_ = false;
  const SWIngredientDef* lastTop_ = nullptr;
  bool iconsShaded_ = true;
  int drinksServed_ = 0;
  Object::Id customer_ = 0, blender_ = 0;
  Core::Handle<Core::DisplayObject> balloon_, bandLayer_, beltLayer_, customerLayer_, topLayer_;
  std::vector<Core::Handle<SWDesiredIngredient>> icons_;
  int lastBeltTime_ = 0;
  SWTimer* timer_;  // in the screen's task list
};

}  // namespace KIV::Sandwich::States
