// Reading XML through the file layer, plain and "ZXML" compressed.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/assets/FileSystem.h"
#include "engine/assets/Zxml.h"
#include "engine/xml/XmlNode.h"
#include "tests/support/TempGameFolders.h"
#include "tests/support/TestSupport.h"

using namespace Lanternkit;
using TestSupport::WriteFileBytes;

namespace {

// The same bytes are written three times: plain, compressed and outside the assets folder. Every
// test therefore compares against this one text.
const char kDocument[] = "<?xml version=\"1.0\"?>\n<settings><gamename>Sunreef</gamename><fps>60</fps></settings>";

// Encodes v as four little-endian bytes, used to forge the two ZXML length fields. For example,
// Le32(0x0102) gives the bytes 02 01 00 00.
std::string Le32(uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  return out;
}

class XmlFiles : public testing::Test {
 protected:
  // outside.xml sits beside assets/ rather than in it, for the raw-path test. The index is built
  // only after all three files exist.
  void SetUp() override {
    WriteFileBytes(dir_ / "assets/plain.xml", kDocument);
    WriteFileBytes(dir_ / "assets/packed.xml", CompressZxml(kDocument));
    WriteFileBytes(dir_ / "outside.xml", kDocument);
    TestSupport::BuildFileIndexIn(dir_);
  }
  // Empties the shared file index so the next test's SetUp builds it again from its own temporary
  // folder.
  void TearDown() override { TFileIndex::Instance().Clear(); }

  TestSupport::TempDir dir_;
};

TEST_F(XmlFiles, PlainAndCompressedFilesGiveTheSameTree) {
  TXmlNode plain, packed;
  EXPECT_TRUE(plain.LoadFile("plain.xml"));
  // The name differs in case from the file written in SetUp, and the test expects the lookup to
  // find it all the same.
  EXPECT_TRUE(packed.LoadFile("Packed.XML"));
  ASSERT_NE(plain.FindChild("settings"), nullptr);
  EXPECT_EQ(plain.FindChild("settings")->FindChild("gamename")->GetText(), "Sunreef");
  // Equal serialised text means the decompressed file produced the same tree as the plain one.
  EXPECT_EQ(plain.ToText(), packed.ToText());
}

TEST_F(XmlFiles, MissingFileLeavesTheNodeEmpty) {
  TXmlNode node;
  EXPECT_FALSE(node.LoadFile("nothing.xml"));
  EXPECT_EQ(node.ChildCount(), 0u);
}

TEST_F(XmlFiles, RawPathsAreForTheEngineOnly) {
  TXmlNode data, engine;
  // A leading "::" is refused by LoadFile, both alone and after a folder. The failed loads add no
  // children to the node.
  EXPECT_FALSE(data.LoadFile("::outside.xml"));
  EXPECT_FALSE(data.LoadFile("assets/::outside.xml"));
  EXPECT_EQ(data.ChildCount(), 0u);
  EXPECT_TRUE(engine.LoadEngineFile("::outside.xml"));
  EXPECT_NE(engine.FindChild("settings"), nullptr);
}

struct ZxmlCase {
  const char* what;
  std::string bytes;
};

class ZxmlDamage : public testing::TestWithParam<ZxmlCase> {};

TEST_P(ZxmlDamage, GivesAnEmptyTree) {
  TestSupport::LogCapture log;
  TXmlNode node;
  // Bytes starting with the ZXML magic go through LoadString. Each damaged case must fail, leave
  // no children and no text, and log exactly one line containing "Compressed XML".
  EXPECT_FALSE(node.LoadString(GetParam().bytes)) << GetParam().what;
  EXPECT_EQ(node.ChildCount(), 0u) << GetParam().what;
  EXPECT_EQ(node.GetText(), "") << GetParam().what;
  EXPECT_EQ(log.Count("Compressed XML"), 1u) << GetParam().what;
}

std::string Packed() { return CompressZxml(kDocument); }
// The header layout as this test builds it: the 4-byte magic, the compressed length at offset 4,
// the text length at offset 8, then the stream from offset 12. Only the two lengths are rewritten.
std::string WithSizes(uint32_t packed, uint32_t text) {
  std::string bytes = Packed();
  return bytes.substr(0, 4) + Le32(packed) + Le32(text) + bytes.substr(12);
}
// The stream length is the whole compressed file minus its 12-byte header.
const uint32_t kPacked = static_cast<uint32_t>(CompressZxml(kDocument).size() - 12);
const uint32_t kText = static_cast<uint32_t>(std::strlen(kDocument));

// The cases fail for different reasons. The first has 6 bytes, fewer than a 12-byte header. In
// "stream cut short" the declared length and the truncated file agree, so only the zlib data ends
// early. The last case has a well-formed header over bytes that are not zlib.
INSTANTIATE_TEST_SUITE_P(
    Headers, ZxmlDamage,
    testing::Values(ZxmlCase{"header cut short", std::string("ZXML\x10\x00", 6)},
                    ZxmlCase{"compressed length beyond the file", WithSizes(kPacked + 1, kText)},
                    ZxmlCase{"huge compressed length", WithSizes(0xffffffffu, kText)},
                    ZxmlCase{"declared text longer than the stream", WithSizes(kPacked, kText + 1)},
                    ZxmlCase{"declared text shorter than the stream", WithSizes(kPacked, kText - 1)},
                    ZxmlCase{"declared text over the cap", WithSizes(kPacked, kZxmlMaxTextSize + 1)},
                    ZxmlCase{"declared text longer than any stream of that size inflates to",
                             WithSizes(kPacked, kPacked * 2000)},
                    ZxmlCase{"stream cut short", WithSizes(kPacked / 2, kText).substr(0, 12 + kPacked / 2)},
                    ZxmlCase{"not a zlib stream", "ZXML" + Le32(8) + Le32(8) + "garbage!"}));

TEST(Zxml, RoundTripsEmptyAndLargeTexts) {
  // The texts are an empty string, 3 << 20 = 3145728 bytes of 'x', and the sample document, so
  // both ends of the size range are round-tripped.
  for (const std::string& text : {std::string(), std::string(3 << 20, 'x'), std::string(kDocument)}) {
    std::string back;
    std::string error;
    EXPECT_TRUE(InflateZxml(CompressZxml(text), back, &error)) << error;
    EXPECT_EQ(back, text);
  }
}

TEST(Zxml, TrailingBytesAfterTheStreamAreIgnored) {
  std::string back;
  // Bytes after the declared stream length do not make inflation fail.
  EXPECT_TRUE(InflateZxml(Packed() + "tail", back));
  EXPECT_EQ(back, kDocument);
}

}  // namespace
