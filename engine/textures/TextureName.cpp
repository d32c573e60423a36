/*
 * Splits texture names into a file part and flag words, and builds the cache keys that keep the
 * different kinds of texture apart. Keys start from forward-slash names and end in a suffix for
 * each kind, so the same file loaded with different options gets separate entries.
 */
#include "engine/textures/TextureName.h"

#include <cctype>
#include <cstdio>

namespace Lanternkit {

TTextureName ParseTextureName(std::string_view name) {
  TTextureName parsed;
  size_t query = name.find('?');
  parsed.file = WithForwardSlashes(name.substr(0, query));
  if (query == std::string_view::npos) return parsed;
  std::string_view words = name.substr(query + 1);
  // Words match as substrings anywhere after "?": "?slow,mipmap" sets 0x20|0x10|0x08, and any text
  // containing "alpha" forces alpha.
  if (words.find("slow") != std::string_view::npos) parsed.flags |= kTextureSlow | kTexturePlain;
  if (words.find("simple") != std::string_view::npos) parsed.flags |= kTexturePlain;
  if (words.find("mipmap") != std::string_view::npos) parsed.flags |= kTextureMipmap;
  if (words.find("alpha") != std::string_view::npos) parsed.forceAlpha = true;
  return parsed;
}

TString WithForwardSlashes(std::string_view name) {
  TString out(name);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

// Both separators count, so paths work before slashes are normalised.
static size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

bool HasExtension(std::string_view file) {
  size_t slash = LastSeparator(file);
  std::string_view last = slash == std::string_view::npos ? file : file.substr(slash + 1);
  return last.find('.') != std::string_view::npos;
}

TString ExtensionOf(std::string_view file) {
  size_t slash = LastSeparator(file);
  std::string_view last = slash == std::string_view::npos ? file : file.substr(slash + 1);
  // rfind takes the last dot of the last component: "a/B.Tar.PNG" gives "png", and "v2.0/pic"
  // gives empty.
  size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return {};
  TString ext(last.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

TString FolderOf(std::string_view path) {
  size_t slash = LastSeparator(path);
  return slash == std::string_view::npos ? TString() : TString(path.substr(0, slash + 1));
}

// Example: "ui\a.png?alpha" with forceAlpha gives "ui/a.png?alpha:a:tex".
TString TextureKey(std::string_view name, bool forceAlpha, bool mipmap) {
  TString key = WithForwardSlashes(name);
  if (forceAlpha) key += ":a";
  if (mipmap) key += ":m";
  return key + ":tex";
}

TString SimpleTextureKey(std::string_view name) { return WithForwardSlashes(name) + ":s:tex"; }

TString MaskedTextureKey(std::string_view image, std::string_view mask, bool mipmap) {
  TString key = WithForwardSlashes(image) + ":" + WithForwardSlashes(mask);
  if (mipmap) key += ":m";
  return key + ":tex";
}

TString CreatedTextureKey(const void* texture) {
  char key[48];
  // The address in hex keeps each created texture's key distinct while that object lives.
  std::snprintf(key, sizeof key, "%lx:tex:r", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(texture)));
  return key;
}

TString AnimatedTextureKey(std::string_view name, std::string_view image, std::string_view mask) {
  return WithForwardSlashes(name) + ":" + WithForwardSlashes(image) + ":" + WithForwardSlashes(mask);
}

}  // namespace Lanternkit
