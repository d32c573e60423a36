// The stack-based state machine: transitions, their reasons, the stack, shared instances, and
// transitions requested from inside the states' own calls.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "kiv/core/agents/StateRegistry.h"
#include "tests/kiv/core/agents/AgentFixtures.h"

using namespace KIV::Core;
using AgentTest::Agent;
using AgentTest::LoggingState;
using Log = std::vector<std::string>;

namespace {

// Each call builds a new, separate state, unlike the registry's one-per-class instances used in
// the tests further down.
std::shared_ptr<LoggingState> Make(const char* label) { return std::make_shared<LoggingState>(label); }

// Declared with KIV_OBJECT_TYPE, which gives the class the type name and class chain that the
// registry test checks: GetTypeName answers "WalkingState" and Is<State> holds.
class WalkingState : public LoggingState {
  KIV_OBJECT_TYPE(WalkingState, LoggingState)
 public:
  WalkingState() : LoggingState("walking") {}
};
class WaitingState : public LoggingState {
  KIV_OBJECT_TYPE(WaitingState, LoggingState)
 public:
  WaitingState() : LoggingState("waiting") {}
};

// Sets a flag when destroyed, to see when the machine lets a fresh state go.
class MortalState : public LoggingState {
 public:
  MortalState(const char* label, bool* destroyed) : LoggingState(label), destroyed_(destroyed) {}
  // The flag pointer must outlive the state; the change-from-Execute test reads it only after
  // Update has returned.
  ~MortalState() override { *destroyed_ = true; }

 private:
  bool* destroyed_;
};

}  // namespace

// Each log entry is label.event:reason, and these expected logs show 2 after a change, 1 after a
// push and 3 after a pop or a clear. Trace: change to a, change to b (a exits with 2), push c (b
// pauses), pop c (b resumes), push a (b pauses again), then the clear exits a and then b, top
// first.
TEST(StateMachine, ChangePushPopAndClearCallTheStatesWithTheirReasons) {
  Agent agent;
  auto a = Make("a"), b = Make("b"), c = Make("c");
  agent.machine.ChangeState(a);
  agent.machine.ChangeState(b);
  agent.machine.PushState(c);
  EXPECT_EQ(agent.machine.Depth(), 2u);
  EXPECT_EQ(agent.machine.GetCurrentState(), c);
  EXPECT_EQ(agent.machine.GetPreviousState(), b);
  agent.machine.PopState();
  agent.machine.PushState(a);
  agent.machine.ClearStates();
  EXPECT_EQ(agent.log, (Log{"a.enter:2", "a.exit:2", "b.enter:2", "b.pause:2", "c.enter:1", "c.exit:3", "b.resume:2",
                            "b.pause:2", "a.enter:1", "a.exit:3", "b.exit:3"}))
      << "the resumed state keeps the reason it was entered with";
  EXPECT_EQ(agent.machine.GetCurrentState(), nullptr);
  EXPECT_EQ(agent.machine.Depth(), 0u);
}

// Popping the last state empties the machine. After that, Update, a second PopState and
// HandleMessage must all do nothing: HandleMessage answers false and nothing is logged.
TEST(StateMachine, PoppingTheOnlyStateLeavesNoCurrentState) {
  Agent agent;
  auto a = Make("a");
  agent.machine.PushState(a);
  EXPECT_EQ(agent.machine.GetPreviousState(), nullptr);
  agent.machine.PopState();
  EXPECT_EQ(a->GetTransitionReason(), State::kReasonPopped);
  EXPECT_EQ(agent.machine.GetCurrentState(), nullptr);
  agent.log.clear();
  agent.machine.Update();
  agent.machine.PopState();
  EXPECT_FALSE(agent.machine.HandleMessage(Telegram(0, agent.GetId(), 1)));
  EXPECT_TRUE(agent.log.empty());
}

// A null state is refused by both ChangeState and PushState, so a is neither exited nor paused and
// the log holds only its entry.
TEST(StateMachine, NoStateIsIgnored) {
  Agent agent;
  auto a = Make("a");
  agent.machine.ChangeState(a);
  agent.machine.ChangeState(nullptr);
  agent.machine.PushState(nullptr);
  EXPECT_EQ(agent.machine.GetCurrentState(), a);
  EXPECT_EQ(agent.log, (Log{"a.enter:2"}));
}

// Only the top state b runs; a, paused below it, logs nothing. The third Telegram argument shows
// up in the log as telegram7. HandleMessage answers with b's handles flag, but the message is
// logged either way.
TEST(StateMachine, UpdateAndTelegramsGoToTheCurrentState) {
  Agent agent;
  auto a = Make("a"), b = Make("b");
  agent.machine.ChangeState(a);
  agent.machine.PushState(b);
  agent.log.clear();
  agent.machine.Update();
  b->handles = false;
  EXPECT_FALSE(agent.machine.HandleMessage(Telegram(0, agent.GetId(), 7)));
  b->handles = true;
  EXPECT_TRUE(agent.machine.HandleMessage(Telegram(0, agent.GetId(), 8)));
  EXPECT_EQ(agent.log, (Log{"b.execute:1", "b.telegram7:1", "b.telegram8:1"}));
}

