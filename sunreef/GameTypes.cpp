// The screen-state and display-type names the game's data scripts use, with the create function of
// each. An entry without a create function belongs to a class still to come: it is not registered,
// so a script that names it meets the display builder's unknown-type path.
#include "sunreef/GameTypes.h"

#include "kiv/core/CustomTextField.h"
#include "kiv/core/Game.h"

namespace KIV::Sunreef {

// In registration order.
const NamedStateType kScreenStateTypes[kScreenStateTypeCount] = {
    {"StateMainMenu", nullptr},       {"StateLoading", nullptr},      {"StateLevelSelector", nullptr},
    {"StateMinigameMessage", nullptr}, {"StateCoreLevel", nullptr},   {"StateComic", nullptr},
    {"StateMessage", nullptr},        {"StateCredits", nullptr},      {"StateMGRavingBalls", nullptr},
    {"StateMGSandCastle", nullptr},   {"StateMGSandwich", nullptr},
};

// Grouped by the class each name creates, in registration order.
const NamedDisplayType kGameDisplayTypes[kGameDisplayTypeCount] = {
    // CustomTextField
    {"CustomTextField", &KIV::Core::CreateDisplayObjectOf<KIV::Core::CustomTextField>},
    // SRUpgradeHUD
    {"SRUpgradeHUD", nullptr},
    // SRHUD
    {"SRHUD", nullptr},
    // GameClock
    {"GameClock", nullptr},
    // GameCountDownClock
    {"GameCountDownClock", nullptr},
    // SRGoalLine
    {"GoalLine", nullptr},
    // SRGoalBar
    {"GoalBar", nullptr},
    // SRCustomerCounter
    {"CustomerCounter", nullptr},
    // SRMessageBox
    {"SRMessageBox", nullptr},
    // SRStationQueue
    {"Queue", nullptr},
    // SRStationEvent
    {"Bar", nullptr},
    {"DanceArea", nullptr},
    {"BeachCart", nullptr},
    // SRStationService
    {"ClubChair", nullptr},
    {"PoolSunChair", nullptr},
    {"BeachSunChair", nullptr},
    // SRStationItem
    {"DaiquiriStation", nullptr},
    {"CubaLibreStation", nullptr},
    {"MargaritaStation", nullptr},
    {"PoolSuntanStation", nullptr},
    {"PoolOrangeJuiceStation", nullptr},
    {"PoolIceCreamStation", nullptr},
    {"BeachSuntanStation", nullptr},
    {"BeachOrangeJuiceStation", nullptr},
    {"BeachIceCreamStation", nullptr},
    // SRStationDropArea
    {"Sea", nullptr},
    {"Pool", nullptr},
    {"DanceFloor", nullptr},
    // SRStationActivity
    {"DragArea", nullptr},
    // SRStationDeco
    {"PoolUmbrella", nullptr},
    {"PoolGarden", nullptr},
    {"PoolPlants", nullptr},
    {"BeachUmbrella", nullptr},
    {"BeachTent", nullptr},
    {"BeachFountain", nullptr},
    {"ClubRadio", nullptr},
    {"ClubFence", nullptr},
    {"ClubStools", nullptr},
    // SRStationPanicButton
    {"PoolMarimba", nullptr},
    {"PoolDrums", nullptr},
    {"PoolCymbals", nullptr},
    {"BeachMarimba", nullptr},
    {"BeachDrums", nullptr},
    {"BeachCymbals", nullptr},
    {"ClubMarimba", nullptr},
    {"ClubDrums", nullptr},
    {"ClubCymbals", nullptr},
    // SRPanicCooldownNotice
    {"PoolDrumNotice", nullptr},
    {"BeachDrumNotice", nullptr},
    {"ClubDrumNotice", nullptr},
    // SRStationCooking
    {"PoolCookingStation", nullptr},
    {"BeachCookingStation", nullptr},
    {"ClubCookingStation", nullptr},
    // SRStationCombination
    {"PoolCombinationStation", nullptr},
    {"BeachCombinationStation", nullptr},
    {"ClubCombinationStation", nullptr},
    // SRStationGarbageCan
    {"GarbageCanStation", nullptr},
    // SRCustomerClub
    {"ClubConventionGeek", nullptr},
    {"ClubNewlywedMale", nullptr},
    {"ClubNewlywedFemale", nullptr},
    {"ClubTexasTycoon", nullptr},
    {"ClubLocalLovebird", nullptr},
    {"ClubAmericasFormerTopModel", nullptr},
    {"ClubFemale2", nullptr},
    {"ClubJapaneseExecutive", nullptr},
    {"ClubFemale1", nullptr},
    {"ClubOldTimerMale", nullptr},
    {"ClubOldTimerFemale", nullptr},
    {"ClubJapaneseExecutiveBasic", nullptr},
    {"ClubFemale1Basic", nullptr},
    {"ClubOldTimerMaleBasic", nullptr},
    {"ClubOldTimerFemaleBasic", nullptr},
    {"ClubConventionGeekBasic", nullptr},
    {"ClubNewlywedMaleBasic", nullptr},
    {"ClubTexasTycoonBasic", nullptr},
    {"ClubAmericasFormerTopModelBasic", nullptr},
    {"ClubFemale2Basic", nullptr},
    {"ClubOldTimerFemaleTutorialServe", nullptr},
    {"ClubJapaneseExecutiveTutorialDrag", nullptr},
    {"ClubFemale1TutorialDrag", nullptr},
    {"ClubNewlywedMaleTutorialDrag", nullptr},
    {"ClubNewlywedFemaleTutorialDrag", nullptr},
    // SRCustomerPool
    {"PoolConventionGeek", nullptr},
    {"PoolNewlywedMale", nullptr},
    {"PoolNewlywedFemale", nullptr},
    {"PoolJapaneseExecutive", nullptr},
    {"PoolTexasTycoon", nullptr},
    {"PoolShark", nullptr},
    {"PoolAmericasFormerTopModel", nullptr},
    {"PoolOldTimerFemale", nullptr},
    {"PoolSpringBreakGirl", nullptr},
    {"PoolLocalLovebird", nullptr},
    {"PoolFemale1", nullptr},
    {"PoolOldTimerFemaleBasic", nullptr},
    {"PoolSpringBreakGirlBasic", nullptr},
    {"PoolLocalLovebirdBasic", nullptr},
    {"PoolFemale1Basic", nullptr},
    {"PoolConventionGeekBasic", nullptr},
    {"PoolJapaneseExecutiveBasic", nullptr},
    {"PoolOldTimerFemaleTutorialServe", nullptr},
    {"PoolSpringBreakGirlTutorialServe", nullptr},
    {"PoolLocalLovebirdTutorialServe", nullptr},
    {"PoolFemale1TutorialServe", nullptr},
    {"PoolOldTimerFemaleTutorialDrag", nullptr},
    {"PoolSpringBreakGirlTutorialDrag", nullptr},
    {"PoolLocalLovebirdTutorialDrag", nullptr},
    {"PoolFemale1TutorialDrag", nullptr},
    // SRCustomerBeach
    {"BeachConventionGeek", nullptr},
    {"BeachNewlywedMale", nullptr},
    {"BeachNewlywedFemale", nullptr},
    {"BeachTexasTycoon", nullptr},
    {"BeachShark", nullptr},
    {"BeachJapaneseExecutive", nullptr},
    {"BeachFemale2", nullptr},
    {"BeachOldTimerFemale", nullptr},
    {"BeachSpringBreakGirl", nullptr},
    {"BeachFemale1", nullptr},
    {"BeachOldTimerMale", nullptr},
    {"BeachOldTimerFemaleBasic", nullptr},
    {"BeachSpringBreakGirlBasic", nullptr},
    {"BeachFemale1Basic", nullptr},
    {"BeachOldTimerMaleBasic", nullptr},
    {"BeachConventionGeekBasic", nullptr},
    {"BeachTexasTycoonBasic", nullptr},
    {"BeachSharkBasic", nullptr},
    {"BeachJapaneseExecutiveBasic", nullptr},
    {"BeachFemale2Basic", nullptr},
    {"BeachOldTimerFemaleTutorialServe", nullptr},
    {"BeachOldTimerFemaleTutorialDrag", nullptr},
    {"BeachFemale1TutorialDrag", nullptr},
    {"BeachOldTimerMaleTutorialDrag", nullptr},
    // TMService
    {"WaterBike", nullptr},
    {"WindSurf", nullptr},
    {"Fishing", nullptr},
    {"Conga", nullptr},
    {"SquareDance", nullptr},
    {"Tango", nullptr},
    {"Boat", nullptr},
    {"Swim", nullptr},
    {"Volley", nullptr},
    {"DaiquiriDrag", nullptr},
    {"CubaLibreDrag", nullptr},
    {"MargaritaDrag", nullptr},
    {"PoolOrangeJuiceDrag", nullptr},
    {"PoolIceCreamDrag", nullptr},
    {"PoolSuntanDrag", nullptr},
    {"PoolCookingDrag", nullptr},
    {"PoolCombinationDrag", nullptr},
    {"BeachOrangeJuiceDrag", nullptr},
    {"BeachIceCreamDrag", nullptr},
    {"BeachSuntanDrag", nullptr},
    {"BeachCookingDrag", nullptr},
    {"BeachCombinationDrag", nullptr},
    {"ClubCookingDrag", nullptr},
    {"ClubCombinationDrag", nullptr},
    {"Daiquiri", nullptr},
    {"CubaLibre", nullptr},
    {"Margarita", nullptr},
    {"PoolOrangeJuice", nullptr},
    {"PoolIceCream", nullptr},
    {"PoolSuntan", nullptr},
    {"PoolSuntanTurn", nullptr},
    {"PoolCooking", nullptr},
    {"PoolCombination", nullptr},
    {"PoolDeciding", nullptr},
    {"BeachOrangeJuice", nullptr},
    {"BeachIceCream", nullptr},
    {"BeachSuntan", nullptr},
    {"BeachSuntanTurn", nullptr},
    {"BeachCooking", nullptr},
    {"BeachCombination", nullptr},
    {"BeachDeciding", nullptr},
    {"ClubCooking", nullptr},
    {"ClubCombination", nullptr},
    {"ClubDeciding", nullptr},
    {"Dance", nullptr},
    {"Limbo", nullptr},
    {"Salsa", nullptr},
    {"LadiesNight", nullptr},
    {"SportsNight", nullptr},
    {"OpenBar", nullptr},
    {"SandCastle", nullptr},
    {"Parachute", nullptr},
    {"DuneBuggy", nullptr},
    {"ReturnWaterBike", nullptr},
    {"ReturnWindSurf", nullptr},
    {"ReturnFishing", nullptr},
    // SREmployee
    {"Summer", nullptr},
    {"Mick", nullptr},
    {"Kim", nullptr},
    {"Waiter", nullptr},
    {"Waiter2", nullptr},
    {"PoolBoy", nullptr},
    {"PoolBoy2", nullptr},
    {"LifeGuard", nullptr},
    {"LifeGuard2", nullptr},
    // TMItem
    {"CubaLibreItem", nullptr},
    {"DaiquiriItem", nullptr},
    {"MargaritaItem", nullptr},
    {"ClubCookingItem", nullptr},
    {"ClubCombinationItem", nullptr},
    {"PoolOrangeJuiceItem", nullptr},
    {"PoolIceCreamItem", nullptr},
    {"PoolSuntanItem", nullptr},
    {"PoolCookingItem", nullptr},
    {"PoolCombinationItem", nullptr},
    {"BeachOrangeJuiceItem", nullptr},
    {"BeachIceCreamItem", nullptr},
    {"BeachSuntanItem", nullptr},
    {"BeachCookingItem", nullptr},
    {"BeachCombinationItem", nullptr},
    // SRVolleyBall
    {"VolleyBall", nullptr},
};

void RegisterScreenStates(KIV::Core::Game& game) {
  for (const NamedStateType& type : kScreenStateTypes)
    if (type.create) game.RegisterState(type.name, type.create);
}

void RegisterGameDisplayTypes(KIV::Core::Game& game) {
  for (const NamedDisplayType& type : kGameDisplayTypes)
    if (type.create) game.RegisterDisplayType(type.name, type.create);
}

}  // namespace KIV::Sunreef
