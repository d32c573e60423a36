// Name resolution through the file index: 100,000 look-ups in an index of 20,000 files, and the
// start-up scan of a folder of 20,000 files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/FileSystem.h"

namespace {

using namespace Lanternkit;

constexpr int kFiles = 20000;
constexpr int kLookups = 100000;

// Picks the folder by i % 5 and the extension by i % 3 (".lua" only when i is a multiple of 3),
// and embeds i, so every i gives a distinct name; i = 6 gives "level/core/beach/Item_6.lua" and i
// = 7 gives "images/guests/Item_7.png".
std::string FileName(int i) {
  static const char* folders[] = {"scripts/states", "level/core/beach", "images/guests", "audio/music", "fonts"};
  return std::string(folders[i % 5]) + "/Item_" + std::to_string(i) + (i % 3 ? ".png" : ".lua");
}

// The names a game asks for: mostly hits in other spellings, some misses.
std::vector<std::string> Requests() {
  // A fixed seed makes every run ask for the same 100,000 names in the same order, so timings
  // compare across runs.
  std::mt19937 random(3);
  std::vector<std::string> names;
  names.reserve(kLookups);
  for (int i = 0; i < kLookups; ++i) {
    int file = static_cast<int>(random() % kFiles);
    std::string name = FileName(file);
    // The request's position modulo 5 picks the spelling: uppercase, backslash separators, an
    // "assets/" prefix, a ".missing" suffix that no inserted name ends with, or the name
    // unchanged.
    switch (i % 5) {
      // The cast to unsigned char keeps std::toupper away from negative char values, which it does
      // not accept.
      case 0: for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); break;
      case 1: for (char& ch : name) if (ch == '/') ch = '\\'; break;
      case 2: name = "assets/" + name; break;
      case 3: name += ".missing"; break;
      default: break;
    }
    names.push_back(name);
  }
  return names;
}

// Clearing first lets each benchmark start from exactly the same 20,000 entries, each short name
// mapped to a full path under one fixed root.
void FillIndex() {
  auto& index = TFileIndex::Instance();
  index.Clear();
  for (int i = 0; i < kFiles; ++i) index.Insert(FileName(i), "/opt/sunreef/assets/" + FileName(i));
}

void BM_Resolve100kNamesIn20kIndex(benchmark::State& state) {
  FillIndex();
  auto names = Requests();
  for (auto _ : state) {
    size_t found = 0;
    // Counting non-empty results and passing the count to DoNotOptimize keeps the look-ups from
    // being optimised away.
    for (const auto& name : names) found += !ResolvePath(name, true).empty();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
  // The index is a process-wide instance, so it is emptied here to leave nothing behind for the
  // next benchmark.
  TFileIndex::Instance().Clear();
}
BENCHMARK(BM_Resolve100kNamesIn20kIndex)->Unit(benchmark::kMillisecond);

void BM_FileExists100kNamesIn20kIndex(benchmark::State& state) {
  FillIndex();
  auto names = Requests();
  for (auto _ : state) {
    size_t found = 0;
    for (const auto& name : names) found += FileExists(name);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
  TFileIndex::Instance().Clear();
}
BENCHMARK(BM_FileExists100kNamesIn20kIndex)->Unit(benchmark::kMillisecond);

// The start-up scan: an assets folder of 20,000 files on disk.
void BM_BuildIndexOf20kFiles(benchmark::State& state) {
  // The process id in the folder name keeps two simultaneous runs from sharing a tree; TMPDIR
  // falls back to /tmp when unset.
  std::string root = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/sunreef-index-bench-" +
                     std::to_string(getpid());
  for (int i = 0; i < kFiles; ++i) {
    std::filesystem::path path = std::filesystem::path(root) / "assets" / FileName(i);
    std::filesystem::create_directories(path.parent_path());
    // Each file holds one byte; create_directories does nothing for folders that already exist.
    std::ofstream(path) << 'x';
  }
  TFileIndex::Folders folders;
  // Only exeDir is set, with a trailing slash; the files sit under its "assets" subfolder.
  folders.exeDir = root + "/";
  for (auto _ : state) {
    TFileIndex::Instance().Build(folders);
    benchmark::DoNotOptimize(TFileIndex::Instance().Size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kFiles);
  TFileIndex::Instance().Clear();
  // The whole scratch tree is deleted once timing ends.
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BuildIndexOf20kFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
