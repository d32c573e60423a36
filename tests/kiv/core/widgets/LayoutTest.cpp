// Table and flow layout containers: cell order, cursor, size and alignment rules, flow directions,
// wrapping and breaks, checked against positions worked out by hand.
#include <gtest/gtest.h>

#include "kiv/core/widgets/FlowLayoutContainer.h"
#include "kiv/core/widgets/TableLayoutContainer.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/WidgetTypes.h"
#include "tests/kiv/core/widgets/WidgetTestSupport.h"

namespace WidgetTests {

using KIV::Core::DisplayObject;
using KIV::Core::TEdgeRect;
using KIV::Core::FlowLayoutContainer;
using KIV::Core::IdentityDrawSpec;
using KIV::Core::TableLayoutContainer;
using KIV::Core::Text;

namespace {

// A child of a given size; its bounds are its box from its position.
Text* Block(int width, int height, float x = 0, float y = 0) {
  auto* block = new Text();
  block->SetSize(width, height);
  block->SetPosition(x, y);
  return block;
}

Lanternkit::TPoint TopLeft(DisplayObject* child) {
  TEdgeRect bounds = child->GetBounds(IdentityDrawSpec());
  return {static_cast<float>(bounds.left), static_cast<float>(bounds.top)};
}

class LayoutTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    KIV::Core::RegisterLayoutScriptFunctions(script_, &ConstructionTop);
    gTop = nullptr;
  }
  static KIV::Core::DisplayObjectContainer* ConstructionTop() { return gTop; }
  static inline KIV::Core::DisplayObjectContainer* gTop = nullptr;
};

}  // namespace

TEST_F(LayoutTest, TableFillsCellsInRowMajorOrderFromTheCursor) {
  auto* table = Build<TableLayoutContainer>("{ rowCount = 2, columnCount = 2, w = 200, h = 100 }");
  Text* children[4];
  for (Text*& child : children) {
    child = Block(20, 10);
    table->AddChild(child);
  }
  int row = -1, column = -1;
  const int expected[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(table->CellOf(children[i], row, column));
    EXPECT_EQ(row, expected[i][0]);
    EXPECT_EQ(column, expected[i][1]);
  }
  // A fifth child finds no cell; it is kept, left where it is, and the others still lay out.
  Text* extra = Block(20, 10, 7, 7);
  table->AddChild(extra);
  EXPECT_EQ(table->ChildCount(), 5);
  EXPECT_FALSE(table->CellOf(extra, row, column));
  table->Update();
  EXPECT_EQ(TopLeft(extra), (Lanternkit::TPoint{7, 7}));
  // Cells 100 x 50, children centred in them (the default alignment).
  EXPECT_EQ(TopLeft(children[0]), (Lanternkit::TPoint{40, 20}));
  EXPECT_EQ(TopLeft(children[3]), (Lanternkit::TPoint{140, 70}));

  // Removing a child frees its cell for the next one.
  table->RemoveChild(children[1]);
  delete children[1];
  Text* again = Block(20, 10);
  table->AddChild(again);
  ASSERT_TRUE(table->CellOf(again, row, column));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 1);
}

TEST_F(LayoutTest, SetNextLayoutCellMovesTheCursorOfTheTableUnderConstruction) {
  auto* table = Build<TableLayoutContainer>("{ rowCount = 2, columnCount = 2, w = 200, h = 100 }");
  gTop = table;
  script_.DoLuaString("SetNextLayoutCell(1, 1)");
  Text* child = Block(20, 10);
  table->AddChild(child);
  int row = -1, column = -1;
  ASSERT_TRUE(table->CellOf(child, row, column));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 1);
  // InitAfterChildren resets the cursor.
  table->InitAfterChildren(Lanternkit::TWindowStyle(Table("{}").get()));
  Text* next = Block(20, 10);
  table->AddChild(next);
  ASSERT_TRUE(table->CellOf(next, row, column));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  // Another kind of container under construction is left alone.
  auto* flow = Build<FlowLayoutContainer>("{}");
  gTop = flow;
  script_.DoLuaString("SetNextLayoutCell(1, 0)");
  gTop = table;
  Text* third = Block(20, 10);
  table->AddChild(third);
  ASSERT_TRUE(table->CellOf(third, row, column));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(script_.GetGlobalNumber("kPercentSize"), 0);
  EXPECT_EQ(script_.GetGlobalNumber("kFlowBottomUp"), 3);
}

TEST_F(LayoutTest, TableSizeIsTakenOnlyWhenBothSidesDiffer) {
  auto* same = Build<TableLayoutContainer>("{ w = 300, h = 200 }");
  EXPECT_EQ(same->GetWidth(), 300);
  EXPECT_EQ(same->GetHeight(), 300);
  auto* both = Build<TableLayoutContainer>("{ w = 400, h = 200 }");
  EXPECT_EQ(both->GetWidth(), 400);
  EXPECT_EQ(both->GetHeight(), 200);
  auto* none = Build<TableLayoutContainer>("{ }");
  EXPECT_EQ(none->GetWidth(), 0);
  EXPECT_EQ(none->GetHeight(), 0);
}

