// The small pieces of the drink belt: an ingredient's definition, an ingredient flying into the
// blender, one icon of the order balloon, and the lock-out clock of a button.
#pragma once

#include <string>

#include "engine/core/Types.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::Sandwich {

struct SWIngredientDef {
  std::string id = "0";
  std::string name = "0";
  bool isTop = false;
  std::string texture = "0";
};

// A piece of fruit (or a top) flying from its button into the blender, whose child it is: it eases in,
// spinning, shrinking and fading, and tells the blender when it has landed.
class SWIngredient : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SWIngredient, DisplayObjectContainer)

 public:
  static constexpr float kStepShare = 0.15f;
  static constexpr float kLandedStep = 0.0005f;

  // rotation: the spin it ends with (radians), from one draw.
  SWIngredient(const SWIngredientDef& definition, float spin);
  void StartFlight();
  void Update() override;
  bool IsFlying() const { return flying_; }
  float GetProgress() const { return progress_; }
  const SWIngredientDef& GetDefinition() const { return *definition_; }

 private:
  const SWIngredientDef* definition_;
  bool flying_ = false;
  float progress_ = 0;
  Lanternkit::TPoint start_{0, 0};
  float spin_;
};

// One icon of the order balloon: bright when its ingredient is in the blender, shaded until then (the
// last one of a recipe, the top, in grey rather than black).
class SWDesiredIngredient : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SWDesiredIngredient, DisplayObjectContainer)

 public:
  static constexpr float kScale = 0.6f;

  SWDesiredIngredient(const SWIngredientDef& definition, bool last);
  void ShowShaded();
  void ShowBright();
  bool IsBright() const;

 private:
  Core::Bitmap* bright_;
  Core::Bitmap* shaded_;
};

// The lock-out of a button after a wrong pick, on the screen's clock.
class StockTimer {
 public:
  void Start(int now, int ms) { until_ = now + ms; }
  void Stop() { until_ = -1; }
  bool IsRunning() const { return until_ >= 0; }
  // True once, when the lock-out has run out.
  bool Expired(int now) {
    if (until_ < 0 || now < until_) return false;
    until_ = -1;
    return true;
  }

 private:
  int until_ = -1;
};

}  // namespace KIV::Sandwich
