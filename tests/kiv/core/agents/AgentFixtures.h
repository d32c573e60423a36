// A small agent for the state machine and dispatcher tests: it records what its states and
// telegrams did, the way real agents keep their per-agent data on themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kiv/core/agents/StateMachine.h"
#include "kiv/core/agents/Telegram.h"

namespace AgentTest {

class Agent : public KIV::Core::Object {
  KIV_OBJECT_TYPE(Agent, KIV::Core::Object)

 public:
  Agent() : machine(this) {}
  ~Agent() override { machine.ClearStates(); }
  bool HandleMessage(const KIV::Core::Telegram& telegram) override { return machine.HandleMessage(telegram); }

  KIV::Core::StateMachine machine;
  std::vector<std::string> log;
};

// A state that logs each call as "<name>.<call>:<reason>" and runs an optional hook in a call.
class LoggingState : public KIV::Core::State {
  KIV_OBJECT_TYPE(LoggingState, KIV::Core::State)

 public:
  using Hook = std::function<void(Agent&)>;

  explicit LoggingState(std::string label = "S") : label_(std::move(label)) {}

  void Enter(KIV::Core::Object* owner) override { Record(owner, "enter", onEnter); }
  void Execute(KIV::Core::Object* owner) override { Record(owner, "execute", onExecute); }
  void Exit(KIV::Core::Object* owner) override { Record(owner, "exit", onExit); }
  void Pause(KIV::Core::Object* owner) override { Record(owner, "pause", nullptr); }
  void Resume(KIV::Core::Object* owner) override { Record(owner, "resume", nullptr); }
  bool OnTelegram(KIV::Core::Object* owner, const KIV::Core::Telegram& telegram) override {
    Record(owner, "telegram" + std::to_string(telegram.message), onTelegram);
    return handles;
  }

  Hook onEnter, onExecute, onExit, onTelegram;
  bool handles = true;

 private:
  void Record(KIV::Core::Object* owner, const std::string& call, const Hook& hook) {
    auto& agent = *static_cast<Agent*>(owner);
    agent.log.push_back(label_ + "." + call + ":" + std::to_string(GetTransitionReason()));
    if (hook) hook(agent);
  }
  std::string label_;
};

}  // namespace AgentTest
