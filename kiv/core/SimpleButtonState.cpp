/*
 * A button state owns an optional picture and an optional label and acts as one display object for
 * them. Each call composes the state's own record with the parent's and hands the result to both
 * children, with the tint only for drawing. Bounds are the union of the children's rectangles.
 */
#include "kiv/core/SimpleButtonState.h"

#include <algorithm>

#include "kiv/core/Text.h"

namespace KIV::Core {

EdgeRect UniteBounds(const EdgeRect& a, const EdgeRect& b) {
  // Empty rectangles are left out of the union; two empty ones give b.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

SimpleButtonState::SimpleButtonState() = default;
SimpleButtonState::~SimpleButtonState() = default;

void SimpleButtonState::SetPicture(std::unique_ptr<DisplayObject> picture) { picture_ = std::move(picture); }
void SimpleButtonState::SetLabel(std::unique_ptr<Text> label) { label_ = std::move(label); }

void SimpleButtonState::Update() {
  // The base update or a child's update may destroy this object, so each later step runs only
  // while it is still alive.
  LifeWatch self(Life());
  DisplayObject::Update();
  if (self.Alive() && picture_) picture_->Update();
  if (self.Alive() && label_) label_->Update();
}

// The picture is drawn first, so the label paints over it.
void SimpleButtonState::Draw(const DrawRecord& parentRecord) {
  DrawPicture(parentRecord);
  DrawLabel(parentRecord);
}

void SimpleButtonState::DrawPicture(const DrawRecord& parentRecord) {
  // Hidden or fully transparent states draw nothing, though GetBounds and HitTest still measure
  // them.
  if (!IsVisible() || GetAlpha() <= 0 || !picture_) return;
  picture_->Draw(ComposeRecord(Record(), parentRecord, true));
}

void SimpleButtonState::DrawLabel(const DrawRecord& parentRecord) {
  if (!IsVisible() || GetAlpha() <= 0 || !label_) return;
  label_->Draw(ComposeRecord(Record(), parentRecord, true));
}

EdgeRect SimpleButtonState::GetBounds(const DrawRecord& parentRecord) {
  DrawRecord world = ComposeRecord(Record(), parentRecord, false);
  // Starts empty; with neither child the result stays the default rectangle.
  EdgeRect bounds;
  if (picture_) bounds = UniteBounds(bounds, picture_->GetBounds(world));
  if (label_) bounds = UniteBounds(bounds, label_->GetBounds(world));
  return bounds;
}

bool SimpleButtonState::HitTest(Lanternkit::TPoint point, const DrawRecord& parentRecord, int mode) {
  DrawRecord world = ComposeRecord(Record(), parentRecord, false);
  // The label is tested first; when it hits, the picture is not tested.
  return (label_ && label_->HitTest(point, world, mode)) || (picture_ && picture_->HitTest(point, world, mode));
}

}  // namespace KIV::Core
