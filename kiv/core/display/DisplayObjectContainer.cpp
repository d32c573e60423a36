/*
 * Implements the container's child list, its per-frame work (update, draw, bounds, hit tests),
 * stage notifications and mouse dispatch. children_ holds owned raw pointers, and each child's
 * parent_ points back to the container. Every add, remove, detach and sort first calls
 * NoteChildListChange. That gives each ChildWalk in progress on this container, linked through
 * walks_ and outer_, a copy of the list with object ids. Callbacks such as OnAdded, OnRemoved,
 * stage notifications and mouse handlers may delete objects. So methods hold Handles to themselves
 * and to the child and stop once either dies.
 */
#include "kiv/core/display/DisplayObjectContainer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "kiv/core/display/Stage.h"

namespace KIV::Core {

using Lanternkit::TPoint;

// StopDrag comes first, so the shared drag slot no longer names this container. Children are then
// deleted without OnRemoved or stage callbacks.
DisplayObjectContainer::~DisplayObjectContainer() {
  StopDrag();
  DeleteAllChildren();
}

// ---------------------------------------------------------------------------------------------
// Child walks

DisplayObjectContainer::ChildWalk::ChildWalk(DisplayObjectContainer& container, Direction direction)
    : container_(&container),
      watch_(&container),
      outer_(container.walks_),
      backward_(direction == kBackToFront),
      position_(backward_ ? container.children_.size() : 0) {
  // Pushed onto the container's chain so NoteChildListChange can reach it; walks of the same
  // container may nest.
  container.walks_ = this;
}

DisplayObjectContainer::ChildWalk::~ChildWalk() {
  // When the container is deleted, its chain went with it, so there is nothing to unlink.
  if (!watch_.Alive()) return;
  // A pointer-to-pointer search unlinks the walk from the head or from the middle of the chain
  // with the same code.
  for (ChildWalk** link = &container_->walks_; *link; link = &(*link)->outer_) {
    if (*link == this) {
      *link = outer_;
      break;
    }
  }
}

DisplayObject* DisplayObjectContainer::ChildWalk::Next() {
  if (!watch_.Alive()) return nullptr;
  if (!changed_) {
    const auto& children = container_->children_;
    // Backward, position_ counts the entries left. A list of 3 yields indices 2, 1, 0 and then
    // null.
    if (backward_) return position_ > 0 ? children[--position_] : nullptr;
    return position_ < children.size() ? children[position_++] : nullptr;
  }
  // The list changed: continue through the old list, skipping entries that left or died.
  while (backward_ ? position_ > 0 : position_ < snapshot_.size()) {
    const auto& entry = backward_ ? snapshot_[--position_] : snapshot_[position_++];
    // Matching both pointer and id rejects a deleted child, and also a new object that reuses its
    // address. The parent check drops children that moved to another container.
    if (Object::Find(entry.second) == entry.first && entry.first->parent_ == container_) return entry.first;
  }
  return nullptr;
}

void DisplayObjectContainer::NoteChildListChange() {
  for (ChildWalk* walk = walks_; walk; walk = walk->outer_) {
    // Only the first change takes a snapshot. position_ indexes the list as it stood then, so
    // later changes must not replace the copy.
    if (walk->changed_) continue;
    walk->changed_ = true;
    walk->snapshot_.reserve(children_.size());
    for (DisplayObject* child : children_) walk->snapshot_.emplace_back(child, child->GetId());
  }
}

// ---------------------------------------------------------------------------------------------
// Child list

bool DisplayObjectContainer::IsSelfOrAncestor(const DisplayObject* object) const {
  // Starts at this container itself, so adding a container to itself is refused too.
  for (const DisplayObject* walk = this; walk; walk = walk->GetParent()) {
    if (walk == object) return true;
  }
  return false;
}

bool DisplayObjectContainer::AddChild(DisplayObject* child, bool keepSorted) {
  int index = ChildCount();
  // A null child falls through to AddChildAt, which refuses it.
  if (child && enableZSorting_ && keepSorted) {
    int key = child->DepthKey();
    // Equal keys go after the existing ones. With keys [1, 3, 3, 5], a new child with key 3 lands
    // at index 3.
    auto found = std::find_if(children_.begin(), children_.end(),
                              [key](const DisplayObject* c) { return c->DepthKey() > key; });
    index = static_cast<int>(found - children_.begin());
  }
  return AddChildAt(child, index);
}

bool DisplayObjectContainer::AddChildAt(DisplayObject* child, int index) {
  if (!child) return false;
  if (IsSelfOrAncestor(child)) {
    Lanternkit::LogPrintf("AddChild refused: '%s' would contain itself", child->GetName().c_str());
    return false;
  }
  const Handle<DisplayObject> self(this);
  if (child->parent_) {
    child->parent_->RemoveChild(child);
    // The old parent's RemoveChild runs callbacks that may delete this container or place the
    // child elsewhere.
    if (!self.Alive() || child->parent_) return false;  // the old parent's callbacks interfered
  }
  // Noted before the insert, so walks in progress copy the list without the new child and never
  // visit it.
  NoteChildListChange();
  // A negative index inserts at the front; one past the end appends.
  size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
  child->parent_ = this;
  const Handle<DisplayObject> added(child);
  child->OnAdded();
  // Still reports success: the insert happened, whatever the callbacks did afterwards.
  if (!self.Alive() || !added.Alive()) return true;
  // Stage notifications happen only when this tree reaches a stage, and they cover the child's
  // whole subtree.
  if (Stage* stage = GetStage()) NotifyAddedToStage(*child, *stage);
  return true;
}

void DisplayObjectContainer::NotifyAddedToStage(DisplayObject& object, Stage& stage) {
  const Handle<DisplayObject> alive(&object);
  object.OnAddedToStage(&stage);
  if (!alive.Alive()) return;
  if (DisplayObjectContainer* container = object.AsContainer()) {
    ChildWalk walk(*container, ChildWalk::kFrontToBack);
    while (DisplayObject* child = walk.Next()) NotifyAddedToStage(*child, stage);
  }
}

void DisplayObjectContainer::NotifyRemovedFromStage(DisplayObject& object, Stage& stage) {
  // The stage forgets the object, and a removed container stops following the mouse, before any
  // callback runs.
  stage.ForgetObject(object);
  DisplayObjectContainer* container = object.AsContainer();
  if (container) container->StopDrag();
  const Handle<DisplayObject> alive(&object);
  object.OnRemovedFromStage(&stage);
  if (!alive.Alive()) return;
  if (container) {
    ChildWalk walk(*container, ChildWalk::kFrontToBack);
    while (DisplayObject* child = walk.Next()) NotifyRemovedFromStage(*child, stage);
  }
}

bool DisplayObjectContainer::RemoveChild(DisplayObject* child) {
  if (!child || child->parent_ != this) return false;
  const Handle<DisplayObject> self(this);
  const Handle<DisplayObject> removed(child);
  if (Stage* stage = GetStage()) {
    NotifyRemovedFromStage(*child, *stage);
    // When a callback deleted either object or moved the child, this call no longer needs to
    // detach it.
    if (!self.Alive() || !removed.Alive() || child->parent_ != this) return true;
  }
  child->OnRemoved();
  if (!self.Alive() || !removed.Alive() || child->parent_ != this) return true;
  // The index is looked up again because the callbacks may have reordered the list.
  int index = IndexOf(child);
  if (index >= 0) DetachAt(static_cast<size_t>(index));
  return true;
}

DisplayObject* DisplayObjectContainer::RemoveChildAt(int index) {
  DisplayObject* child = ChildAt(index);
  if (child) RemoveChild(child);
  return child;
}

// Clears the back-pointer and erases the entry; no callbacks run here.
void DisplayObjectContainer::DetachAt(size_t index) {
  NoteChildListChange();
  children_[index]->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Reached from the child's destructor, so it runs no callbacks on a half-destroyed object.
void DisplayObjectContainer::ForgetDestroyedChild(DisplayObject* child) {
  int index = IndexOf(child);
  if (index >= 0) DetachAt(static_cast<size_t>(index));
}

void DisplayObjectContainer::DeleteAllChildren() {
  if (children_.empty()) return;
  NoteChildListChange();
  // Swapping empties children_ before any delete. Every parent_ is cleared first, so the child
  // destructors do not reach back into this list.
  std::vector<DisplayObject*> doomed;
  doomed.swap(children_);
  for (DisplayObject* child : doomed) child->parent_ = nullptr;
  for (DisplayObject* child : doomed) delete child;
}

DisplayObject* DisplayObjectContainer::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int DisplayObjectContainer::IndexOf(const DisplayObject* child) const {
  auto found = std::find(children_.begin(), children_.end(), child);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

DisplayObject* DisplayObjectContainer::FindChildByName(const std::string& name) const {
  // Pre-order, depth first: a child is tested before its own children and before its later
  // siblings.
  for (DisplayObject* child : children_) {
    if (child->GetName() == name) return child;
    if (DisplayObjectContainer* container = child->AsContainer()) {
      if (DisplayObject* found = container->FindChildByName(name)) return found;
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Depth order

void DisplayObjectContainer::DepthSortPass() {
  if (children_.size() < 2) return;
  // One bubble pass. Keys [5, 2, 7, 1] become [2, 5, 7, 1], then previous moves to 7, then the
  // list becomes [2, 5, 1, 7]. The largest key reaches the end, and a list disordered by a moving
  // object settles over the following frames.
  int previous = children_[0]->DepthKey();
  for (size_t i = 0; i + 1 < children_.size(); ++i) {
    int next = children_[i + 1]->DepthKey();
    if (previous > next) {
      NoteChildListChange();
      std::swap(children_[i], children_[i + 1]);  // the larger key moves on and is compared next
    } else {
      previous = next;
    }
  }
}

void DisplayObjectContainer::SortChildrenByDepth() {
  // The stable sort keeps children with equal keys in their current order.
  NoteChildListChange();
  std::stable_sort(children_.begin(), children_.end(),
                   [](const DisplayObject* a, const DisplayObject* b) { return a->DepthKey() < b->DepthKey(); });
}

// ---------------------------------------------------------------------------------------------
// Frame work

void DisplayObjectContainer::Update() {
  const Handle<DisplayObject> self(this);
  DisplayObject::Update();
  // The animator's commands may have deleted this container.
  if (!self.Alive()) return;
  // The drag moves the container before the sort pass, so the pass compares keys taken after the
  // move.
  if (IsBeingDragged()) FollowDrag();
  if (enableZSorting_) DepthSortPass();
  ChildWalk walk(*this, ChildWalk::kFrontToBack);
  while (DisplayObject* child = walk.Next()) child->Update();
}

void DisplayObjectContainer::Draw(const TDrawSpec& parentSpec) {
  // Hidden, fully transparent and empty containers draw nothing and skip their children.
  if (!IsVisible() || GetAlpha() <= 0.0f || children_.empty()) return;
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, true);
  // Indexed so that a child that changes the list while drawing cannot invalidate the loop.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Draw(world);
}

TEdgeRect DisplayObjectContainer::GetBounds(const TDrawSpec& parentSpec) {
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, false);
  // Children with empty bounds are ignored. With none left, the default rectangle is returned.
  TEdgeRect total;
  bool any = false;
  for (size_t i = 0; i < children_.size(); ++i) {
    TEdgeRect bounds = children_[i]->GetBounds(world);
    if (bounds.Empty()) continue;
    if (!any) {
      total = bounds;
      any = true;
      continue;
    }
    total.left = std::min(total.left, bounds.left);
    total.top = std::min(total.top, bounds.top);
    total.right = std::max(total.right, bounds.right);
    total.bottom = std::max(total.bottom, bounds.bottom);
  }
  return total;
}

TEdgeRect DisplayObjectContainer::GetVisibleBounds(const TDrawSpec& parentSpec) {
  // Only this container's own visibility is checked. Its children's GetBounds still counts hidden
  // children.
  return IsVisible() ? GetBounds(parentSpec) : TEdgeRect{};
}

bool DisplayObjectContainer::HitTest(TPoint point, const TDrawSpec& parentSpec, int mode) {
  // Visibility is not checked here, and the first child that reports a hit ends the search.
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, false);
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->HitTest(point, world, mode)) return true;
  }
  return false;
}

void DisplayObjectContainer::Refresh() {
  ChildWalk walk(*this, ChildWalk::kFrontToBack);
  while (DisplayObject* child = walk.Next()) child->Refresh();
}

void DisplayObjectContainer::PlayAnimation(const std::string& name, int depth) {
  ChildWalk walk(*this, ChildWalk::kFrontToBack);
  while (DisplayObject* child = walk.Next()) child->PlayAnimation(name, depth);
}

void DisplayObjectContainer::OnActivate() {
  ChildWalk walk(*this, ChildWalk::kFrontToBack);
  while (DisplayObject* child = walk.Next()) child->OnActivate();
}

void DisplayObjectContainer::OnDeactivate() {
  ChildWalk walk(*this, ChildWalk::kFrontToBack);
  while (DisplayObject* child = walk.Next()) child->OnDeactivate();
}

// ---------------------------------------------------------------------------------------------
// Mouse

bool DisplayObjectContainer::DeliverMouse(InteractiveObject& target, MouseKind kind, TPoint point) {
  switch (kind) {
    case MouseKind::Release:
      return target.OnMouseRelease(point);
    case MouseKind::Press:
      return target.OnMousePress(point);
    case MouseKind::Move:
      return target.OnMouseMove(point);
    case MouseKind::Other:
      return target.OnMouseOther(point);
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

bool DisplayObjectContainer::DispatchMouse(MouseKind kind, TPoint point) {
  if (!AcceptsMouse()) return false;
  const Handle<DisplayObject> self(this);
  if (enableChildren_) {
    // The last child is drawn in front, so it is offered the event first.
    ChildWalk walk(*this, ChildWalk::kBackToFront);
    while (DisplayObject* child = walk.Next()) {
      InteractiveObject* target = child->AsInteractive();
      // Non-interactive children are skipped. The first child that handles the event ends
      // dispatch.
      if (target && DeliverMouse(*target, kind, point)) return true;
    }
    // A walk returns null once the container is gone, so this check comes only after the loop.
    if (!self.Alive()) return false;
  }
  // The container's own handler runs only when no child took the event.
  switch (kind) {
    case MouseKind::Release:
      return HandleMouseRelease(point);
    case MouseKind::Press:
      return HandleMousePress(point);
    case MouseKind::Move:
      return HandleMouseMove(point);
    case MouseKind::Other:
      return HandleMouseOther(point);
  }
  return false;
}

bool DisplayObjectContainer::OnMouseRelease(TPoint point) { return DispatchMouse(MouseKind::Release, point); }
bool DisplayObjectContainer::OnMousePress(TPoint point) { return DispatchMouse(MouseKind::Press, point); }
bool DisplayObjectContainer::OnMouseMove(TPoint point) { return DispatchMouse(MouseKind::Move, point); }
bool DisplayObjectContainer::OnMouseOther(TPoint point) { return DispatchMouse(MouseKind::Other, point); }

}  // namespace KIV::Core
