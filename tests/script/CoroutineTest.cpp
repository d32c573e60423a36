// The script's coroutine: started by a chunk that returns a function, resumed by the task list until it
// returns, and calls made while it is suspended (GetClosure / DeferCall).
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"
#include "engine/core/Task.h"
#include "engine/script/LuaCoroutine.h"
#include "engine/script/Script.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

class CoroutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFileIndex::Instance().Clear();
    // Attaching puts the script on this task list, so each tasks.Run resumes a due coroutine once;
    // the VirtualTime member controls the clock that due times are measured on.
    script.AttachToTaskList(&tasks);
  }
  void TearDown() override { TFileIndex::Instance().Clear(); }
  void AddScriptFile(const std::string& name, const std::string& text) {
    TestSupport::WriteFileBytes(dir / name, text);
    TFileIndex::Instance().Insert(name, dir / name);
  }
  TestSupport::TempDir dir;
  TestSupport::VirtualTime time;
  TTaskList tasks;
  TScript script;
};

TEST_F(CoroutineTest, ReturnedFunctionRunsUntilItReturns) {
  AddScriptFile("scripts/co.lua",
                "count = 0\nreturn function()\n for i = 1, 3 do count = count + 1 coroutine.yield() end\n"
                " finished = true\nend\n");
  // The chunk sets count to 0, then its returned function starts at once. Its first pass makes
  // count 1 and yields, leaving the coroutine scheduled with interval 0.
  ASSERT_TRUE(script.DoLuaFile("scripts/co.lua"));
  EXPECT_EQ(script.GetGlobalNumber("count"), 1);
  EXPECT_TRUE(script.IsYielded());
  EXPECT_TRUE(script.IsScheduled());
  EXPECT_EQ(script.Interval(), 0);
  tasks.Run(0);
  EXPECT_EQ(script.GetGlobalNumber("count"), 2);
  tasks.Run(0);
  // These runs make count 3 and then let the loop end, setting finished; a run after that resumes
  // nothing, so count stays 3.
  tasks.Run(0);
  EXPECT_TRUE(script.GetGlobalBool("finished"));
  EXPECT_FALSE(script.IsYielded());
  EXPECT_FALSE(script.IsScheduled());
  EXPECT_EQ(tasks.Size(), 1u);  // unscheduled but still listed
  tasks.Run(0);
  EXPECT_EQ(script.GetGlobalNumber("count"), 3);
}

