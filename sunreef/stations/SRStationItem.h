// A station that hands out one item per command: the drinks of the club, sun lotion, juice and ice
// cream. Each accepted click makes the item at once (it waits among the staff's pending items); the
// employee given the command walks here and collects it after the hand-over time.
#pragma once

#include "sunreef/stations/SRProductionStation.h"

namespace KIV::Sunreef {

class SRStationItem : public SRProductionStation {
  KIV_OBJECT_TYPE(SRStationItem, SRProductionStation)

 public:
  // The station keys, then "itemPoint", "item", "deliveryTime"; waits suspended for play.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "deliveryTimeMultiplier".
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;
  // Guests never come here.
  bool IsAvailable() const override { return false; }
  // The employee has a free hand.
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;

  // A click in either working state: when accepted, the item is made for the staff and the level
  // is asked for a command.
  void OnClick();
};

}  // namespace KIV::Sunreef
