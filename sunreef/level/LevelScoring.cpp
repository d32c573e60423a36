#include "sunreef/level/LevelScoring.h"

#include <cmath>
#include <cstdio>

namespace KIV::Sunreef::Scoring {

int Outcome(const std::vector<TimeManagement::TMGoal>& goals) {
  if (goals.empty()) return 4;
  for (const auto& goal : goals)
    if (goal.losing && goal.IsComplete()) return 4;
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
  for (const auto& goal : goals)
    if (goal.optional && goal.IsComplete()) score += moneyEarned / 10;
  return score;
}

int RatingLevel(double rating) {
  if (!(rating >= 0)) return 0;  // failed, or not a number
  return 1 + static_cast<int>(std::trunc(4 * std::min(rating, 1.0)));
}

std::string QuotedTime(int ms) {
  int seconds = ms > 0 ? ms / 1000 : 0;
  char text[24];
  std::snprintf(text, sizeof text, "\"%02d:%02d\"", seconds / 60, seconds % 60);
  return text;
}

std::string ResultsString(const Results& r) {
  char text[512];
  std::snprintf(text, sizeof text,
                "showResults=%s, gameWon=%s, money=%d, time=%d, targetScore=%d, parTime=%d, parTimeString=%s, "
                "timeString=%s, targetStars=%d, stars=%d, extraMoney=%d, score=%d, level=%d, customers=%d",
                r.showResults ? "true" : "false", IsWon(r.outcome) ? "true" : "false", r.moneyEarned, r.timeMs,
                r.targetMoney, r.parTimeMs, QuotedTime(r.parTimeMs).c_str(), QuotedTime(r.timeMs).c_str(),
                r.targetStars, r.stars, r.moneyEarned / 10, r.score, r.levelIndex + 1, r.servedGuests);
  return text;
}

}  // namespace KIV::Sunreef::Scoring
