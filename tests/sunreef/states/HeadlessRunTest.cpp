// The game itself, headless, driven by the input files of tests/screens/input: a player's first
// journey and the return the next day, every screen visited once with a clean log (no missing
// picture, sound, font, label or script, no script error), and a damaged preferences file.
// SUNREEF_UPDATE_GOLDEN=1 rewrites the golden picture of the welcome ribbon (look at it first).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/PngFile.h"
#include "tests/support/TestSupport.h"

namespace {

struct GameRun {
  int status = -1;
  std::string log;
  std::string output;
};

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// One run of the game on `userDir`; `input` is a file of tests/screens/input (or empty).
GameRun RunGame(const std::string& userDir, int frames, const std::string& input, const std::string& screenshot = "") {
  std::string command = std::string(SUNREEF_GAME) + " --headless --strict --fixed-step 16 --seed 1 --frames " +
                        std::to_string(frames) + " --user-dir " + Quote(userDir);
  if (!input.empty()) command += " --input " + Quote(TestSupport::SourcePath("tests/sunreef/states/input/" + input));
  if (!screenshot.empty()) command += " --screenshot " + Quote(screenshot);
  command += " >" + Quote(userDir + "/output.txt") + " 2>&1";
  GameRun run;
  int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.log = TestSupport::ReadFileBytes(userDir + "/logfile.txt");
  run.output = TestSupport::ReadFileBytes(userDir + "/output.txt");
  return run;
}

// The log lines that tell of something the screens asked for and did not get.
std::vector<std::string> ProblemLines(const std::string& log) {
  static const char* const kSigns[] = {"Texture not loaded", "could not be loaded", "No valid sound file",
                                       "OGG file could not be opened", "not found; using", "Missing string",
                                       "Particle effect not loaded", "Lua error", "unknown display type",
                                       "returned no table", "Screenshot: cannot"};
  std::vector<std::string> problems;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    std::string line = log.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const char* sign : kSigns)
      if (line.find(sign) != std::string::npos) problems.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return problems;
}

std::string ProfileLine(const std::string& log) {
  size_t at = log.find("Player profile: ");
  return at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at);
}

std::string PrefsDump(const std::string& userDir) {
  std::string out = userDir + "/prefs.txt";
  std::system((std::string(SUNREEF_TOOL) + " prefs dump " + Quote(userDir + "/prefs.dat") + " >" + Quote(out) +
               " 2>&1")
                  .c_str());
  return TestSupport::ReadFileBytes(out);
}

Lanternkit::TRgbaImage Crop(const Lanternkit::TRgbaImage& image, int x, int y, int w, int h) {
  Lanternkit::TRgbaImage out;
  if (x < 0 || y < 0 || x + w > image.width || y + h > image.height) return out;
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::copy_n(image.Row(y + row) + x * 4, w * 4, out.Row(row));
  return out;
}

// The welcome ribbon of the main menu: the same as its golden picture within 3 per channel.
void ExpectWelcomeRibbonLikeGolden(const std::string& screenshot, const std::string& golden) {
  Lanternkit::TRgbaImage frame;
  ASSERT_TRUE(Lanternkit::ReadPngFile(screenshot, frame)) << screenshot;
  Lanternkit::TRgbaImage ribbon = Crop(frame, 232, 200, 336, 52);
  ASSERT_FALSE(ribbon.Empty());
  std::string goldenPath = TestSupport::SourcePath("tests/sunreef/states/golden/" + golden);
  const char* update = std::getenv("SUNREEF_UPDATE_GOLDEN");
  if (update && *update == '1') {
    ASSERT_TRUE(Lanternkit::WritePngFile(goldenPath, ribbon));
    GTEST_SKIP() << "golden picture written to " << goldenPath;
  }
  Lanternkit::TRgbaImage expected;
  ASSERT_TRUE(Lanternkit::ReadPngFile(goldenPath, expected)) << goldenPath;
  Lanternkit::TImageDifference difference = Lanternkit::CompareImages(ribbon, expected, 3);
  EXPECT_FALSE(difference.sizeMismatch);
  EXPECT_EQ(difference.pixelsOverTolerance, 0) << "largest channel difference " << difference.maxChannelDelta;
  if (difference.pixelsOverTolerance) {
    const char* build = std::getenv("SUNREEF_BUILD_DIR");
    Lanternkit::WritePngFile(std::string(build && *build ? build : ".") + "/actual_" + golden, ribbon);
  }
}

