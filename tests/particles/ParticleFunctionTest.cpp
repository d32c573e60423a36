// Every compiled particle function against hand-computed values: argument checks, sizes, the memory
// functions' bounds, the cycles' counters and the random functions' ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/particles/ParticleFactories.h"
#include "engine/particles/ParticleFunctions.h"
#include "engine/particles/ParticleRandom.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;

namespace {

using Values = std::vector<float>;

// Looks the name up among the function factories first, then among the operators, and returns
// nullptr when neither knows it. This lets both "fLess" and "lt" be made.
std::unique_ptr<TParticleFunction> Make(const std::string& name) {
  if (auto f = ParticleFunctionFactories().find(name); f != ParticleFunctionFactories().end()) return f->second();
  if (auto o = ParticleOperatorFactories().find(name); o != ParticleOperatorFactories().end()) return o->second();
  return nullptr;
}

// Outcome holds Evaluate's return value, the value left on top of the stack, the context's alive
// flag after the call, and the number of values left on the stack.
struct Outcome {
  bool ok = false;
  Values result;
  bool alive = true;
  int stackCount = 0;
};

// A particle of ten floats 0, 1, ..., 9.
struct Particle {
  float floats[10];
  // Float i holds i, so a read shows which float it reached. For example, index with base 2 and
  // element 2 answers 3, because elements count from 1.
  Particle() { std::iota(std::begin(floats), std::end(floats), 0.0f); }
};

// Pushes the arguments, marks them as one call with BeginCall, runs the function on a stride-10
// context, then closes the call with EndCall. After EndCall the arguments are gone and only a
// pushed result remains.
Outcome Evaluate(TParticleFunction& function, const std::vector<Values>& args, Particle& particle,
                 float elapsedMs = 0, TParticleFailure* failure = nullptr) {
  auto stack = std::make_unique<TParticleStack>();
  stack->Clear();
  for (const Values& arg : args) stack->Push(arg.data(), static_cast<int>(arg.size()));
  TParticleContext context;
  context.particle = particle.floats;
  context.stride = 10;
  context.elapsedMs = elapsedMs;
  context.failure = failure;
  Outcome out;
  EXPECT_TRUE(stack->BeginCall(static_cast<int>(args.size())));
  out.ok = function.Evaluate(context, *stack);
  stack->EndCall();
  out.alive = context.alive;
  out.stackCount = stack->Count();
  // Functions without a result, such as assign and fDebug, leave the stack empty, so there is no
  // top value to copy.
  if (stack->Count() > 0) {
    TParticleArg top = stack->Top();
    out.result.assign(top.data, top.data + top.size);
  }
  return out;
}

// A table row: the factory name, the argument values, whether Evaluate must succeed, the value it
// must push, the elapsed time, and particle floats that must hold given values afterwards.
struct Case {
  const char* name;
  std::vector<Values> args;
  bool ok;
  Values expected;          // what the function pushes (empty: nothing)
  float elapsedMs = 0;
  std::vector<std::pair<int, float>> particleAfter = {};  // floats the function must have written
};

const float kInf = INFINITY;

// Worked rows: add {1,2} and {5} gives {6,2}, because the short operand is padded with 0. mul {2}
// and {3,100} gives {6}, keeping the first operand's size. fTimeScale {2,4} at 500 ms halves both
// values; with 5000-style values at 12 ms it keeps only four components. vindex 3.9 truncates to
// element 3, which is 9. fFade at 1500 is 1 + 0.5 × (3 − 1) = 2. assign {5,6,7,8} at base 8 writes
// only floats 8 and 9.
const Case kCases[] = {
    // Arithmetic over the first operand's size; a shorter second operand reads as zero-padded.
    {"add", {{1, 2}, {10, 20}}, true, {11, 22}},
    {"add", {{1, 2}, {5}}, true, {6, 2}},
    {"add", {{1}}, false, {}},
    {"sub", {{5, 5}, {1, 2}}, true, {4, 3}},
    {"mul", {{1, 2, 3}, {2}}, true, {2, 4, 6}},
    {"mul", {{2}, {3, 100}}, true, {6}},
    {"div", {{4, 8}, {2}}, true, {2, 4}},
    {"div", {{1}, {0}}, true, {kInf}},
    {"unm", {{1, -2}}, true, {-1, 2}},
    {"unm", {{1, -2}, {1, -2}}, true, {-1, 2}},  // Lua passes unary minus its operand twice
    {"unm", {}, false, {}},
    // Comparisons of two scalars.
    {"lt", {{1}, {2}}, true, {1}},
    {"lt", {{2}, {1}}, true, {0}},
    {"lt", {{2}, {2}}, true, {0}},
    {"le", {{2}, {2}}, true, {1}},
    {"lt", {{1, 1}, {2}}, false, {}},
    {"fLess", {{3}, {4}}, true, {1}},
    {"fLessEqual", {{5}, {4}}, true, {0}},
    // Time.
    {"fTimeScale", {{2, 4}}, true, {1, 2}, 500},
    {"fTimeScale", {{1000, 2000, 3000, 4000, 5000}}, true, {12, 24, 36, 48}, 12},
    {"fTimeScale", {{1}, {1}}, false, {}, 12},
    {"fAge", {}, true, {12}, 12},
    {"fAge", {}, true, {0}, 0},
    {"fExpire", {{0}}, true, {0}},
    {"fExpire", {{1, 1}}, false, {}},
    // Vectors.
    {"fVec", {{1}, {2}, {3}}, true, {1, 2, 3}},
    {"fVec", {{1}, {2, 3}}, false, {}},
    {"fVec", {}, false, {}},
    {"fVec", {{1}, {2}, {3}, {4}, {5}}, false, {}},
    {"vindex", {{7, 8, 9}, {2}}, true, {8}},
    {"vindex", {{7, 8, 9}, {3.9f}}, true, {9}},
    {"vindex", {{7, 8, 9}, {4}}, false, {}},
    {"vindex", {{7, 8, 9}, {0}}, false, {}},
    {"fAlpha", {{0.1f, 0.2f, 0.3f, 0.9f}, {0.5f}}, true, {0.1f, 0.2f, 0.3f, 0.5f}},
    {"fAlpha", {{0.1f, 0.2f}, {0.5f}}, false, {}},
    {"fDistance", {{0, 0}, {3, 4}}, true, {5}},
    {"fDistance", {{1, 1, 1}, {1, 1, 1}}, true, {0}},
    {"f2dRotation", {{0}}, true, {1, 0}},
    {"f2dRotation", {{1, 2}}, false, {}},
    // Particle memory (the particle holds 0..9, stride 10).
    {"index", {{2}, {2}}, true, {3}},
    {"index", {{0}, {10}}, true, {9}},
    {"index", {{0}, {11}}, false, {}},
    {"index", {{5}, {0}}, true, {4}},
    {"index", {{0}, {0}}, false, {}},
    {"newindex", {{4}, {1}, {7.5f}}, true, {7.5f}, 0, {{4, 7.5f}}},
    {"newindex", {{9}, {2}, {1}}, false, {}, 0, {{9, 9}}},
    {"newindex", {{-1}, {1}, {1}}, false, {}},
    {"assign", {{3, 4}, {0}, {2}}, true, {}, 0, {{0, 3}, {1, 4}, {2, 2}}},
    {"assign", {{1, 2, 3, 4}, {0}, {2}}, true, {}, 0, {{0, 1}, {1, 2}, {2, 2}, {3, 3}}},
    {"assign", {{5, 6, 7, 8}, {8}, {4}}, true, {}, 0, {{8, 5}, {9, 6}}},
    {"assign", {{1}, {-1}, {1}}, false, {}},
    {"assign", {{1}, {10}, {1}}, false, {}},
    {"assign", {{1}, {0}}, false, {}, 0, {{0, 0}}},
    // Fades: 0 -> 1 over 1000 units, then -> 3 over the next 1000.
    {"fFade", {{500}, {0}, {1000}, {1}}, true, {0.5f}},
    {"fFade", {{1000}, {0}, {1000}, {1}}, true, {1}},
    {"fFade", {{5000}, {0}, {1000}, {1}}, true, {1}},
    {"fFade", {{-5}, {0}, {1000}, {1}}, true, {0}},
    {"fFade", {{1500}, {0}, {1000}, {1}, {1000}, {3}}, true, {2}},
    {"fFade", {{250}, {0, 0}, {1000}, {4, 8}}, true, {1, 2}},
    {"fFade", {{250}, {6}}, true, {6}},
    {"fFade", {{250}, {6}, {1000}}, true, {6}},
    {"fFade", {{0}, {0}, {0}, {5}}, true, {5}},  // an empty span jumps
    {"fFade", {{0}}, false, {}},
    // Picks from one value.
    {"fPick", {{4, 5}}, true, {4, 5}},
    {"fPick", {}, false, {}},
    {"f2dRadius", {{2}, {5}}, false, {}},
    {"f2dRadius", {}, false, {}},
    {"fRange", {{0, 0}, {1}}, false, {}},
};

class ParticleFunctionCase : public testing::TestWithParam<Case> {};

// On success, a function with a result leaves exactly one value; on failure it leaves none.
// particleAfter is checked either way: the failed newindex at base 9, element 2, leaves float 9 at
// 9.
TEST_P(ParticleFunctionCase, PushesTheHandComputedValue) {
  const Case& c = GetParam();
  std::unique_ptr<TParticleFunction> function = Make(c.name);
  ASSERT_TRUE(function) << c.name;
  Particle particle;
  Outcome out = Evaluate(*function, c.args, particle, c.elapsedMs);
  EXPECT_EQ(out.ok, c.ok) << c.name;
  if (c.ok) {
    ASSERT_EQ(out.result.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(out.result[i], c.expected[i]) << c.name << " [" << i << "]";
    EXPECT_EQ(out.stackCount, c.expected.empty() ? 0 : 1) << c.name << ": the arguments are replaced by the result";
  } else {
    EXPECT_EQ(out.stackCount, 0) << c.name << ": a failed function pushes nothing";
  }
  for (auto [index, value] : c.particleAfter) EXPECT_FLOAT_EQ(particle.floats[index], value) << c.name << " particle[" << index << "]";
}

// The same table through the block form, three lanes at once: each running lane must show what the
// particle-by-particle form gives; a failure stops the lanes (or the block goes on particle by
// particle, which the stream tests cover).
TEST_P(ParticleFunctionCase, BlockFormAgreesInEveryLane) {
  // Each argument is reserved once and its components are filled with the same value in all three
  // lanes, so every lane should match the single-particle row.
  const Case& c = GetParam();
  std::unique_ptr<TParticleFunction> function = Make(c.name);
  constexpr int kLanes = 3;
  Particle particles[kLanes];
  auto stack = std::make_unique<TParticleLaneStack>();
  stack->Clear();
  for (const Values& arg : c.args) {
    TLaneArg value = stack->Reserve(static_cast<int>(arg.size()));
    for (size_t i = 0; i < arg.size(); ++i)
      for (int k = 0; k < kLanes; ++k) value.Component(static_cast<int>(i))[k] = arg[i];
  }
  // Each lane points at its own particle copy, and every lane starts active and alive.
  TParticleLanes lanes;
  lanes.count = kLanes;
  lanes.stride = 10;
  lanes.elapsedMs = c.elapsedMs;
  for (int k = 0; k < kLanes; ++k) {
    lanes.particle[k] = particles[k].floats;
    lanes.active[k] = lanes.alive[k] = true;
  }
  ASSERT_TRUE(stack->BeginCall(static_cast<int>(c.args.size())));
  TLaneResult result = function->EvaluateLanes(lanes, *stack);
  // kDiverged means the function took no block step. AbortCall must then leave the arguments on
  // the stack, so evaluation can go on particle by particle.
  if (result == TLaneResult::kDiverged) {
    stack->AbortCall();
    EXPECT_EQ(stack->Count(), static_cast<int>(c.args.size())) << c.name << ": diverging leaves the arguments";
    return;
  }
  stack->EndCall();
  // For a row that must fail, the block form counts as stopped if it reports kStop or has
  // deactivated every lane.
  if (!c.ok) {
    bool stopped = result == TLaneResult::kStop || !lanes.AnyActive();
    EXPECT_TRUE(stopped) << c.name;
    return;
  }
  ASSERT_EQ(result, TLaneResult::kOk) << c.name;
  for (int k = 0; k < kLanes; ++k) {
    EXPECT_TRUE(lanes.active[k]) << c.name;
    if (!c.expected.empty()) {
      ASSERT_EQ(stack->Count(), 1) << c.name;
      TLaneArg value = stack->Value(0);
      ASSERT_EQ(value.size, static_cast<int>(c.expected.size())) << c.name;
      for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_FLOAT_EQ(value.Component(static_cast<int>(i))[k], c.expected[i]) << c.name << " lane " << k;
    }
    for (auto [index, value] : c.particleAfter) EXPECT_FLOAT_EQ(particles[k].floats[index], value) << c.name;
  }
}

// Names repeat in the table, so the row index is appended to keep each test name unique, for
// example add_0 and add_1.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.name) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleFunctionCase, testing::ValuesIn(kCases), CaseName);

// Each test acquires the shared random source and seeds it with fixed words, so the random draws
// repeat from run to run. TearDown releases what SetUp acquired.
class ParticleFunctions : public testing::Test {
 protected:
  void SetUp() override {
    TParticleRandom::Acquire();
    const uint32_t words[4] = {1, 2, 3, 4};
    TParticleRandom::Seed(words);
  }
  void TearDown() override { TParticleRandom::Release(); }
  Particle particle_;
};

// An argument of 0 leaves the particle alive; -0.5 kills it, and fExpire then pushes 1.
TEST_F(ParticleFunctions, ExpireMarksTheParticleDead) {
  auto expire = Make("fExpire");
  EXPECT_TRUE(Evaluate(*expire, {{0}}, particle_).alive);
  Outcome dead = Evaluate(*expire, {{-0.5f}}, particle_);
  EXPECT_FALSE(dead.alive);
  EXPECT_EQ(dead.result, Values{1});
}

// fOpenCycle(0, 10, 4) steps 10 / 4 = 2.5 per evaluation and wraps before reaching 10: 0, 2.5, 5,
// 7.5, 0. The counter lives in the object, so a second object starts again at 0.
TEST_F(ParticleFunctions, OpenCycleStepsOncePerEvaluationOfTheSameObject) {
  auto cycle = Make("fOpenCycle");
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(Evaluate(*cycle, {{0}, {10}, {4}}, particle_).result.at(0));
  EXPECT_EQ(seen, (Values{0, 2.5f, 5, 7.5f, 0}));
  auto other = Make("fOpenCycle");
  EXPECT_FLOAT_EQ(Evaluate(*other, {{0}, {10}, {4}}, particle_).result.at(0), 0) << "each object has its own counter";
}

// fClosedCycle(0, 10, 3) steps 10 / (3 − 1) = 5, so it reaches the end: 0, 5, 10, then back to 0.
TEST_F(ParticleFunctions, ClosedCycleReachesTheEnd) {
  auto cycle = Make("fClosedCycle");
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(Evaluate(*cycle, {{0}, {10}, {3}}, particle_).result.at(0));
  EXPECT_EQ(seen, (Values{0, 5, 10, 0}));
}

TEST_F(ParticleFunctions, CyclesWithoutStepsAnswerTheStartInsteadOfDividingByZero) {
  struct Degenerate {
    const char* name;
    float count;
  };
  // Counts that leave no usable step: for the open cycle 0, negative and NaN; for the closed cycle
  // 1 or less, where count − 1 is not positive. Every evaluation must then answer the start, 3.
  for (Degenerate d : {Degenerate{"fOpenCycle", 0}, {"fOpenCycle", -3}, {"fOpenCycle", NAN}, {"fClosedCycle", 1},
                       {"fClosedCycle", 0}, {"fClosedCycle", 0.5f}}) {
    auto cycle = Make(d.name);
    for (int i = 0; i < 3; ++i) {
      Outcome out = Evaluate(*cycle, {{3}, {10}, {d.count}}, particle_);
      ASSERT_TRUE(out.ok) << d.name;
      EXPECT_FLOAT_EQ(out.result.at(0), 3) << d.name << " count " << d.count;
    }
  }
}

TEST_F(ParticleFunctions, RangeDrawsEachComponentOnItsOwn) {
  auto range = Make("fRange");
  bool differ = false;
  for (int i = 0; i < 50; ++i) {
    Values v = Evaluate(*range, {{0, 0}, {10, 20}}, particle_).result;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_GE(v[0], 0);
    EXPECT_LT(v[0], 10);
    EXPECT_GE(v[1], 0);
    EXPECT_LT(v[1], 20);
    // If one random number scaled both components, v[0] / 10 would equal v[1] / 20 on every draw.
    if (std::fabs(v[0] / 10 - v[1] / 20) > 1e-3f) differ = true;
  }
  EXPECT_TRUE(differ) << "the components must not share one random number";
}

TEST_F(ParticleFunctions, PickChoosesAmongItsArguments) {
  auto pick = Make("fPick");
  int seen[3] = {};
  // Over 300 draws, each of the three arguments must come up more than 50 times.
  for (int i = 0; i < 300; ++i) {
    Values v = Evaluate(*pick, {{1}, {2}, {3}}, particle_).result;
    ASSERT_EQ(v.size(), 1u);
    ASSERT_TRUE(v[0] == 1 || v[0] == 2 || v[0] == 3);
    ++seen[static_cast<int>(v[0]) - 1];
  }
  for (int count : seen) EXPECT_GT(count, 50);
}

TEST_F(ParticleFunctions, RadiusIsAPointOnTheCircle) {
  auto radius = Make("f2dRadius");
  // The radius 2 is tested both alone and with a second argument {1, 1}; in each case the point
  // must lie on the circle of radius 2.
  for (const std::vector<Values>& args : {std::vector<Values>{{2}}, std::vector<Values>{{2}, {1, 1}}}) {
    Values v = Evaluate(*radius, args, particle_).result;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(std::hypot(v[0], v[1]), 2.0f, 1e-5f);
  }
}

TEST_F(ParticleFunctions, RotationOfAQuarterTurn) {
  // A quarter turn gives (cos, sin) = (0, 1), just as a rotation of 0 gives (1, 0) in the table.
  Values v = Evaluate(*Make("f2dRotation"), {{1.5707964f}}, particle_).result;
  EXPECT_NEAR(v.at(0), 0, 1e-6f);
  EXPECT_NEAR(v.at(1), 1, 1e-6f);
}

TEST_F(ParticleFunctions, DebugWritesItsArguments) {
  TestSupport::LogCapture log;
  // fDebug logs each argument in parentheses with six decimals and leaves nothing on the stack.
  Outcome out = Evaluate(*Make("fDebug"), {{1}, {2, 3}}, particle_);
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.stackCount, 0);
  EXPECT_TRUE(log.Contains("Particle Values: (1.000000) (2.000000,3.000000) ")) << log.Joined();
}

// A failed index records the failing function object and the 1-based index 11, and marks the
// failure as not coming from an external value.
TEST_F(ParticleFunctions, IndexPastTheParticleRecordsAFailure) {
  TParticleFailure failure;
  auto index = Make("index");
  EXPECT_FALSE(Evaluate(*index, {{0}, {11}}, particle_, 0, &failure).ok);
  EXPECT_EQ(failure.function, index.get());
  EXPECT_EQ(failure.index, 11);
  EXPECT_FALSE(failure.external);
}

TEST_F(ParticleFunctions, MemberReadsStayInsideTheStride) {
  // The member at base 8 with size 2 reads floats 8 and 9. The one at base 9 would need float 10,
  // past the stride of 10, so its read fails.
  FGetParticleParam inside(TParticleMember{8, 2}), outside(TParticleMember{9, 2});
  EXPECT_EQ(Evaluate(inside, {}, particle_).result, (Values{8, 9}));
  EXPECT_FALSE(Evaluate(outside, {}, particle_).ok);
}

TEST_F(ParticleFunctions, ConstantsPushTheirValues) {
  FPush<TVec3> push(TVec3{{1, 2, 3}});
  EXPECT_EQ(push.ResultSize(0, nullptr), 3);
  EXPECT_EQ(Evaluate(push, {}, particle_).result, (Values{1, 2, 3}));
}

// ResultSize is given the argument count and the argument sizes {2, 1, 1, 3}. add, mul, unm,
// fTimeScale, fRange and fPick answer 2 here; comparisons, indexing and fFade answer 1; fAlpha 4,
// the 2d functions 2; fDebug and assign 0. add with no arguments answers 0.
TEST_F(ParticleFunctions, DeclaredSizes) {
  const uint8_t two[] = {2, 1, 1, 3};
  struct Declared {
    const char* name;
    int count;
    int size;
  };
  for (Declared d : {Declared{"add", 2, 2}, {"mul", 2, 2}, {"unm", 1, 2}, {"lt", 2, 1}, {"fTimeScale", 1, 2},
                     {"fAge", 0, 1}, {"fExpire", 1, 1}, {"fVec", 3, 1}, {"vindex", 2, 1}, {"index", 2, 1},
                     {"newindex", 3, 1}, {"fRange", 2, 2}, {"fPick", 3, 2}, {"fFade", 4, 1}, {"fOpenCycle", 3, 1},
                     {"fClosedCycle", 3, 1}, {"fAlpha", 2, 4}, {"fDistance", 2, 1}, {"f2dRadius", 1, 2},
                     {"f2dRotation", 1, 2}, {"fDebug", 2, 0}, {"assign", 3, 0}}) {
    EXPECT_EQ(Make(d.name)->ResultSize(d.count, two), d.size) << d.name;
  }
  EXPECT_EQ(Make("add")->ResultSize(0, nullptr), 0);
}

TEST_F(ParticleFunctions, FactoriesMakeTheNamedClasses) {
  // Aliases share one class: fLess and lt both make FLt. IsType tells an lt apart from an le by
  // the factory that made it.
  EXPECT_STREQ(Make("fLess")->Name(), "FLt");
  EXPECT_STREQ(Make("lt")->Name(), "FLt");
  EXPECT_STREQ(Make("fLessEqual")->Name(), "FLe");
  EXPECT_STREQ(Make("newindex")->Name(), "FNewIndex");
  EXPECT_STREQ(Make("f2dRadius")->Name(), "F2dRadius");
  auto lt = Make("lt");
  EXPECT_TRUE(lt->IsType(ParticleOperatorFactories().at("lt")));
  EXPECT_FALSE(lt->IsType(ParticleOperatorFactories().at("le")));
  EXPECT_EQ(ParticleOperatorFactories().size(), 11u);
  EXPECT_EQ(ParticleFunctionFactories().size(), 16u);
}

// The stack holds at most 255 values and 1020 floats. 255 values of four floats fill both limits,
// so one more push is refused and sets the overflow flag. 255 scalars also hit the value limit,
// and a call of 256 arguments is refused outright.
TEST(ParticleStack, RefusesMoreThanItsLimits) {
  auto stack = std::make_unique<TParticleStack>();
  stack->Clear();
  float four[4] = {1, 2, 3, 4};
  for (int i = 0; i < 255; ++i) ASSERT_TRUE(stack->Push(four, 4)) << i;
  EXPECT_FALSE(stack->Push(1.0f)) << "1020 floats in 255 values is the limit";
  EXPECT_TRUE(stack->Overflowed());
  stack->Clear();
  stack->ClearOverflow();
  for (int i = 0; i < 255; ++i) ASSERT_TRUE(stack->Push(1.0f));
  EXPECT_FALSE(stack->Push(1.0f)) << "255 values is the limit";
  EXPECT_FALSE(stack->BeginCall(256));
}

}  // namespace
