/*
 * Turns a texture request into a decoded picture ready for upload. LoadTextureImage resolves the
 * file name by guessing an extension, reads and decodes the file, and then picks a mask. The mask
 * is the one the request names or, failing that, a .mask.png beside a .jpg when the automergemask
 * setting is on. A fitting mask is merged into the alpha channel. The alpha flag is then settled,
 * and the texture size is checked against the limit unless the request is marked slow.
 */
#include "engine/textures/ImageLoader.h"

#include <algorithm>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/textures/TextureName.h"

namespace Lanternkit {

namespace {

// The name as given, or, when it does not exist and has no extension, the first of the guesses.
TString FindWithGuessedExtension(const TString& name, std::initializer_list<const char*> extensions) {
  // A name that has an extension is returned unchanged even when the file is missing, so the
  // caller's existence check reports it. Without an extension, "wall" becomes "wall.png" if that
  // exists, else the next listed guess.
  if (FileExists(name) || HasExtension(name)) return name;
  for (const char* ext : extensions)
    if (FileExists(name + ext)) return name + ext;
  return name;
}

bool DecodeFile(const TString& name, TDecodedImage& image, TString& error) {
  std::string bytes;
  if (!ReadImageBytes(name, bytes, error)) return false;
  std::string reason;
  if (!DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, reason)) {
    error = "cannot decode " + name + " (" + reason + ")";
    return false;
  }
  return true;
}

// "picture.jpg" -> "picture.mask.png" when the setting "automergemask" is on and that file exists.
TString AutomaticMaskFor(const TString& file) {
  static const TString kSetting = "automergemask";
  if (TSettings::Instance().GetInt(kSetting, 0) == 0 || ExtensionOf(file) != "jpg") return {};
  // Cuts off the four characters of ".jpg", which the extension check above has just confirmed.
  TString mask = file.substr(0, file.size() - 4) + ".mask.png";
  return FileExists(mask) ? mask : TString();
}

}  // namespace

bool ReadImageBytes(const TString& name, std::string& bytes, TString& error) {
  TFilePtr file = OpenFilePtr(name, kFileReadBinary);
  if (!file) {
    error = "file not found: " + name;
    return false;
  }
  long size = FileSize(file.get());
  if (size <= 0 || size > kMaxImageFileBytes) {
    error = size <= 0 ? "empty file: " + name : "file too large: " + name;
    return false;
  }
  bytes.resize(static_cast<size_t>(size));
  if (ReadFile(file.get(), bytes.data(), size) != size) {
    error = "cannot read " + name;
    return false;
  }
  return true;
}

bool MaskMatchesImage(int imageWidth, int imageHeight, int maskWidth, int maskHeight) {
  // Only the longer sides count, each rounded to a power of two. A 256x512 mask therefore fits a
  // 300x200 image, since both sides round to 512.
  return NextPowerOfTwo(std::max(maskWidth, maskHeight)) == NextPowerOfTwo(std::max(imageWidth, imageHeight));
}

void MergeMask(TDecodedImage& image, const TDecodedImage& mask, bool& uncovered) {
  uncovered = false;
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x) {
      // Masks are grey; the red channel stands for the grey value.
      uint32_t grey = 0;
      if (x < mask.width && y < mask.height) grey = (mask.At(x, y) >> 16) & 0xff;
      else uncovered = true;
      // Keeps the colour bits and replaces only the top byte. A mask red value of 0x80 turns
      // 0xff336699 into 0x80336699.
      row[x] = (row[x] & 0x00ffffffu) | (grey << 24);
    }
  }
  image.hasAlpha = true;
}

bool LoadTextureImage(const TImageRequest& request, TLoadedImage& result, TString& error) {
  result = TLoadedImage{};
  result.flags = request.flags;
  result.file = FindWithGuessedExtension(request.file, {".png", ".jpg", ".jp2"});
  if (!FileExists(result.file)) {
    error = "file not found: " + request.file;
    return false;
  }
  // The mask name is resolved before decoding. The automatic mask is looked for only when the
  // request names none.
  TString mask = request.mask.empty() ? TString() : FindWithGuessedExtension(request.mask, {".jpg", ".png"});
  if (!DecodeFile(result.file, result.image, error)) return false;
  if (mask.empty()) mask = AutomaticMaskFor(result.file);

  TDecodedImage& image = result.image;
  if (result.flags & kTextureAlphaFromImage) {
    // With kTextureAlphaFromImage, the file's own alpha overrides whatever kTextureHasAlpha the
    // request carried. An applied mask sets the flag again below.
    result.flags = image.hasAlpha ? (result.flags | kTextureHasAlpha) : (result.flags & ~kTextureHasAlpha);
  }
  if (!mask.empty()) {
    TDecodedImage maskImage;
    // A mask that cannot be read or decoded fails the whole load. A mask of the wrong size is only
    // logged and skipped.
    if (!DecodeFile(mask, maskImage, error)) {
      error = "mask failed: " + error;
      return false;
    }
    if (MaskMatchesImage(image.width, image.height, maskImage.width, maskImage.height)) {
      bool uncovered = false;
      MergeMask(image, maskImage, uncovered);
      if (uncovered)
        LogPrintf("Texture %s: mask %s is smaller than the image; uncovered pixels are transparent",
                  result.file.c_str(), mask.c_str());
      result.mask = mask;
      result.flags |= kTextureHasAlpha;
    } else {
      LogPrintf("Texture %s: mask %s (%dx%d) does not fit the image (%dx%d); mask not applied", result.file.c_str(),
                mask.c_str(), maskImage.width, maskImage.height, image.width, image.height);
    }
  }

  result.textureSize = TextureSizeFor(image.width, image.height, (result.flags & kTexturePlain) != 0);
  bool slow = (result.flags & kTextureSlow) != 0;
  // The size limit is enforced only when kTextureSlow is absent.
  if (!slow && (result.textureSize.width > kTextureSizeLimit || result.textureSize.height > kTextureSizeLimit)) {
    error = "texture of " + std::to_string(result.textureSize.width) + "x" +
            std::to_string(result.textureSize.height) + " exceeds " + std::to_string(kTextureSizeLimit) +
            " (add ?slow to the name for a plain image): " + result.file;
    return false;
  }
  return true;
}

}  // namespace Lanternkit
