// A headless run of a dialog script driven by scripted input: the press reaches the script, and the
// last frame shows the dialog as its golden picture does (within a small tolerance per channel).
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden picture (check it by eye before committing).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "engine/platform/PngFile.h"
#include "tests/support/TestSupport.h"

namespace {

int RunDialogRunner(const std::string& arguments) {
  std::string command = std::string(DIALOG_RUNNER) + " " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DialogRun, ScriptedClickReachesTheScriptAndTheFrameShowsTheDialog) {
  TestSupport::TempDir dir;
  std::string input = TestSupport::SourcePath("tests/windows/fixtures/showcase-input.txt");
  int status = RunDialogRunner("--headless --frames 40 --fixed-step 16 --seed 1 --strict --user-dir " + dir.Path() +
                   " --screenshot " + (dir / "dialog.png") + " --input " + input);
  ASSERT_EQ(status, 0);
  std::string log = TestSupport::ReadFileBytes(dir / "logfile.txt");
  EXPECT_NE(log.find("Report: button hello"), std::string::npos) << log;
  if (log.find("opengles2") == std::string::npos) GTEST_SKIP() << "the golden picture is made with GL";

  Lanternkit::TRgbaImage frame;
  ASSERT_TRUE(Lanternkit::ReadPngFile(dir / "dialog.png", frame));
  std::string goldenPath = TestSupport::SourcePath("tests/windows/golden/dialog.png");
  const char* update = std::getenv("SUNREEF_UPDATE_GOLDEN");
  if (update && *update == '1') {
    ASSERT_TRUE(Lanternkit::WritePngFile(goldenPath, frame));
    GTEST_SKIP() << "golden picture written to " << goldenPath;
  }
  Lanternkit::TRgbaImage golden;
  ASSERT_TRUE(Lanternkit::ReadPngFile(goldenPath, golden)) << goldenPath;
  Lanternkit::TImageDifference difference = Lanternkit::CompareImages(frame, golden, 3);
  EXPECT_FALSE(difference.sizeMismatch);
  EXPECT_EQ(difference.pixelsOverTolerance, 0) << "largest channel difference " << difference.maxChannelDelta;
  if (difference.pixelsOverTolerance) {
    const char* build = std::getenv("SUNREEF_BUILD_DIR");
    Lanternkit::WritePngFile(std::string(build && *build ? build : ".") + "/dialog_actual.png", frame);
  }
}
