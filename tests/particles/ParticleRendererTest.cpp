// The 2-D particle renderer on the in-memory device: quad corners for position, size, scale and up
// vector, texture coordinates inside padded textures and animated-texture frames, colour packing with
// the system alpha, one batched draw call, and the unindexed layout.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/particles/ParticleRenderer2d.h"
#include "engine/textures/AnimationXml.h"
#include "tests/particles/ParticleTestSupport.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;
using TextureFixtures::EncodePng;
using TextureFixtures::Solid;

namespace {

struct Corner {
  float x, y, u, v;
};

class ParticleRendering : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    AddAsset("fx/quad.png", EncodePng(Solid(16, 8, 0xffffffffu), true));
    AddAsset("fx/wide.png", EncodePng(Solid(20, 10, 0xffffffffu), true));
    // Three frames: two 16 x 16 with the registration point in the middle, one 24 x 12 at (4, 6).
    AddAsset("fx/spark.png", EncodePng(Solid(64, 16, 0xffffffffu), true));
    TAnimationSequence sequence;
    sequence.name = "spark";
    sequence.image = "spark.png";
    sequence.width = 64;
    sequence.height = 16;
    struct Frame {
      int x, w, h, regX, regY;
    };
    for (Frame f : {Frame{0, 16, 16, 8, 8}, {16, 16, 16, 8, 8}, {32, 24, 12, 4, 6}}) {
      TAnimationFrame frame;
      frame.name = "f" + std::to_string(f.x);
      frame.x = f.x;
      frame.w = f.w;
      frame.h = f.h;
      frame.regX = f.regX;
      frame.regY = f.regY;
      sequence.frames.push_back(frame);
    }
    AddAsset("fx/spark.xml", WriteAnimationXml(sequence));
  }

  // Loads the effect, makes its particles and draws them once, offset by `offset`.
  std::unique_ptr<TLuaParticleSystem> Draw(const std::string& source, int particles, TPoint offset = {},
                                           float alpha = 1) {
    auto system = Load(source);
    system->CreateParticles(particles);
    system->SetAlpha(alpha);
    Begin();
    Renderer().SetBlendMode(kBlendSubtractive);
    system->Draw(TParticleDrawContext{offset, 0});
    blendAfterDraw_ = Renderer().BlendMode();
    End();
    return system;
  }

  void ExpectCorners(const std::vector<Corner>& expected, size_t first = 0) {
    ASSERT_GE(device_->lastVertices.size(), first + expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const TVertex& v = device_->lastVertices[first + i];
      EXPECT_NEAR(v.x, expected[i].x, 1e-4f) << "corner " << i;
      EXPECT_NEAR(v.y, expected[i].y, 1e-4f) << "corner " << i;
      EXPECT_NEAR(v.u, expected[i].u, 1e-6f) << "corner " << i;
      EXPECT_NEAR(v.v, expected[i].v, 1e-6f) << "corner " << i;
    }
  }

  int blendAfterDraw_ = -1;
};

TEST_F(ParticleRendering, QuadOfScaledTextureAroundThePosition) {
  Draw("SetTexture('fx/quad.png')\nSetNumParticles(1)\npPosition:Init(Vec2(10, 20))\npScale:Init(2)", 1, {5, 5});
  // 16 x 8 scaled by 2 around (15, 25).
  ExpectCorners({{-1, 17, 0, 0}, {31, 17, 1, 0}, {-1, 33, 0, 1}, {31, 33, 1, 1}});
}

TEST_F(ParticleRendering, UpVectorTurnsTheQuad) {
  // Up pointing right: a quarter turn clockwise; the picture's top-left corner goes to the top right.
  Draw("SetTexture('fx/quad.png')\nSetNumParticles(1)\npPosition:Init(Vec2(100, 100))\npUp:Init(Vec2(1, 0))", 1);
  ExpectCorners({{104, 92, 0, 0}, {104, 108, 1, 0}, {96, 92, 0, 1}, {96, 108, 1, 1}});
}

TEST_F(ParticleRendering, PaddedTexturesUseOnlyThePicture) {
  Draw("SetTexture('fx/wide.png')\nSetNumParticles(1)", 1);
  // 20 x 10 sits in a 32 x 16 texture.
  ExpectCorners({{-10, -5, 0, 0}, {10, -5, 0.625f, 0}, {-10, 5, 0, 0.625f}, {10, 5, 0.625f, 0.625f}});
}

TEST_F(ParticleRendering, ColourBytesWithTheSystemAlpha) {
  struct Packed {
    const char* color;
    float alpha;
    uint32_t rgba;  // bytes R, G, B, A
  };
  for (Packed p : {Packed{"Color(1, 0.5, 0, 0.8)", 0.5f, 0x66007fffu}, Packed{"Color(2, -1, 0/0, 1.5)", 1, 0xff0000ffu},
                   Packed{"Color(0.2, 0.4, 0.6, 1)", 2, 0xff996633u}}) {
    Draw(std::string("SetNumParticles(1)\npColor:Init(") + p.color + ")", 1, {}, p.alpha);
    ASSERT_EQ(device_->lastVertices.size(), 4u);
    for (const TVertex& v : device_->lastVertices) EXPECT_EQ(v.color, p.rgba) << p.color;
  }
}

