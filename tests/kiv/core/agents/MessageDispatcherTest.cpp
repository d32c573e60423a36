// Immediate and delayed telegrams: delivery order, the duplicate rule, the pausable clock, and
// receivers (or the dispatcher itself) going away while telegrams wait.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Task.h"
#include "kiv/core/agents/MessageDispatcher.h"
#include "tests/support/TestSupport.h"

using namespace KIV::Core;

namespace {

// Remembers every telegram it handled, with the clock time of the delivery.
class Receiver : public Object {
 public:
  // One handled telegram as the test records it; at is the clock time of delivery, or -1 when
  // there is no clock.
  struct Delivery {
    Object::Id sender;
    Object::Id receiver;
    int message;
    int at;
    bool operator==(const Delivery&) const = default;
  };

  Receiver(std::vector<Delivery>* deliveries, const Lanternkit::TClock* clock)
      : deliveries_(deliveries), clock_(clock) {}
  bool HandleMessage(const Telegram& t) override {
    deliveries_->push_back({t.sender, t.receiver, t.message, clock_ ? clock_->GetTime() : -1});
    if (onMessage) onMessage(t);
    // The handler's result; for an immediate Send it comes back as 1 or 0.
    return answer;
  }

  std::function<void(const Telegram&)> onMessage;
  bool answer = true;

 private:
  std::vector<Delivery>* deliveries_;
  const Lanternkit::TClock* clock_;
};

class Dispatching : public testing::Test {
 protected:
  // Engine time starts at 1000 and the clock starts at once, so clock 0 equals engine 1000, and
  // the dispatcher times telegrams by this clock.
  Dispatching() : time_(1000) { clock_.Start(); }

  std::unique_ptr<Receiver> NewReceiver() { return std::make_unique<Receiver>(&deliveries_, &clock_); }
  // Advances the engine (and so the running clock) and delivers what is due.
  void Frame(int ms) {
    time_.Advance(ms);
    dispatcher_.DeliverDue();
  }
  std::vector<int> Messages() const {
    std::vector<int> out;
    for (const auto& d : deliveries_) out.push_back(d.message);
    return out;
  }

  TestSupport::VirtualTime time_;
  Lanternkit::TClock clock_;
  // Declared after clock_, so it is constructed after the clock it points to.
  MessageDispatcher dispatcher_{&clock_};
  std::vector<Receiver::Delivery> deliveries_;
};

}  // namespace

// The delay is the time rounded half up, plus 1. Negative and NaN inputs give 1, and huge ones
// clamp to INT_MAX: 10.5 rounds to 11 and becomes 12.
TEST(TimerDelay, RoundsHalfUpAndAddsOneMillisecond) {
  const std::tuple<double, int> cases[] = {
      {0.0, 1}, {10.0, 11}, {10.4, 11}, {10.5, 12}, {999.99, 1001}, {-3.0, 1}, {NAN, 1}, {1e12, INT_MAX},
  };
  for (const auto& [ms, delay] : cases) EXPECT_EQ(TimerDelayMs(ms), delay) << "timer of " << ms << " ms";
}

TEST_F(Dispatching, ImmediateTelegramsAreHandledBeforeSendReturns) {
  auto receiver = NewReceiver();
  // Delay 0 delivers during Send itself, at clock time 0 because no time has passed.
  EXPECT_EQ(dispatcher_.Send(0, 7, receiver->GetId(), 1044), 1);
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0], (Receiver::Delivery{7, receiver->GetId(), 1044, 0}));
  receiver->answer = false;
  EXPECT_EQ(dispatcher_.Send(0, 7, receiver->GetId(), 1045), 0) << "the handler's answer";
  EXPECT_EQ(dispatcher_.QueuedCount(), 0u);
}

TEST_F(Dispatching, TelegramsToUnknownIdsAreDropped) {
  Object::Id gone;
  {
    auto receiver = NewReceiver();
    gone = receiver->GetId();
  }
  // The destroyed receiver's id resolves to nothing, so neither the immediate nor the delayed send
  // delivers or queues anything, and both return 0.
  EXPECT_EQ(dispatcher_.Send(0, 1, gone, 9), 0);
  EXPECT_EQ(dispatcher_.Send(100, 1, gone, 9), 0);
  EXPECT_EQ(dispatcher_.QueuedCount(), 0u);
  EXPECT_TRUE(deliveries_.empty());
}

