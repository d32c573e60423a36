// Loading particle scripts: what CompileParam makes of each kind of value, member handles and
// external values, the limits on members, capacity and the evaluation stack, and broken scripts.
#include <gtest/gtest.h>

#include "engine/particles/ParticleFunctions.h"
#include "engine/particles/ParticleRenderer2d.h"
#include "tests/particles/ParticleTestSupport.h"
#include "tests/textures/ImageFixtures.h"

using namespace Lanternkit;

namespace {

// The tests use the helpers of ParticleTest: Load builds a system from script text, Global and
// IsNil read script globals, Floats reads a particle's floats, and log_ collects what was logged.
class ParticleCompile : public ParticleTest {};

// An external value of two floats, like an emitter's position.
class FixedVector : public TParticleFunction {
 public:
  FixedVector(float x, float y) : value_{x, y} {}
  const char* Name() const override { return "FixedVector"; }
  uint8_t ResultSize(int, const uint8_t*) const override { return 2; }
  bool Evaluate(TParticleContext&, TParticleStack& stack) override { return stack.Push(value_, 2); }

 private:
  float value_[2];
};

// One row of kCompiled: the script expression given to CompileParam, the size it must return, and
// how many entries it must leave in the anim stream.
struct Compiled {
  const char* expression;
  int size;     // -1: CompileParam answers nothing
  int entries;  // stream entries appended
};

// Each entry count is the postfix length of the expression. For example, "pPosition + Vec2(1, 1)"
// gives 3 (member read, constant push, add) with the size of its first operand, 2. "(pPosition +
// Vec2(1, 1))[2]" gives 5: those three, then the index push and the index entry.
// "CreateValue('assign', ...)" gives 4: three pushes and the assign, which returns size 0. Tables,
// the empty table and strings compile to nothing and return nil.
const Compiled kCompiled[] = {
    {"5", 1, 1},
    {"Value(5)", 1, 1},
    {"Vec2(1, 2)", 2, 1},
    {"Vec3(1, 2, 3)", 3, 1},
    {"Color(1, 1, 1, 0.5)", 4, 1},
    {"{1, 2, 3, 4, 5}", -1, 0},
    {"{}", -1, 0},
    {"'text'", -1, 0},
    {"pPosition", 2, 1},
    {"pColor", 4, 1},
    {"pPosition + Vec2(1, 1)", 2, 3},
    {"pScale * 2", 1, 3},
    {"-pPosition", 2, 3},  // the operand twice, then unm
    {"pPosition[2]", 1, 3},
    {"Vec3(4, 5, 6)[1]", 1, 1},  // a plain element: the number itself
    {"(pPosition + Vec2(1, 1))[2]", 1, 5},
    {"fVec(1, 2, 3)", 1, 4},
    {"{pScale, 2}", 1, 3},  // a mixed list is a vector of its elements
    {"fAlpha(pColor, 0.5)", 4, 3},
    {"fLess(pScale, 1)", 1, 3},
    {"fGreater(pScale, 1)", 1, 3},
    {"fFade(fAge(), Vec2(0, 0), 1000, Vec2(1, 1))", 2, 5},
    {"fTimeScale(Vec2(0, 10))", 2, 2},
    {"fRange(0, 1)", 1, 3},
    {"f2dRotation(fRange(0, 6.28))", 2, 4},
    {"CreateValue('assign', {Vec2(1, 1), 0, 2})", 0, 4},
};

// Each row gets a fresh system. AccumulateAnimStream moves the entries just compiled into the anim
// stream, so the stream holds exactly that expression's entries.
TEST_F(ParticleCompile, SizesAndEntriesOfEachKindOfValue) {
  for (const Compiled& c : kCompiled) {
    auto system = Load("result = CompileParam(" + std::string(c.expression) + ")\nAccumulateAnimStream()");
    if (c.size < 0)
      EXPECT_TRUE(IsNil(*system, "result")) << c.expression;
    else
      EXPECT_EQ(Global(*system, "result"), c.size) << c.expression;
    EXPECT_EQ(system->AnimStream().size(), static_cast<size_t>(c.entries)) << c.expression;
  }
}

// An unknown name is logged and skipped. Its argument list has already been compiled, though: the
// 1 given to fNope stays behind as one FPush, and the empty list of the second name adds nothing.
TEST_F(ParticleCompile, UnknownNamesAreReportedAndSkipped) {
  auto system = Load(
      "result = CompileParam(CreateValue('fNope', {1}))\n"
      "CompileParam(CreateValue(\"it's\", {}))\n"
      "AccumulateAnimStream()");
  EXPECT_TRUE(log_.Contains("Lua error: Type not found: fNope")) << log_.Joined();
  // The name is logged as written; the quote inside it neither breaks the lookup message nor the
  // script.
  EXPECT_TRUE(log_.Contains("Type not found: it's")) << "a quote in the name is just text";
  EXPECT_TRUE(IsNil(*system, "result"));
  ASSERT_EQ(system->AnimStream().size(), 1u) << "only the operand";
  EXPECT_STREQ(system->AnimStream()[0].function->Name(), "FPush");
}

// An assignment compiles as value, member base, member size, then FAssign with three arguments.
// pScale:Init(2) is therefore four entries, and the anim statement is a six-entry stream that
// reads pPosition, adds, and writes back.
TEST_F(ParticleCompile, StatementsGoToTheirStreamsInPostfixOrder) {
  auto system = Load(
      "SetNumParticles(1)\n"
      "pScale:Init(2)\n"
      "pPosition:Anim(pPosition + Vec2(1, 0))\n");
  ASSERT_EQ(system->InitStream().size(), 4u);
  const char* init[] = {"FPush", "FPush", "FPush", "FAssign"};
  for (size_t i = 0; i < 4; ++i) EXPECT_STREQ(system->InitStream()[i].function->Name(), init[i]);
  EXPECT_EQ(system->InitStream()[3].argCount, 3);
  const char* anim[] = {"FGetParticleParam", "FPush", "FAdd", "FPush", "FPush", "FAssign"};
  ASSERT_EQ(system->AnimStream().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_STREQ(system->AnimStream()[i].function->Name(), anim[i]);
  // After the last statement, the globals base and size hold pPosition's parts, 0 and 2.
  EXPECT_EQ(Global(*system, "base"), 0);
  EXPECT_EQ(Global(*system, "size"), 2);
  system->CreateParticles(1);
  // pScale is float 4 of the particle, and the init stream wrote 2 there.
  EXPECT_EQ(Floats(*system, 0, 4, 1)[0], 2);
  system->Update(12);
  // One Update runs the anim stream once, adding (1, 0) to the position, which was not
  // initialised: the result is (1, 0).
  EXPECT_EQ(Floats(*system, 0, 0, 2), (std::vector<float>{1, 0}));
}

// The built-in members fill floats 0 to 9: pPosition is at 0 with size 2, and pFrame at 9 with
// size 1. The first Allocate starts at 10, so three floats bring a particle to 13.
TEST_F(ParticleCompile, MemberHandlesCarryBaseAndSize) {
  auto system = Load(
      "pExtra = Allocate(3)\n"
      "b1, s1 = GetParticleMemberParts(pPosition)\n"
      "b2, s2 = GetParticleMemberParts(pFrame)\n"
      "b3, s3 = GetParticleMemberParts(pExtra)\n");
  EXPECT_EQ(Global(*system, "b1"), 0);
  EXPECT_EQ(Global(*system, "s1"), 2);
  EXPECT_EQ(Global(*system, "b2"), 9);
  EXPECT_EQ(Global(*system, "s2"), 1);
  EXPECT_EQ(Global(*system, "b3"), 10);
  EXPECT_EQ(Global(*system, "s3"), 3);
  EXPECT_EQ(system->FloatsPerParticle(), 13);
}

// The 10 built-in floats plus 245 reach the 255 cap exactly. Allocate(1) past the cap returns nil
// and logs the count in use. A negative size also returns nil, and it adds nothing.
TEST_F(ParticleCompile, AParticleHoldsAtMost255Floats) {
  auto system = Load(
      "big = Allocate(245)\n"  // 10 + 245
      "over = Allocate(1)\n"
      "negative = Allocate(-1)\n");
  EXPECT_FALSE(IsNil(*system, "big"));
  EXPECT_TRUE(IsNil(*system, "over"));
  EXPECT_TRUE(IsNil(*system, "negative"));
  EXPECT_EQ(system->FloatsPerParticle(), 255);
  EXPECT_TRUE(log_.Contains("Allocate(1): a particle holds at most 255 floats (255 in use)")) << log_.Joined();
}

// Each refused count (negative, 1e9, NaN from 0/0, 65537) leaves capacity 0 and logs the call.
// Creating particles then produces none. 65536 is the largest count accepted.
TEST_F(ParticleCompile, NegativeOrHugeCapacitiesAreRefused) {
  for (const char* count : {"-1", "1e9", "0/0", "65537"}) {
    log_.Clear();
    auto system = Load(std::string("SetNumParticles(") + count + ")");
    EXPECT_EQ(system->Collection().Capacity(), 0) << count;
    EXPECT_TRUE(log_.Contains("SetNumParticles(")) << count;
    system->CreateParticles(5);
    system->Update(12);
    EXPECT_EQ(system->GetParticleCount(), 0u);
  }
  auto largest = Load("SetNumParticles(65536)");
  EXPECT_EQ(largest->Collection().Capacity(), 65536);
}

// Members allocated after the particle count lie outside the particles: a statement that reads or
// writes them stops the stream there, nothing is written past the particle and the neighbouring
// particle keeps its values.
TEST_F(ParticleCompile, MembersAllocatedTooLateNeverReachPastTheParticle) {
  // Five ways to touch pLate, which lies at float 10: an init write, a read, an indexed read, a
  // raw newindex at base 10, and an anim write.
  for (const char* statement : {"pLate:Init(Color(7, 7, 7, 7))", "pScale:Init(pLate)", "pScale:Init(pLate[1])",
                                "Init(CreateValue('newindex', {10, 1, 5}))", "pLate:Anim(Vec2(7, 7))"}) {
    log_.Clear();
    auto system = Load(std::string("SetNumParticles(2)\n"
                                   "pLate = Allocate(4)\n"
                                   "pPosition:Init(Vec2(3, 4))\n") +
                       statement);
    EXPECT_TRUE(log_.Contains("Allocate after SetNumParticles")) << log_.Joined();
    system->CreateParticles(2);
    system->Update(12);
    ASSERT_EQ(system->GetParticleCount(), 2u);
    // Allocating after SetNumParticles does not widen particles that are already laid out, so the
    // stride stays at the 10 built-in floats.
    EXPECT_EQ(system->Collection().Stride(), 10);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(Floats(*system, i, 0, 10), (std::vector<float>{3, 4, 0, -1, 1, 1, 1, 1, 1, 0})) << statement;
  }
  // The check covers all five statements: reading a late member fails without the out-of-range
  // message, since the Allocate was already reported.
  EXPECT_FALSE(log_.Contains("Out of range")) << "member reads fail quietly; the late member was reported";
}

// pFrame sits at float 9, so its element [2] would be float 10, one past the stride. Three
// particles evaluate the statement, but the message is logged only once.
TEST_F(ParticleCompile, IndexingPastAParticleIsReportedOnce) {
  auto system = Load(
      "SetNumParticles(3)\n"
      "pScale:Init(pFrame[2])\n");
  system->CreateParticles(3);
  EXPECT_EQ(log_.Count("Out of range parameter index [2]"), 1u) << log_.Joined();
  EXPECT_TRUE(log_.Contains("ParticleMemory")) << "file and line of the check";
}

// pPosition has size 2, so only 1 and 2 are written; the 3 and 4 of the Color are dropped, and
// floats 2 and 3 keep their defaults 0 and -1.
TEST_F(ParticleCompile, AssignmentsStopAtTheMember) {
  auto system = Load(
      "SetNumParticles(1)\n"
      "pPosition:Init(Color(1, 2, 3, 4))\n");
  system->CreateParticles(1);
  EXPECT_EQ(Floats(*system, 0, 0, 4), (std::vector<float>{1, 2, 0, -1}));
}

// External values get negative handles in the order they are added, -1 then -2, and
// GetParticleMemberParts returns that handle as the base. pExtra is allocated first, so it sits at
// float 10 and receives dLocus[2] = 50. dLocus[3] is out of range: it is logged once for three
// particles, and pScale keeps its default 1.
TEST_F(ParticleCompile, ExternalValuesAreReadAndIndexed) {
  auto system = std::make_unique<TLuaParticleSystem>();
  EXPECT_EQ(system->AddExternalValue("dLocus", new FixedVector(40, 50)), -1);
  EXPECT_EQ(system->AddExternalValue("dUp", new FixedVector(0, -1)), -2);
  ASSERT_TRUE(system->Load(
      "pExtra = Allocate(1)\n"
      "SetNumParticles(3)\n"
      "b, s = GetParticleMemberParts(dUp)\n"
      "pPosition:Init(dLocus)\n"
      "pUp:Init(dUp)\n"
      "pExtra:Init(dLocus[2])\n"
      "pScale:Init(dLocus[3])\n"));
  EXPECT_EQ(Global(*system, "b"), -2);
  EXPECT_EQ(Global(*system, "s"), 2);
  system->CreateParticles(3);
  EXPECT_EQ(Floats(*system, 2, 0, 5), (std::vector<float>{40, 50, 0, -1, 1}));
  EXPECT_EQ(Floats(*system, 2, 10, 1)[0], 50);
  EXPECT_EQ(log_.Count("Out of range parameter index [3] when indexing dLocus"), 1u)
      << "logged once, not once per particle: " << log_.Joined();
}

// fPick with 300 arguments needs more than the stack's 255 values. Each particle's init stream
// stops at that statement: the position is set, pScale stays 1, and pUp keeps 0, -1 instead of 5,
// 5. All four particles still exist, and the full stack is logged once.
TEST_F(ParticleCompile, AFullEvaluationStackIsReportedOnce) {
  auto system = Load(
      "SetNumParticles(4)\n"
      "local many = {}\n"
      "for i = 1, 300 do many[i] = 1 end\n"
      "pPosition:Init(Vec2(1, 2))\n"
      "pScale:Init(CreateValue('fPick', many))\n"
      "pUp:Init(Vec2(5, 5))\n");
  system->CreateParticles(4);
  EXPECT_EQ(system->GetParticleCount(), 4u);
  EXPECT_EQ(Floats(*system, 0, 0, 5), (std::vector<float>{1, 2, 0, -1, 1})) << "the stream stops there";
  EXPECT_EQ(log_.Count("the evaluation stack is full"), 1u) << log_.Joined();
}

// Every broken script makes Load return false and logs both its error and "not loaded". The first
// one shows that statements run before an error are discarded as well: SetNumParticles(10) leaves
// no capacity and Init leaves no stream. The third fails at runtime when nil is concatenated.
TEST_F(ParticleCompile, BrokenScriptsLogAndShowNothing) {
  struct Broken {
    const char* source;
    const char* logged;
  };
  for (Broken b : {Broken{"SetNumParticles(10)\nInit(pScale)\nerror('boom')", "boom"},
                   Broken{"this is not lua", "Lua error"},
                   Broken{"SetNumParticles(10)\npScale:Init(fFade(nil .. 1))", "Lua error"}}) {
    log_.Clear();
    TLuaParticleSystem system;
    EXPECT_FALSE(system.Load(b.source)) << b.source;
    EXPECT_TRUE(log_.Contains(b.logged)) << log_.Joined();
    EXPECT_TRUE(log_.Contains("Particle effect not loaded")) << log_.Joined();
    EXPECT_EQ(system.Collection().Capacity(), 0);
    EXPECT_TRUE(system.InitStream().empty());
    system.CreateParticles(5);
    system.Update(12);
    EXPECT_EQ(system.GetParticleCount(), 0u);
  }
}

// Native code reads globals raw and caps operand counts, so scripts cannot make it run script code
// unprotected or allocate for operands that do not exist.
TEST_F(ParticleCompile, HostileTablesStayHarmless) {
  // fVec claims 300 operands through n but lists none, so only its own entry is compiled. The add
  // table's single huge key also contributes no operand entries. The metatable then makes every
  // missing global raise, yet the native Update still finds the script's Update and
  // CreateParticles.
  auto system = Load(
      "SetNumParticles(4)\n"
      "CompileParam(CreateValue('fVec', {n = 300}))\n"
      "CompileParam(CreateValue('add', {[2000000000] = 1}))\n"
      "AccumulateAnimStream()\n"
      "function Update(s) CreateParticles(1) end\n"
      "setmetatable(_G, {__index = function(t, k) error('no global ' .. k) end,\n"
      "                  __newindex = function(t, k) error('no new global ' .. k) end})\n");
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 1u);
  ASSERT_EQ(system->AnimStream().size(), 2u);
  // 256 arguments is more than BeginCall accepts, so this entry is refused whenever the stream
  // reaches it.
  EXPECT_EQ(system->AnimStream()[0].argCount, 256) << "capped: it can never run";
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 2u);
}

