/*
 * Default state hooks: telegrams are declined, Resume and Pause do nothing, and Finish pops the
 * entering machine while it lives.
 */
#include "kiv/core/agents/State.h"

#include "kiv/core/agents/StateMachine.h"

namespace KIV::Core {

bool State::OnTelegram(Object*, const Telegram&) { return false; }

void State::Resume(Object*) {}

void State::Pause(Object*) {}

void State::Finish() {
  if (StateMachine* machine = GetMachine()) machine->PopState();
}

StateMachine* State::GetMachine() const {
  auto handle = machine_.lock();
  return handle ? *handle : nullptr;
}

}  // namespace KIV::Core
