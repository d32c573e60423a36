// The built-in globals and library changes that every TScript installs after opening base, string and
// table: the engine's own functions (_ALERT, toparams), the helpers that translated dialect code calls
// (__band ... __forin, __wstr), the Lua 5.0 library behaviours scripts rely on, and the source-only
// loaders (loadstring, loadfile, dofile, require).
#pragma once

struct lua_State;

namespace Lanternkit {

void InstallScriptLibrary(lua_State* L);

// Parts, installed by InstallScriptLibrary.
void InstallBitwiseHelpers(lua_State* L);
void InstallWideStrings(lua_State* L);
void InstallCompatLibrary(lua_State* L);
void InstallLoaders(lua_State* L);
void InstallStringAdditions(lua_State* L);

// True when the value at `index` is a wide string.
bool IsWideString(lua_State* L, int index);

}  // namespace Lanternkit
