// Animated textures from files: lookup of ".xml" and ".anm", the sheet with its fallbacks, frame
// access, and how the current frame is drawn.
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/AnimationBinary.h"
#include "engine/textures/AnimationXml.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/TextureTestBase.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

// Four 40 x 30 frames in a 160 x 30 sheet; frame 1 has a transform, frame 2 alpha 0.5.
TAnimationSequence Walk() {
  // The sheet is 160 x 30 with four 40 x 30 frames at x = 0, 40, 80 and 120, each registered at
  // (10, 20), with a "hand" anchor at (i, 2i).
  TAnimationSequence s;
  s.name = "walk";
  s.image = "walk.png";
  s.width = 160;
  s.height = 30;
  for (int i = 0; i < 4; ++i) {
    TAnimationFrame f;
    f.name = std::string("w").append(std::to_string(i));
    f.x = 40 * i;
    f.w = 40;
    f.h = 30;
    f.regX = 10;
    f.regY = 20;
    // The transform scales by 2 and then moves by (5, 7), as DrawingTheCurrentFrame checks.
    if (i == 1) f.xform = {2, 0, 0, 2, 5, 7};
    if (i == 2) f.alpha = 0.5f;
    f.anchors = {{"hand", i, 2 * i}};
    s.frames.push_back(f);
  }
  return s;
}

}  // namespace

class AnimatedTextures : public TextureTestBase {
 protected:
  void SetUp() override {
    TextureTestBase::SetUp();
    // The sheet is 160 x 30, which LoadsFramesAndSheet expects as a 256 x 32 texture.
    AddAsset("chars/walk.png", EncodePng(Pattern(160, 30, true), true));
    AddAsset("chars/walk.xml", WriteAnimationXml(Walk()));
  }
};

TEST_F(AnimatedTextures, LoadsFramesAndSheet) {
  auto walk = TAnimatedTexture::Get("chars/walk");
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->GetName(), "walk");
  EXPECT_EQ(walk->GetFrameCount(), 4);
  EXPECT_EQ(walk->GetFrame(), 0);
  // The folder is the directory part of the lookup name, with its trailing slash; image names are
  // resolved in it.
  EXPECT_EQ(walk->Sequence().folder, "chars/");
  EXPECT_EQ(walk->Sheet()->FileName(), "chars/walk.png");
  // 160 and 30 round up to the powers of two 256 and 32.
  EXPECT_EQ(walk->GetTextureSize(), (TTextureSize{256, 32}));
  // The XML has no script, so the sequence gets the default script for its 4 frames.
  EXPECT_EQ(walk->GetScript(), DefaultAnimationScript(4));
  EXPECT_TRUE(walk->IsKindOf(TTexture::TypeToken()));
  // The cache key is the name followed by two colons around an empty image override; compare
  // "chars/walk:red.png:" below.
  EXPECT_EQ(TAssetManager::Instance().Find("chars/walk::"), walk);
  // A backslash in the name maps to the same key and the same texture.
  EXPECT_EQ(TAnimatedTexture::Get("chars\\walk"), walk);
  EXPECT_NE(TAnimatedTexture::Get("chars/walk.xml"), walk) << "a different name is a different key";

  // Frame 3 covers x 120..160 and the full height of 30.
  EXPECT_EQ(walk->GetFrameRect(3), (TEdgeRect{120, 0, 160, 30}));
  // The same rectangle relative to the registration point (10, 20): 0 - 10, 0 - 20, 40 - 10, 30 -
  // 20.
  EXPECT_EQ(walk->GetFrameBounds(3), (TEdgeRect{-10, -20, 30, 10}));
  // Indexes outside 0..3 give an empty rectangle in both calls.
  EXPECT_EQ(walk->GetFrameRect(4), TEdgeRect{});
  EXPECT_EQ(walk->GetFrameBounds(-1), TEdgeRect{});
  bool found = false;
  // Frame 2's hand anchor is (i, 2i) = (2, 4).
  EXPECT_EQ(walk->GetAnchor(2, "hand", &found), (TPoint{2, 4}));
  EXPECT_TRUE(found);
  walk->GetAnchor(2, "foot", &found);
  EXPECT_FALSE(found);
}

TEST_F(AnimatedTextures, SetFrameRange) {
  auto walk = TAnimatedTexture::Get("chars/walk");
  walk->SetFrame(3);
  EXPECT_EQ(walk->GetFrame(), 3);
  walk->SetFrame(4);
  walk->SetFrame(-2);
  EXPECT_EQ(walk->GetFrame(), 3) << "out-of-range values leave the frame";
  // The width is that of the current frame, 40, not that of the sheet.
  EXPECT_EQ(walk->GetWidth(), 40);
  // -1 is accepted and means no current frame, so the size reads as 0 x 0.
  walk->SetFrame(-1);
  EXPECT_EQ(walk->GetFrame(), -1);
  EXPECT_EQ(walk->GetWidth(), 0);
  EXPECT_EQ(walk->GetHeight(), 0);
  // Begin and End bracket drawing on the test device, whose drawCalls counts what reaches it.
  Begin();
  walk->Draw(TDrawSpec{});
  End();
  EXPECT_EQ(device_->drawCalls, 0) << "no current frame, nothing drawn";
}

