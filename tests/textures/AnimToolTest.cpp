// The "anim" tool end to end: a sheet packed from picture files loads as an animated texture,
// repeated runs give identical files, and convert/info work on the result.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/AnimationXml.h"
#include "engine/textures/ImageEncoder.h"
#include "engine/textures/TextureSize.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/TextureTestBase.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

std::string Tool() { return TestSupport::BuildPath("sunreef-tool"); }

// Exit status and standard output of the tool.
int RunTool(const std::string& arguments, std::string* output = nullptr) {
  // The command runs through a shell with standard error sent to /dev/null, so the captured output
  // holds only what the tool prints on standard output; arguments are joined after a single space.
  TestSupport::CommandResult run = TestSupport::RunCommand(Tool() + " " + arguments + " 2>/dev/null");
  // The output is optional, so tests that only check the exit status pass nothing and the text is
  // dropped.
  if (output) *output = run.output;
  return run.exitCode;
}

}  // namespace

class AnimTool : public TextureTestBase {
 protected:
  // Writes four PNG frames into frames/ and collects their paths in frames_, then creates the
  // folders the tests write sheets into, because the tool is only given file paths to write.
  void SetUp() override {
    TextureTestBase::SetUp();
    // GTEST_SKIP in SetUp also skips the test body, so every test here is skipped rather than
    // failed when the tool binary is absent.
    if (!std::filesystem::exists(Tool())) GTEST_SKIP() << "sunreef-tool is not built";
    for (int i = 0; i < 4; ++i) {
      // Frame i is (24 + 4i) x 32, so the widths are 24, 28, 32 and 36; the last one is the 36
      // that SheetLoadsAsAnAnimation checks for frame 3.
      TDecodedImage frame = Pattern(24 + 4 * i, 32, true);
      // Sets the top-left pixel to opaque with a low byte equal to i, so that pixel differs from
      // frame to frame.
      frame.pixels[0] = 0xff000000u | static_cast<uint32_t>(i);
      std::string png;
      ASSERT_TRUE(EncodePngImage(frame, true, png));
      // Files are named step_0 to step_3; the tests expect the frame names taken from these stems,
      // such as "step_3".
      std::string path = dir_ / ("frames/step_" + std::to_string(i) + ".png");
      TestSupport::WriteFileBytes(path, png);
      // Each path is prefixed with a space, so frames_ can be appended straight after another
      // argument.
      frames_ += " " + path;
    }
    std::filesystem::create_directories(dir_ / "assets/chars");
    std::filesystem::create_directories(dir_ / "again");
  }
  std::string frames_;
};

TEST_F(AnimTool, SheetLoadsAsAnAnimation) {
  std::string out;
  // "anim sheet <base>" writes base.png and base.xml, the two files registered in the index below.
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "assets/chars/walk") + frames_ + " --reg 12,30", &out), 0);
  EXPECT_NE(out.find("4 frames"), std::string::npos) << out;
  // Registering both files under index names lets TAnimatedTexture::Get resolve "chars/walk" to
  // the tool's output.
  TFileIndex::Instance().Insert("chars/walk.xml", dir_ / "assets/chars/walk.xml");
  TFileIndex::Instance().Insert("chars/walk.png", dir_ / "assets/chars/walk.png");
  auto walk = TAnimatedTexture::Get("chars/walk");
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->GetFrameCount(), 4);
  EXPECT_EQ(walk->Frame(3)->name, "step_3");
  EXPECT_EQ(walk->Frame(3)->w, 36);
  // Frame 2 is 32 x 32 and the registration point is (12, 30), so the bounds are 0 - 12 = -12, 0 -
  // 30 = -30, 32 - 12 = 20 and 32 - 30 = 2.
  EXPECT_EQ(walk->GetFrameBounds(2), (TEdgeRect{-12, -30, 20, 2}));

  // The same input gives the same bytes.
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "again/walk") + frames_ + " --reg 12,30"), 0);
  // Both output files must match byte for byte; a difference in either the packed picture or the
  // XML fails the loop.
  for (const char* ext : {".png", ".xml"})
    EXPECT_EQ(TestSupport::ReadFileBytes(dir_ / (std::string("assets/chars/walk") + ext)),
              TestSupport::ReadFileBytes(dir_ / (std::string("again/walk") + ext)))
        << ext;
}

