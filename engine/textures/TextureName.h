// Texture names, their flags after "?", and the asset-cache keys textures are shared under.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Types.h"

namespace Lanternkit {

// Flags byte of a texture.
enum TTextureFlags : int {
  kTextureHasAlpha = 0x02,
  kTextureAlphaFromImage = 0x04,  // the has-alpha flag follows the decoded image
  kTextureMipmap = 0x08,
  kTexturePlain = 0x10,  // off-screen image: Blit source, lockable, never drawn
  kTextureSlow = 0x20,   // kept in system memory, free of the size limit (with kTexturePlain)
  kTextureCreated = 0x80,  // made in memory rather than read from a file
};

// Flags of TTexture::Get.
enum TTextureGetFlags : int { kGetMipmap = 1, kGetForceAlpha = 2, kGetForceOpaque = 4 };

struct TTextureName {
  TString file;              // the part before "?"
  int flags = 0;             // kTextureSlow|kTexturePlain, kTexturePlain, kTextureMipmap from the words
  bool forceAlpha = false;   // "alpha"
};

// "a.png?slow" -> file "a.png", flags 0x30. The words are searched for anywhere after the "?".
TTextureName ParseTextureName(std::string_view name);

TString WithForwardSlashes(std::string_view name);
// True when the last path component has a ".".
bool HasExtension(std::string_view file);
// The text after the last "." of the last path component, lower-cased; empty when none.
TString ExtensionOf(std::string_view file);
// The folder part of a path, up to and including the last "/" or "\\"; empty when none.
TString FolderOf(std::string_view path);

TString TextureKey(std::string_view name, bool forceAlpha, bool mipmap);
TString SimpleTextureKey(std::string_view name);
TString MaskedTextureKey(std::string_view image, std::string_view mask, bool mipmap);
TString CreatedTextureKey(const void* texture);
TString AnimatedTextureKey(std::string_view name, std::string_view image, std::string_view mask);

}  // namespace Lanternkit
