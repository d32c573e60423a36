// Telegrams between objects of one screen: immediate ones are handled before Send returns; delayed
// ones wait in a queue on the screen's pausable clock and are handed out by DeliverDue once a frame.
// Receivers are looked up by id when a telegram is sent and again when it becomes due, so a telegram
// to an object that has gone away is dropped.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <set>

#include "kiv/core/agents/Telegram.h"
#include "kiv/core/agents/TelegramPayload.h"

namespace Lanternkit {
class TClock;
}

namespace KIV::Core {

// The delay of a timer of `ms` milliseconds: round(ms) + 1, with round(x) the integer part of x + 0.5,
// so that a timer never fires in the frame that set it. Never below 1.
int TimerDelayMs(double ms);

class MessageDispatcher {
 public:
  // Without a clock, time is the engine's millisecond clock.
  explicit MessageDispatcher(Lanternkit::TClock* clock = nullptr) : clock_(clock) {}
  ~MessageDispatcher();  // queued telegrams are dropped undelivered
  MessageDispatcher(const MessageDispatcher&) = delete;
  MessageDispatcher& operator=(const MessageDispatcher&) = delete;

  void SetClock(Lanternkit::TClock* clock) { clock_ = clock; }
  Lanternkit::TClock* GetClock() const { return clock_; }
  // The dispatcher's current time in ms.
  uint32_t Now() const;

  // Delay 0: the receiver handles the telegram now and the result is its answer (0 or 1). Otherwise
  // it is queued (a negative delay counts as 1 ms) unless an equal telegram is already queued, and
  // the result is 1. A receiver that does not exist gives 0.
  int Send(int delayMs, Object::Id sender, Object::Id receiver, int message, TelegramPayload payload = {});
  // A timer: a telegram to oneself after TimerDelayMs(ms).
  int SendTimer(double ms, Object::Id self, int message) { return Send(TimerDelayMs(ms), self, self, message); }

  // Delivers every queued telegram due strictly before the time read on entry.
  void DeliverDue();
  // Removes the earliest queued telegram with this message; false when there was none.
  bool DiscardQueued(int message);
  void Clear();

  size_t QueuedCount() const { return queue_.size(); }
  // The earliest queued telegram, or null.
  const Telegram* PeekNext() const { return queue_.empty() ? nullptr : &queue_.begin()->telegram; }

 private:
  struct Queued {
    Telegram telegram;
    uint64_t sequence;  // insertion order: the last tie-break
  };
  struct DueOrder {
    bool operator()(const Queued& a, const Queued& b) const;
  };
  // The same entries by sender, receiver, message and time, for the duplicate search.
  struct DuplicateOrder {
    bool operator()(const Queued& a, const Queued& b) const;
  };

  using Queue = std::pmr::set<Queued, DueOrder>;
  bool HasDuplicate(const Telegram& telegram) const;
  void Remove(Queue::iterator it);

  Lanternkit::TClock* clock_;
  // Set nodes are recycled through the pool: a warm dispatcher does not allocate per telegram.
  std::pmr::unsynchronized_pool_resource pool_;
  Queue queue_{&pool_};
  std::pmr::set<Queued, DuplicateOrder> byKey_{&pool_};
  uint64_t nextSequence_ = 0;
  bool* destroyedFlag_ = nullptr;  // set while DeliverDue runs, to notice a handler destroying us
};

}  // namespace KIV::Core
