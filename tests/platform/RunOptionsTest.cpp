#include <gtest/gtest.h>

#include "engine/platform/RunOptions.h"

using Lanternkit::TRunOptions;

TEST(RunOptions, ParsesAutomationOptions) {
  TRunOptions o;
  std::string error;
  ASSERT_TRUE(o.Parse({"--headless", "--frames", "120", "--fixed-step", "16", "--seed", "7", "--user-dir", "/tmp/u",
                       "--screenshot", "s.png", "--input", "in.txt", "--strict", "-wd=\"/x y\"", "options=fps=1&a=2"},
                      error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.fixedStepMs, 16);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.userDir, "/tmp/u");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_TRUE(o.strict);
  EXPECT_EQ(o.workingDir, "/x y");
  EXPECT_NE(o.commandLine.find("options=fps=1&a=2"), std::string::npos);
}

TEST(RunOptions, RejectsMalformedValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "0"}, {"--frames", "ten"}, {"--fixed-step", "-5"}, {"--seed", "x"}, {"--bogus"}};
  for (const auto& args : bad) {
    TRunOptions o;
    std::string error;
    EXPECT_FALSE(o.Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}
