// The level runner's result: one JSON object with the level's outcome, money, stars, score, time,
// guests, the simulation hash and every goal.
#pragma once

#include <string>

namespace KIV::Sunreef::States {
class StateCoreLevel;
}

namespace KIV::Sunreef {

struct RunFacts {
  std::string level;  // "club/1" or the script's path
  long seed = 0;
  long frames = 0;
  bool stuck = false;  // the watchdog ended the run
};

std::string ResultJson(const States::StateCoreLevel* level, const RunFacts& facts);
// Writes the text to the file (replacing it); false when it cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace KIV::Sunreef
