// The order bubble above a guest: it names what the guest wants (a drink, a dish, an activity), its
// price and times, the item staff must bring, the service that follows, and the guest's mood while
// waiting (3 Normal, 2 Annoyed, 1 Impatient, 0 Angry). One script type name per service.
#pragma once

#include <string>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::TimeManagement {

class TMCustomer;

class TMService : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(TMService, DisplayObjectContainer)

 public:
  enum Mood : int { kAngry = 0, kImpatient = 1, kAnnoyed = 2, kNormal = 3 };

  TMService();
  ~TMService() override;

  // The display keys, then the pictures, times, price, item, follow-up service and animations.
  void Init(const Lanternkit::TWindowStyle& style) override;

  int GetMood() const { return mood_; }
  void ResetMood();
  // One step towards Angry while the guest waits; a self-serving order sends its guest on instead.
  void DecreaseMood();
  // Shows or hides the bubble, its picture and its background.
  void Show(bool visible, bool withBackground);
  // "Normal", "Annoyed", "Impatient" or "Angry" on the picture.
  void PlayMoodAnimation(const std::string& name);

  const std::string& GetName() const { return GetScriptTypeName(); }
  int GetDeliveryTime() const { return deliveryTime_; }
  int GetConsumeTime() const { return consumeTime_; }
  int GetPrice() const { return price_; }
  const std::string& GetDeliveryItem() const { return deliveryItem_; }
  bool NeedsItem() const { return !deliveryItem_.empty(); }
  const std::string& GetNextService() const { return nextService_; }
  bool HasNextService() const { return !nextService_.empty(); }
  bool IsAutoConsume() const { return autoConsume_; }
  float GetPatienceMultiplier() const { return patienceMultiplier_; }
  const std::string& GetCustomerWaitAnim() const { return customerWaitAnim_; }
  const std::string& GetCustomerConsumeAnim() const { return customerConsumeAnim_; }
  const std::string& GetDragImage() const { return dragImageName_; }

  TMCustomer* GetCustomer() const;
  void SetCustomer(const TMCustomer* customer);
  bool IsHandled() const { return handled_; }
  void SetHandled(bool handled) { handled_ = handled; }
  bool IsConsuming() const { return consuming_; }
  void SetConsuming(bool consuming) { consuming_ = consuming; }
  // The guest does not consume it yet and the item is the one it needs.
  bool AcceptsItem(const std::string& itemTypeName) const { return !consuming_ && deliveryItem_ == itemTypeName; }

  Core::Bitmap* GetPicture() const { return picture_; }
  Core::Bitmap* GetDragPicture() const { return dragPicture_; }

 private:
  void RefreshMood();

  Core::Bitmap* background_ = nullptr;  // children
  Core::Bitmap* picture_ = nullptr;
  Core::Bitmap* dragPicture_ = nullptr;
  std::string dragImageName_;
  int deliveryTime_ = 0;
  int consumeTime_ = 0;
  int price_ = 0;
  std::string deliveryItem_;
  std::string nextService_;
  bool autoConsume_ = false;
  float patienceMultiplier_ = 1.0f;
  std::string customerWaitAnim_;
  std::string customerConsumeAnim_;
  int mood_ = kNormal;
  Object::Id customer_ = 0;
  bool handled_ = false;
  bool consuming_ = false;
};

}  // namespace KIV::TimeManagement
