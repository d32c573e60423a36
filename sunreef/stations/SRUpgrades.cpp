/*
 * Connects a badge's upgrade level with the player's progress and with the owner type's script
 * table. When loading, a stored level overrides the scripted one, and StoreLevel writes the level
 * back. Entry fetches the table entry for a level, and SetLevel copies that entry into the badge
 * and hands it to the owner's apply callback. RequestUpgrade opens either the refusal or the
 * confirmation dialog, whose yes answer comes back to the owner as MSG_BUY_NEXT_UPGRADE.
 */
#include "sunreef/stations/SRUpgrades.h"

#include <cstdio>

#include "engine/script/LuaValue.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/ProgressRecord.h"
#include "sunreef/SRMessages.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef::SRUpgrades {

using Lanternkit::TLuaTable;
using Lanternkit::TWindowStyle;

int LoadedLevel(const SRLevel* level, const TMUpgradeTag& tag, int scripted) {
  const ProgressRecord* progress = level ? level->GetProgress() : nullptr;
  int stored = progress ? progress->GetUpgradeLevel(tag.GetUpgradeId()) : -1;
  // -1 means nothing stored: stored 3 with scripted 1 gives 3, stored -1 gives 1, and a missing
  // level or progress also gives the scripted value.
  return stored != -1 ? stored : scripted;
}

void StoreLevel(SRLevel* level, const TMUpgradeTag& tag) {
  ProgressRecord* progress = level ? level->GetProgress() : nullptr;
  if (progress && tag.GetUpgradeId() >= 0 && tag.GetLevel() >= 0) progress->SetUpgradeLevel(tag.GetUpgradeId(), tag.GetLevel());
}

std::unique_ptr<TLuaTable> Entry(const std::string& typeName, int k) {
  Core::Game* game = Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  if (!script || typeName.empty() || k < 0) return nullptr;
  std::unique_ptr<TLuaTable> table{script->GetGlobalTable((typeName + "Upgrades").c_str())};
  // Script arrays start at 1, so level 0 reads entry 1 and level 2 reads entry 3.
  return table ? table->Table(k + 1) : nullptr;
}

bool HasNextLevel(const TMUpgradeTag& tag, const std::string& typeName) {
  if (tag.GetUpgradeId() < 0 || tag.GetLevel() < 0 || tag.IsAtMaxLevel()) return false;
  return Entry(typeName, tag.GetLevel() + 1) != nullptr;
}

int SetLevel(TMUpgradeTag& tag, const std::string& typeName, int k,
             const std::function<void(const TWindowStyle& entry)>& apply) {
  if (tag.GetUpgradeId() < 0) return -1;
  // A negative maximum means no cap; with maximum 3, asking for 5 sets 3, and if the badge is
  // already at 3 nothing changes.
  if (tag.GetMaxUpgradeLevel() >= 0 && tag.GetMaxUpgradeLevel() < k) k = tag.GetMaxUpgradeLevel();
  if (k == tag.GetLevel()) return -1;
  std::unique_ptr<TLuaTable> entry = Entry(typeName, k);
  if (!entry) return -1;
  TWindowStyle style(entry.get());
  TMUpgradeTag::LevelData& data = tag.GetLevelData();
  // The cost shown before the change is what this level cost, so it is kept as the return value.
  int pricePaid = data.cost;
  // The level changes before the button is set up, so HasNextLevel checks the level after this
  // one.
  tag.SetLevel(k);
  data.cost = static_cast<int>(style.GetNumber("upgradeCost", data.cost));
  data.previewImage = style.GetString("previewImage", "");
  data.image = style.GetString("image", data.image);  // a level without a picture keeps the last one
  data.recommendIndex = static_cast<int>(style.GetNumber("recommendIndex", 1000));
  data.buttonImage = style.GetString("buttonImage", "");
  std::string message = style.GetString("upgradeMessage", "");
  data.upgradeMessage = message.empty() ? std::string() : Core::ResolveLabel(message);
  tag.ShowText(std::to_string(data.cost));
  tag.ShowButton(data.buttonImage, HasNextLevel(tag, typeName));
  apply(style);
  return pricePaid;
}

DialogParameters RefusalParameters() { return {{"title", "Upgrade_Failed"}, {"name", "stUpgrade"}}; }

// "Yes" sends the station the purchase, "no" the pointer's leaving; the dialog sends each answer's
// message from the owner to itself.
DialogParameters ConfirmParameters(Core::Object::Id owner, bool withNo) {
  // Ids stay within 53 bits, so the script reads them exactly.
  std::string id = std::to_string(owner);
  DialogParameters parameters = {{"title", "Upgrade_Confirm_Title"}, {"body", "Upgrade_Confirm"}, {"name", "stUpgrade"},
                                 {"yesTo", id}, {"yesMessage", std::to_string(MSG_BUY_NEXT_UPGRADE)}};
  if (withNo) {
    parameters.emplace_back("noTo", id);
    parameters.emplace_back("noMessage", std::to_string(TimeManagement::MSG_STATION_POINTER_LEAVE));
  }
  return parameters;
}

void RequestUpgrade(SRLevel& level, Core::Object::Id owner, const TMUpgradeTag& tag, int money, bool withNo) {
  // Equal money is enough: 100 against a cost of 100 opens the confirmation.
  if (money < tag.GetCost()) {
    level.OpenDialog(kRefusalDialog, RefusalParameters());
    return;
  }
  level.OpenDialog(kConfirmDialog, ConfirmParameters(owner, withNo));
}

}  // namespace KIV::Sunreef::SRUpgrades
