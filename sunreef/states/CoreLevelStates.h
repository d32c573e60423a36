// The six states of a level's flow (see StateCoreLevel).
#pragma once

#include "kiv/core/agents/AgentState.h"

namespace KIV::Sunreef::States {

class StateCoreLevel;

// Set-up: the begin comic, then the upgrade screen or the objectives.
class StateCoreLevelInit : public Core::AgentState<StateCoreLevel> {
  KIV_OBJECT_TYPE(StateCoreLevelInit, State)
 protected:
  void OnEnter(StateCoreLevel& level) override;
  void OnExecute(StateCoreLevel& level) override;
  bool OnMessage(StateCoreLevel& level, const Core::Telegram& telegram) override;
};

// The upgrade screen between levels.
class StateCoreLevelUpgrading : public Core::AgentState<StateCoreLevel> {
  KIV_OBJECT_TYPE(StateCoreLevelUpgrading, State)
 protected:
  void OnEnter(StateCoreLevel& level) override;
  void OnExecute(StateCoreLevel& level) override;
  void OnExit(StateCoreLevel& level) override;
  bool OnMessage(StateCoreLevel& level, const Core::Telegram& telegram) override;
};

// The objectives were confirmed: the bought stations and staff take their places, play begins.
class StateCoreLevelInitMessage : public Core::AgentState<StateCoreLevel> {
  KIV_OBJECT_TYPE(StateCoreLevelInitMessage, State)
 protected:
  void OnEnter(StateCoreLevel& level) override;
  void OnExit(StateCoreLevel& level) override;
  bool OnMessage(StateCoreLevel& level, const Core::Telegram& telegram) override;
};

// Play.
class StateCoreLevelGame : public Core::AgentState<StateCoreLevel> {
  KIV_OBJECT_TYPE(StateCoreLevelGame, State)
 protected:
  void OnEnter(StateCoreLevel& level) override;
  void OnExecute(StateCoreLevel& level) override;
  void OnExit(StateCoreLevel& level) override;
  bool OnMessage(StateCoreLevel& level, const Core::Telegram& telegram) override;
};

// Play while an event runs: the level is not decided meanwhile.
class StateCoreLevelBroadcasting : public Core::AgentState<StateCoreLevel> {
  KIV_OBJECT_TYPE(StateCoreLevelBroadcasting, State)
 protected:
  void OnExecute(StateCoreLevel& level) override;
  void OnExit(StateCoreLevel& level) override;
  bool OnMessage(StateCoreLevel& level, const Core::Telegram& telegram) override;
};

// The end: celebration, then the results, then what follows.
class StateCoreLevelEnd : public Core::AgentState<StateCoreLevel> {
  KIV_OBJECT_TYPE(StateCoreLevelEnd, State)
 protected:
  void OnEnter(StateCoreLevel& level) override;
  void OnExecute(StateCoreLevel& level) override;
  bool OnMessage(StateCoreLevel& level, const Core::Telegram& telegram) override;
};

}  // namespace KIV::Sunreef::States
