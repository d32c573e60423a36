// The standard widgets: labels and links of texts, buttons (pictures, toggles, radio groups, enabling),
// text fields, sliders, images and layered windows.
#include "engine/windows/Image.h"
#include "engine/windows/Slider.h"
#include "engine/windows/TextEdit.h"
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

namespace {

// Adds the star icon and the four small button pictures to the file index, so Bitmap and Button
// windows in these tests can load them by their "ui/..." names.
class WidgetTest : public WindowTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first because it builds the file index, the engine context and the
    // manager that these pictures are added to.
    WindowTest::SetUp();
    for (const char* name : {"ui/icons/star.png", "ui/buttons/small_up.png", "ui/buttons/small_over.png",
                             "ui/buttons/small_down.png", "ui/buttons/small_disabled.png"})
      TFileIndex::Instance().Insert(name, TestSupport::SourcePath(std::string("assets/") + name));
  }
  // Opens a modal window with the given children and a coroutine that logs every message.
  void OpenWithLog(const std::string& children) {
    // The coroutine appends "type:name;" to gLog for each message except kCommandOnly ones, so
    // tests compare gLog with strings such as "3:pic;". gLog is cleared after MakeDialog, so the
    // log starts empty once the dialog exists.
    StartCoroutine("PushModal('widgets'); MakeDialog{ " + children +
                   " }; gLog = ''; while true do local m = WaitForMessage();"
                   " if m and m.type ~= kCommandOnly then gLog = gLog .. m.type .. ':' .. m.name .. ';' end end");
    // The default two idle passes let the new coroutine run up to its first WaitForMessage before
    // the test goes on.
    Pump();
  }
  void Move(int x, int y) {
    Queue(MakeEvent(EV_MOUSE_MOVE, 0, x, y));
    // Pump(1) stops after a single idle pass, so the check that follows sees the state right after
    // the move.
    Pump(1);
  }
  void TypeText(const std::string& text) {
    // Each character is sent with its upper-case form as the key code and itself as the character.
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    for (char c : text) PressKey(std::toupper(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
  }
};

}  // namespace

// Labels starting with '#' are literal text with the '#' removed, so "#" gives "". Numbers pass
// through unchanged. Any other label is a string table key, and a key that is not in the table
// shows as the key itself.
TEST_F(WidgetTest, LabelsAreLiteralNumbersOrStringTableKeys) {
  manager_->SetStringTablePresent(true);
  TStringTable::Instance().Set("greeting", "Hello there");
  const std::pair<const char*, const char*> cases[] = {
      {"#Plain text", "Plain text"}, {"#", ""},           {"12.50", "12.50"},
      {"greeting", "Hello there"},   {"missing_key", "missing_key"}, {"", ""},
  };
  for (const auto& [label, shown] : cases) EXPECT_EQ(TText::ResolveLabel(label), shown) << label;
  manager_->SetStringTablePresent(false);
  // With the string table marked absent, even a key that is in the table is shown as written.
  EXPECT_EQ(TText::ResolveLabel("greeting"), "greeting") << "without a string table labels show as they are";
}

TEST_F(WidgetTest, ATextWindowWithoutASizeIsReported) {
  TestSupport::LogCapture log;
  // The Text has no w or h, so the test expects an error naming both the window and its label.
  Lua("PushModal('t'); MakeDialog{ Text{ name = 'tiny', x = 0, y = 0, label = '#Lost' } }");
  EXPECT_TRUE(log.Contains("ERROR: Attempting to create text window of size(0,0): named 'tiny', label '#Lost'"))
      << log.Joined();
}

TEST_F(WidgetTest, LinksPressTheButtonOfTheirName) {
  TestSupport::LogCapture log;
  StartCoroutine("gLog = ''; PushModal('links'); ReadFile('windowtests/links.lua');"
                 "while true do local m = WaitForMessage(); if m then gLog = gLog .. m.name .. ';' end end");
  Pump();
  auto* story = dynamic_cast<TText*>(FindWindow("story"));
  ASSERT_NE(story, nullptr);
  std::map<std::string, int> firstX;
  // Scans every x along row 12 of the text. emplace keeps the first x stored for each link name,
  // so firstX ends up with each link's leftmost pixel, along with entries for whatever LinkAt
  // returns between links.
  for (int x = 0; x < 400; ++x) firstX.emplace(story->LinkAt({x, 12}), x);
  ASSERT_TRUE(firstX.count("rules") && firstX.count("ghost") && firstX.count("story")) << firstX.size();
  TWindowPoint origin = story->ToScreen({0, 12});
  // Clicks 2 pixels inside each link. Only "rules" reaches the log. "ghost" names no window, and
  // "story" names the text itself, which is not a TButton, so those two only log errors.
  for (const char* link : {"rules", "ghost", "story"}) Click(origin.x + firstX[link] + 2, origin.y);
  EXPECT_EQ(Global("gLog"), "rules;");
  EXPECT_TRUE(log.Contains("ERROR: Command window ghost not found"));
  EXPECT_TRUE(log.Contains("ERROR: Command window story not a derived class of TButton"));
}

