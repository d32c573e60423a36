/*
 * Presses Enter while a screen covers the level or the level is upgrading, at most once per
 * kPressEveryFrames frames; otherwise it does nothing.
 */
#include "sunreef/runner/IdlePlayer.h"

#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef {

bool IdlePlayer::DismissScreens(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop) {
  bool waiting = !levelOnTop || (level && level->IsUpgrading());
  if (!waiting) return false;
  // lastPress_ starts at -1000, so the first press comes at once.
  if (input.Frame() - lastPress_ >= kPressEveryFrames) {
    input.Input("key Return");
    lastPress_ = input.Frame();
  }
  return true;
}

void IdlePlayer::Act(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop) {
  DismissScreens(input, level, levelOnTop);
}

}  // namespace KIV::Sunreef
