// The music stack as screens come and go, driven through its script functions.
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

TEST_F(ShellTest, MusicStackPlaysTheTopMostEntryWithASound) {
  struct Step {
    const char* script;
    std::vector<std::string> heard;  // what the player was asked to do
    const char* playing;
  };
  const Step steps[] = {
      {"SwapSound('first')", {"play first"}, "first"},  // the first screen comes in by a change
      {"PopSound()", {"stop first"}, ""},
      {"PopSound()", {}, ""},                           // empty stack
      {"PushSound('a')", {"play a"}, "a"},
      {"PushSound('[silent]')", {}, "a"},
      {"PushSound('b')", {"stop a", "play b"}, "b"},
      {"PopSound()", {"stop b", "play a"}, "a"},
      {"PushSound('')", {}, "a"},
      {"PopSound()", {}, "a"},
      {"PopSound()", {}, "a"},                          // the silent entry
      {"SwapSound('')", {}, "a"},
      {"SwapSound('c')", {"stop a", "play c"}, "c"},
      {"PushSound('missing')", {}, "c"},                // no such sound keeps the music below
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.script);
    music_.clear();
    Lua(step.script);
    EXPECT_EQ(music_, step.heard);
    EXPECT_EQ(game_->Music().PlayingName(), step.playing);
  }
  Lua("gGroups = BGMGroup() .. SFXGroup() .. BGMGroupStr() .. SFXGroupStr() .. BgmGroup .. SfxGroup");
  EXPECT_EQ(Global("gGroups"), "10011000?group=1001?group=1000?group=1001?group=1000");
}

TEST_F(ShellTest, MusicFollowsTheScreens) {
  BuildState("sound = 'menu'", false);
  EXPECT_EQ(game_->Music().PlayingName(), "menu");
  BuildState("sound = '[silent]'", true);
  EXPECT_EQ(game_->Music().PlayingName(), "menu");
  BuildState("sound = 'level'", true);
  EXPECT_EQ(game_->Music().PlayingName(), "level");
  EXPECT_EQ(game_->Music().Depth(), 3u);
  game_->PopScreen();
  EXPECT_EQ(game_->Music().PlayingName(), "menu");
  BuildState("sound = 'map'", false);
  EXPECT_EQ(game_->Music().PlayingName(), "map");
  EXPECT_EQ(game_->Music().Depth(), 2u);
  game_->PopAllScreens();
  EXPECT_EQ(game_->Music().Depth(), 0u);
  EXPECT_EQ(game_->Music().PlayingName(), "");
}

}  // namespace ShellTests
