// A player's progress: one fixed-size little-endian record of level results, points, area styles,
// upgrade levels and story flags, stored as one binary preferences value. Every index is checked:
// out-of-range scenarios, levels, areas and upgrade ids read as 0 (or the neutral value) and change
// nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace KIV::Sunreef {

class ProgressRecord {
 public:
  static constexpr int kSize = 1276;
  static constexpr int kScenarios = 3;
  static constexpr int kLevels = 25;
  static constexpr int kAreas = 5;
  static constexpr int kLevelsPerArea = 5;
  static constexpr int kUpgradeIds = 70;
  static constexpr int kBestOutcome = 2;

  ProgressRecord() { Reset(); }

  // Back to the defaults of a new player.
  void Reset();
  // The stored bytes over the defaults: a shorter value fills the start, a longer one gives its
  // first kSize bytes. Fields that could not come from this game are then brought into range.
  void Load(const uint8_t* data, size_t size);
  const uint8_t* Data() const { return bytes_.data(); }

  int GetLevelState(int scenario, int level) const;
  uint32_t GetBestTime(int scenario, int level) const;
  uint32_t GetBestScore(int scenario, int level) const;
  // The state becomes the better of the stored state and the medal (0 to 2); then RecheckCompletion.
  void RecordMedal(int scenario, int level, int medal);
  // Stored when no time is stored yet or the new one is shorter.
  void RecordTime(int scenario, int level, uint32_t ms);
  // Stored when larger.
  void RecordScore(int scenario, int level, uint32_t score);

  int GetUpgradePoints(int scenario) const;
  void SetUpgradePoints(int scenario, int points);
  int GetAreaStyle(int scenario, int area) const;
  void SetAreaStyle(int scenario, int area, int style);
  int GetLastWonScenario() const { return ReadInt(972); }
  int GetLastWonLevel() const { return ReadInt(976); }
  void SetLastWon(int scenario, int level);
  // -1: none stored.
  int GetUpgradeLevel(int id) const;
  void SetUpgradeLevel(int id, int level);
  int GetRebuildPoints() const { return ReadInt(1264); }
  void AddRebuildPoint();
  void SpendRebuildPoint();
  bool IsIntroPending() const { return bytes_[1268] != 0; }
  void SetIntroPending(bool pending) { bytes_[1268] = pending ? 1 : 0; }
  bool IsMiniGameTutorialPending(int scenario) const;
  void SetMiniGameTutorialPending(int scenario, bool pending);
  bool AreAllLevelsWon() const { return bytes_[1272] != 0; }
  bool IsEndingPending() const { return bytes_[1273] != 0; }
  void SetEndingPending(bool pending) { bytes_[1273] = pending ? 1 : 0; }

  // Levels won in a row from level 0 (0 to 25); 25 for a scenario outside 0 to 2.
  int LeadingWonLevels(int scenario) const;
  bool IsAreaFinished(int scenario, int area) const;
  // Sets the all-levels-won byte, and the ending once, when every level of every scenario is won.
  void RecheckCompletion();

 private:
  static bool ValidLevel(int scenario, int level) {
    return scenario >= 0 && scenario < kScenarios && level >= 0 && level < kLevels;
  }
  static size_t LevelOffset(int scenario, int level) { return static_cast<size_t>(300 * scenario + 12 * level); }
  int32_t ReadInt(size_t offset) const;
  void WriteInt(size_t offset, int32_t value);
  // Brings loaded fields that later serve as indexes or flags into range.
  void Sanitise();

  std::array<uint8_t, kSize> bytes_{};
};

}  // namespace KIV::Sunreef
