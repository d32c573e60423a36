// The animator's adapter for a display object (not owned). The object is looked up by id before
// the animator writes a frame, so an animator that outlives its object does nothing.
#pragma once

#include "kiv/core/animation/AnimatedObject.h"
#include "kiv/core/display/DisplayObject.h"

namespace KIV::Core::Tweening {

class AnimatedEntity : public AnimatedObject {
 public:
  explicit AnimatedEntity(DisplayObject* object) { SetObject(object); }

  DisplayObject* GetObject() const { return object_; }
  void SetObject(DisplayObject* object);

  Lanternkit::TMatrix2D GetMatrix() const override;
  void SetMatrix(const Lanternkit::TMatrix2D& matrix) override;
  bool IsVisible() const override;
  void SetVisible(bool visible) override;
  float GetAlpha() const override;
  void SetAlpha(float alpha) override;
  Lanternkit::TColor GetTint() const override;
  void SetTint(const Lanternkit::TColor& tint) override;
  // Only for objects that show a texture: the record's rectangle becomes the crop in texture
  // pixels, placed where it lies in the whole image.
  bool SetSourceRect(const FractionRect* rect) override;
  int GetBlendMode() const override;
  void SetBlendMode(int mode) override;
  TEdgeRect GetLocalBounds() override;
  bool IsAlive() const override;

 private:
  DisplayObject* object_ = nullptr;
  Object::Id id_ = 0;
};

}  // namespace KIV::Core::Tweening
