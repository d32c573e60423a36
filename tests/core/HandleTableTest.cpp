// The id table behind object and window handles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/HandleTable.h"

using Lanternkit::THandleId;
using Lanternkit::THandleTable;

namespace {
struct Thing {
  int value = 0;
};
}  // namespace

// Each round adds two things and removes both, so slots are reused, yet every new id is larger
// than the last; none of the 100 ids removed for thing 0 finds anything afterwards.
TEST(HandleTable, IdsGrowAndNeverRepeatWhileSlotsAreReused) {
  THandleTable<Thing> table;
  Thing things[4];
  std::vector<THandleId> ids;
  THandleId last = Lanternkit::kNoHandle;
  for (int round = 0; round < 100; ++round) {
    THandleId a = table.Add(&things[0]);
    THandleId b = table.Add(&things[1]);
    EXPECT_GT(a, last);
    EXPECT_GT(b, a);
    last = b;
    ids.push_back(a);
    table.Remove(a);
    EXPECT_EQ(table.Find(a), nullptr);
    EXPECT_EQ(table.Find(b), &things[1]);
    table.Remove(b);
  }
  EXPECT_EQ(table.Size(), 0u);
  for (THandleId id : ids) EXPECT_EQ(table.Find(id), nullptr);
}

TEST(HandleTable, ForeignAndDamagedIdsFindNothing) {
  THandleTable<Thing> table;
  Thing thing;
  THandleId id = table.Add(&thing);
  EXPECT_EQ(table.Find(Lanternkit::kNoHandle), nullptr);
  EXPECT_EQ(table.Find(id + 1), nullptr) << "a slot that was never used";
  // Adding 1 shifted left by kSlotBits keeps the slot bits and changes only the bits above them,
  // so it names the same slot with another serial. Find must reject such an id, and Remove must
  // ignore it.
  EXPECT_EQ(table.Find(id + (THandleId{1} << THandleTable<Thing>::kSlotBits)), nullptr) << "another serial";
  table.Remove(id + (THandleId{1} << THandleTable<Thing>::kSlotBits));  // removing a stale id does nothing
  EXPECT_EQ(table.Find(id), &thing);
  // Ids below 2^53 are represented exactly as doubles, so they survive being held as script
  // numbers.
  EXPECT_LT(id, THandleId{1} << 53) << "scripts hold ids as numbers";
}
