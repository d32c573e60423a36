#include "engine/particles/ParticleScriptFunctions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/LuaParticleSystem.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/script/LuaBinding.h"
#include "engine/script/LuaStack.h"
#include "engine/script/LuaValue.h"

namespace Lanternkit {

namespace {

const char kBoundSystemKey = 0;

// Lua numbers to floats without undefined behaviour (the float conversion of a huge double is inf).
float ToFloat(lua_State* L, int index) { return static_cast<float>(LuaToNumber(L, index)); }

int RandomRange(lua_State* L) {
  double a = std::trunc(LuaToNumber(L, 1)), b = std::trunc(LuaToNumber(L, 2));
  lua_pushnumber(L, a + std::floor(TParticleRandom::NextDouble() * (b - a + 1)));
  return 1;
}

int RandomFloat(lua_State* L) {
  lua_pushnumber(L, TParticleRandom::NextFloat());
  return 1;
}

template <int Count>
int SetRendererOption(lua_State* L) {
  TLuaParticleSystem* system = BoundParticleSystem(L);
  if (!system || !system->GetRenderer()) return 0;
  float values[Count];
  for (int i = 0; i < Count; ++i) values[i] = ToFloat(L, i + 2);
  system->GetRenderer()->SetOption(LuaToString(L, 1), values, Count);
  return 0;
}

int SetNumParticles(lua_State* L) {
  if (TLuaParticleSystem* system = BoundParticleSystem(L)) system->SetNumParticles(LuaToNumber(L, 1));
  return 0;
}

int SetTextureByName(lua_State* L) {
  if (TLuaParticleSystem* system = BoundParticleSystem(L)) system->SetTexture(LuaToString(L, 1));
  return 0;
}

int CreateParticles(lua_State* L) {
  if (TLuaParticleSystem* system = BoundParticleSystem(L)) system->CreateParticles(LuaToNumber(L, 1));
  return 0;
}

int Allocate(lua_State* L) {
  TLuaParticleSystem* system = BoundParticleSystem(L);
  TParticleMember member;
  if (!system || !system->Allocate(LuaToNumber(L, 1), member)) return 0;
  lua_pushlightuserdata(L, member.ToPointer());
  return 1;
}

int GetParticleMemberParts(lua_State* L) {
  if (lua_type(L, 1) != LUA_TLIGHTUSERDATA) return 0;
  TParticleMember member = TParticleMember::FromPointer(lua_touserdata(L, 1));
  lua_pushnumber(L, member.base);
  lua_pushnumber(L, member.size);
  return 2;
}

int GetParticleCount(lua_State* L) {
  TLuaParticleSystem* system = BoundParticleSystem(L);
  lua_pushnumber(L, system ? system->GetParticleCount() : 0);
  return 1;
}

int AccumulateInitStream(lua_State* L) {
  if (TLuaParticleSystem* system = BoundParticleSystem(L)) system->AccumulateInitStream();
  return 0;
}

int AccumulateAnimStream(lua_State* L) {
  if (TLuaParticleSystem* system = BoundParticleSystem(L)) system->AccumulateAnimStream();
  return 0;
}

int Done(lua_State* L) {
  if (TLuaParticleSystem* system = BoundParticleSystem(L)) system->SetDone();
  return 0;
}

// --- CompileParam ---

// Pushes the size, or nothing when nothing was compiled.
int Answer(lua_State* L, int size) {
  if (size < 0) return 0;
  lua_pushnumber(L, size);
  return 1;
}

// Entries 1..n of the table at `index` when all are numbers (raw reads: a constant vector's
// metatable turns missing numeric keys into expression nodes).
bool ReadNumberList(lua_State* L, int index, std::vector<float>& values) {
  int n = LuaTableLength(L, index);
  if (n < 1) return false;
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, index, i);
    bool number = lua_type(L, -1) == LUA_TNUMBER;
    if (number) values.push_back(static_cast<float>(lua_tonumber(L, -1)));
    lua_pop(L, 1);
    if (!number) return false;
  }
  return true;
}

// Globals are read raw: a metatable on the globals table must not run script code (and raise
// errors) in the middle of native work.
void PushGlobal(lua_State* L, const char* name) {
  lua_pushstring(L, name);
  lua_rawget(L, LUA_GLOBALSINDEX);
}

void AlertTypeNotFound(lua_State* L, const char* name) {
  PushGlobal(L, "_ALERT");
  lua_pushfstring(L, "Type not found: %s", name);
  if (LuaProtectedCall(L, 1, 0, 0) != 0) lua_pop(L, 1);
}

