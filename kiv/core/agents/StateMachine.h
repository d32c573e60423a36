// A stack of states driving one owner (an agent, the level or the game). The top of the stack is the
// current state. Transitions requested from inside a state's own Enter, Execute, Exit or OnTelegram
// take effect at once, nested in the running call; the machine keeps the running state alive until
// its call returns.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "kiv/core/agents/State.h"
#include "kiv/core/agents/StateRegistry.h"

namespace KIV::Core {

class Telegram;

class StateMachine {
 public:
  using StatePtr = std::shared_ptr<State>;

  explicit StateMachine(Object* owner);
  ~StateMachine();
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // Replaces the top state (none: ignored).
  void ChangeState(StatePtr state);
  // Puts a state above the current one, which is paused (none: ignored).
  void PushState(StatePtr state);
  // Leaves the top state and resumes the one below (empty machine: ignored).
  void PopState();
  // Leaves every state, top first.
  void ClearStates();

  // Runs the current state's Execute.
  void Update();
  // True when the current state handled the telegram.
  bool HandleMessage(const Telegram& telegram);

  StatePtr GetCurrentState() const { return stack_.empty() ? nullptr : stack_.back().state; }
  // The state just below the top, or none.
  StatePtr GetPreviousState() const { return stack_.size() < 2 ? nullptr : stack_[stack_.size() - 2].state; }
  // True when the current state is the shared instance of T.
  template <class T>
  bool IsInState() const {
    return IsInState(typeid(T));
  }
  bool IsInState(std::type_index stateClass) const;

  Object* GetOwner() const { return owner_; }
  size_t Depth() const { return stack_.size(); }
  // The state at a depth from the bottom (0), or none.
  StatePtr StateAt(size_t depth) const { return depth < stack_.size() ? stack_[depth].state : nullptr; }

 private:
  // One entry of the stack. A shared state may stand in the stack more than once; the serial tells
  // the entries apart while nested transitions move them.
  struct Entry {
    StatePtr state;
    uint64_t serial;
  };

  void Enter(const StatePtr& state, int reason);
  // Exits and removes top entries until `depth` remain; answers how many this call removed.
  size_t UnwindTo(size_t depth, int reason);
  bool IsExiting(uint64_t serial) const;
  bool Erase(uint64_t serial);

  Object* owner_;
  std::vector<Entry> stack_;
  std::vector<uint64_t> exiting_;  // entries whose Exit is on the call stack
  uint64_t nextSerial_ = 0;
  std::shared_ptr<StateMachine*> handle_;  // states refer to the machine through this
};

}  // namespace KIV::Core
