/*
 * Holds one optional picture and one optional label, each owned and drawn with the same spec
 * composed from the state's record. The picture is drawn first and the label over it, and check
 * boxes use the two draw halves to put an icon between them. Bounds unite both parts, and hit
 * tests try the label before the picture.
 */
#include "kiv/core/widgets/SimpleButtonState.h"

#include <algorithm>

#include "kiv/core/widgets/Text.h"

namespace KIV::Core {

TEdgeRect UniteBounds(const TEdgeRect& a, const TEdgeRect& b) {
  // An empty side is ignored, so uniting an empty rect with (0,0,50,20) gives (0,0,50,20) rather
  // than a rect stretched to the origin.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

SimpleButtonState::SimpleButtonState() = default;
SimpleButtonState::~SimpleButtonState() = default;

void SimpleButtonState::SetPicture(std::unique_ptr<DisplayObject> picture) { picture_ = std::move(picture); }
void SimpleButtonState::SetLabel(std::unique_ptr<Text> label) { label_ = std::move(label); }

void SimpleButtonState::Update() {
  // The base update may delete this look, so each part is updated only while the handle still
  // finds it alive.
  const Handle<DisplayObject> self(this);
  DisplayObject::Update();
  if (self.Alive() && picture_) picture_->Update();
  if (self.Alive() && label_) label_->Update();
}

void SimpleButtonState::Draw(const TDrawSpec& parentSpec) {
  DrawPicture(parentSpec);
  DrawLabel(parentSpec);
}

void SimpleButtonState::DrawPicture(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0 || !picture_) return;
  picture_->Draw(ComposeDrawSpec(DrawSpec(), parentSpec, true));
}

void SimpleButtonState::DrawLabel(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0 || !label_) return;
  label_->Draw(ComposeDrawSpec(DrawSpec(), parentSpec, true));
}

TEdgeRect SimpleButtonState::GetBounds(const TDrawSpec& parentSpec) {
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, false);
  TEdgeRect bounds;
  if (picture_) bounds = UniteBounds(bounds, picture_->GetBounds(world));
  if (label_) bounds = UniteBounds(bounds, label_->GetBounds(world));
  return bounds;
}

bool SimpleButtonState::HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) {
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, false);
  return (label_ && label_->HitTest(point, world, mode)) || (picture_ && picture_->HitTest(point, world, mode));
}

}  // namespace KIV::Core
