// What the three producing kinds share (item, cooking and combination stations): the type of item
// they make, the hand-over time at the station, the employee being handed an item, and making an
// item for the level's staff. A produced item waits among an employee's pending items until the
// employee collects it here.
#pragma once

#include <memory>
#include <string>

#include "sunreef/stations/SRStation.h"

namespace KIV::TimeManagement {
class TMItem;
}

namespace KIV::Sunreef {

class SRProductionStation : public SRStation {
  KIV_OBJECT_TYPE(SRProductionStation, SRStation)

 public:
  SRProductionStation();
  ~SRProductionStation() override;

  const std::string& GetItemType() const { return itemType_; }
  int GetDeliveryTime() const { return deliveryTime_; }
  float GetDeliveryTimeMultiplier() const { return deliveryTimeMultiplier_; }
  // The hand-over time: round(deliveryTime x multiplier) (the timer adds its 1 ms).
  double HandOverTimeMs() const;
  TimeManagement::TMEmployee* GetDeliveringEmployee() const;
  void SetDeliveringEmployee(const TimeManagement::TMEmployee* employee);

  // Makes one item of the station's type (style: the type name + "Style") unless one is waiting;
  // `atStation` shows it at the item point until it is handed over.
  void ProduceItem(bool atStation);
  TimeManagement::TMItem* GetProducedItem() const { return producedItem_.get(); }
  // The produced item joins the pending items of the level's first employee (the employee given
  // the command takes it over from there); without staff it is thrown away.
  void HandToFirstEmployee();

  // The click effects and their own step: the effect, the tutorial (unless `tellTutorial` is
  // false), `step`, then the click sound and message 9.
  template <class Step>
  void AcceptClick(bool tellTutorial, Step step) {
    SpawnClickEffect();
    if (tellTutorial) NotifyTutorial(kCommandTakenEvent);
    step();
    RequestCommand();
  }

 protected:
  static constexpr int kCommandTakenEvent = 11;

  std::string itemType_;
  int deliveryTime_ = 0;
  float deliveryTimeMultiplier_ = 1.0f;
  Lanternkit::TPoint itemPoint_;
  Object::Id deliveringEmployee_ = 0;
  std::unique_ptr<TimeManagement::TMItem> producedItem_;
};

}  // namespace KIV::Sunreef