TEST_F(AnimatedTextures, BinaryFilesAndLookupOrder) {
  TAnimationSequence s = Walk();
  s.name = "binary";
  AddAsset("bin/run.anm", WriteAnimationBinary(s, 1));
  // The binary file names walk.png, which is found in the file's own folder, bin/.
  AddAsset("bin/walk.png", EncodePng(Solid(160, 30, 0xffffffffu), true));
  s.image = "walk.png";
  auto run = TAnimatedTexture::Get("bin/run");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->GetName(), "binary");
  EXPECT_EQ(run->Frame(2)->alpha, 1.0f) << "version 1 has no alpha";

  // With both present, ".xml" wins.
  s.name = "from xml";
  AddAsset("bin/run.xml", WriteAnimationXml(s));
  // Drops the test's handle to the binary-based texture before the same name is looked up again.
  run.reset();
  EXPECT_EQ(TAnimatedTexture::Get("bin/run")->GetName(), "from xml");
  // An explicit ".anm" extension skips the ".xml" preference and loads the binary file.
  EXPECT_EQ(TAnimatedTexture::Get("bin/run.anm")->GetName(), "binary");
}

TEST_F(AnimatedTextures, ImageOverridesAndFallbacks) {
  AddAsset("chars/red.png", EncodePng(Solid(160, 30, 0xffff0000u), true));
  // The second argument replaces the sequence's image name and is resolved in the animation's
  // folder, giving chars/red.png.
  auto red = TAnimatedTexture::Get("chars/walk", "red.png");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->Sheet()->FileName(), "chars/red.png");
  EXPECT_EQ(TAssetManager::Instance().Find("chars/walk:red.png:"), red);

  // The image is missing: the fallback source is used.
  TAnimationSequence s = Walk();
  s.image = "missing.png";
  // The source is used as a full asset path, not relative to fb/.
  s.source = "shared/fallback.png";
  AddAsset("shared/fallback.png", EncodePng(Solid(160, 30, 0xff00ff00u), true));
  AddAsset("fb/anim.xml", WriteAnimationXml(s));
  TestSupport::LogCapture log;
  auto fallback = TAnimatedTexture::Get("fb/anim");
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->Sheet()->FileName(), "shared/fallback.png");
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();

  // Both missing: one line, no texture.
  s.source = "shared/nothing.png";
  AddAsset("fb/none.xml", WriteAnimationXml(s));
  // With neither the image nor the source available, Get returns null.
  EXPECT_FALSE(TAnimatedTexture::Get("fb/none"));
  EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();

  // A masked sheet.
  s = Walk();
  // The mask name is resolved in the animation's folder, so masked/walk_mask.png is used, not the
  // chars/ copy.
  s.mask = "walk_mask.png";
  AddAsset("chars/walk_mask.png", EncodePng(GreyRamp(160, 30), false));
  AddAsset("masked/anim.xml", WriteAnimationXml(s));
  AddAsset("masked/walk.png", EncodePng(Solid(160, 30, 0xff0000ffu), false));
  AddAsset("masked/walk_mask.png", EncodePng(GreyRamp(160, 30), false));
  auto masked = TAnimatedTexture::Get("masked/anim");
  ASSERT_TRUE(masked);
  // Both pictures are encoded without alpha, yet the texture has alpha once a mask is attached.
  EXPECT_TRUE(masked->HasAlpha());
  EXPECT_EQ(masked->Sheet()->MaskName(), "masked/walk_mask.png");
}

TEST_F(AnimatedTextures, BrokenFilesLogOneLine) {
  // The four names fail in four ways: no framelist, a file holding only the ANIM tag, no file at
  // all, and a frame at x 2000000 in a 4 x 4 picture.
  AddAsset("broken/a.xml", "<sequence name=\"a\"><img name=\"x.png\"/></sequence>");
  AddAsset("broken/b.anm", "ANIM");
  AddAsset("broken/far.xml", "<sequence><img name=\"x.png\"/><framelist><frame x=\"2000000\" w=\"4\" h=\"4\"/>"
                             "</framelist></sequence>");
  AddAsset("broken/x.png", EncodePng(Solid(4, 4, 0xffffffffu), true));
  const char* names[] = {"broken/a", "broken/b", "broken/none", "broken/far"};
  for (const char* name : names) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(TAnimatedTexture::Get(name)) << name;
    EXPECT_EQ(log.Lines().size(), 1u) << name << ": " << log.Joined();
  }
  TestSupport::LogCapture log;
  TAnimatedTexture::Get("broken/a");
  // The message names the sequence by its name attribute, "a".
  EXPECT_EQ(log.Lines().at(0), "Animation a does not contain a framelist node");
}

