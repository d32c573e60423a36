// A user folder for preferences tests and a reader of the file's chunk sequence.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/Settings.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

namespace PrefsTest {

// The encryption key set before every test; several tests check that it never appears in the log.
constexpr const char* kKey = "Zq8TmW2xLp4N";

struct Chunk {
  std::string tag;
  uint32_t length;
  std::string payload;
};

// Splits bytes into chunks: a 4-byte tag, a 4-byte little-endian length, then that many payload
// bytes. The loop stops when fewer than 8 bytes remain; a length running past the end yields a
// shortened payload and ends the loop.
inline std::vector<Chunk> Chunks(const std::string& bytes) {
  std::vector<Chunk> chunks;
  for (size_t at = 0; at + 8 <= bytes.size();) {
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 4 + i])) << (8 * i);
    chunks.push_back({bytes.substr(at, 4), length, bytes.substr(at + 8, length)});
    at += 8 + length;
  }
  return chunks;
}

class UserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key is set before the file index is built, so every store a test constructs finds it.
    Lanternkit::SetSetting("encryptionkey", kKey);
    TestSupport::BuildFileIndexIn(dir_);
  }
  void TearDown() override {
    // Clearing the index and settings keeps one test's files and key from reaching the next.
    Lanternkit::TFileIndex::Instance().Clear();
    Lanternkit::TSettings::Instance().ClearForTests();
  }
  std::string PrefsPath() const { return dir_ / "user/prefs.dat"; }
  std::string FileBytes() const { return TestSupport::ReadFileBytes(PrefsPath()); }
  void WriteFile(const std::string& bytes) { TestSupport::WriteFileBytes(PrefsPath(), bytes); }
  bool Exists(const std::string& name) const;

  TestSupport::TempDir dir_;
};

inline bool UserFolderTest::Exists(const std::string& name) const {
  // Only the bytes are checked, so an empty file counts as absent.
  return !TestSupport::ReadFileBytes(dir_ / ("user/" + name)).empty();
}

}  // namespace PrefsTest
