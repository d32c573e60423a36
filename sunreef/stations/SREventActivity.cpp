/*
 * Fills an activity record from a script table, using defaults for absent keys. It also checks one
 * guest against the record's type list, gender and age range.
 */
#include "sunreef/stations/SREventActivity.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::Sunreef {

void SREventActivity::ReadTable(const Lanternkit::TWindowStyle& table) {
  name = table.GetString("name", "");
  guestTypes = TimeManagement::ReadStringList(table, "customer");
  service = table.GetString("service", "");
  minAge = TimeManagement::ReadInt(table, "minAge", 0);
  maxAge = TimeManagement::ReadInt(table, "maxAge", 9999);
  gender = TimeManagement::ReadInt(table, "gender", 0);
  gameScript = table.GetString("gameScript", "");
}

bool SREventActivity::Accepts(const std::string& guestType, int guestGender, int age) const {
  if (!guestTypes.empty() && std::find(guestTypes.begin(), guestTypes.end(), guestType) == guestTypes.end())
    return false;
  // A gender of 0 on either side is a wildcard: activity 1 with guest 2 fails, activity 1 with
  // guest 0 passes.
  if (gender != 0 && guestGender != 0 && gender != guestGender) return false;
  // With minAge 12 and maxAge 17, age 17 passes and 18 fails; with the defaults, a negative age
  // fails.
  return minAge <= age && age <= maxAge;
}

}  // namespace KIV::Sunreef
