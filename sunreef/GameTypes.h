// The names of the game's screen states and of the display types its scripts create, registered by
// the main function after the game object exists.
#pragma once

#include <cstddef>
#include <string>

#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"

namespace KIV::Sunreef {

struct NamedStateType {
  const char* name;
  KIV::Core::StateCreateFunction create;
};

struct NamedDisplayType {
  const char* name;
  KIV::Core::DisplayCreateFunction create;
};

inline constexpr size_t kScreenStateTypeCount = 11;
inline constexpr size_t kGameDisplayTypeCount = 212;
extern const NamedStateType kScreenStateTypes[kScreenStateTypeCount];
extern const NamedDisplayType kGameDisplayTypes[kGameDisplayTypeCount];

// A screen state of the list whose class lives above the shell (a mini-game) gets its create function
// here, from the program's start-up before the game registers its states. False for a name that is not
// in the list.
bool ProvideScreenStateType(const std::string& name, KIV::Core::StateCreateFunction create);
// The create function a listed name registers with: its own or the one provided; null otherwise.
KIV::Core::StateCreateFunction ScreenStateCreateFunction(const std::string& name);
void RegisterScreenStates(KIV::Core::Game& game);
void RegisterGameDisplayTypes(KIV::Core::Game& game);

}  // namespace KIV::Sunreef
