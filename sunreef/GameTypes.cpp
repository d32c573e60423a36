// The screen-state and display-type names the game's data scripts use, with the create function of
// each. An entry without a create function belongs to a class still to come: it is not registered,
// so a script that names it meets the display builder's unknown-type path.
#include "sunreef/GameTypes.h"

#include <map>
#include <string>

#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/CustomTextField.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMService.h"
#include "sunreef/staff/SREmployee.h"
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
#include "sunreef/states/ScreenScriptFunctions.h"
#include "sunreef/guests/SRCustomerAreas.h"
#include "sunreef/guests/SRCustomerCounter.h"
#include "sunreef/guests/SRVolleyBall.h"
#include "sunreef/states/StateComic.h"
#include "sunreef/states/StateCredits.h"
#include "sunreef/states/StateMainMenu.h"
#include "sunreef/states/StateLevelSelector.h"
#include "sunreef/states/StateLoading.h"
#include "sunreef/states/StateMessage.h"
#include "sunreef/states/StateMinigameMessage.h"
#include "sunreef/hud/GameClock.h"
#include "sunreef/hud/SRGoalBar.h"
#include "sunreef/hud/SRGoalLine.h"
#include "sunreef/hud/SRHUD.h"
#include "sunreef/hud/SRPanicCooldownNotice.h"
#include "sunreef/hud/SRUpgradeHUD.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef {

// In registration order.
const NamedStateType kScreenStateTypes[kScreenStateTypeCount] = {
    {"StateMainMenu", &KIV::Core::CreateStateOf<States::StateMainMenu>},
    {"StateLoading", &KIV::Core::CreateStateOf<States::StateLoading>},
    {"StateLevelSelector", &KIV::Core::CreateStateOf<States::StateLevelSelector>},
    {"StateMinigameMessage", &KIV::Core::CreateStateOf<States::StateMinigameMessage>},
    {"StateCoreLevel", &KIV::Core::CreateStateOf<States::StateCoreLevel>},
    {"StateComic", &KIV::Core::CreateStateOf<States::StateComic>},
    {"StateMessage", &KIV::Core::CreateStateOf<States::StateMessage>},
    {"StateCredits", &KIV::Core::CreateStateOf<States::StateCredits>},
    {"StateMGRavingBalls", nullptr},
    {"StateMGSandCastle", nullptr},
    {"StateMGSandwich", nullptr},
};