TEST_F(AnimTool, ConvertAndInfo) {
  std::string script = dir_ / "walk.lua";
  // The script sets frames{4,3,2,1}; info must later print it back from the binary file.
  TestSupport::WriteFileBytes(script, "function DoAnim()\n  frames{4,3,2,1};\nend\n");
  std::string base = dir_ / "walk";
  // The output base is given with ".xml", and the convert step reads base + ".xml", so the tool
  // writes walk.xml rather than walk.xml.xml.
  ASSERT_EQ(RunTool("anim sheet " + base + ".xml" + frames_ + " --script " + script), 0) << "the .xml is dropped";
  // XML to binary and back to XML must reproduce the first XML byte for byte, as checked two lines
  // on.
  ASSERT_EQ(RunTool("anim convert " + base + ".xml " + base + ".anm"), 0);
  ASSERT_EQ(RunTool("anim convert " + base + ".anm " + base + "2.xml"), 0);
  EXPECT_EQ(TestSupport::ReadFileBytes(base + ".xml"), TestSupport::ReadFileBytes(base + "2.xml"));
  std::string info;
  ASSERT_EQ(RunTool("anim info " + base + ".anm", &info), 0);
  EXPECT_NE(info.find("4 frames"), std::string::npos) << info;
  EXPECT_NE(info.find("frames{4,3,2,1}"), std::string::npos) << info;
  EXPECT_NE(info.find("step_2"), std::string::npos) << info;
}

// The cases show status 2 for wrong or missing arguments and options, and status 1 for input files
// that are missing or cannot be decoded.
TEST_F(AnimTool, BadInputFailsCleanly) {
  std::string broken = dir_ / "frames/broken.png";
  // A valid PNG signature followed by junk: the file looks like a PNG but cannot be decoded.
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
  // Each case is checked separately and tagged with its arguments, so one failure does not hide
  // the others.
  for (const auto& c : cases) EXPECT_EQ(RunTool(c.arguments), c.status) << c.arguments;
  // None of the failing runs into base x leaves a sheet or XML behind.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.png"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.xml"));
}

namespace {

// A w x h transparent picture with an opaque w2 x h2 block whose top-left corner is at (x, y).
std::string BlockPicture(int w, int h, int x, int y, int w2, int h2, uint32_t argb) {
  // A solid colour of 0 gives all-zero, fully transparent pixels; hasAlpha is then set so the
  // alpha is kept when encoding.
  TDecodedImage image = Solid(w, h, 0);
  image.hasAlpha = true;
  // There is no bounds check, so callers must keep x + w2 <= w and y + h2 <= h.
  for (int yy = y; yy < y + h2; ++yy)
    for (int xx = x; xx < x + w2; ++xx) image.pixels[static_cast<size_t>(yy) * w + xx] = argb;
  return EncodePng(image, true);
}

}  // namespace

