/*
 * Judges a finished level from its goals, scores it and builds the name/text pairs the results
 * screen receives; nothing here changes the goals.
 */
#include "sunreef/level/LevelScoring.h"

#include <cmath>
#include <cstdio>

namespace KIV::Sunreef::Scoring {

int Outcome(const std::vector<TimeManagement::TMGoal>& goals) {
  if (goals.empty()) return 4;
  for (const auto& goal : goals)
    if (goal.losing && goal.IsComplete()) return 4;
  // Losing goals are skipped; one unfinished required goal gives 0 at once, while unfinished
  // optional goals only lower 3 to 2.
  bool allComplete = true;
  for (const auto& goal : goals) {
    if (goal.losing || goal.IsComplete()) continue;
    if (!goal.optional) return 0;
    allComplete = false;
  }
  return allComplete ? 3 : 2;
}

int Score(int moneyEarned, const std::vector<TimeManagement::TMGoal>& goals) {
  int score = moneyEarned;
  // Integer tenths: 1234 earned with two optional goals complete scores 1234 + 123 + 123 = 1480.
  for (const auto& goal : goals)
    if (goal.optional && goal.IsComplete()) score += moneyEarned / 10;
  return score;
}

int RatingLevel(double rating) {
  if (!(rating >= 0)) return 0;  // failed, or not a number
  // Rating 0.3 gives 2, 0.99 gives 4, and 1 or more gives 5.
  return 1 + static_cast<int>(std::trunc(4 * std::min(rating, 1.0)));
}

std::string ClockTime(int ms) {
  // Negative times show 00:00; 125 999 ms shows 02:05.
  int seconds = ms > 0 ? ms / 1000 : 0;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::vector<std::pair<std::string, std::string>> ResultsParameters(const Results& r) {
  auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
  // extraMoney is the tenth that one optional goal adds; level counts from 1.
  return {{"showResults", flag(r.showResults)},
          {"gameWon", flag(IsWon(r.outcome))},
          {"money", std::to_string(r.moneyEarned)},
          {"time", std::to_string(r.timeMs)},
          {"targetScore", std::to_string(r.targetMoney)},
          {"parTime", std::to_string(r.parTimeMs)},
          {"parTimeString", ClockTime(r.parTimeMs)},
          {"timeString", ClockTime(r.timeMs)},
          {"targetStars", std::to_string(r.targetStars)},
          {"stars", std::to_string(r.stars)},
          {"extraMoney", std::to_string(r.moneyEarned / 10)},
          {"score", std::to_string(r.score)},
          {"level", std::to_string(r.levelIndex + 1)},
          {"customers", std::to_string(r.servedGuests)}};
}

}  // namespace KIV::Sunreef::Scoring
