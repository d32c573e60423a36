// The quad a drawing description gives: corners, mirroring, centre, source rectangle, colours, blend mode,
// DrawSprite's transform, drawing state and software culling.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/textures/Texture.h"
#include "engine/textures/TextureQuad.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/TextureTestBase.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

struct Corner {
  float x, y;
};

// The size check is an ASSERT, so a count mismatch ends the helper before any index is read.
// Corners are compared in order within 1e-4.
void ExpectCorners(const std::vector<TVertex>& v, std::initializer_list<Corner> expected, const char* what) {
  ASSERT_EQ(v.size(), expected.size()) << what;
  size_t i = 0;
  for (const Corner& c : expected) {
    EXPECT_NEAR(v[i].x, c.x, 1e-4) << what << " corner " << i;
    EXPECT_NEAR(v[i].y, c.y, 1e-4) << what << " corner " << i;
    ++i;
  }
}

}  // namespace

// The 40 x 20 image sits in a 64 x 32 texture, so texture coordinates scale by the texture size:
// the whole image ends at u = 40/64 and v = 20/32.
TEST(TextureQuad, CornersCentreRectAndMirroring) {
  TTextureSize size{64, 32};
  TVertex v[4];
  struct Case {
    const char* name;
    TDrawSpec drawing;
    Corner corners[4];
    float u0, v0, u1, v1;  // of corner 0 and corner 2
  };
  TDrawSpec centred;
  TDrawSpec rect;
  rect.flags = kDrawHasRect;
  rect.rect = {8, 4, 24, 12};  // 16 x 8
  TDrawSpec centre = rect;
  centre.flags |= kDrawHasCenter;
  centre.center = {0, 0};
  TDrawSpec mirrorX = centre;
  mirrorX.flags |= kDrawMirrorX;
  TDrawSpec mirrorBoth = rect;
  mirrorBoth.flags |= kDrawMirrorX | kDrawMirrorY;
  TDrawSpec moved = rect;
  // Corner (-8, -4) is scaled to (-16, -12) and then moved to (84, 38).
  moved.matrix = TMatrix2D::Translation(100, 50) * TMatrix2D::Scale(2, 3);
  Case cases[] = {
      {"whole image, centred", centred, {{-20, -10}, {20, -10}, {20, 10}, {-20, 10}}, 0, 0, 40 / 64.f, 20 / 32.f},
      {"source rectangle", rect, {{-8, -4}, {8, -4}, {8, 4}, {-8, 4}}, 8 / 64.f, 4 / 32.f, 24 / 64.f, 12 / 32.f},
      {"centre at the corner", centre, {{0, 0}, {16, 0}, {16, 8}, {0, 8}}, 8 / 64.f, 4 / 32.f, 24 / 64.f, 12 / 32.f},
      {"mirrored: same area, x swapped", mirrorX, {{16, 0}, {0, 0}, {0, 8}, {16, 8}}, 8 / 64.f, 4 / 32.f, 24 / 64.f,
       12 / 32.f},
      {"mirrored both ways", mirrorBoth, {{8, 4}, {-8, 4}, {-8, -4}, {8, -4}}, 8 / 64.f, 4 / 32.f, 24 / 64.f, 12 / 32.f},
      {"matrix", moved, {{84, 38}, {116, 38}, {116, 62}, {84, 62}}, 8 / 64.f, 4 / 32.f, 24 / 64.f, 12 / 32.f},
  };
  for (const auto& c : cases) {
    // The image is 40 x 20, size is the texture size, and v receives four vertices in corner
    // order.
    BuildTextureQuad(c.drawing, 40, 20, size, v);
    std::vector<TVertex> got(v, v + 4);
    ExpectCorners(got, {c.corners[0], c.corners[1], c.corners[2], c.corners[3]}, c.name);
    EXPECT_FLOAT_EQ(v[0].u, c.u0) << c.name;
    EXPECT_FLOAT_EQ(v[0].v, c.v0) << c.name;
    EXPECT_FLOAT_EQ(v[2].u, c.u1) << c.name;
    EXPECT_FLOAT_EQ(v[2].v, c.v1) << c.name;
  }
}

TEST(TextureQuad, ColourIsClampedAndAlphaComesFromTheAlphaField) {
  struct Case {
    TColor color;
    float alpha;
    // These are the bytes in memory order, so on a little-endian host the value reads as
    // 0xAABBGGRR. For example, green 0.5 becomes 0x80 and alpha 0.5 also becomes 0x80.
    uint32_t expected;  // R, G, B, A bytes
  } cases[] = {
      {{1, 1, 1, 1}, 1, 0xffffffffu},
      {{1, 0.5f, 0, 0}, 0.5f, 0x800080ffu},  // the colour's own alpha is not used
      {{2, -1, 1, 1}, 1.5f, 0xffff00ffu},   // clamped, never wrapped
      {{NAN, 0, 0, 1}, -3, 0x00000000u},
  };
  for (const auto& c : cases) {
    TDrawSpec drawing;
    drawing.color = c.color;
    drawing.alpha = c.alpha;
    TVertex v[4];
    BuildTextureQuad(drawing, 4, 4, {4, 4}, v);
    for (const auto& vertex : v) EXPECT_EQ(vertex.color, c.expected);
  }
}

