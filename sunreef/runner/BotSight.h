// What the automatic player sees of a level: where on the screen a station or guest is taken hold
// of, the guests in the order they need help, the items under way, and where a guest waiting for an
// activity can be put down. Reading only: nothing here changes the level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace KIV::TimeManagement {
class TMCustomer;
class TMStation;
}  // namespace KIV::TimeManagement

namespace KIV::Sunreef::States {
class StateCoreLevel;
}

namespace KIV::Sunreef::BotSight {

// The level's clock.
int Now(const States::StateCoreLevel& level);

// Where a click reaches the station: a point of its picture that no guest or staff member covers,
// the middle when it can be.
Lanternkit::TPoint ClickPoint(const States::StateCoreLevel& level, TimeManagement::TMStation& station);
// Where a press picks the guest up: a point of its picture that nobody else covers, the middle when
// it can be.
Lanternkit::TPoint GrabPoint(const States::StateCoreLevel& level, TimeManagement::TMCustomer& guest);

bool InState(const TimeManagement::TMCustomer& guest, const char* state);

// The guests in the order they are looked after: fewest hearts first, then the one waiting longest
// in its current state, then the earliest arrival.
std::vector<TimeManagement::TMCustomer*> ByUrgency(const States::StateCoreLevel& level);

// Some guest waits in a chairs' line (or walks to it).
bool GuestsWaitInLine(const std::vector<TimeManagement::TMCustomer*>& guests);

// Where a guest waiting for an activity is carried: from a drag line onto the middle of a free
// station offering its next wish; at an activity area onto a spot of the area clear of the guests
// placed there, the most central first; `attempt` (from 0) picks a later spot for a retry. False when
// there is none now.
bool DropPoint(const States::StateCoreLevel& level, TimeManagement::TMCustomer& guest, int attempt,
               Lanternkit::TPoint& to);

// Items of each kind the staff hold or will collect and have not promised to a chair yet, and items
// ordered at the bars and not collected yet. Each guest served from them takes one.
class ItemSupply {
 public:
  explicit ItemSupply(const States::StateCoreLevel& level);
  bool TakeCarried(const std::string& item) { return Take(carried_, item); }
  bool TakeOrdered(const std::string& item) { return Take(ordered_, item); }

 private:
  static bool Take(std::map<std::string, int>& pool, const std::string& item);
  std::map<std::string, int> carried_;
  std::map<std::string, int> ordered_;
};

}  // namespace KIV::Sunreef::BotSight
