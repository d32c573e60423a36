// The Lua side of particle scripts, run as the chunk "particles.lua" in every particle script
// environment: blend constants, the expression metatables, Init/Anim, the spawn helpers and the
// editor hooks.
#pragma once

namespace Lanternkit {

extern const char kParticleLibraryChunkName[];
extern const char kParticleLibrarySource[];

}  // namespace Lanternkit
