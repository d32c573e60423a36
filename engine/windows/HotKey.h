// Hot-key texts: "Control-Alt-x", "shift-F", "@q" and their canonical form ("ctrl-alt-X", "shift-F",
// "@Q"), by which modal windows look up the button a key presses.
#pragma once

#include <string_view>

#include "engine/core/Types.h"

namespace Lanternkit {

// "@" + the upper-cased last character for a description of two or more characters that starts with
// "@"; otherwise "shift-", "ctrl-" (also for "control-") and "alt-" as the description contains them,
// then the upper-cased last character. Empty for an empty description.
TString CanonicalHotKey(std::string_view description);

// The description of a key press: the modifier prefixes (bits 1 shift, 2 control, 4 alt) and the key
// as a character.
TString HotKeyForPress(int key, int modifiers);

// True for key codes that name a character a hot key can use (letters, digits, punctuation); the
// codes of function and keypad keys share the lower-case letter range and are not hot keys.
bool IsHotKeyCharacter(int key);

// The label without its first "&", and "@" + the character after that "&" (empty when there is none).
void StripKeyFromLabel(std::string_view label, TString& stripped, TString& key);

// Wraps the first occurrence of the key's last character (exact case first, then any case) in
// "<u>" and "</u>".
TString TagHotKey(std::string_view key, std::string_view label);

}  // namespace Lanternkit
