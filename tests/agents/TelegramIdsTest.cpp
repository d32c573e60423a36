/*
 * Checks the telegram id table: ids are strictly ascending, names are unique, every id lies in one
 * of four ranges, and TelegramName gives null for an id without an entry.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kiv/core/TelegramIds.h"

using namespace KIV::Core;

TEST(TelegramIds, TheTableIsAscendingUniqueAndWithinTheRanges) {
  int previous = 0;
  std::set<std::string> names;
  for (const auto& entry : kTelegramIds) {
    EXPECT_GT(entry.id, previous) << entry.name;
    previous = entry.id;
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    bool inRange = (entry.id >= 1 && entry.id <= 16) || (entry.id >= 1001 && entry.id <= 1052) ||
                   (entry.id >= 2000 && entry.id <= 2005) || (entry.id >= 3001 && entry.id <= 3023);
    EXPECT_TRUE(inRange) << entry.name;
  }
  // 89 entries, fewer than the ranges allow, so some ids such as 1022 are gaps.
  EXPECT_EQ(std::size(kTelegramIds), 16u + 45u + 5u + 23u);
  EXPECT_STREQ(TelegramName(MSG_GUEST_LOST), "MSG_GUEST_LOST");
  EXPECT_EQ(TelegramName(1022), nullptr);
}
