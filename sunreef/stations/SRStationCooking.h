// A cooking stand: an employee sets it up, it then cooks for a while (a progress bar fills and
// steam rises) and afterwards holds a batch of dishes that staff pick up one per command. When the
// last dish is gone it is empty and needs setting up again.
#pragma once

#include <string>

#include "sunreef/stations/SRProductionStation.h"

namespace KIV::Core {
class Bitmap;
class Particles;
}  // namespace KIV::Core

namespace KIV::Sunreef {

class SRStationCooking : public SRProductionStation {
  KIV_OBJECT_TYPE(SRStationCooking, SRProductionStation)

 public:
  static constexpr int kDefaultItemCapacity = 2;

  // The station keys, then "workingTime", "deliveryTime", "item", "itemCapacity",
  // "workingParticles", "barBack", "barFront", "barY", "barX"; one command at a time; suspended.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "itemCapacity" and "workingTimeMultiplier".
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;
  // The employee sets it up, or has a free hand for a dish.
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;
  // Room for a command, and it needs setting up or has a dish nobody was promised.
  bool CanAcceptCommand() const override;
  // Promised dishes are free again.
  void ResetCommands() override;

  // --- cooking ---
  bool NeedsSetup() const { return needsSetup_; }
  void SetNeedsSetup(bool needsSetup) { needsSetup_ = needsSetup; }
  void SetMaxCommands(int maxCommands) { maxCommands_ = maxCommands; }
  int GetItemCapacity() const { return itemCapacity_; }
  int GetAvailableDishes() const { return availableDishes_; }
  int GetReservedDishes() const { return reservedDishes_; }
  // The cooking time: round(workingTime x multiplier).
  double CookingTimeMs() const;
  // A batch is ready: every dish is free.
  void FillDishes();
  // A dish is promised to the employee a click will bring: it is made for the staff.
  void PromiseDish();
  // One promised dish was handed over; false when none was promised.
  bool HandOverDish();
  // The picture shows n dishes ("Ready<n>").
  void ShowDishes(int n);
  void StartWorkEffects();
  void StopWorkEffects();
  // The progress bar after the time cooked so far (fills upward, its bottom edge stays put).
  void UpdateProgress();
  float GetProgress() const { return progress_; }
  Core::Bitmap* GetBarFront() const { return barFront_; }
  Core::Bitmap* GetBarBack() const { return barBack_; }

 private:
  int workingTime_ = 0;
  float workingTimeMultiplier_ = 1.0f;
  int itemCapacity_ = kDefaultItemCapacity;
  int availableDishes_ = 0;
  int reservedDishes_ = 0;
  bool needsSetup_ = true;
  Core::Particles* workingParticles_ = nullptr;  // children, when the level names them
  Core::Bitmap* barBack_ = nullptr;
  Core::Bitmap* barFront_ = nullptr;
  float barY_ = 0;
  int workStamp_ = 0;
  int workElapsed_ = 0;
  float progress_ = 0;
};

}  // namespace KIV::Sunreef
