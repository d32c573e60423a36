// Fixture levels for the resort's stations, staff and guests: the framework's level fixture with the
// game's display types registered and "SRTestLevel", a resort level that plays every frame and
// remembers the telegrams it receives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sunreef/level/SRLevel.h"
#include "tests/kiv/timemanagement/LevelFixture.h"

namespace SRFixtures {

class SRTestLevel : public KIV::Sunreef::SRLevel {
  KIV_OBJECT_TYPE(SRTestLevel, SRLevel)
 public:
  void Execute(KIV::Core::Object* owner) override;
  bool HandleMessage(const KIV::Core::Telegram& telegram) override;
  // The payloads (as integers) of every telegram with this message the level received.
  std::vector<int64_t> Received(int message) const;
  std::vector<std::pair<int, int64_t>> received;
};

class SRLevelFixture : public FixtureAgents::LevelFixture {
 public:
  SRLevelFixture();
  // Builds a level from `table` (its type is replaced by "SRTestLevel").
  SRTestLevel& BuildSR(const std::string& globals, const std::string& table, uint32_t seed = 1);
  SRTestLevel& SRLevel() { return *level_; }

 private:
  SRTestLevel* level_ = nullptr;
};

// A level table with a "game" layer holding `children`, a "markers" and an "overlay" container and
// `extra` level keys (as FixtureAgents::LevelTable, for SRTestLevel).
std::string SRLevelTable(const std::string& children, const std::string& extra = "");

}  // namespace SRFixtures
