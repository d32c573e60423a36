/*
 * Tests TRenderer over a null render device that counts draw calls, triangles and presents.
 * Drawing outside a BeginDraw block or a 2d/3d state logs an error and never reaches the device.
 * SetTransform moves vertices before the device sees them, and the frame rate and overlay text
 * follow fixed rules.
 */
#include <gtest/gtest.h>

#include "engine/core/Renderer.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {
// A vertex at (x, y) with every other field fixed, so that only positions vary between tests.
TVertex V(float x, float y) { return {x, y, 0xffffffffu, 0, 0}; }
}  // namespace

TEST(Renderer, StateMachineMessages) {
  auto device = std::make_shared<TNullRenderDevice>();
  TRenderer r(device);
  TestSupport::LogCapture log;
  TVertex tri[3] = {V(0, 0), V(1, 0), V(0, 1)};

  r.Begin2d();
  EXPECT_TRUE(log.Contains("ERROR: Calling Begin2d outside of a BeginDraw or BeginRenderTarget block!"));
  r.DrawVertices(kTriangleList, tri, 3);
  EXPECT_TRUE(log.Contains("DrawVertices called when not in Begin2d or Begin3d state"));
  EXPECT_EQ(device->drawCalls, 0);

  ASSERT_TRUE(r.BeginDraw());
  r.Begin2d();
  // The repeated Begin2d and the Begin3d only log; the renderer stays able to draw, so the
  // DrawVertices call below reaches the device once.
  r.Begin2d();
  EXPECT_TRUE(log.Contains("Begin2d called when already in Begin2d state"));
  r.Begin3d();
  EXPECT_TRUE(log.Contains("Begin3d called when already in Begin2d state"));
  r.DrawVertices(kTriangleList, tri, 3);
  EXPECT_EQ(device->drawCalls, 1);
  r.EndDraw();
  // End2d after EndDraw logs an error but still leaves 2d, so the second End2d finds no 2d state
  // to end.
  r.End2d();
  EXPECT_TRUE(log.Contains("ERROR: Calling End2d after EndDraw or EndRenderTarget!"));
  EXPECT_FALSE(r.In2d()) << "End2d after the block still ends 2d";
  r.End2d();
  EXPECT_TRUE(log.Contains("End2d called when not in Begin2d state"));
  r.End3d();
  EXPECT_TRUE(log.Contains("End3d called when not in Begin3d state"));
  r.DrawIndexedVertices(kTriangleList, tri, 3, nullptr, 0);
  EXPECT_TRUE(log.Contains("DrawIndexedVertices called when not in Begin2d or Begin3d state"));
}

TEST(Renderer, TransformAndPrimitiveKinds) {
  auto device = std::make_shared<TNullRenderDevice>();
  TRenderer r(device);
  r.BeginDraw();
  r.Begin2d();
  // Scale applies first, then translation: vertex (1, 1) becomes (2, 2) and then (12, 22), as
  // checked on lastVertices[2].
  r.SetTransform(TMatrix2D::Translation(10, 20) * TMatrix2D::Scale(2, 2));
  TVertex quad[4] = {V(0, 0), V(1, 0), V(1, 1), V(0, 1)};
  // A fan of 4 vertices makes 2 triangles, and so does a strip of 4, which brings the total to 4.
  r.DrawVertices(kTriangleFan, quad, 4);
  EXPECT_EQ(device->trianglesDrawn, 2);
  ASSERT_EQ(device->lastVertices.size(), 4u);
  EXPECT_FLOAT_EQ(device->lastVertices[2].x, 12);
  EXPECT_FLOAT_EQ(device->lastVertices[2].y, 22);
  r.DrawVertices(kTriangleStrip, quad, 4);
  EXPECT_EQ(device->trianglesDrawn, 4);
  int bad[3] = {0, 1, 7};
  TestSupport::LogCapture log;
  // Index 7 points past the 4 vertices, so the whole call is refused and no triangle is added.
  r.DrawIndexedVertices(kTriangleList, quad, 4, bad, 3);
  EXPECT_EQ(device->trianglesDrawn, 4) << "an index past the vertices draws nothing";
  r.End2d();
  r.EndDraw();
  EXPECT_EQ(device->presents, 1);
}

// 45 frames with no time passing must leave the rate at 0 rather than divide by zero; 30 frames 20
// ms apart then give 1000 / 20 = 50 frames per second.
TEST(Renderer, FrameRateNeverDividesByZero) {
  TestSupport::VirtualTime time(0);
  auto device = std::make_shared<TNullRenderDevice>();
  TRenderer r(device);
  for (int i = 0; i < 45; ++i) {
    r.BeginDraw();
    r.EndDraw();
  }
  EXPECT_EQ(r.FrameRate(), 0.0f) << "no time passed: the figure stays at 0";
  for (int i = 0; i < 30; ++i) {
    time.Advance(20);
    r.BeginDraw();
    r.EndDraw();
  }
  EXPECT_NEAR(r.FrameRate(), 50.0f, 0.01f);
}

TEST(Renderer, OverlayTextFollowsTheFormat) {
  auto device = std::make_shared<TNullRenderDevice>();
  TRenderer r(device);
  std::string text = r.OverlayText();
  EXPECT_EQ(text.rfind("Lanternkit Version ", 0), 0u);
  EXPECT_NE(text.find(" FPS<tab pos='150'>Sprites: "), std::string::npos);
  EXPECT_NE(text.find("MaxTexMem: "), std::string::npos);
}
