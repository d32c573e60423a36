/*
 * Holds the process-wide runner options and parses a level name into an area and a number. It also
 * pulls --level, --play and --result with their values out of the argument list, leaving the other
 * arguments in their order.
 */
#include "sunreef/runner/RunnerOptions.h"

#include <cstdlib>

namespace KIV::Sunreef {

RunnerOptions& CurrentRunnerOptions() {
  static RunnerOptions options;
  return options;
}

const char* RunnerOptions::Usage() {
  return "  --level AREA/N      start level N of club, pool or beach at once (or a level script FILE)\n"
         "  --play bot|idle     an automatic player: bot plays, idle only dismisses comics and dialogs\n"
         "  --result FILE       write the level's result as JSON when it ends\n";
}

bool ParseLevelName(const std::string& text, int& area, int& number) {
  size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  std::string name = text.substr(0, slash);
  static const char* const kAreas[] = {"club", "pool", "beach"};
  area = -1;
  for (int i = 0; i < 3; ++i)
    if (name == kAreas[i]) area = i;
  if (area < 0) return false;
  std::string digits = text.substr(slash + 1);
  // Only one to three digits are accepted, so "club/" and "club/-2" fail; the number must then be
  // 1 to 25, so "beach/30" fails.
  if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  number = std::atoi(digits.c_str());
  return number >= 1 && number <= 25;
}

bool RunnerOptions::Extract(std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string* target = arg == "--level"      ? &level
                          : arg == "--play"     ? &play
                          : arg == "--result"   ? &resultFile
                                                : nullptr;
    if (!target) {
      rest.push_back(arg);
      continue;
    }
    // An option given as the last argument has no value and fails the whole extraction; args is
    // then left unchanged.
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return false;
    }
    *target = args[++i];
  }
  if (!play.empty() && play != "bot" && play != "idle") {
    error = "--play takes bot or idle, not '" + play + "'";
    return false;
  }
  args = std::move(rest);
  return true;
}

}  // namespace KIV::Sunreef
