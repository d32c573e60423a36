// A drum pad of the rhythm game, with its glow, and the hand cursor that plays the pads. A pad is lit
// while a ball is in its window; a press on it hits that ball, or, with none there, misses.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/base/Object.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace Lanternkit {
class TLuaTable;
}

namespace KIV::Core {
class Bitmap;
}

namespace KIV::RavingBalls {

class RBGenerator;

class RBBallInput : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(RBBallInput, DisplayObjectContainer)

 public:
  static constexpr Lanternkit::TColor kLit{1, 1, 1, 1};
  static constexpr Lanternkit::TColor kDim{0.85f, 0.85f, 0.85f, 1};
  static constexpr int kHitAlpha = 16;

  RBBallInput(const std::string& colour, Object::Id screen);

  void OpenWindow();
  void CloseWindow();
  bool HandleMousePress(Lanternkit::TPoint point) override;
  void Update() override;
  // A short bounce of the pad and a flash of its glow, brighter for a hit.
  void Flash(bool hit);

  void SetGenerator(RBGenerator* generator) { generator_ = generator; }
  RBGenerator* GetGenerator() const { return generator_; }
  const std::string& GetColour() const { return colour_; }
  Object::Id GetScreen() const { return screen_; }
  int GetOpenWindows() const { return openWindows_; }
  static const char* HitSound(const std::string& colour);

 private:
  std::string colour_;
  Object::Id screen_;
  Core::Bitmap* pad_;   // a child
  Core::Bitmap* blur_;  // a child
  RBGenerator* generator_ = nullptr;
  int openWindows_ = 0;
  int flash_ = 0;  // updates left of the flash
};

// The hand that follows the mouse; it strikes (and stays down for a moment) on a press.
class RBCursor : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(RBCursor, DisplayObjectContainer)

 public:
  static constexpr int kClickMs = 500;

  RBCursor();
  void Update() override;
  void Click(int now);
  bool IsClicking() const { return clickUntil_ >= 0; }

 private:
  Core::Bitmap* hand_;  // a child
  int clickUntil_ = -1;  // RBCursorTimer: when the hand goes up again
};

}  // namespace KIV::RavingBalls
