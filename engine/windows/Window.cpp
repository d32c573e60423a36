/*
 * TWindow is a node in a window tree. Each window registers in a process-wide handle table when
 * constructed and leaves it when destroyed, so FromId turns null once the window is gone. Parents
 * own their children through raw pointers: destroying a window deletes its subtree, unlinks it
 * from its parent and tells the window manager. Position keys are resolved against the parent's
 * size at Init and again at PostCreate, once the children exist. Animation tasks are made on first
 * use and hooked to the modal window's task list or the engine's.
 */
#include "engine/windows/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/EngineContext.h"
#include "engine/script/LuaStack.h"
#include "engine/script/WindowStyle.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/WindowAnim.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowPlacement.h"

namespace Lanternkit {

namespace {

// A function-local static exists before the first window is constructed, whatever the order of
// static initialisation.
THandleTable<TWindow>& LiveWindows() {
  static THandleTable<TWindow> windows;
  return windows;
}

int StyleInt(const TWindowStyle& style, const char* key, int fallback) {
  return LuaNumberTo<int>(style.GetNumber(key, fallback));
}

}  // namespace

// Disjoint rectangles give an empty one pinned at the larger corner: {0,0,10,10} with {20,0,30,10}
// gives {20,0,20,10}.
TWindowRect TWindowRect::Intersect(const TWindowRect& o) const {
  TWindowRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

TWindow::TWindow() : id_(LiveWindows().Add(this)) {}

TWindow::~TWindow() {
  // The animation is detached before this window's memory goes away, and anim_ is cleared.
  if (anim_) {
    anim_->Detach();
    anim_ = nullptr;
  }
  std::vector<TWindow*> children;
  // The swap empties children_ first, and clearing each child's parent_ stops the child's
  // destructor from erasing itself from the vector being walked.
  children.swap(children_);
  for (TWindow* child : children) {
    child->parent_ = nullptr;
    delete child;
  }
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  }
  LiveWindows().Remove(id_);
  if (TWindowManager* manager = Manager()) manager->OnWindowDestroyed(this);
}

bool TWindow::IsKindOf(const char* type) const { return type && std::strcmp(type, "TWindow") == 0; }

TString TWindow::IdText() const {
  char text[24];
  // Hex padded to at least eight characters with spaces; FindByNameOrId compares against this
  // exact text.
  std::snprintf(text, sizeof text, "%8llx", static_cast<unsigned long long>(id_));
  return text;
}

TWindow* TWindow::FromId(THandleId id) { return LiveWindows().Find(id); }

TWindowManager* TWindow::Manager() { return TWindowManager::Current(); }

void TWindow::RequestRedraw() {
  if (TWindowManager* manager = Manager()) manager->Invalidate();
}

void TWindow::SetFlag(unsigned flag, bool on) {
  unsigned before = flags_;
  // Only a change of visibility asks for a redraw; other flag changes are silent.
  flags_ = on ? flags_ | flag : flags_ & ~flag;
  if ((before ^ flags_) & kWindowVisible) RequestRedraw();
}

void TWindow::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RequestRedraw();
}

void TWindow::SetPosition(int x, int y) {
  int w = Width(), h = Height();
  rect_ = {x, y, x + w, y + h};
  RequestRedraw();
}

void TWindow::SetSize(int width, int height) {
  // A negative width or height becomes zero.
  rect_.right = rect_.left + std::max(0, width);
  rect_.bottom = rect_.top + std::max(0, height);
  RequestRedraw();
}

TWindowRect TWindow::AbsoluteRect() const {
  TWindowRect r = rect_;
  // Adds the offsets of all ancestors: a child at (5,5) in a parent at (10,20) lands at (15,25).
  for (const TWindow* p = parent_; p; p = p->parent_) {
    r.left += p->rect_.left, r.right += p->rect_.left;
    r.top += p->rect_.top, r.bottom += p->rect_.top;
  }
  return r;
}

TWindowPoint TWindow::ToLocal(TWindowPoint screen) const {
  TWindowRect r = AbsoluteRect();
  return {screen.x - r.left, screen.y - r.top};
}

TWindowPoint TWindow::ToScreen(TWindowPoint local) const {
  TWindowRect r = AbsoluteRect();
  return {local.x + r.left, local.y + r.top};
}

void TWindow::AddChild(TWindow* child, bool activate) {
  // Refuses null, the window itself and any of its ancestors, which would make a cycle; a child
  // with another parent is unlinked from it first.
  if (!child || child == this || child->IsAncestorOf(this)) return;
  if (child->parent_) child->parent_->RemoveChild(child);
  child->parent_ = this;
  children_.insert(children_.begin(), child);
  if (activate) child->Activate();
  RequestRedraw();
}

void TWindow::AddChildBehind(TWindow* child) {
  if (!child || child == this || child->IsAncestorOf(this)) return;
  if (child->parent_) child->parent_->RemoveChild(child);
  child->parent_ = this;
  children_.push_back(child);
  RequestRedraw();
}

void TWindow::RemoveChild(TWindow* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  RequestRedraw();
}

// Depth first with the window itself first, so with duplicate names the shallowest earliest match
// wins.
TWindow* TWindow::FindChild(const TString& name) {
  if (name_ == name) return this;
  for (TWindow* child : children_)
    if (TWindow* found = child->FindChild(name)) return found;
  return nullptr;
}

TWindow* TWindow::FindByNameOrId(const TString& nameOrId) {
  if (name_ == nameOrId || IdText() == nameOrId) return this;
  for (TWindow* child : children_)
    if (TWindow* found = child->FindByNameOrId(nameOrId)) return found;
  return nullptr;
}

