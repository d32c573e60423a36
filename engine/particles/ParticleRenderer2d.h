// T2dParticleRenderer: every live particle as one textured, coloured quad turned by its "up" vector,
// all of them in one batched draw call. Frames of an animated texture are picked by pFrame.
//
// Members it declares (floats): pPosition 0-1, pUp 2-3, pScale 4, pColor 5-8, pFrame 9.
#pragma once

#include <memory>
#include <span>

#include "engine/core/RenderDevice.h"
#include "engine/particles/ParticleRenderer.h"

namespace Lanternkit {

class TAnimatedTexture;

class T2dParticleRenderer : public TParticleRenderer {
 public:
  static constexpr int kMemberCount = 10;

  T2dParticleRenderer();
  ~T2dParticleRenderer() override;
  T2dParticleRenderer(const T2dParticleRenderer&) = delete;
  T2dParticleRenderer& operator=(const T2dParticleRenderer&) = delete;

  void Draw(const TParticleDrawContext& context, float alpha, std::span<float* const> live, int capacity) override;
  void SetTexture(std::shared_ptr<TTexture> texture) override;
  // "blendmode": the first value, truncated. Other names are ignored.
  void SetOption(const TString& name, const float* values, int count) override;
  const float* GetDefaults() const override;
  int GetMemberCount() const override { return kMemberCount; }
  const char* GetInitString() const override;

  int GetBlendMode() const { return blendMode_; }
  TPoint GetBaseSize() const { return baseSize_; }
  const std::shared_ptr<TTexture>& GetTexture() const { return texture_; }
  bool IsUnindexed() const { return unindexed_; }

  // Vertices per particle: 4, or 6 when indexed drawing is off ("brokenindexedverts").
  int VerticesPerParticle() const { return unindexed_ ? 6 : 4; }
  // Writes the quads of the live particles to `out` (VerticesPerParticle() each); `animatedSizes` is the
  // "animatedparticles" setting.
  void BuildVertices(const TParticleDrawContext& context, float alpha, std::span<float* const> live,
                     bool animatedSizes, TVertex* out) const;

  // Shared vertex and index storage of all 2-D particle renderers (vertex count, for tests).
  static size_t SharedVertexCapacity();

 private:
  int blendMode_ = 0;
  TPoint baseSize_{1, 1};
  std::shared_ptr<TTexture> texture_;
  TAnimatedTexture* animated_ = nullptr;  // texture_ when it is an animated texture
  bool unindexed_ = false;
};

}  // namespace Lanternkit
