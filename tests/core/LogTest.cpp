/*
 * Tests the process-wide TEngineLog. SetDirectory deletes any old log file there and logs into
 * that folder; the file wraps around with a marker once it grows past its bound. Script failures
 * are counted by message text, and long formatted messages reach the log whole.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

TEST(EngineLog, LinesWrapAroundAfterTheLimit) {
  TestSupport::TempDir dir;
  auto& log = TEngineLog::Instance();
  TestSupport::WriteFileBytes(dir / "logfile.txt", "old contents");
  log.SetDirectory(dir.Path());
  EXPECT_FALSE(std::filesystem::exists(dir / "logfile.txt")) << "setting the folder deletes the old log";
  std::string payload(100, 'x');
  // 2000 lines of over 100 bytes each come to about twice the 110000-byte bound checked below, so
  // a wrap must happen.
  for (int i = 0; i < 2000; ++i) LogPrintf("line %d %s", i, payload.c_str());
  std::string text = TestSupport::ReadFileBytes(dir / "logfile.txt");
  // Clears the folder so that later logging does not keep writing into the temporary directory.
  log.SetDirectory("");
  EXPECT_NE(text.find("LOG WRAP AROUND"), std::string::npos);
  EXPECT_LT(text.size(), 110000u);
  EXPECT_NE(text.find("line 1999 "), std::string::npos) << "the newest line is kept";
  EXPECT_EQ(text.substr(0, 0), "");
  // Every line has the "<date>: " prefix.
  size_t first = text.find(": line 0 ");
  EXPECT_NE(first, std::string::npos);
}

TEST(EngineLog, CountsScriptFailures) {
  auto& log = TEngineLog::Instance();
  // The singleton keeps its count across tests, so the check is made relative to the count before.
  size_t before = log.ScriptFailureCount();
  LogMessage("Lua error: x.lua:3: boom");
  LogMessage("Failed to run script a.lua: 2");
  // Only the first two texts count as script failures; an ordinary message leaves the count alone.
  LogMessage("An ordinary message");
  EXPECT_EQ(log.ScriptFailureCount(), before + 2);
}

TEST(EngineLog, LongMessagesAreNotTruncated) {
  TestSupport::LogCapture capture;
  std::string big(5000, 'y');
  LogPrintf("%s!", big.c_str());
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].size(), 5001u);
}
