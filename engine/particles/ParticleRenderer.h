// TParticleRenderer: how a particle system's live particles reach the screen. A renderer declares the
// first data members of every particle (through its init string) and their defaults, then draws.
#pragma once

#include <memory>
#include <span>

#include "engine/core/Types.h"

namespace Lanternkit {

class TTexture;

// Where a system draws: particle positions are offset by `offset`; `z` is the depth of the emitter.
struct TParticleDrawContext {
  TPoint offset;
  float z = 0;
};

class TParticleRenderer {
 public:
  virtual ~TParticleRenderer() = default;
  // Draws the live particles; `alpha` multiplies every particle's alpha.
  virtual void Draw(const TParticleDrawContext& context, float alpha, std::span<float* const> live, int capacity) = 0;
  // Null draws plain coloured quads.
  virtual void SetTexture(std::shared_ptr<TTexture> texture) = 0;
  virtual void SetOption(const TString& name, const float* values, int count) = 0;
  // The defaults of the renderer's members, GetMemberCount() floats.
  virtual const float* GetDefaults() const = 0;
  virtual int GetMemberCount() const = 0;
  // Lua run in the particle script before the effect: allocates the renderer's members.
  virtual const char* GetInitString() const = 0;
};

}  // namespace Lanternkit
