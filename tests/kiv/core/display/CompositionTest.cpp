// Alpha, tint, mirror bits and blend modes composed from parent to child, and the drawing order.
#include <gtest/gtest.h>

#include "TestObjects.h"

using namespace DisplayTest;
using KIV::Core::ComposeDrawSpec;
using KIV::Core::IdentityDrawSpec;
using Lanternkit::TColor;

// In these cases a blend of -1 means "inherit". Flag bits 1 and 2 combine by exclusive or, while
// bits 4 and 8 come only from the object itself. For example, own 13 and parent 6 give 1 ^ 2 = 3
// plus the own 4 | 8, which is 15.
TEST(DisplayComposition, RecordTable) {
  struct Case {
    const char* what;
    float ownAlpha, parentAlpha, alpha;
    int ownBlend, parentBlend, blend;
    int ownFlags, parentFlags, flags;
  };
  const Case cases[] = {
      {"halves multiply", 0.5f, 0.5f, 0.25f, -1, -1, -1, 0, 0, 0},
      {"blend inherits", 1, 1, 1, -1, 2, 2, 0, 0, 0},
      {"own blend wins", 1, 1, 1, 4, 2, 4, 0, 0, 0},
      {"normal overrides additive", 1, 1, 1, 0, 2, 0, 0, 0, 0},
      {"mirror x twice cancels", 1, 1, 1, -1, -1, -1, 1, 1, 0},
      {"mirror bits toggle", 1, 1, 1, -1, -1, -1, 1, 2, 3},
      {"rect and centre stay own", 1, 1, 1, -1, -1, -1, 4 | 8 | 1, 2 | 4, 4 | 8 | 3},
      {"parent rect not inherited", 1, 1, 1, -1, -1, -1, 0, 4 | 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TDrawSpec own, parent;
    own.alpha = c.ownAlpha;
    parent.alpha = c.parentAlpha;
    own.blendMode = c.ownBlend;
    parent.blendMode = c.parentBlend;
    own.flags = c.ownFlags;
    parent.flags = c.parentFlags;
    // Alpha, blend and flags must compose the same way whether drawing or measuring.
    for (bool drawing : {false, true}) {
      TDrawSpec world = ComposeDrawSpec(own, parent, drawing);
      EXPECT_FLOAT_EQ(world.alpha, c.alpha);
      EXPECT_EQ(world.blendMode, c.blend);
      EXPECT_EQ(world.flags, c.flags);
    }
  }
}

TEST(DisplayComposition, TintMultipliesOnlyWhenDrawing) {
  TDrawSpec own, parent;
  own.color = {0.5f, 1.0f, 0.25f, 0.5f};
  parent.color = {0.5f, 0.5f, 1.0f, 0.25f};
  // When drawing, red, green and blue multiply: 0.5 * 0.5, 1 * 0.5 and 0.25 * 1.
  TDrawSpec drawn = ComposeDrawSpec(own, parent, true);
  EXPECT_EQ(drawn.color, (TColor{0.25f, 0.5f, 0.25f, 0.5f}));  // the tint's own alpha stays
  TDrawSpec measured = ComposeDrawSpec(own, parent, false);
  // When measuring, the object's own tint is returned unchanged.
  EXPECT_EQ(measured.color, own.color);
}

TEST(DisplayComposition, NestedAlphaAndTintReachTheLeaf) {
  Stage stage;
  // The children are created with new and handed to AddChild; the test never deletes them.
  auto* outer = new Group("outer");
  auto* inner = new Group("inner");
  auto* leaf = new Box("leaf");
  stage.AddChild(outer);
  outer->AddChild(inner);
  inner->AddChild(leaf);
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  outer->SetTint({1, 0.5f, 0.5f, 1});
  inner->SetTint({0.5f, 1, 0.5f, 1});
  outer->SetBlendMode(2);
  stage.Draw(IdentityDrawSpec());
  // The two alphas multiply: 0.5 * 0.5 = 0.25. The tints multiply to (1 * 0.5, 0.5 * 1, 0.5 *
  // 0.5), and the leaf inherits the outer blend mode 2.
  EXPECT_FLOAT_EQ(leaf->lastDrawn.alpha, 0.25f);
  EXPECT_EQ(leaf->lastDrawn.color, (TColor{0.5f, 0.5f, 0.25f, 1}));
  EXPECT_EQ(leaf->lastDrawn.blendMode, 2);
}

TEST(DisplayComposition, DrawOrderAndSkippedSubtrees) {
  Journal journal;
  Stage stage;
  auto* back = new Box("back", 10, 10, &journal);
  auto* group = new Group("g");
  auto* front = new Box("front", 10, 10, &journal);
  auto* hiddenInside = new Box("inside", 10, 10, &journal);
  stage.AddChild(back);
  stage.AddChild(group);
  group->AddChild(hiddenInside);
  stage.AddChild(front);

  stage.Draw(IdentityDrawSpec());
  // Drawing is depth first in child order, so the group's child draws between back and front.
  EXPECT_EQ(journal, (Journal{"draw:back", "draw:inside", "draw:front"}));

  struct Case {
    const char* what;
    bool visible;
    float alpha;
  };
  // A group that is hidden, fully transparent or at negative alpha skips its whole subtree.
  for (Case c : {Case{"hidden group", false, 1}, Case{"transparent group", true, 0}, Case{"negative alpha", true, -1}}) {
    SCOPED_TRACE(c.what);
    journal.clear();
    group->SetVisible(c.visible);
    group->SetAlpha(c.alpha);
    stage.Draw(IdentityDrawSpec());
    EXPECT_EQ(journal, (Journal{"draw:back", "draw:front"}));
  }
}

TEST(DisplayComposition, ContainerBoundsAreTheUnionOfChildren) {
  Group group;
  auto* a = new Box("a", 10, 10);
  auto* b = new Box("b", 5, 20);
  auto* empty = new Box("empty", 0, 0);
  a->SetPosition(-5, 0);
  b->SetPosition(30, 10);
  empty->SetPosition(1000, 1000);
  group.AddChild(a);
  group.AddChild(b);
  group.AddChild(empty);
  group.SetPosition(100, 100);
  // Boxes are placed by their top-left corner. a covers 95..105 by 100..110 and b covers 130..135
  // by 110..130, so the union is 95..135 by 100..130. The zero-size box at 1000 is left out.
  EXPECT_EQ(group.GetBounds(IdentityDrawSpec()), (TEdgeRect{95, 100, 135, 130}));
  group.SetVisible(false);
  // Hiding the group empties its visible bounds but leaves GetBounds unchanged.
  EXPECT_TRUE(group.GetVisibleBounds(IdentityDrawSpec()).Empty());
  EXPECT_EQ(group.GetBounds(IdentityDrawSpec()), (TEdgeRect{95, 100, 135, 130}));
}

TEST(DisplayComposition, IsShownFollowsAncestors) {
  Stage stage;
  auto* group = new Group();
  auto* leaf = new Box("leaf");
  stage.AddChild(group);
  group->AddChild(leaf);
  EXPECT_TRUE(leaf->IsShown());
  group->SetVisible(false);
  EXPECT_FALSE(leaf->IsShown());
  // IsShown also checks the ancestors, while IsVisible reads only the object's own flag.
  EXPECT_TRUE(leaf->IsVisible());
}

TEST(DisplayComposition, StageDrawsInheritedBlendModesAsNormal) {
  // Otherwise a picture that inherits its blend mode all the way up would take whatever mode the
  // picture drawn before it left selected.
  Stage stage;
  auto* group = new Group();
  auto* inherits = new Box("inherits");
  auto* additive = new Box("additive");
  additive->SetBlendMode(2);
  stage.AddChild(group);
  group->AddChild(inherits);
  group->AddChild(additive);
  stage.Draw(IdentityDrawSpec());
  // With the identity spec, the stage draws an inherited -1 as mode 0, while an object's own mode
  // 2 stays.
  EXPECT_EQ(inherits->lastDrawn.blendMode, 0);
  EXPECT_EQ(additive->lastDrawn.blendMode, 2);
  TDrawSpec multiplying;
  multiplying.blendMode = 4;  // a caller that chooses a mode keeps it
  stage.Draw(multiplying);
  EXPECT_EQ(inherits->lastDrawn.blendMode, 4);
  // A container that is not a stage leaves -1 alone.
  group->Draw(IdentityDrawSpec());
  EXPECT_EQ(inherits->lastDrawn.blendMode, -1);
}
