// A station that turns two ingredient items staff carry (for example a juice and an ice cream) into
// one new item. A click is accepted while one employee carries both ingredients; they are reserved for the
// station, the result is made for the staff at once, and the employee given the command brings the
// ingredients here and leaves with the result.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sunreef/stations/SRProductionStation.h"

namespace KIV::Sunreef {

class SRStationCombination : public SRProductionStation {
  KIV_OBJECT_TYPE(SRStationCombination, SRProductionStation)

 public:
  // The station keys, then "itemPoint", "itemReceived" (its first two names), "item",
  // "deliveryTime"; waits suspended for play.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "deliveryTimeMultiplier".
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;
  bool IsAvailable() const override { return false; }
  // The employee carries both ingredients reserved for this station (they are claimed for it).
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;
  // One employee carries both ingredients, reserved for nobody.
  bool CanAcceptCommand() const override;
  void ResetCommands() override;

  const std::array<std::string, 2>& GetIngredients() const { return ingredients_; }
  // Reserves for this station the first unreserved item of each ingredient among the employee's
  // held, then pending, items; an item serves one ingredient.
  void ReserveIngredients(TimeManagement::TMEmployee& employee);
  // Whose ingredients a click reserves: the first employee carrying both unreserved (only it can
  // claim them, so the command reaches it), else the level's first employee. The level must have
  // staff.
  TimeManagement::TMEmployee& IngredientHolder() const;
  // Claims for a command two items of the ingredients reserved here and not claimed yet (held
  // first, then pending ones already earmarked); false, claiming nothing, when both are not there.
  bool ClaimIngredients(const TimeManagement::TMEmployee& employee) const;
  bool IngredientsAvailable() const;
  // The hand-over: the held ingredients reserved here are used up and the employee's result item
  // goes into its hands. Nothing happens when the employee has no result waiting.
  void CollectIngredients(TimeManagement::TMEmployee& employee);
  // A click in either working state.
  void OnClick();
  size_t ClaimedCount() const { return claimedIngredients_.size(); }

 private:
  // Marks the ingredient slots not matched yet that the employee's unreserved items fill (an item
  // fills one slot).
  void MatchUnreservedIngredients(const TimeManagement::TMEmployee& employee, std::array<bool, 2>& matched) const;

  std::array<std::string, 2> ingredients_;
  mutable std::vector<Object::Id> claimedIngredients_;  // items counted for a command already given
};

}  // namespace KIV::Sunreef
