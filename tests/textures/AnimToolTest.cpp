// The "anim" tool end to end: a sheet packed from picture files loads as an animated texture,
// repeated runs give identical files, and convert/info work on the result.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/ImageEncoder.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/TextureTestBase.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

std::string Tool() { return TestSupport::BuildPath("sunreef-tool"); }

// Exit status and standard output of the tool.
int RunTool(const std::string& arguments, std::string* output = nullptr) {
  TestSupport::CommandResult run = TestSupport::RunCommand(Tool() + " " + arguments + " 2>/dev/null");
  if (output) *output = run.output;
  return run.exitCode;
}

}  // namespace

class AnimTool : public TextureTestBase {
 protected:
  void SetUp() override {
    TextureTestBase::SetUp();
    if (!std::filesystem::exists(Tool())) GTEST_SKIP() << "sunreef-tool is not built";
    for (int i = 0; i < 4; ++i) {
      TDecodedImage frame = Pattern(24 + 4 * i, 32, true);
      frame.pixels[0] = 0xff000000u | static_cast<uint32_t>(i);
      std::string png;
      ASSERT_TRUE(EncodePngImage(frame, true, png));
      std::string path = dir_ / ("frames/step_" + std::to_string(i) + ".png");
      TestSupport::WriteFileBytes(path, png);
      frames_ += " " + path;
    }
    std::filesystem::create_directories(dir_ / "assets/chars");
    std::filesystem::create_directories(dir_ / "again");
  }
  std::string frames_;
};

TEST_F(AnimTool, SheetLoadsAsAnAnimation) {
  std::string out;
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "assets/chars/walk") + frames_ + " --reg 12,30", &out), 0);
  EXPECT_NE(out.find("4 frames"), std::string::npos) << out;
  TFileIndex::Instance().Insert("chars/walk.xml", dir_ / "assets/chars/walk.xml");
  TFileIndex::Instance().Insert("chars/walk.png", dir_ / "assets/chars/walk.png");
  auto walk = TAnimatedTexture::Get("chars/walk");
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->GetFrameCount(), 4);
  EXPECT_EQ(walk->Frame(3)->name, "step_3");
  EXPECT_EQ(walk->Frame(3)->w, 36);
  EXPECT_EQ(walk->GetFrameBounds(2), (TEdgeRect{-12, -30, 20, 2}));

  // The same input gives the same bytes.
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "again/walk") + frames_ + " --reg 12,30"), 0);
  for (const char* ext : {".png", ".xml"})
    EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / (std::string("assets/chars/walk") + ext)),
              TestSupport::ReadFileBytes(dir_ / (std::string("again/walk") + ext)))
        << ext;
}

TEST_F(AnimTool, ConvertAndInfo) {
  std::string script = dir_ / "walk.lua";
  TestSupport::WriteFileBytes(script, "function DoAnim()\n  frames{4,3,2,1};\nend\n");
  std::string base = dir_ / "walk";
  ASSERT_EQ(RunTool("anim sheet " + base + ".xml" + frames_ + " --script " + script), 0) << "the .xml is dropped";
  ASSERT_EQ(RunTool("anim convert " + base + ".xml " + base + ".anm"), 0);
  ASSERT_EQ(RunTool("anim convert " + base + ".anm " + base + "2.xml"), 0);
  EXPECT_EQ(TestSupport::ReadFileBytes(base + ".xml"), TestSupport::ReadFileBytes(base + "2.xml"));
  std::string info;
  ASSERT_EQ(RunTool("anim info " + base + ".anm", &info), 0);
  EXPECT_NE(info.find("4 frames"), std::string::npos) << info;
  EXPECT_NE(info.find("frames{4,3,2,1}"), std::string::npos) << info;
  EXPECT_NE(info.find("step_2"), std::string::npos) << info;
}

TEST_F(AnimTool, BadInputFailsCleanly) {
  std::string broken = dir_ / "frames/broken.png";
  TestSupport::WriteFileBytes(broken, "\x89PNG\r\n\x1a\nnope");
  struct Case {
    std::string arguments;
    int status;
  } cases[] = {
      {"anim", 2},
      {"anim sheet " + (dir_ / "x"), 2},
      {"anim sheet " + (dir_ / "x") + frames_ + " --reg 12", 2},
      {"anim sheet " + (dir_ / "x") + frames_ + " --reg a,b", 2},
      {"anim sheet " + (dir_ / "x") + frames_ + " --wat", 2},
      {"anim sheet " + (dir_ / "x") + " " + broken, 1},
      {"anim sheet " + (dir_ / "x") + " " + (dir_ / "missing.png"), 1},
      {"anim convert a.txt b.xml", 2},
      {"anim convert " + broken + ".xml " + (dir_ / "y.anm"), 1},
      {"anim info " + broken, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunTool(c.arguments), c.status) << c.arguments;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.xml"));
}
