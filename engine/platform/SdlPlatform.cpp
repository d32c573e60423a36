/*
 * Creates the window and render device, then turns scripted input and SDL events into engine
 * events. Create ends with one of two devices: an SDL render device on a shown or hidden window,
 * or the in-memory device when there is no video or creation fails. PollEvent refills queue_
 * through Pump, which passes due scripted events and then SDL's events to Handle, where the
 * translator adds engine events and sets flags_. Full-screen and display-mode calls also set
 * flags_, which the engine reads through Flags().
 */
#include "engine/platform/SdlPlatform.h"

#include <algorithm>

#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlRenderDevice.h"

namespace Lanternkit {

std::unique_ptr<TSdlPlatform> TSdlPlatform::Create(const TSdlPlatformOptions& options) {
  std::unique_ptr<TSdlPlatform> platform(new TSdlPlatform());
  platform->options_ = options;
  // The offscreen video driver gives headless runs a window that is never shown. The render hint
  // puts opengles2 first in the device's driver order.
  if (options.headless || options.noRender) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // With noRender, video is never initialised, so window_ stays null and the in-memory device is
  // chosen below. Pump then skips SDL polling and hands out scripted input only.
  if (options.noRender) {
    // Nothing is drawn, so no window and no graphics driver: scripted input needs no video either.
  } else if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogPrintf("Video: SDL could not start (%s); running without a display", SDL_GetError());
  } else {
    platform->videoInitialised_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.headless ? SDL_WINDOW_HIDDEN : 0);
    platform->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, flags);
    if (!platform->window_) LogPrintf("Video: cannot create the window (%s); running without a display", SDL_GetError());
  }
  // TSdlRenderDevice::Create returns null when no driver works, which leaves device_ empty for the
  // fallback below. sdlDevice_ is a non-owning pointer kept for calls only the SDL device has.
  if (platform->window_) {
    auto device = TSdlRenderDevice::Create(platform->window_, options.width, options.height,
                                           options.vsync && !options.headless);
    platform->sdlDevice_ = device.get();
    platform->device_ = device;
    SDL_StartTextInput();
  }
  if (!platform->device_) {
    LogMessage("Renderer: drawing to memory only (nothing is shown)");
    platform->device_ = std::make_shared<TNullRenderDevice>(options.width, options.height);
  }
  return platform;
}

// The device is released before the window is destroyed, so a renderer last owned here goes before
// the window it draws into.
TSdlPlatform::~TSdlPlatform() {
  device_.reset();
  if (cursor_) SDL_FreeCursor(cursor_);
  if (busyCursor_) SDL_FreeCursor(busyCursor_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void TSdlPlatform::SetScriptedInput(TScriptedInput input, std::function<long()> frameSource) {
  scripted_ = std::move(input);
  hasScripted_ = true;
  frameSource_ = std::move(frameSource);
}

bool TSdlPlatform::AddInput(long frame, const std::string& line) {
  std::string error;
  if (!scripted_.Add(frame, line, error)) {
    LogPrintf("Input: '%s' cannot be used (%s)", line.c_str(), error.c_str());
    return false;
  }
  // Pump uses added lines only once a frame source has been set as well.
  hasScripted_ = true;
  return true;
}

bool TSdlPlatform::StartRecording(const std::string& path) {
  recording_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (!*recording_) {
    recording_.reset();
    return false;
  }
  *recording_ << "# input of a recorded run: --input replays it\n";
  scripted_.SetRecorder(recording_.get());
  return true;
}

void TSdlPlatform::Handle(const SDL_Event& event) {
  // Render resets are only noted on the SDL device and never reach the translator.
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    if (sdlDevice_) sdlDevice_->NoteDeviceReset();
    return;
  }
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) flags_.redrawPending = true;
  switch (translator_.Translate(event, EngineNow(), queue_, flags_)) {
    case TEventTranslator::Action::ToggleFullScreen: {
      bool now = ToggleFullScreen();
      queue_.push_back(TEvent{EV_FULLSCREEN_TOGGLED, now ? 1 : 0, 0, 0, 0});
      break;
    }
    case TEventTranslator::Action::ToggleOverlay:
      if (toggleOverlay_) toggleOverlay_();
      break;
    case TEventTranslator::Action::CaptureMouse:
      if (window_) SDL_CaptureMouse(SDL_TRUE);
      break;
    case TEventTranslator::Action::ReleaseMouse:
      if (window_) SDL_CaptureMouse(SDL_FALSE);
      break;
    case TEventTranslator::Action::None:
      break;
  }
}

