#include "minigames/MiniGames.h"

#include "kiv/core/shell/Game.h"
#include "minigames/sandcastle/StateMGSandCastle.h"
#include "sunreef/GameTypes.h"

namespace KIV::MiniGames {

void ProvideMiniGameScreens() {
  Sunreef::ProvideScreenStateType(SandCastle::States::StateMGSandCastle::kTypeName,
                                  &Core::CreateStateOf<SandCastle::States::StateMGSandCastle>);
}

}  // namespace KIV::MiniGames
