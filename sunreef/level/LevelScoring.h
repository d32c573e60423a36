// How a finished level is judged and scored, and the text the results screen receives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kiv/timemanagement/TMGoal.h"

namespace KIV::Sunreef::Scoring {

// 4: not won (no goals, or a losing goal complete); 0: a required goal not complete; 2: won; 3: won
// with every optional goal too.
int Outcome(const std::vector<TimeManagement::TMGoal>& goals);
inline bool IsWon(int outcome) { return outcome == 2 || outcome == 3; }
// Money earned plus a tenth of it for every complete optional goal.
int Score(int moneyEarned, const std::vector<TimeManagement::TMGoal>& goals);
// A par-time goal counts when the level is won within its time: the clock shows whole seconds, so
// any time the clock still shows as the par time is in time (120 999 ms for a par of 120 000 ms).
inline bool WithinParTime(int elapsedMs, int parTimeMs) { return elapsedMs < parTimeMs + 1000; }
// An activity's rating in [0, 1] as a level from 1 to 5; 0 for a failed one (below 0).
int RatingLevel(double rating);
// "%02d:%02d" of minutes and seconds.
std::string ClockTime(int ms);

struct Results {
  bool showResults = false;
  int outcome = 4;
  int moneyEarned = 0;
  int timeMs = 0;
  int targetMoney = 0;
  int parTimeMs = 0;
  int targetStars = 0;
  int stars = 0;
  int score = 0;
  int levelIndex = 0;
  int servedGuests = 0;
};
// The parameters of the objectives and results screen, as (name, text) pairs.
std::vector<std::pair<std::string, std::string>> ResultsParameters(const Results& results);

}  // namespace KIV::Sunreef::Scoring
