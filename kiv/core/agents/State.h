// Base of every agent and screen state. A state keeps no per-owner data: agents share one instance
// per state class (see StateRegistry), and everything that belongs to one agent lives on the owner,
// which every call receives.
#pragma once

#include <memory>

#include "kiv/core/base/Object.h"

namespace KIV::Core {

class StateMachine;
class Telegram;

class State : public Object, public std::enable_shared_from_this<State> {
  KIV_OBJECT_TYPE(State, Object)

 public:
  // How the state was last entered or left.
  enum TransitionReason : int {
    kReasonNone = 0,
    kReasonPushed = 1,   // entered by a push
    kReasonChanged = 2,  // entered or left by a change
    kReasonPopped = 3,   // left by a pop or a clear
  };

  // States receive telegrams through OnTelegram, never as objects of their own.
  bool HandleMessage(const Telegram&) override { return false; }

  virtual void Enter(Object* owner) = 0;
  virtual void Execute(Object* owner) = 0;
  virtual void Exit(Object* owner) = 0;
  // True when the state handled the telegram.
  virtual bool OnTelegram(Object* owner, const Telegram& telegram);
  // The state above this one was popped.
  virtual void Resume(Object* owner);
  // Another state was pushed above this one.
  virtual void Pause(Object* owner);
  // Asks the machine that entered this state last to pop; nothing when that machine is gone.
  void Finish();

  int GetTransitionReason() const { return transitionReason_; }
  void SetTransitionReason(int reason) { transitionReason_ = reason; }
  // The machine that entered this state last, or null once that machine is destroyed.
  StateMachine* GetMachine() const;

 private:
  friend class StateMachine;
  int transitionReason_ = kReasonNone;
  std::weak_ptr<StateMachine*> machine_;
};

}  // namespace KIV::Core
