// The operating-system layer on SDL2: the window (800x600 game area scaled with letterboxing,
// Alt+Enter full screen), input translated into engine events, the cursor and the clipboard.
// Headless runs use SDL's offscreen video driver; without any video the platform still runs, with
// the in-memory render device and scripted input only.
#pragma once

#include <SDL.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Platform.h"
#include "engine/core/RenderDevice.h"
#include "engine/platform/EventTranslator.h"
#include "engine/platform/ScriptedInput.h"

namespace Lanternkit {

class TSdlRenderDevice;

struct TSdlPlatformOptions {
  std::string title = "Sunreef";
  int width = 800;
  int height = 600;
  bool headless = false;
  bool vsync = true;
  int fixedStepMs = 0;  // > 0: the engine time is virtual and advances this much per idle pass
  bool noRender = false;  // no window at all: the memory-only device
};

class TSdlPlatform : public TPlatform {
 public:
  static std::unique_ptr<TSdlPlatform> Create(const TSdlPlatformOptions& options);
  ~TSdlPlatform() override;

  bool PollEvent(TEvent& event, int waitMs) override;
  bool AddInput(long frame, const std::string& line) override;
  // Where the frame number of scripted and added input comes from.
  void SetFrameSource(std::function<long()> frameSource) { frameSource_ = std::move(frameSource); }
  // Writes every scripted or added input line handed out to the file (for --input to replay).
  bool StartRecording(const std::string& path);
  void WaitForInput(int waitMs) override;
  void OnIdle() override;
  TPlatformFlags& Flags() override { return flags_; }
  bool SetDisplayMode(int width, int height, bool fullScreen) override;
  bool IsFullScreen() const override { return fullScreen_; }
  void SetTitle(const std::string& title) override;
  void SetCursor(const uint32_t* rgba, int width, int height, int hotX, int hotY, bool busy) override;
  void SetBusy(bool busy) override;
  void SetMouseMode(int mode) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  void PostQuit() override;

  std::shared_ptr<TRenderDevice> RenderDevice() const { return device_; }
  SDL_Window* Window() const { return window_; }
  bool HasVideo() const { return window_ != nullptr; }

  // Replayed input; frameSource tells the current frame number.
  void SetScriptedInput(TScriptedInput input, std::function<long()> frameSource);
  void SetOverlayToggle(std::function<void()> toggle) { toggleOverlay_ = std::move(toggle); }
  TEventTranslator& Translator() { return translator_; }

  bool ToggleFullScreen();

 private:
  TSdlPlatform() = default;
  void Pump();
  void Handle(const SDL_Event& event);

  TSdlPlatformOptions options_;
  SDL_Window* window_ = nullptr;
  std::shared_ptr<TRenderDevice> device_;
  TSdlRenderDevice* sdlDevice_ = nullptr;
  TEventTranslator translator_;
  std::deque<TEvent> queue_;
  TPlatformFlags flags_;
  TScriptedInput scripted_;
  bool hasScripted_ = false;
  std::function<long()> frameSource_;
  std::function<void()> toggleOverlay_;
  SDL_Cursor* cursor_ = nullptr;
  SDL_Cursor* busyCursor_ = nullptr;
  bool busy_ = false;
  bool fullScreen_ = false;
  bool videoInitialised_ = false;
  std::unique_ptr<std::ofstream> recording_;
};

}  // namespace Lanternkit
