// Program entry: the game's pre-start settings, then the engine's start function with the game's main
// function.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/EngineStart.h"
#include "engine/platform/RunOptions.h"
#include "minigames/MiniGames.h"
#include "sunreef/GameMain.h"
#include "sunreef/GameSettings.h"
#include "sunreef/runner/RunnerOptions.h"

int main(int argc, char** argv) {
  KIV::Sunreef::ApplyPreStartSettings();
  KIV::MiniGames::ProvideMiniGameScreens();
  std::vector<std::string> args(argv + 1, argv + argc);
  // The level runner's options are the game's; the engine reads the rest.
  std::string error;
  if (!KIV::Sunreef::CurrentRunnerOptions().Extract(args, error)) {
    std::fprintf(stderr, "sunreef: %s\n%s%s", error.c_str(), Lanternkit::TRunOptions::Usage(),
                 KIV::Sunreef::RunnerOptions::Usage());
    return 2;
  }
  Lanternkit::TRunOptions::SetGameUsage(KIV::Sunreef::RunnerOptions::Usage());
  return Lanternkit::StartEngine(args, KIV::Sunreef::GameMain);
}
