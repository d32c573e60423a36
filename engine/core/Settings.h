// The process-wide engine settings: case-sensitive text keys to text values.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace Lanternkit {

class TSettings {
 public:
  using Observer = std::function<void(const TString& value)>;

  static TSettings& Instance();

  void Set(const TString& key, const TString& value);
  TString Get(const TString& key, const TString& defaultValue = TString()) const;
  bool Has(const TString& key) const { return values_.count(key) != 0; }
  // The value read like C's atoi, out-of-range values clamped; the default when the key is absent.
  int GetInt(const TString& key, int defaultValue) const;

  // A setting from outside the program (the command line's "options=", "settings.xml"): refuses the
  // keys that only the program may set. Returns false (and logs the key, never the value) when refused.
  // Values that become folder names are checked where they are used (IsSafePathComponent).
  bool SetFromOutside(const TString& key, const TString& value, std::string_view source);

  // Keys that scripts and outside sources can neither set nor read.
  static bool IsProtected(std::string_view key);
  // Values that become a folder name: [A-Za-z0-9 _.-], not empty, not "." or "..".
  static bool IsSafePathComponent(std::string_view value);

  // Called after every Set of the key (side effects of "vsync", "fps", "viewportscale", ...).
  void Observe(const TString& key, Observer observer);

  // Setting "legacylinewrap" to any value switches text layout to the legacy wrap rule for good.
  bool LegacyLineWrap() const { return legacyLineWrap_; }

  void ClearForTests();

 private:
  TSettings() = default;
  std::map<TString, TString> values_;
  std::multimap<TString, Observer> observers_;
  bool legacyLineWrap_ = false;
};

inline void SetSetting(const TString& key, const TString& value) { TSettings::Instance().Set(key, value); }
inline TString GetSetting(const TString& key, const TString& defaultValue = TString()) {
  return TSettings::Instance().Get(key, defaultValue);
}

// Applies the "options=" clause of a command line: key=value pairs separated by "&", ending at a space
// or the end. Returns the number of pairs applied.
int ApplyOptionsClause(std::string_view commandLine, std::string_view source = "the command line");

}  // namespace Lanternkit
