#include "engine/platform/RunOptions.h"

#include <cerrno>
#include <cstdlib>

namespace Lanternkit {

const char* TRunOptions::Usage() {
  return "usage: sunreef [options] [options=key=value&key=value]\n"
         "  --headless          run without a window or sound card (offscreen video, dummy audio)\n"
         "  --frames N          quit after N drawn frames\n"
         "  --fixed-step MS     virtual clock advancing MS milliseconds per frame (reproducible runs)\n"
         "  --seed N            seed every random generator from N\n"
         "  --user-dir DIR      keep saves and the log in DIR instead of the per-user data folder\n"
         "  --screenshot FILE   save the last frame as a PNG image\n"
         "  --input FILE        replay timed input events from FILE\n"
         "  --record FILE       write the run's input to FILE (for --input to replay)\n"
         "  --no-render         draw nothing: no window, no graphics driver (with --headless)\n"
         "  --strict            exit with status 3 when any script error was logged\n"
         "  --multiple          allow more than one running game\n"
         "  --help              this text\n";
}

namespace {
const char* gGameUsage = "";
}

void TRunOptions::SetGameUsage(const char* usage) { gGameUsage = usage ? usage : ""; }
const char* TRunOptions::GameUsage() { return gGameUsage; }

static bool ToLong(const std::string& text, long& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

bool TRunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += arg;
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      commandLine += ' ' + out;
      return true;
    };
    auto number = [&](long& out, long min) {
      std::string text;
      if (!value(text)) return false;
      if (!ToLong(text, out) || out < min) {
        error = arg + " needs a whole number of at least " + std::to_string(min) + ", not '" + text + "'";
        return false;
      }
      return true;
    };
    long n;
    if (arg == "--help" || arg == "-h") help = true;
    else if (arg == "--headless") headless = true;
    else if (arg == "--strict") strict = true;
    else if (arg == "--no-render") noRender = true;
    else if (arg == "--multiple") multiple = true;
    else if (arg == "--stringtest") stringTest = true;
    else if (arg == "--frames") {
      if (!number(n, 1)) return false;
      frames = n;
    } else if (arg == "--fixed-step") {
      if (!number(n, 1)) return false;
      fixedStepMs = static_cast<int>(n);
    } else if (arg == "--seed") {
      if (!number(n, 0)) return false;
      seed = static_cast<unsigned>(n);
    } else if (arg == "--user-dir") {
      if (!value(userDir)) return false;
    } else if (arg == "--screenshot") {
      if (!value(screenshot)) return false;
    } else if (arg == "--input") {
      if (!value(inputFile)) return false;
    } else if (arg == "--record") {
      if (!value(recordFile)) return false;
    } else if (arg.rfind("-wd=", 0) == 0) {
      workingDir = arg.substr(4);
      if (workingDir.size() >= 2 && workingDir.front() == '"' && workingDir.back() == '"')
        workingDir = workingDir.substr(1, workingDir.size() - 2);
    } else if (arg.rfind("--", 0) == 0) {
      error = "unknown option " + arg;
      return false;
    }
    // Anything else (an "options=" clause, words for the game) stays in the command line.
  }
  return true;
}

}  // namespace Lanternkit
