// The options of the game executable: the automation options used by tests and benchmarks
// (--headless, --frames, --fixed-step, --seed, --user-dir, --screenshot, --input, --strict), --help,
// --version and the engine's own command-line words ("--multiple", "--stringtest", "-wd=", "options=").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Lanternkit {

struct TRunOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  long frames = 0;        // quit after this many drawn frames (0: run until closed)
  int fixedStepMs = 0;    // virtual clock step per frame (0: real time)
  std::optional<unsigned> seed;
  std::string userDir;    // redirects the user and common folders
  std::string screenshot; // PNG of the last frame
  std::string inputFile;  // scripted input
  std::string recordFile; // the run's input, written for --input to replay
  bool noRender = false;  // draw nothing (the memory-only device): as fast as the game runs
  bool strict = false;    // exit status 3 when a script error was logged
  bool multiple = false;  // skip the single-instance lock
  bool stringTest = false;
  std::string workingDir; // "-wd="
  std::string commandLine;  // every argument joined by spaces (the "options=" clause is read from it)

  // False with a message when an argument is malformed or unknown.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  // Makes the relative --user-dir, --screenshot and --input paths absolute against folder (the current
  // directory at start, which the engine leaves for its data folder).
  void MakePathsAbsolute(const std::string& folder);
  static const char* Usage();
  // The program's own options, listed after the engine's by --help.
  static void SetGameUsage(const char* usage);
  static const char* GameUsage();
};

}  // namespace Lanternkit
