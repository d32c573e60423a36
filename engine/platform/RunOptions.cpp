/*
 * Parses the command line into TRunOptions and builds the --help text from one table of option
 * rows. Parse walks the arguments once and matches each against the table. When a row names a
 * value, it reads the next argument, checks whole numbers against the row's minimum and lets the
 * row's apply function store the result. Every argument, values included, is also appended to
 * commandLine, so text the table does not know still reaches the game.
 */
#include "engine/platform/RunOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace Lanternkit {

namespace {

// One option of the command line. The parser and the help text both read this table, so every option
// the program accepts is listed by --help.
struct TOptionRow {
  const char* name;   // "--frames", or a prefix ending in "=" ("-wd=") whose value follows it
  const char* alias;  // another spelling, or null
  const char* value;  // the value's name for the help text ("N"); null for a switch
  long minimum;       // for a whole-number value; a negative minimum marks a text value
  const char* help;
  std::function<void(TRunOptions&, const std::string& text, long number)> apply;
};

// This minimum marks a row as taking text, and no whole number is checked for it.
constexpr long kText = -1;

const std::vector<TOptionRow>& Rows() {
  // The table is built once on first use. Rows are matched in this order, so FindRow returns the
  // first one that fits.
  static const std::vector<TOptionRow> rows = {
      {"--headless", nullptr, nullptr, 0, "run without a window or sound card (offscreen video, dummy audio)",
       [](TRunOptions& o, const std::string&, long) { o.headless = true; }},
      {"--frames", nullptr, "N", 1, "quit after N drawn frames",
       [](TRunOptions& o, const std::string&, long n) { o.frames = n; }},
      {"--fixed-step", nullptr, "MS", 1, "virtual clock advancing MS milliseconds per frame (reproducible runs)",
       [](TRunOptions& o, const std::string&, long n) { o.fixedStepMs = static_cast<int>(n); }},
      {"--seed", nullptr, "N", 0, "seed every random generator from N",
       [](TRunOptions& o, const std::string&, long n) { o.seed = static_cast<unsigned>(n); }},
      {"--user-dir", nullptr, "DIR", kText, "keep saves and the log in DIR instead of the per-user data folder",
       [](TRunOptions& o, const std::string& text, long) { o.userDir = text; }},
      {"--screenshot", nullptr, "FILE", kText, "save the last frame as a PNG image",
       [](TRunOptions& o, const std::string& text, long) { o.screenshot = text; }},
      {"--input", nullptr, "FILE", kText, "replay timed input events from FILE",
       [](TRunOptions& o, const std::string& text, long) { o.inputFile = text; }},
      {"--record", nullptr, "FILE", kText, "write the run's input to FILE, for --input to replay",
       [](TRunOptions& o, const std::string& text, long) { o.recordFile = text; }},
      {"--no-render", nullptr, nullptr, 0, "draw nothing (implies --headless): the game runs as fast as it can",
       [](TRunOptions& o, const std::string&, long) {
         o.noRender = true;
         o.headless = true;
       }},
      {"--strict", nullptr, nullptr, 0, "exit with status 3 when any script error was logged",
       [](TRunOptions& o, const std::string&, long) { o.strict = true; }},
      {"--multiple", nullptr, nullptr, 0, "allow more than one running game",
       [](TRunOptions& o, const std::string&, long) { o.multiple = true; }},
      {"--stringtest", nullptr, nullptr, 0, "show every text as x letters (to check layouts for longer translations)",
       [](TRunOptions& o, const std::string&, long) { o.stringTest = true; }},
      {"-wd=", nullptr, "DIR", kText, "switch the current directory to DIR once the folders are set up",
       [](TRunOptions& o, std::string text, long) {
         // Surrounding double quotes are stripped: -wd="/tmp/run" gives /tmp/run.
         if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
         o.workingDir = text;
       }},
      {"--help", "-h", nullptr, 0, "this text", [](TRunOptions& o, const std::string&, long) { o.help = true; }},
      {"--version", nullptr, nullptr, 0, "print the version and exit",
       [](TRunOptions& o, const std::string&, long) { o.version = true; }},
  };
  return rows;
}

// A name ending in '=' carries its value in the same argument, as in -wd=DIR.
bool IsPrefixRow(const TOptionRow& row) { return std::string(row.name).back() == '='; }

std::string BuildUsage() {
  std::string text =
      "usage: sunreef [options] [options=KEY=VALUE&KEY=VALUE...]\n"
      "Runs the game in a window. Saves and the log (logfile.txt) go to $XDG_DATA_HOME/KIV/Sunreef/\n"
      "(normally ~/.local/share/KIV/Sunreef/).\n\n";
  for (const auto& row : Rows()) {
    std::string head = row.alias ? std::string(row.alias) + ", " + row.name : row.name;
    if (row.value) head.append(IsPrefixRow(row) ? "" : " ").append(row.value);
    // Columns line up by padding the head to 20 characters, or to two spaces past it when it is
    // longer. Example: "--frames N" is 10 characters and is padded to 20; the help row's head is
    // "-h, --help".
    head.resize(std::max<size_t>(head.size() + 2, 20), ' ');
    text.append("  ").append(head).append(row.help).append("\n");
  }
  text +=
      "  options=KEY=VALUE&KEY=VALUE...\n"
      "                      set engine settings for this run (for example options=fps=1&vsync=0)\n"
      "\nExit status: 0 normally, 2 for bad options, 3 for a --strict run that logged a script error.\n";
  return text;
}

// Uses strtol in base 10 and accepts the text only when all of it was used and no range error
// occurred: "12" passes, while "12x" and "" fail, and a value past the range of long sets errno
// and fails.
bool ToLong(const std::string& text, long& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

const TOptionRow* FindRow(const std::string& arg) {
  for (const auto& row : Rows()) {
    // Prefix rows match any argument that starts with the name; the other rows need the exact name
    // or the alias.
    if (IsPrefixRow(row) ? arg.rfind(row.name, 0) == 0 : (arg == row.name || (row.alias && arg == row.alias)))
      return &row;
  }
  return nullptr;
}

const char* gGameUsage = "";

}  // namespace

const char* TRunOptions::Usage() {
  // Built on the first call and kept, so the returned pointer stays valid for the program's life.
  static const std::string usage = BuildUsage();
  return usage.c_str();
}

void TRunOptions::SetGameUsage(const char* usage) { gGameUsage = usage ? usage : ""; }
const char* TRunOptions::GameUsage() { return gGameUsage; }

void TRunOptions::MakePathsAbsolute(const std::string& folder) {
  // Relative paths are joined to folder and normalized, while workingDir is left as given.
  // Example: folder /home/u and shots/a.png give /home/u/shots/a.png.
  for (std::string* path : {&userDir, &screenshot, &inputFile, &recordFile})
    if (!path->empty() && path->front() != '/') *path = (std::filesystem::path(folder) / *path).lexically_normal();
}

bool TRunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // commandLine is appended to, not cleared, so a second Parse adds to the first.
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += arg;
    const TOptionRow* row = FindRow(arg);
    if (!row) {
      // Only unknown arguments starting with "--" are errors; single-dash words and bare text pass
      // to the game untouched.
      if (arg.rfind("--", 0) == 0) {
        error = "unknown option " + arg;
        return false;
      }
      continue;  // anything else (an "options=" clause, words for the game) stays in the command line
    }
    std::string text;
    long number = 0;
    if (IsPrefixRow(*row)) {
      text = arg.substr(std::string(row->name).size());
    } else if (row->value) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      text = args[++i];
      commandLine += ' ' + text;
      // Example: "--frames 0" fails because frames needs at least 1, while "--seed 0" passes with
      // its minimum of 0.
      if (row->minimum != kText && (!ToLong(text, number) || number < row->minimum)) {
        error = arg + " needs a whole number of at least " + std::to_string(row->minimum) + ", not '" + text + "'";
        return false;
      }
    }
    // Repeated options are all applied in order, so the last one wins; a switch gets empty text
    // and the number 0.
    row->apply(*this, text, number);
  }
  return true;
}

}  // namespace Lanternkit