TEST_F(AnimatedTextures, DrawingTheCurrentFrame) {
  auto walk = TAnimatedTexture::Get("chars/walk");
  // Sets the frame, draws once, and returns a copy of the vertices the device last received.
  auto draw = [&](int frame, const TDrawSpec& drawing) {
    walk->SetFrame(frame);
    Begin();
    walk->Draw(drawing);
    End();
    return device_->lastVertices;
  };
  // The registration point sits at the origin; the source rectangle is the frame's.
  auto v = draw(0, TDrawSpec{});
  // The top-left vertex is at minus the registration point, and the right edge at 40 - 10 = 30; u
  // is 40 / 256 because the texture is 256 wide.
  EXPECT_FLOAT_EQ(v[0].x, -10);
  EXPECT_FLOAT_EQ(v[0].y, -20);
  EXPECT_FLOAT_EQ(v[2].x, 30);
  EXPECT_FLOAT_EQ(v[2].u, 40 / 256.f);

  // Mirrored without a centre: the centre's x becomes w - regX = 30, so the frame spans -30..10.
  TDrawSpec mirrored;
  mirrored.flags = kDrawMirrorX;
  v = draw(3, mirrored);
  EXPECT_FLOAT_EQ(v[0].x, 10);
  EXPECT_FLOAT_EQ(v[1].x, -30);
  // Mirroring moves the positions but not the texture coordinates: v[0] sits on the right at x 10
  // yet keeps the frame's left u, 120 / 256.
  EXPECT_FLOAT_EQ(v[0].u, 120 / 256.f);

  // The frame's transform comes first, then the drawing's matrix.
  TDrawSpec moved;
  moved.matrix = TMatrix2D::Translation(100, 0);
  v = draw(1, moved);
  // Frame 1's transform takes -10 to 2 * -10 + 5 = -15, and the drawing's translation then adds
  // 100, giving 85.
  EXPECT_FLOAT_EQ(v[0].x, 100 + 2 * -10 + 5);
  EXPECT_FLOAT_EQ(v[0].y, 2 * -20 + 7);

  // A drawing rectangle is taken relative to the frame and clipped to it.
  TDrawSpec part;
  part.flags = kDrawHasRect | kDrawHasCenter;
  // Frame 2 starts at x 80, so the rectangle's left edge 30 gives u 110 / 256; its right edge 60
  // is clipped to the frame's 40, giving 120 / 256; its bottom 40 is clipped to 30.
  part.rect = {30, 10, 60, 40};
  v = draw(2, part);
  EXPECT_FLOAT_EQ(v[0].u, 110 / 256.f);
  EXPECT_FLOAT_EQ(v[2].u, 120 / 256.f);
  EXPECT_FLOAT_EQ(v[2].v, 30 / 32.f);
  EXPECT_FLOAT_EQ(v[2].x, 10) << "clipped width";
  // The alpha multiplies the frame's alpha: 0.5 * 0.5.
  TDrawSpec faded;
  faded.alpha = 0.5f;
  v = draw(2, faded);
  // Frame 2 has alpha 0.5, so 0.5 * 0.5 = 0.25 of 255 is 63.75, which comes out as 64.
  EXPECT_EQ(v[0].color >> 24, 64u);

  // DrawSprite goes through the animated Draw.
  walk->SetFrame(0);
  Begin();
  // Drawing at (50, 50) puts the first vertex at 50 - 10 = 40 and 50 - 20 = 30.
  walk->DrawSprite(50, 50, 1, 1, 0, 0);
  End();
  EXPECT_FLOAT_EQ(device_->lastVertices[0].x, 40);
  EXPECT_FLOAT_EQ(device_->lastVertices[0].y, 30);
}

TEST_F(AnimatedTextures, ZeroWidthFrameDrawsNothing) {
  TAnimationSequence s = Walk();
  // Frame 0 is the current frame after loading, so the draw below uses the zero-width frame.
  s.frames[0].w = 0;
  AddAsset("z/anim.xml", WriteAnimationXml(s));
  AddAsset("z/walk.png", EncodePng(Solid(160, 30, 0xffffffffu), true));
  auto anim = TAnimatedTexture::Get("z/anim");
  ASSERT_TRUE(anim);
  Begin();
  anim->Draw(TDrawSpec{});
  End();
  EXPECT_EQ(device_->drawCalls, 0);
}
