/*
 * Draws still and animated sprites from a draw spec and computes their bounds and hit tests.
 * GetBounds and HitTest work through the virtual hooks SourceArea, LocalOrigin and SheetOffset, so
 * KivAnimSprite only overrides those hooks to use its current frame. KivAnimSprite drives a
 * coroutine of the animation host: Play starts it, each Draw resumes it with the milliseconds
 * elapsed, and the script's calls set the frame, the alpha and the finished flag.
 */
#include "kiv/core/display/KivSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "engine/script/LuaCoroutine.h"
#include "engine/textures/AnimatedTexture.h"
#include "kiv/core/display/SpriteAnimationHost.h"

namespace KIV::Core {

using Lanternkit::TPoint;

namespace {

// All four corners are transformed because under rotation or skew any corner can be the extreme
// one. Minimums are floored and maximums ceiled, so x values from 0.5 to 10.2 give an edge range
// of 0 to 11.
TEdgeRect EnclosingRect(const Lanternkit::TMatrix2D& m, float left, float top, float right, float bottom) {
  const TPoint corners[4] = {m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom}),
                             m.Apply({left, bottom})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const TPoint& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  auto clampToInt = [](float v) {
    // NaN fails both comparisons and becomes the lower limit. Values beyond ±2e9 are clamped
    // before the int cast.
    if (!(v > -2.0e9f)) return -2000000000;
    if (!(v < 2.0e9f)) return 2000000000;
    return static_cast<int>(v);
  };
  return {clampToInt(std::floor(minX)), clampToInt(std::floor(minY)), clampToInt(std::ceil(maxX)),
          clampToInt(std::ceil(maxY))};
}

// The pixel at (x, y) of the texture's system copy as 0xAARRGGBB alpha, or -1 when unreadable.
int PixelAlpha(Lanternkit::TTexture& texture, int x, int y) {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  if (!texture.Lock(pixels, pitch) || !pixels || x < 0 || y < 0) return -1;
  Lanternkit::TTextureSize size = texture.GetTextureSize();
  if (x >= size.width || y >= size.height || x >= pitch) return -1;
  // The row offset is y times pitch counted in 32-bit pixels. Shifting by 24 keeps only the top
  // byte, so the result is 0..255.
  return static_cast<int>(pixels[static_cast<size_t>(y) * pitch + x] >> 24);
}

}  // namespace

// --- KivSprite ---

KivSprite::KivSprite(std::shared_ptr<Lanternkit::TTexture> texture) : texture_(std::move(texture)) {}
KivSprite::~KivSprite() = default;

TEdgeRect KivSprite::SourceArea(const TDrawSpec& record) const {
  if (!texture_) return {};
  TEdgeRect whole{0, 0, texture_->GetWidth(), texture_->GetHeight()};
  // For example, a rect of (-5, 0, 20, 10) on a 16x16 image clips to (0, 0, 16, 10).
  return (record.flags & kDrawHasRect) ? record.rect.Intersect(whole) : whole;
}

TPoint KivSprite::LocalOrigin(const TDrawSpec& record, const TEdgeRect& area) const {
  // Without a centre, the area is centred on the local origin. A 32x20 area starts at (-16, -10).
  if (record.flags & kDrawHasCenter) return {-record.center.x, -record.center.y};
  return {-static_cast<float>(area.Width()) / 2, -static_cast<float>(area.Height()) / 2};
}

void KivSprite::Draw(const TDrawSpec& record) {
  if (texture_) texture_->Draw(record);
}

TEdgeRect KivSprite::GetBounds(const TDrawSpec& record) const {
  TEdgeRect area = SourceArea(record);
  if (area.Empty()) return {};
  TPoint origin = LocalOrigin(record, area);
  return EnclosingRect(record.matrix, origin.x, origin.y, origin.x + static_cast<float>(area.Width()),
                       origin.y + static_cast<float>(area.Height()));
}

bool KivSprite::HitTest(TPoint point, const TDrawSpec& record, int alphaThreshold) const {
  TEdgeRect area = SourceArea(record);
  if (area.Empty() || !texture_) return false;
  bool invertible = true;
  // The screen point is mapped back into local space. A singular matrix, such as one with zero
  // scale, can never hit.
  TPoint local = record.matrix.Inverse(&invertible).Apply(point);
  if (!invertible) return false;
  TPoint origin = LocalOrigin(record, area);
  // x and y are measured from the shown area's top-left corner, in local pixels.
  float x = local.x - origin.x, y = local.y - origin.y;
  if (!(x >= 0 && y >= 0 && x < static_cast<float>(area.Width()) && y < static_cast<float>(area.Height())))
    return false;
  // A threshold of 0 or less hits anywhere inside the rectangle without reading any pixels.
  if (alphaThreshold <= 0) return true;
  int sheetX = 0, sheetY = 0;
  SheetOffset(sheetX, sheetY);
  // The sheet offset and the area's top-left are added so the pixel read is the one on screen. An
  // unreadable pixel gives -1, which is below any positive threshold.
  int alpha = PixelAlpha(*texture_, sheetX + area.left + static_cast<int>(x), sheetY + area.top + static_cast<int>(y));
  return alpha >= alphaThreshold;
}

// --- KivAnimSprite ---

