// Event dispatch: tracking windows first, then overlays, then the deepest window under the mouse in
// the top modal window (or the focus window for keys), bubbling up to the modal root.
#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/core/Settings.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/WindowDrawing.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"

namespace Lanternkit {

namespace {

// The kinds routed through DispatchMouse; EV_MOUSE_LEAVE is not among them and Dispatch handles it
// on its own.
bool IsMouseKind(int kind) {
  return kind == EV_MOUSE_DOWN || kind == EV_MOUSE_BUTTON || kind == EV_MOUSE_UP || kind == EV_MOUSE_MOVE ||
         kind == EV_MOUSE_HOVER;
}

// Relies on the key kinds forming one range from EV_KEY_DOWN to EV_WIDE_CHAR.
bool IsKeyKind(int kind) { return kind >= EV_KEY_DOWN && kind <= EV_WIDE_CHAR; }

}  // namespace

// Read from the settings on each call, so a change takes effect at the next event. Zero or absent
// means overlays do not take the mouse and the modal root posts fallback messages.
bool TWindowManager::OverlayMouse() const { return TSettings::Instance().GetInt("overlaymouse", 0) != 0; }

void TWindowManager::Dispatch(const TEvent& event) {
  switch (event.kind) {
    // These return before dead windows are freed or any message is delivered.
    case EV_NULL:
    case EV_ACTIVATE:
      return;
    case EV_DISPLAY_CHANGED:
      overlayObject_.reset();
      break;
    case EV_QUIT:
      // The script resumes with no value before the event goes on to the top modal window as a
      // system event.
      if (script_) script_->ResumeWithNothing();
      break;
    default:
      break;
  }
  // Windows queued by DeleteLater or PopModal are freed only here, once no handler of the previous
  // event still runs in them.
  DeleteDeadWindows();
  // With an empty stack any further event ends the engine.
  if (modalStack_.empty()) {
    if (TEngineContext* context = TEngineContext::Current()) context->Quit(0);
    return;
  }
  if (event.kind == EV_IDLE) {
    // Only the top modal window's tasks run, with pass 0; the tasks of covered windows wait.
    GetTopModal()->Tasks().Run(0);
    DeliverMessages();
    Redraw();
    return;
  }
  if (event.kind == EV_REDRAW) {
    // Marks everything invalid so Redraw repaints even when nothing changed.
    Invalidate();
    DeliverMessages();
    Redraw();
    return;
  }
  if (IsMouseKind(event.kind)) {
    DispatchMouse(event);
    // The capture lasts until the release has been delivered.
    if (event.kind == EV_MOUSE_UP) captured_ = false;
  } else if (event.kind == EV_MOUSE_LEAVE) {
    // The walk stops once a handler changes the top modal window.
    TModalWindow* top = GetTopModal();
    std::vector<TWindowRef> tracked;
    tracked.swap(tracking_);
    for (const TWindowRef& ref : tracked) {
      if (GetTopModal() != top) break;
      if (TWindow* window = ref.Get()) window->OnMouseLeave();
    }
    hover_.Reset();
  } else if (IsKeyKind(event.kind)) {
    DispatchKey(event);
  } else {
    // Queued messages are delivered before the system event, so the modal window sees their
    // effects.
    DeliverMessages();
    if (TModalWindow* top = GetTopModal()) top->OnSystemEvent(event.kind, event.param);
  }
  // Delivers messages posted by the handlers of this event.
  DeliverMessages();
}

void TWindowManager::DispatchMouse(const TEvent& event) {
  const TWindowPoint screen{event.x, event.y};
  // Set before the tracking windows run, so they keep getting events outside their rectangles
  // until Dispatch clears it after the release.
  if (event.kind == EV_MOUSE_DOWN) captured_ = true;
  TModalWindow* top = GetTopModal();

  // 1. Tracking windows; a window the mouse left gets OnMouseLeave and leaves the list.
  bool consumed = false;
  // A copy, since handlers change tracking_; IsTracking skips entries removed meanwhile.
  std::vector<TWindowRef> tracked = tracking_;
  for (const TWindowRef& ref : tracked) {
    TWindow* window = ref.Get();
    if (!window || !IsTracking(window)) continue;
    if (!window->AbsoluteRect().Contains(screen) && !captured_) {
      RemoveTracking(window);
      window->OnMouseLeave();
    } else {
      // Moves during capture arrive in screen coordinates and every other event in local ones; a
      // drag at screen (300,40) arrives as (300,40).
      TWindowPoint point = event.kind == EV_MOUSE_MOVE && captured_ ? screen : window->ToLocal(screen);
      // The handler call comes first, so every tracking window gets the event even after one
      // consumed it.
      consumed = CallHandler(window, event, point) || consumed;
    }
    // A handler that pushed or popped a modal window ends dispatch of this event.
    if (GetTopModal() != top) return;
  }
  if (consumed) return;

  // 2. Overlays, when they take the mouse.
  if (OverlayMouse()) {
    // A handler may remove (and free) overlays: walk a copy and skip those no longer listed.
    std::vector<TWindow*> overlays = overlays_;
    for (TWindow* overlay : overlays) {
      if (std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end()) continue;
      if (!overlay->IsVisible() || !overlay->AbsoluteRect().Contains(screen)) continue;
      // Only the overlay's direct child under the point is hit, and bubbling stops at the overlay
      // itself.
      TWindow* hit = overlay->ChildAt(overlay->ToLocal(screen));
      if (!hit) hit = overlay;
      if (Bubble(hit, event, hit->ToLocal(screen), overlay, nullptr)) {
        // Hover moves to the hit only when the overlay consumed the event.
        hover_ = TWindowRef(hit);
        return;
      }
    }
  }

  // 3. The deepest window under the point in the top modal window (the modal window itself when the
  // point lies outside it).
  TWindowPoint local = top->ToLocal(screen);
  TWindow* hit = nullptr;
  // The hit needs a local point in [0,Width) by [0,Height); with width 640, x 640 goes to the
  // modal window itself.
  if (local.x >= 0 && local.y >= 0 && local.x < top->Width() && local.y < top->Height()) hit = top->ChildAt(local);
  if (!hit) hit = top;
  if (!hover_.Refers(hit)) {
    hover_ = TWindowRef(hit);
    // Repaints so the hover frame follows the new window.
    if (focusFrame_) Invalidate();
  }
  consumed = Bubble(hit, event, hit->ToLocal(screen), nullptr, nullptr);

  if (event.kind == EV_MOUSE_DOWN) {
    // Checked after the handlers, which may change the stack; focus moves to the nearest focus
    // scope from the hit upward only while the hit is inside the new top.
    TModalWindow* now = GetTopModal();
    if (now && now->IsAncestorOf(hit))
      for (TWindow* w = hit; w; w = w->Parent())
        if (w->HasFlag(kWindowFocusScope)) {
          if (Focus() != w) SetFocus(w);
          break;
        }
  }
  // 4. With overlays taking the mouse, the modal root posts nothing; the release is posted here.
  if (!consumed && OverlayMouse() && event.kind == EV_MOUSE_UP) PostMessage(kPressAnyKey, "mouse:up");
}

void TWindowManager::DispatchKey(const TEvent& event) {
  // Swallows just one character event; key downs and ups pass.
  if ((event.kind == EV_CHAR || event.kind == EV_WIDE_CHAR) && swallowNextChar_) {
    swallowNextChar_ = false;
    return;
  }
  TWindow* target = Focus();
  if (!target) target = GetTopModal();
  // Keys carry no position, so the handlers get a default point.
  if (target) Bubble(target, event, {}, nullptr, nullptr);
}

bool TWindowManager::CallHandler(TWindow* window, const TEvent& event, TWindowPoint point) {
  switch (event.kind) {
    case EV_MOUSE_DOWN:
      return window->OnMouseDown(point);
    case EV_MOUSE_BUTTON:
      return window->OnMouseButton(point, event.param);
    case EV_MOUSE_UP:
      return window->OnMouseUp(point);
    case EV_MOUSE_MOVE:
      return window->OnMouseMove(point);
    case EV_MOUSE_HOVER:
      return window->OnMouseHover(point);
    case EV_KEY_DOWN:
      // Only the shift, control and alt bits reach the handler.
      return window->OnKeyDown(event.param, event.modifiers & (MOD_SHIFT | MOD_CONTROL | MOD_ALT));
    case EV_KEY_UP:
      return window->OnKeyUp(event.param);
    case EV_CHAR:
      return window->OnChar(event.param);
    case EV_WIDE_CHAR: {
      // Offered as UTF-8 text first; a one-byte result (code points below 0x80) then falls back to
      // OnChar. Invalid code points give empty text.
      TString text = EncodeUtf8(event.param);
      if (window->OnText(text)) return true;
      return text.size() == 1 && window->OnChar(static_cast<unsigned char>(text[0]));
    }
    default:
      return false;
  }
}

bool TWindowManager::Bubble(TWindow* window, const TEvent& event, TWindowPoint point, TWindow* stopAt,
                            TWindow** root) {
  while (window) {
    if (CallHandler(window, event, point)) return true;
    // Tested after the handler, so the modal root or stopAt still gets its own call.
    if (window->IsModalRoot() || window == stopAt) {
      if (root) *root = window;
      // The fallback comes only from a modal root reached without stopAt, and only while overlays
      // do not take the mouse.
      if (!stopAt && !OverlayMouse()) PostFallback(event);
      return false;
    }
    TWindow* parent = window->Parent();
    // A window without a parent and not a modal root ends the walk without a fallback.
    if (!parent) return false;
    // Converts to the parent's coordinates: (5,5) in a child at left 20, top 10 becomes (25,15).
    point.x += window->Left();
    point.y += window->Top();
    window = parent;
  }
  return false;
}

void TWindowManager::PostFallback(const TEvent& event) {
  // Only releases and key downs post kPressAnyKey; a key down names it "raw:" plus its param as
  // one char.
  if (event.kind == EV_MOUSE_UP) {
    PostMessage(kPressAnyKey, "mouse:up");
  } else if (event.kind == EV_KEY_DOWN) {
    PostMessage(kPressAnyKey, TString("raw:") + static_cast<char>(event.param));
  }
}

}  // namespace Lanternkit
