#include "sunreef/states/ScreenScriptFunctions.h"

#include <memory>
#include <string>

#include "engine/script/Script.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/WidgetSound.h"
#include "sunreef/states/StateCredits.h"
#include "sunreef/states/StateMainMenu.h"

namespace KIV::Sunreef::States {

namespace {

// The top-most screen of type T, or null.
template <class T>
T* TopMost() {
  KIV::Core::Game* game = KIV::Core::Game::Current();
  if (!game) return nullptr;
  for (size_t depth = game->ScreenCount(); depth-- > 0;) {
    KIV::Core::BaseGameState* state = game->ScreenAt(depth);
    if (state && state->Is<T>()) return static_cast<T*>(state);
  }
  return nullptr;
}

}  // namespace

void RegisterScreenScriptFunctions(KIV::Core::Game& game) {
  Lanternkit::TScript* script = game.Script();
  if (!script) return;
  script->RegisterFunction("SetWelcomeName", [] {
    if (StateMainMenu* menu = TopMost<StateMainMenu>()) menu->SetWelcomeName();
  });
  script->RegisterFunction("NextCredit", [] {
    if (StateCredits* credits = TopMost<StateCredits>()) credits->NextCredit();
  });
  // One player for all calls: a new sound ends the one before, so a dragged slider never piles
  // samples up. It lives as long as the function (the script host goes before the sound service).
  auto player = std::make_shared<KIV::Core::WidgetSound>();
  script->RegisterFunction("PlaySoundEffect", [player](Lanternkit::TString name) { player->Play(name); });
}

}  // namespace KIV::Sunreef::States
