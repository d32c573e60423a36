/*
 * Runs the engine context. The first context constructed becomes the process's current one.
 * GetEvent turns pending platform flags, device resets and input into events in a fixed priority
 * order, and runs the idle work when nothing is pending. Display mode, cursor, mouse mode and quit
 * are recorded locally and forwarded to the platform when one is set.
 */
#include "engine/core/EngineContext.h"

#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"

namespace Lanternkit {

// Only the first context constructed is stored here, and it is cleared only when that same context
// is destroyed.
static TEngineContext* gCurrent = nullptr;

TEngineContext::TEngineContext() {
  if (!gCurrent) gCurrent = this;
}

TEngineContext::~TEngineContext() {
  // Both task lists are emptied first, then the renderer is released before the platform.
  tasks_.Clear();
  restoreTasks_.Clear();
  renderer_.reset();
  platform_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

TEngineContext* TEngineContext::Current() { return gCurrent; }

int TEngineContext::GetTime() const { return EngineNow(); }
void TEngineContext::Sleep(int ms) { TEngineTime::Instance().Sleep(ms); }

void TEngineContext::SetPlatform(std::unique_ptr<TPlatform> platform) { platform_ = std::move(platform); }
void TEngineContext::SetRenderer(std::unique_ptr<TRenderer> renderer) { renderer_ = std::move(renderer); }

void TEngineContext::RunRestore() {
  // The asset hook runs before the restore tasks, all with pass 0.
  if (onRestoreAssets) onRestoreAssets();
  restoreTasks_.Run(0);
}

// Always returns true. Every pending flag is cleared when reported, so it is reported once.
// quitPosted_ is never cleared, so after Quit every call that finds nothing of higher priority
// returns EV_CLOSE. Without a platform, every call returns EV_CLOSE.
bool TEngineContext::GetEvent(TEvent& event) {
  event = TEvent{};
  if (!platform_) {
    event.kind = EV_CLOSE;
    return true;
  }
  TPlatformFlags& flags = platform_->Flags();
  if (flags.activationPending) {
    flags.activationPending = false;
    active_ = flags.activationValue;
    if (onActivate) onActivate(active_);
    event.kind = EV_ACTIVATE;
    event.param = active_ ? 1 : 0;
    return true;
  }
  // After a restore the redraw flag is set, so the next call (unless activation or another reset
  // comes first) yields EV_REDRAW. This call itself reports EV_NULL.
  if (renderer_ && renderer_->Device() && renderer_->Device()->TakeDeviceReset()) {
    RunRestore();
    flags.redrawPending = true;
    event.kind = EV_NULL;
    return true;
  }
  if (flags.displayChangePending) {
    flags.displayChangePending = false;
    event.kind = EV_DISPLAY_CHANGED;
    return true;
  }
  if (flags.redrawPending) {
    flags.redrawPending = false;
    event.kind = EV_REDRAW;
    return true;
  }
  if (flags.quitRequested) {
    flags.quitRequested = false;
    event.kind = EV_QUIT;
    return true;
  }
  if (quitPosted_) {
    event.kind = EV_CLOSE;
    return true;
  }
  if (flags.mouseLeft) {
    flags.mouseLeft = false;
    event.kind = EV_MOUSE_LEAVE;
    event.x = flags.mouseX;
    event.y = flags.mouseY;
    return true;
  }
  if (platform_->PollEvent(event, 0)) return true;

  platform_->OnIdle();
  if (onIdle) onIdle();
  tasks_.Run(0);
  // Wait at most 1 ms for new input (a virtual clock never waits).
  if (!TEngineTime::Instance().IsVirtual()) platform_->WaitForInput(1);
  // PollEvent was handed the event, so it is reset here and EV_IDLE carries only zero fields.
  event = TEvent{};
  event.kind = EV_IDLE;
  return true;
}

bool TEngineContext::SetDisplayMode(int width, int height, bool fullScreen) {
  // A non-positive size falls back to 800x600; for example 0x600 becomes 800x600.
  if (width <= 0 || height <= 0) {
    LogPrintf("SetDisplayMode: bad size %dx%d; using 800x600", width, height);
    width = 800;
    height = 600;
  }
  width_ = width;
  height_ = height;
  viewportScale_ = 1.0f;
  bool ok = platform_ ? platform_->SetDisplayMode(width, height, fullScreen) : false;
  // The hook runs even when there is no platform or its call failed, with the stored size. The
  // result is false without a platform.
  if (onDisplayMode) onDisplayMode(width, height);
  return ok;
}

bool TEngineContext::IsFullScreen() const { return platform_ && platform_->IsFullScreen(); }

void TEngineContext::SetCursor(const uint32_t* rgba, int width, int height, int hotX, int hotY, bool busy) {
  if (platform_) platform_->SetCursor(rgba, width, height, hotX, hotY, busy);
}

void TEngineContext::SetMouseMode(int mode) {
  mouseMode_ = mode;
  if (platform_) platform_->SetMouseMode(mode);
}

void TEngineContext::Quit(int code) {
  exitCode_ = code;
  quitPosted_ = true;
  if (platform_) platform_->PostQuit();
}

}  // namespace Lanternkit
