// TScriptCode: the compiled form of one script file, cached by file name in the asset manager while
// something holds it.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/FileSystem.h"
#include "engine/core/Types.h"

struct lua_State;

namespace Lanternkit {

class TScriptCode : public TAsset {
  LK_ASSET_TYPE(TScriptCode, TAsset)

 public:
  explicit TScriptCode(std::string code) : code_(std::move(code)) {}

  // The cached code of `name`, or a fresh compilation stored in the cache. On failure returns null
  // and puts the loader's message in `error`. `searchPath` becomes LUA_PATH while compiling.
  static std::shared_ptr<TScriptCode> Get(const TString& name, const TString& searchPath, TString& error,
                                          TPathTrust trust = TPathTrust::Data);
  // Compiles without consulting the cache.
  static std::shared_ptr<TScriptCode> Compile(const TString& name, const TString& searchPath, TString& error,
                                              TPathTrust trust = TPathTrust::Data);

  // Loads the code into L as a function named `chunkName`; pushes it, or an error message. 0 or the
  // lua_load status.
  int Load(lua_State* L, const TString& chunkName) const;

  const std::string& Code() const { return code_; }
  size_t Size() const { return code_.size(); }

 private:
  std::string code_;
};

}  // namespace Lanternkit