// A missing file is logged with its path. "SetNumParticles(" is a Lua syntax error, so loading it
// fails with a Lua error.
TEST_F(ParticleCompile, MissingAndBrokenFiles) {
  AddAsset("fx/pfx_broken.lua", "SetNumParticles(");
  TLuaParticleSystem system;
  EXPECT_FALSE(system.Load("fx/pfx_missing.lua"));
  EXPECT_TRUE(log_.Contains("Particle effect not found: fx/pfx_missing.lua"));
  EXPECT_FALSE(system.Load("fx/pfx_broken.lua"));
  EXPECT_TRUE(log_.Contains("Lua error")) << log_.Joined();
}

// A loaded file records its folder, "fx/", and SetTexture resolves names against it. The
// renderer's base size is the 16 by 8 PNG's size.
TEST_F(ParticleCompile, FilesFindTheirTexturesBesideThem) {
  AddAsset("fx/dot.png", TextureFixtures::EncodePng(TextureFixtures::Solid(16, 8, 0xffffffffu), true));
  AddAsset("fx/pfx_dot.lua",
           "SetTexture('dot.png')\n"
           "SetBlendMode(kBlendAdditiveAlpha)\n"
           "SetNumParticles(4)\n");
  TLuaParticleSystem system;
  ASSERT_TRUE(system.Load("fx/pfx_dot.lua")) << log_.Joined();
  EXPECT_EQ(system.Folder(), "fx/");
  auto* renderer = static_cast<T2dParticleRenderer*>(system.GetRenderer());
  ASSERT_TRUE(renderer->GetTexture());
  EXPECT_EQ(renderer->GetBaseSize(), (TPoint{16, 8}));
  EXPECT_EQ(renderer->GetBlendMode(), kBlendAdditiveAlpha);
  EXPECT_FALSE(log_.Contains("Texture asset not found")) << log_.Joined();

  // Script text has no folder, so the bare name is looked up as it stands. The missing texture is
  // logged, but Load still succeeds.
  TLuaParticleSystem missing;
  ASSERT_TRUE(missing.Load("SetTexture('nowhere.png')"));
  EXPECT_TRUE(log_.Contains("Texture asset not found: nowhere.png")) << log_.Joined();
}

