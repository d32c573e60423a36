/*
 * Loads fonts lazily by face. Each result, fallbacks included, is stored under the requested name,
 * so a missing file is read and logged only once.
 */
#include "engine/text/FontCache.h"

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"

namespace Lanternkit {

TFontCache& TFontCache::Instance() {
  static TFontCache cache;
  return cache;
}

std::shared_ptr<TMiniVecFont> TFontCache::Builtin() {
  // The built-in font is parsed from the embedded bytes on first use only.
  auto& slot = fonts_[kBuiltinFontFace];
  if (!slot)
    slot = TMiniVecFont::FromBytes(kBuiltinFontFace,
                                   std::string(reinterpret_cast<const char*>(kBuiltinFontData), kBuiltinFontSize));
  return slot;
}

std::shared_ptr<TMiniVecFont> TFontCache::Get(const TString& face) {
  if (face.empty() || face == kBuiltinFontFace) return Builtin();
  auto found = fonts_.find(face);
  if (found != fonts_.end()) return found->second;

  std::shared_ptr<TMiniVecFont> font;
  std::string bytes;
  if (ReadWholeFile(face, bytes, false)) {
    font = TMiniVecFont::FromBytes(face, std::move(bytes));
  } else if (face != kDefaultFontFile) {
    LogPrintf("Font %s not found; using %s", face.c_str(), kDefaultFontFile);
    // The recursion stops: the default file either loads or falls back to Builtin.
    font = Get(kDefaultFontFile);
  } else {
    font = Builtin();
  }
  // The fallback is stored under the requested name, not only the fallback's.
  fonts_[face] = font;
  return font;
}

}  // namespace Lanternkit
