#include "kiv/core/agents/StateMachine.h"

#include <algorithm>
#include <utility>

namespace KIV::Core {

StateMachine::StateMachine(Object* owner) : owner_(owner), handle_(std::make_shared<StateMachine*>(this)) {}

StateMachine::~StateMachine() {
  // States outlive the machine; Finish must not reach it any more.
  *handle_ = nullptr;
}

void StateMachine::Enter(const StatePtr& state, int reason) {
  stack_.push_back({state, nextSerial_++});
  state->transitionReason_ = reason;
  state->machine_ = handle_;
  state->Enter(owner_);
}

bool StateMachine::IsExiting(uint64_t serial) const {
  return std::find(exiting_.begin(), exiting_.end(), serial) != exiting_.end();
}

bool StateMachine::Erase(uint64_t serial) {
  auto it = std::find_if(stack_.begin(), stack_.end(), [serial](const Entry& e) { return e.serial == serial; });
  if (it == stack_.end()) return false;
  stack_.erase(it);
  return true;
}

size_t StateMachine::UnwindTo(size_t depth, int reason) {
  size_t removed = 0;
  while (stack_.size() > depth) {
    Entry top = stack_.back();  // holds the state alive until its Exit has returned
    top.state->transitionReason_ = reason;
    // A transition requested from inside this entry's own Exit removes it without a second Exit.
    if (!IsExiting(top.serial)) {
      exiting_.push_back(top.serial);
      top.state->Exit(owner_);
      exiting_.erase(std::find(exiting_.begin(), exiting_.end(), top.serial));
    }
    // Nested transitions may have moved the entry away from the top, or removed it already.
    if (Erase(top.serial)) ++removed;
  }
  return removed;
}

void StateMachine::ChangeState(StatePtr state) {
  if (!state) return;
  if (!stack_.empty()) UnwindTo(stack_.size() - 1, State::kReasonChanged);
  Enter(state, State::kReasonChanged);
}

void StateMachine::PushState(StatePtr state) {
  if (!state) return;
  if (!stack_.empty()) {
    Entry below = stack_.back();
    if (!IsExiting(below.serial)) below.state->Pause(owner_);
  }
  Enter(state, State::kReasonPushed);
}

void StateMachine::PopState() {
  if (stack_.empty()) return;
  // When a nested transition already did the pop, it has resumed the state below as well.
  if (UnwindTo(stack_.size() - 1, State::kReasonPopped) == 0 || stack_.empty()) return;
  StatePtr top = stack_.back().state;
  top->Resume(owner_);
}

void StateMachine::ClearStates() { UnwindTo(0, State::kReasonPopped); }

void StateMachine::Update() {
  if (stack_.empty()) return;
  StatePtr current = stack_.back().state;
  current->Execute(owner_);
}

bool StateMachine::HandleMessage(const Telegram& telegram) {
  if (stack_.empty()) return false;
  StatePtr current = stack_.back().state;
  return current->OnTelegram(owner_, telegram);
}

bool StateMachine::IsInState(std::type_index stateClass) const {
  State* shared = StateRegistry::Find(stateClass);
  return shared && !stack_.empty() && stack_.back().state.get() == shared;
}

}  // namespace KIV::Core