KivAnimSprite::KivAnimSprite(std::shared_ptr<Lanternkit::TAnimatedTexture> texture) {
  SetAnimatedTexture(std::move(texture));
}

KivAnimSprite::~KivAnimSprite() = default;

void KivAnimSprite::SetAnimatedTexture(std::shared_ptr<Lanternkit::TAnimatedTexture> texture) {
  animated_ = std::move(texture);
  // The same texture is held twice: the base member serves KivSprite's code and animated_ serves
  // frame lookups. A new texture restarts at frame 0.
  texture_ = animated_;
  frame_ = 0;
}

int KivAnimSprite::Now() const { return clock_ ? clock_->GetTime() : Lanternkit::EngineNow(); }

void KivAnimSprite::SetFrame(int number) {
  int count = animated_ ? animated_->GetFrameCount() : 0;
  // With 5 frames, number 1 selects index 0 and number 5 selects index 4. Numbers 0 and 6 keep the
  // current frame.
  if (number - 1 >= 0 && number - 1 < count) frame_ = number - 1;
  if (alphaStep_ != 0) alpha_ = std::clamp(alpha_ + alphaStep_, 0.0f, 1.0f);
}

void KivAnimSprite::Play(const std::string& name) {
  animation_.reset();
  alphaStep_ = 0;
  finished_ = false;
  // Resetting lastDraw_ makes the first Draw step by the time since Play, not since an earlier
  // draw.
  lastDraw_ = Now();
  if (!animated_) return;
  // "*" and the empty name both select "DoAnim".
  std::string animation = name == "*" || name.empty() ? std::string("DoAnim") : name;
  if (!host_) host_ = SpriteAnimationHost::Shared();
  animation_ = host_->Start(*this, *animated_, animation);
  // A failed start, or a script that ends without suspending, counts as finished. The next Step
  // then drops the animation.
  if (!animation_ || !animation_->IsSuspended()) finished_ = true;
}

void KivAnimSprite::Stop() {
  animation_.reset();
  finished_ = false;
}

void KivAnimSprite::Step(int elapsedMs) {
  // The finished flag comes from the script's "die" or from its end. The coroutine is dropped here
  // and the sprite keeps its last frame.
  if (finished_) {
    animation_.reset();
    finished_ = false;
  }
  if (!animation_ || !animation_->IsSuspended()) return;
  // Only a suspended coroutine is resumed. A failed step or a script that returns marks the
  // animation finished.
  if (!host_->Step(*this, *animation_, elapsedMs) || !animation_->IsSuspended()) finished_ = true;
}

TDrawSpec KivAnimSprite::FrameRecord(const TDrawSpec& record) const {
  TDrawSpec s = record;
  // The sprite's own alpha multiplies the alpha of the spec.
  s.alpha *= alpha_;
  if ((s.flags & kDrawHasCenter) && useRegistration_ && animated_) {
    // A centre given in image pixels follows the frame's registration point.
    if (const Lanternkit::TAnimationFrame* frame = animated_->Frame(frame_)) {
      // With a frame regX of 12 and a sequence regX of 10, the centre moves 2 pixels along x.
      s.center.x += static_cast<float>(frame->regX - animated_->Sequence().regX);
      s.center.y += static_cast<float>(frame->regY - animated_->Sequence().regY);
    }
  }
  return s;
}

void KivAnimSprite::Draw(const TDrawSpec& record) {
  int now = Now();
  // The script steps before drawing, so the frame drawn is the one the script chose for the
  // elapsed time.
  Step(now - lastDraw_);
  lastDraw_ = now;
  if (!animated_) return;
  // The texture's frame is set just before drawing, so it shows this sprite's frame.
  animated_->SetFrame(frame_);
  animated_->Draw(FrameRecord(record));
}

TEdgeRect KivAnimSprite::SourceArea(const TDrawSpec& record) const {
  const Lanternkit::TAnimationFrame* frame = animated_ ? animated_->Frame(frame_) : nullptr;
  if (!frame) return {};
  TEdgeRect whole{0, 0, frame->w, frame->h};
  return (record.flags & kDrawHasRect) ? record.rect.Intersect(whole) : whole;
}

TPoint KivAnimSprite::LocalOrigin(const TDrawSpec& record, const TEdgeRect&) const {
  TDrawSpec s = FrameRecord(record);
  // With a centre flag, the origin follows the registration-adjusted centre. Otherwise it is the
  // frame's registration point: regX 8 gives an origin x of -8.
  if (s.flags & kDrawHasCenter) return {-s.center.x, -s.center.y};
  const Lanternkit::TAnimationFrame* frame = animated_ ? animated_->Frame(frame_) : nullptr;
  if (!frame) return {};
  return {-static_cast<float>(frame->regX), -static_cast<float>(frame->regY)};
}

void KivAnimSprite::SheetOffset(int& x, int& y) const {
  const Lanternkit::TAnimationFrame* frame = animated_ ? animated_->Frame(frame_) : nullptr;
  x = frame ? frame->x : 0;
  y = frame ? frame->y : 0;
}

// This only calls the base version, which already uses this class's SourceArea and LocalOrigin
// hooks.
TEdgeRect KivAnimSprite::GetBounds(const TDrawSpec& record) const { return KivSprite::GetBounds(record); }

}  // namespace KIV::Core
