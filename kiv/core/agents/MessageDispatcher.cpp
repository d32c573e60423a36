/*
 * Sends telegrams at once or queues them in two sets that share one pool and hold the same
 * entries: one ordered by due time then insertion sequence, for delivery, and one ordered by
 * sender, receiver, message and time, for finding duplicates. Every insert and removal therefore
 * touches both sets. DeliverDue notices a handler that destroys the dispatcher through a stack
 * flag that the destructor sets.
 */
#include "kiv/core/agents/MessageDispatcher.h"

#include <climits>
#include <cmath>
#include <tuple>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"

namespace KIV::Core {

// Examples: 0 gives 1, 2.4 gives int(2.9) + 1 = 3, 2.5 gives int(3.0) + 1 = 4.
int TimerDelayMs(double ms) {
  if (!(ms >= 0)) return 1;  // negative or NaN
  // Large values are clamped before the cast so that ms + 0.5 cannot overflow int.
  if (ms >= static_cast<double>(INT_MAX - 1)) return INT_MAX;
  return static_cast<int>(ms + 0.5) + 1;
}

bool MessageDispatcher::DueOrder::operator()(const Queued& a, const Queued& b) const {
  if (Telegram::DueBefore(a.telegram, b.telegram)) return true;
  if (Telegram::DueBefore(b.telegram, a.telegram)) return false;
  // Telegrams due together keep the order in which they were sent.
  return a.sequence < b.sequence;
}

bool MessageDispatcher::DuplicateOrder::operator()(const Queued& a, const Queued& b) const {
  const Telegram& x = a.telegram;
  const Telegram& y = b.telegram;
  // The sequence comes last so that distinct entries never compare equal and are never merged by
  // the set.
  return std::tie(x.sender, x.receiver, x.message, x.dispatchTime, a.sequence) <
         std::tie(y.sender, y.receiver, y.message, y.dispatchTime, b.sequence);
}

MessageDispatcher::~MessageDispatcher() {
  if (destroyedFlag_) *destroyedFlag_ = true;
}

uint32_t MessageDispatcher::Now() const {
  int now = clock_ ? clock_->GetTime() : Lanternkit::EngineNow();
  // A negative clock reading counts as time 0.
  return now > 0 ? static_cast<uint32_t>(now) : 0u;
}

bool MessageDispatcher::HasDuplicate(const Telegram& telegram) const {
  // The probe moves back by the duplicate window less 1 ms, and its sequence 0 sorts it before
  // real entries at that time, so lower_bound lands on the earliest entry with the same sender,
  // receiver and message that could still match.
  Queued probe{telegram, 0};
  uint32_t window = Telegram::kDuplicateWindowMs - 1;
  // Clamped at 0 to avoid unsigned wrap-around near the start of the clock.
  probe.telegram.dispatchTime = telegram.dispatchTime > window ? telegram.dispatchTime - window : 0;
  auto it = byKey_.lower_bound(probe);
  return it != byKey_.end() && it->telegram.IsDuplicateOf(telegram);
}

int MessageDispatcher::Send(int delayMs, Object::Id sender, Object::Id receiver, int message,
                            TelegramPayload payload) {
  Object* target = Object::Find(receiver);
  if (!target) return 0;
  Telegram telegram(sender, receiver, message, 0, payload);
  // Immediate telegrams skip the duplicate check and the queue.
  if (delayMs == 0) return target->HandleMessage(telegram) ? 1 : 0;

  // Summed in 64 bits so Now() plus the delay cannot wrap, then clamped to the largest 32-bit
  // time.
  uint64_t due = static_cast<uint64_t>(Now()) + static_cast<uint64_t>(delayMs > 0 ? delayMs : 1);
  telegram.dispatchTime = due < UINT32_MAX ? static_cast<uint32_t>(due) : UINT32_MAX;
  if (HasDuplicate(telegram)) return 1;
  Queued entry{telegram, nextSequence_++};
  queue_.insert(entry);
  byKey_.insert(entry);
  return 1;
}

void MessageDispatcher::Remove(Queue::iterator it) {
  // Erases from byKey_ by value first, while *it is still valid; queue_.erase frees that node.
  byKey_.erase(*it);
  queue_.erase(it);
}

void MessageDispatcher::DeliverDue() {
  uint32_t now = Now();
  bool destroyed = false;
  // The caller's flag is kept so a nested DeliverDue from inside a handler still reports
  // destruction outward; it is restored on normal exit.
  bool* outerFlag = destroyedFlag_;
  destroyedFlag_ = &destroyed;
  while (!queue_.empty()) {
    auto first = queue_.begin();
    // Only telegrams due strictly before now go out; one due exactly now waits for the next call.
    if (first->telegram.dispatchTime >= now) break;
    // Copied before Remove frees the node.
    Telegram telegram = first->telegram;
    Remove(first);
    Object* receiver = Object::Find(telegram.receiver);
    if (!receiver) continue;
    receiver->HandleMessage(telegram);
    // A handler may close the screen that owns this dispatcher.
    if (destroyed) {
      // Members must not be touched after destruction, so the outer call is told and this one
      // returns at once.
      if (outerFlag) *outerFlag = true;
      return;
    }
  }
  destroyedFlag_ = outerFlag;
}

bool MessageDispatcher::DiscardQueued(int message) {
  // Walks in due order, so the earliest match is removed.
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->telegram.message == message) {
      Remove(it);
      return true;
    }
  }
  return false;
}

void MessageDispatcher::Clear() {
  queue_.clear();
  byKey_.clear();
}

}  // namespace KIV::Core
