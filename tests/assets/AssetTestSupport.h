// Fixtures for the file-layer tests: a temporary executable folder with assets, archives and a user
// folder, and a builder for archive bytes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "tests/support/TestSupport.h"

namespace AssetTest {

inline std::string Le32(uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}

// A well-formed archive of the members, data after the table in the order given.
inline std::string MakeArchive(const std::vector<std::pair<std::string, std::string>>& members) {
  size_t table = 8;
  for (auto& [name, data] : members) table += 1 + name.size() + 8;
  std::string out = "LFPK" + Le32(static_cast<uint32_t>(members.size()));
  std::string body;
  for (auto& [name, data] : members) {
    out += static_cast<char>(name.size());
    out += name;
    out += Le32(static_cast<uint32_t>(table + body.size()));
    out += Le32(static_cast<uint32_t>(data.size()));
    body += data;
  }
  return out + body;
}

// One raw entry: name length byte, name, offset, size.
inline std::string Entry(const std::string& name, uint32_t offset, uint32_t size) {
  return std::string(1, static_cast<char>(name.size())) + name + Le32(offset) + Le32(size);
}

// An executable folder in a temporary folder: exe/assets/..., exe/user/.
class FileLayerTest : public ::testing::Test {
 protected:
  void TearDown() override { Lanternkit::TFileIndex::Instance().Clear(); }

  Lanternkit::TFileIndex::Folders Folders() const {
    Lanternkit::TFileIndex::Folders folders;
    folders.exeDir = dir_.Path() + "/";
    folders.userDir = dir_ / "user";
    folders.commonDir = dir_ / "common";
    folders.desktopDir = dir_ / "desktop";
    return folders;
  }
  void Asset(const std::string& relative, const std::string& bytes) {
    TestSupport::WriteFileBytes(dir_ / ("assets/" + relative), bytes);
  }
  void UserFile(const std::string& relative, const std::string& bytes) {
    TestSupport::WriteFileBytes(dir_ / ("user/" + relative), bytes);
  }
  void Build() { Lanternkit::TFileIndex::Instance().Build(Folders()); }
  std::string Read(const std::string& name, bool text = false) {
    std::string bytes;
    if (!Lanternkit::ReadWholeFile(name, bytes, text)) return "<unreadable>";
    return bytes;
  }

  TestSupport::TempDir dir_;
};

}  // namespace AssetTest
