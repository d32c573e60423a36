// The customer at the counter: slides in, waits for the drink it ordered (cross while a wrong
// ingredient goes in, delighted once the drink is made), and slides out when the drink has arrived.
// It knows its blender by id: the blender may be gone before the customer is.
#pragma once

#include <string>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::Sandwich {

class SWSandwich;

class SWCustomer : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SWCustomer, DisplayObjectContainer)

 public:
  static constexpr Lanternkit::TPoint kImageOffset{-100, 170};
  static constexpr float kCounterX = 250;
  static constexpr float kGoneX = -100;
  static constexpr float kStepShare = 0.15f;
  static constexpr float kStopStep = 0.01f;

  explicit SWCustomer(const std::string& imageName);

  void Update() override;
  void SetBlender(Object::Id blender) { blender_ = blender; }
  SWSandwich* GetBlender() const;
  void SetHasDrink(bool hasDrink) { hasDrink_ = hasDrink; }
  void OnDrinkArrived() { drinkArrived_ = true; }
  void StartLeaving() { leaving_ = true; }
  // The drink is made: the customer waits for it, then leaves.
  void SetDone() { done_ = true; }

  bool IsEntering() const { return entering_; }
  bool IsLeaving() const { return leaving_; }
  bool IsDone() const { return done_; }
  bool IsGone() const { return gone_; }
  bool HasDrinkArrived() const { return drinkArrived_; }
  // The picture shown now: the base name, or with "_happy" or "_angry".
  const std::string& GetShownImage() const { return shown_; }

 private:
  void Show(const std::string& image);

  std::string imageName_;
  std::string shown_;
  Core::Bitmap* picture_;  // a child
  Object::Id blender_ = 0;
  bool entering_ = true, hasDrink_ = false, leaving_ = false, done_ = false, gone_ = false;
  bool happyShown_ = false, angryShown_ = false, drinkArrived_ = false;
};

}  // namespace KIV::Sandwich
