// A message between simulation objects, addressed by object id. Immediate telegrams are handled
// before the send returns; delayed ones wait in a MessageDispatcher until their dispatch time.
#pragma once

#include <cstdint>

#include "kiv/core/agents/TelegramPayload.h"
#include "kiv/core/base/Object.h"

namespace KIV::Core {

class Telegram {
 public:
  // Two queued telegrams for the same sender, receiver and message whose times differ by less than
  // this are the same telegram: the later one is dropped.
  static constexpr uint32_t kDuplicateWindowMs = 25;

  Telegram() = default;
  Telegram(Object::Id senderId, Object::Id receiverId, int messageId, uint32_t time = 0,
           TelegramPayload data = {})
      : sender(senderId), receiver(receiverId), message(messageId), dispatchTime(time), payload(data) {}

  // Same sender, receiver and message, due within the duplicate window of each other.
  bool IsDuplicateOf(const Telegram& other) const {
    if (sender != other.sender || receiver != other.receiver || message != other.message) return false;
    uint32_t gap =
        dispatchTime > other.dispatchTime ? dispatchTime - other.dispatchTime : other.dispatchTime - dispatchTime;
    return gap < kDuplicateWindowMs;
  }

  // The queue's order: earlier time first, then sender, receiver and message ids.
  static bool DueBefore(const Telegram& a, const Telegram& b) {
    if (a.dispatchTime != b.dispatchTime) return a.dispatchTime < b.dispatchTime;
    if (a.sender != b.sender) return a.sender < b.sender;
    if (a.receiver != b.receiver) return a.receiver < b.receiver;
    return a.message < b.message;
  }

  Object::Id sender = 0;  // 0: nobody in particular (a script)
  Object::Id receiver = 0;
  int message = 0;            // a message identifier (the framework's and the game's own lists)
  uint32_t dispatchTime = 0;  // 0 for immediate telegrams; else the clock time it becomes due
  TelegramPayload payload;    // a value: a number or an object id, or nothing
};

}  // namespace KIV::Core
