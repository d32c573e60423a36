/*
 * Ties the shared game shell to the player profile. The constructor registers the script functions
 * and the full-screen box type, loads the current user's record, and reloads it whenever the
 * profile reports a user change. The record is stored per user as one binary preference under
 * kUserDataKey and is written whole by SaveUserData. Sound lookups by name go to the current
 * game's asset lists.
 */
#include "sunreef/SunreefGame.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "kiv/core/display/SoundHandler.h"
#include "sunreef/AspectRatioAdjuster.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SRFullScreenCheckbox.h"

namespace KIV::Sunreef {

namespace {

int LookUp(const std::map<std::string, int>& table, const std::string& name) {
  auto it = table.find(name);
  return it == table.end() ? -1 : it->second;
}

std::shared_ptr<Lanternkit::TSound> FindLoadedSound(const std::string& name) {
  SunreefGame* game = SunreefGame::Current();
  // With no current game of this type, the lookup finds no sound.
  return game ? game->AssetLists().FindSound(name) : nullptr;
}

}  // namespace

SunreefGame* SunreefGame::Current() {
  KIV::Core::Game* game = KIV::Core::Game::Current();
  // Returns null when no game is running or the running game is of another type.
  return game && game->Is<SunreefGame>() ? static_cast<SunreefGame*>(game) : nullptr;
}

SunreefGame::SunreefGame(ProfileManager& profile, Lanternkit::TScript* script,
                         std::unique_ptr<KIV::Core::MusicPlayer> music)
    : Game(script, std::move(music)), profile_(profile) {
  RegisterGameScriptFunctions();
  RegisterDisplayType("KivFullScreenCheckBox", &KIV::Core::CreateDisplayObjectOf<SRFullScreenCheckbox>);
  // The record always belongs to the current user.
  profile_.SetUserChangedListener([this] { LoadUserData(); });
  LoadUserData();
  KIV::Core::SoundHandler::SetLoadedSoundLookup(&FindLoadedSound);
}

SunreefGame::~SunreefGame() {
  // Both hooks are removed before Shutdown, because the listener and the sound lookup reach this
  // game and must not run once it is gone.
  KIV::Core::SoundHandler::SetLoadedSoundLookup(nullptr);
  profile_.SetUserChangedListener(nullptr);
  Shutdown();
}

void SunreefGame::LoadUserData() {
  Lanternkit::TPrefs& prefs = profile_.Prefs();
  int user = profile_.GetCurrentUser();
  // Each load forgets the session's visited scenario, but the visited level stays as it was.
  lastVisitedScenario_ = -1;
  // A null buffer asks only for the stored length. The code treats -1 as no stored value for this
  // user.
  int length = prefs.GetBinary(kUserDataKey, nullptr, 0, user);
  if (length == -1) {
    ClearUserData();  // a new player
    return;
  }
  std::vector<uint8_t> stored(static_cast<size_t>(length > 0 ? length : 0));
  // A failed read empties the buffer, so the record falls back to the defaults.
  if (length > 0 && prefs.GetBinary(kUserDataKey, stored.data(), length, user) != 0) stored.clear();
  if (length != ProgressRecord::kSize && length > 0) {
    // Another size cannot be this game's record: keep it where a later save cannot reach it.
    Lanternkit::LogPrintf("Progress of user %d has %d bytes instead of %d; the stored value is kept as %s", user, length,
                          ProgressRecord::kSize, kKeptUserDataKey);
    // Only the first odd-sized value is kept; an existing kept copy is never overwritten.
    if (prefs.GetBinary(kKeptUserDataKey, nullptr, 0, user) == -1)
      prefs.SetBinary(kKeptUserDataKey, stored.data(), length, user);
  }
  // Load pads or cuts the value to kSize. Nothing is written back until SaveUserData.
  progress_.Load(stored.data(), stored.size());
  // Re-derives the all-won and ending bytes from the loaded level states.
  progress_.RecheckCompletion();
}

void SunreefGame::ClearUserData() {
  progress_.Reset();
  SaveUserData();
}

void SunreefGame::SaveUserData() {
  profile_.Prefs().SetBinary(kUserDataKey, progress_.Data(), ProgressRecord::kSize, profile_.GetCurrentUser());
}

int SunreefGame::ObjectiveTypeOfItem(const std::string& itemType) {
  static const std::map<std::string, int> table = {{"CubaLibreItem", 5},    {"DaiquiriItem", 3},
                                                   {"MargaritaItem", 4},    {"OrangeJuiceItem", 32},
                                                   {"IceCreamItem", 33},    {"SuntanItem", 34}};
  // The table is built on the first call and shared by every later call.
  return LookUp(table, itemType);
}

int SunreefGame::ObjectiveTypeOfStation(const std::string& stationType) {
  static const std::map<std::string, int> table = {{"MargaritaStation", 14},   {"CubaLibreStation", 15},
                                                   {"DaiquiriStation", 16},    {"SuntanStation", 37},
                                                   {"OrangeJuiceStation", 36}, {"IceCreamStation", 38}};
  return LookUp(table, stationType);
}

void SunreefGame::OnNoValidWindowedResolution() {
  // Full screen is forced before the dialog is pushed.
  profile_.SetFullScreen(true);
  ScriptPushState("scripts/states/okdialog.lua",
                  {{"title", "titleNoValidScreenResolution"}, {"name", "noValidScreenResolution"}});
}

float SunreefGame::GetHorizontalScale() const { return AspectRatioAdjuster::Instance().GetScaleFactorX(); }

int SunreefGame::GetClientAreaOffsetX() const { return AspectRatioAdjuster::Instance().GetClientAreaOffsetInX(); }

void SunreefGame::GetGameSize(int& width, int& height) const {
  width = profile_.Width();
  height = profile_.Height();
}

}  // namespace KIV::Sunreef
