/*
 * Gives the resort fixture a level type that steps its simulation each frame and records every
 * telegram it receives. The constructor registers the game's display types and the "SRTestLevel"
 * state factory before any level is built. SRLevelTable renames the level type in the framework's
 * table, and BuildSR casts the built level to SRTestLevel, which relies on the table having been
 * made that way.
 */
#include "tests/sunreef/support/SRLevelFixture.h"

#include "kiv/core/agents/AgentState.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/GameTypes.h"

namespace SRFixtures {

namespace {

class SRTestLevelPlaying : public KIV::Core::AgentState<SRTestLevel> {
  KIV_OBJECT_TYPE(SRTestLevelPlaying, State)
 protected:
  void OnExecute(SRTestLevel& level) override { level.StepSimulation(); }
};

}  // namespace

void SRTestLevel::Execute(KIV::Core::Object* owner) {
  // The level machine has no state only before the first frame, so the playing state is entered
  // once; later calls keep whatever state is current.
  if (!GetLevelMachine().GetCurrentState())
    GetLevelMachine().ChangeState(KIV::Core::StateRegistry::Shared<SRTestLevelPlaying>());
  SRLevel::Execute(owner);
}

bool SRTestLevel::HandleMessage(const KIV::Core::Telegram& telegram) {
  received.emplace_back(telegram.message, telegram.payload.AsInteger());
  return SRLevel::HandleMessage(telegram);
}

std::vector<int64_t> SRTestLevel::Received(int message) const {
  std::vector<int64_t> out;
  for (const auto& [id, payload] : received)
    if (id == message) out.push_back(payload);
  return out;
}

SRLevelFixture::SRLevelFixture() {
  KIV::Sunreef::RegisterGameDisplayTypes(Game());
  Game().RegisterState("SRTestLevel", &KIV::Core::CreateStateOf<SRTestLevel>);
}

SRTestLevel& SRLevelFixture::BuildSR(const std::string& globals, const std::string& table, uint32_t seed) {
  level_ = static_cast<SRTestLevel*>(BuildLevel(globals, table, seed));
  return *level_;
}

std::string SRLevelTable(const std::string& children, const std::string& extra) {
  std::string table = FixtureAgents::LevelTable(children, extra);
  // Only the first occurrence is replaced, and 11 is the length of 'TestLevel' with its quotes; a
  // table without it makes find return npos and replace throw.
  table.replace(table.find("'TestLevel'"), 11, "'SRTestLevel'");
  return table;
}

}  // namespace SRFixtures