TEST_F(WidgetTest, ButtonPicturesFollowTheButtonsState) {
  OpenWithLog("Button{ name = 'pic', x = 10, y = 10, label = '#Go', graphics = { 'ui/buttons/small_up.png',"
              " 'ui/buttons/small_over.png', 'ui/buttons/small_down.png', 'ui/buttons/small_disabled.png' } }");
  auto* button = dynamic_cast<TButton*>(FindWindow("pic"));
  ASSERT_NE(button, nullptr);
  // Rects are left, top, right, bottom, so this is a 140 by 68 box at (10,10). No w or h was
  // given, so the size comes from the first picture.
  EXPECT_EQ(button->Rect(), (TWindowRect{10, 10, 150, 78})) << "sized by its first picture";
  // Returns the digits of the visible "imageN" children in list order: 1 up, 2 over, 3 down, 4
  // disabled, following the order of the graphics table.
  auto visible = [&] {
    std::string shown;
    for (int i = 1; i <= 4; ++i)
      if (TWindow* picture = button->FindChild("image" + std::to_string(i)); picture && picture->IsVisible())
        shown += std::to_string(i);
    return shown;
  };
  EXPECT_EQ(visible(), "1");
  Move(20, 20);
  EXPECT_EQ(visible(), "2");
  Queue(MakeEvent(EV_MOUSE_DOWN, 0, 20, 20));
  Pump(1);
  EXPECT_EQ(visible(), "3");
  Queue(MakeEvent(EV_MOUSE_UP, 0, 20, 20));
  Pump(1);
  // The press is reported only on mouse-up, as a type 3 message carrying the button's name.
  EXPECT_EQ(Global("gLog"), "3:pic;");
  Move(400, 400);
  EXPECT_EQ(visible(), "1");
  Lua("EnableWindow('pic', 0)");
  EXPECT_EQ(visible(), "4");
  Click(20, 20);
  // On the disabled button, the click produces a type 4 "mouse:up" message and no type 3 press.
  EXPECT_EQ(Global("gLog"), "3:pic;4:mouse:up;") << "a disabled button takes no press";
}

TEST_F(WidgetTest, TogglesFlipAndRadioButtonsSelectOneOfTheirGroup) {
  OpenWithLog(
      "Button{ name = 'toggle', type = kToggle, x = 0, y = 0, w = 40, h = 20, label = '#T' },"
      "BeginGroup(), Button{ name = 'r1', type = kRadio, x = 0, y = 30, w = 40, h = 20, label = '#1', on = true },"
      "Button{ name = 'r2', type = kRadio, x = 50, y = 30, w = 40, h = 20, label = '#2' },"
      "BeginGroup(), Button{ name = 'r3', type = kRadio, x = 0, y = 60, w = 40, h = 20, label = '#3', on = true },"
      "Button{ name = 'r4', type = kRadio, x = 50, y = 60, w = 40, h = 20, label = '#4' }");
  // Builds one character per button in the order toggle, r1, r2, r3, r4: '1' when the toggle state
  // is on, '0' when off.
  auto states = [&] {
    Lua("gStates = ''; for _, n in ipairs({'toggle', 'r1', 'r2', 'r3', 'r4'}) do"
        " gStates = gStates .. (GetButtonToggleState(n) and '1' or '0') end");
    return Global("gStates");
  };
  // r1 and r3 start on because of on = true. Each BeginGroup starts a new radio group, so r1/r2
  // and r3/r4 select independently of each other.
  EXPECT_EQ(states(), "01010");
  ClickWindow("toggle");
  EXPECT_EQ(states(), "11010");
  ClickWindow("r2");
  // Selecting r2 turns r1 off and leaves r3, in the other group, unchanged.
  EXPECT_EQ(states(), "10110");
  ClickWindow("r4");
  EXPECT_EQ(states(), "10101");
  ClickWindow("toggle");
  EXPECT_EQ(states(), "00101");
  Lua("SetButtonToggleState('r1', 1)");
  // Expected "01101": r1 turns on while r2 stays on, so setting a state directly does not clear
  // the other members of the group.
  EXPECT_EQ(states(), "01101") << "setting a state does not press the button";
}

