// The options of the headless level runner and automatic player, taken out of the command line
// before the engine reads the rest:
//   --level AREA/N | FILE   start that level at once (club, pool or beach and a level number from 1,
//                           or the path of a level script outside the assets)
//   --play bot|idle         an automatic player (idle only dismisses comics and dialogs)
//   --result FILE           one JSON object with the level's result when it ends
#pragma once

#include <string>
#include <vector>

namespace KIV::Sunreef {

struct RunnerOptions {
  std::string level;
  std::string play;
  std::string resultFile;

  bool Active() const { return !level.empty(); }
  // Removes the runner's options from `args`; false (with a message) for a malformed one.
  bool Extract(std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};

// The options of this run (empty until main() extracted them).
RunnerOptions& CurrentRunnerOptions();

// "club/3" as an area (0 club, 1 pool, 2 beach) and a level number from 1; false when it is not
// written that way.
bool ParseLevelName(const std::string& text, int& area, int& number);

}  // namespace KIV::Sunreef