TEST_F(CoroutineTest, AFunctionThatNeverYieldsNeedsNoPasses) {
  TestSupport::LogCapture log;
  // The returned function finishes during DoLuaString, so it is never scheduled and a later run
  // has nothing to resume or log.
  script.DoLuaString("return function() done = true end");
  EXPECT_TRUE(script.GetGlobalBool("done"));
  EXPECT_FALSE(script.IsScheduled());
  tasks.Run(0);
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

TEST_F(CoroutineTest, FirstResumeErrorIsLoggedAndUnschedules) {
  TestSupport::LogCapture log;
  script.DoLuaString("return function() error('early') end");
  // An error on the first resume is logged with lowercase "error"; later resumes log "ERROR".
  EXPECT_TRUE(log.Contains("lua_resume error: ")) << log.Joined();
  EXPECT_TRUE(log.Contains("early"));
  EXPECT_FALSE(script.IsScheduled());
}

TEST_F(CoroutineTest, LaterResumeErrorIsLoggedAndUnschedules) {
  script.DoLuaString("return function() coroutine.yield() error('late') end");
  TestSupport::LogCapture log;
  tasks.Run(0);
  EXPECT_TRUE(log.Contains("lua_resume ERROR: ")) << log.Joined();
  EXPECT_TRUE(log.Contains("late"));
  EXPECT_FALSE(script.IsScheduled());
  EXPECT_FALSE(script.IsYielded());
}

TEST_F(CoroutineTest, ResumeHandsValuesToTheYield) {
  script.DoLuaString("return function() got = coroutine.yield() .. '!' end");
  lua_State* L = script.GetState();
  lua_pushstring(L, "message");
  // The string pushed before ResumeCoroutine(1) becomes the yield's result, and the stack is empty
  // afterwards.
  EXPECT_EQ(script.ResumeCoroutine(1), 0);
  EXPECT_EQ(script.GetGlobalString("got"), "message!");
  EXPECT_EQ(lua_gettop(L), 0);
  TestSupport::LogCapture log;
  EXPECT_NE(script.ResumeCoroutine(0), 0);  // finished
  EXPECT_TRUE(log.Contains("lua_resume ERROR: cannot resume dead coroutine"));
}

TEST_F(CoroutineTest, ScheduleChangesMadeByTheScriptStand) {
  // WaitFor sets the coroutine's own wait from its argument, then yields.
  script.RegisterFunction("WaitFor", +[](lua_State* L) -> int {
    TScript* self = TScript::FromState(L);
    self->Schedule(static_cast<int>(lua_tonumber(L, 1)), false);
    return lua_yield(L, 0);
  });
  script.DoLuaString("return function() WaitFor(100) stage = 1 WaitFor(50) stage = 2 end");
  EXPECT_EQ(script.Interval(), 0);
  // At time zero the 100 waited for has not passed; each advance by the awaited amount lets the
  // next run resume one step.
  tasks.Run(0);
  EXPECT_EQ(script.GetGlobalNumber("stage"), 0);  // not due yet
  time.Advance(100);
  tasks.Run(0);
  EXPECT_EQ(script.GetGlobalNumber("stage"), 1);
  time.Advance(50);
  tasks.Run(0);
  EXPECT_EQ(script.GetGlobalNumber("stage"), 2);
  EXPECT_FALSE(script.IsScheduled());
}

TEST_F(CoroutineTest, CallWhileSuspendedGoesThroughGetClosure) {
  script.DoLuaString("function Record(...) recorded = table.concat(arg, ',') end");
  script.DoLuaString("return function() coroutine.yield() end");
  ASSERT_TRUE(script.IsYielded());
  lua_State* L = script.GetState();
  lua_getglobal(L, "Record");
  // Calling Record while the coroutine is suspended goes through GetClosure. Of the seven numbers
  // only the first six reach Record, and the stack is left empty.
  for (int i = 1; i <= 7; ++i) lua_pushnumber(L, i);
  EXPECT_EQ(script.RunFunction(7, 0), 0);
  EXPECT_EQ(script.GetGlobalString("recorded"), "1,2,3,4,5,6");  // at most six arguments are kept
  EXPECT_EQ(ScriptTest::Eval(script, "type(GetClosure)"), "function");
  EXPECT_EQ(lua_gettop(L), 0);
}

class DeferringScript : public TScript {
 public:
  // Captures the function waiting on the stack as a TLuaFunction instead of running it; returning
  // true tells the script the call was taken over.
  bool DeferCall() override {
    deferred.reset(new TLuaFunction(GetState()));
    return true;
  }
  std::unique_ptr<TLuaFunction> deferred;
};

TEST(CoroutineDeferTest, AnOverrideTakesTheCallOver) {
  TTaskList tasks;
  DeferringScript script;
  script.AttachToTaskList(&tasks);
  script.DoLuaString("function Mark(v) marked = v end");
  script.DoLuaString("return function() coroutine.yield() end");
  lua_State* L = script.GetState();
  lua_getglobal(L, "Mark");
  lua_pushstring(L, "later");
  // While suspended, RunFunction hands the call to DeferCall: Mark does not run, yet the one
  // result asked for is left as nil.
  EXPECT_EQ(script.RunFunction(1, 1), 0);
  EXPECT_EQ(lua_gettop(L), 1);  // the result asked for is there (nil)
  lua_pop(L, 1);
  EXPECT_EQ(script.GetGlobalString("marked"), "");
  ASSERT_NE(script.deferred, nullptr);
  EXPECT_EQ(script.ResumeCoroutine(0), 0);  // the coroutine ends; calls are direct again
  EXPECT_FALSE(script.IsYielded());
  std::unique_ptr<TLuaFunction> deferred = std::move(script.deferred);
  deferred->Call();
  EXPECT_EQ(script.GetGlobalString("marked"), "later");
}

TEST(CoroutineContextTest, ScriptsJoinTheEngineTaskList) {
  auto* context = new TEngineContext;
  {
    // A script made while a context exists joins the context's task list.
    TScript script;
    EXPECT_EQ(context->Tasks().Size(), 1u);
  }
  context->Tasks().Run(0);  // the link of the deleted script removes itself
  EXPECT_EQ(context->Tasks().Size(), 0u);
  auto* survivor = new TScript;
  delete context;  // the list goes first: the script must not be touched twice
  delete survivor;
}

TEST(CoroutineDeferTest, FunctionsAreHandedOverOnlyWhileSuspended) {
  DeferringScript script;
  script.DoLuaString("function Mark() end");
  std::unique_ptr<TLuaFunction> mark(script.GetGlobalFunction("Mark"));
  // DeferFunction hands a function over only while the coroutine is suspended and only if it
  // belongs to this interpreter. Once accepted, the stack is left empty.
  EXPECT_FALSE(script.DeferFunction(*mark)) << "not suspended";
  script.DoLuaString("return function() coroutine.yield() end");
  TScript other;
  other.DoLuaString("function Mark() end");
  std::unique_ptr<TLuaFunction> foreign(other.GetGlobalFunction("Mark"));
  EXPECT_FALSE(script.DeferFunction(*foreign)) << "a function of another interpreter";
  EXPECT_EQ(script.deferred, nullptr);
  EXPECT_TRUE(script.DeferFunction(*mark));
  EXPECT_NE(script.deferred, nullptr);
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
  script.deferred.reset();
  foreign.reset();
}

// Coroutines held by native code: each keeps its own place, values go in through the yield.
TEST(CoroutineHandleTest, CoroutinesOfOneFunctionRunApart) {
  TScript script;
  script.DoLuaString("function Count(tag) local total = 0 while true do total = total + coroutine.yield() "
                     "_G['total' .. tag] = total end end");
  script.DoLuaString("function A() Count('A') end function B() Count('B') end");
  std::unique_ptr<TLuaFunction> a(script.GetGlobalFunction("A")), b(script.GetGlobalFunction("B"));
  // Constructing a TLuaCoroutine runs the function up to its first yield. Resume(v) makes v the
  // yield's result, so A's total is 5 + 5 = 10 while B's, kept apart, is 1.
  TLuaCoroutine first(*a), second(*b);
  EXPECT_TRUE(first.IsSuspended());
  EXPECT_TRUE(first.Resume(5));
  EXPECT_TRUE(second.Resume(1));
  EXPECT_TRUE(first.Resume(5));
  EXPECT_EQ(script.GetGlobalNumber("totalA"), 10);
  EXPECT_EQ(script.GetGlobalNumber("totalB"), 1);
  EXPECT_EQ(lua_gettop(script.GetState()), 0);
}

TEST(CoroutineHandleTest, EndsAndErrorsAreReported) {
  TScript script;
  script.DoLuaString("function Once() coroutine.yield() end function Bad() error('at once') end "
                     "function Later() coroutine.yield() error('later') end");
  TestSupport::LogCapture log;
  TLuaCoroutine once(*std::unique_ptr<TLuaFunction>(script.GetGlobalFunction("Once")));
  // Once's first resume returns from the function, so that Resume succeeds and the coroutine is no
  // longer suspended.
  EXPECT_TRUE(once.Resume());
  EXPECT_FALSE(once.IsSuspended()) << "the function returned";
  EXPECT_FALSE(once.Resume()) << "a finished coroutine does not resume";
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();
  // Bad errors during construction, logged as "error"; Later errors on its first Resume, logged as
  // "ERROR".
  TLuaCoroutine bad(*std::unique_ptr<TLuaFunction>(script.GetGlobalFunction("Bad")));
  EXPECT_FALSE(bad.IsSuspended());
  EXPECT_EQ(log.Count("lua_resume error: "), 1u) << log.Joined();
  TLuaCoroutine later(*std::unique_ptr<TLuaFunction>(script.GetGlobalFunction("Later")));
  EXPECT_FALSE(later.Resume());
  EXPECT_EQ(log.Count("lua_resume ERROR: "), 1u) << log.Joined();
  EXPECT_FALSE(later.IsSuspended());
}

}  // namespace
