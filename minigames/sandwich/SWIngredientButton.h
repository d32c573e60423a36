// A clickable ingredient: a piece of fruit riding the belt to the left, or one of the fixed "top"
// buttons under it. A click goes to the screen, which judges it; a wrong pick locks the button for a
// while (tinted red). A belt item that has left the screen removes itself, locked or not.
#pragma once

#include "kiv/core/display/DisplayObjectContainer.h"
#include "minigames/sandwich/SWParts.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::Sandwich {

class SWIngredientButton;

// What a click on an ingredient button runs.
class SWIngredientAction {
 public:
  virtual ~SWIngredientAction() = default;
  virtual void Run(SWIngredientButton& button, const SWIngredientDef& definition) = 0;
};

class SWIngredientButton : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SWIngredientButton, DisplayObjectContainer)

 public:
  static constexpr float kLeftEdge = -200;
  static constexpr int kHitAlpha = 24;
  static constexpr Lanternkit::TColor kStartTint{0.7f, 0.7f, 0.7f, 0.7f};
  static constexpr Lanternkit::TColor kLockedTint{1, 0.3f, 0.3f, 1};

  // `velocity` (pixels a second, read every update) moves a belt item; null for a top button.
  SWIngredientButton(const SWIngredientDef& definition, SWIngredientAction& action, const float* velocity);

  void Update() override;
  bool HandleMousePress(Lanternkit::TPoint point) override;
  // Locked for `ms` on the screen's clock.
  void TimeOff(int ms);
  void SetLastMoveTime(int now) { lastMoveTime_ = now; }

  const SWIngredientDef& GetDefinition() const { return *definition_; }
  bool IsOnBelt() const { return velocity_ != nullptr; }
  bool IsLocked() const { return lock_.IsRunning(); }
  bool Hits(Lanternkit::TPoint point);

 private:
  int Now() const;

  const SWIngredientDef* definition_;
  SWIngredientAction* action_;
  const float* velocity_;
  Core::Bitmap* picture_;  // a child
  StockTimer lock_;
  int lastMoveTime_ = 0;
  bool vanishing_ = false;
};

}  // namespace KIV::Sandwich
