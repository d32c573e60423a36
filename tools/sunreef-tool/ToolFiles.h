// Whole-file reading and writing on disk paths for the tool's commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace SunreefTool {

// The whole file. False when it is not a readable regular file or is larger than maxBytes.
inline bool ReadDiskFile(const std::string& path, std::string& bytes, uintmax_t maxBytes) {
  bytes.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && bytes.size() <= maxBytes;
}

// Writes the whole file through a temporary file next to it that is renamed over the old one, so that
// a failure never leaves a half-written file. False (and no temporary file left) on failure.
inline bool WriteDiskFile(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  bool written;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    written = static_cast<bool>(out.flush());
  }
  std::error_code ec;
  if (written) std::filesystem::rename(temporary, path, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace SunreefTool
