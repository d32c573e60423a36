/*
 * Covers the ingredient's flight into the blender and the two-picture order icons. A flying
 * ingredient eases its progress from 0 to 1 and moves from its start to the parent's origin. Along
 * the way it shrinks and fades every update, then on landing tells the blender, if its parent is
 * one.
 */
#include "minigames/sandwich/SWParts.h"

#include "kiv/core/display/Bitmap.h"
#include "minigames/sandwich/SWSandwich.h"

namespace KIV::Sandwich {

SWIngredient::SWIngredient(const SWIngredientDef& definition, float spin) : definition_(&definition), spin_(spin) {
  auto* picture = new Core::Bitmap();
  picture->SetImage(definition.texture);
  AddChild(picture, false);
}

void SWIngredient::StartFlight() {
  progress_ = 0;
  start_ = GetPosition();
  flying_ = true;
}

void SWIngredient::Update() {
  DisplayObjectContainer::Update();
  if (!flying_) return;
  // Progress gains 15% of what is left each update: 0, then 0.15, then 0.2775. The ingredient
  // lands once that gain would fall below 0.0005, meaning less than about 0.0033 remains.
  float step = (1 - progress_) * kStepShare;
  if (step < kLandedStep) {
    progress_ = 1;
    flying_ = false;
    // The ingredient is left nearly transparent rather than removed; only a parent that is an
    // SWSandwich hears about the landing.
    SetAlpha(0.02f);
    Core::DisplayObjectContainer* parent = GetParent();
    if (parent && parent->Is<SWSandwich>()) static_cast<SWSandwich*>(parent)->OnIngredientLanded();
    return;
  }
  progress_ += step;
  // Towards the blender's origin.
  SetPosition(start_.x * (1 - progress_), start_.y * (1 - progress_));
  // Tops don't spin. For others, spin_ in radians becomes degrees, so a spin of π ends at 180.
  if (!definition_->isTop) SetRotation(spin_ * progress_ * 180.0f / 3.14159265f);
  Lanternkit::TPoint scale = GetScale();
  // Scale and alpha shrink by a fixed factor each update, separate from progress; after 20 updates
  // the scale is about 0.36 of the start.
  SetScale(scale.x * 0.95f, scale.y * 0.95f);
  SetAlpha(GetAlpha() * 0.99f);
}

SWDesiredIngredient::SWDesiredIngredient(const SWIngredientDef& definition, bool last)
    : bright_(new Core::Bitmap()), shaded_(new Core::Bitmap()) {
  for (Core::Bitmap* picture : {bright_, shaded_}) {
    picture->SetImage(definition.texture);
    picture->SetScale(kScale, kScale);
    AddChild(picture, false);
  }
  // Only the recipe's last icon is shaded grey; the others are black silhouettes.
  shaded_->SetTint(last ? Lanternkit::TColor{0.5f, 0.5f, 0.5f, 1} : Lanternkit::TColor{0, 0, 0, 1});
  shaded_->SetVisible(false);
}

void SWDesiredIngredient::ShowShaded() {
  bright_->SetVisible(false);
  shaded_->SetVisible(true);
}

void SWDesiredIngredient::ShowBright() {
  // Returning early keeps repeated calls from touching the pictures again.
  if (bright_->IsVisible()) return;
  bright_->SetVisible(true);
  shaded_->SetVisible(false);
}

bool SWDesiredIngredient::IsBright() const { return bright_->IsVisible(); }

}  // namespace KIV::Sandwich
