/*
 * Drives a headless run. The constructor picks the player from --play, registers the runner as the
 * level observer and adds a task to the engine's list that calls Tick each time it runs. Tick acts
 * at most once per rendered frame and hands the level found among the game's screens to the
 * player. It ends the run through Finish when the game clock or the frame count passes its
 * watchdog. Finish writes the JSON result when a result file was named and quits the engine with
 * the exit code.
 */
#include "sunreef/runner/LevelRunner.h"

#include <cstdio>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Renderer.h"
#include "engine/platform/EngineStart.h"
#include "engine/script/Script.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMStation.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/runner/BotPlayer.h"
#include "sunreef/runner/IdlePlayer.h"
#include "sunreef/runner/ResultWriter.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef {

namespace {

// Runs the runner once a frame.
class RunnerTask : public Lanternkit::TTask {
 public:
  explicit RunnerTask(LevelRunner& runner) : runner_(runner) {}
  bool Run() override {
    runner_.Tick();
    return true;
  }

 private:
  LevelRunner& runner_;
};

// Takes the last level state among the screens; it counts as on top only when it is the top state
// and no transition is running.
States::StateCoreLevel* CurrentLevel(bool& onTop) {
  onTop = false;
  Core::Game* game = Core::Game::Current();
  if (!game) return nullptr;
  States::StateCoreLevel* level = nullptr;
  for (size_t i = 0; i < game->ScreenCount(); ++i) {
    Core::BaseGameState* state = game->ScreenAt(i);
    if (state && state->Is<States::StateCoreLevel>()) level = static_cast<States::StateCoreLevel*>(state);
  }
  auto top = game->GetTopState();
  onTop = level && top.get() == level && !game->GetCurrentTransition();
  return level;
}

}  // namespace

LevelRunner::LevelRunner(Lanternkit::TEngineContext& context, const RunnerOptions& options)
    : context_(context), options_(options) {
  // Any other --play value, including an empty one, leaves player_ null, and Tick then acts for
  // nobody.
  if (options_.play == "idle") player_ = std::make_unique<IdlePlayer>();
  if (options_.play == "bot") player_ = std::make_unique<BotPlayer>();
  LevelObserver::Install(this);
  task_ = new RunnerTask(*this);
  context_.Tasks().Add(task_);
}

LevelRunner::~LevelRunner() {
  // When another observer has since been installed, it is left in place.
  if (LevelObserver::Current() == this) LevelObserver::Install(nullptr);
  if (context_.Tasks().Remove(task_)) delete task_;
}

std::string LevelRunner::LevelScriptPath(const std::string& name) {
  int area = 0, number = 0;
  // For example "pool/4" gives area 1, and the path becomes "level/core/" plus that area's folder
  // plus "/level_4.lua".
  if (ParseLevelName(name, area, number))
    return "level/core/" + std::string(States::StateCoreLevel::AreaFolder(area)) + "/level_" + std::to_string(number) + ".lua";
  return Lanternkit::FileExists(name) ? name : std::string();
}

bool LevelRunner::Prepare(ProfileManager& profile, Lanternkit::TScript& script, std::string& error) {
  if (options_.level.empty()) return true;
  std::string path = LevelScriptPath(options_.level);
  if (path.empty() || !Lanternkit::FileExists(path)) {
    error = "--level " + options_.level + ": no such level";
    return false;
  }
  // A profile with no users gets one, and user 0 is selected when none is current.
  if (profile.GetNumUsers() == 0) profile.CreateNewUser("Runner");
  if (profile.GetCurrentUser() < 0) profile.SetCurrentUser(0);
  script.SetGlobalString("gRunnerLevel", path);
  return true;
}

long LevelRunner::Frame() const {
  Lanternkit::TRenderer* renderer = context_.Renderer();
  return renderer ? renderer->FrameCount() : 0;
}

void LevelRunner::Input(const std::string& line, int delay) {
  // Delays below 1 become 1, so input is never queued for the current frame.
  if (Lanternkit::TPlatform* platform = context_.Platform()) platform->AddInput(Frame() + (delay < 1 ? 1 : delay), line);
}

void LevelRunner::OnLevelStarted(States::StateCoreLevel&) {}

void LevelRunner::OnResultsShown(States::StateCoreLevel& level) {
  Finish(&level, false, 0);
}

void LevelRunner::Tick() {
  if (finished_) return;
  long frame = Frame();
  // The task may run more than once in a rendered frame; only the first run of a frame acts.
  if (frame == lastFrame_) return;
  lastFrame_ = frame;
  bool onTop = false;
  States::StateCoreLevel* level = CurrentLevel(onTop);
  if (level && level->GetClock().GetTime() > kWatchdogMs) {
    ReportStuck(*level);
    Finish(level, true, kStuckExitCode);
    return;
  }
  // This is 118500 frames: 30 minutes at 16 ms per frame (112500) plus 6000 frames of slack, for
  // runs that never reach a level.
  if (frame > kWatchdogFrames) {
    std::fputs("Level runner: no result after 30 minutes of frames\n", stderr);
    Finish(level, true, kStuckExitCode);
    return;
  }
  if (player_) player_->Act(*this, level, onTop);
}

void LevelRunner::ReportStuck(States::StateCoreLevel& level) const {
  std::string report = "Level runner: the level has not ended after 30 minutes of game time\n";
  for (TimeManagement::TMCustomer* guest : level.LiveCustomers())
    report += "  guest " + guest->GetScriptTypeName() + " in " + guest->StateName() + "\n";
  for (TimeManagement::TMEmployee* employee : level.GetEmployees())
    report += "  staff " + employee->GetScriptTypeName() + " in " + employee->StateName() + "\n";
  for (TimeManagement::TMStation* station : level.GetStations())
    report += "  station " + station->GetScriptTypeName() + " in " + station->StateName() + "\n";
  std::fputs(report.c_str(), stderr);
  Lanternkit::LogPrintf("%s", report.c_str());
}

void LevelRunner::Finish(States::StateCoreLevel* level, bool stuck, int exitCode) {
  finished_ = true;
  if (!options_.resultFile.empty()) {
    RunFacts facts;
    facts.level = options_.level;
    facts.seed = Lanternkit::CurrentRunOptions().seed.value_or(0);
    facts.frames = Frame();
    facts.stuck = stuck;
    if (!WriteTextFile(options_.resultFile, ResultJson(level, facts))) {
      std::fprintf(stderr, "sunreef: --result %s: cannot write the file\n", options_.resultFile.c_str());
      // A failed write turns a clean exit into status 2 but leaves the stuck code 4 as it is.
      if (exitCode == 0) exitCode = 2;
    }
  }
  context_.Quit(exitCode);
}

}  // namespace KIV::Sunreef
