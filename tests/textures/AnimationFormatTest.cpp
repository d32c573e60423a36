// The two animation file formats: inheritance rules, error messages, the default script, binary
// versions, and refusal of damaged binary files.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/textures/AnimationBinary.h"
#include "engine/textures/AnimationXml.h"

using namespace Lanternkit;

namespace {

// The img element carries sequence-level defaults (registration 5, 6 and size 128); frame b sets
// everything frame c can inherit, and the note element sits between frames.
const char kXml[] = R"(<?xml version="1.0"?>
<!-- three frames -->
<sequence name="walker" source="fallback.png">
  <img name="walk.png" mask="walk_mask.png" regx="5" regy="6" w="128" h="64"/>
  <framelist>
    <frame name="a" x="0" y="0" w="40" h="30"/>
    <frame name="b" x="40" y="0" w="40" h="30" regx="10" regy="12" alpha="0.5" xform="2 0 0 2 5 7">
      <anchor name="hand" x="3" y="4"/>
      <anchor name="foot" x="-1" y="29"/>
    </frame>
    <note>ignored</note>
    <frame name="c" x="80" y="0" w="40" h="30"/>
  </framelist>
</sequence>)";

// The error is filled in only when parsing fails, and Finish runs only after a successful parse;
// Finish is where the default script and the largest frame size are filled in.
TAnimationSequence ParseXml(const std::string& text, TString* error = nullptr) {
  TAnimationSequence sequence;
  TString reason;
  // "anim/test.xml" is the name that error messages use when the sequence has no name attribute.
  bool ok = ParseAnimationXmlText(text, "anim/test.xml", sequence, reason);
  if (error) *error = ok ? TString() : reason;
  if (ok) sequence.Finish();
  return sequence;
}

// A negative regY, a fractional transform and an anchor name with quotes, an ampersand and angle
// brackets test that writers keep every value and escape text.
TAnimationSequence Sample() {
  TAnimationSequence s;
  s.name = "sample";
  s.source = "src.png";
  s.image = "sheet.png";
  s.mask = "sheet_m.png";
  s.regX = 3;
  s.regY = -4;
  s.width = 256;
  s.height = 128;
  for (int i = 0; i < 3; ++i) {
    TAnimationFrame f;
    f.name = std::string("f").append(std::to_string(i));
    f.x = i * 50;
    f.w = 50;
    f.h = 40;
    f.regX = 25 + i;
    f.regY = 40;
    f.alpha = i == 1 ? 0.25f : 1.0f;
    if (i == 2) f.xform = {1, 0.5f, -0.5f, 1, 3.25f, -7};
    if (i == 0) f.anchors = {{"hand", 1, 2}, {"head \"top\" & <more>", -3, 4}};
    s.frames.push_back(f);
  }
  s.script = "function DoAnim()\n  frames{3,2,1};\nend\n";
  s.hasScript = true;
  return s;
}

// Copies the four bytes of v in host order; on a little-endian host this is the little-endian
// encoding the name refers to.
std::string Le32(int32_t v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

}  // namespace

