// The position and size encoding of window styles, and when Init and PostCreate apply it.
#include "engine/script/WindowStyle.h"
#include "engine/windows/WindowPlacement.h"
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

// ResolveAxis maps one axis's encoded position and size against a parent size of 800. 80000
// centres: (800 − 200) / 2 = 300, and 80010 moves that by 10 to 310. 159990 is 10 short of the far
// edge, so 800 − 10 = 790. −50 counts from the far edge to 750 unless an align key is present.
// With align bits, centre gives 400 − 200 / 2 = 300 and far gives 800 − 200 = 600.
TEST(Placement, AxisTable) {
  struct Case {
    const char* what;
    int position, size;
    bool hasAlign, centre, far;
    int expectedPosition, expectedSize;
  };
  // Parent size 800 throughout.
  const Case cases[] = {
      {"plain", 10, 200, false, false, false, 10, 200},
      {"centred", 80000, 200, false, false, false, 300, 200},
      {"centred and moved", 80010, 200, false, false, false, 310, 200},
      {"far edge", 159990, 200, false, false, false, 790, 200},
      {"far edge at kMax", 160000, 200, false, false, false, 800, 200},
      {"negative counts from the far edge", -50, 200, false, false, false, 750, 200},
      {"negative with an align key stays", -50, 200, true, false, false, -50, 200},
      {"centre bit", 400, 200, true, true, false, 300, 200},
      {"right bit", 800, 200, true, false, true, 600, 200},
      {"right bit at the far edge", 160000, 200, true, false, true, 600, 200},
      {"align bits leave centred values", 80000, 200, true, true, true, 300, 200},
      {"negative size names the far edge", 500, -200, false, false, false, 300, 200},
      {"stretch from a plain position", 10, 159980, false, false, false, 10, 770},
      {"stretch exactly to the edge", 0, 160000, false, false, false, 0, 800},
      {"stretch with a centred margin", 80020, 159980, false, false, false, 40, 740},
      {"stretch with a negative margin", 79980, 160000, false, false, false, 0, 760},
      {"negative stretch reads like a positive one", 10, -159980, false, false, false, 10, 770},
      {"a stretch never goes negative", 700, 80001, false, false, false, 700, 0},
      {"centred stretch never goes negative", 80500, 80001, false, false, false, 1000, 0},
  };
  for (const Case& c : cases) {
    TAxisPlacement p = ResolveAxis({c.position, c.size, c.hasAlign, c.centre, c.far}, 800);
    EXPECT_EQ(p.position, c.expectedPosition) << c.what;
    EXPECT_EQ(p.size, c.expectedSize) << c.what;
    // Whatever the encoding, the resolved size is never negative.
    EXPECT_GE(p.size, 0) << c.what;
  }
}

// An axis must wait when its values depend on the parent's size and that size is 0, or when its
// position is relative but its size is 0. Plain values never wait.
TEST(Placement, PostponedAxes) {
  EXPECT_TRUE(MustPostponeAxis({80000, 200}, 0)) << "relative position, parent without size";
  EXPECT_TRUE(MustPostponeAxis({10, 159980}, 0)) << "relative size, parent without size";
  EXPECT_TRUE(MustPostponeAxis({-5, 0}, 800)) << "relative position without a size";
  EXPECT_FALSE(MustPostponeAxis({10, 0}, 800));
  EXPECT_FALSE(MustPostponeAxis({10, 20}, 0)) << "plain values need no parent";
}

// fitted takes its size from its children before centring. They span 0..120 by 0..60, so (800 −
// 120) / 2 = 340 and the top stays at 10. aligned treats x and y as an anchor: centre gives 400 −
// 100 / 2 = 350 and bottom gives 300 − 50 = 250. empty has no size and stays at 0,0.
TEST_F(WindowTest, InitAppliesKeysOnlyWhereNothingIsSetAndPostCreateFinishesThem) {
  Lua("PushModal('placement'); MakeDialog{"
      " Window{ name = 'fitted', x = kCenter, y = 10, fit = true,"
      "   Window{ name = 'a', x = 0, y = 0, w = 120, h = 30 }, Window{ name = 'b', x = 20, y = 40, w = 80, h = 20 } },"
      " Window{ name = 'empty', x = kCenter, y = kCenter, w = 0, h = 0 },"
      " Window{ name = 'aligned', x = 400, y = 300, w = 100, h = 50, align = kHAlignCenter + kVAlignBottom } }");
  EXPECT_EQ(FindWindow("fitted")->Rect(), (TWindowRect{340, 10, 460, 70})) << "placed after fitting its children";
  EXPECT_EQ(FindWindow("empty")->Rect(), (TWindowRect{0, 0, 0, 0})) << "nothing to centre";
  EXPECT_EQ(FindWindow("aligned")->Rect(), (TWindowRect{350, 250, 450, 300}));

  auto* window = new TWindow();
  manager_->GetTopModal()->AddChild(window, false);
  window->SetPosition(5, 0);
  Lua("gStyle = { x = 100, y = 100, w = 50, h = 60 }");
  std::unique_ptr<TLuaTable> style(Script().GetGlobalTable("gStyle"));
  window->Init(TWindowStyle(style.get()));
  // Init keeps the left of 5 that was already set and applies the style where the value is still
  // 0. That gives top 100 and size 50 by 60, so the rect is 5..55 by 100..160.
  EXPECT_EQ(window->Rect(), (TWindowRect{5, 100, 55, 160})) << "a left that is already set stays";
}

// A modal pushed with no size takes its parent's size, the screen's 800 by 600.
TEST_F(WindowTest, AModalWindowWithoutASizeTakesItsParents) {
  auto* modal = new TModalWindow();
  manager_->PushModal(modal);
  EXPECT_EQ(modal->Parent(), screen_);
  EXPECT_EQ(modal->Rect(), (TWindowRect{0, 0, 800, 600}));
}

}  // namespace WindowTests
