/*
 * Looks up goal types by name in the game's tables. A name not found is retried once without a
 * leading Club, Pool or Beach.
 */
#include "sunreef/stations/SRGoalTypes.h"

#include "sunreef/SunreefGame.h"

namespace KIV::Sunreef::SRGoalTypes {

namespace {

std::string WithoutArea(const std::string& name) {
  for (const char* area : {"Club", "Pool", "Beach"}) {
    std::string prefix = area;
    // The name must be longer than the prefix, so "Pool" alone is not stripped, while
    // "PoolSuntanItem" gives "SuntanItem"; only the first matching prefix is removed.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) return name.substr(prefix.size());
  }
  return {};
}

int LookUp(int (*table)(const std::string&), const std::string& name) {
  int type = table(name);
  if (type >= 0) return type;
  std::string bare = WithoutArea(name);
  // A name without an area prefix is not looked up twice: the empty result gives -1 at once.
  return bare.empty() ? -1 : table(bare);
}

}  // namespace

int OfItem(const std::string& itemType) { return LookUp(&SunreefGame::ObjectiveTypeOfItem, itemType); }
int OfStation(const std::string& stationType) { return LookUp(&SunreefGame::ObjectiveTypeOfStation, stationType); }

}  // namespace KIV::Sunreef::SRGoalTypes
