/*
 * Builds the result line by hand as JSON and writes it to a file; every field falls back to 0
 * (outcome to 4) when no level is given.
 */
#include "sunreef/runner/ResultWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "sunreef/hud/SRHUD.h"
#include "sunreef/level/LevelScoring.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef {

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

const char* Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string ResultJson(const States::StateCoreLevel* level, const RunFacts& facts) {
  std::ostringstream out;
  int outcome = level ? level->GetOutcome() : 4;
  // A stuck run never counts as won, even when the level's outcome would.
  bool won = !facts.stuck && level && level->HasEnded() && Scoring::IsWon(outcome);
  int money = level ? level->GetMoneyEarned() : 0;
  // The medal is 2 for a win with outcome 3, 1 for any other win and 0 otherwise.
  out << "{\"level\": " << Quoted(facts.level) << ", \"seed\": " << facts.seed << ", \"outcome\": " << outcome
      << ", \"won\": " << Bool(won) << ", \"medal\": " << (won ? (outcome == 3 ? 2 : 1) : 0) << ", \"money\": " << money
      << ", \"targetMoney\": " << (level ? level->GetTargetMoney() : 0)
      << ", \"stars\": " << (level && level->GetHUD() ? level->GetHUD()->GetStars() : 0)
      << ", \"score\": " << (level ? Scoring::Score(money, level->GetGoals()) : 0)
      << ", \"timeMs\": " << (level ? level->GetElapsedPlayTime() : 0)
      << ", \"guestsArrived\": " << (level ? level->GetGuestsArrived() : 0)
      << ", \"guestsServed\": " << (level ? level->GetServedGuests() : 0)
      << ", \"guestsLost\": " << (level ? level->GetGuestsLost() : 0) << ", \"frames\": " << facts.frames;
  char hash[24];
  // The hash is written as a quoted string of 16 hex digits, padded with zeros.
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(level ? level->SimulationHash() : 0));
  out << ", \"hash\": " << Quoted(hash) << ", \"goals\": [";
  if (level) {
    // Goals are separated by commas by skipping the separator before the first one.
    bool first = true;
    for (const auto& goal : level->GetGoals()) {
      out << (first ? "" : ", ") << "{\"type\": " << goal.type << ", \"quantity\": " << goal.quantity
          << ", \"progress\": " << goal.progress << ", \"optional\": " << Bool(goal.optional)
          << ", \"losing\": " << Bool(goal.losing) << ", \"complete\": " << Bool(goal.IsComplete()) << "}";
      first = false;
    }
  }
  out << "]}\n";
  return out.str();
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::trunc);
  file << text;
  // False when the file could not be opened or the write failed, since either leaves the stream in
  // a failed state.
  return static_cast<bool>(file);
}

}  // namespace KIV::Sunreef
