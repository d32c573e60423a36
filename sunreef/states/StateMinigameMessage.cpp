/*
 * Registers a script function that only flags this screen to close. On its next frame the screen
 * closes itself, if it is the top screen, and starts play on a mini-game lying directly below it.
 * The function is cleared again on exit.
 */
#include "sunreef/states/StateMinigameMessage.h"

#include "engine/script/Script.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/states/StateMiniGame.h"

namespace KIV::Sunreef::States {

namespace {

constexpr const char* kPopFunction = "PopOnNextUpdate";

Lanternkit::TScript* GameScript() {
  Core::Game* game = Core::Game::Current();
  return game ? game->Script() : nullptr;
}

}  // namespace

StateMinigameMessage::~StateMinigameMessage() = default;

void StateMinigameMessage::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  Object::Id self = GetId();
  // The lambda captures the id, not the pointer, so a call is ignored whenever that id no longer
  // finds a StateMinigameMessage.
  script->RegisterFunction(kPopFunction, [self]() {
    if (auto* message = Object::FindAs<StateMinigameMessage>(self)) message->PopOnNextUpdate();
  });
}

void StateMinigameMessage::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  // closed_ stops a second pop if Execute runs again after PopScreen.
  if (!popPending_ || closed_) return;
  Core::Game* game = Core::Game::Current();
  // Waits while another screen lies over this one, so the pop never removes a different screen.
  if (!game || game->GetTopState().get() != this) return;
  closed_ = true;
  size_t count = game->ScreenCount();
  // The screen below is read before popping: with 3 screens this is index 1, and with a single
  // screen there is none.
  BaseGameState* below = count >= 2 ? game->ScreenAt(count - 2) : nullptr;
  game->PopScreen();
  // Play starts only after the pop, and only when the screen below is a mini-game.
  if (below && below->Is<StateMiniGame>()) static_cast<StateMiniGame*>(below)->StartPlay();
}

void StateMinigameMessage::Exit(Object* owner) {
  if (Lanternkit::TScript* script = GameScript()) script->ClearGlobal(kPopFunction);
  BaseGameState::Exit(owner);
}

}  // namespace KIV::Sunreef::States