TEST_F(ParticleRendering, AllParticlesInOneDrawCallWithTheEffectsBlendMode) {
  auto system = Draw("SetTexture('fx/quad.png')\nSetBlendMode(kBlendAdditiveAlpha)\nSetNumParticles(64)\n"
                     "pPosition:Init(fRange(Vec2(0, 0), Vec2(800, 600)))",
                     50);
  EXPECT_EQ(device_->drawCalls, 1);
  EXPECT_EQ(device_->trianglesDrawn, 100);
  EXPECT_EQ(device_->lastVertices.size(), 200u);
  EXPECT_EQ(device_->lastBlendMode, kBlendAdditiveAlpha);
  EXPECT_NE(device_->lastTexture, nullptr);
  EXPECT_EQ(blendAfterDraw_, kBlendNormal) << "the renderer's blend mode goes back to normal";
  EXPECT_GE(T2dParticleRenderer::SharedVertexCapacity(), 64u * 4) << "grown for the capacity";
}

TEST_F(ParticleRendering, NothingToDrawMakesNoCall) {
  Draw("SetNumParticles(4)", 0);
  Draw("x = 1", 3);
  EXPECT_EQ(device_->drawCalls, 0);
}

TEST_F(ParticleRendering, UnindexedLayoutRepeatsTheSharedCorners) {
  TSettings::Instance().Set("brokenindexedverts", "1");
  auto system = Draw("SetTexture('fx/quad.png')\nSetNumParticles(2)\npPosition:Init(Vec2(8, 4))", 2);
  EXPECT_TRUE(static_cast<T2dParticleRenderer*>(system->GetRenderer())->IsUnindexed());
  EXPECT_EQ(device_->drawCalls, 1);
  EXPECT_EQ(device_->trianglesDrawn, 4);
  ASSERT_EQ(device_->lastVertices.size(), 12u);
  // Corners 0, 1, 2, 1, 3, 2 of the quad from (0, 0) to (16, 8).
  ExpectCorners({{0, 0, 0, 0}, {16, 0, 1, 0}, {0, 8, 0, 1}, {16, 0, 1, 0}, {16, 8, 1, 1}, {0, 8, 0, 1}});
}

TEST_F(ParticleRendering, AnimatedTexturesPickTheFrame) {
  auto system = Draw("SetTexture('fx/spark.xml')\nSetNumParticles(3)\npPosition:Init(Vec2(100, 100))\n"
                     "pFrame:Init(fOpenCycle(0, 3, 3))",
                     3);
  EXPECT_EQ(static_cast<T2dParticleRenderer*>(system->GetRenderer())->GetBaseSize(), (TPoint{16, 16}))
      << "the first frame is the reference size";
  // The same 16 x 16 quad for each; frame 0, 1 and 2 of the 64 x 16 sheet.
  ExpectCorners({{92, 92, 0, 0}, {108, 92, 0.25f, 0}, {92, 108, 0, 1}, {108, 108, 0.25f, 1}}, 0);
  ExpectCorners({{92, 92, 0.25f, 0}, {108, 92, 0.5f, 0}}, 4);
  ExpectCorners({{92, 92, 0.5f, 0}, {108, 92, 0.875f, 0}, {92, 108, 0.5f, 0.75f}}, 8);
}

TEST_F(ParticleRendering, FrameNumbersOutsideTheAnimationAreClamped) {
  Draw("SetTexture('fx/spark.xml')\nSetNumParticles(2)\npFrame:Init(fOpenCycle(-5, 15, 2))", 2);
  ExpectCorners({{-8, -8, 0, 0}, {8, -8, 0.25f, 0}}, 0);
  ExpectCorners({{-8, -8, 0.5f, 0}, {8, -8, 0.875f, 0}}, 4);
}

// With "animatedparticles" each frame keeps its own size and its registration point stays where the
// first frame's is: frame 2's point (4, 6) lands on frame 0's (8, 8) at the particle position.
TEST_F(ParticleRendering, AnimatedSizesKeepTheRegistrationPoint) {
  TSettings::Instance().Set("animatedparticles", "1");
  Draw("SetTexture('fx/spark.xml')\nSetNumParticles(1)\npPosition:Init(Vec2(100, 100))\npFrame:Init(2)", 1);
  ExpectCorners({{96, 94, 0.5f, 0}, {120, 94, 0.875f, 0}, {96, 106, 0.5f, 0.75f}, {120, 106, 0.875f, 0.75f}});
}

TEST_F(ParticleRendering, AnimatedSizesScaleAndTurnTheShift) {
  TSettings::Instance().Set("animatedparticles", "1");
  // Scale 2 and up pointing left (a quarter turn anticlockwise): the local shift (16, 0) points up.
  Draw("SetTexture('fx/spark.xml')\nSetNumParticles(1)\npPosition:Init(Vec2(100, 100))\npFrame:Init(2)\n"
       "pScale:Init(2)\npUp:Init(Vec2(-1, 0))",
       1);
  // Centre (100, 84); size 48 x 24 turned: 24 wide and 48 high.
  const TVertex& first = device_->lastVertices.at(0);
  const TVertex& last = device_->lastVertices.at(3);
  EXPECT_NEAR((first.x + last.x) / 2, 100, 1e-4f);
  EXPECT_NEAR((first.y + last.y) / 2, 84, 1e-4f);
  EXPECT_NEAR(std::fabs(first.x - last.x), 24, 1e-4f);
  EXPECT_NEAR(std::fabs(first.y - last.y), 48, 1e-4f);
}

TEST_F(ParticleRendering, OptionsOtherThanTheBlendModeAreIgnored) {
  auto system = Load("SetRendererOption2('tint', 1, 2)\nSetRendererOption1('blendmode', 4.7)");
  EXPECT_EQ(static_cast<T2dParticleRenderer*>(system->GetRenderer())->GetBlendMode(), 4);
}

}  // namespace
