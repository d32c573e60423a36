/*
 * Reads an event activity's definition from a Lua table and decides whether a guest of a given
 * type, gender and age may take part in it.
 */
#include "sunreef/guests/SREventActivity.h"

#include <algorithm>

#include "engine/script/LuaValue.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::Sunreef {

void SREventActivity::ReadTable(const Lanternkit::TLuaObjectWrapper& table) {
  name = table.GetString("name", "");
  guestTypes.clear();
  // "customer" may be one string or a list of strings; when it is neither, the list stays empty
  // and Accepts lets every guest type through.
  if (table.FieldType("customer") == LUA_TSTRING) {
    guestTypes.push_back(table.GetString("customer", ""));
  } else if (std::unique_ptr<Lanternkit::TLuaTable> list = table.Table("customer")) {
    guestTypes = TimeManagement::StringListOf(*list);
  }
  service = table.GetString("service", "");
  minAge = table.GetInt("minAge", 0);
  // With neither key set, ages 0 to 9999 pass.
  maxAge = table.GetInt("maxAge", 9999);
  gender = table.GetInt("gender", 0);
  gameScript = table.GetString("gameScript", "");
}

bool SREventActivity::Accepts(const std::string& guestType, int guestGender, int age) const {
  if (!guestTypes.empty() && std::find(guestTypes.begin(), guestTypes.end(), guestType) == guestTypes.end())
    return false;
  // A gender of 0 on either side matches anything: event 1 with guest 2 is refused, event 1 with
  // guest 0 passes.
  if (gender != 0 && guestGender != 0 && gender != guestGender) return false;
  // Both bounds are inclusive, so minAge 12 admits a guest of exactly 12.
  return minAge <= age && age <= maxAge;
}

}  // namespace KIV::Sunreef
