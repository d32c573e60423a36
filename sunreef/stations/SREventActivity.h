// One activity an event station offers (the Bar's salsa night, the beach cart's sand castle): who may
// take part (guest types, a required value, an age range), the service the guests then want and the
// mini-game the level runs. The event station owns one per activity; its invitation telegram carries
// the activity's id, so a guest reads the record while the station holds it.
#pragma once

#include <string>
#include <vector>

#include "kiv/core/base/Object.h"

namespace Lanternkit {
class TWindowStyle;
}

namespace KIV::Sunreef {

class SREventActivity : public Core::Object {
  KIV_OBJECT_TYPE(SREventActivity, Object)

 public:
  // "name", "customer" (a type name or a list of them), "service", "minAge" (0), "maxAge" (9999),
  // "gender" (0), "gameScript".
  void ReadTable(const Lanternkit::TWindowStyle& table);

  // The guest may accept: its type is listed (or the list is empty), the activity's gender is 0 or
  // the guest's is 0 or both are equal, and its age lies in the range (both ends included).
  bool Accepts(const std::string& guestType, int guestGender, int age) const;

  std::string name;
  std::vector<std::string> guestTypes;  // empty: every guest
  std::string service;
  int minAge = 0;
  int maxAge = 9999;
  int gender = 0;  // the guest's "gender" must match; 0: anybody
  std::string gameScript;
};

}  // namespace KIV::Sunreef
