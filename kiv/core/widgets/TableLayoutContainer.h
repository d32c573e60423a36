// A container that places its children in the cells of a grid. Each child takes the first free
// cell from a cursor in row-major order; rows and columns take their size from their style (in
// pixels or as a share of the container) or from the default cell size, and align their children
// inside the cell. Children are moved, never scaled; the layout runs lazily in Update.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {

class TableLayoutContainer : public DisplayObjectContainer {
  KIV_OBJECT_TYPE(TableLayoutContainer, DisplayObjectContainer)

 public:
  enum SizeType { kPercentSize = 0, kAbsoluteSize = 1 };
  enum ColumnAlign { kColumnAlignLeft = 0, kColumnAlignCenter = 1, kColumnAlignRight = 2 };
  enum RowAlign { kRowAlignTop = 0, kRowAlignCenter = 1, kRowAlignBottom = 2 };

  struct LineStyle {
    int sizeType = kAbsoluteSize;
    float size = 0;
    int align = 1;
  };

  // Reads the container keys, then "rowCount", "columnCount", "w", "h", "cellSize", "rowStyles",
  // "columnStyles", "verticalAlign" and "horizontalAlign".
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Resets the cell cursor and lays out.
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  void Update() override;

  bool AddChild(DisplayObject* child, bool keepSorted = true) override;
  bool AddChildAt(DisplayObject* child, int index) override;
  bool RemoveChild(DisplayObject* child) override;
  void DeleteAllChildren() override;
  // Row, column and index -1 mean automatic: the first free cell from the cursor, at the end of
  // the child list. A child that finds no free cell is added without a cell and is not placed.
  bool AddChildToCell(DisplayObject* child, int row, int column, int index);

  virtual void Layout();

  void SetNextCell(int row, int column) {
    nextRow_ = row;
    nextColumn_ = column;
  }
  void SetGridSize(int rows, int columns);
  void SetSize(int width, int height);
  void SetCellSize(float width, float height);
  void SetRowStyle(int row, LineStyle style);
  void SetColumnStyle(int column, LineStyle style);
  void SetAlignment(int vertical, int horizontal);
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetRowCount() const { return rowCount_; }
  int GetColumnCount() const { return columnCount_; }
  bool IsDirty() const { return dirty_; }
  // The cell of a child; false when it has none.
  bool CellOf(const DisplayObject* child, int& row, int& column) const;

 private:
  using Cell = std::pair<int, int>;
  bool IsFree(const Cell& cell) const;
  bool FindFreeCell(int row, int column, Cell& found) const;
  void ForgetCellsOf(const DisplayObject* child);
  float RowHeight(int row) const;
  float ColumnWidth(int column) const;

  std::map<Cell, Object::Id> cells_;  // by id: a child deleted behind the container's back drops out
  int rowCount_ = 1;
  int columnCount_ = 1;
  bool dirty_ = true;
  int width_ = 300;
  int height_ = 300;
  int verticalAlign_ = 1;
  int horizontalAlign_ = 1;
  float cellWidth_ = 300;
  float cellHeight_ = 300;
  std::map<int, LineStyle> rowStyles_;
  std::map<int, LineStyle> columnStyles_;
  int nextRow_ = 0;
  int nextColumn_ = 0;
};

// Moves a child so that the top-left corner of its bounds (measured with the identity record)
// lies at (x, y).
void MoveBoundsTo(DisplayObject& child, const TEdgeRect& bounds, float x, float y);

}  // namespace KIV::Core
