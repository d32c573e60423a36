/*
 * Tests the level scoring helpers one by one. Outcome turns a goal list into an outcome code,
 * Score adds a bonus for complete optional goals, and RatingLevel maps a rating onto levels zero
 * to five. WithinParTime compares a time against a par time, and ResultsParameters and ClockTime
 * turn a result into named text values for the results screen. Each test builds its inputs by
 * hand, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "sunreef/level/LevelScoring.h"

namespace {

using KIV::Sunreef::Scoring::ClockTime;
using KIV::Sunreef::Scoring::Outcome;
using KIV::Sunreef::Scoring::RatingLevel;
using KIV::Sunreef::Scoring::ResultsParameters;
using KIV::Sunreef::Scoring::Score;
using KIV::Sunreef::Scoring::WithinParTime;
using KIV::TimeManagement::TMGoal;

// A goal by its kind: 'R' required, 'O' optional, 'L' losing; complete or not.
TMGoal Goal(char kind, bool complete) {
  // Every goal needs two units; an incomplete goal sits at one of two, so it counts as started but
  // not done. Any kind other than 'O' or 'L', such as 'R', leaves both flags false and is a
  // required goal.
  TMGoal goal;
  goal.quantity = 2;
  goal.progress = complete ? 2 : 1;
  goal.optional = kind == 'O';
  goal.losing = kind == 'L';
  return goal;
}

TEST(LevelScoringTest, TheOutcomeFollowsTheRequiredOptionalAndLosingGoals) {
  struct Case {
    std::vector<TMGoal> goals;
    int outcome;
    const char* why;
  };
  // The expected codes: 4 when there are no goals or a losing goal is met, 0 when a required goal
  // is missing, 2 when the player wins with an optional goal missing, and 3 when the player wins
  // with every optional goal. A list made only of optional goals still counts as won.
  const Case cases[] = {
      {{}, 4, "no goals: never won"},
      {{Goal('R', true), Goal('L', true)}, 4, "a losing goal met loses whatever else is done"},
      {{Goal('R', false), Goal('O', true)}, 0, "a required goal not met"},
      {{Goal('R', true), Goal('O', false), Goal('L', false)}, 2, "won, an optional goal missing"},
      {{Goal('R', true), Goal('O', true), Goal('L', false)}, 3, "won with every optional goal"},
      {{Goal('O', false), Goal('O', false)}, 2, "only optional goals: nothing is required"},
      {{Goal('O', true), Goal('O', true)}, 3, "only optional goals, all met"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.goals), c.outcome) << c.why;
}

TEST(LevelScoringTest, EachCompleteOptionalGoalAddsATenthOfTheMoney) {
  EXPECT_EQ(Score(1234, {Goal('R', true)}), 1234);
  // Two of the three optional goals are complete. A tenth of 1234, rounded down, is 123, so the
  // expected score is 1234 + 246 = 1480.
  EXPECT_EQ(Score(1234, {Goal('R', true), Goal('O', true), Goal('O', false), Goal('O', true)}), 1234 + 2 * 123);
  // With no money earned, the tenth is zero, so complete optional goals add nothing.
  EXPECT_EQ(Score(0, {Goal('O', true)}), 0);
}

TEST(LevelScoringTest, RatingsBecomeLevelsOneToFiveAndFailuresZero) {
  // The bands start at 0, 0.25, 0.5, 0.75 and 1.0. Values just under a bound, such as 0.2499 and
  // 0.999, stay in the lower band. Anything below zero gives 0, and anything at or above 1.0, such
  // as 7.0, caps at 5.
  const std::map<double, int> levels = {{-0.01, 0}, {0.0, 1}, {0.2499, 1}, {0.25, 2}, {0.5, 3},
                                        {0.75, 4},  {0.999, 4}, {1.0, 5}, {7.0, 5}};
  for (const auto& [rating, level] : levels) EXPECT_EQ(RatingLevel(rating), level) << rating;
  // NaN fails every comparison and is expected to give 0, the same as a negative rating.
  EXPECT_EQ(RatingLevel(std::nan("")), 0);
}

TEST(LevelScoringTest, AParTimeCountsWhileTheClockStillShowsIt) {
  // 120 999 ms and 120 000 ms both show as 02:00 on a clock of whole seconds, so this still
  // counts. 121 000 ms shows 02:01 and does not.
  EXPECT_TRUE(WithinParTime(120999, 120000));
  EXPECT_FALSE(WithinParTime(121000, 120000));
  EXPECT_TRUE(WithinParTime(0, 0));
}

TEST(LevelScoringTest, TheResultsScreenGetsEveryValueAsText) {
  KIV::Sunreef::Scoring::Results results;
  results.showResults = true;
  results.outcome = 3;
  results.moneyEarned = 455;
  results.timeMs = 125999;
  results.parTimeMs = 120000;
  results.levelIndex = 4;
  std::map<std::string, std::string> named;
  // emplace returns false for a name already present, so this check also proves that no parameter
  // name appears twice.
  for (const auto& [name, text] : ResultsParameters(results)) EXPECT_TRUE(named.emplace(name, text).second) << name;
  EXPECT_EQ(named["showResults"], "true");
  EXPECT_EQ(named["gameWon"], "true");
  EXPECT_EQ(named["money"], "455");
  // 45 is a tenth of the 455 earned, rounded down.
  EXPECT_EQ(named["extraMoney"], "45");
  // 125 999 ms shows as 02:05: the part below a full second is dropped, not rounded up.
  EXPECT_EQ(named["timeString"], "02:05");
  EXPECT_EQ(named["parTimeString"], "02:00");
  // levelIndex 4 is expected on screen as "5", one higher than the index.
  EXPECT_EQ(named["level"], "5");
  // A negative time is expected to show as zero, not as a negative clock.
  EXPECT_EQ(ClockTime(-5), "00:00");
  // Outcome 3 gave "true" above; outcome 0 must turn gameWon to "false" while every other field
  // stays the same.
  results.outcome = 0;
  for (const auto& [name, text] : ResultsParameters(results)) {
    if (name == "gameWon") EXPECT_EQ(text, "false");
  }
}

}  // namespace
