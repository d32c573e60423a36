#include "engine/platform/EngineStart.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/Asset.h"
#include "engine/assets/DataFolders.h"
#include "engine/assets/FileSystem.h"
#include "engine/assets/StringTable.h"
#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Settings.h"
#include "engine/platform/Folders.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/script/ScriptAssets.h"
#include "engine/sound/SoundAssets.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/StatisticsOverlay.h"
#include "engine/textures/TextureAssets.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "engine/xml/XmlNode.h"

namespace Lanternkit {

static TRunOptions gOptions;

const TRunOptions& CurrentRunOptions() { return gOptions; }

namespace {

// Saves the last frame before it is presented (the --frames-th, or the one during which the program
// asked to quit), and ends the run after --frames frames.
void InstallAutomation(TEngineContext& context, TRenderer& renderer) {
  renderer.SetBeforePresentHook([&context](TRenderer& r) {
    long frame = r.FrameCount();
    bool framesDone = gOptions.frames > 0 && frame >= gOptions.frames;
    bool last = framesDone || context.QuitPosted();
    if (last && !gOptions.screenshot.empty()) {
      TRgbaImage image;
      image.width = r.Device()->TargetWidth();
      image.height = r.Device()->TargetHeight();
      image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
      if (!r.Device()->ReadPixels({0, 0, image.width, image.height}, image.pixels.data(), image.width * 4) ||
          !WritePngFile(gOptions.screenshot, image))
        LogPrintf("Screenshot: cannot write %s", gOptions.screenshot.c_str());
    }
    if (framesDone && !context.QuitPosted()) context.Quit(0);
  });
}

// "::assets/settings.xml": each child element of the root "settings" becomes a setting (keys that
// only the program may set are refused).
void ReadSettingsFile() {
  TXmlNode document;
  if (!document.LoadEngineFile("::assets/settings.xml")) return;
  TXmlNode* settings = document.FindChild("settings");
  if (!settings) return;
  settings->BeginChildren();
  TString name;
  TXmlNode* child = nullptr;
  while (settings->NextChild(name, child)) TSettings::Instance().SetFromOutside(name, child->GetText(), "settings.xml");
}

unsigned SeedFromClock() {
  return static_cast<unsigned>((TEngineTime::RealMs() * 8627u) % 104729u);
}

}  // namespace

int StartEngine(const std::vector<std::string>& args, TGameMain gameMain) {
  std::string error;
  if (!gOptions.Parse(args, error)) {
    std::fprintf(stderr, "sunreef: %s\n%s%s", error.c_str(), TRunOptions::Usage(), TRunOptions::GameUsage());
    return 2;
  }
  if (gOptions.help) {
    std::fputs(TRunOptions::Usage(), stdout);
    std::fputs(TRunOptions::GameUsage(), stdout);
    return 0;
  }
  if (gOptions.version) {
    std::printf("sunreef %s\n", SUNREEF_VERSION_TEXT);
    return 0;
  }
  if (gOptions.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "opengles2", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TEngineLog::Instance().SetMirrorToStderr(true);
  }
  if (gOptions.fixedStepMs > 0) TEngineTime::Instance().UseVirtualClock(0);

  // The C library generator, which seeds the engine's generator below when no seed is given.
  std::srand(gOptions.seed ? *gOptions.seed : SeedFromClock());

  // Folders: the data folder (the executable's own in a build tree) becomes the current directory;
  // files named on the command line stay relative to where the program was started.
  TEngineContext context;
  TEnginePaths& paths = context.Paths();
  std::error_code ec;
  paths.startupDir = std::filesystem::current_path(ec).string();
  gOptions.MakePathsAbsolute(paths.startupDir);
  paths.exeDir = ExecutableFolder();
  paths.dataDir = FindDataFolder(paths.exeDir, {SUNREEF_DATA_FROM_EXE});
  bool dataFound = !paths.dataDir.empty();
  if (!dataFound) {
    std::fprintf(stderr, "sunreef: no game data: neither %sassets nor %s%s/assets exists\n", paths.exeDir.c_str(),
                 paths.exeDir.c_str(), SUNREEF_DATA_FROM_EXE);
    paths.dataDir = paths.exeDir;
  }
  std::filesystem::current_path(paths.dataDir, ec);
  paths.assetsDir = paths.dataDir + "assets/";
  paths.userDataDir = XdgDataHome();
  paths.commonDataDir = paths.userDataDir;
  paths.desktopDir = DesktopFolder();
  if (paths.desktopDir.empty()) paths.desktopDir = paths.userDataDir;
  std::string overrideDir =
      gOptions.userDir.empty() ? "" : std::filesystem::absolute(gOptions.userDir).lexically_normal().string();
  TFileIndex::Folders folders = ComputeDataFolders(paths, overrideDir);
  const std::string& userFolder = folders.userDir;

  // One game per user.
  TInstanceLock lock;
  if (!gOptions.multiple) {
    std::string lockFolder = gOptions.userDir.empty() && !RuntimeFolder().empty() ? RuntimeFolder() : userFolder;
    if (!lock.Acquire(lockFolder, paths.exeDir)) {
      std::fprintf(stderr, "sunreef is already running.\n");
      return 0;
    }
  }

  // The game's name, the working directory the player asked for, and the log in the user folder.
  std::string gameName = GetSetting("gamename", "Lanternkit Application");
  if (!gOptions.workingDir.empty()) {
    std::filesystem::current_path(gOptions.workingDir, ec);
  }
  TEngineLog::Instance().SetDirectory(userFolder);
  if (paths.dataDir != paths.exeDir) LogPrintf("Game data: %s", paths.dataDir.c_str());
  if (!dataFound) LogPrintf("No game data found beside %s; the game cannot show anything", paths.exeDir.c_str());
  if (!gOptions.workingDir.empty()) LogPrintf("Switching current directory to: %s", gOptions.workingDir.c_str());

  // Settings, the engine's generator, the file index and the string tables.
  SetSetting("memorymax", "100000000");
  SetSetting("texturememorymax", "100000000");
  if (gOptions.stringTest) SetSetting("stringtest", "1");
  SetSetting("utf8modeinit", GetSetting("utf8mode", ""));
  if (gOptions.seed) {
    uint32_t key[1] = {*gOptions.seed};
    context.Random().SeedByArray(key, 1);
  } else {
    uint32_t key[4];
    for (auto& word : key)
      word = static_cast<uint32_t>(std::rand()) * (static_cast<uint32_t>(std::rand()) * 8u) +
             (static_cast<uint32_t>(std::rand()) >> 3);
    context.Random().SeedByArray(key, 4);
  }
  // Windows: the window manager and the main window script it owns.
  auto windows = std::make_unique<TWindowManager>();
  context.windowManager = windows.get();
  windows->SetScript(std::make_unique<TWindowScript>(windows.get()));
  ReadSettingsFile();
  TFileIndex::Instance().Build(folders);
  context.assetManager = &TAssetManager::Instance();
  RegisterTextureAssetLoaders();
  RegisterSoundAssetLoader();
  RegisterScriptAssetLoader();
  context.stringTable = &TStringTable::Instance();
  windows->SetStringTablePresent(TStringTable::Instance().LoadStartupTables());
  LogPrintf("%s, version %s.", gameName.c_str(), SUNREEF_VERSION_TEXT);
  SetSetting("gamename", gameName);
  SetSetting("version", SUNREEF_VERSION_TEXT);

  // Window and renderer.
  TSdlPlatformOptions platformOptions;
  platformOptions.title = gameName;
  platformOptions.headless = gOptions.headless;
  platformOptions.fixedStepMs = gOptions.fixedStepMs;
  platformOptions.noRender = gOptions.noRender;
  platformOptions.vsync = GetSetting("vsync", "1") != "0";
  auto platform = TSdlPlatform::Create(platformOptions);
  TSdlPlatform* sdl = platform.get();
  auto renderer = std::make_unique<TRenderer>(platform->RenderDevice());
  TRenderer* rendererPtr = renderer.get();
  sdl->Translator().SetUnicode(GetSetting("utf8mode", "") == "1");
  renderer->SetDrawingEnabled(!gOptions.noRender);
  sdl->SetFrameSource([rendererPtr] { return rendererPtr->FrameCount(); });
  sdl->SetOverlayToggle([rendererPtr] { rendererPtr->SetStatisticsOverlay(!rendererPtr->StatisticsOverlay()); });
  if (!gOptions.inputFile.empty()) {
    TScriptedInput input;
    if (!input.Load(gOptions.inputFile, error)) {
      std::fprintf(stderr, "sunreef: --input %s: %s\n", gOptions.inputFile.c_str(), error.c_str());
      return 2;
    }
    sdl->SetScriptedInput(std::move(input), [rendererPtr] { return rendererPtr->FrameCount(); });
  }
  if (!gOptions.recordFile.empty() && !sdl->StartRecording(gOptions.recordFile)) {
    std::fprintf(stderr, "sunreef: --record %s: cannot write the file\n", gOptions.recordFile.c_str());
    return 2;
  }
  TSettings::Instance().Observe("fps", [rendererPtr](const TString& v) { rendererPtr->SetStatisticsOverlay(TextToInt(v.c_str()) != 0); });
  TSettings::Instance().Observe("viewportscale", [&context](const TString& v) { context.SetViewportScale(static_cast<float>(std::atof(v.c_str()))); });
  TSettings::Instance().Observe("vsync", [rendererPtr](const TString& v) { rendererPtr->Device()->SetVSync(TextToInt(v.c_str()) != 0); });
  InstallAutomation(context, *renderer);
  InstallStatisticsOverlay(*renderer);
  context.SetPlatform(std::move(platform));
  context.SetRenderer(std::move(renderer));
  context.onRestoreAssets = [] { TAssetManager::Instance().RestoreAll(); };
  // The root screen window follows the display mode (the window opened at its first one).
  context.onDisplayMode = [manager = windows.get()](int width, int height) { manager->EnsureScreen(width, height); };
  windows->EnsureScreen(context.Width(), context.Height());

  // Sound: the game goes on silently when no audio device opens.
  auto sound = std::make_unique<TSoundManager>();
  context.soundManager = sound.get();
  context.onIdle = [manager = sound.get()] { manager->Idle(); };
  context.onActivate = [manager = sound.get()](bool active) { manager->Activate(active); };

  // Options from the command line, last, so they win over the game's settings (protected keys
  // refused).
  SetSetting("startupdir", paths.startupDir);
  ApplyOptionsClause(gOptions.commandLine);

  // The game.
  int result = gameMain(context, gOptions.commandLine);
  if (context.ExitCode() != 0 && result == 0) result = context.ExitCode();

  // Shut down: the windows (and the sounds and textures they hold), the sound thread, then the
  // rest with the context.
  context.onDisplayMode = nullptr;
  windows.reset();
  context.onIdle = nullptr;
  context.onActivate = nullptr;
  context.soundManager = nullptr;
  sound.reset();
  size_t failures = TEngineLog::Instance().ScriptFailureCount();
  if (gOptions.strict && failures > 0) {
    std::fprintf(stderr, "sunreef: strict run: %zu script error(s) were logged\n", failures);
    result = 3;
  }
  return result;
}

}  // namespace Lanternkit
