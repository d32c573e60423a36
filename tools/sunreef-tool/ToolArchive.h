// Opening a .lfp archive for the commands that read one: the mapping and its entry table.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/Archive.h"

namespace SunreefTool {

struct OpenedArchive {
  std::shared_ptr<Lanternkit::TMappedFile> mapping;
  Lanternkit::TArchiveDirectory directory;
};

// False, with "<command>: ..." on standard error, when the file cannot be read or is no archive.
inline bool OpenArchive(const char* command, const std::string& path, OpenedArchive& archive) {
  archive.mapping = Lanternkit::TMappedFile::Map(path);
  if (!archive.mapping) {
    std::fprintf(stderr, "%s: cannot read %s\n", command, path.c_str());
    return false;
  }
  archive.directory = Lanternkit::ReadArchiveDirectory(archive.mapping->Bytes());
  if (!archive.directory.hasMagic) {
    std::fprintf(stderr, "%s: %s is not an archive (no LFPK header)\n", command, path.c_str());
    return false;
  }
  return true;
}

}  // namespace SunreefTool
