// The native functions of particle scripts (RandomRange, Allocate, CompileParam, ...). They act on the
// system bound to the interpreter (TLuaParticleSystem binds itself before it runs script code), and
// do nothing when no system is bound.
#pragma once

struct lua_State;

namespace Lanternkit {

class TLuaParticleSystem;

// Registers the functions and the f-functions (fTimeScale ... fLessEqual) as globals.
void RegisterParticleScriptFunctions(lua_State* L);
void BindParticleSystem(lua_State* L, TLuaParticleSystem* system);
TLuaParticleSystem* BoundParticleSystem(lua_State* L);

}  // namespace Lanternkit