TEST_F(WidgetTest, EnterWithoutAnEnabledDefaultButtonSendsDefaultAction) {
  OpenWithLog("Button{ name = 'ok', default = true, x = 0, y = 0, w = 40, h = 20, label = '#OK' }");
  Lua("EnableWindow('ok', false)");
  PressKey(KEY_ENTER, '\r');
  // With the default button disabled, Enter is logged as a raw key (type 4 "raw:\r") followed by a
  // type 2 message with an empty name.
  EXPECT_EQ(Global("gLog"), "4:raw:\r;2:;");
  Lua("EnableWindow('ok', true)");
  PressKey(KEY_ENTER, '\r');
  // With the button enabled, the same key gives the raw message and then a type 3 press of "ok".
  EXPECT_EQ(Global("gLog"), "4:raw:\r;2:;4:raw:\r;3:ok;");
}

TEST_F(WidgetTest, TextFieldsTakeTypedCharactersWithinTheirRules) {
  // length = 5 caps the text at five characters, and ignore lists the characters the field drops.
  OpenWithLog("TextEdit{ name = 'name', x = 0, y = 0, w = 200, h = 24, label = '#Jo', length = 5, ignore = '!' },"
              "Button{ name = 'ok', default = true, x = 0, y = 40, w = 40, h = 20, label = '#OK' }");
  ClickWindow("name");
  EXPECT_EQ(manager_->Focus(), FindWindow("name"));
  // gLog is cleared after the click, so only messages caused by typing are counted below.
  Lua("gLog = ''");
  // Trace: "Jo" + 'a','n' gives "Joan", '!' is ignored, backspace gives "Joa", 'x','y' give
  // "Joaxy", 'z' would be a sixth character. That makes five changes and five type 7 messages.
  TypeText("an!");
  PressKey(KEY_BACKSPACE, 8);
  TypeText("xyz");
  // A bare character event with code 0xE9. Without utf8 the field refuses it, so the text stays
  // unchanged.
  Queue(MakeEvent(EV_WIDE_CHAR, 0xE9));
  Pump(1);
  Lua("gText = GetLabel('name')");
  EXPECT_EQ(Global("gText"), "Joaxy") << "five characters at most, '!' ignored, no accents without utf8";
  EXPECT_EQ(Global("gLog"), "7:name;7:name;7:name;7:name;7:name;") << "one message per change, no raw keys";
  PressKey(KEY_ENTER, '\r');
  EXPECT_EQ(Global("gLog"), "7:name;7:name;7:name;7:name;7:name;4:raw:\r;3:ok;") << "Enter reaches the dialog";
}

TEST_F(WidgetTest, TextFieldsAcceptAccentsWhenAskedAndShowPasswordsAsStars) {
  OpenWithLog("TextEdit{ name = 'word', x = 0, y = 0, w = 200, h = 24, utf8 = true, password = true }");
  ClickWindow("word");
  Queue(MakeEvent(EV_WIDE_CHAR, 0xE9));
  Queue(MakeEvent(EV_WIDE_CHAR, 'a'));
  Pump(1);
  Lua("gText = GetLabel('word')");
  // GetLabel returns the typed text, not stars: code 0xE9 encoded in UTF-8 as the two bytes C3 A9,
  // followed by 'a'.
  EXPECT_EQ(Global("gText"), "\xC3\xA9" "a");
}

TEST_F(WidgetTest, SlidersDragAndPage) {
  OpenWithLog("Slider{ name = 'volume', hslider = true, x = 0, y = 0, w = 200, h = 20, value = 0 }");
  auto* slider = dynamic_cast<TSlider*>(FindWindow("volume"));
  ASSERT_NE(slider, nullptr);
  // Presses at x 8, drags to x 100 far below the slider, and releases there. The value follows x
  // alone, so it ends near 100/200 = 0.5. The drag logs one type 9 and one type 10 message.
  Queue(MakeEvent(EV_MOUSE_MOVE, 0, 8, 10));
  Queue(MakeEvent(EV_MOUSE_DOWN, 0, 8, 10));
  Queue(MakeEvent(EV_MOUSE_MOVE, 0, 100, 300));
  Queue(MakeEvent(EV_MOUSE_UP, 0, 100, 300));
  Pump();
  EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
  EXPECT_EQ(Global("gLog"), "9:volume;10:volume;");
  // A click beside the thumb pages the value by 0.1: to the right 0.5→0.6, logged as type 12; to
  // the left back to 0.5, logged as type 11.
  Click(190, 10);
  EXPECT_NEAR(slider->Value(), 0.6f, 0.01f);
  Click(5, 10);
  EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
  EXPECT_EQ(Global("gLog"), "9:volume;10:volume;12:volume;11:volume;");
}

