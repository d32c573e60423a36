// The automatic player that plays to win. It looks at the level once a frame (the guests' wishes,
// hearts and states, the stations' free places and commands, what the staff carry) and acts only as
// a person would, through the mouse and the keyboard: it clicks a bar to have a drink made, clicks a
// guest's chair once a staff member carries its drink, clicks dirty chairs, drags guests from a drag
// line onto a free chair and guests who wait for an activity onto a clear spot of its area, and
// answers comics, objectives, the upgrade screen and the results with Enter. The guest closest to losing patience is looked after first.
// Everything it decides follows from the level's state in a fixed order, so the same seed gives the
// same moves.
#pragma once

#include <map>

#include "kiv/core/base/Object.h"
#include "sunreef/runner/IdlePlayer.h"

namespace KIV::TimeManagement {
class TMCustomer;
class TMStation;
}  // namespace KIV::TimeManagement

namespace KIV::Sunreef {

class BotPlayer : public IdlePlayer {
 public:
  // A person does not act every frame: one decision every this many frames.
  static constexpr long kThinkEveryFrames = 6;
  // Clicks on one station closer than this are taken by the game as a rapid click (which cancels
  // every order), so the bot leaves at least this much game time between them.
  static constexpr int kSameStationGapMs = 600;
  // A guest whose drag did not take is carried again after this much game time at the soonest.
  static constexpr int kDragRetryGapMs = 1500;

  void Act(PlayerInput& input, States::StateCoreLevel* level, bool levelOnTop) override;

 private:
  // One move: true when it acted (one move per decision).
  bool Play(PlayerInput& input, States::StateCoreLevel& level);
  bool DragToActivity(PlayerInput& input, States::StateCoreLevel& level, TimeManagement::TMCustomer& guest);
  bool Click(PlayerInput& input, States::StateCoreLevel& level, TimeManagement::TMStation& station);
  bool MayClick(const States::StateCoreLevel& level, const TimeManagement::TMStation& station) const;

  long nextThink_ = 0;
  long busyUntil_ = 0;  // the last frame of a drag under way
  std::map<Core::Object::Id, int> lastClickMs_;  // station -> level time of the bot's last click on it
  std::map<Core::Object::Id, int> lastDragMs_;   // guest -> level time of its last drag
  std::map<Core::Object::Id, int> dragAttempts_;  // guest -> drags so far
};

}  // namespace KIV::Sunreef