// Done only sets IsDone: the second Update still creates a particle, up to the capacity of 2.
TEST_F(ParticleCompile, DoneIsOnlyAFlag) {
  auto system = Load("SetNumParticles(2)\nfunction Update(s) CreateParticles(1) Done() end");
  EXPECT_FALSE(system->IsDone());
  system->Update(12);
  EXPECT_TRUE(system->IsDone());
  system->Update(12);
  EXPECT_EQ(system->GetParticleCount(), 2u) << "the system keeps running";
}

// The script Update's error is logged, but the anim stream still moves the particle from x 0 to 1.
TEST_F(ParticleCompile, RuntimeErrorsInUpdateLeaveTheAnimPassRunning) {
  auto system = Load(
      "SetNumParticles(2)\n"
      "pPosition:Anim(pPosition + Vec2(1, 0))\n"
      "function Update(s) error('update broke') end");
  system->CreateParticles(1);
  system->Update(12);
  EXPECT_TRUE(log_.Contains("update broke")) << log_.Joined();
  EXPECT_EQ(Floats(*system, 0, 0, 1)[0], 1);
}

// RandomRange answers whole numbers from 3 to 5 inclusive, and RandomFloat answers values from 0
// up to but not including 1. With the ends 7.9 and 7.2, both truncate to 7, so the range holds
// only 7.
TEST_F(ParticleCompile, ScriptRandomNumbers) {
  auto system = Load(
      "ok = true\n"
      "for i = 1, 200 do\n"
      "  local r = RandomRange(3, 5)\n"
      "  if r < 3 or r > 5 or r ~= math.floor(r) then ok = false end\n"
      "  local f = RandomFloat()\n"
      "  if f < 0 or f >= 1 then ok = false end\n"
      "end\n"
      "same = RandomRange(7.9, 7.2)\n");
  EXPECT_TRUE(system->GetScript()->GetGlobalBool("ok"));
  EXPECT_EQ(Global(*system, "same"), 7) << "both ends are truncated first";
}

