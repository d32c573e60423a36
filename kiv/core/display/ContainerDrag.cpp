// Dragging a container with the mouse: at most one container in the process follows the mouse.
#include <algorithm>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Stage.h"

namespace KIV::Core {

using Lanternkit::TPoint;

namespace {

// A function-local static, so every container shares this one slot. StartDrag on a second
// container overwrites it, which ends the first container's drag.
Handle<DisplayObjectContainer>& DraggedRef() {
  static Handle<DisplayObjectContainer> dragged;
  return dragged;
}

// The last mouse position in the space of the object's parent; false when that space is singular.
bool MouseInParentSpace(const DisplayObject& object, TPoint& point) {
  point = Stage::LastMousePosition();
  DisplayObjectContainer* parent = object.GetParent();
  if (!parent) return true;
  bool ok = false;
  // The inverse of the parent's world matrix maps a screen point into the parent's space. ok stays
  // false when that matrix cannot be inverted, for example when the parent is scaled to zero.
  Lanternkit::TMatrix2D toParent = parent->WorldDrawSpec().matrix.Inverse(&ok);
  if (!ok) return false;
  point = toParent.Apply(point);
  return true;
}

}  // namespace

void DisplayObjectContainer::StartDrag(bool lockCenter, const TEdgeRect* bounds) {
  if (IsBeingDragged()) return;
  DraggedRef() = Handle<DisplayObjectContainer>(this);
  dragOffset_ = {};
  TPoint mouse;
  // Example: at position (100, 50) with the mouse at (110, 60), the offset is (-10, -10). A later
  // mouse at (200, 100) then gives target (190, 90). With lockCenter, or when the parent space is
  // singular, the offset stays zero.
  if (!lockCenter && MouseInParentSpace(*this, mouse)) dragOffset_ = GetPosition() - mouse;
  dragBounds_ = bounds ? *bounds : TEdgeRect{};
}

void DisplayObjectContainer::StopDrag() {
  if (IsBeingDragged()) DraggedRef().Reset();
}

bool DisplayObjectContainer::IsBeingDragged() const { return DraggedRef().Refers(this); }

DisplayObjectContainer* DisplayObjectContainer::DraggedContainer() { return DraggedRef().Get(); }

void DisplayObjectContainer::FollowDrag() {
  TPoint target;
  // When the parent space is singular, the container keeps its position for this frame.
  if (!MouseInParentSpace(*this, target)) return;
  target = target + dragOffset_;
  const TEdgeRect& b = dragBounds_;
  // Clamping happens only when the rectangle has width or height. min and max make reversed edges
  // work, so left 200 and right 100 limit x to [100, 200]. A rectangle with zero width but some
  // height pins x to that one value.
  if (b.right != b.left || b.bottom != b.top) {
    target.x = std::clamp(target.x, static_cast<float>(std::min(b.left, b.right)),
                          static_cast<float>(std::max(b.left, b.right)));
    target.y = std::clamp(target.y, static_cast<float>(std::min(b.top, b.bottom)),
                          static_cast<float>(std::max(b.top, b.bottom)));
  }
  SetPosition(target);
}

}  // namespace KIV::Core
