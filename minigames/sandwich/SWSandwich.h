// The blender on the counter and, once its drink is done, the drink: ingredients fly into it; when the
// recipe is complete and the last one has landed, the blender shrinks away and the finished drink (the
// picture of the recipe's top) flies to the customer with a trail of sparkles.
#pragma once

#include "kiv/core/base/Handle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "minigames/sandwich/SWParts.h"

namespace KIV::Core {
class Bitmap;
class Particles;
}  // namespace KIV::Core

namespace KIV::Sandwich {

class SWIngredient;

class SWSandwich : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SWSandwich, DisplayObjectContainer)

 public:
  static constexpr const char* kBlenderScript = "level/sandwich/blender.lua";
  static constexpr const char* kBlenderGlobal = "SandwichBlender";
  static constexpr const char* kTrailEffect = "level/sandwich/particles/pfx_mg_drinks_drink_trail.lua";
  static constexpr float kFlightStep = 25;
  static constexpr Lanternkit::TPoint kCustomerHand{100, 300};
  static constexpr int kGoneAfterArrivalMs = 600;

  // Builds the blender display into itself; `customer` is the object told when the drink arrives.
  explicit SWSandwich(Object::Id customer);

  void Update() override;
  // Puts the ingredient (at `position` in the screen) into the blender; nothing once it is finished.
  void AddIngredient(SWIngredient* ingredient, Lanternkit::TPoint position);
  void FinishDrink(const SWIngredientDef* top);
  void OnIngredientLanded();

  bool IsFinished() const { return finished_; }
  bool IsSuccess() const { return success_; }
  bool IsReadyToGo() const { return readyToGo_; }
  bool IsShrunk() const { return shrunk_; }
  bool HasArrived() const { return arrived_; }
  bool IsAngry() const { return angry_; }
  void SetAngry(bool angry) { angry_ = angry; }
  int IngredientCount() const { return ingredients_; }

 private:
  void BuildBlender();
  void TurnIntoDrink();

  Core::Handle<Core::DisplayObject> clip_, interior_;
  Core::Handle<Core::Particles> trail_;
  Object::Id customer_;
  const SWIngredientDef* topIngredient_ = nullptr;
  int ingredients_ = 0;
  int arrivedAt_ = -1;
  bool finished_ = false, success_ = false, readyToGo_ = false, shrunk_ = false, arrived_ = false;
  bool angry_ = false, growing_ = true, shownOnce_ = false;
};

}  // namespace KIV::Sandwich
