/*
 * Lays out children in wrapping lines: setters, Init and child changes only mark the layout dirty,
 * and Update or InitAfterChildren run Layout, which measures each child's bounds, fills lines
 * along the main axis and moves each child with MoveBoundsTo. Breaks are stored by child id, so
 * they follow the child rather than its index and are dropped when it is removed.
 */
#include "kiv/core/widgets/FlowLayoutContainer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/script/WindowStyle.h"
#include "kiv/core/widgets/TableLayoutContainer.h"

namespace KIV::Core {

void FlowLayoutContainer::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  wrapContents_ = style.GetBool("wrapContents", true);
  width_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("w", 300));
  height_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("h", 300));
  // Both spacings reset to 10 first, so a style without a "spacing" table does not keep earlier
  // values.
  spacingX_ = spacingY_ = 10;
  if (std::unique_ptr<Lanternkit::TLuaTable> spacing{style.GetTable("spacing")}) {
    spacingX_ = spacing->GetFloat("x", 10);
    spacingY_ = spacing->GetFloat("y", 10);
  }
  verticalAlign_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("verticalAlign", 0));
  horizontalAlign_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("horizontalAlign", 0));
  flowDirection_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("flowDirection", 0));
  dirty_ = true;
}

void FlowLayoutContainer::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::InitAfterChildren(style);
  Layout();
}

void FlowLayoutContainer::Update() {
  if (dirty_) Layout();
  DisplayObjectContainer::Update();
}

// --- settings ---

void FlowLayoutContainer::InsertBreak() {
  // With no children there is nothing to break after, so the call does nothing.
  if (ChildCount() > 0) SetBreakAfter(ChildAt(ChildCount() - 1));
}

void FlowLayoutContainer::SetBreakAfter(const DisplayObject* child) {
  // Only direct children can carry a break; any other object is ignored.
  if (!child || child->GetParent() != this) return;
  breaks_.insert(child->GetId());
  dirty_ = true;
}

void FlowLayoutContainer::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  dirty_ = true;
}

void FlowLayoutContainer::SetSpacing(float x, float y) {
  spacingX_ = x;
  spacingY_ = y;
  dirty_ = true;
}

void FlowLayoutContainer::SetDirection(int direction) {
  flowDirection_ = direction;
  dirty_ = true;
}

void FlowLayoutContainer::SetWrapContents(bool wrap) {
  wrapContents_ = wrap;
  dirty_ = true;
}

void FlowLayoutContainer::SetAlignment(int vertical, int horizontal) {
  verticalAlign_ = vertical;
  horizontalAlign_ = horizontal;
  dirty_ = true;
}

// --- children ---

bool FlowLayoutContainer::AddChild(DisplayObject* child, bool keepSorted) {
  dirty_ = true;
  return DisplayObjectContainer::AddChild(child, keepSorted);
}

bool FlowLayoutContainer::AddChildAt(DisplayObject* child, int index) {
  dirty_ = true;
  return DisplayObjectContainer::AddChildAt(child, index);
}

bool FlowLayoutContainer::RemoveChild(DisplayObject* child) {
  if (!child || child->GetParent() != this) return false;
  // The break is dropped while the child still belongs to this container.
  breaks_.erase(child->GetId());
  dirty_ = true;
  return DisplayObjectContainer::RemoveChild(child);
}

void FlowLayoutContainer::DeleteAllChildren() {
  breaks_.clear();
  dirty_ = true;
  DisplayObjectContainer::DeleteAllChildren();
}

// --- layout ---

void FlowLayoutContainer::Layout() {
  struct Placed {
    DisplayObject* child;
    TEdgeRect bounds;  // before the move
    float x, y;       // where the bounds' top-left goes
  };
  struct Line {
    float thickness = 0;
    std::vector<Placed> members;
  };
  // The main axis runs along the flow and the cross axis across lines; for the vertical flows the
  // height is the wrap limit.
  bool vertical = flowDirection_ == kFlowTopDown || flowDirection_ == kFlowBottomUp;
  float limit = static_cast<float>(vertical ? height_ : width_);
  float mainSpacing = vertical ? spacingY_ : spacingX_, crossSpacing = vertical ? spacingX_ : spacingY_;

  std::vector<Line> lines(1);
  float main = 0, cross = 0;
  bool breakPending = false;
  for (int i = 0; i < ChildCount(); ++i) {
    DisplayObject* child = ChildAt(i);
    TEdgeRect bounds = child->GetBounds(IdentityDrawSpec());
    float length = static_cast<float>(vertical ? bounds.Height() : bounds.Width());
    float thickness = static_cast<float>(vertical ? bounds.Width() : bounds.Height());
    Line* line = &lines.back();
    // An empty line never closes: a child longer than the limit gets a line of its own.
    if (wrapContents_ && !line->members.empty() && (breakPending || main + length > limit)) {
      // A new line starts at main 0, one line thickness plus spacing further along the cross axis.
      // Example: width 300, spacing 10, children 120 wide: the second ends at main 260, the third
      // needs 260 + 120 = 380 > 300 and wraps.
      main = 0;
      cross += line->thickness + crossSpacing;
      line = &lines.emplace_back();
    }
    // A line is as thick as its thickest member; the alignment pass below measures each member
    // against it.
    line->thickness = std::max(line->thickness, thickness);
    Placed placed{child, bounds, vertical ? cross : main, vertical ? main : cross};
    // Mirroring flips the position inside the container: a 50-wide child at x 0 in a 300-wide box
    // goes to 250.
    if (flowDirection_ == kFlowRightToLeft) placed.x = static_cast<float>(width_) - static_cast<float>(bounds.Width()) - placed.x;
    if (flowDirection_ == kFlowBottomUp) placed.y = static_cast<float>(height_) - static_cast<float>(bounds.Height()) - placed.y;
    line->members.push_back(placed);
    main += length + mainSpacing;
    // The break recorded after this child takes effect when the next child is placed.
    breakPending = breaks_.count(child->GetId()) != 0;
  }

  // Alignment across each line runs only when a vertical alignment is set.
  for (Line& line : lines) {
    for (Placed& placed : line.members) {
      if (verticalAlign_ != kAlignStart) {
        int align = vertical ? horizontalAlign_ : verticalAlign_;
        // room is the gap between the line thickness and this child's cross size; center shifts by
        // half of it, end by all of it.
        float room = line.thickness - static_cast<float>(vertical ? placed.bounds.Width() : placed.bounds.Height());
        float shift = align == kAlignCenter ? room / 2 : align == kAlignEnd ? room : 0;
        (vertical ? placed.x : placed.y) += shift;
      }
      MoveBoundsTo(*placed.child, placed.bounds, placed.x, placed.y);
    }
  }
  dirty_ = false;
}

}  // namespace KIV::Core
