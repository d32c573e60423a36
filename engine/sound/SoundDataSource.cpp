/*
 * Maps lowercased file extensions to decoder builders, with the Ogg builder both registered under
 * "ogg" and used as the fallback for any unknown or missing extension.
 */
#include "engine/sound/SoundDataSource.h"

#include <cctype>
#include <map>

#include "engine/sound/OggDataSource.h"

namespace Lanternkit {

namespace {

std::map<std::string, const TSoundDataSourceBuilder*>& Builders() {
  static const TOggDataSourceBuilder ogg;
  static std::map<std::string, const TSoundDataSourceBuilder*> builders{{"ogg", &ogg}};
  return builders;
}

std::string LowerExtension(const std::string& fileName) {
  size_t dot = fileName.find_last_of('.');
  size_t slash = fileName.find_last_of("/\\:");
  // "a.b/sound" has its last separator after the dot, so it has no extension; ':' and '\\' count
  // as separators too.
  if (dot == std::string::npos || (slash != std::string::npos && slash > dot)) return {};
  std::string ext = fileName.substr(dot + 1);
  // "Boom.OGG" gives "ogg".
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext;
}

}  // namespace

const TSoundDataSourceBuilder& SoundDataSourceBuilderFor(const std::string& fileName) {
  auto& builders = Builders();
  auto it = builders.find(LowerExtension(fileName));
  return it != builders.end() ? *it->second : *builders.at("ogg");
}

void RegisterSoundDataSourceBuilder(const std::string& extension, const TSoundDataSourceBuilder* builder) {
  // A null builder is ignored; the key is stored as given and compared with the lowercased,
  // dotless extension.
  if (builder) Builders()[extension] = builder;
}

}  // namespace Lanternkit