TEST(AnimationXml, FramesAndInheritance) {
  TString error;
  TAnimationSequence s = ParseXml(kXml, &error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(s.name, "walker");
  EXPECT_EQ(s.source, "fallback.png");
  EXPECT_EQ(s.image, "walk.png");
  EXPECT_EQ(s.mask, "walk_mask.png");
  EXPECT_EQ(s.regX, 5);
  EXPECT_EQ(s.regY, 6);
  EXPECT_EQ(s.width, 128);
  ASSERT_EQ(s.frames.size(), 3u) << "elements other than frame are ignored";

  const auto& a = s.frames[0];
  EXPECT_EQ(a.regX, 0) << "the first frame without regx gets (0, 0), not the img default";
  EXPECT_EQ(a.regY, 0);
  EXPECT_FALSE(a.HasTransform());
  EXPECT_EQ(a.alpha, 1.0f);

  const auto& b = s.frames[1];
  EXPECT_EQ(b.regX, 10);
  EXPECT_EQ(b.regY, 12);
  EXPECT_FLOAT_EQ(b.alpha, 0.5f);
  EXPECT_EQ(b.xform, (std::array<float, 6>{2, 0, 0, 2, 5, 7}));
  ASSERT_EQ(b.anchors.size(), 2u);
  EXPECT_EQ(b.anchors[1], (TAnimationAnchor{"foot", -1, 29}));

  const auto& c = s.frames[2];
  EXPECT_EQ(c.regX, 10) << "a frame without regx takes the previous frame's point";
  EXPECT_EQ(c.regY, 12);
  EXPECT_EQ(c.xform, b.xform) << "and without xform the previous frame's transform";
  EXPECT_EQ(c.alpha, 1.0f) << "alpha is not inherited";
  // The largest width and height over the three 40 x 30 frames.
  EXPECT_EQ(s.maxFrameWidth, 40);
  EXPECT_EQ(s.maxFrameHeight, 30);
}

TEST(AnimationXml, DefaultScriptListsTheFramesWithoutALeadingComma) {
  TAnimationSequence s = ParseXml(kXml);
  EXPECT_FALSE(s.hasScript);
  // The default script numbers frames from 1 with a delay of 60 and no leading comma.
  EXPECT_EQ(s.script, "function DoAnim()\n    delay(60);\n    frames{1,2,3};\nend\n");
  EXPECT_EQ(DefaultAnimationScript(1), "function DoAnim()\n    delay(60);\n    frames{1};\nend\n");
  // With no frames the frames line is left out entirely.
  EXPECT_EQ(DefaultAnimationScript(0), "function DoAnim()\n    delay(60);\nend\n");
}

TEST(AnimationXml, ScriptFromAttributeOrText) {
  std::string base = "<sequence><img name='x.png'/><framelist><frame w=\"1\" h=\"1\"/></framelist>";
  // The attribute's &#10; entity decodes to a newline.
  EXPECT_EQ(ParseXml(base + "<script luascript=\"a();&#10;b();\"/></sequence>").script, "a();\nb();");
  EXPECT_EQ(ParseXml(base + "<script>frames{2,1};</script></sequence>").script, "frames{2,1};");
  // An empty luascript attribute falls back to the element's text, which is trimmed.
  EXPECT_EQ(ParseXml(base + "<script luascript=\"\">  go();  </script></sequence>").script, "go();");
  TAnimationSequence empty = ParseXml(base + "<script/></sequence>");
  EXPECT_FALSE(empty.hasScript) << "an empty script element plays the frames";
  EXPECT_EQ(empty.script, DefaultAnimationScript(1));
}

TEST(AnimationXml, ErrorMessages) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"<other/>", "Animation anim/test.xml does not contain a sequence node"},
      {"<sequence name=\"hero\"><framelist/></sequence>", "Animation hero does not contain an img node"},
      {"<sequence name=\"hero\"><img name=\"a.png\"/></sequence>", "Animation hero does not contain a framelist node"},
      {"<sequence name=\"hero\"><img/><framelist><anchor/></framelist></sequence>",
       "Animation hero does not contain any frames!"},
      {"<sequence><img/><framelist/></sequence>", "Animation anim/test.xml does not contain any frames!"},
      {"", "Animation anim/test.xml does not contain a sequence node"},
  };
  for (const auto& c : cases) {
    TString error;
    ParseXml(c.text, &error);
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(AnimationXml, WriterRoundTripAndStableText) {
  TAnimationSequence s = Sample();
  TString text = WriteAnimationXml(s);
  // Writing the same sequence twice gives identical text, which the tool's repeat runs rely on.
  EXPECT_EQ(WriteAnimationXml(s), text);
  TAnimationSequence back = ParseXml(text);
  EXPECT_EQ(back.name, s.name);
  EXPECT_EQ(back.source, s.source);
  EXPECT_EQ(back.image, s.image);
  EXPECT_EQ(back.mask, s.mask);
  EXPECT_EQ(back.regX, s.regX);
  EXPECT_EQ(back.regY, s.regY);
  EXPECT_EQ(back.script, s.script);
  EXPECT_EQ(back.frames, s.frames);

  // A frame without a transform after one with a transform must not inherit it.
  s.frames.push_back(s.frames[0]);
  back = ParseXml(WriteAnimationXml(s));
  EXPECT_FALSE(back.frames[3].HasTransform());
}

TEST(AnimationBinary, RoundTripBothVersions) {
  TAnimationSequence s = Sample();
  TAnimationSequence v2;
  TString error;
  std::string bytes = WriteAnimationBinary(s, 2);
  ASSERT_TRUE(ParseAnimationBinary(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), v2, error)) << error;
  EXPECT_EQ(v2.frames, s.frames);
  EXPECT_EQ(v2.script, s.script);
  EXPECT_TRUE(v2.hasScript);
  EXPECT_EQ(v2.image, s.image);
  EXPECT_EQ(v2.mask, s.mask);
  EXPECT_EQ(v2.regY, -4);

  // Version 1 has no per-frame alpha (every frame 1) and four more values after the image size.
  std::string old = WriteAnimationBinary(s, 1);
  // Three frames: version 1 adds four 4-byte values (+16) and drops each frame's 4-byte alpha
  // (-12), making it 4 bytes longer.
  EXPECT_EQ(old.size(), bytes.size() + 16 - 4 * s.frames.size());
  TAnimationSequence v1;
  ASSERT_TRUE(ParseAnimationBinary(reinterpret_cast<const uint8_t*>(old.data()), old.size(), v1, error)) << error;
  for (const auto& f : v1.frames) EXPECT_EQ(f.alpha, 1.0f);
  EXPECT_EQ(v1.frames[2].xform, s.frames[2].xform);
  EXPECT_EQ(v1.image, s.image);

  // Without "SCRP": the default script.
  s.hasScript = false;
  std::string bare = WriteAnimationBinary(s, 2);
  TAnimationSequence d;
  ASSERT_TRUE(ParseAnimationBinary(reinterpret_cast<const uint8_t*>(bare.data()), bare.size(), d, error));
  // Finish is needed to fill in the default script for the 3 frames.
  d.Finish();
  EXPECT_EQ(d.script, DefaultAnimationScript(3));
}