TEST_F(LayoutTest, TableRowAndColumnStylesSizeAndAlign) {
  // Rows: 50% of 400 = 200 aligned bottom, then the cell height 400 / 2 = 200 with the table's
  // top alignment. Columns: 120 pixels aligned right, then 25% of 400 = 100 aligned left.
  auto* table = Build<TableLayoutContainer>(
      "{ rowCount = 2, columnCount = 2, w = 400, h = 400, verticalAlign = kRowAlignTop,"
      "  rowStyles = { { sizeType = kPercentSize, size = 0.5, align = kRowAlignBottom } },"
      "  columnStyles = { { sizeType = kAbsoluteSize, size = 120, align = kColumnAlignRight },"
      "                   { sizeType = kPercentSize, size = 0.25, align = kColumnAlignLeft } } }");
  Text* a = Block(40, 30, 500, 500);  // starts far away: the layout moves it by its bounds
  Text* b = Block(40, 30);
  Text* c = Block(40, 30);
  Text* d = Block(40, 30);
  for (Text* child : {a, b, c, d}) table->AddChild(child);
  table->Update();
  EXPECT_EQ(TopLeft(a), (Lanternkit::TPoint{80, 170}));
  EXPECT_EQ(TopLeft(b), (Lanternkit::TPoint{120, 170}));
  EXPECT_EQ(TopLeft(c), (Lanternkit::TPoint{80, 200}));
  EXPECT_EQ(TopLeft(d), (Lanternkit::TPoint{120, 200}));
  EXPECT_FALSE(table->IsDirty());

  // An explicit cell size replaces width / count; the table's own alignment applies to lines
  // without a style.
  auto* cells = Build<TableLayoutContainer>("{ rowCount = 1, columnCount = 2, cellSize = { w = 50, h = 40 },"
                                            "  horizontalAlign = kColumnAlignRight, verticalAlign = kRowAlignCenter }");
  Text* e = Block(20, 10);
  Text* f = Block(20, 10);
  cells->AddChild(e);
  cells->AddChild(f);
  cells->Update();
  EXPECT_EQ(TopLeft(e), (Lanternkit::TPoint{30, 15}));
  EXPECT_EQ(TopLeft(f), (Lanternkit::TPoint{80, 15}));
}

TEST_F(LayoutTest, FlowWrapsInEveryDirection) {
  struct Case {
    const char* table;
    Lanternkit::TPoint expected[3];
  } cases[] = {
      // Two 100 x 50 children fit in 300 with spacing 10; the third would end at 320.
      {"{ w = 300, h = 300 }", {{0, 0}, {110, 0}, {0, 60}}},
      {"{ w = 300, h = 300, flowDirection = kFlowRightToLeft }", {{200, 0}, {90, 0}, {200, 60}}},
      {"{ w = 300, h = 300, wrapContents = false }", {{0, 0}, {110, 0}, {220, 0}}},
      {"{ w = 300, h = 120, flowDirection = kFlowTopDown }", {{0, 0}, {0, 60}, {110, 0}}},
      {"{ w = 300, h = 180, flowDirection = kFlowTopDown, spacing = { x = 5, y = 20 } }", {{0, 0}, {0, 70}, {105, 0}}},
      {"{ w = 300, h = 180, flowDirection = kFlowBottomUp, spacing = { x = 5, y = 20 } }", {{0, 130}, {0, 60}, {105, 130}}},
  };
  for (const Case& c : cases) {
    auto* flow = Build<FlowLayoutContainer>(c.table);
    Text* children[3] = {Block(100, 50), Block(100, 50), Block(100, 50)};
    for (Text* child : children) flow->AddChild(child);
    flow->Update();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TopLeft(children[i]), c.expected[i]) << c.table << " child " << i;
  }
}

TEST_F(LayoutTest, FlowBreaksAndAlignment) {
  auto* flow = Build<FlowLayoutContainer>("{ w = 300, h = 300, verticalAlign = kFlowVAlignCenter }");
  gTop = flow;
  Text* tall = Block(60, 50);
  Text* low = Block(60, 30);
  Text* after = Block(60, 20);
  flow->AddChild(tall);
  flow->AddChild(low);
  script_.DoLuaString("InsertBreakFlow()");
  flow->AddChild(after);
  flow->Update();
  EXPECT_EQ(TopLeft(tall), (Lanternkit::TPoint{0, 0}));
  EXPECT_EQ(TopLeft(low), (Lanternkit::TPoint{70, 10}));  // centred in the 50-pixel line
  EXPECT_EQ(TopLeft(after), (Lanternkit::TPoint{0, 60}));

  // Without wrapping the break is ignored; bottom alignment.
  flow->SetWrapContents(false);
  flow->SetAlignment(KIV::Core::FlowLayoutContainer::kAlignEnd, 0);
  flow->Update();
  EXPECT_EQ(TopLeft(low), (Lanternkit::TPoint{70, 20}));
  EXPECT_EQ(TopLeft(after), (Lanternkit::TPoint{140, 30}));

  // A vertical flow aligns across by horizontalAlign, but only when verticalAlign is set.
  auto* column = Build<FlowLayoutContainer>("{ w = 300, h = 300, flowDirection = kFlowTopDown,"
                                            "  horizontalAlign = kFlowHAlignRight }");
  Text* wide = Block(80, 20);
  Text* narrow = Block(40, 20);
  column->AddChild(wide);
  column->AddChild(narrow);
  column->Update();
  EXPECT_EQ(TopLeft(narrow), (Lanternkit::TPoint{0, 30}));
  column->SetAlignment(KIV::Core::FlowLayoutContainer::kAlignCenter, KIV::Core::FlowLayoutContainer::kAlignEnd);
  column->Update();
  EXPECT_EQ(TopLeft(narrow), (Lanternkit::TPoint{40, 30}));
}

TEST_F(LayoutTest, ChildrenDeletedBehindTheTablesBackFreeTheirCells) {
  auto* table = Build<TableLayoutContainer>("{ rowCount = 1, columnCount = 1, w = 100, h = 100 }");
  Text* child = Block(20, 10);
  table->AddChild(child);
  delete child;  // leaves the container without RemoveChild
  table->Update();
  Text* next = Block(20, 10);
  table->AddChild(next);
  int row = -1, column = -1;
  EXPECT_TRUE(table->CellOf(next, row, column));
}

}  // namespace WidgetTests
