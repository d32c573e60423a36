/*
 * Enforces a call order: BeginDraw (screen) or BeginRenderTarget opens a block, Begin2d or Begin3d
 * nests inside it, and draw calls work only while 2d or 3d is open. Misordered calls are logged
 * and mostly ignored rather than failing. Draw calls copy the vertices, run them through the
 * current transform, and pass triangle lists to the device with the current texture and blend
 * mode. EndDraw measures a frame rate over 15 frames, runs the overlay and before-present hooks,
 * then presents.
 */
#include "engine/core/Renderer.h"

#include <cstdio>

#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Lanternkit {

TRenderer::TRenderer(std::shared_ptr<TRenderDevice> device) : device_(std::move(device)) {}

bool TRenderer::BeginDraw() {
  // Blocks do not nest: a frame cannot begin inside another frame or a target; each frame starts
  // with no texture.
  if (inFrame_ || inTarget_) return false;
  inFrame_ = true;
  blockEnded_ = false;
  texture_ = nullptr;
  if (device_) device_->SetRenderTarget(nullptr);
  return true;
}

bool TRenderer::BeginRenderTarget(TDeviceTexture* texture) {
  if (inFrame_ || inTarget_ || !texture) return false;
  // When the device refuses the texture (not Target access), no block is opened.
  if (device_ && !device_->SetRenderTarget(texture)) return false;
  inTarget_ = true;
  blockEnded_ = false;
  return true;
}

void TRenderer::EndRenderTarget() {
  if (!inFrame_ && !inTarget_) return;
  // Ending with 2d or 3d still open sets blockEnded_, so the later End2d or End3d logs an error
  // but still closes.
  if (in2d_ || in3d_) blockEnded_ = true;
  bool wasTarget = inTarget_;
  inFrame_ = inTarget_ = false;
  // Only a target block resets the device target; called during a BeginDraw frame, this ends the
  // frame without presenting or running EndDraw's hooks.
  if (wasTarget && device_) device_->SetRenderTarget(nullptr);
}

void TRenderer::Begin2d() {
  if (in2d_) return LogMessage("Begin2d called when already in Begin2d state");
  if (in3d_) return LogMessage("Begin2d called when already in Begin3d state");
  if (!inFrame_ && !inTarget_) return LogMessage("ERROR: Calling Begin2d outside of a BeginDraw or BeginRenderTarget block!");
  in2d_ = true;
}

void TRenderer::End2d() {
  if (!in2d_) return LogMessage("End2d called when not in Begin2d state");
  // The error is logged, but in2d_ is still cleared so the state machine recovers.
  if (blockEnded_ || (!inFrame_ && !inTarget_)) LogMessage("ERROR: Calling End2d after EndDraw or EndRenderTarget!");
  in2d_ = false;
}

void TRenderer::Begin3d() {
  if (in2d_) return LogMessage("Begin3d called when already in Begin2d state");
  if (in3d_) return LogMessage("Begin3d called when already in Begin3d state");
  if (!inFrame_ && !inTarget_) return LogMessage("ERROR: Calling Begin3d outside of a BeginDraw or BeginRenderTarget block!");
  in3d_ = true;
}

void TRenderer::End3d() {
  if (!in3d_) return LogMessage("End3d called when not in Begin3d state");
  if (blockEnded_ || (!inFrame_ && !inTarget_)) LogMessage("Calling End3d after EndDraw or EndRenderTarget!");
  in3d_ = false;
}

bool TRenderer::CheckDrawState(const char* what) {
  if (in2d_ || in3d_) return true;
  LogPrintf("%s called when not in Begin2d or Begin3d state", what);
  return false;
}

void TRenderer::SetClipRect(const TIntRect* rect) {
  hasClip_ = rect != nullptr;
  if (rect) clip_ = *rect;
  if (device_) device_->SetClipRect(rect);
}

void TRenderer::Clear(const TColor& color) {
  if (device_) device_->Clear(color);
}

static void BuildIndices(int kind, int count, std::vector<int>& out) {
  out.clear();
  // Strips swap the first two indices on odd steps to keep one winding; 5 strip vertices give
  // {0,1,2}, {2,1,3}, {2,3,4}. Fans give {0,i-1,i}; lists drop 1 or 2 trailing vertices, so 7 give
  // {0,1,2}, {3,4,5}.
  if (kind == kTriangleStrip) {
    for (int i = 2; i < count; ++i) {
      if (i % 2 == 0) out.insert(out.end(), {i - 2, i - 1, i});
      else out.insert(out.end(), {i - 1, i - 2, i});
    }
  } else if (kind == kTriangleFan) {
    for (int i = 2; i < count; ++i) out.insert(out.end(), {0, i - 1, i});
  } else {
    for (int i = 0; i + 2 < count; i += 3) out.insert(out.end(), {i, i + 1, i + 2});
  }
}

