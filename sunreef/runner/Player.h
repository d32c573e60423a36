// An automatic player of the level runner: it looks at the game once a frame and acts only
// through input, as a person at the keyboard and mouse would.
#pragma once

#include <string>

namespace KIV::Sunreef::States {
class StateCoreLevel;
}

namespace KIV::Sunreef {

// What a player may do: input for a coming frame, in the words of the --input files.
class PlayerInput {
 public:
  virtual ~PlayerInput() = default;
  // `delay` frames from now (at least 1).
  virtual void Input(const std::string& line, int delay = 1) = 0;
  virtual long Frame() const = 0;
};

class Player {
 public:
  virtual ~Player() = default;
  // Called once a frame. `level` is the level being played, or null; `levelOnTop` tells whether it
  // is the top screen (no dialog, comic or pause screen over it).
  virtual void Act(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop) = 0;
};

}  // namespace KIV::Sunreef
