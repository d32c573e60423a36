/*
 * Turns each live particle's ten floats into one quad and sends all the quads in a single draw
 * through the current renderer. The vertex and index store is process-wide and counted by renderer
 * instances. The constructor adds a user, Draw grows the store to the system's capacity and fills
 * it through BuildVertices, and the last destructor frees it. SetTexture sets the picture, the
 * base quad size and, for an animated texture, the frames whose rectangles give texture
 * coordinates.
 */
#include "engine/particles/ParticleRenderer2d.h"

#include <algorithm>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Settings.h"
#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/TextureData.h"

namespace Lanternkit {

namespace {

// Defaults in member order: position (0, 0), up (0, -1), scale 1, white colour with alpha 1, frame
// 0.
const float kDefaults[T2dParticleRenderer::kMemberCount] = {0, 0, 0, -1, 1, 1, 1, 1, 1, 0};

// The five allocations total ten floats, in the order whose indices kDefaults and BuildVertices
// use.
const char kInitString[] =
    "pPosition = Allocate(2);\npUp = Allocate(2);\npScale = Allocate(1);\npColor = Allocate(4);\npFrame = Allocate(1);\n";

// One vertex and index store for every renderer: it grows with the largest capacity drawn and is
// freed with the last renderer.
struct TSharedBuffers {
  std::vector<TVertex> vertices;
  std::vector<int> indices;
  int users = 0;