void TRenderer::DrawVertices(int kind, const TVertex* vertices, int count) {
  // Fewer than 3 vertices draw nothing, without logging.
  if (!CheckDrawState("DrawVertices") || !vertices || count < 3) return;
  BuildIndices(kind, count, scratchIndices_);
  std::vector<int> indices;
  // Borrows scratchIndices_'s storage for the call and swaps it back afterwards, so its capacity
  // is reused between calls.
  indices.swap(scratchIndices_);
  DrawIndexedVertices(kTriangleList, vertices, count, indices.data(), static_cast<int>(indices.size()));
  indices.swap(scratchIndices_);
}

void TRenderer::DrawIndexedVertices(int kind, const TVertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
  if (!CheckDrawState("DrawIndexedVertices") || !vertices || vertexCount <= 0 || !device_) return;
  // Transforming a copy leaves the caller's vertices untouched.
  scratch_.assign(vertices, vertices + vertexCount);
  for (auto& v : scratch_) {
    TPoint p = transform_.Apply({v.x, v.y});
    v.x = p.x;
    v.y = p.y;
  }
  // Strips, fans and unindexed lists get indices built here, with the same rules as DrawVertices.
  if (kind != kTriangleList || !indices) {
    std::vector<int> built;
    BuildIndices(kind, vertexCount, built);
    device_->DrawTriangles(texture_, blendMode_, scratch_.data(), vertexCount, built.data(),
                           static_cast<int>(built.size()));
    return;
  }
  // Indices outside the vertex array are dropped rather than handed to the device.
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] < 0 || indices[i] >= vertexCount) {
      LogMessage("DrawIndexedVertices: index out of range; nothing drawn");
      return;
    }
  // Trailing indices that do not fill a triangle are cut: 8 indices draw 6.
  device_->DrawTriangles(texture_, blendMode_, scratch_.data(), vertexCount, indices, indexCount - indexCount % 3);
}

static int ResidentKb() {
  long pages = 0, resident = 0;
  // Reads the resident page count (second field of /proc/self/statm) and counts each page as 4 kB;
  // 0 when the file cannot be read.
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<int>(resident * 4);
}

std::string TRenderer::OverlayText() const {
  int major = 0, minor = 0, patch = 0, tweak = 0;
  // Missing version parts stay 0, so "2.1" shows as 2.1.0.0.
  std::sscanf(GetSetting("version", SUNREEF_VERSION_TEXT).c_str(), "%d.%d.%d.%d", &major, &minor, &patch, &tweak);
  // Settings hold bytes; integer division turns them into kB.
  auto kb = [](const char* key) { return TSettings::Instance().GetInt(key, 0) / 1024; };
  char text[512];
  // snprintf truncates to the 512-byte buffer rather than overrunning it.
  std::snprintf(text, sizeof text,
                "Lanternkit Version %d.%d.%d.%d<br>%f FPS<tab pos='150'>Sprites: %d<br>Mem: %dkB<tab pos='150'>"
                "TexMem: %dkB<br>MaxMem: %dkB<tab pos='150'>MaxTexMem: %dkB<br>",
                major, minor, patch, tweak, frameRate_, TSettings::Instance().GetInt("current_sprite_count", 0),
                ResidentKb(), kb("texture_ram_allocated"), kb("memorymax"), kb("max_texture_ram_allocated"));
  return text;
}

void TRenderer::EndDraw(bool present) {
  if (!inFrame_) return;
  uint64_t now = static_cast<uint64_t>(EngineNow());
  // slot is taken before the increment, so slot 14 is compared with its own value from 15 frames
  // earlier, and the rate is 15 frames over the elapsed milliseconds: 250 ms gives 60 FPS. The
  // first figure appears on the 30th EndDraw, and it is refreshed every 15th frame after that.
  int slot = static_cast<int>(frameCount_ % 15);
  ++frameCount_;
  if (frameCount_ > 15 && slot == 14) {
    uint64_t elapsed = now - frameTimes_[slot];  // the same slot fifteen frames ago
    if (elapsed > 0) frameRate_ = 15000.0f / static_cast<float>(elapsed);  // 0 ms (virtual clock) keeps the last figure
  }
  frameTimes_[slot] = now;

  if (overlay_ && overlayDrawer_) {
    bool was2d = in2d_;
    // The overlay drawer must pass CheckDrawState, so 2d is switched on just for the call and then
    // restored.
    if (!was2d) in2d_ = true;
    overlayDrawer_(*this, OverlayText());
    in2d_ = was2d;
  }
  if (beforePresent_) beforePresent_(*this);
  if (in2d_ || in3d_) blockEnded_ = true;
  inFrame_ = false;
  // EndDraw(false) closes the frame without presenting it.
  if (present && device_) device_->Present();
}

}  // namespace Lanternkit