bool RendersWithGl(const std::string& log) { return log.find("opengles2") != std::string::npos; }

}  // namespace

TEST(HeadlessRun, AnnCreatedOptionsChangedQuitThenGreetedWithHerVolumeKept) {
  TestSupport::TempDir dir;
  // The first start: the name, the options, Quit and Yes. A run that quits never reaches its last
  // frame, so it leaves no screenshot.
  GameRun first = RunGame(dir.Path(), 900, "journey.txt", dir / "never.png");
  ASSERT_EQ(first.status, 0) << first.output << first.log;
  EXPECT_EQ(ProblemLines(first.log), std::vector<std::string>{});
  EXPECT_EQ(ProfileLine(first.log), "Player profile: user -1 of 0, effects volume 0.750, music volume 0.750");
  EXPECT_FALSE(TestSupport::ReadFileBytes(dir / "never.png").size()) << "the game did not quit through Yes";
  std::string prefs = PrefsDump(dir.Path());
  EXPECT_NE(prefs.find("name = \"Ann\""), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("musiclevel = \"296\""), std::string::npos) << prefs;

  // The next day: Ann is the current player, her music volume is kept, and the menu greets her.
  GameRun second = RunGame(dir.Path(), 60, "", dir / "menu.png");
  ASSERT_EQ(second.status, 0) << second.output << second.log;
  EXPECT_EQ(ProblemLines(second.log), std::vector<std::string>{});
  EXPECT_EQ(ProfileLine(second.log), "Player profile: user 0 of 1, effects volume 0.750, music volume 0.296");
  if (!RendersWithGl(second.log)) GTEST_SKIP() << "the golden picture is made with GL";
  ExpectWelcomeRibbonLikeGolden(dir / "menu.png", "welcome-ann.png");
}

TEST(HeadlessRun, DamagedPreferencesAreToldAboutBeforeTheNameIsAsked) {
  TestSupport::TempDir dir;
  std::string garbage;
  for (int i = 0; i < 20; ++i) garbage += "this is not a preferences file ";
  TestSupport::WriteFileBytes(dir / "prefs.dat", garbage);
  GameRun run = RunGame(dir.Path(), 110, "damaged.txt");
  ASSERT_EQ(run.status, 0) << run.output << run.log;
  EXPECT_NE(run.log.find("is damaged"), std::string::npos) << run.log;
  EXPECT_EQ(ProblemLines(run.log), std::vector<std::string>{});
  // "Ann" was typed while the message was on top and went nowhere; the name dialog below got "Bea".
  std::string prefs = PrefsDump(dir.Path());
  EXPECT_NE(prefs.find("name = \"Bea\""), std::string::npos) << prefs;
  EXPECT_EQ(prefs.find("Ann"), std::string::npos) << prefs;
}

// Every screen once: the run ends normally and asks for nothing that is missing.
TEST(HeadlessRun, EveryScreenShowsWithACleanLog) {
  struct Visit {
    const char* input;
    int frames;
  };
  const Visit visits[] = {{"menu.txt", 130},         {"players.txt", 270},  {"playername.txt", 160},
                          {"deleteplayer.txt", 210}, {"options.txt", 122},  {"credits.txt", 190},
                          {"quit.txt", 125},         {"map.txt", 200},      {"comic.txt", 150},
                          {"areastyle.txt", 190},    {"areadialog.txt", 220}, {"deletelast.txt", 230}};
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.input);
    TestSupport::TempDir dir;
    GameRun run = RunGame(dir.Path(), visit.frames, visit.input);
    EXPECT_EQ(run.status, 0) << run.output << run.log;
    EXPECT_EQ(ProblemLines(run.log), std::vector<std::string>{});
  }
}
