/*
 * Converts between hot-key descriptions, key presses and labels. CanonicalHotKey normalizes case
 * and modifier order so that descriptions can be compared as map keys. HotKeyForPress builds a
 * description from a key event, and the label helpers take an "&" marker out of a label and
 * underline the key character.
 */
#include "engine/windows/HotKey.h"

#include <cctype>

namespace Lanternkit {

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// Modifiers are found anywhere and always come out as shift, ctrl, alt; for example, "Alt-Shift-f"
// gives "shift-alt-F". A lone "@" takes the second path and gives "@".
TString CanonicalHotKey(std::string_view description) {
  if (description.empty()) return {};
  TString lower;
  lower.reserve(description.size());
  for (char c : description) lower += Lower(c);
  char last = Upper(lower.back());
  if (lower.size() > 1 && lower[0] == '@') return TString("@") + last;
  TString key;
  if (lower.find("shift-") != TString::npos) key += "shift-";
  if (lower.find("ctrl-") != TString::npos || lower.find("control-") != TString::npos) key += "ctrl-";
  if (lower.find("alt-") != TString::npos) key += "alt-";
  key += last;
  return key;
}

TString HotKeyForPress(int key, int modifiers) {
  TString description;
  if (modifiers & 1) description += "shift-";
  if (modifiers & 2) description += "ctrl-";
  if (modifiers & 4) description += "alt-";
  description += static_cast<char>(key);
  return description;
}

// Upper-case letters pass and lower-case codes do not, so a letter hot key must arrive as its
// upper-case code.
bool IsHotKeyCharacter(int key) { return key > ' ' && key < 0x7f && !(key >= 'a' && key <= 'z'); }

// For example, "&File" gives "File" and "@F", while "Save&" gives "Save" and an empty key.
void StripKeyFromLabel(std::string_view label, TString& stripped, TString& key) {
  size_t amp = label.find('&');
  key.clear();
  if (amp == std::string_view::npos) {
    stripped = TString(label);
    return;
  }
  stripped = TString(label.substr(0, amp)) + TString(label.substr(amp + 1));
  if (amp + 1 < label.size()) key = TString("@") + label[amp + 1];
}

// For example, key "@Q" in "quit" has no exact 'Q', so the case-blind pass marks index 0 and gives
// "<u>q</u>uit".
TString TagHotKey(std::string_view key, std::string_view label) {
  if (key.empty()) return TString(label);
  char wanted = key.back();
  size_t at = label.find(wanted);
  if (at == std::string_view::npos) {
    for (size_t i = 0; i < label.size(); ++i)
      if (Lower(label[i]) == Lower(wanted)) {
        at = i;
        break;
      }
  }
  if (at == std::string_view::npos) return TString(label);
  return TString(label.substr(0, at)) + "<u>" + label[at] + "</u>" + TString(label.substr(at + 1));
}

}  // namespace Lanternkit
