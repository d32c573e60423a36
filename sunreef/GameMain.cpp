// Start-up in its fixed order, the event loop and the orderly shutdown.
#include "sunreef/GameMain.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/StringTable.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/EngineStart.h"
#include "engine/script/Script.h"
#include "engine/textures/Texture.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "kiv/core/agents/StateRegistry.h"
#include "kiv/core/shell/WndGame.h"
#include "sunreef/GameTypes.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/runner/LevelRunner.h"

namespace KIV::Sunreef {

namespace {

using Lanternkit::TEngineContext;

// The cursor image as the platform takes it (bytes R, G, B, A).
void InstallCursor(TEngineContext& context) {
  auto texture = Lanternkit::TTexture::GetSimple("cursor/cursor");
  uint32_t* pixels = nullptr;
  int pitch = 0;
  if (!texture || !texture->Lock(pixels, pitch) || !pixels) return;
  int width = texture->GetWidth(), height = texture->GetHeight();
  if (width <= 0 || height <= 0 || width > 256 || height > 256 || width > pitch) return;
  std::vector<uint32_t> rgba(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixels[static_cast<size_t>(y) * pitch + x];
      rgba[static_cast<size_t>(y) * width + x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    }
  context.SetCursor(rgba.data(), width, height, 1, 1, false);
}

// Remembers the full-screen state across display-mode notifications and shows the message for a
// switch that did not happen.
class DisplayChangeWatch {
 public:
  void Remember(bool fullScreen) { fullScreen_ = fullScreen; }
  void OnDisplayChanged(TEngineContext& context, SunreefGame& game) {
    bool now = context.IsFullScreen();
    if (!game.IsResolutionMessageShown() && !first_ && now == fullScreen_) {
      game.ScriptPushState("scripts/states/stateresolutionerror.lua",
                           {{"title", "titleNoScreenModeChange"}, {"name", "noScreenModeChange"}});
      game.SetResolutionMessageShown(true);
    }
    fullScreen_ = now;
    first_ = false;
  }

 private:
  bool fullScreen_ = false;
  bool first_ = true;
};

void RunEventLoop(TEngineContext& context, Lanternkit::TWindowManager& manager, SunreefGame& game,
                  ProfileManager& profile, DisplayChangeWatch& watch) {
  Lanternkit::TEvent event;
  while (context.GetEvent(event)) {
    if (event.kind == Lanternkit::EV_QUIT || event.kind == Lanternkit::EV_CLOSE) break;
    if (event.kind == Lanternkit::EV_ACTIVATE) game.OnActivate(event.param == 1);
    if (event.kind == Lanternkit::EV_FULLSCREEN_TOGGLED) profile.SyncFullScreen();
    if (event.kind == Lanternkit::EV_DISPLAY_CHANGED) watch.OnDisplayChanged(context, game);
    manager.Dispatch(event);
  }
}

}  // namespace

int GameMain(TEngineContext& context, const std::string&) {
  // The engine's window manager and main script (made here when the engine has not made them).
  std::unique_ptr<Lanternkit::TWindowManager> ownedManager;
  if (!Lanternkit::TWindowManager::Current()) {
    ownedManager = std::make_unique<Lanternkit::TWindowManager>();
    ownedManager->SetScript(std::make_unique<Lanternkit::TWindowScript>(ownedManager.get()));
    ownedManager->SetStringTablePresent(Lanternkit::TStringTable::Instance().Size() > 0);
  }
  Lanternkit::TWindowManager& manager = *Lanternkit::TWindowManager::Current();
  Lanternkit::TScript* script = manager.Script();

  // The renderer options the game asks for (settings any renderer may read).
  Lanternkit::SetSetting("new_subtractive", "1");
  Lanternkit::SetSetting("new_render_blend", "1");
  Lanternkit::SetSetting("texture_rectangle", "1");
  if (Lanternkit::TPlatform* platform = context.Platform())
    platform->SetTitle(Lanternkit::TStringTable::Instance().GetString("windowtitle"));
  // The profile reads the configuration, selects the stored player and sets the display mode from
  // their choices; whether the preferences file existed is taken before it can be written.
  bool prefsExisted = Lanternkit::FileExists("user:prefs.dat");
  auto profile = std::make_unique<ProfileManager>(script, std::make_unique<EngineProfileHost>(), prefsExisted);
  profile->Start();
  manager.EnsureScreen(context.Width(), context.Height());
  InstallCursor(context);
  // The window type must be known before the main script creates "mainwindow" from its table.
  manager.RegisterWindowType(KIV::Core::WndGame::kTypeName, &KIV::Core::WndGame::Create);
  // The game object, its screens, its default transition and its display types: all registered
  // before any script that names them runs.
  auto game = std::make_unique<SunreefGame>(*profile, script);
  if (const auto& seed = Lanternkit::CurrentRunOptions().seed) game->Random().Seed(*seed);
  game->SetKeyframeMultiplier(16);
  RegisterScreenStates(*game);
  game->SetDefaultTransition("TransitionFade", {}, nullptr, 0.25f);
  RegisterGameDisplayTypes(*game);
  // The headless runner starts its level instead of the main menu.
  std::unique_ptr<LevelRunner> runner;
  if (CurrentRunnerOptions().Active()) {
    runner = std::make_unique<LevelRunner>(context, CurrentRunnerOptions());
    std::string error;
    if (script && !runner->Prepare(*profile, *script, error)) {
      std::fprintf(stderr, "sunreef: %s\n", error.c_str());
      runner.reset();
      game.reset();
      profile.reset();
      return 2;
    }
  }
  // The main script's own functions and the math library, then the game's flow, which asks for the
  // first screen.
  if (script) {
    RegisterStartupScriptFunctions(*script);
    script->OpenMathLibrary();
    script->DoLuaFile("scripts/mainloop.lua");
  }
  // A later display-mode change that does not happen is told against the state taken here.
  DisplayChangeWatch watch;
  watch.Remember(context.IsFullScreen());
  Lanternkit::SetSetting("texturememorymax", "250000000");
  RunEventLoop(context, manager, *game, *profile, watch);

  // Shutdown: the screens, the shared states, the profile, the game.
  runner.reset();
  game->PopAllScreens();
  KIV::Core::StateRegistry::Clear();
  game->Shutdown();
  game.reset();
  profile.reset();
  ownedManager.reset();
  return 0;
}

}  // namespace KIV::Sunreef
