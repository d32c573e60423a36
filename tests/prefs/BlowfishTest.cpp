// The cipher against published answers, its padding and the key derivation.
#include <gtest/gtest.h>

#include "engine/prefs/Blowfish.h"
#include "engine/prefs/PrefsFormat.h"

using namespace Lanternkit;

namespace {

// Two hex digits make one byte; an odd digit at the end is ignored.
std::string FromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string ToHex(const std::string& bytes) {
  // Uppercase digits, to match the answer strings.
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

struct KnownAnswer {
  std::string key, plain, cipher;
};

class BlowfishAnswers : public testing::TestWithParam<KnownAnswer> {};

// Encrypts one 8-byte block in place with the key, then decrypts it back to the plain text.
TEST_P(BlowfishAnswers, EncryptsAndDecrypts) {
  const auto& c = GetParam();
  std::string key = FromHex(c.key);
  TBlowfish cipher;
  cipher.SetKey(reinterpret_cast<const uint8_t*>(key.data()), key.size());
  std::string block = FromHex(c.plain);
  cipher.EncryptBytes(reinterpret_cast<uint8_t*>(block.data()));
  EXPECT_EQ(ToHex(block), c.cipher);
  cipher.DecryptBytes(reinterpret_cast<uint8_t*>(block.data()));
  EXPECT_EQ(ToHex(block), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Published, BlowfishAnswers,
    testing::Values(KnownAnswer{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                    KnownAnswer{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                    KnownAnswer{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
                    KnownAnswer{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
                    // A 9-byte key, the length the preferences use.
                    KnownAnswer{"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"}));

TEST(BlowfishPadding, AlwaysAddsOneToEightBytes) {
  TBlowfish cipher = PrefsCipher("Zq8TmW2xLp4N");
  for (size_t length : {0u, 1u, 7u, 8u, 9u, 16u, 100u}) {
    std::string plain(length, 'p');
    std::string sealed = cipher.Encipher(plain);
    // Padding is always 1 to 8 bytes, so a length of 8 grows to 16 and lengths 0 and 7 grow to 8.
    EXPECT_EQ(sealed.size(), (length / 8 + 1) * 8) << length;
    std::string back;
    EXPECT_TRUE(cipher.Decipher(sealed, back));
    EXPECT_EQ(back, plain);
  }
}

TEST(BlowfishPadding, ImpossiblePaddingOrLengthGivesNothing) {
  TBlowfish cipher = PrefsCipher("Zq8TmW2xLp4N");
  std::string plain;
  // The last byte of a block gives the padding length, so 0, 9 and 255 cannot be valid. Decipher
  // fails and leaves plain empty.
  for (char pad : {'\0', '\x09', '\xff'}) {
    std::string block(7, 'x');
    block.push_back(pad);
    cipher.EncryptBytes(reinterpret_cast<uint8_t*>(block.data()));
    EXPECT_FALSE(cipher.Decipher(block, plain)) << int(pad);
    EXPECT_TRUE(plain.empty());
  }
  // An empty input fails, and so do lengths of 7 and 12, which are not multiples of 8.
  EXPECT_FALSE(cipher.Decipher("", plain));
  EXPECT_FALSE(cipher.Decipher("1234567", plain));
  EXPECT_FALSE(cipher.Decipher(std::string(12, 'x'), plain));
}

TEST(PrefsKey, TwelveCharactersWithTheSuffixDecodeToNineBytes) {
  // "k7PzQ2mWx" + the built-in suffix "s3f", Base64-decoded.
  EXPECT_EQ(ToHex(PrefsKeyBytes("k7PzQ2mWx9Tb")), "93B3F3436996C6CDDF");
  // Only the first nine characters come from the key; the suffix replaces the rest. Longer keys
  // are cut to nine, shorter keys are filled so "abc" matches "abcRRRRRR", and even an empty key
  // gives 9 bytes.
  EXPECT_EQ(ToHex(PrefsKeyBytes("k7PzQ2mWxAAA")), "93B3F3436996C6CDDF");  // the last three never count
  EXPECT_EQ(PrefsKeyBytes("k7PzQ2mWx9TbEXTRA"), PrefsKeyBytes("k7PzQ2mWx"));  // long keys are cut
  EXPECT_EQ(PrefsKeyBytes("abc"), PrefsKeyBytes("abcRRRRRR"));  // short keys are filled
  EXPECT_EQ(PrefsKeyBytes("").size(), 9u);
  EXPECT_NE(PrefsKeyBytes("k7PzQ2mWx"), PrefsKeyBytes("k7PzQ2mWy"));
}

}  // namespace
