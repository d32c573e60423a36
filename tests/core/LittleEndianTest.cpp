// The checked little-endian reader: values come out in file order, and a read past the end fails
// without consuming anything, so that the reads after it fail too.
#include <gtest/gtest.h>

#include "engine/core/LittleEndian.h"

using namespace Lanternkit;

TEST(LittleEndianTest, AppendedValuesReadBack) {
  std::string bytes = "TAG!";
  AppendLE16(bytes, 0xBEEF);
  AppendLE32(bytes, 0x89ABCDEFu);
  EXPECT_EQ(bytes.substr(4), std::string("\xEF\xBE\xEF\xCD\xAB\x89", 6));
  EXPECT_EQ(LoadLE16(bytes.data() + 4), 0xBEEF);
  TByteReader in(bytes);
  EXPECT_FALSE(in.Tag("TAX!"));
  EXPECT_TRUE(in.Tag("TAG!"));
  uint8_t low = 0;
  std::string_view high;
  int32_t word = 0;
  ASSERT_TRUE(in.U8(low) && in.Bytes(1, high) && in.I32(word));
  EXPECT_EQ(low, 0xEF);
  EXPECT_EQ(high, "\xBE");
  EXPECT_EQ(static_cast<uint32_t>(word), 0x89ABCDEFu);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(LittleEndianTest, ReadsPastTheEndFailAndConsumeNothing) {
  const std::string bytes("\x01\x02\x03", 3);
  TByteReader in(bytes);
  uint32_t word = 7;
  std::string_view run;
  EXPECT_FALSE(in.U32(word));
  EXPECT_EQ(word, 7u);
  EXPECT_FALSE(in.Bytes(4, run));
  EXPECT_FALSE(in.Skip(4));
  EXPECT_FALSE(in.Tag("\x01\x02\x03\x04"));
  EXPECT_TRUE(in.EndsInsideTag("\x01\x02\x03\x04"));
  EXPECT_EQ(in.Position(), 0u);
  EXPECT_TRUE(in.Skip(3));
  EXPECT_FALSE(in.EndsInsideTag("\x01\x02\x03\x04"));  // nothing left is no cut tag

  TByteReader none(nullptr, 100);  // no data reads as empty whatever the size says
  uint8_t byte;
  EXPECT_EQ(none.Remaining(), 0u);
  EXPECT_FALSE(none.U8(byte));
}
