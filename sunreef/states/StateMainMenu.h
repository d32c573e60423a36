// The main menu: the welcome line ("txt") with the current player's name, the decorations "p1",
// "p2" and "p3" running on the screen's clock, and a trail of bubbles that follows the mouse while
// it moves, in front of the decorations. The layout, the buttons and the music come from the menu's
// screen script.
#pragma once

#include <string>

#include "engine/core/Types.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/core/base/Handle.h"

namespace KIV::Core {
class Particles;
}

namespace KIV::Sunreef::States {

class StateMainMenu : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateMainMenu, KIV::Core::BaseGameState)

 public:
  static constexpr const char* kBubblesPath = "common/backgrounds/bubblesx.lua";
  static constexpr const char* kWelcomeLabel = "welcome";
  // The bubbles stop when the mouse has not moved for this long (on the screen's clock).
  static constexpr int kMouseRestMs = 150;

  StateMainMenu();
  ~StateMainMenu() override;

  void Enter(Object* owner) override;
  void Execute(Object* owner) override;
  bool OnMouseMove(KIV::Core::Game& game, Lanternkit::TPoint point) override;

  // Writes the welcome line for the current player (empty while nobody plays); a container named
  // "welcome" around the line (its ribbon) is shown only with a name.
  void SetWelcomeName();
  // The welcome text for a player name, without the name's tag brackets; empty for no player.
  static std::string WelcomeText(bool hasPlayer, const std::string& name);

  KIV::Core::Particles* GetBubbles() const;
  Lanternkit::TPoint GetLastMousePosition() const { return lastMouse_; }

 private:
  void PutDecorationsOnClock();
  void MakeBubbles();

  KIV::Core::Handle<KIV::Core::Particles> bubbles_;
  Lanternkit::TPoint lastMouse_{-1000, -1000};
  int lastMouseMoveMs_ = 0;
};

}  // namespace KIV::Sunreef::States
