/*
 * A display object that draws one sprite, either static or animated. Its draw record holds a
 * center and a source rect. SetImage picks the texture kind from whether a ".xml" file exists
 * beside the image name. SetTexture keeps the current sprite when the new texture is of the same
 * kind and builds a new one otherwise. Animated sprites get the bitmap's clock each time they are
 * set up or the clock changes, and animation calls reach only animated sprites.
 */
#include "kiv/core/display/Bitmap.h"

#include "engine/assets/FileSystem.h"
#include "engine/script/WindowStyle.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/Texture.h"

namespace KIV::Core {

using Lanternkit::TLuaTable;

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;

void Bitmap::Init(const Lanternkit::TWindowStyle& style) {
  std::string image = style.GetString("image", "");
  // The image is set before center and rect, and the base Init runs last, after these draw-record
  // settings.
  if (!image.empty()) SetImage(image, style.GetString("playAnim", ""));
  if (std::unique_ptr<TLuaTable> center{style.GetTable("center")}) {
    SetCenter({center->GetFloat("x", 0), center->GetFloat("y", 0)});
  }
  if (std::unique_ptr<TLuaTable> rect{style.GetTable("sourceRect")}) {
    // "w" and "h" are the right and bottom edges.
    SetSourceRect({rect->GetInt("x", 0), rect->GetInt("y", 0), rect->GetInt("w", 0), rect->GetInt("h", 0)});
  }
  DisplayObject::Init(style);
}

void Bitmap::SetTexture(std::shared_ptr<Lanternkit::TTexture> texture) {
  // A null texture drops the sprite, so Draw, GetBounds and HitTest then do nothing or return
  // empty results.
  if (!texture) {
    sprite_.reset();
    return;
  }
  auto animated = std::dynamic_pointer_cast<Lanternkit::TAnimatedTexture>(texture);
  if (animated) {
    auto* current = sprite_ && sprite_->IsAnimated() ? static_cast<KivAnimSprite*>(sprite_.get()) : nullptr;
    if (current) {
      current->SetAnimatedTexture(std::move(animated));
    } else {
      sprite_ = std::make_shared<KivAnimSprite>(std::move(animated));
    }
    // The clock is reapplied even when an existing animated sprite was reused.
    static_cast<KivAnimSprite*>(sprite_.get())->SetClock(clock_);
  } else if (sprite_ && !sprite_->IsAnimated()) {
    // A static texture replaces the texture of a non-animated sprite in place; an animated sprite
    // is replaced by a new one.
    sprite_->SetTexture(std::move(texture));
  } else {
    sprite_ = std::make_shared<KivSprite>(std::move(texture));
  }
}

void Bitmap::SetImage(const std::string& name, const std::string& animation) {
  if (name.empty()) {
    SetTexture(nullptr);
  } else if (Lanternkit::FileExists(name + ".xml")) {
    SetTexture(Lanternkit::TAnimatedTexture::Get(name), animation);
  } else {
    SetTexture(Lanternkit::TTexture::Get(name));
  }
}

void Bitmap::SetTexture(std::shared_ptr<Lanternkit::TTexture> texture, const std::string& animation) {
  SetTexture(std::move(texture));
  if (!animation.empty()) PlayAnimation(animation, 0);
}

void Bitmap::SetClock(Lanternkit::TClock* clock) {
  clock_ = clock;
  if (sprite_ && sprite_->IsAnimated()) static_cast<KivAnimSprite*>(sprite_.get())->SetClock(clock);
}

// The second argument is ignored. Static sprites ignore the call.
void Bitmap::PlayAnimation(const std::string& name, int) {
  if (sprite_ && sprite_->IsAnimated()) static_cast<KivAnimSprite*>(sprite_.get())->Play(name);
}

bool Bitmap::IsAnimating() const {
  return sprite_ && sprite_->IsAnimated() && static_cast<const KivAnimSprite*>(sprite_.get())->IsAnimating();
}

void Bitmap::StopAnimation() {
  if (sprite_ && sprite_->IsAnimated()) static_cast<KivAnimSprite*>(sprite_.get())->Stop();
}

void Bitmap::SetCenter(Lanternkit::TPoint center) {
  DrawSpec().center = center;
  DrawSpec().flags |= kDrawHasCenter;
}

void Bitmap::ClearCenter() { DrawSpec().flags &= ~kDrawHasCenter; }

void Bitmap::SetSourceRect(const TEdgeRect& rect) {
  DrawSpec().rect = rect;
  DrawSpec().flags |= kDrawHasRect;
}

TDrawSpec Bitmap::OwnWorld(const TDrawSpec& parentSpec, bool forDrawing) const {
  return ComposeDrawSpec(DrawSpec(), parentSpec, forDrawing);
}

void Bitmap::Draw(const TDrawSpec& parentSpec) {
  // The check `!(alpha > 0)` also skips drawing when alpha is NaN.
  if (!sprite_ || !IsVisible() || !(DrawSpec().alpha > 0)) return;
  // Keeps the sprite (and its animation script) alive while it draws.
  std::shared_ptr<KivSprite> sprite = sprite_;
  sprite->Draw(OwnWorld(parentSpec, true));
}

TEdgeRect Bitmap::GetBounds(const TDrawSpec& parentSpec) {
  // Bounds use the composed record without drawing, and a bitmap without a sprite has empty
  // bounds.
  return sprite_ ? sprite_->GetBounds(OwnWorld(parentSpec, false)) : TEdgeRect{};
}

TEdgeRect Bitmap::GetVisibleBounds(const TDrawSpec& parentSpec) {
  // Invisible bitmaps report empty bounds, unlike GetBounds, which ignores visibility.
  return IsVisible() ? GetBounds(parentSpec) : TEdgeRect{};
}

bool Bitmap::HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) {
  return sprite_ && sprite_->HitTest(point, OwnWorld(parentSpec, false), mode);
}

bool Bitmap::GetSourceImageSize(int& width, int& height) const {
  // Fails without a sprite or texture, leaving width and height unchanged.
  // AnimatedEntity::SetSourceRect relies on this failure to skip cropping.
  if (!sprite_ || !sprite_->GetTexture()) return false;
  width = sprite_->GetTexture()->GetWidth();
  height = sprite_->GetTexture()->GetHeight();
  return true;
}

}  // namespace KIV::Core
