// The player who does nothing but dismiss what is put in front of it: comics, the objectives and
// the upgrade screen are answered with Enter, so a level plays out with nobody serving anyone.
#pragma once

#include "sunreef/runner/Player.h"

namespace KIV::Sunreef {

class IdlePlayer : public Player {
 public:
  // Enter is pressed this many frames after the last press while a screen waits for an answer.
  static constexpr long kPressEveryFrames = 30;

  void Act(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop) override;

 protected:
  // Dismisses a waiting comic, dialog or upgrade screen; true when it pressed (or is waiting to).
  bool DismissScreens(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop);

 private:
  long lastPress_ = -1000;
};

}  // namespace KIV::Sunreef
