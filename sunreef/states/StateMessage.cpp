/*
 * Shows a timed screen. Each frame it checks its own clock, and once the time has passed and it is
 * the top screen, it closes once, guarded by closed_. It pops itself and sends MSG_START_PLAY from
 * its own id to the new top screen, or swaps to the map when it was the only screen.
 */
#include "sunreef/states/StateMessage.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/SRMessages.h"
#include "sunreef/states/StateLevelSelector.h"

namespace KIV::Sunreef::States {

StateMessage::StateMessage() = default;
StateMessage::~StateMessage() = default;

void StateMessage::Init(const Lanternkit::TWindowStyle& style) {
  BaseGameState::Init(style);
  double time = style.GetNumber("time", 0);
  // A time outside 0 to 3600000 becomes 0, so e.g. -5 or 4000000 closes the screen on its first
  // frame on top.
  timeMs_ = time > 0 && time < 3600000 ? static_cast<int>(time) : 0;
}

void StateMessage::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  if (closed_ || GetClock().GetTime() < timeMs_) return;
  KIV::Core::Game* game = KIV::Core::Game::Current();
  // While another screen covers it, the message keeps waiting.
  if (!game || game->GetTopState().get() != this) return;
  closed_ = true;
  if (game->ScreenCount() <= 1) {
    // Nothing lies below to return to.
    Lanternkit::LogPrintf("Message: closed with no screen below; back to the map");
    game->ScriptSwapToState(StateLevelSelector::kScript);
    return;
  }
  // The id is read before PopScreen, so nothing of this object is used after it leaves the stack.
  Object::Id self = GetId();
  game->PopScreen();
  if (std::shared_ptr<KIV::Core::BaseGameState> below = game->GetTopState())
    below->GetDispatcher().Send(0, self, below->GetId(), MSG_START_PLAY);
}

}  // namespace KIV::Sunreef::States
