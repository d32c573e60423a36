/*
 * Parses a frame-numbered input script with TScriptedInput::Parse and then drains the SDL events
 * it makes through TakeDue. TakeDue appends every event whose frame is at or before the given
 * frame, ordered by frame rather than by line. Parse failures must name the line and the problem.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScriptedInput.h"

using Lanternkit::TScriptedInput;

TEST(ScriptedInput, ParsesEveryCommandInFrameOrder) {
  TScriptedInput input;
  std::string error;
  ASSERT_TRUE(input.Parse("# a comment\n"
                          "20 key Return alt\n"
                          "10 move 400 300\n"
                          "\n"
                          "12 click 400 300\n"
                          "13 rdown 1 2\n"
                          "14 wheel -1\n"
                          "15 text Ann\n"
                          "16 activate 0\n"
                          "17 keydown Escape\n"
                          "30 quit\n",
                          error))
      << error;
  std::vector<SDL_Event> due;
  // The earliest command is at frame 10, so frame 9 yields nothing.
  input.TakeDue(9, due);
  EXPECT_TRUE(due.empty());
  input.TakeDue(12, due);
  // The move at frame 10 gives one event and the click at 12 gives a press and a release.
  ASSERT_EQ(due.size(), 3u);
  EXPECT_EQ(due[0].type, SDL_MOUSEMOTION);
  EXPECT_EQ(due[1].type, SDL_MOUSEBUTTONDOWN);
  EXPECT_EQ(due[2].type, SDL_MOUSEBUTTONUP);
  due.clear();
  input.TakeDue(15, due);
  // Text gives one event per character, so "Ann" makes three events and due[4] holds the last "n".
  ASSERT_EQ(due.size(), 5u);  // rdown, wheel, three characters
  EXPECT_EQ(due[1].wheel.y, -1);
  EXPECT_STREQ(due[4].text.text, "n");
  due.clear();
  input.TakeDue(100, due);
  // The five events are focus lost, the Escape key down, two events for the Return key, and quit;
  // the Return key at frame 20 fills indices 2 and 3.
  ASSERT_EQ(due.size(), 5u);
  EXPECT_EQ(due[0].window.event, SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(due[2].key.keysym.sym, SDLK_RETURN);
  EXPECT_TRUE(due[2].key.keysym.mod & KMOD_ALT);
  EXPECT_EQ(due[4].type, SDL_QUIT);
  EXPECT_TRUE(input.Empty());
}

TEST(ScriptedInput, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"10 move 1\n", "line 1"},
      {"1 key\n", "expected a key name"},
      {"\n\n5 key NoSuchKey\n", "line 3: unknown key"},
      {"5 fly 1 2\n", "unknown command"},
      {"-1 quit\n", "expected FRAME COMMAND"},
      {"5 key A super\n", "unknown modifier"},
  };
  // Each case needs only a fragment of the error message, such as the line number or the reason.
  for (const auto& c : cases) {
    TScriptedInput input;
    std::string error;
    EXPECT_FALSE(input.Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
  }
}
