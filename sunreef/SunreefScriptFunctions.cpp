// The script side of the game, in one place: the script functions of the player profile, of the
// game object and of the start-up.
#include <cmath>

#include "engine/assets/FileSystem.h"
#include "engine/script/Script.h"
#include "sunreef/GameMain.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/ProgressRecord.h"
#include "sunreef/SunreefGame.h"

namespace KIV::Sunreef {

using Lanternkit::TString;

namespace {

// Script numbers arrive as doubles, and this range check runs before any cast, because converting
// an out-of-range double to int is undefined. Fractions pass and are cut off later (1.7 becomes
// 1), and NaN fails both comparisons.
bool ValidIndex(double value, int limit) { return value >= 0 && value < limit; }

}  // namespace

// Each lambda holds this, so the profile manager must outlive every script that calls these
// functions.
void ProfileManager::RegisterScriptFunctions(Lanternkit::TScript& script) {
  // Toggles from host_'s current mode, not from a stored setting.
  script.RegisterFunction("ToggleFullScreen", [this] { SetFullScreen(!host_->IsFullScreen()); });
  script.RegisterFunction("IsFullScreen", [this]() -> bool { return host_->IsFullScreen(); });
  script.RegisterFunction("ToggleFixAspectRatio", [this] { SetFixAspectRatio(!fixAspectRatio_); });
  script.RegisterFunction("GetFixAspectRatio", [this]() -> bool { return fixAspectRatio_; });
  script.RegisterFunction("IsNameInUse", [this](TString name) -> bool { return IsNameInUse(name); });
  script.RegisterFunction("CreateNewUser", [this](TString name) { CreateNewUser(name); });
  script.RegisterFunction("DeleteUser", [this](double index) {
    // Only whole numbers from -1 up pass, and the 1e9 bound keeps the cast to int defined. Values
    // such as 2.5 or -2 are ignored.
    if (index == std::floor(index) && index >= -1 && index < 1e9) DeleteUser(static_cast<int>(index));
  });
  script.RegisterFunction("GetNumUsers", [this]() -> int { return GetNumUsers(); });
  script.RegisterFunction("GetCurrentUser", [this]() -> int { return GetCurrentUser(); });
  script.RegisterFunction("SetCurrentUser", [this](double index) {
    if (index == std::floor(index) && index >= -1 && index < 1e9) SetCurrentUser(static_cast<int>(index));
  });
  script.RegisterFunction("GetCurrentUserName", [this]() -> TString { return GetCurrentUserName(); });
  script.RegisterFunction("SetCurrentUserName", [this](TString name) { SetCurrentUserName(name); });
  // There is no whole-number check here, so 2.7 asks for user 2. Negative, NaN or huge indexes
  // give an empty string.
  script.RegisterFunction("GetUserName", [this](double index) -> TString {
    return index >= 0 && index < 1e9 ? GetUserName(static_cast<int>(index)) : TString();
  });
  script.RegisterFunction("SetUserName", [this](double index, TString name) {
    if (index >= 0 && index < 1e9) SetUserName(static_cast<int>(index), name);
  });
  script.RegisterFunction("IsFirstTimePlayed", [this]() -> bool { return IsFirstTimePlayed(); });
  script.RegisterFunction("MarkAsPlayed", [this] { MarkAsPlayed(); });
  script.RegisterFunction("IsWin", []() -> bool { return true; });
  script.RegisterFunction("GetSoundVolume", [this]() -> double { return GetSoundVolume(); });
  script.RegisterFunction("GetMusicVolume", [this]() -> double { return GetMusicVolume(); });
  // The volume is narrowed to float, with no clamping here.
  script.RegisterFunction("SetSoundVolume", [this](double volume) { SetSoundVolume(static_cast<float>(volume)); });
  script.RegisterFunction("SetMusicVolume", [this](double volume) { SetMusicVolume(static_cast<float>(volume)); });
}

void SunreefGame::RegisterGameScriptFunctions() {
  Lanternkit::TScript* script = Script();
  // Without a script, none of the game's functions are registered.
  if (!script) return;
  script->RegisterFunction("LoadUserData", [this] { LoadUserData(); });
  script->RegisterFunction("ClearUserData", [this] { ClearUserData(); });
  script->RegisterFunction("SaveUserData", [this] { SaveUserData(); });
  script->RegisterFunction("IsFileCorrupted", [this]() -> bool { return profile_.IsCorrupted(); });
  // Lets the resolution message be shown again.
  script->RegisterFunction("ReleaseResolutionMsgRestriction", [this] { resolutionMessageShown_ = false; });
  script->RegisterFunction("GetAreaStyle", [this](double scenario, double area) -> int {
    // Out-of-range indexes answer 0 without touching the record, which matches ProgressRecord's
    // own answer.
    if (!ValidIndex(scenario, ProgressRecord::kScenarios) || !ValidIndex(area, ProgressRecord::kAreas)) return 0;
    return progress_.GetAreaStyle(static_cast<int>(scenario), static_cast<int>(area));
  });
  script->RegisterFunction("IsAreaFinished", [this](double scenario, double area) -> bool {
    if (!ValidIndex(area, ProgressRecord::kAreas)) return false;
    // The area is checked first and an invalid one reports false. An invalid scenario becomes -1,
    // which LeadingWonLevels treats as fully won, so every valid area then reports finished.
    int s = ValidIndex(scenario, ProgressRecord::kScenarios) ? static_cast<int>(scenario) : -1;
    return progress_.IsAreaFinished(s, static_cast<int>(area));
  });
  script->RegisterFunction("GetNextLevelInScenary", [this](double scenario) -> int {
    int s = ValidIndex(scenario, ProgressRecord::kScenarios) ? static_cast<int>(scenario) : -1;
    // The count of leading won levels is also the index of the first unwon level. It is 25 when
    // every level is won or the scenario is invalid.
    return progress_.LeadingWonLevels(s);
  });
  script->RegisterFunction("GetLevelBestScore", [this](double scenario, double level) -> double {
    if (!ValidIndex(scenario, ProgressRecord::kScenarios) || !ValidIndex(level, ProgressRecord::kLevels)) return 0;
    // The unsigned best score converts to double exactly.
    return progress_.GetBestScore(static_cast<int>(scenario), static_cast<int>(level));
  });
  script->RegisterFunction("GetLevelBestTime", [this](double scenario, double level) -> double {
    if (!ValidIndex(scenario, ProgressRecord::kScenarios) || !ValidIndex(level, ProgressRecord::kLevels)) return 0;
    return progress_.GetBestTime(static_cast<int>(scenario), static_cast<int>(level));
  });
  script->RegisterFunction("GetRebuildPoints", [this]() -> int { return progress_.GetRebuildPoints(); });
  // The value is stored as given, with no range check, and LoadUserData resets it to -1.
  script->RegisterFunction("SetLastVisitedScenario", [this](int scenario) { lastVisitedScenario_ = scenario; });
  script->RegisterFunction("GetLevelState", [this](double scenario, double level) -> int {
    if (!ValidIndex(scenario, ProgressRecord::kScenarios) || !ValidIndex(level, ProgressRecord::kLevels)) return 0;
    return progress_.GetLevelState(static_cast<int>(scenario), static_cast<int>(level));
  });
}

void RegisterStartupScriptFunctions(Lanternkit::TScript& script) {
  // Registered on the start-up script given, apart from the game's own functions.
  script.RegisterFunction("FileExists", [](TString path) -> bool { return Lanternkit::FileExists(path); });
}

}  // namespace KIV::Sunreef