TEST(AnimationBinary, DamagedFilesAreRefused) {
  const std::string good = WriteAnimationBinary(Sample(), 2);
  auto parse = [](const std::string& bytes) {
    TAnimationSequence s;
    TString error;
    bool ok = ParseAnimationBinary(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), s, error);
    return ok ? TString("ok") : error;
  };
  EXPECT_EQ(parse(good), "ok");
  // Every truncation fails, except those that only lose the optional script part whole.
  size_t scriptPart = good.size() - (4 + 4 + Sample().script.size());
  for (size_t cut = 0; cut < good.size(); ++cut) {
    TString result = parse(good.substr(0, cut));
    if (cut == scriptPart) EXPECT_EQ(result, "ok");
    else EXPECT_NE(result, "ok") << "cut at " << cut;
  }
  struct Case {
    const char* what;
    size_t at;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"wrong first tag", 0, "MINA", "no ANIM part"},
      {"wrong image tag", 4 + 8 + 4 + 6 + 4 + 7, "IMGX", "no IMGN part"},
      {"negative name length", 12, Le32(-1), "ANIM part cut short"},
      {"huge name length", 12, Le32(0x7fffffff), "ANIM part cut short"},
  };
  for (const auto& c : cases) {
    std::string bytes = good;
    bytes.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_EQ(parse(bytes), c.error) << c.what;
  }
  // Frame counts larger than the data can hold are refused before anything is allocated.
  size_t frms = good.find("FRMS");
  ASSERT_NE(frms, std::string::npos);
  for (int32_t count : {-1, 4, 1 << 30, 0x7fffffff}) {
    std::string bytes = good;
    bytes.replace(frms + 4, 4, Le32(count));
    // 4 is one more than the three frames present, so the data runs out; -1, 2^30 and 0x7fffffff
    // are refused outright as bad counts.
    EXPECT_EQ(parse(bytes), count == 4 ? "frame list cut short" : "bad frame count") << count;
  }
  std::string anchors = good;
  size_t hand = anchors.find("hand");
  ASSERT_NE(hand, std::string::npos);
  // The anchor count of frame 0 sits before the first anchor's x, y and name length.
  anchors.replace(hand - 16, 4, Le32(1000000));
  // A million anchors cannot fit in the remaining bytes, so the frame list reads as cut short.
  EXPECT_EQ(parse(anchors), "frame list cut short");
}
