/*
 * Forwards the animator's reads and writes to one display object. Each call does nothing, or
 * returns a fixed value, when no object is attached. SetSourceRect turns a crop given as fractions
 * into texture pixels. GetLocalBounds measures the object with its matrix reset.
 */
#include "kiv/core/display/AnimatedEntity.h"

namespace KIV::Core::Tweening {

using Lanternkit::TColor;
using Lanternkit::TMatrix2D;

void AnimatedEntity::SetObject(DisplayObject* object) {
  object_ = object;
  // A null object stores id 0; IsAlive checks object_ first, so that id is never looked up.
  id_ = object ? object->GetId() : 0;
}

// The object is alive only if the stored id still finds this exact pointer.
bool AnimatedEntity::IsAlive() const { return object_ && Object::Find(id_) == object_; }

TMatrix2D AnimatedEntity::GetMatrix() const { return object_ ? object_->GetMatrix() : TMatrix2D{}; }
void AnimatedEntity::SetMatrix(const TMatrix2D& matrix) {
  if (object_) object_->SetMatrix(matrix);
}
bool AnimatedEntity::IsVisible() const { return object_ && object_->IsVisible(); }
void AnimatedEntity::SetVisible(bool visible) {
  if (object_) object_->SetVisible(visible);
}
float AnimatedEntity::GetAlpha() const { return object_ ? object_->GetAlpha() : 1.0f; }
void AnimatedEntity::SetAlpha(float alpha) {
  if (object_) object_->SetAlpha(alpha);
}
TColor AnimatedEntity::GetTint() const { return object_ ? object_->GetTint() : TColor{}; }
void AnimatedEntity::SetTint(const TColor& tint) {
  if (object_) object_->SetTint(tint);
}
// -1 is returned when no object is attached.
int AnimatedEntity::GetBlendMode() const { return object_ ? object_->GetBlendMode() : -1; }
void AnimatedEntity::SetBlendMode(int mode) {
  if (object_) object_->SetBlendMode(mode);
}

bool AnimatedEntity::SetSourceRect(const FractionRect* rect) {
  int width = 0, height = 0;
  if (!rect || !object_ || !object_->GetSourceImageSize(width, height)) return false;
  TDrawSpec& record = object_->DrawSpec();
  // Fractions are scaled and truncated toward zero. Example: a 200x100 image with the rect {0.25,
  // 0, 0.75, 0.5} gives the pixel rect {50, 0, 150, 50}.
  record.rect = {static_cast<int>(static_cast<float>(width) * rect->x1),
                 static_cast<int>(static_cast<float>(height) * rect->y1),
                 static_cast<int>(static_cast<float>(width) * rect->x2),
                 static_cast<int>(static_cast<float>(height) * rect->y2)};
  record.flags |= kDrawHasRect | kDrawHasCenter;
  // Using the negated top-left corner as the center draws the crop at its own position in the
  // whole image. In the example the center is (-50, 0).
  record.center = {static_cast<float>(-record.rect.left), static_cast<float>(-record.rect.top)};
  return true;
}

TEdgeRect AnimatedEntity::GetLocalBounds() {
  if (!object_) return {};
  TMatrix2D saved = object_->GetMatrix();
  // The matrix is reset so the bounds exclude the object's own transform, then restored
  // afterwards.
  object_->SetMatrix(TMatrix2D{});
  TEdgeRect bounds = object_->GetBounds(IdentityDrawSpec());
  object_->SetMatrix(saved);
  return bounds;
}

}  // namespace KIV::Core::Tweening
