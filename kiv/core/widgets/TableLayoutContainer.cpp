/*
 * Places children in a grid of rows and columns, keeping a map from each cell to the id of its
 * child. Adding a child takes the first free cell in row-major order. Removing a child or clearing
 * all children drops its cells. A cell also counts as free when its id no longer names a display
 * object parented here, so stale entries need no cleanup. Any change sets a dirty flag, and Update
 * lays out again before the children update. Line sizes come from per-row or per-column styles, or
 * else from the cell size. Each child's bounds are aligned inside its cell.
 */
#include "kiv/core/widgets/TableLayoutContainer.h"

#include <memory>

#include "engine/script/WindowStyle.h"

namespace KIV::Core {

using Lanternkit::TLuaTable;

// The child is shifted by the distance from its bounds' top-left to the target, so a child at
// (10,5) whose bounds start at (12,5) moves to (98,0) for a target of (100,0).
void MoveBoundsTo(DisplayObject& child, const TEdgeRect& bounds, float x, float y) {
  Lanternkit::TPoint position = child.GetPosition();
  child.SetPosition(position.x + x - static_cast<float>(bounds.left), position.y + y - static_cast<float>(bounds.top));
}

namespace {

std::map<int, TableLayoutContainer::LineStyle> ReadLineStyles(const TLuaTable& list) {
  std::map<int, TableLayoutContainer::LineStyle> styles;
  int count = list.Length();
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<TLuaTable> entry = list.Table(i);
    if (!entry) continue;
    TableLayoutContainer::LineStyle style;
    style.sizeType = entry->GetInt("sizeType", TableLayoutContainer::kAbsoluteSize);
    style.size = entry->GetFloat("size", 0);
    style.align = entry->GetInt("align", 1);
    styles[i - 1] = style;
  }
  return styles;
}

}  // namespace

void TableLayoutContainer::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  SetGridSize(Lanternkit::LuaNumberTo<int>(style.GetNumber("rowCount", 1)),
              Lanternkit::LuaNumberTo<int>(style.GetNumber("columnCount", 1)));
  int width = Lanternkit::LuaNumberTo<int>(style.GetNumber("w", 0));
  int height = Lanternkit::LuaNumberTo<int>(style.GetNumber("h", 0));
  // Both must differ from the current size to be taken.
  if (width != width_ && height != height_) SetSize(width, height);
  // Without a cell size (or with zero sides) the cells share the container's size.
  std::unique_ptr<TLuaTable> cell{style.GetTable("cellSize")};
  // The 0 given for a missing side is what Layout later replaces with an equal share of the
  // container.
  SetCellSize(cell ? cell->GetFloat("w", 0) : 0, cell ? cell->GetFloat("h", 0) : 0);
  if (std::unique_ptr<TLuaTable> rows{style.GetTable("rowStyles")}) rowStyles_ = ReadLineStyles(*rows);
  if (std::unique_ptr<TLuaTable> columns{style.GetTable("columnStyles")}) columnStyles_ = ReadLineStyles(*columns);
  SetAlignment(Lanternkit::LuaNumberTo<int>(style.GetNumber("verticalAlign", 1)),
               Lanternkit::LuaNumberTo<int>(style.GetNumber("horizontalAlign", 1)));
}

void TableLayoutContainer::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::InitAfterChildren(style);
  // The fill cursor is reset and the layout done at once, so the first frame already shows the
  // children in place.
  nextRow_ = nextColumn_ = 0;
  Layout();
}

// --- settings ---

void TableLayoutContainer::SetGridSize(int rows, int columns) {
  // 0 (and any count below one) keeps the current value.
  if (rows > 0) rowCount_ = rows;
  if (columns > 0) columnCount_ = columns;
  dirty_ = true;
}

void TableLayoutContainer::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  dirty_ = true;
}

void TableLayoutContainer::SetCellSize(float width, float height) {
  cellWidth_ = width;
  cellHeight_ = height;
  dirty_ = true;
}

void TableLayoutContainer::SetRowStyle(int row, LineStyle style) {
  rowStyles_[row] = style;
  dirty_ = true;
}

void TableLayoutContainer::SetColumnStyle(int column, LineStyle style) {
  columnStyles_[column] = style;
  dirty_ = true;
}

void TableLayoutContainer::SetAlignment(int vertical, int horizontal) {
  verticalAlign_ = vertical;
  horizontalAlign_ = horizontal;
  dirty_ = true;
}

// --- children and cells ---

bool TableLayoutContainer::IsFree(const Cell& cell) const {
  auto found = cells_.find(cell);
  if (found == cells_.end()) return true;
  Object* child = Object::Find(found->second);
  // A cell is also free when its child has been destroyed, has left this container, or the id
  // names something other than a display object.
  return !child || !child->Is<DisplayObject>() || static_cast<DisplayObject*>(child)->GetParent() != this;
}

bool TableLayoutContainer::FindFreeCell(int row, int column, Cell& found) const {
  // A negative row or column starts the search at the fill cursor. Only the first row scanned
  // starts part-way through; the rows after it start at column 0.
  int firstColumn = column < 0 ? nextColumn_ : column;
  for (int r = row < 0 ? nextRow_ : row; r < rowCount_; ++r) {
    for (int c = std::max(firstColumn, 0); c < columnCount_; ++c) {
      if (IsFree({r, c})) {
        found = {r, c};
        return true;
      }
    }
    firstColumn = 0;
  }
  return false;
}

