/*
 * Registers each of the three mini-game screen states under its own kTypeName, paired with a
 * create function that builds that state type. Screens that name one of these types can then be
 * built by the game.
 */
#include "minigames/MiniGames.h"

#include "kiv/core/shell/Game.h"
#include "minigames/ravingballs/StateMGRavingBalls.h"
#include "minigames/sandcastle/StateMGSandCastle.h"
#include "minigames/sandwich/StateMGSandwich.h"
#include "sunreef/GameTypes.h"

namespace KIV::MiniGames {

void ProvideMiniGameScreens() {
  Sunreef::ProvideScreenStateType(RavingBalls::States::StateMGRavingBalls::kTypeName,
                                  &Core::CreateStateOf<RavingBalls::States::StateMGRavingBalls>);
  Sunreef::ProvideScreenStateType(SandCastle::States::StateMGSandCastle::kTypeName,
                                  &Core::CreateStateOf<SandCastle::States::StateMGSandCastle>);
  Sunreef::ProvideScreenStateType(Sandwich::States::StateMGSandwich::kTypeName,
                                  &Core::CreateStateOf<Sandwich::States::StateMGSandwich>);
}

}  // namespace KIV::MiniGames
