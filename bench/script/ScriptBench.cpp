// Script host figures: loading a large plain-Lua script through the dialect translator against stock
// luaL_loadbuffer, and the throughput of the dialect's bitwise operators.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <string>

#include "engine/script/DialectTranslator.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptLoader.h"

namespace {

using namespace Lanternkit;

// About 1.3 MB of plain Lua shaped like game content: data tables, functions with loops, method calls,
// string work and generic for loops.
const std::string& LargePlainScript() {
  // The lambda runs once on first call, and every benchmark reuses the resulting text, so building
  // it is never timed.
  static const std::string text = [] {
    std::string s;
    // The loop number is part of each global and label, so all 2,000 tables and methods are
    // distinct rather than repeats of one definition.
    for (int i = 0; i < 2000; ++i) {
      std::string n = std::to_string(i);
      s += "-- station " + n + "\n";
      // For n = 3 this writes x = 3.5 and y = -3.
      s += "Station" + n + " = {\n  name = \"station" + n + "\", x = " + n + ".5, y = -" + n +
           ", cost = { 10, 20, 30 },\n  colour = { 1, 0.5, 0.25, 1 }, flags = { visible = true, busy = false },\n"
           "  parent = BaseStyle, label = [[long label for " + n + "]],\n}\n";
      // The method is only compiled, never called, so globals such as BaseStyle and Describe need
      // not exist.
      s += "function Station" + n + ":Update(dt, guests)\n"
           "  local total = 0\n"
           "  for i = 1, table.getn(guests) do\n"
           "    local g = guests[i]\n"
           "    if g.patience > 0 and not g.served then total = total + g.patience * dt else total = total - 1 end\n"
           "  end\n"
           "  for k, v in pairs(self.flags) do if v then self.count = (self.count or 0) + 1 end end\n"
           "  while total > 100 do total = total / 2 end\n"
           "  self.label = string.format(\"%s:%d\", self.name, total) .. \"!\"\n"
           "  return total, self:Describe(\"x\" .. " + n + ")\n"
           "end\n";
    }
    return s;
  }();
  return text;
}

void BM_LoadStock(benchmark::State& state) {
  const std::string& text = LargePlainScript();
  // One state serves every iteration; lua_settop(L, 0) pops the compiled chunk so the stack does
  // not grow with each load.
  lua_State* L = luaL_newstate();
  for (auto _ : state) {
    // luaL_loadbuffer only compiles; a non-zero return is a syntax or memory error. A chunk name
    // beginning with "=" is shown as written in error messages.
    if (luaL_loadbuffer(L, text.data(), text.size(), "=bench") != 0) state.SkipWithError("stock load failed");
    lua_settop(L, 0);
  }
  lua_close(L);
  // Bytes processed lets the report show throughput in bytes per second of source.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadStock)->Unit(benchmark::kMillisecond);

void BM_LoadThroughTranslator(benchmark::State& state) {
  const std::string& text = LargePlainScript();
  lua_State* L = luaL_newstate();
  for (auto _ : state) {
    // Called with the same arguments as the stock load above, so the difference between the two
    // figures is the translator's cost.
    if (LoadScriptBuffer(L, text.data(), text.size(), "=bench") != 0) state.SkipWithError("translated load failed");
    lua_settop(L, 0);
  }
  lua_close(L);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadThroughTranslator)->Unit(benchmark::kMillisecond);

void BM_TranslateOnly(benchmark::State& state) {
  const std::string& text = LargePlainScript();
  TDialectTranslator translator;
  std::string out;
  for (auto _ : state) {
    // Reset each iteration, since Translate receives it by reference.
    bool changed = false;
    if (!translator.Translate(text, "=bench", out, changed)) state.SkipWithError("translation failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TranslateOnly)->Unit(benchmark::kMillisecond);

// Five dialect operators per iteration: ^ & | << >>.
void BM_BitwiseOperators(benchmark::State& state) {
  // Mix is defined once outside the loop; each timed iteration is one call that loops 200,000
  // times.
  TScript script;
  script.DoLuaString(
      "function Mix(n) local x = 0 for i = 1, n do x = ((x ^ i) & 65535 | (i << 3)) >> 1 end return x end");
  const int iterations = 200000;
  for (auto _ : state) {
    script.CallFunction("Mix", iterations);
  }
  // Items are iterations × 200,000 loop passes × 5 operators per pass.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * iterations * 5);
}
BENCHMARK(BM_BitwiseOperators)->Unit(benchmark::kMillisecond);

// The same loop with arithmetic in place of the operators, for scale.
void BM_ArithmeticReference(benchmark::State& state) {
  TScript script;
  // ((x + i) * 3 - (i * 8)) / 2 also has five operators (+, *, -, *, /), so its items count
  // matches the bitwise benchmark.
  script.DoLuaString("function Mix(n) local x = 0 for i = 1, n do x = ((x + i) * 3 - (i * 8)) / 2 end return x end");
  const int iterations = 200000;
  for (auto _ : state) script.CallFunction("Mix", iterations);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * iterations * 5);
}
BENCHMARK(BM_ArithmeticReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