TEST_F(Dispatching, DelayedTelegramsAreDueStrictlyAfterTheirTime) {
  auto receiver = NewReceiver();
  // Delay 50 is stored as dispatchTime 50 on the clock. At clock 50 nothing is delivered and at 51
  // it is, since the clock must be strictly past the due time.
  EXPECT_EQ(dispatcher_.Send(50, 1, receiver->GetId(), 3001), 1);
  ASSERT_NE(dispatcher_.PeekNext(), nullptr);
  EXPECT_EQ(dispatcher_.PeekNext()->dispatchTime, 50u);
  Frame(49);
  Frame(1);
  EXPECT_TRUE(deliveries_.empty()) << "due exactly now: next frame";
  Frame(1);
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].at, 51);
}

TEST_F(Dispatching, EqualTelegramsWithinTwentyFiveMillisecondsAreQueuedOnce) {
  struct Case {
    int offset;           // of the second telegram's due time from the first one's (100 ms)
    int sender, message;  // of the second telegram
    std::vector<int> expectedTimes;
  };
  // A second telegram with the same sender, receiver and message is dropped when its due time lies
  // less than 25 ms from the first one's, in either direction. At 25 ms or more, both are queued,
  // and a different sender or message always makes a new entry.
  const Case cases[] = {
      {10, 1, 5, {100}},      {30, 1, 5, {100, 130}}, {24, 1, 5, {100}},
      {25, 1, 5, {100, 125}}, {-25, 1, 5, {75, 100}}, {-24, 1, 5, {100}},
      {0, 1, 5, {100}},       {10, 2, 5, {100, 110}}, {10, 1, 6, {100, 110}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.offset);
    auto receiver = NewReceiver();
    deliveries_.clear();
    // The clock keeps running across cases, so times are measured from the start of each case.
    int start = clock_.GetTime();
    dispatcher_.Send(100, 1, receiver->GetId(), 5);
    dispatcher_.Send(100 + test.offset, test.sender, receiver->GetId(), test.message);
    for (int i = 0; i < 20; ++i) Frame(10);
    std::vector<int> times;
    for (const auto& d : deliveries_) times.push_back(d.at - start);
    // Delivered on the first frame after the due time.
    std::vector<int> expected;
    // Frames tick every 10 ms, so a telegram due at 100 arrives at 110 and one due at 125 arrives
    // at 130.
    for (int due : test.expectedTimes) expected.push_back((due / 10 + 1) * 10);
    EXPECT_EQ(times, expected);
  }
}

TEST_F(Dispatching, DuplicateSearchDoesNotDependOnInsertionOrder) {
  // 0 and 40 are not equal; 20 is equal to both and is dropped.
  auto receiver = NewReceiver();
  // The 21 ms telegram lies within 25 ms of both queued ones, so it is dropped whichever one the
  // search meets first.
  for (int delay : {1, 41, 21}) dispatcher_.Send(delay, 3, receiver->GetId(), 1011);
  EXPECT_EQ(dispatcher_.QueuedCount(), 2u);
  for (int i = 0; i < 10; ++i) Frame(10);
  ASSERT_EQ(deliveries_.size(), 2u);
  // Due at 1 and 41, they arrive on the frames at clock 10 and 50.
  EXPECT_EQ(deliveries_[0].at, 10);
  EXPECT_EQ(deliveries_[1].at, 50);
}

