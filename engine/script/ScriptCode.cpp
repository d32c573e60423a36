/*
 * Compiles script files to byte code in a throwaway interpreter and caches the result in the asset
 * manager by file name. Get consults the cache first and stores only successful compilations. Load
 * turns the stored bytes back into a function in a live state.
 */
#include "engine/script/ScriptCode.h"

#include <lua.hpp>

#include "engine/script/LuaStack.h"
#include "engine/script/ScriptLoader.h"

namespace Lanternkit {

namespace {

// Writer callback for lua_dump that appends each block to the std::string passed as target;
// returning nonzero when appending throws makes the dump fail.
int AppendChunk(lua_State*, const void* bytes, size_t size, void* target) {
  try {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    return 0;
  } catch (...) {
    return 1;
  }
}

}  // namespace

std::shared_ptr<TScriptCode> TScriptCode::Get(const TString& name, const TString& searchPath, TString& error,
                                              TPathTrust trust) {
  if (auto cached = TAssetManager::Instance().FindAs<TScriptCode>(name)) return cached;
  auto code = Compile(name, searchPath, error, trust);
  if (code) TAssetManager::Instance().Store(name, code);
  return code;
}

std::shared_ptr<TScriptCode> TScriptCode::Compile(const TString& name, const TString& searchPath, TString& error,
                                                  TPathTrust trust) {
  // A scratch interpreter: compiling runs no script code, so nothing of it is needed afterwards.
  lua_State* L = luaL_newstate();
  if (!L) {
    error = "not enough memory";
    return nullptr;
  }
  lua_pushlstring(L, searchPath.data(), searchPath.size());
  lua_setfield(L, LUA_GLOBALSINDEX, "LUA_PATH");
  std::string bytes;
  bool ok = LoadScriptFile(L, name.c_str(), trust) == 0;
  if (ok)
    ok = lua_dump(L, &AppendChunk, &bytes) == 0;
  // A loader failure leaves its message string on top; a failed dump leaves the loaded function
  // there instead, hence the generic fallback text.
  if (!ok) error = lua_type(L, -1) == LUA_TSTRING ? LuaToString(L, -1) : "cannot compile " + name;
  lua_close(L);
  if (!ok) return nullptr;
  return std::make_shared<TScriptCode>(std::move(bytes));
}

int TScriptCode::Load(lua_State* L, const TString& chunkName) const {
  // The one place that loads byte code: our own dump, made in memory above.
  return luaL_loadbuffer(L, code_.data(), code_.size(), chunkName.c_str());
}

}  // namespace Lanternkit
