// A process killed at any moment while saving leaves a file that reads completely, holding either
// the values before the save or after it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "tests/prefs/PrefsTestSupport.h"

using namespace Lanternkit;

namespace {

constexpr int kKeys = 24;

std::string KeyName(int k) {
  std::string name = "k";
  name += std::to_string(k);
  return name;
}

// Runs in the child until killed: every save writes one generation number into every key, and is
// reported with one byte on the pipe.
[[noreturn]] void SaveForever(int reportFd) {
  TPrefs prefs(true, "game");
  int generation = prefs.GetInt("generation", 0);
  for (;;) {
    ++generation;
    for (int k = 0; k < kKeys; ++k) prefs.SetInt(KeyName(k), generation, k % 3 - 1, false);
    prefs.SetString("padding", std::string(static_cast<size_t>(generation % 5000), 'p'), 0, false);
    prefs.SetInt("generation", generation, -1, true);
    if (write(reportFd, "s", 1) != 1) _exit(1);
  }
}

// Waits for `saves` reported saves; returns the time the last one took.
std::chrono::microseconds WaitForSaves(int reportFd, int saves) {
  auto last = std::chrono::steady_clock::now();
  std::chrono::microseconds interval(1000);
  for (int i = 0; i < saves; ++i) {
    char byte;
    if (read(reportFd, &byte, 1) != 1) break;
    auto now = std::chrono::steady_clock::now();
    interval = std::chrono::duration_cast<std::chrono::microseconds>(now - last);
    last = now;
  }
  return interval;
}

// The generation a file holds; -1 when it does not read completely or its keys disagree.
int GenerationOf(const std::string& bytes) {
  TPrefsReadResult read = ReadPrefsChunks(bytes, PrefsCipher(PrefsTest::kKey));
  if (!read.complete) return -1;
  auto& slots = read.sections["game"];
  if (slots.empty()) return -1;
  int generation = std::atoi(slots[0]["generation"].c_str());
  for (int k = 0; k < kKeys; ++k) {
    size_t slot = static_cast<size_t>(k % 3);
    if (slot >= slots.size() || std::atoi(slots[slot][KeyName(k)].c_str()) != generation) return -1;
  }
  return generation;
}

class PrefsKill : public PrefsTest::UserFolderTest {};

TEST_F(PrefsKill, EveryKillLeavesTheOldOrTheNewFile) {
  std::mt19937 random(20240611);
  const int rounds = 120;
  int lastGeneration = 0;
  int killsDuringWrite = 0;
  for (int round = 0; round < rounds; ++round) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      SaveForever(report[1]);
    }
    close(report[1]);
    // After one to three saves, kill at a random moment of the next one (its length measured from
    // the last, so the moment falls inside it whatever the machine's speed).
    auto interval = WaitForSaves(report[0], 1 + static_cast<int>(random() % 3));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (interval.count() + 1)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (!TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.tmp").empty()) ++killsDuringWrite;

    std::string bytes = FileBytes();
    ASSERT_FALSE(bytes.empty()) << "the file vanished in round " << round;
    int generation = GenerationOf(bytes);
    ASSERT_GT(generation, lastGeneration) << "round " << round << ": the file does not read completely or went back";
    lastGeneration = generation;
    std::string backup = TestSupport::ReadFileBytes(dir_ / "user/prefs.dat.bak");
    if (!backup.empty()) {
      EXPECT_GE(GenerationOf(backup), 0) << "round " << round << ": the backup does not read completely";
      EXPECT_LE(GenerationOf(backup), generation);
    }
  }
  RecordProperty("saves", lastGeneration);
  RecordProperty("kills_while_writing", killsDuringWrite);
  EXPECT_GE(lastGeneration, rounds);
  TPrefs prefs(true, "game");
  EXPECT_TRUE(prefs.LoadedCompletely());
  EXPECT_EQ(prefs.GetInt("generation", 0), lastGeneration);
}

}  // namespace
