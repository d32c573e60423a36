// The drawing helpers of a Bitmap: KivSprite shows a still texture, KivAnimSprite an animated one
// whose frames are chosen by a small animation script (a coroutine of the shared animation host,
// resumed at every draw with the milliseconds since the last draw).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "kiv/core/display/DrawSpec.h"

namespace Lanternkit {
class TAnimatedTexture;
class TClock;
class TLuaCoroutine;
class TTexture;
}  // namespace Lanternkit

namespace KIV::Core {

class SpriteAnimationHost;

class KivSprite {
 public:
  explicit KivSprite(std::shared_ptr<Lanternkit::TTexture> texture = nullptr);
  virtual ~KivSprite();
  KivSprite(const KivSprite&) = delete;
  KivSprite& operator=(const KivSprite&) = delete;

  virtual const char* GetTypeName() const { return "KivSprite"; }
  virtual bool IsAnimated() const { return false; }
  virtual void Draw(const TDrawSpec& record);
  // The enclosing integer rectangle of the image's corners under the record's matrix.
  virtual TEdgeRect GetBounds(const TDrawSpec& record) const;
  // True when the pixel under `point` has at least `alphaThreshold` alpha (0 hits the whole image).
  virtual bool HitTest(Lanternkit::TPoint point, const TDrawSpec& record, int alphaThreshold) const;

  const std::shared_ptr<Lanternkit::TTexture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Lanternkit::TTexture> texture) { texture_ = std::move(texture); }

 protected:
  // The shown part of the texture: the source rectangle clipped to the image, or the whole image.
  virtual TEdgeRect SourceArea(const TDrawSpec& record) const;
  // The local position of the shown part's top-left corner.
  virtual Lanternkit::TPoint LocalOrigin(const TDrawSpec& record, const TEdgeRect& area) const;
  // Where the shown image starts in the texture's pixels (a frame of a sheet).
  virtual void SheetOffset(int& x, int& y) const { x = y = 0; }

  std::shared_ptr<Lanternkit::TTexture> texture_;
};

class KivAnimSprite : public KivSprite {
 public:
  explicit KivAnimSprite(std::shared_ptr<Lanternkit::TAnimatedTexture> texture = nullptr);
  ~KivAnimSprite() override;

  const char* GetTypeName() const override { return "KivAnimSprite"; }
  bool IsAnimated() const override { return true; }
  void Draw(const TDrawSpec& record) override;
  TEdgeRect GetBounds(const TDrawSpec& record) const override;

  virtual void SetAnimatedTexture(std::shared_ptr<Lanternkit::TAnimatedTexture> texture);
  // Script frame numbers are 1-based; out-of-range numbers keep the frame. The alpha step applies
  // either way.
  virtual void SetFrame(int number);
  // Starts the named animation of the texture's script ("*" is "DoAnim"); replaces a running one.
  void Play(const std::string& name);
  void Stop();
  bool IsAnimating() const { return animation_ != nullptr; }

  void SetClock(Lanternkit::TClock* clock) { clock_ = clock; }
  void SetUseRegistration(bool on) { useRegistration_ = on; }
  int GetFrameIndex() const { return frame_; }
  float GetSpriteAlpha() const { return alpha_; }
  void SetSpriteAlpha(float alpha) { alpha_ = alpha; }
  float GetAlphaStep() const { return alphaStep_; }
  void SetAlphaStep(float step) { alphaStep_ = step; }
  void MarkFinished() { finished_ = true; }
  const std::shared_ptr<Lanternkit::TAnimatedTexture>& GetAnimatedTexture() const { return animated_; }
  // Advances the script by `elapsedMs` without drawing (Draw does the same with the real time).
  void Step(int elapsedMs);

 protected:
  TEdgeRect SourceArea(const TDrawSpec& record) const override;
  Lanternkit::TPoint LocalOrigin(const TDrawSpec& record, const TEdgeRect& area) const override;
  void SheetOffset(int& x, int& y) const override;

 private:
  int Now() const;
  TDrawSpec FrameRecord(const TDrawSpec& record) const;

  std::shared_ptr<Lanternkit::TAnimatedTexture> animated_;
  int frame_ = 0;
  std::shared_ptr<SpriteAnimationHost> host_;            // taken at the first play
  std::unique_ptr<Lanternkit::TLuaCoroutine> animation_;  // goes before the host
  Lanternkit::TClock* clock_ = nullptr;
  int lastDraw_ = 0;
  float alpha_ = 1.0f;
  float alphaStep_ = 0.0f;
  bool useRegistration_ = true;
  bool finished_ = false;
};

}  // namespace KIV::Core
