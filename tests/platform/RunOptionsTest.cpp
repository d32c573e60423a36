/*
 * Feeds argument lists to TRunOptions::Parse, which returns false and fills an error string on
 * failure, and then checks the parsed fields. One test walks the text of Usage() and parses each
 * option listed there, so the help and the parser cannot drift apart. MakePathsAbsolute runs after
 * Parse and rebases relative automation paths onto a starting folder.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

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
  // The quotes around the -wd= value are removed, and the options= argument is kept in
  // commandLine.
  EXPECT_EQ(o.workingDir, "/x y");
  EXPECT_NE(o.commandLine.find("options=fps=1&a=2"), std::string::npos);
}

TEST(RunOptions, RejectsMalformedValues) {
  // Each list must fail with a message: a missing value, zero frames, a non-number, a negative
  // step, a bad seed and an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "0"}, {"--frames", "ten"}, {"--fixed-step", "-5"}, {"--seed", "x"}, {"--bogus"}};
  for (const auto& args : bad) {
    TRunOptions o;
    std::string error;
    EXPECT_FALSE(o.Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(RunOptions, EveryOptionOfTheHelpIsAccepted) {
  // Each option line of the help ("  --frames N   ...") parses with a value of 1 where it takes one.
  std::string usage = TRunOptions::Usage();
  size_t count = 0;
  for (size_t at = usage.find("\n  -"); at != std::string::npos; at = usage.find("\n  -", at + 1)) {
    // The option line starts 3 characters after the match, past the newline and two spaces, and
    // runs to the next newline. The option name ends at a space, a comma or '='.
    std::string line = usage.substr(at + 3, usage.find('\n', at + 1) - at - 3);
    std::string option = line.substr(0, line.find_first_of(" ,="));
    bool prefix = line.size() > option.size() && line[option.size()] == '=';
    // For example, "--frames N ..." has a space and then the capital N after the name, so it is
    // parsed as {"--frames", "1"}. A name followed by '=' is instead given "=x".
    bool takesValue = !prefix && line.size() > option.size() + 1 && line[option.size()] == ' ' &&
                      std::isupper(static_cast<unsigned char>(line[option.size() + 1]));
    std::vector<std::string> args = {prefix ? option + "=x" : option};
    if (takesValue) args.push_back("1");
    TRunOptions o;
    std::string error;
    EXPECT_TRUE(o.Parse(args, error)) << line << ": " << error;
    ++count;
  }
  // Requiring at least 12 lines makes a change in the help's layout fail here, rather than pass
  // after checking nothing.
  EXPECT_GE(count, 12u) << usage;
  EXPECT_NE(usage.find("options=KEY=VALUE"), std::string::npos);
}

TEST(RunOptions, VersionAndHelp) {
  TRunOptions o;
  std::string error;
  ASSERT_TRUE(o.Parse({"--version", "-h"}, error)) << error;
  EXPECT_TRUE(o.version);
  EXPECT_TRUE(o.help);
}

TEST(RunOptions, RelativePathsFollowTheStartingFolder) {
  TRunOptions o;
  std::string error;
  ASSERT_TRUE(o.Parse({"--user-dir", "u", "--screenshot", "../s.png", "--input", "/abs/in.txt", "-wd=w"}, error));
  o.MakePathsAbsolute("/home/player/here");
  EXPECT_EQ(o.userDir, "/home/player/here/u");
  EXPECT_EQ(o.screenshot, "/home/player/s.png");
  EXPECT_EQ(o.inputFile, "/abs/in.txt");
  // -wd= is left relative, unlike the other paths.
  EXPECT_EQ(o.workingDir, "w") << "-wd= is the engine's own and keeps its meaning";
}
