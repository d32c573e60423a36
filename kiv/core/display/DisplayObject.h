// The base of everything drawn on screen: a draw record (transform, tint, alpha, blend mode),
// visibility, a depth key for z-sorting and an optional keyframe animator.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "kiv/core/display/DrawSpec.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/base/MatrixAxes.h"
#include "kiv/core/base/Object.h"

namespace Lanternkit {
class TWindowStyle;
}

namespace KIV::Core {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;

namespace Tweening {
class Animator;
}

class DisplayObject : public Object {
  KIV_OBJECT_TYPE(DisplayObject, Object)

 public:
  class VanishAction;

  DisplayObject();
  ~DisplayObject() override;

  // Reads "transformMatrix", "blendMode", "tint", "alpha", "zLayer", "visible" and hands an
  // "animation" table to the parent (movie clips animate their children).
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Called once the children described in the object's table exist.
  virtual void InitAfterChildren(const Lanternkit::TWindowStyle& style) { (void)style; }
  // Nothing here; containers forward it to their children.
  virtual void Refresh() {}
  // Advances the animator, if any. Its commands may delete this object: an override that goes on
  // after calling this holds a Handle to itself and checks it first.
  void Update() override;
  virtual void Draw(const TDrawSpec& parentSpec) = 0;
  // Integer rectangle in the space of the parent record; empty when there is nothing to measure.
  virtual TEdgeRect GetBounds(const TDrawSpec& parentSpec);
  virtual TEdgeRect GetVisibleBounds(const TDrawSpec& parentSpec);
  virtual bool Overlaps(DisplayObject& other);
  // `point` in screen pixels; `mode` is the leaf's hit threshold (alpha for images).
  virtual bool HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode);

  virtual void SetPosition(float x, float y);
  void SetPosition(Lanternkit::TPoint point) { SetPosition(point.x, point.y); }
  Lanternkit::TPoint GetPosition() const { return {drawSpec_.matrix.tx, drawSpec_.matrix.ty}; }
  virtual Lanternkit::TPoint GetWorldPosition() const;
  void SetScale(float scale) { SetScale(scale, scale); }
  virtual void SetScale(float sx, float sy);
  void SetScale(Lanternkit::TPoint scale) { SetScale(scale.x, scale.y); }
  virtual Lanternkit::TPoint GetScale() const;
  virtual void SetRotation(float degrees);
  virtual float GetRotation() const;

  // Hiding an object also gives up its mouse capture.
  virtual void SetVisible(bool visible);
  virtual bool IsVisible() const { return visible_; }
  // Visible, and so is every ancestor.
  virtual bool IsShown() const;
  // Fades the object out over eight frames and then hides it (it stays in the tree with alpha 1).
  virtual void FadeOut();

  virtual void OnAdded() {}
  virtual void OnRemoved() {}
  virtual void OnAddedToStage(Stage* stage) { (void)stage; }
  virtual void OnRemovedFromStage(Stage* stage) { (void)stage; }
  virtual void PlayAnimation(const std::string& name, int depth) {
    (void)name;
    (void)depth;
  }
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}

  // Image size in pixels for source-rectangle animation; false when the object shows no texture.
  virtual bool GetSourceImageSize(int& width, int& height) const {
    (void)width;
    (void)height;
    return false;
  }

  // Cheap type questions for the tree walks.
  virtual DisplayObjectContainer* AsContainer() { return nullptr; }
  virtual InteractiveObject* AsInteractive() { return nullptr; }

  TDrawSpec& DrawSpec() { return drawSpec_; }
  const TDrawSpec& DrawSpec() const { return drawSpec_; }
  const Lanternkit::TMatrix2D& GetMatrix() const { return drawSpec_.matrix; }
  void SetMatrix(const Lanternkit::TMatrix2D& matrix) { drawSpec_.matrix = matrix; }
  float GetAlpha() const { return drawSpec_.alpha; }
  void SetAlpha(float alpha) { drawSpec_.alpha = alpha; }
  const Lanternkit::TColor& GetTint() const { return drawSpec_.color; }
  void SetTint(const Lanternkit::TColor& tint) { drawSpec_.color = tint; }
  int GetBlendMode() const { return drawSpec_.blendMode; }
  void SetBlendMode(int mode) { drawSpec_.blendMode = mode; }

  int GetZLayer() const { return zLayer_; }
  void SetZLayer(int zLayer) { zLayer_ = zLayer; }
  // zLayer when it is 0 or more, otherwise the y position rounded toward zero.
  int DepthKey() const {
    if (zLayer_ >= 0) return zLayer_;
    float y = drawSpec_.matrix.ty;
    return y > -2.0e9f && y < 2.0e9f ? static_cast<int>(y) : 0;  // NaN and far-off positions give 0
  }

  DisplayObjectContainer* GetParent() const { return parent_; }
  // The stage at the top of this object's tree, or null.
  Stage* GetStage() const;
  // This object's record composed with every ancestor's (the root with the identity record).
  TDrawSpec WorldDrawSpec(bool forDrawing = false) const;

  Tweening::Animator* GetAnimator() const { return animator_.get(); }
  // Replaces (and deletes) the current animator.
  void SetAnimator(std::unique_ptr<Tweening::Animator> animator);

 private:
  friend class DisplayObjectContainer;

  DisplayObjectContainer* parent_ = nullptr;
  TDrawSpec drawSpec_;
  AxisDirections directions_;  // kept for axes scaled to zero length
  bool visible_ = true;
  int zLayer_ = -1;
  std::unique_ptr<Tweening::Animator> animator_;
};

}  // namespace KIV::Core
