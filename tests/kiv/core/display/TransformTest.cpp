// Transforms of one display object and how records compose down the tree.
#include <gtest/gtest.h>

#include <cmath>

#include "TestObjects.h"
#include "kiv/core/base/MatrixAxes.h"

using namespace DisplayTest;
using KIV::Core::ComposeDrawSpec;
using Lanternkit::TMatrix2D;

namespace {

// Translation gets a looser tolerance than the four axis terms.
void ExpectMatrix(const TMatrix2D& m, float a, float b, float c, float d, float tx, float ty) {
  EXPECT_NEAR(m.a, a, 1e-5f);
  EXPECT_NEAR(m.b, b, 1e-5f);
  EXPECT_NEAR(m.c, c, 1e-5f);
  EXPECT_NEAR(m.d, d, 1e-5f);
  EXPECT_NEAR(m.tx, tx, 1e-4f);
  EXPECT_NEAR(m.ty, ty, 1e-4f);
}

}  // namespace

TEST(DisplayTransform, ScaleAndRotationTable) {
  struct Case {
    const char* what;
    float rotation, sx, sy;
    float a, b, c, d;
  };
  // h is both the cosine and the sine of 45 degrees.
  const float h = std::sqrt(0.5f);
  // (a, b) is the x axis, sx * (cos, sin), and (c, d) is the y axis, sy * (-sin, cos): rotating
  // -90 with scale 3, 1 gives a 0, b -3, c 1, d 0.
  const Case cases[] = {
      {"identity", 0, 1, 1, 1, 0, 0, 1},
      {"scale 2 3", 0, 2, 3, 2, 0, 0, 3},
      {"rotate 90", 90, 1, 1, 0, 1, -1, 0},
      {"rotate 45 scale 2", 45, 2, 2, 2 * h, 2 * h, -2 * h, 2 * h},
      {"rotate 180 scale 1 2", 180, 1, 2, -1, 0, 0, -2},
      {"rotate -90 scale 3 1", -90, 3, 1, 0, -3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Box box("b");
    box.SetRotation(c.rotation);
    box.SetScale(c.sx, c.sy);
    ExpectMatrix(box.GetMatrix(), c.a, c.b, c.c, c.d, 0, 0);
    EXPECT_NEAR(box.GetScale().x, c.sx, 1e-5f);
    EXPECT_NEAR(box.GetScale().y, c.sy, 1e-5f);
    // Angles are compared modulo 360, so a rotation read back as 270 still matches -90.
    EXPECT_NEAR(std::remainder(box.GetRotation() - c.rotation, 360.0f), 0.0f, 1e-3f);
  }
}

TEST(DisplayTransform, RotationKeepsScaleAndSkew) {
  Box box("b");
  box.SetScale(2, 3);
  // Skew the y axis by 30 degrees, then rotate: the angle between the axes stays 90 + 30.
  KIV::Core::SetYAxisAngle(box.DrawSpec().matrix, 30 * KIV::Core::kDegreesToRadians);
  // Rotating turns both axes together, so the x axis goes to 45 and the skewed y axis from 30 to
  // 75, keeping the lengths 2 and 3.
  box.SetRotation(45);
  const TMatrix2D& m = box.GetMatrix();
  EXPECT_NEAR(box.GetScale().x, 2, 1e-5f);
  EXPECT_NEAR(box.GetScale().y, 3, 1e-5f);
  EXPECT_NEAR(KIV::Core::XAxisAngle(m) * KIV::Core::kRadiansToDegrees, 45, 1e-3f);
  EXPECT_NEAR(KIV::Core::YAxisAngle(m) * KIV::Core::kRadiansToDegrees, 75, 1e-3f);
}

TEST(DisplayTransform, ScalingToZeroAndBackKeepsTheDirection) {
  struct Case {
    const char* what;
    float rotation;       // before scaling to zero
    float turnWhileZero;  // 0: no SetRotation while collapsed
    float a, b, c, d;     // after SetScale(2, 1)
  };
  const Case cases[] = {
      {"unrotated", 0, 0, 2, 0, 0, 1},
      {"rotated 90", 90, 0, 0, 2, -1, 0},
      {"rotated 180", 180, 0, -2, 0, 0, -1},
      {"turned while collapsed", 0, 90, 0, 2, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Box box("b");
    box.SetRotation(c.rotation);
    box.SetScale(0);
    // At scale 0 the matrix is all zeros, so the rotation checked next must be kept somewhere
    // other than the matrix.
    ExpectMatrix(box.GetMatrix(), 0, 0, 0, 0, 0, 0);
    // Only a non-zero turn is applied, so "turned while collapsed" is the one case that rotates
    // during the zero scale.
    if (c.turnWhileZero != 0) box.SetRotation(c.turnWhileZero);
    EXPECT_NEAR(std::remainder(box.GetRotation() - (c.turnWhileZero != 0 ? c.turnWhileZero : c.rotation), 360.0f), 0,
                1e-3f);
    box.SetScale(2, 1);
    // Scaling back rebuilds the axes from the kept rotation: 90 degrees and scale 2, 1 give a 0, b
    // 2, c -1, d 0.
    ExpectMatrix(box.GetMatrix(), c.a, c.b, c.c, c.d, 0, 0);
  }
}

TEST(DisplayTransform, PositionIsTheTranslation) {
  Box box("b");
  box.SetRotation(30);
  box.SetPosition(12.5f, -4);
  // The position is the translation alone, so neither the rotation before it nor the scaling after
  // it moves it.
  EXPECT_EQ(box.GetPosition(), (TPoint{12.5f, -4}));
  box.SetScale(5);
  EXPECT_EQ(box.GetPosition(), (TPoint{12.5f, -4}));
}

TEST(DisplayTransform, ChildMatrixAppliesBeforeParent) {
  // Parent: rotate 90 then move to (100, 0). Child: scale 2 then move to (10, 0).
  Group parent;
  parent.SetRotation(90);
  parent.SetPosition(100, 0);
  auto* child = new Box("c");
  child->SetScale(2);
  child->SetPosition(10, 0);
  parent.AddChild(child);
  // The child's local point (1, 0) -> (12, 0) in the parent -> rotated (0, 12) -> moved (100, 12).
  TMatrix2D world = child->WorldDrawSpec().matrix;
  TPoint p = world.Apply({1, 0});
  EXPECT_NEAR(p.x, 100, 1e-4f);
  EXPECT_NEAR(p.y, 12, 1e-4f);
  // The world position is the child's origin: (10, 0) in the parent, rotated to (0, 10) and moved
  // to (100, 10).
  EXPECT_NEAR(child->GetWorldPosition().x, 100, 1e-4f);
  EXPECT_NEAR(child->GetWorldPosition().y, 10, 1e-4f);
}

TEST(DisplayTransform, DepthKeyTable) {
  struct Case {
    int zLayer;
    float y;
    int key;
  };
  // Any negative layer takes its key from y cut toward zero (4.9 gives 4, -4.9 gives -4, 6.2 gives
  // 6), and a NaN y gives 0. Zero or a positive layer is the key itself, whatever y is.
  const Case cases[] = {{-1, 4.9f, 4}, {-1, -4.9f, -4}, {0, 100, 0}, {5, -3, 5}, {-7, 6.2f, 6}, {-1, NAN, 0}};
  for (const Case& c : cases) {
    Box box("b");
    box.SetZLayer(c.zLayer);
    box.SetPosition(0, c.y);
    EXPECT_EQ(box.DepthKey(), c.key) << c.zLayer << " " << c.y;
  }
}
