// Small display objects for the display-tree tests: a rectangle leaf that records what reaches it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Stage.h"

namespace DisplayTest {

using KIV::Core::DisplayObject;
using KIV::Core::DisplayObjectContainer;
using KIV::Core::TDrawSpec;
using KIV::Core::TEdgeRect;
using KIV::Core::InteractiveObject;
using KIV::Core::Stage;
using Lanternkit::TPoint;

// Shared journal of events, in order ("draw:a", "press:b", ...).
using Journal = std::vector<std::string>;

// A w x h rectangle with its top-left corner at the local origin. Handlers answer `answer` when
// the point hits the rectangle (or always, with hitAnywhere) and write to the journal.
class Box : public InteractiveObject {
 public:
  Box(std::string label, float w = 10, float h = 10, Journal* journal = nullptr)
      : label_(std::move(label)), w_(w), h_(h), journal_(journal) {
    SetName(label_);
  }

  void Draw(const TDrawSpec& parentSpec) override;
  TEdgeRect GetBounds(const TDrawSpec& parentSpec) override;
  bool HitTest(TPoint point, const TDrawSpec& parentSpec, int mode) override;

  bool hitAnywhere = false;
  bool answer = true;
  TDrawSpec lastDrawn;
  int draws = 0;
  int updates = 0;
  std::function<void(Box&)> onUpdate;         // run inside Update
  std::function<void(Box&)> onPress;          // run inside the press handler, which answers `answer`
  std::function<void(Box&)> onRelease;        // run inside the release handler, which answers `answer`
  int focusIns = 0, focusOuts = 0, presses = 0, keys = 0;

  void Update() override;
  void Press() override { ++presses; Note("keypress"); }
  bool OnKeyRelease(int key) override { ++keys; Note("key:" + std::to_string(key)); return true; }
  void OnFocusIn(InteractiveObject*) override { ++focusIns; Note("focusin"); }
  void OnFocusOut(InteractiveObject*) override { ++focusOuts; Note("focusout"); }

 protected:
  bool HandleMouseRelease(TPoint point) override;
  bool HandleMousePress(TPoint point) override;
  bool HandleMouseMove(TPoint point) override;
  bool HandleMouseOther(TPoint point) override;

 private:
  bool Hits(TPoint point);
  void Note(const std::string& what) {
    if (journal_) journal_->push_back(what + ":" + label_);
  }
  std::string label_;
  float w_, h_;
  Journal* journal_;
};

// A container that writes its own handler calls to the journal.
class Group : public DisplayObjectContainer {
 public:
  explicit Group(std::string label = "group", Journal* journal = nullptr) : label_(std::move(label)), journal_(journal) {
    SetName(label_);
  }
  bool ownAnswer = false;

 protected:
  bool HandleMousePress(TPoint) override {
    if (journal_) journal_->push_back("press:" + label_);
    return ownAnswer;
  }

 private:
  std::string label_;
  Journal* journal_;
};

// A display object that is not interactive.
class Plain : public DisplayObject {
 public:
  void Draw(const TDrawSpec&) override { ++draws; }
  int draws = 0;
};

}  // namespace DisplayTest