  // Vertices only grow. Existing indices are kept, and only quads past those already built are
  // written. Example: with 2 quads built and 5 particles, quad 2 starts at vertex 8 and gets 8, 9,
  // 10, 9, 11, 10.
  void Grow(int particles, int perParticle, bool indexed) {
    size_t vertexCount = static_cast<size_t>(particles) * perParticle;
    if (vertices.size() < vertexCount) vertices.resize(vertexCount);
    if (!indexed) return;
    size_t built = indices.size() / 6;
    if (built >= static_cast<size_t>(particles)) return;
    indices.resize(static_cast<size_t>(particles) * 6);
    for (size_t p = built; p < static_cast<size_t>(particles); ++p) {
      int v = static_cast<int>(p * 4);
      int* quad = indices.data() + p * 6;
      quad[0] = v;
      quad[1] = v + 1;
      quad[2] = v + 2;
      quad[3] = v + 1;
      quad[4] = v + 3;
      quad[5] = v + 2;
    }
  }
};

TSharedBuffers& Shared() {
  static TSharedBuffers buffers;
  return buffers;
}

uint32_t ColorByte(float value) {
  // The negated test also sends NaN to 0; values in between truncate, so 0.5 gives 127.
  if (!(value > 0)) return 0;
  if (value >= 1) return 255;
  return static_cast<uint32_t>(value * 255.0f);
}

bool AnimatedSizesSetting() {
  static const TString kKey = "animatedparticles";
  return TSettings::Instance().GetInt(kKey, 0) != 0;
}

// Texture coordinates of a picture inside its power-of-two texture.
struct TUvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

TUvRect FullImage(const TTexture* texture) {
  TUvRect uv;
  if (!texture) return uv;
  TTextureSize size = texture->GetTextureSize();
  if (size.width > 0 && size.height > 0) {
    // The qualified calls use TTexture's own width and height, not an override. A 100-pixel
    // picture in a 128-pixel texture gives u1 = 0.78125.
    uv.u1 = static_cast<float>(texture->TTexture::GetWidth()) / static_cast<float>(size.width);
    uv.v1 = static_cast<float>(texture->TTexture::GetHeight()) / static_cast<float>(size.height);
  }
  return uv;
}

}  // namespace

T2dParticleRenderer::T2dParticleRenderer() {
  ++Shared().users;
  static const TString kKey = "brokenindexedverts";
  unindexed_ = TSettings::Instance().GetInt(kKey, 0) != 0;
}

T2dParticleRenderer::~T2dParticleRenderer() {
  TSharedBuffers& shared = Shared();
  if (--shared.users == 0) {
    // Swapping with empty vectors releases the storage, which clear would keep.
    std::vector<TVertex>().swap(shared.vertices);
    std::vector<int>().swap(shared.indices);
  }
}

size_t T2dParticleRenderer::SharedVertexCapacity() { return Shared().vertices.size(); }

const float* T2dParticleRenderer::GetDefaults() const { return kDefaults; }

const char* T2dParticleRenderer::GetInitString() const { return kInitString; }

void T2dParticleRenderer::SetOption(const TString& name, const float* values, int count) {
  if (name != "blendmode" || count < 1 || !values) return;
  float mode = values[0];
  // NaN and out-of-range values give 0, since converting such a float to int is undefined.
  blendMode_ = mode > -1.0e9f && mode < 1.0e9f ? static_cast<int>(mode) : 0;
}

void T2dParticleRenderer::SetTexture(std::shared_ptr<TTexture> texture) {
  texture_ = std::move(texture);
  animated_ = texture_ && texture_->IsKindOf(TAnimatedTexture::TypeToken())
                  ? static_cast<TAnimatedTexture*>(texture_.get())
                  : nullptr;
  if (!texture_) return;
  if (animated_) {
    // The size of an animated texture is that of its current frame, which a shared cached texture
    // may not have yet; the first frame is the particles' reference.
    TEdgeRect first = animated_->GetFrameRect(0);
    baseSize_ = {static_cast<float>(first.Width()), static_cast<float>(first.Height())};
  } else {
    baseSize_ = {static_cast<float>(texture_->GetWidth()), static_cast<float>(texture_->GetHeight())};
  }
}

void T2dParticleRenderer::BuildVertices(const TParticleDrawContext& context, float alpha,
                                        std::span<float* const> live, bool animatedSizes, TVertex* out) const {
  static const float kCornerX[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
  static const float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
  static const int kUnindexedCorners[6] = {0, 1, 2, 1, 3, 2};

  const TUvRect image = FullImage(texture_.get());
  int frameCount = animated_ ? animated_->GetFrameCount() : 0;
  const TAnimationFrame* reference = frameCount > 0 ? animated_->Frame(0) : nullptr;
  TTextureSize sheet = animated_ ? animated_->GetTextureSize() : TTextureSize{};
  float sheetW = sheet.width > 0 ? static_cast<float>(sheet.width) : 1.0f;
  float sheetH = sheet.height > 0 ? static_cast<float>(sheet.height) : 1.0f;
  float alphaScale = alpha > 0 ? (alpha < 1 ? alpha : 1.0f) : 0.0f;

  for (float* const particle : live) {
    const float* p = particle;
    float upX = p[2], upY = p[3], scale = p[4];
    float sizeX = baseSize_.x * scale, sizeY = baseSize_.y * scale;
    float centreX = p[0] + context.offset.x, centreY = p[1] + context.offset.y;
    TUvRect uv = image;

    if (reference) {
      float f = p[9];
      // The frame index truncates and clamps to 0..frameCount - 1. With 4 frames, 2.7 picks 2, 9
      // picks 3, and a negative or NaN value picks 0.
      int k = f > 0 ? (f < static_cast<float>(frameCount) ? static_cast<int>(f) : frameCount - 1) : 0;
      const TAnimationFrame& frame = *animated_->Frame(k);
      uv = {frame.x / sheetW, frame.y / sheetH, (frame.x + frame.w) / sheetW, (frame.y + frame.h) / sheetH};
      if (animatedSizes) {
        sizeX = static_cast<float>(frame.w) * scale;
        sizeY = static_cast<float>(frame.h) * scale;
        // Keep the frames' registration points on one spot: shift in the quad's own axes.
        float dx = scale * ((reference->regX - frame.regX) + (frame.w - reference->w) * 0.5f);
        float dy = scale * ((reference->regY - frame.regY) + (frame.h - reference->h) * 0.5f);
        // The shift runs along the same two quad axes as the corners below.
        centreX += -upY * dx - upX * dy;
        centreY += upX * dx - upY * dy;
      }
    }

    // The colour is packed with red in the low byte and alpha in the high byte. The alpha byte is
    // scaled by the clamped draw alpha, so alpha 1 drawn at 0.5 gives 127.
    uint32_t a = static_cast<uint32_t>(static_cast<float>(ColorByte(p[8])) * alphaScale);
    uint32_t color = ColorByte(p[5]) | (ColorByte(p[6]) << 8) | (ColorByte(p[7]) << 16) | (a << 24);

    TVertex corners[4];
    for (int c = 0; c < 4; ++c) {
      float cx = kCornerX[c], cy = kCornerY[c];
      // The width axis is (-upY, upX) and the height axis is (-upX, -upY). The default up of (0,
      // -1) therefore gives an unrotated quad, with width along +x and height along +y.
      corners[c].x = centreX - upY * sizeX * cx - upX * sizeY * cy;
      corners[c].y = centreY - upY * sizeY * cy + upX * sizeX * cx;
      corners[c].color = color;
      corners[c].u = cx < 0 ? uv.u0 : uv.u1;
      corners[c].v = cy < 0 ? uv.v0 : uv.v1;
    }
    // Without indices, each quad is written as the same two triangles that the index list
    // describes.
    if (unindexed_) {
      for (int c = 0; c < 6; ++c) *out++ = corners[kUnindexedCorners[c]];
    } else {
      for (int c = 0; c < 4; ++c) *out++ = corners[c];
    }
  }
}

void T2dParticleRenderer::Draw(const TParticleDrawContext& context, float alpha, std::span<float* const> live,
                               int capacity) {
  TRenderer* renderer = CurrentRenderer();
  if (!renderer || !renderer->In2d() || live.empty() || capacity <= 0) return;
  TDeviceTexture* device = nullptr;
  if (texture_) {
    device = texture_->DeviceTexture();
    if (!device) return;  // a picture that cannot be drawn: show nothing rather than bare quads
  }
  // The store holds only capacity particles, so any live particles beyond that are not drawn.
  if (live.size() > static_cast<size_t>(capacity)) live = live.first(static_cast<size_t>(capacity));
  TSharedBuffers& shared = Shared();
  // Grown to capacity, not to the live count, so later draws with more live particles need no
  // further growth up to that capacity.
  shared.Grow(capacity, VerticesPerParticle(), !unindexed_);
  BuildVertices(context, alpha, live, AnimatedSizesSetting(), shared.vertices.data());

  int count = static_cast<int>(live.size());
  renderer->SetTexture(device);
  renderer->SetBlendMode(blendMode_);
  if (unindexed_)
    renderer->DrawVertices(kTriangleList, shared.vertices.data(), count * 6);
  else
    renderer->DrawIndexedVertices(kTriangleList, shared.vertices.data(), count * 4, shared.indices.data(), count * 6);
  // The blend mode is reset so that later drawing is unaffected.
  renderer->SetBlendMode(kBlendNormal);
}

}  // namespace Lanternkit
