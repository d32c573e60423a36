// A headless run of the widget test screen driven by scripted mouse, text and key input: the button
// commands, the field, the slider, the radio group and Enter and Escape reach the screen's script.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "tests/support/TestSupport.h"

namespace {

int RunScreenRunner(const std::string& arguments) {
  std::string command = std::string(SCREEN_RUNNER) + " " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Reports(const std::string& log) {
  std::vector<std::string> reports;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    size_t at = line.find("Report: ");
    if (at != std::string::npos) reports.push_back(line.substr(at + 8));
  }
  return reports;
}

}  // namespace

TEST(WidgetScreenRun, ScriptedInputDrivesEveryWidget) {
  TestSupport::TempDir dir;
  std::string input = TestSupport::SourcePath("tests/kiv/core/widgets/fixtures/options-input.txt");
  int status = RunScreenRunner("--headless --frames 70 --fixed-step 16 --seed 1 --strict --user-dir " + dir.Path() +
                               " --screenshot " + (dir / "options.png") + " --input " + input);
  ASSERT_EQ(status, 0);
  std::string log = TestSupport::ReadFileBytes(dir / "logfile.txt");
  std::vector<std::string> expected = {
      "over", "press", "dragout", "dragover", "click", "out", "over", "press", "dragout", "outside",
      "ok Marina 1.00 easy=false hard=true changes>0=true", "cancel"};
  EXPECT_EQ(Reports(log), expected) << log;
}
