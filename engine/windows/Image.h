// TImage ("Bitmap"): a window that shows a picture. Without a size of its own it takes the picture's
// size times "scale"; with "autoscale" the picture is stretched to the window.
#pragma once

#include <memory>

#include "engine/windows/Window.h"

namespace Lanternkit {

class TTexture;

class TImage : public TWindow {
 public:
  const char* GetClassName() const override { return "TImage"; }
  bool IsKindOf(const char* type) const override;

  // "image", "mask", "scale", "alpha", "mipmap", "hflip", "vflip", "rotate", "autoscale".
  void Init(const TWindowStyle& style) override;
  void Draw() override;

  // Loads the picture; the window takes its size when it has none yet.
  void SetBitmap(const TString& image, float alpha);
  void SetMask(const TString& mask) { mask_ = mask; }
  bool HasTexture() const { return texture_ != nullptr; }
  TTexture* Texture() const { return texture_.get(); }
  const TString& ImageName() const { return image_; }
  float Alpha() const { return alpha_; }
  void SetLook(float scale, bool hflip, bool vflip, float rotateDegrees);

 private:
  void Load();

  TString image_, mask_;
  std::shared_ptr<TTexture> texture_;
  float scale_ = 1, alpha_ = 1, rotate_ = 0;
  bool mipmap_ = false, hflip_ = false, vflip_ = false, autoscale_ = false;
};

}  // namespace Lanternkit