TEST_F(AnimTool, TrimKeepsEachFrameRegisteredAndCarriesAnchors) {
  // Two frames show the same block at different places of their canvas (they share one picture
  // after trimming, with different registration points); the third has its own point and an anchor.
  const std::string a = dir_ / "frames/walk_a.png", b = dir_ / "frames/walk_b.png", c = dir_ / "frames/tray_c.png";
  // Frames a and b hold the same 8 x 12 block, at (10, 20) and at (14, 18); c holds a 20 x 10
  // block at (5, 6).
  TestSupport::WriteFileBytes(a, BlockPicture(40, 50, 10, 20, 8, 12, 0xff336699u));
  TestSupport::WriteFileBytes(b, BlockPicture(40, 50, 14, 18, 8, 12, 0xff336699u));
  TestSupport::WriteFileBytes(c, BlockPicture(60, 60, 5, 6, 20, 10, 0xffcc3300u));
  const std::string info = dir_ / "frames.txt";
  // The line for tray_c gives its own registration point 30,55 and two anchors; a and b have no
  // line and fall back to --reg 20,45.
  TestSupport::WriteFileBytes(info, "# name reg anchors\ntray_c 30,55 tray=-20,-40 hand=3,-4\n");
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "assets/chars/staff") + " " + a + " " + b + " " + c +
                    " --reg 20,45 --trim --layout skyline --frame-info " + info),
            0);
  TFileIndex::Instance().Insert("chars/staff.xml", dir_ / "assets/chars/staff.xml");
  TFileIndex::Instance().Insert("chars/staff.png", dir_ / "assets/chars/staff.png");
  auto sheet = TAnimatedTexture::Get("chars/staff");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->GetFrameCount(), 3);
  // Bounds relative to the registration point are what they were before trimming.
  EXPECT_EQ(sheet->GetFrameBounds(0), (TEdgeRect{10 - 20, 20 - 45, 18 - 20, 32 - 45}));
  EXPECT_EQ(sheet->GetFrameBounds(1), (TEdgeRect{14 - 20, 18 - 45, 22 - 20, 30 - 45}));
  // Frame c's block spans 5..25 by 6..16 and uses its own point (30, 55), giving -25, -49, -5 and
  // -39.
  EXPECT_EQ(sheet->GetFrameBounds(2), (TEdgeRect{5 - 30, 6 - 55, 25 - 30, 16 - 55}));
  EXPECT_EQ(sheet->GetFrameRect(0), sheet->GetFrameRect(1)) << "identical trimmed pictures share a place";
  bool found = false;
  // The anchor comes back as written in the frame-info file, and found reports that it exists.
  EXPECT_EQ(sheet->GetAnchor(2, "tray", &found), (TPoint{-20, -40}));
  EXPECT_TRUE(found);
  EXPECT_EQ(sheet->GetAnchor(2, "hand"), (TPoint{3, -4}));
  // Frame 0 has no anchors, so found is cleared.
  sheet->GetAnchor(0, "tray", &found);
  EXPECT_FALSE(found);

  // Bad frame information is refused with the line it is on.
  TestSupport::WriteFileBytes(info, "tray_c 30\n");
  // A registration point with no y is a bad input file, so the status is 1, not 2.
  EXPECT_EQ(RunTool("anim sheet " + (dir_ / "x") + " " + c + " --frame-info " + info), 1);
  // An unknown layout name is a usage error, so the status is 2.
  EXPECT_EQ(RunTool("anim sheet " + (dir_ / "x") + " " + c + " --layout diagonal"), 2);
}

TEST_F(AnimTool, SkylineLayoutKeepsFramesApartInsideTheSheet) {
  // Frames of many sizes: every rectangle lies inside the sheet, none overlaps another (padding
  // included), and the texture is no larger than the shelf layout's.
  std::string frames;
  for (int i = 0; i < 24; ++i) {
    // Widths run from 10 to 59 and heights from 20 to 89; for example, i = 1 gives 10 + 37 = 47 by
    // 20 + 53 = 73.
    int w = 10 + (i * 37) % 50, h = 20 + (i * 53) % 70;
    std::string path = dir_ / ("frames/box_" + std::to_string(i) + ".png");
    // Each box is fully opaque and has its own colour i + 1, so no two pictures are identical and
    // none can share a rectangle.
    TestSupport::WriteFileBytes(path, BlockPicture(w, h, 0, 0, w, h, 0xff000000u | static_cast<uint32_t>(i + 1)));
    frames += " " + path;
  }
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "assets/chars/boxes") + frames + " --layout skyline"), 0);
  // The same frames without --layout give the default layout, which the final check compares
  // against.
  ASSERT_EQ(RunTool("anim sheet " + (dir_ / "again/boxes") + frames), 0);
  TAnimationSequence tight, shelves;
  TString error;
  // Only the XML is parsed, with no Finish, because the test needs just the raw frame rectangles
  // and the sheet size.
  ASSERT_TRUE(ParseAnimationXmlText(TestSupport::ReadFileBytes(dir_ / "assets/chars/boxes.xml"), "boxes", tight, error))
      << error;
  ASSERT_TRUE(ParseAnimationXmlText(TestSupport::ReadFileBytes(dir_ / "again/boxes.xml"), "boxes", shelves, error))
      << error;
  for (size_t i = 0; i < tight.frames.size(); ++i) {
    TEdgeRect r = tight.frames[i].Rect();
    // Every rectangle must lie within 0..width by 0..height of the sheet.
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= tight.width && r.bottom <= tight.height) << i;
    for (size_t k = 0; k < i; ++k) {
      TEdgeRect o = tight.frames[k].Rect();
      // Rectangles must be at least one pixel apart on some side; for example, if r.right is 10,
      // o.left must be 11 or more.
      bool apart = r.right + 1 <= o.left || o.right + 1 <= r.left || r.bottom + 1 <= o.top || o.bottom + 1 <= r.top;
      EXPECT_TRUE(apart) << i << " and " << k;
    }
  }
  // Both sheets are compared by their power-of-two texture areas; int64_t keeps the product from
  // overflowing int.
  EXPECT_LE(int64_t{NextPowerOfTwo(tight.width)} * NextPowerOfTwo(tight.height),
            int64_t{NextPowerOfTwo(shelves.width)} * NextPowerOfTwo(shelves.height));
}

