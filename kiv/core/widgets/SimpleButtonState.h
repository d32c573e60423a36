// One of a button's four looks: a picture (usually a bitmap placed by its top-left corner) with a
// label drawn over it, both owned and drawn with the state's own composed record.
#pragma once

#include <memory>

#include "kiv/core/display/DisplayObject.h"

namespace KIV::Core {

class Text;

class SimpleButtonState : public DisplayObject {
  KIV_OBJECT_TYPE(SimpleButtonState, DisplayObject)

 public:
  SimpleButtonState();
  ~SimpleButtonState() override;

  void SetPicture(std::unique_ptr<DisplayObject> picture);
  void SetLabel(std::unique_ptr<Text> label);
  DisplayObject* GetPicture() const { return picture_.get(); }
  Text* GetLabel() const { return label_.get(); }

  void Update() override;
  void Draw(const TDrawSpec& parentSpec) override;
  // Check boxes draw their icon between the two.
  void DrawPicture(const TDrawSpec& parentSpec);
  void DrawLabel(const TDrawSpec& parentSpec);
  // The union of the picture's and the label's non-empty bounds.
  TEdgeRect GetBounds(const TDrawSpec& parentSpec) override;
  // The label first, then the picture.
  bool HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) override;

 private:
  std::unique_ptr<DisplayObject> picture_;
  std::unique_ptr<Text> label_;
};

// The union of two bounds, ignoring empty ones.
TEdgeRect UniteBounds(const TEdgeRect& a, const TEdgeRect& b);

}  // namespace KIV::Core
