/*
 * Implements the player profile: reads the start-up size, full-screen, aspect and volume defaults
 * from the config script, keeps named users and their settings in the preferences store, and
 * pushes volumes and display mode to the ProfileHost. The constructor publishes the object as the
 * process-wide instance. Start must come after construction: it reads the config and then
 * re-selects the stored user. Selecting a user runs the integrity check, applies that user's
 * volumes and display, then calls the user-changed listener. The fullScreen_ and fixAspectRatio_
 * members mirror the current choice and serve as fallbacks for users with no stored value.
 */
#include "sunreef/ProfileManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/script/Script.h"
#include "kiv/core/display/SoundGroups.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/AspectRatioAdjuster.h"

namespace KIV::Sunreef {

// The marker is fixed at 26 characters; giving it text of another length fails the build.
static_assert(std::string_view(ProfileManager::kIntegrityMarker).size() == 26);

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that object,
// so destroying an older instance does not clear a newer one.
ProfileManager* gProfile = nullptr;

constexpr int kDefaultLevel = 750;
constexpr int kFallbackWidth = 800;
constexpr int kFallbackHeight = 600;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The negated test sends 0, negatives and NaN to 750; larger values are capped and truncated, e.g.
// 1200 gives 1000 and 333.7 gives 333.
int ConfigLevel(Lanternkit::TScript& script, const char* name) {
  double value = script.GetGlobalNumber(name);
  if (!(value > 0)) return kDefaultLevel;  // absent or 0
  return static_cast<int>(std::min(value, 1000.0));
}

}  // namespace

ProfileManager* ProfileManager::Instance() { return gProfile; }

ProfileManager::ProfileManager(Lanternkit::TScript* script, std::unique_ptr<ProfileHost> host, bool prefsExisted,
                               std::unique_ptr<Lanternkit::TPrefs> prefs)
    : script_(script), host_(std::move(host)), prefsExisted_(prefsExisted), prefs_(std::move(prefs)) {
  gProfile = this;
  if (!prefs_) prefs_ = std::make_unique<Lanternkit::TPrefs>(true, "sunreef");
  if (script_) RegisterScriptFunctions(*script_);
}

ProfileManager::~ProfileManager() {
  if (gProfile == this) gProfile = nullptr;
}

void ProfileManager::ReadConfig() {
  config_ = ProfileConfig{};
  if (!script_) return;
  script_->DoLuaFile("scripts/config.lua");
  double width = script_->GetGlobalNumber("width"), height = script_->GetGlobalNumber("height");
  // Written as a negation so NaN is rejected too; e.g. a config of 0x600 becomes 800x600.
  if (!(width >= 1 && height >= 1 && width <= 16384 && height <= 16384)) {
    Lanternkit::LogPrintf("Configuration: game size %gx%g is not usable; using %dx%d", width, height, kFallbackWidth,
                          kFallbackHeight);
    width = kFallbackWidth;
    height = kFallbackHeight;
  }
  config_.width = static_cast<int>(width);
  config_.height = static_cast<int>(height);
  config_.fullScreen = script_->GetGlobalNumber("fullscreen") != 0;
  config_.fixAspectRatio = script_->GetGlobalNumber("fixAspectRatio") != 0;
  config_.defaultSoundLevel = ConfigLevel(*script_, "defaultSoundLevel");
  config_.defaultMusicLevel = ConfigLevel(*script_, "defaultMusicLevel");
  // Seeds the mirrors so a user without stored display values, or a new user, starts from the
  // config.
  fullScreen_ = config_.fullScreen;
  fixAspectRatio_ = config_.fixAspectRatio;
}

void ProfileManager::Start() {
  ReadConfig();
  // Re-selecting the stored user, even -1, runs the integrity check and applies volumes and
  // display at start-up.
  SetCurrentUser(GetCurrentUser());
  Lanternkit::LogPrintf("Player profile: user %d of %d, effects volume %.3f, music volume %.3f", GetCurrentUser(),
                        GetNumUsers(), static_cast<double>(GetSoundVolume()), static_cast<double>(GetMusicVolume()));
}

// --- users ---

int ProfileManager::GetNumUsers() const { return prefs_->GetUserCount(); }

int ProfileManager::GetCurrentUser() const {
  int current = prefs_->GetInt("curuser", -1);
  // A stored index outside the current users, e.g. 3 when only 2 remain, reads as no user.
  return current >= 0 && current < GetNumUsers() ? current : -1;
}

