// One objective of a level: what it counts, how much progress completes it, and whether it is
// required, optional or a losing condition. The level keeps them in file order.
#pragma once

#include <string>

namespace Lanternkit {
class TLuaObjectWrapper;
}

namespace KIV::TimeManagement {

struct TMGoal {
  // The two time objectives: their "condition" is a time in milliseconds.
  static constexpr int kTypePlayTime = 25;
  static constexpr int kTypeParTime = 100;

  int type = 0;
  std::string description;
  int rewardType = 0;
  int quantity = 1;
  int rewardAmount = 0;
  int condition = -1;  // an advance must carry at least this value (ignored below 0)
  bool losing = false;  // "loosingCondition": completing it loses the level
  bool optional = false;
  std::string icon;
  int group = 1;  // bit mask matched against the level's goal filter

  int progress = 0;
  int shownTimeLimit = 0;  // the time limit shown for the time objectives

  bool IsComplete() const { return progress >= quantity; }
  bool IsTimeGoal() const { return type == kTypePlayTime || type == kTypeParTime; }
  // Counts one step when the goal is not complete and `value` meets the condition.
  bool Offer(int value) {
    if (progress >= quantity || (condition >= 0 && value < condition)) return false;
    ++progress;
    return true;
  }

  static TMGoal FromTable(const Lanternkit::TLuaObjectWrapper& table);
};

}  // namespace KIV::TimeManagement
