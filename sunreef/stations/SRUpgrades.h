// Upgrade levels of stations and staff. A level is kept in the player's progress under the badge's
// upgrade id; what each level means comes from the script table named after the owner's type with
// "Upgrades" appended (for a "ClubChair", the global ClubChairUpgrades), whose entry k + 1 describes
// level k: its picture, the price of the next level, the buy button and the values the owner applies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kiv/core/base/Object.h"

namespace Lanternkit {
class TLuaTable;
class TWindowStyle;
}  // namespace Lanternkit

namespace KIV::TimeManagement {
class TMUpgradeTag;
}

namespace KIV::Sunreef {

class SRLevel;

namespace SRUpgrades {

// Text parameters of a dialog screen, (name, text) pairs.
using DialogParameters = std::vector<std::pair<std::string, std::string>>;

using TimeManagement::TMUpgradeTag;

// Dialog scripts and their parameter patterns (filled with the owner's id and the telegrams).
inline constexpr const char* kRefusalDialog = "scripts/states/okdialog.lua";
// The refusal's parameters: its title and message labels.
DialogParameters RefusalParameters();
inline constexpr const char* kConfirmDialog = "scripts/states/stateyesnodialog.lua";

// The level the player's progress keeps under the badge's id, else `scripted`.
int LoadedLevel(const SRLevel* level, const TMUpgradeTag& tag, int scripted);
// Writes the badge's level into the player's progress (ids outside the record are ignored there).
void StoreLevel(SRLevel* level, const TMUpgradeTag& tag);

// The entry of "<typeName>Upgrades" that describes upgrade level `k`, or null.
std::unique_ptr<Lanternkit::TLuaTable> Entry(const std::string& typeName, int k);
// A next level can be bought: the badge has an id and a level, the maximum (when one is set) is not
// reached, and the table describes the next level. A negative maximum leaves the table as the limit.
bool HasNextLevel(const TMUpgradeTag& tag, const std::string& typeName);

// Sets level k (capped by the badge's maximum): the entry's data go into the badge, its price and
// buy button show, and `apply` gets the entry (the owner's picture and values). Answers the price
// paid (the cost the badge asked before) or -1 when nothing changed (no id, the same level, no table
// or no entry).
int SetLevel(TMUpgradeTag& tag, const std::string& typeName, int k,
             const std::function<void(const Lanternkit::TWindowStyle& entry)>& apply);

// Opens the refusal dialog when `money` does not cover the badge's cost, else the confirmation whose
// "yes" sends 3011 from the owner to itself (and whose "no", when `withNo`, sends 4).
void RequestUpgrade(SRLevel& level, Core::Object::Id owner, const TMUpgradeTag& tag, int money, bool withNo);

// The confirmation's parameter text.
DialogParameters ConfirmParameters(Core::Object::Id owner, bool withNo);

}  // namespace SRUpgrades
}  // namespace KIV::Sunreef
