/*
 * Builds zeroed SDL events with small helpers, passes each one through
 * TEventTranslator::Translate, and checks the engine events, platform flags and action that come
 * back. Tables of cases cover key presses, text input, mouse buttons and the wheel. Other tests
 * cover timing: a click soon after focus returns is dropped, and Tick emits one hover after the
 * pointer rests. Most cases use a fresh translator, because state such as the last activation time
 * and the resting pointer carries over between calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/EventTranslator.h"

using namespace Lanternkit;

namespace {

// memset zeroes the whole union, so fields the helper does not set are zero rather than left over.
// The cases that expect MOD_EXTENDED are the ones that pass a real scancode; the others keep
// SDL_SCANCODE_UNKNOWN.
SDL_Event KeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.keysym.scancode = scancode;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  // strncpy copies at most size minus 1 bytes and the memset already cleared the last byte, so the
  // text stays terminated even when the input is too long.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

// The default position lets cases that ignore coordinates leave them out; the coordinate check
// passes 123 and 456.
SDL_Event Button(Uint32 type, Uint8 button, int x = 10, int y = 20) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// SDL_MOUSEWHEEL_FLIPPED reverses the sign; the case table checks this.
SDL_Event Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = direction;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Gathers the three outputs of one Translate call so a case can check any of them.
struct Translated {
  std::deque<TEvent> events;
  TPlatformFlags flags;
  TEventTranslator::Action action = TEventTranslator::Action::None;
};

// Each call starts from empty outputs, so results from earlier calls never mix in. The default
// time is used by tests where timing does not matter.
Translated Translate(TEventTranslator& t, const SDL_Event& e, int now = 10000) {
  Translated r;
  r.action = t.Translate(e, now, r.events, r.flags);
  return r;
}

}  // namespace

TEST(EventTranslator, KeysAndCharacters) {
  struct Case {
    const char* name;
    SDL_Event event;
    // The expected events are listed in order, and firstModifiers is checked only on the first
    // one. For example, Ctrl+A gives key 'A' with MOD_CONTROL and then character 1, while a plain
    // letter gives only the key, because its character arrives as SDL_TEXTINPUT.
    std::vector<std::pair<int, int>> expected;  // kind, param
    int firstModifiers;
  } cases[] = {
      {"insert alone", KeyDown(SDLK_INSERT, KMOD_NONE, SDL_SCANCODE_INSERT), {{EV_NULL, 0}}, 0},
      {"control insert", KeyDown(SDLK_INSERT, KMOD_LCTRL, SDL_SCANCODE_INSERT), {{EV_NULL, 0}}, 0},
      {"shift insert", KeyDown(SDLK_INSERT, KMOD_LSHIFT, SDL_SCANCODE_INSERT), {{EV_KEY_DOWN, KEY_INSERT}},
       MOD_SHIFT | MOD_EXTENDED},
      {"enter gives a character too", KeyDown(SDLK_RETURN), {{EV_KEY_DOWN, 13}, {EV_WIDE_CHAR, 13}}, 0},
      {"escape", KeyDown(SDLK_ESCAPE), {{EV_KEY_DOWN, 27}, {EV_WIDE_CHAR, 27}}, 0},
      {"backspace", KeyDown(SDLK_BACKSPACE), {{EV_KEY_DOWN, 8}, {EV_WIDE_CHAR, 8}}, 0},
      {"tab", KeyDown(SDLK_TAB), {{EV_KEY_DOWN, 9}, {EV_WIDE_CHAR, 9}}, 0},
      {"control a", KeyDown(SDLK_a, KMOD_LCTRL), {{EV_KEY_DOWN, 'A'}, {EV_WIDE_CHAR, 1}}, MOD_CONTROL},
      {"plain letter: text comes separately", KeyDown(SDLK_q), {{EV_KEY_DOWN, 'Q'}}, 0},
      {"left arrow", KeyDown(SDLK_LEFT, KMOD_NONE, SDL_SCANCODE_LEFT), {{EV_KEY_DOWN, KEY_LEFT}}, MOD_EXTENDED},
      {"page down", KeyDown(SDLK_PAGEDOWN, KMOD_NONE, SDL_SCANCODE_PAGEDOWN), {{EV_KEY_DOWN, KEY_PAGEDOWN}}, MOD_EXTENDED},
      {"delete", KeyDown(SDLK_DELETE, KMOD_NONE, SDL_SCANCODE_DELETE), {{EV_KEY_DOWN, KEY_DELETE}}, MOD_EXTENDED},
      {"keypad 7", KeyDown(SDLK_KP_7), {{EV_KEY_DOWN, '7'}}, 0},
      {"keypad star", KeyDown(SDLK_KP_MULTIPLY), {{EV_KEY_DOWN, '*'}}, 0},
      {"keypad slash is extended", KeyDown(SDLK_KP_DIVIDE, KMOD_NONE, SDL_SCANCODE_KP_DIVIDE), {{EV_KEY_DOWN, '/'}},
       MOD_EXTENDED},
      {"equals key is the plus key", KeyDown(SDLK_EQUALS), {{EV_KEY_DOWN, '+'}}, 0},
      {"apostrophe", KeyDown(SDLK_QUOTE), {{EV_KEY_DOWN, '\''}}, 0},
      {"F1", KeyDown(SDLK_F1), {{EV_KEY_DOWN, KEY_F1}}, 0},
      {"alt letter: no character", KeyDown(SDLK_x, KMOD_LALT), {{EV_KEY_DOWN, 'X'}}, MOD_ALT},
      {"text", Text("h\xC3\xA9\xE2\x82\xAC"), {{EV_WIDE_CHAR, 'h'}, {EV_WIDE_CHAR, 0xE9}, {EV_WIDE_CHAR, 0x20AC}}, 0},
      {"text outside the basic plane", Text("\xF0\x9F\x90\xA0"), {{EV_WIDE_CHAR, 0x1F420}}, 0},
      {"broken utf-8 is skipped", Text("\xE2\x82x"), {{EV_WIDE_CHAR, 'x'}}, 0},
  };
  for (const auto& c : cases) {
    TEventTranslator t;
    auto r = Translate(t, c.event);
    // ASSERT stops this test before the loop below indexes past the end of the events.
    ASSERT_EQ(r.events.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(r.events[i].kind, c.expected[i].first) << c.name << " #" << i;
      EXPECT_EQ(r.events[i].param, c.expected[i].second) << c.name << " #" << i;
    }
    // Every case expects at least one event, so events[0] exists.
    EXPECT_EQ(r.events[0].modifiers, c.firstModifiers) << c.name;
  }
}

// With Unicode off, characters arrive as EV_CHAR. The euro sign, code point 0x20AC in the case
// above, does not fit in one byte and is dropped, so three characters become two.
TEST(EventTranslator, NarrowCharactersDropWhatLatin1CannotHold) {
  TEventTranslator t;
  t.SetUnicode(false);
  auto r = Translate(t, Text("a\xC3\xA9\xE2\x82\xAC"));
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].kind, EV_CHAR);
  EXPECT_EQ(r.events[1].param, 0xE9);
}

// Alt+Return produces an action and no events; right Alt counts as Alt for F1 too.
TEST(EventTranslator, AltShortcutsBecomeActions) {
  TEventTranslator t;
  EXPECT_EQ(Translate(t, KeyDown(SDLK_RETURN, KMOD_LALT)).action, TEventTranslator::Action::ToggleFullScreen);
  EXPECT_TRUE(Translate(t, KeyDown(SDLK_RETURN, KMOD_LALT)).events.empty());
  EXPECT_EQ(Translate(t, KeyDown(SDLK_F1, KMOD_RALT)).action, TEventTranslator::Action::ToggleOverlay);
}

TEST(EventTranslator, MouseButtonsAndWheel) {
  struct Case {
    const char* name;
    SDL_Event event;
    // Only the left button gets its own EV_MOUSE_DOWN and EV_MOUSE_UP kinds; the other buttons
    // become EV_MOUSE_BUTTON with a code. Extra button 1 released gives EV_NULL. A positive wheel
    // y means away, zero or negative means toward, and a flipped wheel turns -1 into away.
    int kind, param;
  } cases[] = {
      {"left down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), EV_MOUSE_DOWN, 0},
      {"left up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), EV_MOUSE_UP, 0},
      {"right down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), EV_MOUSE_BUTTON, MB_RIGHT_DOWN},
      {"right up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), EV_MOUSE_BUTTON, MB_RIGHT_UP},
      {"middle down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), EV_MOUSE_BUTTON, MB_MIDDLE_DOWN},
      {"extra 2 down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2), EV_MOUSE_BUTTON, MB_EXTRA2_DOWN},
      {"extra 1 up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1), EV_NULL, 0},
      {"wheel away", Wheel(1), EV_MOUSE_BUTTON, MB_WHEEL_AWAY},
      {"wheel toward", Wheel(-2), EV_MOUSE_BUTTON, MB_WHEEL_TOWARD},
      {"wheel zero", Wheel(0), EV_MOUSE_BUTTON, MB_WHEEL_TOWARD},
      {"flipped wheel away", Wheel(-1, SDL_MOUSEWHEEL_FLIPPED), EV_MOUSE_BUTTON, MB_WHEEL_AWAY},
  };
  for (const auto& c : cases) {
    TEventTranslator t;
    auto r = Translate(t, c.event);
    ASSERT_EQ(r.events.size(), 1u) << c.name;
    EXPECT_EQ(r.events[0].kind, c.kind) << c.name;
    EXPECT_EQ(r.events[0].param, c.param) << c.name;
  }
  // Pressing the left button also asks for CaptureMouse and carries the event's coordinates.
  TEventTranslator t;
  auto r = Translate(t, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 123, 456));
  EXPECT_EQ(r.events[0].x, 123);
  EXPECT_EQ(r.events[0].y, 456);
  EXPECT_EQ(r.action, TEventTranslator::Action::CaptureMouse);
}

TEST(EventTranslator, ClicksRightAfterActivationAreDropped) {
  TEventTranslator t;
  // Focus gained at time 1000. A click 200 ms later is replaced by EV_NULL rather than removed, so
  // events[0] is still present, and a click 400 ms later passes.
  auto activate = Translate(t, Window(SDL_WINDOWEVENT_FOCUS_GAINED), 1000);
  EXPECT_TRUE(activate.flags.activationPending);
  EXPECT_TRUE(activate.flags.activationValue);
  EXPECT_EQ(Translate(t, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), 1200).events[0].kind, EV_NULL);
  EXPECT_EQ(Translate(t, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), 1400).events[0].kind, EV_MOUSE_DOWN);

  TEventTranslator passing;
  // When the SetClicksMayPass callback returns true, a click only 100 ms after activation is kept.
  passing.SetClicksMayPass([] { return true; });
  Translate(passing, Window(SDL_WINDOWEVENT_FOCUS_GAINED), 1000);
  EXPECT_EQ(Translate(passing, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), 1100).events[0].kind, EV_MOUSE_DOWN);

  TEventTranslator blocked;
  // While the SetInputBlocked callback returns true, mouse buttons and the wheel become EV_NULL.
  blocked.SetInputBlocked([] { return true; });
  EXPECT_EQ(Translate(blocked, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT)).events[0].kind, EV_NULL);
  EXPECT_EQ(Translate(blocked, Wheel(1)).events[0].kind, EV_NULL);
  EXPECT_EQ(Translate(blocked, KeyDown(SDLK_a)).events[0].kind, EV_KEY_DOWN) << "keys are not blocked";
}

TEST(EventTranslator, HoverAfterRestAndLeave) {
  TEventTranslator t;
  std::deque<TEvent> out;
  TPlatformFlags flags;
  // Motion at 1000. A Tick at 1399 emits nothing and a Tick at 1400 emits the hover, so the
  // pointer must rest for 400 ms.
  t.Translate(Motion(50, 60), 1000, out, flags);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, EV_MOUSE_MOVE);
  out.clear();
  t.Tick(1399, out);
  EXPECT_TRUE(out.empty());
  t.Tick(1400, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, EV_MOUSE_HOVER);
  EXPECT_EQ(out[0].x, 50);
  out.clear();
  // A long wait without further motion emits no second hover.
  t.Tick(3000, out);
  EXPECT_TRUE(out.empty()) << "one hover per rest";
  // On leaving, the flags report the last known pointer position, 50.
  t.Translate(Window(SDL_WINDOWEVENT_LEAVE), 3000, out, flags);
  EXPECT_TRUE(flags.mouseLeft);
  EXPECT_EQ(flags.mouseX, 50);
}

// An exposed window asks for a redraw, and minimising reports an activation change to false.
TEST(EventTranslator, WindowStateFlags) {
  TEventTranslator t;
  EXPECT_TRUE(Translate(t, Window(SDL_WINDOWEVENT_EXPOSED)).flags.redrawPending);
  auto minimised = Translate(t, Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(minimised.flags.activationPending);
  EXPECT_FALSE(minimised.flags.activationValue);
  // There is no helper for SDL_QUIT, so the event is built and zeroed here.
  SDL_Event quit;
  std::memset(&quit, 0, sizeof quit);
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Translate(t, quit).flags.quitRequested);
}