// The registry lives for the whole process, so the instances created here stay there for later
// tests until StateRegistry::Clear is called.
TEST(StateMachine, SharedInstancesAreOnePerClassAndIdentifyTheState) {
  auto walking = StateRegistry::Shared<WalkingState>();
  EXPECT_EQ(StateRegistry::Shared<WalkingState>(), walking);
  EXPECT_STREQ(walking->GetTypeName(), "WalkingState");
  EXPECT_TRUE(walking->Is<State>());

  Agent first, second;
  first.machine.ChangeState(walking);
  second.machine.ChangeState(StateRegistry::Shared<WalkingState>());
  // IsInState<T> holds only when the current state is the registry's shared T; the Fresh case
  // below shows that another instance of the same class does not count.
  EXPECT_TRUE(first.machine.IsInState<WalkingState>());
  EXPECT_TRUE(second.machine.IsInState<WalkingState>());
  EXPECT_FALSE(first.machine.IsInState<WaitingState>());
  EXPECT_EQ(StateRegistry::Peek<WaitingState>(), nullptr) << "asking does not create";

  // A fresh instance of the class is not the shared one.
  first.machine.ChangeState(StateRegistry::Fresh<WalkingState>());
  EXPECT_FALSE(first.machine.IsInState<WalkingState>());
  first.machine.ChangeState(StateRegistry::Shared<WaitingState>());
  EXPECT_TRUE(first.machine.IsInState<WaitingState>());
}

// The registry drops its references, but the machine's own reference keeps the state running.
// IsInState then fails because the registry no longer holds that instance for the class.
TEST(StateMachine, ClearingTheRegistryKeepsStatesThatMachinesStillHold) {
  Agent agent;
  agent.machine.ChangeState(StateRegistry::Shared<WalkingState>());
  StateRegistry::Clear();
  EXPECT_EQ(StateRegistry::Size(), 0u);
  ASSERT_NE(agent.machine.GetCurrentState(), nullptr);
  agent.machine.Update();
  EXPECT_EQ(agent.log.back(), "walking.execute:2");
  EXPECT_FALSE(agent.machine.IsInState<WalkingState>()) << "no longer the registry's instance";
}

TEST(StateMachine, FinishPopsTheMachineThatEnteredTheState) {
  auto a = Make("a"), b = Make("b");
  {
    Agent agent;
    agent.machine.ChangeState(a);
    agent.machine.PushState(b);
    // Finish pops b off the machine that entered it, leaving a on top. b still names that machine
    // after being popped, for as long as the machine exists.
    b->Finish();
    EXPECT_EQ(agent.machine.GetCurrentState(), a);
    EXPECT_EQ(b->GetMachine(), &agent.machine);
  }
  // The machine is gone: the state must not reach it.
  EXPECT_EQ(b->GetMachine(), nullptr);
  b->Finish();
}

// --- transitions requested from inside the states' own calls ---

TEST(StateMachine, ChangeFromInsideExecuteTakesEffectAtOnceAndKeepsTheRunningStateAlive) {
  // The only reference to running outside the machine ends with the inner block. Once the machine
  // replaces it, only the running Execute call still needs it. The log shows its exit and next's
  // entry happening inside Execute, before "after change".
  Agent agent;
  bool destroyed = false;
  auto next = Make("next");
  {
    auto running = std::make_shared<MortalState>("running", &destroyed);
    running->onExecute = [&](Agent& self) {
      self.machine.ChangeState(next);
      EXPECT_EQ(self.machine.GetCurrentState(), next) << "no deferred transition";
      EXPECT_FALSE(destroyed) << "the running state is still alive";
      self.log.push_back("after change");
    };
    agent.machine.ChangeState(running);
  }
  agent.machine.Update();
  EXPECT_TRUE(destroyed) << "released once its Execute returned";
  EXPECT_EQ(agent.log, (Log{"running.enter:2", "running.execute:2", "running.exit:2", "next.enter:2", "after change"}));
}

