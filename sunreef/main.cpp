// Program entry: the game's pre-start settings, then the engine's start function with the game's main
// function.
#include <algorithm>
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
  // A level run headless goes by the virtual clock, 16 ms a frame, unless told otherwise: as fast as
  // the simulation allows, and the same on every machine.
  auto has = [&args](const char* option) { return std::find(args.begin(), args.end(), option) != args.end(); };
  if (KIV::Sunreef::CurrentRunnerOptions().Active() && (has("--headless") || has("--no-render")) && !has("--fixed-step")) {
    args.push_back("--fixed-step");
    args.push_back("16");
  }
  Lanternkit::TRunOptions::SetGameUsage(KIV::Sunreef::RunnerOptions::Usage());
  return Lanternkit::StartEngine(args, KIV::Sunreef::GameMain);
}
