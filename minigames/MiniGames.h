// The mini-games' screen types, given to the game before its screens are registered.
#pragma once

namespace KIV::MiniGames {

// Gives every mini-game screen type its create function (see ProvideScreenStateType).
void ProvideMiniGameScreens();

}  // namespace KIV::MiniGames
