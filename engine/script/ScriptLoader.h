// The single gate through which script source reaches the interpreter: every load (strings, files,
// loadstring, loadfile, dofile, require) is translated from the engine's dialect to plain Lua 5.1 here,
// and byte code is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/FileSystem.h"

struct lua_State;

namespace Lanternkit {

// Scripts larger than this are refused with a message.
constexpr size_t kMaxScriptSize = 16u * 1024 * 1024;

// Loads source `data` as a function named `chunkName`: pushes the function and returns 0, or pushes an
// error message and returns the lua_load status (LUA_ERRSYNTAX, LUA_ERRMEM).
int LoadScriptBuffer(lua_State* L, const char* data, size_t size, const char* chunkName);
// Loads a script file through the file layer as the chunk "@name". A file that cannot be opened or
// read gives LUA_ERRFILE with "cannot read <name>: <reason>" (or "cannot open <name>").
int LoadScriptFile(lua_State* L, const char* name, TPathTrust trust = TPathTrust::Data);

// Lua's short form of a chunk name for messages ("[string \"...\"]", "file.lua").
std::string ChunkId(std::string_view chunkName);

}  // namespace Lanternkit
