// Timed input replayed by headless runs (--input FILE): one event a line, "FRAME COMMAND ARGS".
//
//   10 move 400 300        mouse moves to (400, 300) in game pixels
//   12 down 400 300        left button down there (up, rdown, rup, mdown, mup likewise)
//   12 click 400 300       left button down and up
//   20 wheel 1             wheel turned away from the user (-1: toward)
//   30 key Return          a key pressed and released (SDL key names: A, Escape, Left, F1, ...)
//   30 keydown Return alt  a key pressed with modifiers (shift, ctrl, alt joined by "+")
//   31 keyup Return
//   40 text Ann            characters typed
//   50 activate 0          the window loses (0) or regains (1) the focus
//   60 quit                the window is closed
//
// Lines starting with "#" and blank lines are ignored.
#pragma once

#include <SDL.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace Lanternkit {

class TScriptedInput {
 public:
  // False (with the line number in `error`) when a line cannot be understood.
  bool Parse(const std::string& text, std::string& error);
  bool Load(const std::string& path, std::string& error);

  // One more line ("click 400 300", without the frame) for the given frame; false when it cannot
  // be understood. Lines added for earlier frames than those already waiting keep their order.
  bool Add(long frame, const std::string& line, std::string& error);

  // Events due at or before the frame, in file order; each is handed out once.
  void TakeDue(long frame, std::vector<SDL_Event>& out);
  bool Empty() const { return next_ >= events_.size(); }
  size_t Count() const { return events_.size(); }
  // Every line handed out from now on is written to `out` ("FRAME COMMAND ARGS", the frame it was
  // handed out in), so that --input replays it; null stops recording.
  void SetRecorder(std::ostream* out) { recorder_ = out; }

 private:
  struct Timed {
    long frame;
    SDL_Event event;
    std::string line;  // the command text on the first event of its line, empty on the others
  };
  bool ParseLine(long frame, const std::string& line, std::vector<Timed>& out, std::string& error);
  std::vector<Timed> events_;
  size_t next_ = 0;
  std::ostream* recorder_ = nullptr;
};

}  // namespace Lanternkit
