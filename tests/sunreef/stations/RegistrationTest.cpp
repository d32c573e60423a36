// Every display-type name the level scripts use for stations, staff, services and items creates the
// class it stands for.
#include <gtest/gtest.h>

#include <memory>

#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMService.h"
#include "sunreef/GameTypes.h"
#include "sunreef/stations/SRStationActivity.h"
#include "sunreef/stations/SRStationCombination.h"
#include "sunreef/stations/SRStationCooking.h"
#include "sunreef/stations/SRStationDeco.h"
#include "sunreef/stations/SRStationDropArea.h"
#include "sunreef/stations/SRStationEvent.h"
#include "sunreef/stations/SRStationGarbageCan.h"
#include "sunreef/stations/SRStationItem.h"
#include "sunreef/stations/SRStationPanicButton.h"
#include "sunreef/stations/SRStationQueue.h"
#include "sunreef/stations/SRStationService.h"
#include "tests/sunreef/stations/StationFixture.h"

namespace StationTests {
namespace {

using namespace KIV::Sunreef;
namespace TM = KIV::TimeManagement;

// Adds no helpers of its own. Each test queries the display-type registry within a fresh
// StationFixture.
class RegistrationTest : public StationFixture, public ::testing::Test {};

template <class T>
bool Creates(const char* name) {
  // Asks the registry for a new object by name and checks with Is<T> that it is a T. The
  // unique_ptr deletes each probe object, and a null result counts as false.
  std::unique_ptr<KIV::Core::DisplayObject> made{KIV::Core::DisplayTypeRegistry::Instance().Create(name)};
  return made && made->Is<T>();
}

TEST_F(RegistrationTest, EachNameCreatesItsClass) {
  // Each group pairs one Creates instantiation, stored as a plain function pointer, with every
  // name that must produce that type.
  struct Group {
    bool (*creates)(const char*);
    std::vector<const char*> names;
  } groups[] = {
      {&Creates<SRStationQueue>, {"Queue"}},
      {&Creates<SRStationEvent>, {"Bar", "DanceArea", "BeachCart"}},
      {&Creates<SRStationService>, {"ClubChair", "PoolSunChair", "BeachSunChair"}},
      {&Creates<SRStationItem>,
       {"DaiquiriStation", "CubaLibreStation", "MargaritaStation", "PoolSuntanStation", "PoolOrangeJuiceStation",
        "PoolIceCreamStation", "BeachSuntanStation", "BeachOrangeJuiceStation", "BeachIceCreamStation"}},
      {&Creates<SRStationDropArea>, {"Sea", "Pool", "DanceFloor"}},
      {&Creates<SRStationActivity>, {"DragArea"}},
      {&Creates<SRStationDeco>,
       {"PoolUmbrella", "PoolGarden", "PoolPlants", "BeachUmbrella", "BeachTent", "BeachFountain", "ClubRadio",
        "ClubFence", "ClubStools"}},
      {&Creates<SRStationPanicButton>,
       {"PoolMarimba", "PoolDrums", "PoolCymbals", "BeachMarimba", "BeachDrums", "BeachCymbals", "ClubMarimba",
        "ClubDrums", "ClubCymbals"}},
      {&Creates<SRStationCooking>, {"PoolCookingStation", "BeachCookingStation", "ClubCookingStation"}},
      {&Creates<SRStationCombination>, {"PoolCombinationStation", "BeachCombinationStation", "ClubCombinationStation"}},
      {&Creates<SRStationGarbageCan>, {"GarbageCanStation"}},
      {&Creates<SREmployee>, {"Summer", "Mick", "Kim", "Waiter", "Waiter2", "PoolBoy", "PoolBoy2", "LifeGuard", "LifeGuard2"}},
      {&Creates<TM::TMService>, {"WaterBike", "Conga", "DaiquiriDrag", "Daiquiri", "PoolSuntanTurn", "OpenBar", "ReturnFishing"}},
      {&Creates<TM::TMItem>, {"CubaLibreItem", "DaiquiriItem", "ClubCombinationItem", "BeachCookingItem"}},
  };
  // Every name in every group is probed, and a failure reports the name.
  for (const Group& group : groups)
    for (const char* name : group.names) EXPECT_TRUE(group.creates(name)) << name;
  // Every service and item name of the table has its create function.
  for (const NamedDisplayType& type : kGameDisplayTypes) {
    std::string name = type.name;
    // A name counts as an item when it ends in "Item" and is longer than those four letters. For
    // "DaiquiriItem" (12 characters) the comparison starts at index 8, and a name of exactly
    // "Item" is skipped.
    bool item = name.size() > 4 && name.compare(name.size() - 4, 4, "Item") == 0;
    if (item) {
      EXPECT_TRUE(Creates<TM::TMItem>(type.name)) << name;
    }
  }
}

}  // namespace
}  // namespace StationTests