// Grouped by the class each name creates, in registration order.
const NamedDisplayType kGameDisplayTypes[kGameDisplayTypeCount] = {
    // CustomTextField
    {"CustomTextField", &KIV::Core::CreateDisplayObjectOf<KIV::Core::CustomTextField>},
    // SRUpgradeHUD
    {"SRUpgradeHUD", &KIV::Core::CreateDisplayObjectOf<SRUpgradeHUD>},
    // SRHUD
    {"SRHUD", &KIV::Core::CreateDisplayObjectOf<SRHUD>},
    // GameClock
    {"GameClock", &KIV::Core::CreateDisplayObjectOf<GameClock>},
    // GameCountDownClock
    {"GameCountDownClock", &KIV::Core::CreateDisplayObjectOf<GameCountDownClock>},
    // SRGoalLine
    {"GoalLine", &KIV::Core::CreateDisplayObjectOf<SRGoalLine>},
    // SRGoalBar
    {"GoalBar", &KIV::Core::CreateDisplayObjectOf<SRGoalBar>},
    // SRCustomerCounter
    {"CustomerCounter", &KIV::Core::CreateDisplayObjectOf<SRCustomerCounter>},
    // SRMessageBox
    {"SRMessageBox", nullptr},
    // SRStationQueue
    {"Queue", &KIV::Core::CreateDisplayObjectOf<SRStationQueue>},
    // SRStationEvent
    {"Bar", &KIV::Core::CreateDisplayObjectOf<SRStationEvent>},
    {"DanceArea", &KIV::Core::CreateDisplayObjectOf<SRStationEvent>},
    {"BeachCart", &KIV::Core::CreateDisplayObjectOf<SRStationEvent>},
    // SRStationService
    {"ClubChair", &KIV::Core::CreateDisplayObjectOf<SRStationService>},
    {"PoolSunChair", &KIV::Core::CreateDisplayObjectOf<SRStationService>},
    {"BeachSunChair", &KIV::Core::CreateDisplayObjectOf<SRStationService>},
    // SRStationItem
    {"DaiquiriStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"CubaLibreStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"MargaritaStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"PoolSuntanStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"PoolOrangeJuiceStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"PoolIceCreamStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"BeachSuntanStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"BeachOrangeJuiceStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    {"BeachIceCreamStation", &KIV::Core::CreateDisplayObjectOf<SRStationItem>},
    // SRStationDropArea
    {"Sea", &KIV::Core::CreateDisplayObjectOf<SRStationDropArea>},
    {"Pool", &KIV::Core::CreateDisplayObjectOf<SRStationDropArea>},
    {"DanceFloor", &KIV::Core::CreateDisplayObjectOf<SRStationDropArea>},
    // SRStationActivity
    {"DragArea", &KIV::Core::CreateDisplayObjectOf<SRStationActivity>},
    // SRStationDeco
    {"PoolUmbrella", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"PoolGarden", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"PoolPlants", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"BeachUmbrella", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"BeachTent", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"BeachFountain", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"ClubRadio", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"ClubFence", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    {"ClubStools", &KIV::Core::CreateDisplayObjectOf<SRStationDeco>},
    // SRStationPanicButton
    {"PoolMarimba", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"PoolDrums", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"PoolCymbals", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"BeachMarimba", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"BeachDrums", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"BeachCymbals", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"ClubMarimba", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"ClubDrums", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    {"ClubCymbals", &KIV::Core::CreateDisplayObjectOf<SRStationPanicButton>},
    // SRPanicCooldownNotice
    {"PoolDrumNotice", &KIV::Core::CreateDisplayObjectOf<SRPanicCooldownNotice>},
    {"BeachDrumNotice", &KIV::Core::CreateDisplayObjectOf<SRPanicCooldownNotice>},
    {"ClubDrumNotice", &KIV::Core::CreateDisplayObjectOf<SRPanicCooldownNotice>},
    // SRStationCooking
    {"PoolCookingStation", &KIV::Core::CreateDisplayObjectOf<SRStationCooking>},
    {"BeachCookingStation", &KIV::Core::CreateDisplayObjectOf<SRStationCooking>},
    {"ClubCookingStation", &KIV::Core::CreateDisplayObjectOf<SRStationCooking>},
    // SRStationCombination
    {"PoolCombinationStation", &KIV::Core::CreateDisplayObjectOf<SRStationCombination>},
    {"BeachCombinationStation", &KIV::Core::CreateDisplayObjectOf<SRStationCombination>},
    {"ClubCombinationStation", &KIV::Core::CreateDisplayObjectOf<SRStationCombination>},
    // SRStationGarbageCan
    {"GarbageCanStation", &KIV::Core::CreateDisplayObjectOf<SRStationGarbageCan>},
    // SRCustomerClub
    {"ClubConventionGeek", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubNewlywedMale", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubNewlywedFemale", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubTexasTycoon", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubLocalLovebird", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubAmericasFormerTopModel", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubFemale2", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubJapaneseExecutive", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubFemale1", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubOldTimerMale", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubOldTimerFemale", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubJapaneseExecutiveBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubFemale1Basic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubOldTimerMaleBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubOldTimerFemaleBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubConventionGeekBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubNewlywedMaleBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubTexasTycoonBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubAmericasFormerTopModelBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubFemale2Basic", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubOldTimerFemaleTutorialServe", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubJapaneseExecutiveTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubFemale1TutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubNewlywedMaleTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    {"ClubNewlywedFemaleTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerClub>},
    // SRCustomerPool
    {"PoolConventionGeek", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolNewlywedMale", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolNewlywedFemale", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolJapaneseExecutive", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolTexasTycoon", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolShark", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolAmericasFormerTopModel", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolOldTimerFemale", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolSpringBreakGirl", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolLocalLovebird", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolFemale1", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolOldTimerFemaleBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolSpringBreakGirlBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolLocalLovebirdBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolFemale1Basic", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolConventionGeekBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolJapaneseExecutiveBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolOldTimerFemaleTutorialServe", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolSpringBreakGirlTutorialServe", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolLocalLovebirdTutorialServe", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolFemale1TutorialServe", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolOldTimerFemaleTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolSpringBreakGirlTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolLocalLovebirdTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    {"PoolFemale1TutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerPool>},
    // SRCustomerBeach
    {"BeachConventionGeek", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachNewlywedMale", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachNewlywedFemale", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachTexasTycoon", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachShark", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachJapaneseExecutive", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachFemale2", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerFemale", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachSpringBreakGirl", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachFemale1", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerMale", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerFemaleBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachSpringBreakGirlBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachFemale1Basic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerMaleBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachConventionGeekBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachTexasTycoonBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachSharkBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachJapaneseExecutiveBasic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachFemale2Basic", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerFemaleTutorialServe", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerFemaleTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachFemale1TutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    {"BeachOldTimerMaleTutorialDrag", &KIV::Core::CreateDisplayObjectOf<SRCustomerBeach>},
    // TMService
    {"WaterBike", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"WindSurf", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Fishing", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Conga", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"SquareDance", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Tango", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Boat", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Swim", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Volley", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"DaiquiriDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"CubaLibreDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"MargaritaDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolOrangeJuiceDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolIceCreamDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolSuntanDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolCookingDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolCombinationDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachOrangeJuiceDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachIceCreamDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachSuntanDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachCookingDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachCombinationDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ClubCookingDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ClubCombinationDrag", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Daiquiri", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"CubaLibre", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Margarita", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolOrangeJuice", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolIceCream", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolSuntan", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolSuntanTurn", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolCooking", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolCombination", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"PoolDeciding", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachOrangeJuice", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachIceCream", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachSuntan", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachSuntanTurn", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachCooking", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachCombination", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"BeachDeciding", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ClubCooking", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ClubCombination", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ClubDeciding", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Dance", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Limbo", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Salsa", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"LadiesNight", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"SportsNight", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"OpenBar", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"SandCastle", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"Parachute", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"DuneBuggy", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ReturnWaterBike", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ReturnWindSurf", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    {"ReturnFishing", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMService>},
    // SREmployee
    {"Summer", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"Mick", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"Kim", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"Waiter", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"Waiter2", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"PoolBoy", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"PoolBoy2", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"LifeGuard", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    {"LifeGuard2", &KIV::Core::CreateDisplayObjectOf<SREmployee>},
    // TMItem
    {"CubaLibreItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"DaiquiriItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"MargaritaItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"ClubCookingItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"ClubCombinationItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"PoolOrangeJuiceItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"PoolIceCreamItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"PoolSuntanItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"PoolCookingItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"PoolCombinationItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"BeachOrangeJuiceItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"BeachIceCreamItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"BeachSuntanItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"BeachCookingItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    {"BeachCombinationItem", &KIV::Core::CreateDisplayObjectOf<TimeManagement::TMItem>},
    // SRVolleyBall
    {"VolleyBall", &KIV::Core::CreateDisplayObjectOf<SRVolleyBall>},
};

namespace {

// Create functions given from above the shell (the mini-games), by name.
std::map<std::string, KIV::Core::StateCreateFunction>& ProvidedStateTypes() {
  // A function-local static, so the map exists on first use whatever order the translation units'
  // statics are initialised in. Its keys can only be names that appear in kScreenStateTypes,
  // because ProvideScreenStateType refuses all others.
  static std::map<std::string, KIV::Core::StateCreateFunction> provided;
  return provided;
}

}  // namespace

// Stores the function only for a name listed in kScreenStateTypes and returns true; any other name
// stores nothing and gives false. A second call for the same name replaces the first function.
// RegisterScreenStates reads this map once, so providing must come before that call to have any
// effect on the game. For example, "StateMGSandwich", whose table entry is null, becomes
// registrable once a function is provided for it.
bool ProvideScreenStateType(const std::string& name, KIV::Core::StateCreateFunction create) {
  for (const NamedStateType& type : kScreenStateTypes) {
    if (name != type.name) continue;
    // This also runs for a name whose table entry already has a create function.
    // ScreenStateCreateFunction returns the table's function first, so a function provided for
    // such a name is stored but never returned.
    ProvidedStateTypes()[name] = create;
    return true;
  }
  return false;
}

// The first table entry with the name decides the result. For a name not in the table the result
// is always nullptr.
KIV::Core::StateCreateFunction ScreenStateCreateFunction(const std::string& name) {
  for (const NamedStateType& type : kScreenStateTypes) {
    if (name != type.name) continue;
    // The table's own function takes precedence over anything provided. The map is consulted only
    // for entries with a null create.
    if (type.create) return type.create;
    auto provided = ProvidedStateTypes().find(name);
    // A null result here means the name is known but nothing was provided for it. That is also the
    // outcome when null itself was provided.
    return provided != ProvidedStateTypes().end() ? provided->second : nullptr;
  }
  return nullptr;
}

// Walks the table in its order. A name is registered only when ScreenStateCreateFunction yields a
// function, so the null entries stay unknown to the game unless provided earlier. The screen
// script functions are added after all the states.
void RegisterScreenStates(KIV::Core::Game& game) {
  for (const NamedStateType& type : kScreenStateTypes)
    if (KIV::Core::StateCreateFunction create = ScreenStateCreateFunction(type.name)) game.RegisterState(type.name, create);
  States::RegisterScreenScriptFunctions(game);
}

// Entries with a null create, such as "SRMessageBox", are skipped. Every other entry is registered
// in table order, several names often sharing one class's create function.
void RegisterGameDisplayTypes(KIV::Core::Game& game) {
  for (const NamedDisplayType& type : kGameDisplayTypes)
    if (type.create) game.RegisterDisplayType(type.name, type.create);
}

}  // namespace KIV::Sunreef
