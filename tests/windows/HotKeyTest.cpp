// Hot keys: canonical texts, lookup on key presses, labels with "&" keys.
#include "engine/windows/HotKey.h"
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

// Canonical texts put the modifiers in the order shift, ctrl, alt, and accept "Control" in any
// letter case. They upper-case the key and keep a leading "@"; an empty text stays empty.
// HotKeyForPress builds, from a key code and a modifier mask, a text that canonicalizes the same
// way.
TEST(HotKey, CanonicalTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"Control-Alt-x", "ctrl-alt-X"}, {"ctrl-alt-x", "ctrl-alt-X"},  {"alt-ctrl-x", "ctrl-alt-X"},
      {"Shift-Ctrl-a", "shift-ctrl-A"}, {"alt-shift-q", "shift-alt-Q"}, {"x", "X"},
      {"@x", "@X"},                     {"@", "@"},                     {"F", "F"},
      {"control-5", "ctrl-5"},          {"", ""},
  };
  for (const auto& [description, canonical] : cases) EXPECT_EQ(CanonicalHotKey(description), canonical) << description;
  EXPECT_EQ(CanonicalHotKey(HotKeyForPress('X', MOD_CONTROL | MOD_ALT)), "ctrl-alt-X");
  EXPECT_EQ(CanonicalHotKey(HotKeyForPress('A', MOD_SHIFT)), "shift-A");
}

// A "&" is removed and marks the next letter as the label's key, given as "@" plus that letter in
// its own case. A trailing "&" is removed and gives no key. TagHotKey underlines the first letter
// matching the key in either case, and leaves the label unchanged when none matches.
TEST(HotKey, LabelKeys) {
  const struct {
    const char* label;
    const char* stripped;
    const char* key;
  } cases[] = {{"&Quit", "Quit", "@Q"}, {"Sa&ve", "Save", "@v"}, {"No key", "No key", ""}, {"End&", "End", ""}};
  for (const auto& c : cases) {
    TString stripped, key;
    StripKeyFromLabel(c.label, stripped, key);
    EXPECT_EQ(stripped, c.stripped) << c.label;
    EXPECT_EQ(key, c.key) << c.label;
  }
  EXPECT_EQ(TagHotKey("@v", "Save"), "Sa<u>v</u>e");
  EXPECT_EQ(TagHotKey("@Q", "quit"), "<u>q</u>uit");
  EXPECT_EQ(TagHotKey("@z", "Save"), "Save");
}

// Control-Alt-x presses fire and posts no "raw:" message, and "@p" also matches with Shift held.
TEST_F(WindowTest, ModalWindowHotKeysPressTheirButtons) {
  StartCoroutine("PushModal('keys'); MakeDialog{ Button{ name = 'fire', x = 0, y = 0, w = 50, h = 20, label = '#Fire' } };"
                 "RegisterHotkey('Control-Alt-x', 'fire'); RegisterHotkey('@p', 'fire');"
                 "gLog = ''; while true do local m = WaitForMessage(); if m then gLog = gLog .. m.name .. ';' end end");
  Pump();
  PressKey('X', 'x', MOD_CONTROL | MOD_ALT);
  EXPECT_EQ(Global("gLog"), "fire;") << "and no raw: message for the key";
  PressKey('P', 'p', MOD_SHIFT);
  EXPECT_EQ(Global("gLog"), "fire;fire;") << "an @ key takes any modifiers";
  PressKey(KEY_F1, 0);
  EXPECT_EQ(Global("gLog"), "fire;fire;raw:p;") << "F1 shares its code with 'p' but is no hot key";
  TModalWindow* top = manager_->GetTopModal();
  // Registering an empty button name removes the hot key, which is stored under its canonical text
  // "@P".
  top->RegisterHotkey("@p", "");
  EXPECT_EQ(top->Hotkeys().count("@P"), 0u);
}

TEST_F(WindowTest, AHotKeyForAMissingButtonIsLogged) {
  TestSupport::LogCapture log;
  // The hot key names a button the top modal does not contain, so pressing G finds nothing to
  // press and writes the error line checked below.
  manager_->GetTopModal()->RegisterHotkey("g", "nowhere");
  PressKey('G', 'g');
  EXPECT_TRUE(log.Contains("ERROR: Hot key button not found. Button:'nowhere'")) << log.Joined();
}

}  // namespace WindowTests
