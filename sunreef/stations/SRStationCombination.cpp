/*
 * Runs a combination station's command cycle. A click checks that one employee carries both
 * ingredients unreserved, reserves them for the station on that employee, and produces the result
 * for the staff. When an employee is then asked whether it can serve, its reserved pair is
 * claimed, so a second command cannot count the same items. At the station, the normal state ends
 * the command and switches to delivering, and after the hand-over time the ingredients are swapped
 * for the result before it returns to normal. claimedIngredients_ is the ledger that claiming,
 * resetting and collecting share.
 */
#include "sunreef/stations/SRStationCombination.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRCarriedItems.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationCombinationStates.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

using Core::Telegram;
using TimeManagement::TMEmployee;
using TimeManagement::TMItem;
namespace TM = TimeManagement;

void SRStationCombination::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRProductionStation::InitFromTable(style);
  itemPoint_ = TM::ReadPoint(style, "itemPoint", {0, 0});
  std::vector<std::string> received = TM::ReadStringList(style, "itemReceived");
  // Only the first two names are used, and missing ones become empty. With an empty ingredient, no
  // click is ever accepted and no employee can serve.
  for (size_t i = 0; i < ingredients_.size(); ++i) ingredients_[i] = i < received.size() ? received[i] : std::string();
  itemType_ = style.GetString("item", "");
  deliveryTime_ = TM::ReadInt(style, "deliveryTime", 0);
  ChangeState<SRStationCombinationStateSuspended>();
}

void SRStationCombination::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRProductionStation::ApplyUpgrade(table);
  // When the key is missing, the current multiplier is kept.
  deliveryTimeMultiplier_ = static_cast<float>(table.GetNumber("deliveryTimeMultiplier", deliveryTimeMultiplier_));
}

int SRStationCombination::UpgradeGoalType() const { return SRGoalTypes::kCombinationUpgrade; }

bool SRStationCombination::CanBeServedBy(const TMEmployee& employee) const {
  // The claim is a side effect of this const query: a true answer records the pair in
  // claimedIngredients_.
  return SRProductionStation::CanBeServedBy(employee) && ClaimIngredients(employee);
}

bool SRStationCombination::CanAcceptCommand() const { return IngredientsAvailable(); }

void SRStationCombination::ResetCommands() {
  SRProductionStation::ResetCommands();
  // The claims are forgotten along with the commands, so items already reserved here can be
  // claimed again.
  claimedIngredients_.clear();
}

void SRStationCombination::ReserveIngredients(TMEmployee& employee) {
  std::vector<TMItem*> carried = CarriedItems(employee);
  std::vector<TMItem*> taken;
  // Each ingredient reserves at most one item: the first carried item of its type that is reserved
  // for nobody. An ingredient with no such item is left unreserved.
  for (const std::string& ingredient : ingredients_) {
    if (ingredient.empty()) continue;
    for (TMItem* item : carried) {
      if (item->IsReserved() || item->GetScriptTypeName() != ingredient) continue;
      if (std::find(taken.begin(), taken.end(), item) != taken.end()) continue;
      item->Reserve(GetId());
      taken.push_back(item);
      break;
    }
  }
}

TMEmployee& SRStationCombination::IngredientHolder() const {
  for (TMEmployee* employee : level_->GetEmployees()) {
    std::array<bool, 2> matched{false, false};
    MatchUnreservedIngredients(*employee, matched);
    // This is the same test IngredientsAvailable makes, so after a passing check it finds the same
    // employee.
    if (matched[0] && matched[1]) return *employee;
  }
  // This is the fallback when nobody carries both; front() needs a non-empty staff list, which
  // OnClick checks before calling.
  return *level_->GetEmployees().front();
}

void SRStationCombination::MatchUnreservedIngredients(const TMEmployee& employee, std::array<bool, 2>& matched) const {
  for (TMItem* item : CarriedItems(employee)) {
    if (item->IsReserved()) continue;
    for (size_t slot = 0; slot < ingredients_.size(); ++slot) {
      // A matched or empty slot is skipped, and the break keeps one item from filling two slots.
      // With two equal ingredients, two items are needed.
      if (matched[slot] || ingredients_[slot].empty() || item->GetScriptTypeName() != ingredients_[slot]) continue;
      matched[slot] = true;
      break;
    }
  }
}

bool SRStationCombination::ClaimIngredients(const TMEmployee& employee) const {
  // Held items come first and then pending ones marked used, so a held match wins.
  std::vector<TMItem*> candidates = HeldItems(employee);
  for (TMItem* item : PendingItems(employee))
    if (item->IsUsed()) candidates.push_back(item);
  std::vector<Object::Id> found;
  for (const std::string& ingredient : ingredients_) {
    // An empty ingredient name means nobody can be served here.
    if (ingredient.empty()) return false;
    auto match = std::find_if(candidates.begin(), candidates.end(), [&](TMItem* item) {
      // A candidate must be of the ingredient's type, reserved for this station, not already taken
      // for the other slot of this claim, and not claimed by an earlier command.
      return item->GetScriptTypeName() == ingredient && item->IsReservedFor(GetId()) &&
             std::find(found.begin(), found.end(), item->GetId()) == found.end() &&
             std::find(claimedIngredients_.begin(), claimedIngredients_.end(), item->GetId()) == claimedIngredients_.end();
    });
    if (match == candidates.end()) return false;
    found.push_back((*match)->GetId());
  }
  // This is recorded only after both slots matched, so a failed claim leaves the ledger as it was.
  claimedIngredients_.insert(claimedIngredients_.end(), found.begin(), found.end());
  return true;
}

