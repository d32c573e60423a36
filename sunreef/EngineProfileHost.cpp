/*
 * Carries out the profile's display, sound and layout requests against the engine. Each method
 * looks up the current engine context, sound manager or window manager and does nothing when that
 * object is absent. SDL is queried directly only for the desktop size. Stretched screen sizes are
 * never reported.
 */
#include <SDL.h>

#include "engine/core/EngineContext.h"
#include "engine/sound/SoundManager.h"
#include "engine/windows/Screen.h"
#include "engine/windows/WindowManager.h"
#include "kiv/core/shell/WndGame.h"
#include "sunreef/ProfileHost.h"

namespace KIV::Sunreef {

bool EngineProfileHost::IsFullScreen() const {
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  return context && context->IsFullScreen();
}

void EngineProfileHost::SetDisplayMode(int width, int height, bool fullScreen) {
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  if (!context) return;
  // A repeat of the last requested mode is skipped only while the context's actual full-screen
  // state still matches it. If full screen was changed elsewhere, the same request goes through
  // again.
  if (hasMode_ && width == width_ && height == height_ && fullScreen == fullScreen_ &&
      fullScreen == context->IsFullScreen())
    return;
  hasMode_ = true;
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
  context->SetDisplayMode(width, height, fullScreen);
  // The screen is sized from the context's width and height as read after the change, not from the
  // requested arguments.
  if (Lanternkit::TWindowManager* manager = Lanternkit::TWindowManager::Current())
    manager->EnsureScreen(context->Width(), context->Height());
}

bool EngineProfileHost::GetDesktopSize(int& width, int& height) const {
  SDL_DisplayMode mode;
  // Display 0 is queried, and only once SDL's video part is initialised. Any failure, or a
  // reported size of zero or less, gives false. The out arguments may already have been written
  // when the size check fails.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  width = mode.w;
  height = mode.h;
  return width > 0 && height > 0;
}

bool EngineProfileHost::GetStretchedScreenSize(int&, int&) const {
  // The renderer letterboxes the game's logical size: the picture is never stretched.
  return false;
}

void EngineProfileHost::SetGroupVolume(int group, float volume) {
  if (Lanternkit::TSoundManager* sound = Lanternkit::TSoundManager::Current()) sound->SetGroupVolume(group, volume);
}

void EngineProfileHost::SetFillAlways(bool on) {
  Lanternkit::TWindowManager* manager = Lanternkit::TWindowManager::Current();
  if (!manager) return;
  if (auto* screen = dynamic_cast<Lanternkit::TScreen*>(manager->RootWindow())) screen->SetFillAlways(on);
}

void EngineProfileHost::LayoutGameWindow() {
  Lanternkit::TWindowManager* manager = Lanternkit::TWindowManager::Current();
  if (!manager) return;
  for (Lanternkit::TModalWindow* modal : manager->ModalStack()) {
    Lanternkit::TWindow* window = modal->FindChild("mainwindow");
    // Only a "mainwindow" child that is of the WndGame kind is laid out, in every modal window on
    // the stack. The whole manager is invalidated afterwards, even when nothing was found.
    if (window && window->IsKindOf(KIV::Core::WndGame::kTypeName)) static_cast<KIV::Core::WndGame*>(window)->Layout();
  }
  manager->Invalidate();
}

}  // namespace KIV::Sunreef
