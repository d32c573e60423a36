// A container that places its children one after another along lines that wrap at its width (or
// height, for the vertical flows), in one of four directions. A break after a child starts a new
// line. Children are moved, never scaled; the layout runs lazily in Update.
#pragma once

#include <set>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {

class FlowLayoutContainer : public DisplayObjectContainer {
  KIV_OBJECT_TYPE(FlowLayoutContainer, DisplayObjectContainer)

 public:
  enum Direction { kFlowLeftToRight = 0, kFlowTopDown = 1, kFlowRightToLeft = 2, kFlowBottomUp = 3 };
  enum Align { kAlignStart = 0, kAlignCenter = 1, kAlignEnd = 2 };

  // Reads the container keys, then "wrapContents", "w", "h", "spacing", "verticalAlign",
  // "horizontalAlign" and "flowDirection".
  void Init(const Lanternkit::TWindowStyle& style) override;
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  void Update() override;

  bool AddChild(DisplayObject* child, bool keepSorted = true) override;
  bool AddChildAt(DisplayObject* child, int index) override;
  bool RemoveChild(DisplayObject* child) override;
  void DeleteAllChildren() override;

  virtual void Layout();

  // The child after the last one so far starts a new line.
  void InsertBreak();
  void SetBreakAfter(const DisplayObject* child);
  void SetSize(int width, int height);
  void SetSpacing(float x, float y);
  void SetDirection(int direction);
  void SetWrapContents(bool wrap);
  void SetAlignment(int vertical, int horizontal);
  bool IsDirty() const { return dirty_; }

 private:
  std::set<Object::Id> breaks_;
  float spacingX_ = 10;
  float spacingY_ = 10;
  bool dirty_ = true;
  int flowDirection_ = kFlowLeftToRight;
  bool wrapContents_ = true;
  int width_ = 300;
  int height_ = 300;
  int horizontalAlign_ = kAlignStart;
  int verticalAlign_ = kAlignStart;
};

}  // namespace KIV::Core
