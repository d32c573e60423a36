// Fonts by face name, kept for the whole run. "__DEFAULT" is built into the program; any other face
// is the file of that name, else "fonts/default.mvec", else the built-in font.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "engine/text/MiniVecFont.h"

namespace Lanternkit {

inline constexpr const char* kBuiltinFontFace = "__DEFAULT";
inline constexpr const char* kDefaultFontFile = "fonts/default.mvec";

class TFontCache {
 public:
  static TFontCache& Instance();

  // Never null; an empty face is the built-in font.
  std::shared_ptr<TMiniVecFont> Get(const TString& face);
  std::shared_ptr<TMiniVecFont> Builtin();

  // Forgets every loaded font (tests that swap font files).
  void ClearForTests() { fonts_.clear(); }

 private:
  TFontCache() = default;
  std::map<TString, std::shared_ptr<TMiniVecFont>> fonts_;
};

// The built-in font's file bytes (generated into the build from engine/text/DefaultFont.mvec).
extern const unsigned char kBuiltinFontData[];
extern const unsigned long kBuiltinFontSize;

}  // namespace Lanternkit