TEST_F(Dispatching, TelegramsDueTogetherGoBySenderThenReceiverThenMessage) {
  auto low = NewReceiver(), high = NewReceiver();
  Object::Id r1 = low->GetId(), r2 = high->GetId();
  // Sent in a scrambled order, all due at the same time.
  dispatcher_.Send(20, 9, r1, 2);
  dispatcher_.Send(20, 4, r2, 1);
  dispatcher_.Send(20, 4, r1, 8);
  dispatcher_.Send(20, 4, r1, 3);
  dispatcher_.Send(20, 0, r2, 9);
  dispatcher_.Send(19, 9, r2, 9);
  Frame(30);
  std::vector<std::tuple<Object::Id, Object::Id, int>> order;
  for (const auto& d : deliveries_) order.emplace_back(d.sender, d.receiver, d.message);
  // The earlier due time goes first (19 before 20). Among equal times, the order is sender, then
  // receiver id, then message; r1 belongs to the receiver created first.
  EXPECT_EQ(order, (std::vector<std::tuple<Object::Id, Object::Id, int>>{
                       {9, r2, 9}, {0, r2, 9}, {4, r1, 3}, {4, r1, 8}, {4, r2, 1}, {9, r1, 2}}));
}

TEST_F(Dispatching, APausedClockHoldsTelegramsBack) {
  auto receiver = NewReceiver();
  dispatcher_.Send(100, 1, receiver->GetId(), 3003);
  // The clock stops at 60 for the 500 ms frame; after Start, clock 100 is reached 40 ms later, and
  // delivery comes at 101.
  Frame(60);
  clock_.Pause();
  Frame(500);
  EXPECT_TRUE(deliveries_.empty());
  clock_.Start();
  Frame(40);
  EXPECT_TRUE(deliveries_.empty());
  Frame(1);
  ASSERT_EQ(deliveries_.size(), 1u);
  EXPECT_EQ(deliveries_[0].at, 101);
}

TEST_F(Dispatching, WithoutAClockTheEngineTimeIsUsed) {
  MessageDispatcher engineTimed;
  auto receiver = NewReceiver();
  engineTimed.Send(5, 1, receiver->GetId(), 12);
  // Without a clock, dispatchTime is engine time, 1000 + 5 = 1005, and 6 ms later it is past due.
  EXPECT_EQ(engineTimed.PeekNext()->dispatchTime, 1005u);
  time_.Advance(6);
  engineTimed.DeliverDue();
  EXPECT_EQ(deliveries_.size(), 1u);
}

TEST_F(Dispatching, NegativeDelaysCountAsOneMillisecond) {
  auto receiver = NewReceiver();
  // A negative delay is queued with dispatchTime 1, not sent at once, and it arrives once the
  // clock passes 1.
  EXPECT_EQ(dispatcher_.Send(-500, 1, receiver->GetId(), 4), 1);
  EXPECT_EQ(dispatcher_.PeekNext()->dispatchTime, 1u);
  Frame(2);
  EXPECT_EQ(deliveries_.size(), 1u);
}

TEST_F(Dispatching, TelegramsToReceiversDestroyedWhileQueuedAreDropped) {
  auto kept = NewReceiver();
  auto doomed = NewReceiver();
  auto killer = NewReceiver();
  dispatcher_.Send(10, 1, doomed->GetId(), 100);
  dispatcher_.Send(10, 1, kept->GetId(), 101);
  // A handler that destroys a receiver whose telegram is due in the same pass.
  dispatcher_.Send(5, 0, killer->GetId(), 102);
  killer->onMessage = [&](const Telegram&) { doomed.reset(); };
  // killer's 5 ms telegram goes first and destroys doomed. doomed's telegram, due in the same
  // pass, is dropped rather than delivered, while kept's still arrives.
  Frame(20);
  EXPECT_EQ(Messages(), (std::vector<int>{102, 101}));
  EXPECT_EQ(dispatcher_.QueuedCount(), 0u);
}

