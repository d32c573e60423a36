// Start-up of the game: from process start to the first drawn frame of the main menu (the run ends
// right after that frame), headless, with a fresh user folder each time; and the peak memory of
// the process. Counters: peak_rss_mb.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string GamePath() {
  const char* dir = std::getenv("SUNREEF_BUILD_DIR");
  return std::string(dir && *dir ? dir : SUNREEF_BUILD_DIR_DEFAULT) + "/sunreef";
}

// Runs the game once; false when it did not exit with 0. `peakKb` gets the child's peak memory.
bool RunGameOnce(const std::string& userDir, long& peakKb) {
  std::vector<std::string> args = {GamePath(), "--headless", "--frames", "1", "--fixed-step", "16",
                                   "--seed", "1", "--multiple", "--user-dir", userDir};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The log mirror of a headless run goes nowhere.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "sunreef-startup-bench";
  long peakKb = 0, worstPeakKb = 0;
  int run = 0;
  for (auto _ : state) {
    std::string userDir = (root / std::to_string(run++)).string();
    std::filesystem::remove_all(userDir);
    if (!RunGameOnce(userDir, peakKb)) {
      state.SkipWithError("the game did not start and exit cleanly");
      break;
    }
    worstPeakKb = std::max(worstPeakKb, peakKb);
  }
  std::filesystem::remove_all(root);
  state.counters["peak_rss_mb"] = static_cast<double>(worstPeakKb) / 1024.0;
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
