// Program entry: the game's pre-start settings, then the engine's start function with the game's main
// function.
#include <string>
#include <vector>

#include "engine/platform/EngineStart.h"
#include "sunreef/GameMain.h"
#include "sunreef/GameSettings.h"

int main(int argc, char** argv) {
  KIV::Sunreef::ApplyPreStartSettings();
  std::vector<std::string> args(argv + 1, argv + argc);
  return Lanternkit::StartEngine(args, KIV::Sunreef::GameMain);
}