// Compiles the node named `name` whose operand list is at `params` (any value; a non-table has no
// operands): operands first, through the script's CompileParameters, then the function itself.
int CompileNode(lua_State* L, TLuaParticleSystem& system, const std::string& name, int params) {
  int count = 0;
  std::vector<uint8_t> sizes;
  if (lua_type(L, params) == LUA_TTABLE) {
    // More operands than the stack holds can never be evaluated; a table's "n" may claim billions.
    count = std::min(LuaTableLength(L, params), TParticleStack::kMaxValues + 1);
    PushGlobal(L, "CompileParameters");
    lua_pushvalue(L, params);
    if (LuaProtectedCall(L, 1, 1, 0) != 0) {
      // Passed on once this frame holds no C++ objects (the binding thunk raises it).
      RaiseScriptError("%s", lua_isstring(L, -1) ? lua_tostring(L, -1) : "error while compiling particle operands");
      lua_pop(L, 1);
      return -1;
    }
    sizes.resize(static_cast<size_t>(count));
    if (lua_type(L, -1) == LUA_TTABLE) {
      for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, -1, i);
        sizes[static_cast<size_t>(i - 1)] = static_cast<uint8_t>(LuaNumberTo<int>(LuaToNumber(L, -1)));
        lua_pop(L, 1);
      }
    }
    lua_pop(L, 1);
  }
  int size = system.CompileFunction(name.c_str(), count, sizes.data());
  if (size < 0) AlertTypeNotFound(L, name.c_str());
  return size;
}

int CompileTable(lua_State* L, TLuaParticleSystem& system) {
  lua_pushliteral(L, "cmd");
  lua_rawget(L, 1);
  int cmdType = lua_type(L, -1);
  std::string cmd = cmdType == LUA_TSTRING ? LuaToString(L, -1) : std::string();
  lua_pop(L, 1);
  if (cmdType == LUA_TNIL) {
    if (LuaTableLength(L, 1) == 0) return -1;  // nothing to compile
    std::vector<float> values;
    if (ReadNumberList(L, 1, values)) {
      if (values.size() > 4) return -1;  // no constant of that size
      return system.CompileConstant(values.data(), static_cast<int>(values.size()));
    }
  }
  if (!cmd.empty()) {
    lua_pushliteral(L, "params");
    lua_rawget(L, 1);
    int size = CompileNode(L, system, cmd, lua_gettop(L));
    lua_pop(L, 1);
    return size;
  }
  // Any other list is a vector of its elements.
  return CompileNode(L, system, "fVec", 1);
}

int CompileParam(lua_State* L) {
  TLuaParticleSystem* system = BoundParticleSystem(L);
  if (!system) return 0;
  lua_settop(L, 1);
  switch (lua_type(L, 1)) {
    case LUA_TNUMBER: {
      float value = static_cast<float>(lua_tonumber(L, 1));
      return Answer(L, system->CompileConstant(&value, 1));
    }
    case LUA_TLIGHTUSERDATA:
      return Answer(L, system->CompileMember(TParticleMember::FromPointer(lua_touserdata(L, 1))));
    case LUA_TTABLE:
      return Answer(L, CompileTable(L, *system));
    default:
      return 0;
  }
}

void Register(lua_State* L, const char* name, int (*function)(lua_State*)) {
  Lanternkit::RegisterFunction(L, name, function);
}

}  // namespace

void BindParticleSystem(lua_State* L, TLuaParticleSystem* system) {
  lua_pushlightuserdata(L, const_cast<char*>(&kBoundSystemKey));
  lua_pushlightuserdata(L, system);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

TLuaParticleSystem* BoundParticleSystem(lua_State* L) {
  lua_pushlightuserdata(L, const_cast<char*>(&kBoundSystemKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* system = static_cast<TLuaParticleSystem*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return system;
}

void RegisterParticleScriptFunctions(lua_State* L) {
  Register(L, "RandomRange", &RandomRange);
  Register(L, "RandomFloat", &RandomFloat);
  Register(L, "SetRendererOption1", &SetRendererOption<1>);
  Register(L, "SetRendererOption2", &SetRendererOption<2>);
  Register(L, "SetRendererOption3", &SetRendererOption<3>);
  Register(L, "SetRendererOption4", &SetRendererOption<4>);
  Register(L, "SetNumParticles", &SetNumParticles);
  Register(L, "_SetTexture", &SetTextureByName);
  Register(L, "CreateParticles", &CreateParticles);
  Register(L, "Allocate", &Allocate);
  Register(L, "CompileParam", &CompileParam);
  Register(L, "GetParticleMemberParts", &GetParticleMemberParts);
  Register(L, "GetParticleCount", &GetParticleCount);
  Register(L, "AccumulateInitStream", &AccumulateInitStream);
  Register(L, "AccumulateAnimStream", &AccumulateAnimStream);
  Register(L, "Done", &Done);
}

}  // namespace Lanternkit