TEST_F(Dispatching, TelegramsSentWhileDeliveringWaitForALaterFrame) {
  auto receiver = NewReceiver();
  receiver->onMessage = [&](const Telegram& t) {
    // Each handler sends the next number 1 ms ahead. A telegram sent during DeliverDue waits for a
    // later pass, so each frame moves the chain 1, 2, 3 one step.
    if (t.message < 3) dispatcher_.Send(1, t.receiver, t.receiver, t.message + 1);
  };
  dispatcher_.Send(1, 0, receiver->GetId(), 1);
  Frame(100);
  EXPECT_EQ(Messages(), (std::vector<int>{1}));
  Frame(2);
  Frame(2);
  EXPECT_EQ(Messages(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Dispatching, AHandlerMayDestroyTheDispatcherItIsDeliveredBy) {
  auto screenDispatcher = std::make_unique<MessageDispatcher>(&clock_);
  auto receiver = NewReceiver();
  // The handler destroys the dispatcher inside its own DeliverDue; delivery stops there, so the
  // second telegram, though due in the same pass, never arrives.
  receiver->onMessage = [&](const Telegram&) { screenDispatcher.reset(); };
  screenDispatcher->Send(1, 0, receiver->GetId(), 2000);
  screenDispatcher->Send(1, 1, receiver->GetId(), 2001);
  time_.Advance(5);
  screenDispatcher->DeliverDue();
  EXPECT_EQ(screenDispatcher, nullptr);
  EXPECT_EQ(Messages(), (std::vector<int>{2000})) << "the rest are dropped with the dispatcher";
}

TEST_F(Dispatching, DiscardRemovesTheEarliestMatchingTelegramOnly) {
  auto receiver = NewReceiver();
  dispatcher_.Send(300, 1, receiver->GetId(), 1050);
  dispatcher_.Send(100, 2, receiver->GetId(), 1050);
  dispatcher_.Send(50, 3, receiver->GetId(), 1051);
  // Only the earliest-due telegram with message 1050, sender 2 at 100, is removed; the one at 300
  // stays, and 1052 matches nothing.
  EXPECT_TRUE(dispatcher_.DiscardQueued(1050));
  EXPECT_FALSE(dispatcher_.DiscardQueued(1052));
  // The discarded telegram no longer blocks an equal one.
  dispatcher_.Send(110, 2, receiver->GetId(), 1050);
  Frame(400);
  std::vector<std::tuple<Object::Id, int>> got;
  for (const auto& d : deliveries_) got.emplace_back(d.sender, d.message);
  // Delivered in due-time order: 50, then the resent 110, then 300.
  EXPECT_EQ(got, (std::vector<std::tuple<Object::Id, int>>{{3, 1051}, {2, 1050}, {1, 1050}}));
}

TEST_F(Dispatching, DestroyingTheDispatcherDropsWhatIsQueued) {
  auto receiver = NewReceiver();
  {
    MessageDispatcher shortLived(&clock_);
    shortLived.Send(1, 0, receiver->GetId(), 3012);
    // A delayed Send and a SendTimer both count as queued, and both vanish with the dispatcher, so
    // nothing arrives later.
    shortLived.SendTimer(0, receiver->GetId(), 3001);
    EXPECT_EQ(shortLived.QueuedCount(), 2u);
  }
  Frame(10);
  EXPECT_TRUE(deliveries_.empty());
}

TEST_F(Dispatching, PayloadsTravelAsValues) {
  auto receiver = NewReceiver();
  auto named = NewReceiver();
  std::vector<TelegramPayload> got;
  receiver->onMessage = [&got](const Telegram& t) { got.push_back(t.payload); };
  {
    int amount = 5;  // gone before the delayed telegram is due
    // The integer travels inside the payload, so it is still 5 after amount has gone out of scope.
    dispatcher_.Send(10, 0, receiver->GetId(), 1047, TelegramPayload::Integer(amount));
  }
  dispatcher_.Send(0, 0, receiver->GetId(), 1042, TelegramPayload::Number(2.5));
  dispatcher_.Send(0, 0, receiver->GetId(), 10, TelegramPayload::ObjectOf(named.get()));
  // The two immediate sends are handled before the delayed integer, giving the order number,
  // object, integer.
  Frame(20);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].AsNumber(), 2.5);
  EXPECT_EQ(got[1].AsObject<Receiver>(), named.get());
  EXPECT_EQ(got[1].AsInteger(-1), -1) << "an object id is not a number";
  EXPECT_EQ(got[2].AsInteger(), 5);
  named.reset();
  // The object payload resolves the object on each AsObject call, so it yields null once that
  // object is destroyed.
  EXPECT_EQ(got[1].AsObject<Receiver>(), nullptr) << "the named object is gone";
}
