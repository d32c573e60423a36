// The renderer facade: the drawing state machine (BeginDraw / Begin2d / ... / EndDraw) in front of
// a TRenderDevice, with the current transform, blend mode, texture and clip, frame statistics and
// the statistics overlay.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RenderDevice.h"
#include "engine/core/Types.h"

namespace Lanternkit {

enum TPrimitiveKind : int { kTriangleList = 0, kTriangleStrip = 1, kTriangleFan = 2 };

class TRenderer {
 public:
  explicit TRenderer(std::shared_ptr<TRenderDevice> device);

  TRenderDevice* Device() const { return device_.get(); }

  // Frame and render-target blocks.
  bool BeginDraw();
  void EndDraw(bool present = true);
  bool BeginRenderTarget(TDeviceTexture* texture);
  void EndRenderTarget();
  void Begin2d();
  void End2d();
  void Begin3d();
  void End3d();
  bool In2d() const { return in2d_; }
  bool InFrameOrTarget() const { return inFrame_ || inTarget_; }

  // Vertex positions go through the current transform; colours are multiplied by nothing here.
  void DrawVertices(int kind, const TVertex* vertices, int count);
  void DrawIndexedVertices(int kind, const TVertex* vertices, int vertexCount, const int* indices, int indexCount);

  void SetTransform(const TMatrix2D& m) { transform_ = m; }
  const TMatrix2D& Transform() const { return transform_; }
  void SetBlendMode(int mode) { blendMode_ = mode; }
  int BlendMode() const { return blendMode_; }
  void SetTexture(TDeviceTexture* texture) { texture_ = texture; }
  TDeviceTexture* Texture() const { return texture_; }
  // Null: no clipping. The rectangle is in target pixels.
  void SetClipRect(const TIntRect* rect);
  const TIntRect* ClipRect() const { return hasClip_ ? &clip_ : nullptr; }
  void Clear(const TColor& color);

  // Frames per second over the last 15 frames (0 until measured; never divides by zero).
  float FrameRate() const { return frameRate_; }
  long FrameCount() const { return frameCount_; }
  // With drawing off, frames still begin, end and count, but the windows draw nothing.
  void SetDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
  bool IsDrawingEnabled() const { return drawingEnabled_; }

  // The overlay text ("Lanternkit Version ...") is drawn by a hook that the text service installs.
  void SetStatisticsOverlay(bool on) { overlay_ = on; }
  bool StatisticsOverlay() const { return overlay_; }
  void SetOverlayDrawer(std::function<void(TRenderer&, const std::string& markup)> drawer) {
    overlayDrawer_ = std::move(drawer);
  }
  std::string OverlayText() const;

  // Called at EndDraw after the frame is complete and before it is presented (screenshots).
  void SetBeforePresentHook(std::function<void(TRenderer&)> hook) { beforePresent_ = std::move(hook); }

 private:
  bool CheckDrawState(const char* what);

  std::shared_ptr<TRenderDevice> device_;
  bool inFrame_ = false, inTarget_ = false, in2d_ = false, in3d_ = false;
  bool blockEnded_ = false;  // a frame or target block ended while 2d/3d was still open
  TMatrix2D transform_;
  int blendMode_ = kBlendNormal;
  TDeviceTexture* texture_ = nullptr;
  bool hasClip_ = false;
  TIntRect clip_;
  std::vector<TVertex> scratch_;
  std::vector<int> scratchIndices_;

  std::array<uint64_t, 15> frameTimes_{};
  long frameCount_ = 0;
  float frameRate_ = 0;
  bool overlay_ = false;
  std::function<void(TRenderer&, const std::string&)> overlayDrawer_;
  std::function<void(TRenderer&)> beforePresent_;
  bool drawingEnabled_ = true;
};

}  // namespace Lanternkit
