// sunreef-tool unpack ARCHIVE DIR: writes the members of a .lfp archive under DIR. Members whose
// names would leave DIR (or reach outside it through a link already there) are refused.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sunreef-tool/ToolArchive.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

namespace fs = std::filesystem;

// Compares path components, not characters: with root /a/b, /a/b/c is inside and /a/bc is not, and
// root itself counts as inside.
bool IsInside(const fs::path& path, const fs::path& root) {
  auto [end, unused] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return end == root.end();
}

// The parent folder is resolved to its canonical form, following links and .., before the inside
// check, and O_NOFOLLOW then refuses a link at the file name itself; a name like ../x resolves
// outside root and is refused.
bool WriteMember(const fs::path& root, const std::string& name, std::string_view bytes, std::string& error) {
  fs::path target = root / name;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    error = "cannot be written (its folder cannot be made)";
    return false;
  }
  fs::path parent = fs::canonical(target.parent_path(), ec);
  if (ec || !IsInside(parent, root)) {
    error = "leaves the target folder";
    return false;
  }
  fs::path file = parent / target.filename();
  // O_TRUNC replaces any file already at that name.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot be written";
    return false;
  }
  bool ok = true;
  // write may take only part of the bytes, so the rest is written in turn; a result of zero or
  // less stops with failure.
  while (ok && !bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    ok = n > 0;
    if (ok) bytes.remove_prefix(static_cast<size_t>(n));
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) error = "cannot be written";
  return ok;
}

int Unpack(const SunreefTool::Args& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: sunreef-tool unpack ARCHIVE DIR\n");
    return 2;
  }
  SunreefTool::OpenedArchive archive;
  if (!SunreefTool::OpenArchive("unpack", args[0], archive)) return 1;
  const Lanternkit::TArchiveDirectory& directory = archive.directory;
  std::error_code ec;
  fs::create_directories(args[1], ec);
  // root is canonical so it compares with the canonical parents WriteMember builds.
  fs::path root = fs::canonical(args[1], ec);
  if (ec) {
    std::fprintf(stderr, "unpack: cannot create %s\n", args[1].c_str());
    return 1;
  }
  int failures = 0;
  // Problems in the archive's directory count as failures but do not stop the members being
  // written; any failure makes the exit code 1.
  for (const auto& problem : directory.problems) {
    std::fprintf(stderr, "unpack: %s: %s\n", args[0].c_str(), problem.c_str());
    ++failures;
  }
  size_t written = 0;
  for (const auto& member : directory.members) {
    std::string error;
    if (WriteMember(root, member.name, archive.mapping->Bytes().substr(member.offset, member.size), error)) {
      ++written;
    } else {
      std::fprintf(stderr, "unpack: member %s %s; skipped\n", member.name.c_str(), error.c_str());
      ++failures;
    }
  }
  std::printf("unpacked %zu files into %s\n", written, args[1].c_str());
  return failures ? 1 : 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(unpack, "unpack", "ARCHIVE DIR", "write the members of a .lfp archive under DIR", Unpack);
