// Base of the states of one kind of agent: the machine hands every call the owner as an Object*,
// and AgentState turns it into the agent class once, so a state reads as a short class of its own.
// States are shared by every agent of the class (StateRegistry::Shared), so they keep no data of
// their own: everything that belongs to one agent lives on the agent.
#pragma once

#include "kiv/core/agents/State.h"
#include "kiv/core/agents/StateRegistry.h"
#include "kiv/core/agents/Telegram.h"

namespace KIV::Core {

template <class Owner>
class AgentState : public State {
 public:
  void Enter(Object* owner) final { OnEnter(*static_cast<Owner*>(owner)); }
  void Execute(Object* owner) final { OnExecute(*static_cast<Owner*>(owner)); }
  void Exit(Object* owner) final { OnExit(*static_cast<Owner*>(owner)); }
  bool OnTelegram(Object* owner, const Telegram& telegram) final {
    return OnMessage(*static_cast<Owner*>(owner), telegram);
  }
  void Resume(Object* owner) final { OnResume(*static_cast<Owner*>(owner)); }
  void Pause(Object* owner) final { OnPause(*static_cast<Owner*>(owner)); }

 protected:
  virtual void OnEnter(Owner& owner) { (void)owner; }
  virtual void OnExecute(Owner& owner) { (void)owner; }
  virtual void OnExit(Owner& owner) { (void)owner; }
  // True when the state handled the telegram.
  virtual bool OnMessage(Owner& owner, const Telegram& telegram) {
    (void)owner;
    (void)telegram;
    return false;
  }
  virtual void OnResume(Owner& owner) { (void)owner; }
  virtual void OnPause(Owner& owner) { (void)owner; }
};

}  // namespace KIV::Core