// a's Enter changes to b before ChangeState(a) returns. The telegram makes b push c, and c's Enter
// pops c again, so b is paused and resumed within the one HandleMessage call and the depth is back
// to 1.
TEST(StateMachine, TransitionsFromEnterAndOnTelegramNestInsideTheRunningCall) {
  Agent agent;
  auto a = Make("a"), b = Make("b"), c = Make("c");
  a->onEnter = [&](Agent& self) { self.machine.ChangeState(b); };
  b->onTelegram = [&](Agent& self) { self.machine.PushState(c); };
  c->onEnter = [&](Agent& self) { self.machine.PopState(); };
  agent.machine.ChangeState(a);
  EXPECT_EQ(agent.machine.GetCurrentState(), b);
  agent.machine.HandleMessage(Telegram(0, agent.GetId(), 4));
  EXPECT_EQ(agent.machine.GetCurrentState(), b);
  EXPECT_EQ(agent.machine.Depth(), 1u);
  EXPECT_EQ(agent.log, (Log{"a.enter:2", "a.exit:2", "b.enter:2", "b.telegram4:2", "b.pause:2", "c.enter:1", "c.exit:3",
                            "b.resume:2"}));
}

// Requests made while a state is being left: every state entered is left exactly once, nothing
// recurses, and the stack ends as deep as the outer transition intended.
TEST(StateMachine, TransitionsFromInsideExitLeaveEveryStateOnce) {
  // Each case leaves a with one outer transition, while a's Exit makes one nested request; depth
  // is how deep the stack must end.
  struct Case {
    const char* name;
    std::function<void(StateMachine&, std::shared_ptr<LoggingState>)> request;  // made from a's Exit
    std::function<void(StateMachine&, std::shared_ptr<LoggingState>)> outer;    // what leaves a
    size_t depth;
  };
  const Case cases[] = {
      {"change inside change", [](StateMachine& m, auto c) { m.ChangeState(c); },
       [](StateMachine& m, auto b) { m.ChangeState(b); }, 2},
      {"push inside change", [](StateMachine& m, auto c) { m.PushState(c); },
       [](StateMachine& m, auto b) { m.ChangeState(b); }, 2},
      {"pop inside pop", [](StateMachine& m, auto) { m.PopState(); }, [](StateMachine& m, auto) { m.PopState(); }, 1},
      {"change inside clear", [](StateMachine& m, auto c) { m.ChangeState(c); },
       [](StateMachine& m, auto) { m.ClearStates(); }, 0},
      {"change to itself inside change", [](StateMachine& m, auto) { m.ChangeState(m.GetCurrentState()); },
       [](StateMachine& m, auto b) { m.ChangeState(b); }, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Agent agent;
    auto base = Make("base"), a = Make("a"), b = Make("b"), c = Make("c");
    // The flag lets a's Exit make its request only once, so any later Exit of a, such as in the
    // final ClearStates, adds no further request.
    bool requested = false;
    a->onExit = [&](Agent& self) {
      if (requested) return;
      requested = true;
      test.request(self.machine, c);
    };
    // Before the outer call the stack is base under a, depth 2. The change cases replace a and end
    // at 2, the double pop leaves only base (1), and the clear empties the stack (0).
    agent.machine.ChangeState(base);
    agent.machine.PushState(a);
    test.outer(agent.machine, b);
    EXPECT_EQ(agent.machine.Depth(), test.depth);
    // The clear makes every state still on the stack log its exit, so a zero balance for each
    // label means each entry was matched by exactly one exit.
    agent.machine.ClearStates();
    std::map<std::string, int> balance;  // per state: entries minus exits
    for (const auto& line : agent.log) {
      // The label is the text before the first dot; pause and resume lines match neither .enter
      // nor .exit and so do not count.
      std::string label = line.substr(0, line.find('.'));
      if (line.find(".enter") != std::string::npos) ++balance[label];
      if (line.find(".exit") != std::string::npos) --balance[label];
    }
    for (const auto& [label, count] : balance)
      EXPECT_EQ(count, 0) << label << " in " << testing::PrintToString(agent.log);
  }
}

TEST(StateMachine, AStateCanBeLeftAndEnteredAgainFromItsOwnTelegram) {
  Agent agent;
  // The shared WalkingState asks for itself from its own telegram. It is exited and entered again
  // with reason 2, and the request is not skipped as a no-op.
  auto walking = StateRegistry::Shared<WalkingState>();
  walking->onTelegram = [&](Agent& self) { self.machine.ChangeState(StateRegistry::Shared<WalkingState>()); };
  agent.machine.ChangeState(walking);
  agent.machine.HandleMessage(Telegram(0, agent.GetId(), 1026));
  // The hook sits on the process-wide shared instance, so it is removed, and the registry emptied,
  // before the test ends.
  walking->onTelegram = nullptr;
  EXPECT_TRUE(agent.machine.IsInState<WalkingState>());
  EXPECT_EQ(agent.log, (Log{"walking.enter:2", "walking.telegram1026:2", "walking.exit:2", "walking.enter:2"}));
  agent.machine.ClearStates();
  StateRegistry::Clear();
}
