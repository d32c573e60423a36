/*
 * Builds a vertical slider from three rail images and a knob image, all owned. Setters and mouse
 * handlers only mark the rail or knob as dirty, and Draw or a mouse move recomputes positions
 * before they are used. A press on the hovered knob starts a drag and captures the mouse on the
 * stage. Each Update during a drag maps the last mouse position into the slider's space, sets the
 * value and runs the change command. A release, hiding, disabling or removal ends the drag and
 * frees the capture.
 */
#include "kiv/core/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/script/WindowStyle.h"
#include "engine/textures/Texture.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/KivSprite.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/WidgetBitmaps.h"

namespace KIV::Core {

using Lanternkit::TPoint;

namespace {

int ImageHeight(const Bitmap* bitmap) {
  int width = 0, height = 0;
  return bitmap && bitmap->GetSourceImageSize(width, height) ? height : 0;
}

std::shared_ptr<Lanternkit::TTexture> TextureOf(const Bitmap* bitmap) {
  return bitmap && bitmap->GetSprite() ? bitmap->GetSprite()->GetTexture() : nullptr;
}

}  // namespace

Slider::Slider() = default;
Slider::~Slider() = default;

void Slider::Init(const Lanternkit::TWindowStyle& style) {
  LoadImages(style);
  SetDimensions(Lanternkit::LuaNumberTo<int>(style.GetNumber("w", width_)),
                Lanternkit::LuaNumberTo<int>(style.GetNumber("h", length_)));
  offset_ = static_cast<float>(style.GetNumber("offset", 0));
  SetValue(static_cast<float>(style.GetNumber("value", 0)));
  sound_ = style.GetString("sound", "");
  std::unique_ptr<Lanternkit::TLuaFunction> change{style.GetFunction("changeCommand")};
  change_ = change ? std::make_unique<ScriptCommand>(std::move(change)) : nullptr;
  InteractiveObject::Init(style);
}

void Slider::LoadImages(const Lanternkit::TWindowStyle& style) {
  railTop_ = MakeImageBitmap(style.GetString("railtop", ""), style);
  railMid_ = MakeImageBitmap(style.GetString("railmid", ""), style);
  railBottom_ = MakeImageBitmap(style.GetString("railbot", ""), style);
  knob_ = MakeImageBitmap(style.GetString("sliderimage", ""), style);
  knobNormal_ = TextureOf(knob_.get());
  std::string hover = style.GetString("sliderrollimage", "");
  // Only the hover texture is kept; the temporary bitmap that loaded it is destroyed at the end of
  // the statement, while the shared pointer keeps the texture.
  knobHover_ = hover.empty() ? knobNormal_ : TextureOf(MakeImageBitmap(hover, style).get());
  layoutDirty_ = knobDirty_ = true;
}

int Slider::CapsHeight() const { return ImageHeight(railTop_.get()) + ImageHeight(railBottom_.get()); }

void Slider::SetDimensions(int width, int length) {
  width_ = width;
  // value = y / length needs a rail of at least one pixel.
  length_ = std::max({length, CapsHeight(), 1});
  layoutDirty_ = knobDirty_ = true;
}

void Slider::SetValue(float value) {
  // NaN maps to 0 because std::clamp would pass it through unchanged.
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  knobDirty_ = true;
}

// --- mouse ---

void Slider::ShowKnob(bool hovered) {
  knobHovered_ = hovered;
  if (!knob_) return;
  const std::shared_ptr<Lanternkit::TTexture>& texture = hovered ? knobHover_ : knobNormal_;
  // The texture is swapped only when it differs, and the centre is reset to the top-left corner so
  // the knob keeps its place.
  if (texture && texture != TextureOf(knob_.get())) {
    knob_->SetTexture(texture);
    knob_->SetCenter({0, 0});
  }
}

bool Slider::HandleMouseMove(TPoint point) {
  // During a drag every move is claimed and the hover look is left as it is.
  if (dragging_) return true;
  // The knob is placed first so the hit test uses its current value, not a stale position.
  if (knobDirty_) PlaceKnob();
  bool hit = knob_ && knob_->HitTest(point, WorldDrawSpec(), 0);
  if (hit != knobHovered_) ShowKnob(hit);
  return hit;
}

bool Slider::HandleMousePress(TPoint) {
  // A press counts only on the knob, as the last mouse move recorded it.
  if (!knobHovered_) return false;
  dragging_ = true;
  if (Stage* stage = GetStage()) stage->Capture(this);
  ShowKnob(true);
  return true;
}

bool Slider::HandleMouseRelease(TPoint) {
  // Releases elsewhere on the screen reach every slider; only the end of a drag sounds.
  bool wasDragging = dragging_;
  StopDragging();
  if (wasDragging) soundPlayer_.Play(sound_);
  return false;
}

void Slider::StopDragging() {
  dragging_ = false;
  if (Stage* stage = GetStage()) stage->Release(this);
}

void Slider::SetEnabled(bool enabled) {
  if (!enabled) StopDragging();
  InteractiveObject::SetEnabled(enabled);
}

void Slider::SetVisible(bool visible) {
  if (!visible) StopDragging();
  InteractiveObject::SetVisible(visible);
}

void Slider::OnRemovedFromStage(Stage* stage) {
  dragging_ = false;
  if (stage) stage->Release(this);
  InteractiveObject::OnRemovedFromStage(stage);
}

// --- frame ---

void Slider::Update() {
  const Handle<DisplayObject> self(this);
  // The base update may delete the slider, so nothing is touched unless the handle shows it still
  // alive.
  InteractiveObject::Update();
  if (!self.Alive() || !dragging_) return;
  bool invertible = false;
  Lanternkit::TMatrix2D toLocal = WorldDrawSpec().matrix.Inverse(&invertible);
  // A singular world matrix, such as a zero scale, leaves the value unchanged for this frame.
  if (!invertible) return;
  float y = toLocal.Apply(Stage::LastMousePosition()).y;
  y = std::clamp(std::isnan(y) ? 0.0f : y, 0.0f, static_cast<float>(length_));
  // On a 200-pixel rail, a local y of 50 gives 0.25, and any y past either end is clamped first.
  value_ = y / static_cast<float>(length_);
  knobDirty_ = true;
  if (change_) change_->Run();
}

void Slider::PlaceRail() {
  int top = ImageHeight(railTop_.get()), bottom = ImageHeight(railBottom_.get());
  // With caps of 10 and 10 on a 200-pixel rail the middle covers 180 pixels, so a 20-pixel middle
  // image is scaled by 9.
  int middle = std::max(0, length_ - top - bottom);
  railTop_->SetPosition(0, 0);
  railMid_->SetPosition(0, static_cast<float>(top));
  int middleImage = ImageHeight(railMid_.get());
  railMid_->SetScale(1, middleImage > 0 ? static_cast<float>(middle) / static_cast<float>(middleImage) : 0.0f);
  railMid_->SetVisible(middle > 0);
  railBottom_->SetPosition(0, static_cast<float>(top + middle));
  layoutDirty_ = false;
}

void Slider::PlaceKnob() {
  // The knob's top moves from 0 to the length minus the knob's height, so a 20-pixel knob at value
  // 0.25 on a 200-pixel rail sits at y 45.
  if (knob_) knob_->SetPosition(offset_, static_cast<float>(length_ - ImageHeight(knob_.get())) * value_);
  knobDirty_ = false;
}

void Slider::Draw(const TDrawSpec& parentSpec) {
  // Placement runs before the visibility check, so the layout is current even for a hidden slider
  // that is hit-tested.
  if (layoutDirty_) PlaceRail();
  if (knobDirty_) PlaceKnob();
  if (!IsVisible() || GetAlpha() <= 0) return;
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, true);
  // The knob is drawn last, over the rail, and every piece shares the slider's composed spec.
  for (Bitmap* piece : {railTop_.get(), railMid_.get(), railBottom_.get(), knob_.get()})
    if (piece && piece->IsVisible()) piece->Draw(world);
}

}  // namespace KIV::Core
