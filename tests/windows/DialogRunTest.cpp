// A headless run of a dialog script driven by scripted input: the press reaches the script, and the
// last frame shows the dialog as its golden picture does (within a small tolerance per channel).
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden picture (check it by eye before committing).
#include <gtest/gtest.h>

#include "engine/platform/PngFile.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TestSupport.h"

namespace {

int RunDialogRunner(const std::string& arguments) {
  return TestSupport::RunCommand(std::string(DIALOG_RUNNER) + " " + arguments + " >/dev/null 2>&1").exitCode;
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
  TestSupport::ExpectMatchesGolden(frame, "tests/windows/golden/dialog.png", "dialog_actual.png", 3);
}