TEST_F(AnimTool, ViewDrawsEveryAnimationOfTheScript) {
  std::filesystem::create_directories(dir_ / "assets/kiv");
  // Copies kiv/kivanimation.lua from the source tree into the temporary assets folder that the
  // view command's sheet sits in.
  std::filesystem::copy_file(TestSupport::SourcePath("assets/kiv/kivanimation.lua"),
                             dir_ / "assets/kiv/kivanimation.lua");
  std::string script = dir_ / "walk.lua";
  // Walk loops forever over four frames, Wave plays frames 4 and 3 once, and DoAnim only calls
  // Walk.
  TestSupport::WriteFileBytes(script,
                              "function Walk()\n  while true do\n    delay(80);\n    frames{1,2,3,4};\n  end\nend\n"
                              "function Wave()\n  delay(120);\n  frames{4,3};\nend\n"
                              "function DoAnim()\n  Walk();\nend\n");
  const std::string base = dir_ / "assets/chars/walk";
  ASSERT_EQ(RunTool("anim sheet " + base + frames_ + " --reg 12,30 --script " + script), 0);
  std::string out;
  ASSERT_EQ(RunTool("anim view " + base + ".xml --out " + (dir_ / "walk_view.png"), &out), 0);
  EXPECT_NE(out.find("2 animations"), std::string::npos) << out;  // DoAnim only calls Walk
  // EXPECT is used rather than ASSERT because gtest's ASSERT macros cannot be used in a lambda
  // that returns a value.
  auto picture = [](const std::string& path) {
    std::string bytes = TestSupport::ReadFileBytes(path), reason;
    TDecodedImage image;
    EXPECT_TRUE(DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, reason)) << reason;
    return image;
  };
  TDecodedImage view = picture(dir_ / "walk_view.png");
  // The widest frame is 36, so four frames side by side need more than 144 pixels.
  EXPECT_GT(view.width, 4 * 36) << "the looping walk shows its four frames in a row";
  ASSERT_EQ(RunTool("anim view " + base + ".xml --out " + (dir_ / "half.png") + " --scale 0.5"), 0);
  // Half scale rounds up; for example, a 301-pixel view gives 151.
  EXPECT_EQ(picture(dir_ / "half.png").width, (view.width + 1) / 2);

  struct Case {
    std::string arguments;
    int status;
  } cases[] = {
      {"anim view " + base + ".xml", 2},
      {"anim view " + base + ".xml --out " + (dir_ / "v.png") + " --scale 9", 2},
      {"anim view " + (dir_ / "missing.xml") + " --out " + (dir_ / "v.png"), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunTool(c.arguments), c.status) << c.arguments;
}