void TableLayoutContainer::ForgetCellsOf(const DisplayObject* child) {
  for (auto it = cells_.begin(); it != cells_.end();) {
    it = it->second == child->GetId() ? cells_.erase(it) : std::next(it);
  }
}

bool TableLayoutContainer::CellOf(const DisplayObject* child, int& row, int& column) const {
  for (const auto& [cell, id] : cells_) {
    if (child && id == child->GetId() && child->GetParent() == this) {
      row = cell.first;
      column = cell.second;
      return true;
    }
  }
  return false;
}

bool TableLayoutContainer::AddChildToCell(DisplayObject* child, int row, int column, int index) {
  if (!child) return false;
  // Forgetting the old cell first lets a child re-added here move to a new cell, the old one
  // included.
  if (child->GetParent() == this) ForgetCellsOf(child);
  Cell cell;
  bool placed = FindFreeCell(row, column, cell);
  // When every cell is taken the child is still added, but without a cell, so Layout never moves
  // it.
  if (!DisplayObjectContainer::AddChildAt(child, index < 0 ? ChildCount() : index)) return false;
  // The cell is recorded only if the child really ended up in this container.
  if (placed && child->GetParent() == this) cells_[cell] = child->GetId();
  dirty_ = true;
  return true;
}

bool TableLayoutContainer::AddChild(DisplayObject* child, bool) { return AddChildToCell(child, -1, -1, -1); }

bool TableLayoutContainer::AddChildAt(DisplayObject* child, int index) {
  // A negative index here puts the child at the front, while AddChild passes -1 through and so
  // appends it.
  return AddChildToCell(child, -1, -1, index < 0 ? 0 : index);
}

bool TableLayoutContainer::RemoveChild(DisplayObject* child) {
  if (!child || child->GetParent() != this) return false;
  ForgetCellsOf(child);
  dirty_ = true;
  return DisplayObjectContainer::RemoveChild(child);
}

void TableLayoutContainer::DeleteAllChildren() {
  cells_.clear();
  dirty_ = true;
  DisplayObjectContainer::DeleteAllChildren();
}

// --- layout ---

float TableLayoutContainer::RowHeight(int row) const {
  auto style = rowStyles_.find(row);
  if (style == rowStyles_.end()) return cellHeight_;
  // Any size type other than percent is taken as pixels; a percent size of 0.25 on a
  // 400-pixel-high container gives 100.
  return style->second.sizeType != kPercentSize ? style->second.size : style->second.size * static_cast<float>(height_);
}

float TableLayoutContainer::ColumnWidth(int column) const {
  auto style = columnStyles_.find(column);
  if (style == columnStyles_.end()) return cellWidth_;
  return style->second.sizeType != kPercentSize ? style->second.size : style->second.size * static_cast<float>(width_);
}

void TableLayoutContainer::Layout() {
  // A zero cell size becomes an equal share, so a width of 300 over 3 columns gives 100. The share
  // is computed once, so a later resize does not change it while the cell size stays non-zero.
  if (cellWidth_ == 0) cellWidth_ = static_cast<float>(width_) / static_cast<float>(columnCount_);
  if (cellHeight_ == 0) cellHeight_ = static_cast<float>(height_) / static_cast<float>(rowCount_);
  float y = 0;
  for (int r = 0; r < rowCount_; ++r) {
    float rowHeight = RowHeight(r);
    auto rowStyle = rowStyles_.find(r);
    int verticalAlign = rowStyle == rowStyles_.end() ? verticalAlign_ : rowStyle->second.align;
    float x = 0;
    for (int c = 0; c < columnCount_; ++c) {
      float columnWidth = ColumnWidth(c);
      if (!IsFree({r, c})) {
        // The IsFree check above guarantees the id names a display object parented here, which
        // makes the cast and the map lookup valid.
        auto* child = static_cast<DisplayObject*>(Object::Find(cells_[{r, c}]));
        TEdgeRect bounds = child->GetBounds(IdentityDrawSpec());
        float left = x, top = y;
        float freeHeight = rowHeight - static_cast<float>(bounds.Height());
        float freeWidth = columnWidth - static_cast<float>(bounds.Width());
        // With a 100-pixel row and a 40-pixel child, centring adds 30 to the top and bottom
        // alignment adds 60; a child taller than its row gets a negative offset.
        if (verticalAlign == kRowAlignCenter) top += freeHeight / 2;
        if (verticalAlign == kRowAlignBottom) top += freeHeight;
        auto columnStyle = columnStyles_.find(c);
        int horizontalAlign = columnStyle == columnStyles_.end() ? horizontalAlign_ : columnStyle->second.align;
        if (horizontalAlign == kColumnAlignCenter) left += freeWidth / 2;
        if (horizontalAlign == kColumnAlignRight) left += freeWidth;
        MoveBoundsTo(*child, bounds, left, top);
      }
      x += columnWidth;
    }
    y += rowHeight;
  }
  dirty_ = false;
}

void TableLayoutContainer::Update() {
  // Layout runs at most once per frame and only after a change, before the children update.
  if (dirty_) Layout();
  DisplayObjectContainer::Update();
}

}  // namespace KIV::Core