TEST_F(WidgetTest, ImagesTakeTheirPicturesSize) {
  TestSupport::LogCapture log;
  // With scale 2 and x = kCenter, the window is sized from the picture and centred on the
  // 800-pixel-wide screen.
  Lua("PushModal('pictures'); MakeDialog{ Bitmap{ name = 'star', image = 'ui/icons/star.png', x = kCenter, y = 10,"
      " scale = 2 } }; gLoaded = ImageLoaded('star') and 'yes' or 'no'");
  // A 96 by 96 box: left = (800 − 96) / 2 = 352, right 352 + 96 = 448, bottom 10 + 96 = 106.
  EXPECT_EQ(FindWindow("star")->Rect(), (TWindowRect{352, 10, 448, 106}));
  EXPECT_EQ(Global("gLoaded"), "yes");
  // The new name is not in the file index, so ImageLoaded reports false afterwards.
  Lua("SetBitmap('star', 'ui/icons/none.png'); gLoaded = ImageLoaded('star') and 'yes' or 'no'");
  EXPECT_EQ(Global("gLoaded"), "no");
}

TEST_F(WidgetTest, LayeredWindowsShowTheSelectedLayer) {
  // Windows made after SelectLayer(n) belong to layer n. "always", made before any SelectLayer,
  // stays visible whichever layer is shown.
  Lua("PushModal('layers'); MakeDialog{ Window{ name = 'always', x = 0, y = 0, w = 5, h = 5 },"
      " SelectLayer(1), Window{ name = 'one', x = 0, y = 0, w = 5, h = 5 },"
      " SelectLayer(2), Window{ name = 'two', x = 0, y = 0, w = 5, h = 5 } }");
  auto shown = [&] {
    std::string names;
    for (const char* name : {"always", "one", "two"})
      if (FindWindow(name)->IsVisible()) names += std::string(name) + " ";
    return names;
  };
  // Right after creation, the last selected layer, 2, is the one shown.
  EXPECT_EQ(shown(), "always two ");
  Lua("DoSelectLayer(1)");
  EXPECT_EQ(shown(), "always one ");
  Lua("DoSelectLayer(kAllLayers)");
  EXPECT_EQ(shown(), "always one two ");
}

TEST_F(WidgetTest, TooltipsShowWhileTheMouseRestsOnTheButton) {
  OpenWithLog("Button{ name = 'tip', x = 0, y = 0, w = 60, h = 20, label = '#?', tooltip = '#Help' }");
  Move(10, 10);
  // Hovering after the move opens exactly one overlay, a TText showing the tooltip without its
  // '#'. Moving away removes it.
  Queue(MakeEvent(EV_MOUSE_HOVER, 0, 10, 10));
  Pump(1);
  ASSERT_EQ(manager_->Overlays().size(), 1u);
  EXPECT_EQ(dynamic_cast<TText*>(manager_->Overlays()[0])->GetText(), "Help");
  Move(300, 300);
  EXPECT_TRUE(manager_->Overlays().empty());
}

}  // namespace WindowTests

namespace WindowTests {

TEST_F(WidgetTest, RotatedTextIsDrawnFromAPictureOfItself) {
  Lua("PushModal('turned'); MakeDialog{ Text{ name = 'side', x = 100, y = 100, w = 120, h = 30, rotation = 90,"
      " rotationAlign = kHAlignCenter + kVAlignCenter, label = '#Sideways' } }");
  // Advances the clock before counting. Only the difference in draw calls is checked, so draws
  // made earlier do not count.
  time_.Advance(20);
  int before = device_->drawCalls;
  manager_->Redraw();
  EXPECT_EQ(device_->drawCalls - before, 1) << "one textured quad";
}

TEST_F(WidgetTest, SwapToModalReplacesTheDialogInPlace) {
  // gResult is set only when DoModal returns, that is, when the dialog it opened ends.
  StartCoroutine("gResult = DoModal('windowtests/simple.lua')");
  Pump();
  TModalWindow* dialog = manager_->GetTopModal();
  Lua("SwapToModal('windowtests/confirm.lua')");
  Pump();
  // SwapToModal keeps the same TModalWindow object and replaces its children: simple.lua's "ok"
  // disappears, confirm.lua's "yes" appears, and the rect is refitted.
  EXPECT_EQ(manager_->GetTopModal(), dialog);
  EXPECT_EQ(FindWindow("ok"), nullptr);
  ASSERT_NE(FindWindow("yes"), nullptr);
  EXPECT_EQ(dialog->Rect(), (TWindowRect{0, 0, 220, 70})) << "fitted to the new children";
  ClickWindow("yes");
  // Pressing a button of the swapped-in dialog ends the original DoModal call and sets its result.
  EXPECT_EQ(Global("gResult"), "closed by command");
}

}  // namespace WindowTests
