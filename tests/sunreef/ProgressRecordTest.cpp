// The progress record: its stored layout, the best-of rules, leading wins and the ending comic, and
// indexes out of range.
#include <cstring>

#include <gtest/gtest.h>

#include "sunreef/ProgressRecord.h"

namespace {

using KIV::Sunreef::ProgressRecord;

// The int32 is copied out with memcpy rather than read through a cast, so offsets need not be
// aligned. The bytes are read in the host's byte order.
int32_t IntAt(const ProgressRecord& record, size_t offset) {
  int32_t value;
  std::memcpy(&value, record.Data() + offset, 4);
  return value;
}

TEST(ProgressRecordTest, DefaultsAreTheStoredLayoutOfANewPlayer) {
  ProgressRecord record;
  const uint8_t* b = record.Data();
  // Each level takes 12 bytes, laid out as medal state, best time and best score, in 25 levels per
  // scenario. Scenario 2, level 7 is entry 2*25+7 = 57, at byte 57*12 = 684, which is what the
  // checks at the end read.
  EXPECT_EQ(IntAt(record, 932), 1) << "pool area 0 starts styled";
  // 972 is the last-won scenario, which the loading test below resets to -1.
  EXPECT_EQ(IntAt(record, 972), -1);
  EXPECT_EQ(IntAt(record, 976), -1);
  EXPECT_EQ(std::vector<int>(b + 980, b + 984), (std::vector<int>{1, 0, 1, 0}));
  // ASSERT stops at the first bad byte instead of reporting all 280.
  for (size_t i = 984; i < 1264; ++i) ASSERT_EQ(b[i], 0xff) << i;
  EXPECT_EQ(std::vector<int>(b + 1268, b + 1276), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
  record.RecordMedal(2, 7, 2);
  record.RecordTime(2, 7, 5000);
  record.RecordScore(2, 7, 900);
  EXPECT_EQ(IntAt(record, 684), 2);
  EXPECT_EQ(IntAt(record, 688), 5000);
  EXPECT_EQ(IntAt(record, 692), 900);
}

TEST(ProgressRecordTest, BestResultsAreKept) {
  ProgressRecord record;
  // A lower score, a slower time and a lesser medal are each ignored. A faster time replaces the
  // best one.
  record.RecordScore(0, 1, 100);
  record.RecordScore(0, 1, 80);
  record.RecordTime(0, 1, 5000);
  record.RecordTime(0, 1, 6000);
  record.RecordMedal(0, 1, 2);
  record.RecordMedal(0, 1, 1);
  EXPECT_EQ(record.GetBestScore(0, 1), 100u);
  EXPECT_EQ(record.GetBestTime(0, 1), 5000u);
  EXPECT_EQ(record.GetLevelState(0, 1), 2);
  record.RecordTime(0, 1, 4000);
  EXPECT_EQ(record.GetBestTime(0, 1), 4000u);
}

TEST(ProgressRecordTest, LeadingWinsDecideTheNextLevelAndFinishedAreas) {
  ProgressRecord record;
  // Levels 0 to 6 are won, 7 is not, and 8 is, so the leading run stops at 7. The win at 8 does
  // not extend it.
  for (int level = 0; level < 7; ++level) record.RecordMedal(2, level, 1);
  record.RecordMedal(2, 8, 1);
  EXPECT_EQ(record.LeadingWonLevels(2), 7);
  EXPECT_TRUE(record.IsAreaFinished(2, 0));
  EXPECT_FALSE(record.IsAreaFinished(2, 1));
  // An out-of-range scenario reports the full 25 and a finished area, but area -1 is never
  // finished.
  EXPECT_EQ(record.LeadingWonLevels(5), 25);
  EXPECT_TRUE(record.IsAreaFinished(5, 4));
  EXPECT_FALSE(record.IsAreaFinished(2, -1));
}

TEST(ProgressRecordTest, EndingIsOfferedOnceWhenTheLastLevelIsFirstWon) {
  ProgressRecord record;
  // All 75 levels except scenario 2, level 24 are won, so the final medal is the one that
  // completes the set.
  for (int s = 0; s < 3; ++s)
    for (int l = 0; l < 25; ++l)
      if (s != 2 || l != 24) record.RecordMedal(s, l, 1);
  EXPECT_FALSE(record.IsEndingPending());
  record.RecordMedal(2, 24, 1);
  EXPECT_TRUE(record.AreAllLevelsWon());
  EXPECT_TRUE(record.IsEndingPending());
  record.SetEndingPending(false);  // the map showed it
  ProgressRecord reloaded;
  // The pending flag travels in the stored bytes. Rechecking an already complete record after a
  // reload does not raise the ending again.
  reloaded.Load(record.Data(), ProgressRecord::kSize);
  reloaded.RecheckCompletion();
  EXPECT_FALSE(reloaded.IsEndingPending());
}

TEST(ProgressRecordTest, IndexesOutOfRangeChangeNothing) {
  ProgressRecord record, untouched;
  // Each call below uses an index one past the end, a negative index or a medal value of 7. The
  // byte comparison shows that none of them wrote anything.
  record.RecordMedal(3, 0, 1);
  record.RecordMedal(0, 25, 1);
  record.RecordMedal(-1, 0, 1);
  record.RecordMedal(0, 0, 7);
  record.SetAreaStyle(0, 5, 3);
  record.SetAreaStyle(3, 0, 3);
  record.SetUpgradeLevel(70, 2);
  record.SetUpgradeLevel(-1, 2);
  record.SetUpgradePoints(3, 5);
  record.SetMiniGameTutorialPending(3, false);
  record.SetLastWon(0, 25);
  EXPECT_EQ(std::memcmp(record.Data(), untouched.Data(), ProgressRecord::kSize), 0);
  EXPECT_EQ(record.GetUpgradeLevel(70), -1);
  EXPECT_EQ(record.GetAreaStyle(0, 9), 0);
  EXPECT_FALSE(record.IsMiniGameTutorialPending(3));
  // Spending with no points stays at 0 rather than going negative.
  record.SpendRebuildPoint();
  EXPECT_EQ(record.GetRebuildPoints(), 0);
}

TEST(ProgressRecordTest, LoadingFillsFromTheStartAndBringsIndexesIntoRange) {
  // 20 bytes longer than the record, for the second Load.
  uint8_t stored[ProgressRecord::kSize + 20];
  std::memset(stored, 0, sizeof stored);
  stored[0] = 9;                         // level state out of range
  int32_t badScenario = 7;
  std::memcpy(stored + 972, &badScenario, 4);
  ProgressRecord record;
  record.Load(stored, 12);               // shorter: the rest keeps the defaults
  // The out-of-range state 9 is brought down to 2. Area style (1, 0) lies past the 12 loaded bytes
  // and keeps its default of 1.
  EXPECT_EQ(record.GetLevelState(0, 0), 2);
  EXPECT_EQ(record.GetAreaStyle(1, 0), 1);
  record.Load(stored, sizeof stored);    // longer: the first bytes
  // Scenario 7 is out of range, so both the last-won scenario and the last-won level fall back to
  // -1.
  EXPECT_EQ(record.GetLastWonScenario(), -1);
  EXPECT_EQ(record.GetLastWonLevel(), -1);
}

}  // namespace