bool TWindow::IsAncestorOf(const TWindow* window) const {
  for (const TWindow* w = window; w; w = w->parent_)
    if (w == this) return true;
  return false;
}

void TWindow::FitToChildren() {
  // Starting at 0 means children lying at negative positions add nothing, and with no children the
  // window becomes 0x0.
  int right = 0, bottom = 0;
  for (const TWindow* child : children_) {
    right = std::max(right, child->rect_.right);
    bottom = std::max(bottom, child->rect_.bottom);
  }
  SetSize(right, bottom);
}

void TWindow::DeleteChildren() {
  // Iterates a copy because RemoveChild edits children_.
  std::vector<TWindow*> children = children_;
  TWindowManager* manager = Manager();
  for (TWindow* child : children) {
    RemoveChild(child);
    if (manager)
      manager->DeleteLater(child);
    else
      delete child;
  }
}

TModalWindow* TWindow::ModalWindow() {
  for (TWindow* w = this; w; w = w->parent_)
    if (auto* modal = dynamic_cast<TModalWindow*>(w)) return modal;
  return nullptr;
}

TWindow* TWindow::ChildAt(TWindowPoint local) {
  // Children are newest first, so the topmost one is hit. The first visible child containing the
  // point is returned even when none of its descendants contain it, and a hidden child hides its
  // whole subtree.
  for (TWindow* child : children_) {
    if (!child->IsVisible() || child->IsModalRoot() || !child->rect_.Contains(local)) continue;
    TWindow* deeper = child->ChildAt({local.x - child->rect_.left, local.y - child->rect_.top});
    return deeper ? deeper : child;
  }
  return nullptr;
}

TWindowAnim* TWindow::GetAnim() {
  if (anim_) return anim_;
  anim_ = new TWindowAnim(this);
  if (TModalWindow* modal = ModalWindow()) {
    modal->Tasks().Add(anim_);
    anim_->SetClock(&modal->Clock());
  } else if (TEngineContext* context = TEngineContext::Current()) {
    context->AddTask(anim_);
  } else {
    delete anim_;  // nothing would ever run it; its destructor clears anim_
  }
  return anim_;
}

void TWindow::ScheduleAnim(int delay, bool repeat, bool fromNow, bool catchUp) {
  // GetAnim returns null when there is neither a modal window nor an engine context, and the
  // scheduling is then skipped.
  if (TWindowAnim* anim = GetAnim()) anim->Schedule(delay, repeat, fromNow, catchUp);
}

void TWindow::Init(const TWindowStyle& style) {
  // An absent "name" keeps the current name.
  name_ = style.GetString("name", name_);
  ApplyPositionKeys(style);
}

void TWindow::PostCreate(const TWindowStyle& style) {
  // Fitting first lets the second pass of the position keys work from the size of the children.
  if (style.GetBool("fit", false)) FitToChildren();
  ApplyPositionKeys(style);
}

bool TWindow::ApplyPositionKeys(const TWindowStyle& style) {
  // NaN marks an absent "align"; an align of -1 counts as no bits set.
  const double absent = std::nan("");
  double alignValue = style.GetNumber("align", absent);
  bool hasAlign = !std::isnan(alignValue);
  int align = hasAlign ? LuaNumberTo<int>(alignValue) : -1;
  unsigned bits = align == -1 ? 0u : static_cast<unsigned>(align);
  TAxisStyle ax{StyleInt(style, "x", Left()), StyleInt(style, "w", Width()), hasAlign, (bits & 1) != 0,
                (bits & 2) != 0};
  TAxisStyle ay{StyleInt(style, "y", Top()), StyleInt(style, "h", Height()), hasAlign, (bits & 4) != 0,
                (bits & 8) != 0};
  TAxisPlacement px, py;
  // A top-level window takes the raw values, with negative sizes clamped to zero.
  if (!parent_) {
    px = {ax.position, std::max(0, ax.size)};
    py = {ay.position, std::max(0, ay.size)};
  } else {
    int pw = parent_->Width(), ph = parent_->Height();
    // Returns false without touching the rect when either axis must wait for the parent's size;
    // PostCreate calls this again.
    if (MustPostponeAxis(ax, pw) || MustPostponeAxis(ay, ph)) return false;
    px = ResolveAxis(ax, pw);
    py = ResolveAxis(ay, ph);
  }
  // Only a zero coordinate or size is replaced, so a left of 30 set in the Init pass survives the
  // PostCreate pass, while a window meant to sit at 0 is placed again each time.
  int left = rect_.left == 0 ? px.position : rect_.left;
  int top = rect_.top == 0 ? py.position : rect_.top;
  int width = Width() == 0 ? px.size : Width();
  int height = Height() == 0 ? py.size : Height();
  // A redraw is requested only when the rectangle actually changes.
  if (TWindowRect{left, top, left + width, top + height} != rect_) {
    rect_ = {left, top, left + width, top + height};
    RequestRedraw();
  }
  return true;
}

// --- TWindowAnim ---

TWindowAnim::~TWindowAnim() {
  // anim_ is cleared only while it still points at this object, so it never drops a newer
  // animation.
  if (window_ && window_->anim_ == this) window_->anim_ = nullptr;
}

// False when the anim is detached from any window or when OnAnimate returns false, which ends the
// task.
bool TWindowAnim::Animate() { return window_ && window_->OnAnimate(); }

}  // namespace Lanternkit
