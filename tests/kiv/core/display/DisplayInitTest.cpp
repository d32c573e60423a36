// Display objects read their keys from script tables through a style.
#include <gtest/gtest.h>

#include <cmath>

#include "TestObjects.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/base/MatrixAxes.h"

using namespace DisplayTest;
using Lanternkit::TLuaTable;
using Lanternkit::TScript;
using Lanternkit::TWindowStyle;

namespace {

// The table is wrapped in a window style before Init reads it. A failed ASSERT here ends only this
// helper, not the calling test.
void InitFrom(TScript& script, DisplayObject& object, const char* text) {
  script.DoLuaString(std::string("t = ") + text);
  std::unique_ptr<TLuaTable> table(script.GetGlobalTable("t"));
  ASSERT_TRUE(table);
  TWindowStyle style(table.get());
  object.Init(style);
}

}  // namespace

TEST(DisplayInit, DefaultsForAnEmptyTable) {
  TScript script;
  Group group;
  // Switched off first, so the check below shows that Init sets it back to true when the key is
  // absent.
  group.SetEnableChildren(false);
  InitFrom(script, group, "{}");
  EXPECT_EQ(group.GetMatrix(), Lanternkit::TMatrix2D{});
  EXPECT_EQ(group.GetBlendMode(), -1);
  EXPECT_EQ(group.GetTint(), (Lanternkit::TColor{1, 1, 1, 1}));
  EXPECT_EQ(group.GetAlpha(), 1);
  EXPECT_EQ(group.GetZLayer(), -1);
  EXPECT_TRUE(group.IsVisible());
  EXPECT_TRUE(group.IsEnabled());
  EXPECT_FALSE(group.IsZSortingEnabled());
  EXPECT_TRUE(group.AreChildrenEnabled());
  EXPECT_EQ(group.GetName(), "");
}

TEST(DisplayInit, EveryKey) {
  TScript script;
  Group group;
  InitFrom(script, group,
           "{ typename = 'KivContainer', name = 'panel', blendMode = 2, tint = { 0.5, 0.25, 1, 0.5 }, alpha = 0.75,"
           " zLayer = 7.9, visible = false, enabled = false, enableZSorting = true, enableChildren = false,"
           " transformMatrix = { x = 10, y = 20, scaleX = 2, scaleY = 3, rotation = 90 } }");
  EXPECT_EQ(group.GetScriptTypeName(), "KivContainer");
  EXPECT_EQ(group.GetName(), "panel");
  EXPECT_EQ(group.GetBlendMode(), 2);
  EXPECT_EQ(group.GetTint(), (Lanternkit::TColor{0.5f, 0.25f, 1, 0.5f}));
  EXPECT_EQ(group.GetAlpha(), 0.75f);
  // A zLayer of 7.9 is cut to 7.
  EXPECT_EQ(group.GetZLayer(), 7);
  EXPECT_FALSE(group.IsVisible());
  EXPECT_FALSE(group.IsEnabled());
  EXPECT_TRUE(group.IsZSortingEnabled());
  EXPECT_FALSE(group.AreChildrenEnabled());
  // The transform matrix keys come back as position, scale and rotation.
  EXPECT_EQ(group.GetPosition(), (TPoint{10, 20}));
  EXPECT_NEAR(group.GetScale().x, 2, 1e-5f);
  EXPECT_NEAR(group.GetScale().y, 3, 1e-5f);
  EXPECT_NEAR(group.GetRotation(), 90, 1e-3f);
}

TEST(DisplayInit, SkewsApplyOnlyWithoutRotation) {
  TScript script;
  Box skewed("s");
  InitFrom(script, skewed, "{ transformMatrix = { skewX = 30, skewY = 10, scaleY = 2 } }");
  // With no rotation, skewX sets the Y axis angle to 30 degrees and skewY sets the X axis angle to
  // 10.
  EXPECT_NEAR(KIV::Core::YAxisAngle(skewed.GetMatrix()) * KIV::Core::kRadiansToDegrees, 30, 1e-3f);
  EXPECT_NEAR(KIV::Core::XAxisAngle(skewed.GetMatrix()) * KIV::Core::kRadiansToDegrees, 10, 1e-3f);
  EXPECT_NEAR(skewed.GetScale().y, 2, 1e-5f);
  Box rotated("r");
  InitFrom(script, rotated, "{ transformMatrix = { rotation = 45, skewX = 30 } }");
  // With a rotation of 45 the skew is ignored, and the Y axis angle stays at 45.
  EXPECT_NEAR(KIV::Core::YAxisAngle(rotated.GetMatrix()) * KIV::Core::kRadiansToDegrees, 45, 1e-3f);
}

TEST(DisplayInit, StylesFillMissingKeys) {
  TScript script;
  script.DoLuaString("gCurrentDefaultStyle = { alpha = 0.5, zLayer = 3 }");
  Box box("b");
  InitFrom(script, box, "{ zLayer = 1 }");
  // The alpha that the table lacks comes from gCurrentDefaultStyle, while the table's own zLayer
  // of 1 beats the style's 3.
  EXPECT_EQ(box.GetAlpha(), 0.5f);
  EXPECT_EQ(box.GetZLayer(), 1);
}

namespace {

// Records which child passed its animation table up, and that table's frames value, which is -1
// when missing.
class Clip : public DisplayObjectContainer {
 public:
  void AttachChildAnimation(DisplayObject& child, const TLuaTable& table) override {
    attached = &child;
    frames = static_cast<int>(table.GetNumber("frames", -1));
  }
  DisplayObject* attached = nullptr;
  int frames = 0;
};

}  // namespace

TEST(DisplayInit, AnimationTableGoesToTheParent) {
  TScript script;
  Clip clip;
  auto* child = new Box("c");
  clip.AddChild(child);
  // The child's animation table is handed to its parent's AttachChildAnimation.
  InitFrom(script, *child, "{ animation = { frames = 4 } }");
  EXPECT_EQ(clip.attached, child);
  EXPECT_EQ(clip.frames, 4);
  Box orphan("o");
  InitFrom(script, orphan, "{ animation = { frames = 4 } }");  // no parent: nothing happens
}
