// The headless level runner: it starts the level named on the command line for a player (made
// when there is none), lets an automatic player act once a frame, ends the program at the results
// screen with the result written, and stops a level that runs longer than any level may (a stuck
// level is a bug) with exit status 4 and a report of who waits in which state.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "sunreef/level/LevelObserver.h"
#include "sunreef/runner/Player.h"
#include "sunreef/runner/RunnerOptions.h"

namespace Lanternkit {
class TEngineContext;
class TScript;
}  // namespace Lanternkit

namespace KIV::Sunreef {

class ProfileManager;

class LevelRunner : public LevelObserver, public PlayerInput {
 public:
  // Game time after which a level counts as stuck.
  static constexpr int kWatchdogMs = 30 * 60 * 1000;
  static constexpr int kStuckExitCode = 4;
  // The same bound in frames of 16 ms, for a run that never reaches its level or its end.
  static constexpr long kWatchdogFrames = kWatchdogMs / 16 + 6000;

  LevelRunner(Lanternkit::TEngineContext& context, const RunnerOptions& options);
  ~LevelRunner() override;

  // Before the main script runs: a player for the run, and the level the main script starts with.
  // False (with a message) when the level cannot be found.
  bool Prepare(ProfileManager& profile, Lanternkit::TScript& script, std::string& error);

  void OnLevelStarted(States::StateCoreLevel& level) override;
  void OnResultsShown(States::StateCoreLevel& level) override;

  // PlayerInput.
  void Input(const std::string& line, int delay) override;
  long Frame() const override;

  // Once a frame (from the engine's task list).
  void Tick();

  // The script path of a level name ("club/2" -> "level/core/club/level_2.lua"); empty when the
  // name is neither that nor an existing file.
  static std::string LevelScriptPath(const std::string& name);

 private:
  void Finish(States::StateCoreLevel* level, bool stuck, int exitCode);
  void ReportStuck(States::StateCoreLevel& level) const;

  Lanternkit::TEngineContext& context_;
  RunnerOptions options_;
  std::unique_ptr<Player> player_;
  Lanternkit::TTask* task_ = nullptr;  // owned by the engine's task list
  long lastFrame_ = -1;
  bool finished_ = false;
};

}  // namespace KIV::Sunreef
