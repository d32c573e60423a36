// A piece of the spinning ring. It turns a little every frame; a click makes it shrink away, and
// when it has gone the screen judges it (its place in the castle, or a spoilt castle).
#pragma once

#include "kiv/core/base/Object.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/timemanagement/TMRandom.h"
#include "minigames/sandcastle/SCPieceDef.h"

namespace KIV::Core {
class Bitmap;
}

namespace KIV::SandCastle {

class SCPiece : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SCPiece, DisplayObjectContainer)

 public:
  static constexpr float kShrinkPerUpdate = 0.1f;
  static constexpr int kHitAlpha = 24;

  // Spins at rotationRate degrees a frame (plus up to a tenth more), either way: two draws.
  SCPiece(const SCPieceDef& definition, float rotationRate, TimeManagement::TMRandom& random, Object::Id screen);

  void Update() override;
  bool HandleMousePress(Lanternkit::TPoint point) override;

  const SCPieceDef& GetDefinition() const { return *definition_; }
  float GetRotationSpeed() const { return rotationSpeed_; }
  bool IsClicked() const { return clicked_; }
  // Whether the point (screen pixels) lies on the piece's picture.
  bool Hits(Lanternkit::TPoint point);

 private:
  const SCPieceDef* definition_;
  Core::Bitmap* picture_;  // a child
  float rotationSpeed_ = 0;
  float spin_ = 0;  // radians
  bool clicked_ = false;
  Object::Id screen_;
};

}  // namespace KIV::SandCastle