void ProfileManager::CheckIntegrityMarker() {
  // Only a store that existed at start can be flagged; a missing marker or an incomplete load
  // marks it corrupted, while a fresh store never is.
  if (prefsExisted_ && (prefs_->GetString("CORRUPTED_KEY", "INVALID") != kIntegrityMarker || !prefs_->LoadedCompletely()))
    corrupted_ = true;
  // Writes the marker when absent, so the next run with this file passes the check.
  if (prefs_->GetString("CORRUPTED_KEY", "") != kIntegrityMarker) prefs_->SetString("CORRUPTED_KEY", kIntegrityMarker);
}

void ProfileManager::SetCurrentUser(int index) {
  // Runs before the range test, so even a rejected index triggers the check.
  CheckIntegrityMarker();
  if (index < -1 || index >= GetNumUsers()) return;
  prefs_->SetInt("curuser", index);
  ApplyVolumes();
  ApplyUserDisplay();
  if (userChanged_) userChanged_();
}

void ProfileManager::CreateNewUser(const std::string& name) {
  int user = GetNumUsers();
  // The new user's index equals the current count; a false return means the store took no more
  // users.
  if (!prefs_->SetString("name", name, user)) {
    Lanternkit::LogPrintf("CreateNewUser: no room for another player");
    return;
  }
  // Levels come from the still-current user, so a new player inherits that user's volumes, or the
  // config defaults when nobody is selected.
  prefs_->SetInt("soundlevel", UserLevel("soundlevel", config_.defaultSoundLevel), user);
  prefs_->SetInt("musiclevel", UserLevel("musiclevel", config_.defaultMusicLevel), user);
  prefs_->SetInt("fullScreen", fullScreen_ ? 1 : 0, user);
  prefs_->SetInt("fixAspectRatio", fixAspectRatio_ ? 1 : 0, user);
  prefs_->SetInt("firsttime", 1, user);
  SetCurrentUser(user);
}

void ProfileManager::DeleteUser(int index) {
  if (index < 0 || index >= GetNumUsers()) return;
  prefs_->RemoveUser(index);
  prefs_->Save();
  // Selects the previous user; deleting user 0 of 3 leaves 2 and selects index 1, the last.
  int next = index - 1;
  if (next < 0) next = GetNumUsers() - 1;  // -1 when nobody is left
  SetCurrentUser(next);
}

bool ProfileManager::IsNameInUse(const std::string& name) const {
  for (int user = 0; user < GetNumUsers(); ++user)
    if (SameIgnoringCase(prefs_->GetString("name", "", user), name)) return true;
  return false;
}

std::string ProfileManager::GetUserName(int index) const {
  if (index < 0 || index >= GetNumUsers()) return {};
  return prefs_->GetString("name", "", index);
}

void ProfileManager::SetUserName(int index, const std::string& name) {
  if (index >= 0 && index < GetNumUsers()) prefs_->SetString("name", name, index);
}

std::string ProfileManager::GetCurrentUserName() const { return GetUserName(GetCurrentUser()); }

void ProfileManager::SetCurrentUserName(const std::string& name) { SetUserName(GetCurrentUser(), name); }

bool ProfileManager::IsFirstTimePlayed() const {
  int user = GetCurrentUser();
  return user >= 0 && prefs_->GetInt("firsttime", 0, user) == 1;
}

void ProfileManager::MarkAsPlayed() {
  int user = GetCurrentUser();
  if (user >= 0) prefs_->SetInt("firsttime", 0, user);
}

// --- volumes ---

int ProfileManager::UserLevel(const char* key, int fallback) const {
  int user = GetCurrentUser();
  int level = user >= 0 ? prefs_->GetInt(key, fallback, user) : fallback;
  // Clamps stored values, e.g. 1500 becomes 1000.
  return std::clamp(level, 0, 1000);
}

float ProfileManager::GetSoundVolume() const {
  return static_cast<float>(UserLevel("soundlevel", config_.defaultSoundLevel)) / 1000.0f;
}

float ProfileManager::GetMusicVolume() const {
  return static_cast<float>(UserLevel("musiclevel", config_.defaultMusicLevel)) / 1000.0f;
}

void ProfileManager::StoreLevel(const char* key, float volume) {
  // Clamps to 0..1 and truncates, e.g. 0.7499 is stored as 749.
  if (!(volume >= 0)) volume = 0;  // NaN too
  if (volume > 1) volume = 1;
  prefs_->SetInt(key, static_cast<int>(volume * 1000.0f), GetCurrentUser());
  ApplyVolumes();
}

