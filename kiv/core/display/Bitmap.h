// A display object that shows one image: a still texture, or an animated texture (when a file named
// after the image with ".xml" appended exists) whose frames its animation script chooses.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/display/DisplayObject.h"
#include "kiv/core/display/KivSprite.h"

namespace Lanternkit {
class TClock;
class TTexture;
}  // namespace Lanternkit

namespace KIV::Core {

class Bitmap : public DisplayObject {
  KIV_OBJECT_TYPE(Bitmap, DisplayObject)

 public:
  Bitmap();
  ~Bitmap() override;

  // Reads "image", "playAnim", "center" and "sourceRect", then the display keys.
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Draw(const TDrawSpec& parentSpec) override;
  TEdgeRect GetBounds(const TDrawSpec& parentSpec) override;
  TEdgeRect GetVisibleBounds(const TDrawSpec& parentSpec) override;
  bool HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) override;
  bool GetSourceImageSize(int& width, int& height) const override;
  void PlayAnimation(const std::string& name, int depth) override;

  // An animated texture gets an animated sprite, any other a still one; the current sprite is
  // reused when it is of the right kind. Null removes the sprite.
  void SetTexture(std::shared_ptr<Lanternkit::TTexture> texture);
  void SetTexture(std::shared_ptr<Lanternkit::TTexture> texture, const std::string& animation);
  // The image of that name: animated when "<name>.xml" exists (then `animation` plays, when given),
  // else still. An empty name removes the picture.
  void SetImage(const std::string& name, const std::string& animation = "");
  void SetClock(Lanternkit::TClock* clock);
  bool IsAnimating() const;
  void StopAnimation();

  // Top-left (0, 0) of the image at the object's position instead of its middle.
  void SetCenter(Lanternkit::TPoint center);
  void ClearCenter();
  void SetSourceRect(const TEdgeRect& rect);

  KivSprite* GetSprite() const { return sprite_.get(); }

 private:
  TDrawSpec OwnWorld(const TDrawSpec& parentSpec, bool forDrawing) const;

  std::shared_ptr<KivSprite> sprite_;
  Lanternkit::TClock* clock_ = nullptr;
};

}  // namespace KIV::Core
