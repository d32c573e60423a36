// The base of everything drawn on screen: a draw record (transform, tint, alpha, blend mode),
// visibility, a depth key for z-sorting and an optional keyframe animator.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "kiv/core/DrawRecord.h"
#include "kiv/core/LifeWatch.h"
#include "kiv/core/MatrixAxes.h"
#include "kiv/core/Object.h"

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
  // after calling this keeps a LifeWatch on Life() and checks it first.
  void Update() override;
  virtual void Draw(const DrawRecord& parentRecord) = 0;
  // Integer rectangle in the space of the parent record; empty when there is nothing to measure.
  virtual EdgeRect GetBounds(const DrawRecord& parentRecord);
  virtual EdgeRect GetVisibleBounds(const DrawRecord& parentRecord);
  virtual bool Overlaps(DisplayObject& other);
  // `point` in screen pixels; `mode` is the leaf's hit threshold (alpha for images).
  virtual bool HitTest(Lanternkit::TPoint point, const DrawRecord& parentRecord, int mode);

  virtual void SetPosition(float x, float y);
  void SetPosition(Lanternkit::TPoint point) { SetPosition(point.x, point.y); }
  Lanternkit::TPoint GetPosition() const { return {record_.matrix.tx, record_.matrix.ty}; }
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

  DrawRecord& Record() { return record_; }
  const DrawRecord& Record() const { return record_; }
  const Lanternkit::TMatrix2D& GetMatrix() const { return record_.matrix; }
  void SetMatrix(const Lanternkit::TMatrix2D& matrix) { record_.matrix = matrix; }
  float GetAlpha() const { return record_.alpha; }
  void SetAlpha(float alpha) { record_.alpha = alpha; }
  const Lanternkit::TColor& GetTint() const { return record_.color; }
  void SetTint(const Lanternkit::TColor& tint) { record_.color = tint; }
  int GetBlendMode() const { return record_.blendMode; }
  void SetBlendMode(int mode) { record_.blendMode = mode; }

  int GetZLayer() const { return zLayer_; }
  void SetZLayer(int zLayer) { zLayer_ = zLayer; }
  // zLayer when it is 0 or more, otherwise the y position rounded toward zero.
  int DepthKey() const {
    if (zLayer_ >= 0) return zLayer_;
    float y = record_.matrix.ty;
    return y > -2.0e9f && y < 2.0e9f ? static_cast<int>(y) : 0;  // NaN and far-off positions give 0
  }

  DisplayObjectContainer* GetParent() const { return parent_; }
  // The stage at the top of this object's tree, or null.
  Stage* GetStage() const;
  // This object's record composed with every ancestor's (the root with the identity record).
  DrawRecord WorldRecord(bool forDrawing = false) const;

  Tweening::Animator* GetAnimator() const { return animator_.get(); }
  // Replaces (and deletes) the current animator.
  void SetAnimator(std::unique_ptr<Tweening::Animator> animator);

 protected:
  // Watches whether this object is destroyed by code it calls.
  LifeToken& Life() { return life_; }

 private:
  friend class DisplayObjectContainer;

  DisplayObjectContainer* parent_ = nullptr;
  DrawRecord record_;
  AxisDirections directions_;  // kept for axes scaled to zero length
  bool visible_ = true;
  int zLayer_ = -1;
  std::unique_ptr<Tweening::Animator> animator_;
  LifeToken life_;
};

}  // namespace KIV::Core
