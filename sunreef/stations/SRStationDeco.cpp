/*
 * Reads a decoration from the script and, on each upgrade, adds that upgrade's money, patience and
 * speed bonuses onto the level's running totals, so bonuses from successive upgrades add up.
 */
#include "sunreef/stations/SRStationDeco.h"

#include "engine/script/WindowStyle.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/level/SRLevel.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationDecoStates.h"

namespace KIV::Sunreef {

void SRStationDeco::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRStation::InitFromTable(style);
  ChangeState<SRStationDecoStateSuspended>();
}

void SRStationDeco::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRStation::ApplyUpgrade(table);
  SRLevel* level = GetSRLevel();
  // Without a level the framework's values still apply, but this upgrade's bonuses are dropped and
  // not kept for later; absent keys add 0.
  if (!level) return;
  level->AddExtraMoney(TimeManagement::ReadInt(table, "extraMoney", 0));
  level->AddExtraPatience(static_cast<float>(table.GetNumber("extraPatience", 0)));
  level->AddExtraSpeed(static_cast<float>(table.GetNumber("extraSpeed", 0)));
}

int SRStationDeco::UpgradeGoalType() const { return SRGoalTypes::kDecoUpgrade; }

// Skips SRStation::Draw and draws straight through the container.
void SRStationDeco::Draw(const Core::TDrawSpec& parentSpec) { Core::DisplayObjectContainer::Draw(parentSpec); }

}  // namespace KIV::Sunreef