void TSdlPlatform::Pump() {
  // Scripted events for the current frame are handled before SDL's own. The translator's Tick runs
  // even when no event came.
  if (hasScripted_ && frameSource_) {
    std::vector<SDL_Event> due;
    scripted_.TakeDue(frameSource_(), due);
    for (const auto& event : due) Handle(event);
  }
  if (videoInitialised_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }
  translator_.Tick(EngineNow(), queue_);
}

bool TSdlPlatform::PollEvent(TEvent& event, int waitMs) {
  // Pumps only when the queue is empty, so waiting events come out first. With waitMs 0 it never
  // blocks.
  if (queue_.empty()) Pump();
  if (queue_.empty() && waitMs > 0) {
    WaitForInput(waitMs);
    Pump();
  }
  if (queue_.empty()) return false;
  event = queue_.front();
  queue_.pop_front();
  return true;
}

void TSdlPlatform::WaitForInput(int waitMs) {
  // Returns at once without video or with virtual time, so fixed-step runs never wait on the real
  // clock.
  if (!videoInitialised_ || TEngineTime::Instance().IsVirtual()) return;
  // With a null event SDL only waits; the event stays queued for the next poll.
  SDL_WaitEventTimeout(nullptr, waitMs);
}

void TSdlPlatform::OnIdle() {
  // With --fixed-step 16, each idle pass moves the virtual clock by 16 ms, however fast the
  // machine is.
  if (options_.fixedStepMs > 0 && TEngineTime::Instance().IsVirtual()) TEngineTime::Instance().Advance(options_.fixedStepMs);
}

bool TSdlPlatform::ToggleFullScreen() {
  if (!window_) return fullScreen_;
  bool want = !fullScreen_;
  if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullScreen_ = want;
  } else {
    LogPrintf("Video: cannot switch %s full screen (%s)", want ? "to" : "from", SDL_GetError());
  }
  // The flags are set even when the switch failed, so the engine re-reads the display either way.
  flags_.displayChangePending = true;
  flags_.redrawPending = true;
  return fullScreen_;
}

bool TSdlPlatform::SetDisplayMode(int width, int height, bool fullScreen) {
  if (sdlDevice_) sdlDevice_->SetLogicalSize(width, height);
  if (!window_) {
    flags_.displayChangePending = true;
    return true;
  }
  bool ok = true;
  if (fullScreen != fullScreen_) {
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
      fullScreen_ = fullScreen;
    } else {
      ok = false;
      LogPrintf("Video: cannot switch %s full screen (%s)", fullScreen ? "to" : "from", SDL_GetError());
    }
  }
  if (!fullScreen_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The window is enlarged only when it is under half the request in either dimension. For
    // 800x600, a 390x600 window becomes 800x600, while a 500x400 window keeps its size.
    if (w < width / 2 || h < height / 2) SDL_SetWindowSize(window_, width, height);
  }
  flags_.displayChangePending = true;
  flags_.redrawPending = true;
  return ok;
}

void TSdlPlatform::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void TSdlPlatform::SetCursor(const uint32_t* rgba, int width, int height, int hotX, int hotY, bool busy) {
  // Accepts images up to 256x256 only. The surface wraps the caller's pixels without copying them
  // and is freed as soon as the cursor exists.
  if (!window_ || !rgba || width <= 0 || height <= 0 || width > 256 || height > 256) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return;
  // Clamps the hot spot into the image: hotX 40 on a 32-pixel cursor becomes 31.
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hotX, 0, width - 1), std::clamp(hotY, 0, height - 1));
  SDL_FreeSurface(surface);
  if (!cursor) return;
  // The new cursor replaces the one in its slot. It is shown at once only when its kind matches
  // the current busy state; otherwise SetBusy shows it later.
  SDL_Cursor*& slot = busy ? busyCursor_ : cursor_;
  if (slot) SDL_FreeCursor(slot);
  slot = cursor;
  if (busy == busy_) SDL_SetCursor(cursor);
}

void TSdlPlatform::SetBusy(bool busy) {
  busy_ = busy;
  SDL_Cursor* cursor = busy ? busyCursor_ : cursor_;
  if (window_ && cursor) SDL_SetCursor(cursor);
}

void TSdlPlatform::SetMouseMode(int mode) {
  // Only mode 1 turns relative mouse mode on.
  if (window_) SDL_SetRelativeMouseMode(mode == 1 ? SDL_TRUE : SDL_FALSE);
}

void TSdlPlatform::SetClipboardText(const std::string& text) {
  if (window_ && !options_.headless) SDL_SetClipboardText(text.c_str());
}

std::string TSdlPlatform::ClipboardText() {
  // Headless runs neither read nor write the system clipboard.
  if (!window_ || options_.headless || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

// The engine context turns a posted quit into EV_CLOSE itself; SDL needs no message.
void TSdlPlatform::PostQuit() {}

}  // namespace Lanternkit
