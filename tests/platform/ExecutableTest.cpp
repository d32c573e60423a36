// The game executable's automation options, run as a child process.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/platform/PngFile.h"
#include "tests/support/TestSupport.h"

namespace {

// The command runs through the shell with all output discarded, and only the exit status comes
// back. Arguments must therefore be quoted for the shell, as the options string further down is.
int RunGame(const std::string& arguments) {
  return TestSupport::RunCommand(std::string(SUNREEF_EXECUTABLE) + " " + arguments + " >/dev/null 2>&1").exitCode;
}

}  // namespace

TEST(Executable, HeadlessFramesScreenshotAndLog) {
  TestSupport::TempDir dir;
  auto start = std::chrono::steady_clock::now();
  // A fixed 16 ms step and a seed make the 120 frames repeatable. The screenshot must be 800 by
  // 600, and the measured wall time is recorded as a test property.
  int status = RunGame("--headless --frames 120 --fixed-step 16 --seed 1 --user-dir " + dir.Path() + " --screenshot " +
                       (dir / "out.png"));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(status, 0);
  Lanternkit::TRgbaImage image;
  ASSERT_TRUE(Lanternkit::ReadPngFile(dir / "out.png", image));
  EXPECT_EQ(image.width, 800);
  EXPECT_EQ(image.height, 600);
  std::string log = TestSupport::ReadFileBytes(dir / "logfile.txt");
  EXPECT_NE(log.find("Sunreef, version "), std::string::npos) << log;
  RecordProperty("seconds_for_120_frames", std::to_string(seconds));
}

TEST(Executable, BadOptionsExitWithStatus2) {
  TestSupport::TempDir dir;
  // A bad value, an unknown option and an input script with an unknown command all exit with
  // status 2, while --help exits with 0.
  EXPECT_EQ(RunGame("--frames zero --user-dir " + dir.Path()), 2);
  EXPECT_EQ(RunGame("--no-such-option"), 2);
  TestSupport::WriteFileBytes(dir / "input.txt", "5 jump\n");
  EXPECT_EQ(RunGame("--headless --frames 5 --input " + (dir / "input.txt") + " --user-dir " + dir.Path()), 2);
  EXPECT_EQ(RunGame("--help"), 0);
}

TEST(Executable, ProtectedSettingsCannotComeFromTheCommandLine) {
  TestSupport::TempDir dir;
  // The single quotes keep the shell from treating '&' as a command separator.
  int status = RunGame("--headless --frames 2 --fixed-step 16 --user-dir " + dir.Path() +
                       " 'options=publisher=../../escape&encryptionkey=secret123456'");
  EXPECT_EQ(status, 0);
  std::string log = TestSupport::ReadFileBytes(dir / "logfile.txt");
  EXPECT_NE(log.find("'publisher' cannot be changed"), std::string::npos);
  // The refused value must never appear in the log, and no folder may be created outside the user
  // folder.
  EXPECT_EQ(log.find("secret123456"), std::string::npos) << "the refused value is never logged";
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/../../escape"));
}
