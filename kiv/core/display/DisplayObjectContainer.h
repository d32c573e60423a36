// A display object that owns an ordered list of children: the first child is drawn at the back,
// the last in front, and mouse events are offered front to back. Containers keep children sorted
// by depth key on request, can be dragged with the mouse, and survive children (or themselves)
// being removed or deleted by the code they call during a walk.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kiv/core/display/InteractiveObject.h"

namespace Lanternkit {
class TLuaTable;
}

namespace KIV::Core {

class DisplayObjectContainer : public InteractiveObject {
  KIV_OBJECT_TYPE(DisplayObjectContainer, InteractiveObject)

 public:
  DisplayObjectContainer() = default;
  // Deletes every child.
  ~DisplayObjectContainer() override;

  // Reads the interactive keys, then "enableZSorting" and "enableChildren".
  void Init(const Lanternkit::TWindowStyle& style) override;
  // A child's "animation" table; containers with a timeline attach it to the child.
  virtual void AttachChildAnimation(DisplayObject& child, const Lanternkit::TLuaTable& table) {
    (void)child;
    (void)table;
  }

  // Takes ownership. With z-sorting on and keepSorted, the child goes before the first child with a
  // greater depth key; otherwise at the end. False (nothing changes) for null, for the container
  // itself or one of its ancestors.
  virtual bool AddChild(DisplayObject* child, bool keepSorted = true);
  // An index at or past the end appends. The child leaves its old parent first.
  virtual bool AddChildAt(DisplayObject* child, int index);
  // Gives ownership back to the caller; false when the child is not this container's.
  virtual bool RemoveChild(DisplayObject* child);
  // Removes nothing when the index is out of range; answers the removed child.
  virtual DisplayObject* RemoveChildAt(int index);
  virtual void DeleteAllChildren();

  int ChildCount() const { return static_cast<int>(children_.size()); }
  DisplayObject* ChildAt(int index) const;
  int IndexOf(const DisplayObject* child) const;
  // Depth first in child order; a matching child is answered before its own children are searched.
  DisplayObject* FindChildByName(const std::string& name) const;

  // One bubble pass per frame keeps the list sorted as objects move.
  void SetEnableZSorting(bool enable) { enableZSorting_ = enable; }
  bool IsZSortingEnabled() const { return enableZSorting_; }
  // Complete stable sort by depth key.
  void SortChildrenByDepth();
  void SetEnableChildren(bool enable) { enableChildren_ = enable; }
  bool AreChildrenEnabled() const { return enableChildren_; }

  // The container follows the mouse (in its parent's space) from the next Update on. With
  // lockCenter its origin sits on the mouse, otherwise it keeps its offset to the mouse. `bounds`
  // (left, top, right, bottom in the parent's space) limits the position unless it is degenerate.
  void StartDrag(bool lockCenter, const TEdgeRect* bounds = nullptr);
  void StopDrag();
  bool IsBeingDragged() const;
  // The container being dragged, if any (at most one in the process).
  static DisplayObjectContainer* DraggedContainer();

  void Refresh() override;
  // Animator, drag, one depth-sort pass, then every child in list order.
  void Update() override;
  void Draw(const TDrawSpec& parentSpec) override;
  TEdgeRect GetBounds(const TDrawSpec& parentSpec) override;
  TEdgeRect GetVisibleBounds(const TDrawSpec& parentSpec) override;
  bool HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) override;
  void PlayAnimation(const std::string& name, int depth) override;
  void OnActivate() override;
  void OnDeactivate() override;

  bool OnMouseRelease(Lanternkit::TPoint point) override;
  bool OnMousePress(Lanternkit::TPoint point) override;
  bool OnMouseMove(Lanternkit::TPoint point) override;
  bool OnMouseOther(Lanternkit::TPoint point) override;

  DisplayObjectContainer* AsContainer() override { return this; }

  enum class MouseKind { Release, Press, Move, Other };
  // Delivers one mouse operation to an object through its matching entry point.
  static bool DeliverMouse(InteractiveObject& target, MouseKind kind, Lanternkit::TPoint point);

 protected:
  // Walks the children while the code it calls may add, remove or delete children, or delete the
  // container itself. Children added during the walk are not visited; removed ones are skipped.
  class ChildWalk {
   public:
    enum Direction { kFrontToBack, kBackToFront };
    ChildWalk(DisplayObjectContainer& container, Direction direction);
    ~ChildWalk();
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;
    // The next child still in the container; null at the end or once the container is gone.
    DisplayObject* Next();
    bool ContainerAlive() const { return watch_.Alive(); }

   private:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* container_;
    Handle<DisplayObject> watch_;
    ChildWalk* outer_;
    bool backward_;
    size_t position_;  // forward: next index; backward: number of entries left
    bool changed_ = false;
    std::vector<std::pair<DisplayObject*, Object::Id>> snapshot_;  // the list before the first change
  };

  // Mouse dispatch shared by the four operations: children front to back, then the own handler.
  bool DispatchMouse(MouseKind kind, Lanternkit::TPoint point);

  // Called when an object (this container's subtree) leaves the stage.
  void NotifyRemovedFromStage(DisplayObject& object, Stage& stage);
  void NotifyAddedToStage(DisplayObject& object, Stage& stage);

 private:
  friend class DisplayObject;

  // Before any change of the child list: walks in progress keep the old list.
  void NoteChildListChange();
  // Takes a destroyed child out of the list without callbacks.
  void ForgetDestroyedChild(DisplayObject* child);
  void DepthSortPass();
  void FollowDrag();
  bool IsSelfOrAncestor(const DisplayObject* object) const;
  void DetachAt(size_t index);

  std::vector<DisplayObject*> children_;
  bool enableChildren_ = true;
  bool enableZSorting_ = false;
  Lanternkit::TPoint dragOffset_;
  TEdgeRect dragBounds_;
  ChildWalk* walks_ = nullptr;
};

}  // namespace KIV::Core