// Each test gets a 10 x 20 pattern texture with alpha. It is released before the base fixture
// tears down.
class TextureDraw : public TextureTestBase {
 protected:
  void SetUp() override {
    TextureTestBase::SetUp();
    AddAsset("d/pic.png", EncodePng(Pattern(10, 20, true), true));
    texture_ = TTexture::Get("d/pic.png");
    ASSERT_TRUE(texture_);
  }
  void TearDown() override {
    texture_.reset();
    TextureTestBase::TearDown();
  }
  std::shared_ptr<TTexture> texture_;
};

// Draws before BeginDraw or before Begin2d are dropped. Only the third draw reaches the device, as
// one quad of two triangles.
TEST_F(TextureDraw, OnlyInsideBegin2d) {
  texture_->Draw(TDrawSpec{});
  Renderer().BeginDraw();
  texture_->Draw(TDrawSpec{});
  Renderer().Begin2d();
  texture_->Draw(TDrawSpec{});
  End();
  EXPECT_EQ(device_->drawCalls, 1);
  EXPECT_EQ(device_->trianglesDrawn, 2);
}

TEST_F(TextureDraw, BlendModeAndCurrentTexture) {
  Begin();
  Renderer().SetBlendMode(kBlendMultiplicative);
  texture_->Draw(TDrawSpec{});
  EXPECT_EQ(device_->lastBlendMode, kBlendMultiplicative) << "-1 keeps the renderer's mode";
  TDrawSpec additive;
  additive.blendMode = kBlendAdditiveAlpha;
  texture_->Draw(additive);
  EXPECT_EQ(device_->lastBlendMode, kBlendAdditiveAlpha);
  EXPECT_EQ(Renderer().BlendMode(), kBlendAdditiveAlpha) << "a drawing's mode stays selected";
  // Drawing also makes this texture's device texture the current one.
  EXPECT_EQ(Renderer().Texture(), texture_->DeviceTexture());
  End();
}

TEST_F(TextureDraw, SpriteScalesAndRotatesAboutTheCentre) {
  Begin();
  texture_->DrawSprite(100, 50, 0.5f, 2, std::numbers::pi_v<float> / 2, 0);
  End();
  // Corner (-5, -10) scaled to (-10, -20), turned a quarter to (20, -10), moved to (120, 40).
  ExpectCorners(device_->lastVertices, {{120, 40}, {120, 60}, {80, 60}, {80, 40}}, "quarter turn");
  EXPECT_EQ(device_->lastVertices[0].color, 0x80ffffffu);

  Begin();
  // No rectangle is set, so the whole 10 x 20 picture is drawn, mirrored.
  texture_->DrawSprite(0, 0, 1, 1, 0, kDrawMirrorX | kDrawHasRect);
  End();
  ExpectCorners(device_->lastVertices, {{5, -10}, {-5, -10}, {-5, 10}, {5, 10}}, "mirrored sprite");
  // The 10-pixel-wide picture lies in a 16-wide texture, so its right edge has u = 10/16.
  EXPECT_FLOAT_EQ(device_->lastVertices[2].u, 10 / 16.f) << "the rectangle flag without a rectangle is dropped";
}

TEST_F(TextureDraw, RendererTransformApplies) {
  Begin();
  Renderer().SetTransform(TMatrix2D::Translation(7, 9));
  texture_->DrawSprite(0, 0, 1, 1, 0, 0);
  End();
  // The renderer transform is applied after the sprite's own: corner (-5, -10) plus (7, 9) gives
  // (2, -1).
  EXPECT_FLOAT_EQ(device_->lastVertices[0].x, 2);
  EXPECT_FLOAT_EQ(device_->lastVertices[0].y, -1);
}

TEST_F(TextureDraw, SoftwareCullingSkipsQuadsOutsideTheClip) {
  TIntRect clip{0, 0, 100, 100};
  Begin();
  Renderer().SetClipRect(&clip);
  // This sprite lies outside the clip, but it is still drawn because culling is off.
  texture_->DrawSprite(300, 300, 1, 1, 0, 0);
  EXPECT_EQ(device_->drawCalls, 1) << "culling is off by default";
  SetSetting("softwaretextureculling", "1");
  // Culled, so the count stays at 1.
  texture_->DrawSprite(300, 300, 1, 1, 0, 0);
  texture_->DrawSprite(-6, 50, 1, 1, 0, 0);   // right edge at -1
  EXPECT_EQ(device_->drawCalls, 1);
  texture_->DrawSprite(-4, 50, 1, 1, 0, 0);   // one column inside
  texture_->DrawSprite(104, 50, 1, 1, 0, 0);  // left edge at 99
  // Both edge cases are drawn, bringing the count to 3.
  EXPECT_EQ(device_->drawCalls, 3);
  Renderer().SetClipRect(nullptr);
  texture_->DrawSprite(300, 300, 1, 1, 0, 0);
  EXPECT_EQ(device_->drawCalls, 4) << "no clip rectangle, nothing to cull against";
  End();
}
