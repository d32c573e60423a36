// A decoration bought on the upgrade screen (umbrellas, plants, a radio ...). Each level applied adds
// its bonuses to the level's totals: money for every departing guest, guest patience, staff speed.
#pragma once

#include "sunreef/stations/SRStation.h"

namespace KIV::Sunreef {

class SRStationDeco : public SRStation {
  KIV_OBJECT_TYPE(SRStationDeco, SRStation)

 public:
  // The station keys; suspended.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "extraMoney", "extraPatience", "extraSpeed" added to the level.
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;
  // Never the hover glow.
  void Draw(const Core::TDrawSpec& parentSpec) override;
};

}  // namespace KIV::Sunreef