void ProfileManager::SetSoundVolume(float volume) { StoreLevel("soundlevel", volume); }
void ProfileManager::SetMusicVolume(float volume) { StoreLevel("musiclevel", volume); }

void ProfileManager::ApplyVolumes() {
  host_->SetGroupVolume(KIV::Core::SoundGroups::kEffects, GetSoundVolume());
  host_->SetGroupVolume(KIV::Core::SoundGroups::kMusic, GetMusicVolume());
}

// --- display ---

void ProfileManager::ApplyUserDisplay() {
  int user = GetCurrentUser();
  if (user >= 0) {
    // A stored value overrides the mirror; a missing key keeps the mirror as it was.
    fixAspectRatio_ = prefs_->GetInt("fixAspectRatio", fixAspectRatio_ ? 1 : 0, user) != 0;
    fullScreen_ = prefs_->GetInt("fullScreen", fullScreen_ ? 1 : 0, user) != 0;
  }
  host_->SetDisplayMode(config_.width, config_.height, fullScreen_);
  SyncFullScreen();
}

void ProfileManager::SyncFullScreen() {
  // Takes the mode the host reports rather than the one requested, and writes it back for the user
  // only when it differs.
  fullScreen_ = host_->IsFullScreen();
  int user = GetCurrentUser();
  if (user >= 0 && prefs_->GetInt("fullScreen", -1, user) != (fullScreen_ ? 1 : 0))
    prefs_->SetInt("fullScreen", fullScreen_ ? 1 : 0, user);
  ApplyDisplaySettings();
  // Skipped while no game object exists yet.
  if (KIV::Core::Game* game = KIV::Core::Game::Current()) game->OnFullScreenChanged(fullScreen_);
  host_->LayoutGameWindow();
}

void ProfileManager::SetFullScreen(bool fullScreen) {
  host_->SetDisplayMode(config_.width, config_.height, fullScreen);
  SyncFullScreen();
}

void ProfileManager::SetFixAspectRatio(bool fix) {
  fixAspectRatio_ = fix;
  int user = GetCurrentUser();
  if (user >= 0) prefs_->SetInt("fixAspectRatio", fix ? 1 : 0, user);
  ApplyDisplaySettings();
  if (KIV::Core::Game* game = KIV::Core::Game::Current()) game->OnFullScreenChanged(fullScreen_);
  host_->LayoutGameWindow();
}

void ProfileManager::ApplyDisplaySettings() {
  AspectRatioAdjuster& adjuster = AspectRatioAdjuster::Instance();
  int screenWidth = 0, screenHeight = 0;
  // The picture is narrowed only in full screen, with the aspect fix on, and when the host reports
  // a stretched size; otherwise the adjuster is reset.
  if (fullScreen_ && fixAspectRatio_ && host_->GetStretchedScreenSize(screenWidth, screenHeight)) {
    adjuster.SetToFullsceen(screenWidth, screenHeight, config_.width, config_.height);
    // Bars are painted only when the adjuster leaves a horizontal offset, that is, bars at the
    // sides.
    if (adjuster.GetClientAreaOffsetInX() != 0) host_->SetFillAlways(fullScreen_);
  } else {
    ResetAspect();
  }
  host_->LayoutGameWindow();
}

void ProfileManager::ResetAspect() {
  AspectRatioAdjuster::Instance().Reset();
  host_->SetFillAlways(false);
  // A window of the game's size cannot fit a desktop of that width: play in full screen, once.
  int desktopWidth = 0, desktopHeight = 0;
  // A one-time check, only in windowed mode with a known desktop as wide as the game, e.g. a
  // 1024-wide desktop and a 1024x768 game.
  if (host_->IsFullScreen() || windowedFitChecked_ || !host_->GetDesktopSize(desktopWidth, desktopHeight) ||
      desktopWidth != config_.width)
    return;
  // Set before switching: SetFullScreen comes back here through SyncFullScreen and
  // ApplyDisplaySettings, and the flag stops that from repeating.
  windowedFitChecked_ = true;
  if (KIV::Core::Game* game = KIV::Core::Game::Current()) {
    game->OnNoValidWindowedResolution();
  } else {
    SetFullScreen(true);
  }
}

}  // namespace KIV::Sunreef
