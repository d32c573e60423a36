// The engine context: the object handed to the game's main function and reachable from everywhere
// through TEngineContext::Current(). It owns the task lists, the engine random generator and the
// renderer facade, forwards window matters to the platform, and holds the managers of the services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Renderer.h"
#include "engine/core/Task.h"
#include "engine/core/Types.h"

namespace Lanternkit {

class TWindowManager;
class TAssetManager;
class TSoundManager;
class TStringTable;

struct TEnginePaths {
  std::string exeDir;         // folder of the executable, trailing "/"
  std::string dataDir;        // folder holding "assets/": exeDir, or the installed data folder; trailing "/"
  std::string startupDir;     // current directory at start
  std::string assetsDir;      // dataDir + "assets/"
  std::string userDataDir;    // per-user data root (the XDG data folder), no trailing "/"
  std::string commonDataDir;  // shared data root (falls back to userDataDir)
  std::string desktopDir;     // desktop folder (falls back to userDataDir)
};

class TEngineContext {
 public:
  TEngineContext();
  ~TEngineContext();
  TEngineContext(const TEngineContext&) = delete;
  TEngineContext& operator=(const TEngineContext&) = delete;

  static TEngineContext* Current();

  int GetTime() const;
  void Sleep(int ms);
  // The next event: pending state changes first, then input, else an idle pass (EV_IDLE).
  bool GetEvent(TEvent& event);

  void AddTask(TTask* task) { tasks_.Add(task); }
  bool RemoveTask(TTask* task) { return tasks_.Remove(task); }
  TTaskList& Tasks() { return tasks_; }
  // Run once (pass 0) after the renderer re-created its device resources.
  void AddRestoreTask(TTask* task) { restoreTasks_.Add(task); }
  void RunRestore();

  uint32_t GetRandom() { return random_.Next(); }
  TMersenneTwister& Random() { return random_; }

  bool SetDisplayMode(int width, int height, bool fullScreen);
  bool IsFullScreen() const;
  void SetCursor(const uint32_t* rgba, int width, int height, int hotX, int hotY, bool busy);
  int GetMouseMode() const { return mouseMode_; }
  void SetMouseMode(int mode);
  void Quit(int code);
  bool QuitPosted() const { return quitPosted_; }
  int ExitCode() const { return exitCode_; }

  TPlatform* Platform() const { return platform_.get(); }
  void SetPlatform(std::unique_ptr<TPlatform> platform);
  TRenderer* Renderer() const { return renderer_.get(); }
  void SetRenderer(std::unique_ptr<TRenderer> renderer);

  TEnginePaths& Paths() { return paths_; }
  const TEnginePaths& Paths() const { return paths_; }
  float ViewportScale() const { return viewportScale_; }
  void SetViewportScale(float scale) { viewportScale_ = scale; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Managers of the services (owned by the services' own start-up code).
  TWindowManager* windowManager = nullptr;
  TAssetManager* assetManager = nullptr;
  TSoundManager* soundManager = nullptr;
  TStringTable* stringTable = nullptr;

  // Hooks the services install: called on every idle pass before the tasks (sound bookkeeping),
  // and after a device reset before the restore list (assets re-upload their textures).
  std::function<void()> onIdle;
  std::function<void()> onRestoreAssets;
  std::function<void(bool active)> onActivate;
  // Called after every SetDisplayMode with the new size (the window manager makes or sizes its root
  // screen window here).
  std::function<void(int width, int height)> onDisplayMode;

  bool IsActive() const { return active_; }

 private:
  std::unique_ptr<TPlatform> platform_;
  std::unique_ptr<TRenderer> renderer_;
  TTaskList tasks_;
  TTaskList restoreTasks_;
  TMersenneTwister random_;
  TEnginePaths paths_;
  float viewportScale_ = 1.0f;
  int width_ = 800, height_ = 600;
  int mouseMode_ = 0;
  int exitCode_ = 0;
  bool active_ = true;
  bool quitPosted_ = false;
};

}  // namespace Lanternkit
