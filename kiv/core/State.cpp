/*
 * Default state hooks: telegrams go unhandled, Resume and Pause do nothing, and Finish pops the
 * entering machine if it still exists.
 */
#include "kiv/core/State.h"

#include "kiv/core/StateMachine.h"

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