// One employee must carry both: the employee given the command brings the pair, and ingredients split
// between two employees could never reach the station together.
bool SRStationCombination::IngredientsAvailable() const {
  // With no level there is no staff to search.
  if (!level_) return false;
  for (TMEmployee* employee : level_->GetEmployees()) {
    std::array<bool, 2> matched{false, false};
    MatchUnreservedIngredients(*employee, matched);
    if (matched[0] && matched[1]) return true;
  }
  return false;
}

void SRStationCombination::CollectIngredients(TMEmployee& employee) {
  TMItem* result = nullptr;
  // Two passes: first a used pending result reserved for this station, then any used pending
  // result of the item type.
  for (bool reservedHere : {true, false}) {
    for (TMItem* item : PendingItems(employee)) {
      if (!item->IsUsed() || item->GetScriptTypeName() != itemType_) continue;
      if (reservedHere && !item->IsReservedFor(GetId())) continue;
      result = item;
      break;
    }
    if (result) break;
  }
  // Without a result nothing is consumed, and the ingredients stay with the employee.
  if (!result) return;
  std::array<bool, 2> used{false, false};
  // Each slot consumes one held item reserved here. The item is struck from the claims, taken from
  // the employee and deleted.
  for (TMItem* item : HeldItems(employee)) {
    if (!item->IsReservedFor(GetId())) continue;
    for (size_t slot = 0; slot < ingredients_.size(); ++slot) {
      if (used[slot] || item->GetScriptTypeName() != ingredients_[slot]) continue;
      used[slot] = true;
      std::erase(claimedIngredients_, item->GetId());
      employee.RemoveItem(item);
      delete item;
      break;
    }
  }
  // The result goes into the hand its command reserved, or a free one.
  bool handReserved = false;
  for (int slot = 0; slot < employee.GetMaxItems(); ++slot)
    handReserved = handReserved || employee.GetSlotState(slot) == TMEmployee::kSlotReserved;
  // A hand is reserved only when none is already reserved for the result.
  if (!handReserved) employee.ReserveItemSlot();
  employee.AddItem(result);
}

void SRStationCombination::OnClick() {
  CountClick();
  // A rapid click first cancels every command of the level and is then still judged as a new
  // command.
  if (IsRapidClick() && level_) level_->CancelAllCommands();
  if (!CanAcceptCommand()) return;
  // Inside the accepted click the staff list is checked again, because IngredientHolder needs at
  // least one employee.
  AcceptClick(true, [this] {
    if (!level_ || level_->GetEmployees().empty()) return;
    ReserveIngredients(IngredientHolder());
    ProduceItem(true);
    HandToFirstEmployee();
  });
}

// --- states ---

namespace {

// These are the telegrams both working states answer alike: a click, and the employee chosen for a
// command, who is sent the combination command.
bool HandleCommandTelegrams(SRStationCombination& station, const Telegram& telegram) {
  if (telegram.message == TM::MSG_STATION_CLICKED) {
    station.OnClick();
    return true;
  }
  if (telegram.message == TM::MSG_EMPLOYEE_CHOSEN) {
    // A payload that is not an employee is still consumed.
    if (auto* employee = telegram.payload.AsObject<TMEmployee>())
      station.SendTo(employee->GetId(), MSG_COMMAND_COMBINATION_STATION);
    return true;
  }
  return false;
}

}  // namespace

void SRStationCombinationStateNormal::OnEnter(SRStationCombination& station) { station.PlayAnimation("Normal"); }

bool SRStationCombinationStateNormal::OnMessage(SRStationCombination& station, const Telegram& telegram) {
  if (telegram.message == MSG_EMPLOYEE_AT_STATION) {
    auto* employee = Core::Object::FindAs<TMEmployee>(telegram.sender);
    // A sender that is not a known employee is swallowed without a change of state.
    if (!employee) return true;
    station.EndCommand(*employee);
    // The employee is kept on the station because delivering ends on the station's own timer
    // telegram.
    station.SetDeliveringEmployee(employee);
    station.SendTo(employee->GetId(), MSG_WAIT_FOR_COMBINED_ITEM);
    station.ChangeState<SRStationCombinationStateDelivering>();
    return true;
  }
  return HandleCommandTelegrams(station, telegram);
}

void SRStationCombinationStateDelivering::OnEnter(SRStationCombination& station) {
  station.PlayAnimation("DeliveringItem");
  if (TM::TMLevel* level = station.GetLevel())
    level->GetDispatcher().SendTimer(station.HandOverTimeMs(), station.GetId(), MSG_COMBINED_ITEM_HANDED_OVER);
}

bool SRStationCombinationStateDelivering::OnMessage(SRStationCombination& station, const Telegram& telegram) {
  if (telegram.message == MSG_COMBINED_ITEM_HANDED_OVER) {
    TMEmployee* employee = station.GetDeliveringEmployee();
    // The employee collects first, so it already holds the result when it hears of the hand-over.
    if (employee) station.CollectIngredients(*employee);
    if (employee) station.SendTo(employee->GetId(), MSG_COMBINED_ITEM_HANDED_OVER);
    station.SetDeliveringEmployee(nullptr);
    station.NotifyTutorial(SRTutorialEvents::kItemHandedOver);
    station.ChangeState<SRStationCombinationStateNormal>();
    return true;
  }
  return HandleCommandTelegrams(station, telegram);
}

}  // namespace KIV::Sunreef
