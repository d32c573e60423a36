// The script side of the display layer, in one place: the functions of animation scripts, the script
// constructors of display types and the flag a particle script emits by.
#pragma once

#include <string>

namespace Lanternkit {
class TScript;
}

namespace KIV::Core {

class SpriteAnimationHost;

// "setCurrentFrame"(n), "setAlpha"(a), "die"(), "random"(low, high), "fadeout"(n) and "fadein"(n) in
// the animation host's script, acting on the sprite whose animation runs (nothing when none runs).
void RegisterSpriteScriptFunctions(Lanternkit::TScript& script, SpriteAnimationHost& host);

// Defines the global `typeName(t)`: it marks the table with its type name, hands it to "KivCreating"
// and returns the function that builds the object ("DoDisplayObject").
void DefineDisplayConstructor(Lanternkit::TScript& script, const std::string& typeName);

// Sets the particle script's global "gActive", which tells it whether to emit.
void SetParticleScriptActive(Lanternkit::TScript& script, bool active);

}  // namespace KIV::Core