// The first two calls of the timeout answer false and the third true. The GUI helpers hand back
// the values passed in, and kBlendSubtractive is 3. fGreaterEqual(1, 2) yields a value whose
// command is fLessEqual with the operands swapped, so its first parameter is 2.
TEST_F(ParticleCompile, LibraryHelpers) {
  auto system = Load(
      "timeout = NewTimeout(0.02)\n"
      "a = timeout(0.012)\n"
      "b = timeout(0.012)\n"
      "c = timeout(0.012)\n"
      "x, y, z, w = GUI_ColorPick(0.1, 0.2, 0.3, 0.4)\n"
      "slider = GUI_Slider(7)\n"
      "n1 = kBlendSubtractive\n"
      "g = fGreaterEqual(1, 2)\n");
  EXPECT_FALSE(system->GetScript()->GetGlobalBool("a", true));
  EXPECT_FALSE(system->GetScript()->GetGlobalBool("b", true));
  EXPECT_TRUE(system->GetScript()->GetGlobalBool("c"));
  EXPECT_DOUBLE_EQ(Global(*system, "w"), 0.4);
  EXPECT_EQ(Global(*system, "slider"), 7);
  EXPECT_EQ(Global(*system, "n1"), 3);
  system->RunScriptText("gcmd = g.cmd; first = g.params[1]");
  EXPECT_EQ(system->GetScript()->GetGlobalString("gcmd"), "fLessEqual");
  EXPECT_EQ(Global(*system, "first"), 2);
}

// ResetScript drops the particles, capacity, streams and allocated members, leaving the 10
// built-in floats. It also starts a new interpreter, so script globals and the dLocus name added
// before the reset are gone.
TEST_F(ParticleCompile, ResetDropsEverything) {
  auto system = Load("SetNumParticles(4)\nInit(pScale)\nAnim(pScale)\nlocal_marker = 1");
  system->AddExternalValue("dLocus", new FixedVector(1, 2));
  system->CreateParticles(2);
  system->ResetScript();
  EXPECT_EQ(system->GetParticleCount(), 0u);
  EXPECT_EQ(system->Collection().Capacity(), 0);
  EXPECT_TRUE(system->InitStream().empty());
  EXPECT_TRUE(system->AnimStream().empty());
  EXPECT_EQ(system->FloatsPerParticle(), 10);
  EXPECT_TRUE(IsNil(*system, "local_marker")) << "a fresh interpreter";
  EXPECT_TRUE(IsNil(*system, "dLocus"));
}

}  // namespace
