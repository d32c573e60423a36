// TWindow: a rectangle in a tree of windows that receives input and draws itself. Geometry is in
// integer pixels relative to the parent; the newest child comes first, so it is hit first and drawn
// last (on top).
#pragma once

#include <string>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/core/Types.h"
#include "engine/windows/WindowTypes.h"

namespace Lanternkit {

class TMessage;
class TModalWindow;
class TWindowAnim;
class TWindowManager;
class TWindowStyle;

struct TWindowPoint {
  int x = 0, y = 0;
  bool operator==(const TWindowPoint&) const = default;
};

// {left, top, right, bottom}, right and bottom exclusive.
struct TWindowRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const TWindowRect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(TWindowPoint p) const { return p.x >= left && p.y >= top && p.x < right && p.y < bottom; }
  TWindowRect Intersect(const TWindowRect& o) const;
};

class TWindow {
 public:
  TWindow();
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  virtual const char* GetClassName() const { return "TWindow"; }
  // True for the class name of this window or of one of its bases.
  virtual bool IsKindOf(const char* type) const;

  // --- identity ---
  // The window's id (engine/core/HandleTable.h): never handed out twice.
  THandleId GetId() const { return id_; }
  // The id as "%8llx" (at least eight characters, padded with spaces).
  TString IdText() const;
  const TString& Name() const { return name_; }
  void SetName(const TString& name) { name_ = name; }
  // The live window with this id, or null.
  static TWindow* FromId(THandleId id);

  // --- flags ---
  unsigned Flags() const { return flags_; }
  bool HasFlag(unsigned flag) const { return (flags_ & flag) != 0; }
  // Changing kWindowVisible requests a redraw.
  void SetFlag(unsigned flag, bool on);
  bool IsVisible() const { return HasFlag(kWindowVisible); }
  void SetVisible(bool visible) { SetFlag(kWindowVisible, visible); }
  bool IsModalRoot() const { return HasFlag(kWindowModalRoot); }
  bool IsEnabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  // --- geometry ---
  const TWindowRect& Rect() const { return rect_; }
  int Left() const { return rect_.left; }
  int Top() const { return rect_.top; }
  int Width() const { return rect_.Width(); }
  int Height() const { return rect_.Height(); }
  // Both request a redraw.
  void SetPosition(int x, int y);
  void SetSize(int width, int height);
  // Rectangle in screen (game) pixels.
  TWindowRect AbsoluteRect() const;
  TWindowPoint ToLocal(TWindowPoint screen) const;
  TWindowPoint ToScreen(TWindowPoint local) const;

  // --- tree ---
  TWindow* Parent() const { return parent_; }
  const std::vector<TWindow*>& Children() const { return children_; }
  // Takes ownership; the child becomes the newest. With `activate`, calls child->Activate().
  virtual void AddChild(TWindow* child, bool activate);
  // Takes ownership; the child becomes the oldest (drawn first, under its siblings).
  void AddChildBehind(TWindow* child);
  // Unlinks without deleting.
  virtual void RemoveChild(TWindow* child);
  // Depth first, the window itself included.
  TWindow* FindChild(const TString& name);
  // By name or id text, depth first, the window itself included.
  TWindow* FindByNameOrId(const TString& nameOrId);
  bool IsAncestorOf(const TWindow* window) const;  // or the window itself
  // Size = the largest right and bottom of the children.
  void FitToChildren();
  // Hands every child to the window manager for deletion (deleted now when there is none).
  void DeleteChildren();
  // The nearest modal window: this one when it is modal, else the nearest modal ancestor.
  TModalWindow* ModalWindow();
  // The deepest visible descendant under the point (local coordinates), skipping modal roots; null
  // when no child is there.
  TWindow* ChildAt(TWindowPoint local);

  // --- animation ---
  // Created on first use, on the task list and clock of the window's modal window.
  TWindowAnim* GetAnim();
  bool HasAnim() const { return anim_ != nullptr; }
  void ScheduleAnim(int delay, bool repeat, bool fromNow, bool catchUp);

  // --- overridables ---
  virtual bool Activate() { return true; }
  // Reads "name" and the position keys.
  virtual void Init(const TWindowStyle& style);
  // Fits to the children when "fit" is true, then applies the position keys again.
  virtual void PostCreate(const TWindowStyle& style);
  virtual void Draw() {}
  virtual void DrawOverChildren() {}
  virtual void OnModalPopped() {}
  // Engine events that no other handler takes (full-screen toggles, display changes).
  virtual void OnSystemEvent(int kind, int param) {
    (void)kind;
    (void)param;
  }
  // Another modal window was pushed over this one.
  virtual void OnCovered(TModalWindow* top) { (void)top; }
  virtual bool OnMessage(TMessage& message) {
    (void)message;
    return false;
  }
  // Called by the window's animation task; false ends the task.
  virtual bool OnAnimate() { return false; }
  // Input: true when consumed. Points are in the window's own coordinates.
  virtual bool OnMouseDown(TWindowPoint point) { return Ignore(point); }
  virtual bool OnMouseButton(TWindowPoint point, int which) {
    (void)which;
    return Ignore(point);
  }
  virtual bool OnMouseUp(TWindowPoint point) { return Ignore(point); }
  virtual bool OnMouseMove(TWindowPoint point) { return Ignore(point); }
  virtual void OnMouseLeave() {}
  virtual bool OnChar(int code) {
    (void)code;
    return false;
  }
  virtual bool OnText(const TString& text) {
    (void)text;
    return false;
  }
  // Modifier bits: 1 shift, 2 control, 4 alt.
  virtual bool OnKeyDown(int key, int modifiers) {
    (void)key;
    (void)modifiers;
    return false;
  }
  virtual bool OnKeyUp(int key) {
    (void)key;
    return false;
  }
  virtual bool OnMouseHover(TWindowPoint point) { return Ignore(point); }
  virtual void OnFocus(TWindow* previous) { (void)previous; }

  // Applies the position keys of the style (see WindowPlacement.h); false when postponed.
  bool ApplyPositionKeys(const TWindowStyle& style);

 protected:
  static bool Ignore(TWindowPoint) { return false; }
  // Asks the window manager for a redraw.
  static void RequestRedraw();
  static TWindowManager* Manager();

 private:
  friend class TWindowAnim;
  friend class TWindowManager;

  TWindow* parent_ = nullptr;
  std::vector<TWindow*> children_;  // newest first
  TWindowRect rect_;
  TString name_;
  unsigned flags_ = kWindowVisible;
  THandleId id_;
  bool enabled_ = true;
  TWindowAnim* anim_ = nullptr;
};

// A non-owning reference that reads as null once the window is gone.
struct TWindowLookup {
  template <class T>
  static T* Find(THandleId id) {
    return TWindow::FromId(id);
  }
};
using TWindowRef = THandle<TWindow, TWindowLookup>;

}  // namespace Lanternkit
