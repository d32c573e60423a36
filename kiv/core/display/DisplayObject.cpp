/*
 * Implements the base display object: its transform accessors over the draw record, visibility,
 * fade-out and its place in the tree. Position is the matrix translation. Scale and rotation go
 * through the axis helpers with directions_, so an axis scaled to zero keeps its direction. World
 * records are built recursively, composing each record with its parent's up to the root. FadeOut
 * replaces any running animator with a fade whose end action hides the object.
 */
#include "kiv/core/display/DisplayObject.h"

#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/animation/Animator.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/animation/FadeOutAnimation.h"
#include "kiv/core/base/MatrixAxes.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/display/VanishAction.h"

namespace KIV::Core {

using Lanternkit::TPoint;

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // Deleted while still listed (not through its container): leave no dangling entry behind.
  if (parent_) parent_->ForgetDestroyedChild(this);
}

void DisplayObject::Update() {
  if (animator_) animator_->Update();
}

// Default geometry: an object with nothing to measure has empty bounds, overlaps nothing and is
// never hit.
TEdgeRect DisplayObject::GetBounds(const TDrawSpec&) { return {}; }
TEdgeRect DisplayObject::GetVisibleBounds(const TDrawSpec&) { return {}; }
bool DisplayObject::Overlaps(DisplayObject&) { return false; }
bool DisplayObject::HitTest(TPoint, const TDrawSpec&, int) { return false; }

void DisplayObject::SetPosition(float x, float y) {
  drawSpec_.matrix.tx = x;
  drawSpec_.matrix.ty = y;
}

// Composes the records of the whole ancestor chain on each call, so the cost grows with tree
// depth.
TPoint DisplayObject::GetWorldPosition() const {
  TDrawSpec world = WorldDrawSpec();
  return {world.matrix.tx, world.matrix.ty};
}

void DisplayObject::SetScale(float sx, float sy) { SetAxisScale(drawSpec_.matrix, sx, sy, directions_); }

TPoint DisplayObject::GetScale() const { return {XAxisLength(drawSpec_.matrix), YAxisLength(drawSpec_.matrix)}; }

void DisplayObject::SetRotation(float degrees) {
  KIV::Core::SetRotation(drawSpec_.matrix, degrees * kDegreesToRadians, directions_);
}

float DisplayObject::GetRotation() const { return XAxisAngle(drawSpec_.matrix, directions_) * kRadiansToDegrees; }

void DisplayObject::SetVisible(bool visible) {
  visible_ = visible;
  // A hidden object never sees the release its capture waits for.
  if (!visible) {
    // Only interactive objects can hold a capture. The release goes through the stage, so an
    // object outside any stage tree skips it.
    if (InteractiveObject* self = AsInteractive()) {
      if (Stage* stage = GetStage()) stage->Release(self);
    }
  }
}

// Recurses to the root, so a hidden ancestor hides the whole subtree even when this object's own
// flag is true.
bool DisplayObject::IsShown() const { return IsVisible() && (!parent_ || parent_->IsShown()); }

void DisplayObject::FadeOut() {
  if (animator_) {
    // The handle lets FadeOut notice when a frame-0 command run by Reset has deleted this object,
    // so it touches no freed member afterwards.
    const Handle<DisplayObject> watch(this);
    animator_->Reset();  // may run a frame-0 command
    if (!watch.Alive()) return;
    // The old animator is deleted before the fade is built, so the two never run together.
    animator_.reset();
  }
  auto fade = std::make_unique<Tweening::Animator>(Tweening::AnimatorSettings{}, Tweening::MakeFadeOutTimeline(),
                                                   std::make_unique<Tweening::AnimatedEntity>(this));
  fade->SetEndAction(std::make_unique<VanishAction>(this));
  animator_ = std::move(fade);
  animator_->Play();
}

Stage* DisplayObject::GetStage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // Only a tree whose root is a Stage has a stage; a detached subtree answers null.
  return top->Is<Stage>() ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

TDrawSpec DisplayObject::WorldDrawSpec(bool forDrawing) const {
  // forDrawing is passed unchanged to every level of the recursion.
  TDrawSpec parentSpec = parent_ ? parent_->WorldDrawSpec(forDrawing) : IdentityDrawSpec();
  return ComposeDrawSpec(drawSpec_, parentSpec, forDrawing);
}

void DisplayObject::SetAnimator(std::unique_ptr<Tweening::Animator> animator) { animator_ = std::move(animator); }

void DisplayObject::VanishAction::Run(Tweening::Animator&) {
  // Does nothing when the handle gives no object.
  if (DisplayObject* object = object_.Get()) {
    // Alpha goes back to 1, so showing the object again makes it opaque rather than left at the
    // faded value.
    object->SetAlpha(1.0f);
    object->SetVisible(false);
  }
}

}  // namespace KIV::Core
