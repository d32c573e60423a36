// sunreef-tool ease: the value of a named ease, so curves can be checked from outside the game.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kiv/core/tweening/EaseRegistry.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

using KIV::Core::Tweening::EaseParams;
using KIV::Core::Tweening::EaseRegistry;

// The whole text must be one finite float: errno catches out-of-range input such as "1e99",
// isfinite rejects "nan" and "inf", and *end rejects trailing characters.
bool ParseFloat(const std::string& text, float& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtof(text.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(value);
}

int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool ease NAME T B C D [PARAM=VALUE ...]\n"
               "       sunreef-tool ease --list\n"
               "NAME is Family::method, for example Sine::easeOut; parameters such as overshootAmount=2.5\n");
  return 2;
}

// --list counts only as the sole argument. Otherwise the arguments are NAME followed by T, B, C
// and D, then optional NAME=NUMBER parameters; a parameter given twice keeps its last value.
int RunEase(const SunreefTool::Args& args) {
  auto& registry = EaseRegistry::Instance();
  if (args.size() == 1 && args[0] == "--list") {
    for (const auto& name : registry.Names()) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (args.size() < 5) return Usage();
  auto function = registry.Find(args[0]);
  if (!function) {
    std::fprintf(stderr, "ease: unknown ease '%s' (see sunreef-tool ease --list)\n", args[0].c_str());
    return 1;
  }
  float tbcd[4];
  for (int i = 0; i < 4; ++i) {
    if (!ParseFloat(args[1 + i], tbcd[i])) {
      std::fprintf(stderr, "ease: '%s' is not a number\n", args[1 + i].c_str());
      return 2;
    }
  }
  EaseParams params;
  for (size_t i = 5; i < args.size(); ++i) {
    size_t eq = args[i].find('=');
    float value = 0;
    if (eq == std::string::npos || eq == 0 || !ParseFloat(args[i].substr(eq + 1), value)) {
      std::fprintf(stderr, "ease: parameter '%s' is not NAME=NUMBER\n", args[i].c_str());
      return 2;
    }
    params[args[i].substr(0, eq)] = value;
  }
  // When no parameters were given, the ease receives nullptr rather than an empty map.
  float value = function(tbcd[0], tbcd[1], tbcd[2], tbcd[3], params.empty() ? nullptr : &params);
  // %.9g prints enough digits to tell any two floats apart.
  std::printf("%.9g\n", value);
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(ease, "ease", "NAME T B C D [PARAM=VALUE...] | --list",
                     "value of a named ease at time T (start B, change C, duration D)", RunEase);
