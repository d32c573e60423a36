/*
 * Turns the text of a scripted-input file into SDL events stamped with frame numbers, then hands
 * them out frame by frame. Load reads the whole file and passes it to Parse, which checks each
 * line's frame and gives the rest of the line to ParseLine. Add sends a single line straight to
 * ParseLine. TakeDue moves the cursor next_ through the frame-ordered list. Everything before
 * next_ has already been handed out, so sorting and inserting only ever touch the part after it.
 */
#include "engine/platform/ScriptedInput.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Lanternkit {

namespace {

// Each event is zero-filled first, so fields the script never sets, such as the window id and
// timestamp, read as zero.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Splits the text on '+', so "shift+ctrl" gives KMOD_LSHIFT|KMOD_LCTRL. An empty text, or an empty
// part as in "shift++alt", is accepted; any other word makes the line fail.
bool ParseModifiers(const std::string& text, Uint16& mod) {
  mod = KMOD_NONE;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, '+')) {
    if (part == "shift") mod |= KMOD_LSHIFT;
    else if (part == "ctrl") mod |= KMOD_LCTRL;
    else if (part == "alt") mod |= KMOD_LALT;
    else if (!part.empty()) return false;
  }
  return true;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  return e;
}

}  // namespace

bool TScriptedInput::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

bool TScriptedInput::Parse(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    size_t first = line.find_first_not_of(" \t\r");
    // Blank lines and lines whose first non-blank character is '#' are skipped but still counted,
    // so error messages give the line's real position.
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    long frame;
    std::string rest;
    // The frame must come first and must not be negative. A line like "-1 quit" stops the whole
    // parse, and events from earlier lines stay in events_.
    if (!(words >> frame) || frame < 0) {
      error = "line " + std::to_string(lineNumber) + ": expected FRAME COMMAND";
      return false;
    }
    std::getline(words, rest);
    std::string why;
    if (!ParseLine(frame, rest, events_, why)) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return false;
    }
  }
  // Only the part not yet handed out is sorted. stable_sort keeps file order among equal frames,
  // so "12 down" stays before "12 up" even when a later line has an earlier frame.
  std::stable_sort(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                   [](const Timed& a, const Timed& b) { return a.frame < b.frame; });
  return true;
}

bool TScriptedInput::Add(long frame, const std::string& line, std::string& error) {
  std::vector<Timed> parsed;
  if (frame < 0 || !ParseLine(frame, line, parsed, error)) return false;
  // upper_bound finds the first waiting event with a later frame, so new events go after all
  // waiting events of the same frame. Adding at frame 5 to waiting frames 3, 5, 8 inserts between
  // 5 and 8.
  auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), frame,
                             [](long f, const Timed& t) { return f < t.frame; });
  events_.insert(at, parsed.begin(), parsed.end());
  return true;
}

bool TScriptedInput::ParseLine(long frame, const std::string& line, std::vector<Timed>& out, std::string& error) {
  std::istringstream words(line);
  std::string command;
  auto fail = [&](const std::string& why) {
    error = why;
    return false;
  };
  if (!(words >> command)) return fail("expected FRAME COMMAND");
  size_t firstOfLine = out.size();
  auto push = [&](const SDL_Event& e) { out.push_back({frame, e, {}}); };
  if (command == "move" || command == "down" || command == "up" || command == "click" || command == "rdown" ||
      command == "rup" || command == "mdown" || command == "mup") {
    int x, y;
    if (!(words >> x >> y)) return fail("expected X Y");
    if (command == "move") {
      SDL_Event e;
      std::memset(&e, 0, sizeof e);
      e.type = SDL_MOUSEMOTION;
      e.motion.x = x;
      e.motion.y = y;
      push(e);
    } else if (command == "down" || command == "click") {
      push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
      if (command == "click") push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
    } else if (command == "up") {
      push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
    } else {
      // Only rdown, rup, mdown and mup reach here. The first letter picks the right or middle
      // button, and the rest ("down" or "up") picks the event type.
      Uint8 button = command[0] == 'r' ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
      push(MouseButton(command.substr(1) == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, button, x, y));
    }
  } else if (command == "wheel") {
    int amount;
    if (!(words >> amount)) return fail("expected an amount");
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = amount;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(e);
  } else if (command == "key" || command == "keydown" || command == "keyup") {
    std::string name, mods;
    if (!(words >> name)) return fail("expected a key name");
    words >> mods;
    Uint16 mod;
    if (!ParseModifiers(mods, mod)) return fail("unknown modifier in '" + mods + "'");
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return fail("unknown key '" + name + "'");
    // "key" pushes a press and a release into the same frame; "keydown" pushes only the press and
    // "keyup" only the release.
    if (command != "keyup") push(Key(SDL_KEYDOWN, key, mod));
    if (command != "keydown") push(Key(SDL_KEYUP, key, mod));
  } else if (command == "text") {
    std::string rest;
    std::getline(words, rest);
    size_t start = rest.find_first_not_of(' ');
    rest = start == std::string::npos ? "" : rest.substr(start);
    if (rest.empty()) return fail("expected text");
    // One event per character so long texts fit SDL's fixed buffer.
    for (size_t i = 0; i < rest.size();) {
      size_t len = 1;
      unsigned char lead = static_cast<unsigned char>(rest[i]);
      // The UTF-8 lead byte gives the sequence length: 0xC3 gives 2, 0xE2 gives 3, and 0xF0 or
      // above gives 4. ASCII and stray continuation bytes count as 1. The min below stops a
      // sequence cut off at the end of the line from reading past the string.
      if (lead >= 0xF0) len = 4;
      else if (lead >= 0xE0) len = 3;
      else if (lead >= 0xC0) len = 2;
      SDL_Event e;
      std::memset(&e, 0, sizeof e);
      e.type = SDL_TEXTINPUT;
      std::memcpy(e.text.text, rest.data() + i, std::min(len, rest.size() - i));
      push(e);
      i += len;
    }
  } else if (command == "activate") {
    int on;
    if (!(words >> on)) return fail("expected 0 or 1");
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = on ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
  } else if (command == "quit") {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    push(e);
  } else {
    return fail("unknown command '" + command + "'");
  }
  // Only the first event of a line, such as the press of a "click", carries the trimmed text, so
  // the recorder writes each line once.
  if (out.size() > firstOfLine) {
    size_t start = line.find_first_not_of(" \t");
    out[firstOfLine].line = start == std::string::npos ? std::string() : line.substr(start);
  }
  return true;
}

void TScriptedInput::TakeDue(long frame, std::vector<SDL_Event>& out) {
  // Events for frames already passed still come out in the first call that reaches them. The
  // recorder writes this call's frame rather than the scheduled one, so a replay repeats the input
  // when it actually arrived.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Timed& due = events_[next_++];
    if (recorder_ && !due.line.empty()) *recorder_ << frame << ' ' << due.line << '\n';
    out.push_back(due.event);
  }
}

}  // namespace Lanternkit
