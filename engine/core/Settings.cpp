/*
 * Keeps the process-wide settings as a string map. Set stores the value and then calls every
 * observer registered for that key, in the order they were added, so observers already see the new
 * value through Get. SetFromOutside refuses protected keys before calling Set, and
 * ApplyOptionsClause parses a command line's "options=" clause into SetFromOutside calls.
 */
#include "engine/core/Settings.h"


#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Lanternkit {

TSettings& TSettings::Instance() {
  static TSettings settings;
  return settings;
}

void TSettings::Set(const TString& key, const TString& value) {
  values_[key] = value;
  // Only ClearForTests clears this flag; ClearForTests leaves the observers in place.
  if (key == "legacylinewrap") legacyLineWrap_ = true;
  auto range = observers_.equal_range(key);
  for (auto it = range.first; it != range.second; ++it) it->second(value);
}

TString TSettings::Get(const TString& key, const TString& defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

int TSettings::GetInt(const TString& key, int defaultValue) const {
  auto it = values_.find(key);
  // A key that is present but non-numeric gives 0, not the default.
  return it == values_.end() ? defaultValue : TextToInt(it->second.c_str());
}

bool TSettings::IsProtected(std::string_view key) {
  return key == "encryptionkey" || key == "publisher" || key == "gamename";
}

bool TSettings::IsSafePathComponent(std::string_view value) {
  if (value.empty() || value == "." || value == "..") return false;
  for (char ch : value) {
    bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ' ||
              ch == '_' || ch == '.' || ch == '-';
    if (!ok) return false;
  }
  return true;
}

bool TSettings::SetFromOutside(const TString& key, const TString& value, std::string_view source) {
  if (IsProtected(key)) {
    LogPrintf("Setting '%s' cannot be changed from %.*s; ignored", key.c_str(), static_cast<int>(source.size()),
              source.data());
    return false;
  }
  Set(key, value);
  return true;
}

void TSettings::Observe(const TString& key, Observer observer) { observers_.emplace(key, std::move(observer)); }

void TSettings::ClearForTests() {
  values_.clear();
  legacyLineWrap_ = false;
}

int ApplyOptionsClause(std::string_view line, std::string_view source) {
  // Only the first "options=" is used. For "run options=fps=30&vsync=1 -x", fps becomes 30 and
  // vsync becomes 1, the space after "1" ends the clause, and 2 is returned.
  size_t at = line.find("options=");
  if (at == std::string_view::npos) return 0;
  std::string_view rest = line.substr(at + 8);
  int applied = 0;
  while (!rest.empty()) {
    size_t eq = rest.find('=');
    if (eq == std::string_view::npos) break;
    std::string_view key = rest.substr(0, eq);
    // A space before the next "=" means that "=" belongs to later text, not to this clause.
    if (key.find(' ') != std::string_view::npos) break;  // the clause ended before this "="
    rest = rest.substr(eq + 1);
    size_t end = rest.find_first_of("& ");
    std::string_view value = rest.substr(0, end);
    // A refused protected key is not counted, but parsing goes on to the next pair.
    if (TSettings::Instance().SetFromOutside(TString(key), TString(value), source)) ++applied;
    if (end == std::string_view::npos || rest[end] == ' ') break;
    rest = rest.substr(end + 1);
  }
  return applied;
}

}  // namespace Lanternkit
