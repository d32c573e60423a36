// The game's two sound groups, whose volumes the player sets apart: effects and music. A sound name
// chooses its group with the suffix "?group=N".
#pragma once

#include <string>

namespace KIV::Core::SoundGroups {

constexpr int kEffects = 1000;
constexpr int kMusic = 1001;

// "?group=1000" for the effects group.
inline std::string Suffix(int group) { return "?group=" + std::to_string(group); }

}  // namespace KIV::Core::SoundGroups
