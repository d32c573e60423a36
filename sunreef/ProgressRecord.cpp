/*
 * Keeps a player's progress as one byte array in its stored format, so Data() can be saved whole
 * and Load() can read it back. Every field is a little-endian 32-bit integer or a single byte at a
 * fixed offset, reached only through ReadInt, WriteInt and direct byte access. Load lays stored
 * bytes over Reset's defaults and then Sanitise repairs them. RecordMedal ends with
 * RecheckCompletion, which derives the all-won and ending bytes from the level states.
 */
#include "sunreef/ProgressRecord.h"

#include <algorithm>
#include <cstring>

namespace KIV::Sunreef {

namespace {

// Levels fill bytes 0 to 899, with 300 per scenario and 12 per level (state, best time, best
// score). For scenario 2, level 3, the state is at 636, the time at 640 and the score at 644.
// After the levels come points at 4 bytes per scenario, then styles at 20 per scenario (4 per
// area), then upgrade levels at 4 per id up to 1264.
constexpr size_t kUpgradePointsOffset = 900;
constexpr size_t kAreaStylesOffset = 912;
constexpr size_t kUpgradeLevelsOffset = 984;
constexpr size_t kMiniGameTutorialOffset = 1269;

}  // namespace

// Callers keep offset + 3 inside the record. Bytes are joined low byte first, so four 0xFF bytes
// read as -1.
int32_t ProgressRecord::ReadInt(size_t offset) const {
  uint32_t value = static_cast<uint32_t>(bytes_[offset]) | (static_cast<uint32_t>(bytes_[offset + 1]) << 8) |
                   (static_cast<uint32_t>(bytes_[offset + 2]) << 16) | (static_cast<uint32_t>(bytes_[offset + 3]) << 24);
  return static_cast<int32_t>(value);
}

void ProgressRecord::WriteInt(size_t offset, int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

void ProgressRecord::Reset() {
  bytes_.fill(0);
  // Offset 932 is scenario 1, area 0.
  WriteInt(kAreaStylesOffset + 20 * 1 + 4 * 0, 1);  // the pool's first area starts styled
  WriteInt(972, -1);
  WriteInt(976, -1);
  bytes_[980] = 1;
  bytes_[982] = 1;
  for (int id = 0; id < kUpgradeIds; ++id) WriteInt(kUpgradeLevelsOffset + 4 * id, -1);
  bytes_[1268] = 1;
  for (int s = 0; s < kScenarios; ++s) bytes_[kMiniGameTutorialOffset + s] = 1;
}

void ProgressRecord::Load(const uint8_t* data, size_t size) {
  Reset();
  // Reset runs first, so a null, empty or short value leaves the defaults in every byte it does
  // not reach. A 1000-byte value keeps the defaults from byte 1000 on.
  if (data) std::memcpy(bytes_.data(), data, std::min(size, bytes_.size()));
  Sanitise();
}

void ProgressRecord::Sanitise() {
  for (int s = 0; s < kScenarios; ++s) {
    for (int l = 0; l < kLevels; ++l) {
      int32_t state = ReadInt(LevelOffset(s, l));
      // Only out-of-range states are rewritten: -3 becomes 0 and 7 becomes 2.
      if (state < 0 || state > kBestOutcome) WriteInt(LevelOffset(s, l), std::clamp(state, 0, kBestOutcome));
    }
    for (int a = 0; a < kAreas; ++a)
      if (GetAreaStyle(s, a) < 0) SetAreaStyle(s, a, 0);
  }
  int scenario = GetLastWonScenario(), level = GetLastWonLevel();
  // Both values are cleared together, so a half-valid pair such as scenario 1, level 30 never
  // survives a load.
  if (!ValidLevel(scenario, level)) {
    WriteInt(972, -1);
    WriteInt(976, -1);
  }
  for (int id = 0; id < kUpgradeIds; ++id)
    if (GetUpgradeLevel(id) < -1) SetUpgradeLevel(id, -1);
  // Brings the intro byte, the three tutorial bytes, the all-won byte and the ending byte to
  // exactly 0 or 1.
  for (size_t flag = 1268; flag <= 1273; ++flag) bytes_[flag] = bytes_[flag] ? 1 : 0;
}

int ProgressRecord::GetLevelState(int scenario, int level) const {
  return ValidLevel(scenario, level) ? ReadInt(LevelOffset(scenario, level)) : 0;
}

uint32_t ProgressRecord::GetBestTime(int scenario, int level) const {
  return ValidLevel(scenario, level) ? static_cast<uint32_t>(ReadInt(LevelOffset(scenario, level) + 4)) : 0;
}

uint32_t ProgressRecord::GetBestScore(int scenario, int level) const {
  return ValidLevel(scenario, level) ? static_cast<uint32_t>(ReadInt(LevelOffset(scenario, level) + 8)) : 0;
}

void ProgressRecord::RecordMedal(int scenario, int level, int medal) {
  if (!ValidLevel(scenario, level) || medal < 0 || medal > kBestOutcome) return;
  size_t offset = LevelOffset(scenario, level);
  WriteInt(offset, std::max(ReadInt(offset), medal));
  RecheckCompletion();
}

void ProgressRecord::RecordTime(int scenario, int level, uint32_t ms) {
  if (!ValidLevel(scenario, level)) return;
  uint32_t stored = GetBestTime(scenario, level);
  // A stored 0 means no time, so the first time is always kept. With 5000 stored, 4200 replaces it
  // and 6000 changes nothing.
  if (stored == 0 || ms < stored) WriteInt(LevelOffset(scenario, level) + 4, static_cast<int32_t>(ms));
}

void ProgressRecord::RecordScore(int scenario, int level, uint32_t score) {
  if (!ValidLevel(scenario, level)) return;
  // The comparison is unsigned, and the int32 cast keeps the bits, so scores above 2^31 read back
  // unchanged.
  if (score > GetBestScore(scenario, level)) WriteInt(LevelOffset(scenario, level) + 8, static_cast<int32_t>(score));
}

int ProgressRecord::GetUpgradePoints(int scenario) const {
  return scenario >= 0 && scenario < kScenarios ? ReadInt(kUpgradePointsOffset + 4 * scenario) : 0;
}

void ProgressRecord::SetUpgradePoints(int scenario, int points) {
  if (scenario >= 0 && scenario < kScenarios) WriteInt(kUpgradePointsOffset + 4 * scenario, points);
}

int ProgressRecord::GetAreaStyle(int scenario, int area) const {
  if (scenario < 0 || scenario >= kScenarios || area < 0 || area >= kAreas) return 0;
  return ReadInt(kAreaStylesOffset + 20 * scenario + 4 * area);
}

void ProgressRecord::SetAreaStyle(int scenario, int area, int style) {
  if (scenario < 0 || scenario >= kScenarios || area < 0 || area >= kAreas) return;
  WriteInt(kAreaStylesOffset + 20 * scenario + 4 * area, style);
}

void ProgressRecord::SetLastWon(int scenario, int level) {
  if (!ValidLevel(scenario, level)) return;
  WriteInt(972, scenario);
  WriteInt(976, level);
}

int ProgressRecord::GetUpgradeLevel(int id) const {
  return id >= 0 && id < kUpgradeIds ? ReadInt(kUpgradeLevelsOffset + 4 * id) : -1;
}

void ProgressRecord::SetUpgradeLevel(int id, int level) {
  if (id >= 0 && id < kUpgradeIds) WriteInt(kUpgradeLevelsOffset + 4 * id, level);
}

void ProgressRecord::AddRebuildPoint() { WriteInt(1264, GetRebuildPoints() + 1); }

void ProgressRecord::SpendRebuildPoint() {
  // The count never drops below 0.
  if (GetRebuildPoints() > 0) WriteInt(1264, GetRebuildPoints() - 1);
}

bool ProgressRecord::IsMiniGameTutorialPending(int scenario) const {
  return scenario >= 0 && scenario < kScenarios && bytes_[kMiniGameTutorialOffset + scenario] != 0;
}

void ProgressRecord::SetMiniGameTutorialPending(int scenario, bool pending) {
  if (scenario >= 0 && scenario < kScenarios) bytes_[kMiniGameTutorialOffset + scenario] = pending ? 1 : 0;
}

int ProgressRecord::LeadingWonLevels(int scenario) const {
  if (scenario < 0 || scenario >= kScenarios) return kLevels;
  int count = 0;
  while (count < kLevels && GetLevelState(scenario, count) != 0) ++count;
  return count;
}

bool ProgressRecord::IsAreaFinished(int scenario, int area) const {
  if (area < 0 || area >= kAreas) return false;
  // Each area covers kLevelsPerArea consecutive levels, so 12 leading wins give 12 / 5 = 2 and
  // areas 0 and 1 are finished. An invalid scenario yields 25, which finishes every valid area.
  return area < LeadingWonLevels(scenario) / kLevelsPerArea;
}

void ProgressRecord::RecheckCompletion() {
  for (int s = 0; s < kScenarios; ++s) {
    if (LeadingWonLevels(s) < kLevels) {
      bytes_[1272] = 0;
      return;
    }
  }
  // The ending is raised only on the step from not-all-won to all-won, and only while it is clear.
  // Once SetEndingPending(false) clears it, later calls leave it clear as long as every level
  // stays won.
  if (bytes_[1272] == 0 && bytes_[1273] == 0) bytes_[1273] = 1;
  bytes_[1272] = 1;
}

}  // namespace KIV::Sunreef
