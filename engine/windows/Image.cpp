/*
 * A window that loads a texture by name and draws it with its scale, flips, rotation and alpha.
 * Init and SetBitmap both end in Load, which replaces the texture and fills in a missing width or
 * height from it. Draw only reads the stored look, so SetLook changes the appearance without
 * reloading.
 */
#include "engine/windows/Image.h"

#include <cmath>
#include <cstring>

#include "engine/script/WindowStyle.h"
#include "engine/textures/Texture.h"
#include "engine/windows/WindowDrawing.h"

namespace Lanternkit {

bool TImage::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TImage") == 0) || TWindow::IsKindOf(type);
}

// Every field, mask_ and mipmap_ included, is read before Load because Load uses them.
void TImage::Init(const TWindowStyle& style) {
  TWindow::Init(style);
  image_ = style.GetString("image", "");
  mask_ = style.GetString("mask", "");
  scale_ = static_cast<float>(style.GetNumber("scale", 1));
  alpha_ = static_cast<float>(style.GetNumber("alpha", 1));
  mipmap_ = style.GetBool("mipmap", false);
  hflip_ = style.GetBool("hflip", false);
  vflip_ = style.GetBool("vflip", false);
  rotate_ = static_cast<float>(style.GetNumber("rotate", 0));
  autoscale_ = style.GetBool("autoscale", false);
  Load();
  // Positions that waited for the picture's size are placed now.
  if (texture_) ApplyPositionKeys(style);
}

void TImage::SetLook(float scale, bool hflip, bool vflip, float rotateDegrees) {
  scale_ = scale;
  hflip_ = hflip;
  vflip_ = vflip;
  rotate_ = rotateDegrees;
  RequestRedraw();
}

// Loads with the current mask_, so SetMask must come first for a mask to apply.
void TImage::SetBitmap(const TString& image, float alpha) {
  image_ = image;
  alpha_ = alpha;
  Load();
  RequestRedraw();
}

// The old texture is released first, so an empty name or a failed load leaves none. Only a zero
// dimension is filled: a 64x32 texture at scale -2 makes a 0x0 window 128x64 and a 100x0 window
// 100x64.
void TImage::Load() {
  texture_.reset();
  if (image_.empty()) return;
  texture_ = mask_.empty() ? TTexture::Get(image_, mipmap_ ? kGetMipmap : 0)
                           : TTexture::GetMasked(image_, mask_, mipmap_);
  if (!texture_) return;
  if (Width() == 0 || Height() == 0) {
    int width = static_cast<int>(std::lround(texture_->GetWidth() * std::fabs(scale_)));
    int height = static_cast<int>(std::lround(texture_->GetHeight() * std::fabs(scale_)));
    SetSize(Width() ? Width() : width, Height() ? Height() : height);
  }
}

// With autoscale the picture is stretched to the window; for example, a 128x64 window over a 64x32
// texture gives scale 2 on both axes. Otherwise scale_ is passed as it is, sign included.
void TImage::Draw() {
  if (!texture_ || texture_->GetWidth() <= 0 || texture_->GetHeight() <= 0) return;
  TWindowRect box = AbsoluteRect();
  TPictureLook look;
  look.alpha = alpha_;
  look.mirrorX = hflip_;
  look.mirrorY = vflip_;
  look.rotationDegrees = rotate_;
  if (autoscale_) {
    look.scaleX = static_cast<float>(Width()) / static_cast<float>(texture_->GetWidth());
    look.scaleY = static_cast<float>(Height()) / static_cast<float>(texture_->GetHeight());
  } else {
    look.scaleX = look.scaleY = scale_;
  }
  DrawPicture(*texture_, static_cast<float>(box.left), static_cast<float>(box.top), look);
}

}  // namespace Lanternkit
