// The redraw: at most one frame per 12 ms while active (200 ms inactive). The frame is composed in
// full each time (the display does not keep the last frame): the root window, then the modal stack
// from the highest window that covers the whole screen upward, then the overlays.
#include "engine/core/EngineContext.h"
#include "engine/core/Renderer.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/WindowDrawing.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

namespace {

constexpr int kActiveRedrawMs = 12;
constexpr int kInactiveRedrawMs = 200;
// kDrawAll draws every visible window. kDrawPartial draws only windows flagged kWindowPartialDraw
// whose parent was drawn. kDrawUndrawn skips windows that are already drawn in this frame.
constexpr int kDrawAll = 0, kDrawPartial = 1, kDrawUndrawn = 2;

// Clears kWindowDrawn on the whole subtree, so the kDrawPartial and kDrawUndrawn checks in
// DrawWindow see only this frame's drawing.
void ClearDrawnFlags(TWindow* window) {
  window->SetFlag(kWindowDrawn, false);
  for (TWindow* child : window->Children()) ClearDrawnFlags(child);
}

void SetClip(TRenderer& renderer, const TWindowRect& area) {
  TIntRect clip{area.left, area.top, area.Width(), area.Height()};
  renderer.SetClipRect(&clip);
}

}  // namespace

void TWindowManager::Redraw() {
  // drawing_ guards against re-entry from code that runs during the redraw, such as the task
  // passes.
  if (redrawBlocked_ || drawing_) return;
  TEngineContext* context = TEngineContext::Current();
  TRenderer* renderer = context ? context->Renderer() : nullptr;
  if (!renderer) return;
  int now = context->GetTime();
  int interval = context->IsActive() ? kActiveRedrawMs : kInactiveRedrawMs;
  // The first redraw always passes. With the engine active, a last redraw at 1000 ms and now at
  // 1010 ms gives 10 < 12, so the call returns.
  if (hasRedrawn_ && now - lastRedraw_ < interval) return;

  drawing_ = true;
  stopRedraw_ = false;
  TModalWindow* root = RootWindow();
  // Without a root, the clearing starts at the stack's last entry, the one the chain loop draws
  // first.
  TWindow* bottom = root ? root : (modalStack_.empty() ? nullptr : modalStack_.back());
  if (bottom) ClearDrawnFlags(bottom);
  for (TWindow* overlay : overlays_) ClearDrawnFlags(overlay);
  context->Tasks().Run(1);
  if (TModalWindow* top = GetTopModal()) top->Tasks().Run(1);
  // When BeginDraw fails, lastRedraw_ stays unchanged, so the throttle still measures from the
  // last completed frame.
  if (!renderer->BeginDraw()) {
    drawing_ = false;
    return;
  }
  lastRedraw_ = now;
  hasRedrawn_ = true;
  redrawNeeded_ = false;
  // With drawing disabled, the frame is still ended and counted, and the throttle and
  // redrawNeeded_ are updated as for a drawn frame.
  if (!renderer->IsDrawingEnabled()) {
    renderer->EndDraw(true);
    ++redrawCount_;
    drawing_ = false;
    return;
  }
  renderer->Begin2d();
  renderer->SetTransform(TMatrix2D::Identity());
  renderer->SetBlendMode(kBlendNormal);
  renderer->SetTexture(nullptr);
  renderer->SetClipRect(nullptr);
  renderer->Clear({0, 0, 0, 1});
  TRenderDevice* device = renderer->Device();
  TWindowRect screen{0, 0, device ? device->TargetWidth() : context->Width(),
                     device ? device->TargetHeight() : context->Height()};

  // The chain starts at the highest modal window that covers the screen with the root's size.
  size_t start = modalStack_.empty() ? 0 : modalStack_.size() - 1;
  // Index 0 is drawn last, as the topmost window. Example: with four modals where index 1 covers
  // the root, start is 1 and only 1 and then 0 are drawn. When none covers, start stays at the
  // last index.
  for (size_t i = 0; i < modalStack_.size(); ++i) {
    TModalWindow* modal = modalStack_[i];
    if (modal->HasFlag(kWindowCoversParent) && root && modal->Width() == root->Width() &&
        modal->Height() == root->Height()) {
      start = i;
      break;
    }
  }
  if (topModalOnly_) {
    if (root) DrawWindow(root, kDrawPartial, screen);
    if (TModalWindow* top = GetTopModal()) DrawWindow(top, kDrawAll, screen);
  } else if (!modalStack_.empty()) {
    // The root is drawn in full only when it is itself the first window of the chain; otherwise
    // only its partial-draw windows show.
    if (root) DrawWindow(root, modalStack_[start] == root ? kDrawAll : kDrawPartial, screen);
    // Counts from start down to 0. The size check covers windows removed while drawing, and
    // stopRedraw_ ends the chain early.
    for (size_t i = start + 1; i-- > 0 && !stopRedraw_;)
      if (i < modalStack_.size()) DrawWindow(modalStack_[i], kDrawUndrawn, screen);
  }
  renderer->SetClipRect(nullptr);
  // The loop runs over a copy, so overlays added or removed while drawing do not disturb it.
  std::vector<TWindow*> overlays = overlays_;
  for (TWindow* overlay : overlays) DrawWindow(overlay, kDrawAll, screen);
  renderer->SetClipRect(nullptr);
  if (focusFrame_) DrawHoverFrame();
  renderer->End2d();
  renderer->EndDraw(true);
  ++redrawCount_;
  drawing_ = false;
}

void TWindowManager::DrawWindow(TWindow* window, int kind, const TWindowRect& clip) {
  if (!window->IsVisible()) return;
  if (kind == kDrawPartial) {
    TWindow* parent = window->Parent();
    if (!window->HasFlag(kWindowPartialDraw) || (parent && !parent->HasFlag(kWindowDrawn))) return;
  }
  if (kind == kDrawUndrawn && window->HasFlag(kWindowDrawn)) return;
  // Each level clips to its parent's visible area, so a child never draws outside it.
  TWindowRect area = window->AbsoluteRect().Intersect(clip);
  if (area.Empty()) return;
  TRenderer& renderer = *TEngineContext::Current()->Renderer();
  // Set before the children are drawn, so a partial-draw child sees its parent as drawn.
  window->flags_ |= kWindowDrawn;
  SetClip(renderer, area);
  window->Draw();
  // Children are drawn from the last index to the first, with the index checked again because Draw
  // may change the child list. Modal roots are skipped here and drawn by the modal stack loop.
  for (size_t i = window->Children().size(); i-- > 0;) {
    if (i >= window->Children().size()) continue;
    TWindow* child = window->Children()[i];
    if (!child->IsModalRoot()) DrawWindow(child, kind, area);
  }
  // The children narrowed the clip, so it is reset to this window's area before DrawOverChildren.
  SetClip(renderer, area);
  window->DrawOverChildren();
}

void TWindowManager::DrawHoverFrame() {
  if (TWindow* hover = Hover()) DrawScreenFrame(hover->AbsoluteRect(), 2, {1, 0.85f, 0.2f, 1});
}

}  // namespace Lanternkit
