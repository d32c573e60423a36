// The player profiles: the start-up configuration ("scripts/config.lua"), the named users kept in
// the preferences file, the current user, and each user's volumes, full-screen and aspect-ratio
// choices. A process-wide singleton made before the game object and destroyed after it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "sunreef/ProfileHost.h"

namespace Lanternkit {
class TScript;
}

namespace KIV::Sunreef {

struct ProfileConfig {
  int width = 800;
  int height = 600;
  bool fullScreen = false;
  bool fixAspectRatio = false;
  int defaultSoundLevel = 750;
  int defaultMusicLevel = 750;
};

class ProfileManager {
 public:
  static constexpr const char* kIntegrityMarker = "Sunreef profile marker v01";

  // Opens the store (`prefsExisted`: the preferences file was there when the program started) and
  // registers the profile's script functions in `script` (none when null).
  ProfileManager(Lanternkit::TScript* script, std::unique_ptr<ProfileHost> host, bool prefsExisted,
                 std::unique_ptr<Lanternkit::TPrefs> prefs = nullptr);
  ~ProfileManager();
  ProfileManager(const ProfileManager&) = delete;
  ProfileManager& operator=(const ProfileManager&) = delete;

  static ProfileManager* Instance();

  // Runs "scripts/config.lua" and selects the stored current user.
  void Start();
  void ReadConfig();

  // --- users ---
  int GetNumUsers() const;
  // -1 when none.
  int GetCurrentUser() const;
  // -1 selects nobody; other indexes outside the users change nothing.
  void SetCurrentUser(int index);
  void CreateNewUser(const std::string& name);
  // Out-of-range indexes change nothing.
  void DeleteUser(int index);
  bool IsNameInUse(const std::string& name) const;
  std::string GetUserName(int index) const;
  void SetUserName(int index, const std::string& name);
  std::string GetCurrentUserName() const;
  void SetCurrentUserName(const std::string& name);
  bool IsFirstTimePlayed() const;
  void MarkAsPlayed();

  // --- volumes ---
  float GetSoundVolume() const;
  float GetMusicVolume() const;
  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  void ApplyVolumes();

  // --- display ---
  void SetFullScreen(bool fullScreen);
  void SetFixAspectRatio(bool fix);
  bool GetFixAspectRatio() const { return fixAspectRatio_; }
  bool IsFullScreen() const { return host_->IsFullScreen(); }
  // After the engine toggled full screen by itself.
  void SyncFullScreen();

  bool IsCorrupted() const { return corrupted_; }
  const ProfileConfig& Config() const { return config_; }
  int Width() const { return config_.width; }
  int Height() const { return config_.height; }
  Lanternkit::TPrefs& Prefs() { return *prefs_; }
  ProfileHost& Host() { return *host_; }
  // Called after every change of the current user (the game reloads its progress record).
  void SetUserChangedListener(std::function<void()> listener) { userChanged_ = std::move(listener); }

 private:
  void RegisterScriptFunctions(Lanternkit::TScript& script);
  void CheckIntegrityMarker();
  void ApplyUserDisplay();
  void ApplyDisplaySettings();
  void ResetAspect();
  int UserLevel(const char* key, int fallback) const;
  void StoreLevel(const char* key, float volume);

  Lanternkit::TScript* script_;
  std::unique_ptr<ProfileHost> host_;
  bool prefsExisted_;
  bool corrupted_ = false;
  bool fixAspectRatio_ = false;
  bool fullScreen_ = false;
  bool windowedFitChecked_ = false;
  ProfileConfig config_;
  std::unique_ptr<Lanternkit::TPrefs> prefs_;
  std::function<void()> userChanged_;
};

}  // namespace KIV::Sunreef
