// The engine settings the game writes before the engine starts. The preferences tool reads the same
// values, so that it opens the player's file with the game's key.
#pragma once

#include <cstdio>
#include <string_view>

#include "engine/core/Settings.h"

namespace KIV::Sunreef {

struct PreStartSetting {
  std::string_view key;
  std::string_view value;
};

inline constexpr std::string_view kGameName = "Sunreef";
inline constexpr std::string_view kPublisher = "KIV";
// The preferences file is enciphered with this key. Changing it makes every saved file unreadable.
inline constexpr std::string_view kEncryptionKey = "k7PzQ2mWx9Tb";
static_assert(kEncryptionKey.size() == 12);

inline constexpr PreStartSetting kPreStartSettings[] = {
    {"gamename", kGameName},  {"utf8mode", "1"},       {"automergemask", "1"},
    {"publisher", kPublisher}, {"encryptionkey", kEncryptionKey}, {"lfgamehandle", "Sunreef"},
};

// Numbered settings: the key is formed with "%s%d" from the base key and the number.
struct NumberedSetting {
  std::string_view baseKey;
  int number;
  std::string_view value;
};
inline constexpr NumberedSetting kNumberedPreStartSettings[] = {
    {"lfgamemodename", 1, "lanternkit_gamemode1"},
    {"lfgamemodename", 2, "lanternkit_gamemode2"},
    {"lfgamemedalname", 1, "lanternkit_medal1"},
    {"lfgamemedalname", 2, "lanternkit_medal2"},
};

// Writes every pre-start setting into the engine settings.
inline void ApplyPreStartSettings() {
  for (const auto& setting : kPreStartSettings)
    Lanternkit::SetSetting(Lanternkit::TString(setting.key), Lanternkit::TString(setting.value));
  for (const auto& setting : kNumberedPreStartSettings) {
    char key[64];
    std::snprintf(key, sizeof key, "%.*s%d", static_cast<int>(setting.baseKey.size()), setting.baseKey.data(),
                  setting.number);
    Lanternkit::SetSetting(key, Lanternkit::TString(setting.value));
  }
}

}  // namespace KIV::Sunreef
