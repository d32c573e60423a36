// Names, flags after "?", cache keys and power-of-two sizes.
#include <gtest/gtest.h>

#include "engine/textures/TextureName.h"
#include "engine/textures/TextureSize.h"

using namespace Lanternkit;

// ParseTextureName splits at "?" into comma-separated words and turns backslashes into slashes.
// "slow" also sets kTexturePlain, and "alpha" sets forceAlpha rather than a flag.
TEST(TextureName, FlagsAfterTheQuestionMark) {
  struct Case {
    const char* name;
    const char* file;
    int flags;
    bool forceAlpha;
  } cases[] = {
      {"images/a.png", "images/a.png", 0, false},
      {"images/a.png?slow", "images/a.png", kTextureSlow | kTexturePlain, false},
      {"images/a.png?simple", "images/a.png", kTexturePlain, false},
      {"images/a.png?alpha", "images/a.png", 0, true},
      {"images/a.png?mipmap", "images/a.png", kTextureMipmap, false},
      {"images\\a.png?alpha,mipmap", "images/a.png", kTextureMipmap, true},
      {"images/slow.png", "images/slow.png", 0, false},  // words before "?" are the file name
  };
  for (const auto& c : cases) {
    TTextureName parsed = ParseTextureName(c.name);
    EXPECT_EQ(parsed.file, c.file) << c.name;
    EXPECT_EQ(parsed.flags, c.flags) << c.name;
    EXPECT_EQ(parsed.forceAlpha, c.forceAlpha) << c.name;
  }
}

// A texture key is the file with slashes, then ":a" for forced alpha and ":m" for mipmaps, then
// ":tex". Any "?" flags stay in the file part as given.
TEST(TextureName, CacheKeys) {
  EXPECT_EQ(TextureKey("a\\b.png", false, false), "a/b.png:tex");
  EXPECT_EQ(TextureKey("a/b.png", true, false), "a/b.png:a:tex");
  EXPECT_EQ(TextureKey("a/b.png", true, true), "a/b.png:a:m:tex");
  EXPECT_EQ(TextureKey("a/b.png?slow", false, true), "a/b.png?slow:m:tex");
  EXPECT_EQ(SimpleTextureKey("__systemcursor__.png"), "__systemcursor__.png:s:tex");
  EXPECT_EQ(MaskedTextureKey("a.jpg", "a_m.png", false), "a.jpg:a_m.png:tex");
  EXPECT_EQ(MaskedTextureKey("a.jpg", "a_m.png", true), "a.jpg:a_m.png:m:tex");
  // Animated keys join three fields with ":" and have no ":tex" suffix. Empty image and mask
  // fields stay empty.
  EXPECT_EQ(AnimatedTextureKey("anim\\walk", "", ""), "anim/walk::");
  EXPECT_EQ(AnimatedTextureKey("walk.xml", "red.png", "m.png"), "walk.xml:red.png:m.png");
  // A created key is the address in lowercase hex without "0x", followed by ":tex:r".
  EXPECT_EQ(CreatedTextureKey(reinterpret_cast<const void*>(0xabc0)), "abc0:tex:r");
}

TEST(TextureName, PathParts) {
  EXPECT_TRUE(HasExtension("a/b.png"));
  EXPECT_FALSE(HasExtension("a.dir/b"));
  // ExtensionOf lowercases the result, and a dot in a folder name does not count as an extension.
  EXPECT_EQ(ExtensionOf("A/B.JPG"), "jpg");
  EXPECT_EQ(ExtensionOf("a.dir/b"), "");
  EXPECT_EQ(FolderOf("anim/walk.xml"), "anim/");
  // FolderOf keeps the separator as written, including a backslash.
  EXPECT_EQ(FolderOf("anim\\walk.xml"), "anim\\");
  EXPECT_EQ(FolderOf("walk.xml"), "");
}

TEST(TextureSize, PowersOfTwo) {
  // Anything at or below 1 gives 1, and an exact power of two gives itself.
  const int cases[][2] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {300, 512}, {600, 1024}, {1024, 1024}, {1025, 2048}};
  for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c[0]), c[1]) << c[0];

  EXPECT_EQ(TextureSizeFor(600, 300, false), (TTextureSize{1024, 512}));
  // The square setting is process-wide, so the test turns it off again at the end.
  SetSquareTexturesRequired(true);
  EXPECT_EQ(TextureSizeFor(600, 300, false), (TTextureSize{1024, 1024}));
  EXPECT_EQ(TextureSizeFor(600, 300, true), (TTextureSize{1024, 512})) << "plain images are never squared";
  SetSquareTexturesRequired(false);
}
