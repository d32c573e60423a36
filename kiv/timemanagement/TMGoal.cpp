/*
 * Builds a goal from its Lua table. Missing keys take the defaults, so quantity 1 completes after
 * one Offer, and condition -1 accepts any value. The key "loosingCondition" sets losing. Progress
 * starts at 0.
 */
#include "kiv/timemanagement/TMGoal.h"

#include "engine/script/LuaValue.h"

namespace KIV::TimeManagement {

TMGoal TMGoal::FromTable(const Lanternkit::TLuaObjectWrapper& table) {
  TMGoal goal;
  goal.type = table.GetInt("type", 0);
  goal.description = table.GetString("description", "");
  goal.rewardType = table.GetInt("rewardType", 0);
  goal.quantity = table.GetInt("quantity", 1);
  goal.rewardAmount = table.GetInt("rewardAmount", 0);
  goal.condition = table.GetInt("condition", -1);
  goal.losing = table.GetBool("loosingCondition", false);
  goal.optional = table.GetBool("optional", false);
  goal.icon = table.GetString("icon", "");
  goal.group = table.GetInt("group", 1);
  return goal;
}

}  // namespace KIV::TimeManagement
