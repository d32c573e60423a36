// Loading textures through the file layer: sizes, extension guessing, cache entries, masks, the
// alpha decision, failures, Create, Lock and device restore.
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/textures/Texture.h"
#include "tests/textures/ImageFixtures.h"
#include "tests/textures/TextureTestBase.h"

using namespace Lanternkit;
using namespace TextureFixtures;

namespace {

// Returns the pixel at (x, y) as a 32-bit 0xAARRGGBB word read through Lock. The value 0xdeadbeef
// comes back when Lock fails, so a failed lock shows up as a mismatch in the expectation rather
// than as a null dereference.
uint32_t PixelOf(TTexture& texture, int x, int y) {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  if (!texture.Lock(pixels, pitch)) return 0xdeadbeef;
  // Pitch counts 32-bit pixels, not bytes. A 100-pixel-wide created texture reports pitch 128, so
  // the row offset is y * 128. The cast to size_t does the multiply before adding x.
  return pixels[static_cast<size_t>(y) * pitch + x];
}

}  // namespace

class TextureLoad : public TextureTestBase {};

// Each side rounds up on its own to a power of two: 600 becomes 1024 and 300 becomes 512. The
// image keeps its own size, and only the device texture is padded.
TEST_F(TextureLoad, SizeAndCoordinatesOfA600By300Image) {
  AddAsset("images/wide.png", EncodePng(Pattern(600, 300, true), true));
  auto texture = TTexture::Get("images/wide.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetWidth(), 600);
  EXPECT_EQ(texture->GetHeight(), 300);
  EXPECT_EQ(texture->GetTextureSize(), (TTextureSize{1024, 512}));
  EXPECT_TRUE(texture->HasAlpha());

  Begin();
  texture->Draw(TDrawSpec{});
  End();
  ASSERT_EQ(device_->lastVertices.size(), 4u);
  EXPECT_FLOAT_EQ(device_->lastVertices[0].u, 0);
  EXPECT_FLOAT_EQ(device_->lastVertices[0].v, 0);
  // The bottom-right texture coordinate is image size over texture size: 600 / 1024 = 0.5859375
  // and 300 / 512 = 0.5859375, so u and v happen to match.
  EXPECT_FLOAT_EQ(device_->lastVertices[2].u, 0.5859375f);
  EXPECT_FLOAT_EQ(device_->lastVertices[2].v, 0.5859375f);
  // The image sits in the top-left corner of the device texture; the rest is transparent.
  auto* bytes = TNullRenderDevice::PixelsOf(*device_->lastTexture);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(device_->lastTexture->Width(), 1024);
  // Device bytes are R, G, B, A with 1024 texels per row, so (x + y * 1024) * 4 + 3 is the alpha
  // byte. The test expects alpha x + 3y modulo 256 here: (599 + 897) & 0xff = 216.
  EXPECT_EQ((*bytes)[(599 + 299 * 1024) * 4 + 3], (599 + 299 * 3) & 0xff) << "alpha of the last image pixel";
  // Pixel (700, 100) lies to the right of the 600-pixel-wide image, inside the padding.
  EXPECT_EQ((*bytes)[(700 + 100 * 1024) * 4 + 3], 0) << "padding";

  // The cache keeps no texture alive, so dropping the only reference lets the next Get load again
  // under the square rule instead of returning this texture.
  texture.reset();
  SetSquareTexturesRequired(true);
  // With square textures required, both sides take the larger rounded size: 1024 x 512 becomes
  // 1024 x 1024.
  EXPECT_EQ(TTexture::Get("images/wide.png")->GetTextureSize(), (TTextureSize{1024, 1024}));
}

TEST_F(TextureLoad, ExtensionGuessingOrder) {
  AddAsset("a/logo.jpg", EncodeJpeg(Solid(8, 8, 0xff0000ffu)));
  AddAsset("a/logo.jp2", EncodeJpeg2000(Solid(4, 4, 0xff00ff00u), false, false));
  AddAsset("b/only.jp2", EncodeJpeg2000(Solid(4, 4, 0xff00ff00u), false, false));
  // Only .jpg and .jp2 exist for "a/logo" at this point, and .jpg wins.
  auto jpg = TTexture::Get("a/logo");
  ASSERT_TRUE(jpg);
  EXPECT_EQ(jpg->FileName(), "a/logo.jpg") << ".jpg is tried before .jp2";
  AddAsset("a/logo.png", EncodePng(Solid(2, 2, 0xffffffffu), true));
  // Drops the .jpg texture so no texture from the first lookup is still alive when the name is
  // resolved again.
  jpg.reset();
  EXPECT_EQ(TTexture::Get("a/logo")->FileName(), "a/logo.png") << ".png first";
  EXPECT_EQ(TTexture::Get("b/only")->FileName(), "b/only.jp2");
  TestSupport::LogCapture log;
  EXPECT_FALSE(TTexture::Get("b/only.png"));
  // A name that already has an extension is looked up as given. It fails with exactly one log line
  // and never falls back to the existing b/only.jp2.
  EXPECT_EQ(log.Lines().size(), 1u) << "a name with an extension is not guessed further";
}

TEST_F(TextureLoad, CacheEntriesPerKey) {
  AddAsset("c.png", EncodePng(Pattern(8, 8, false), false));
  auto plain = TTexture::Get("c.png");
  auto again = TTexture::Get("c.png");
  auto forced = TTexture::Get("c.png", kGetForceAlpha);
  // The same name and options give the same cache key, and the same key gives the same shared
  // texture.
  EXPECT_EQ(plain, again);
  // kGetForceAlpha adds ":a" to the key, so it gets a separate texture that reports alpha for an
  // image saved without it.
  EXPECT_NE(plain, forced);
  EXPECT_FALSE(plain->HasAlpha());
  EXPECT_TRUE(forced->HasAlpha());
  EXPECT_EQ(TAssetManager::Instance().Find("c.png:tex"), plain);
  EXPECT_EQ(TAssetManager::Instance().Find("c.png:a:tex"), forced);
  EXPECT_EQ(TAssetManager::Instance().Find("c.png:s:tex"), nullptr);
  // kGetMipmap is carried into the texture's flags as kTextureMipmap.
  EXPECT_TRUE(TTexture::Get("c.png", kGetMipmap)->Flags() & kTextureMipmap);

  TTexture* address = plain.get();
  plain.reset();
  again.reset();
  // When the last outside reference goes, the entry leaves the asset manager as well.
  EXPECT_EQ(TAssetManager::Instance().Find("c.png:tex"), nullptr) << "the cache keeps no texture alive";
  auto reloaded = TTexture::Get("c.png");
  ASSERT_TRUE(reloaded);
  (void)address;
}

TEST_F(TextureLoad, AlphaDecision) {
  AddAsset("alpha.png", EncodePng(Solid(4, 4, 0x80ff0000u), true));
  auto decided = TTexture::Get("alpha.png");
  EXPECT_TRUE(decided->HasAlpha());
  // A decoded pixel keeps its alpha byte: 0x80 on top of red 0xff0000.
  EXPECT_EQ(PixelOf(*decided, 1, 1), 0x80ff0000u);
  auto opaque = TTexture::Get("alpha.png", kGetForceOpaque);
  // kGetForceOpaque does not change the key. While the plain texture is alive, the caller gets
  // that same texture, alpha and all.
  EXPECT_EQ(opaque, decided) << "force-opaque shares the plain key";
  decided.reset();
  opaque.reset();
  // With both references gone, the force-opaque request loads again from the file and this time
  // drops alpha.
  opaque = TTexture::Get("alpha.png", kGetForceOpaque);
  EXPECT_FALSE(opaque->HasAlpha());
  // Only the alpha byte is set to 0xff, and the colour bytes stay: 0x80ff0000 becomes 0xffff0000.
  EXPECT_EQ(PixelOf(*opaque, 1, 1), 0xffff0000u) << "an opaque texture has full alpha";
  // "?alpha" after the name has the same effect as kGetForceAlpha.
  auto named = TTexture::Get("alpha.png?alpha");
  EXPECT_TRUE(named->HasAlpha());
}

TEST_F(TextureLoad, SizeLimitAndPlainImages) {
  AddAsset("big.png", EncodePng(Solid(1500, 4, 0xff112233u), false));
  AddAsset("edge.png", EncodePng(Solid(1024, 4, 0xff112233u), false));
  AddAsset("over.png", EncodePng(Solid(4, 1025, 0xff112233u), false));
  // Width and height are each limited to 1024, and the limit is inclusive.
  EXPECT_TRUE(TTexture::Get("edge.png")) << "1024 is still allowed";
  TestSupport::LogCapture log;
  EXPECT_FALSE(TTexture::Get("over.png"));
  // Clearing the log here makes the count below cover only the two big.png attempts, one line
  // each.
  log.Clear();
  EXPECT_FALSE(TTexture::Get("big.png"));
  EXPECT_FALSE(TTexture::GetSimple("big.png")) << "simple images keep the limit; only slow ones are free of it";
  EXPECT_EQ(log.Lines().size(), 2u);
  // "?slow" sets kTextureSlow together with kTexturePlain and lifts the size limit.
  auto slow = TTexture::Get("big.png?slow");
  ASSERT_TRUE(slow);
  EXPECT_TRUE(slow->IsPlainImage());
  // A plain image still rounds each side up (1500 becomes 2048, 4 stays 4) but is never squared.
  EXPECT_EQ(slow->GetTextureSize(), (TTextureSize{2048, 4}));
  EXPECT_EQ(PixelOf(*slow, 1499, 3), 0xff112233u);

  Begin();
  slow->Draw(TDrawSpec{});
  slow->DrawSprite(10, 10, 1, 1, 0, 0);
  End();
  // A plain image has no device texture, so Draw and DrawSprite return without issuing a draw
  // call.
  EXPECT_EQ(device_->drawCalls, 0) << "plain images are never drawn";
  EXPECT_EQ(slow->DeviceTexture(), nullptr);

  AddAsset("cursor.png", EncodePng(Solid(16, 16, 0x80ffffffu), true));
  auto cursor = TTexture::GetSimple("cursor.png");
  ASSERT_TRUE(cursor);
  EXPECT_TRUE(cursor->IsPlainImage());
  EXPECT_TRUE(cursor->HasAlpha());
  // GetSimple caches under the ":s:tex" key and keeps the alpha decision of the file.
  EXPECT_EQ(TAssetManager::Instance().Find("cursor.png:s:tex"), cursor);
}

TEST_F(TextureLoad, SeparateMask) {
  AddAsset("m/photo.jpg", EncodeJpeg(Solid(64, 32, 0xff2040a0u)));
  AddAsset("m/photo_mask.png", EncodePng(GreyRamp(64, 32), false));
  // The mask's grey level becomes the alpha of the result.
  auto masked = TTexture::GetMasked("m/photo.jpg", "m/photo_mask");  // the mask's extension is guessed
  ASSERT_TRUE(masked);
  EXPECT_TRUE(masked->HasAlpha());
  EXPECT_EQ(masked->MaskName(), "m/photo_mask.png");
  // The grey ramp runs from 0 at column 0 to 255 at column 63, and this pair of checks samples
  // both ends.
  EXPECT_EQ(PixelOf(*masked, 0, 5) >> 24, 0u);
  EXPECT_EQ(PixelOf(*masked, 63, 5) >> 24, 255u);
  // The cache key uses the mask name as passed, without the guessed extension, even though
  // MaskName reports the resolved file.
  EXPECT_EQ(TAssetManager::Instance().Find("m/photo.jpg:m/photo_mask:tex"), masked);

  // A valid PNG signature followed by junk must fail in the decoder. The whole masked load then
  // fails with a single log line.
  AddAsset("m/broken_mask.png", "\x89PNG\r\n\x1a\n broken");
  TestSupport::LogCapture log;
  EXPECT_FALSE(TTexture::GetMasked("m/photo.jpg", "m/broken_mask.png")) << "a mask that fails fails the load";
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(TextureLoad, MaskSizeRules) {
  // Mask 1000 x 20 against image 600 x 600: both round up to 1024, so the mask applies, but it
  // covers only the top 20 rows. The rows below become transparent instead of reading past it.
  AddAsset("s/tall.png", EncodePng(Solid(600, 600, 0xff00ff00u), false));
  AddAsset("s/strip.png", EncodePng(Solid(1000, 20, 0xffc0c0c0u), false));
  TestSupport::LogCapture log;
  auto partial = TTexture::GetMasked("s/tall.png", "s/strip.png");
  ASSERT_TRUE(partial);
  // (599, 19) is in the last row the 20-row mask covers, so it takes the mask's grey 0xc0 as
  // alpha.
  EXPECT_EQ(PixelOf(*partial, 599, 19) >> 24, 0xc0u);
  // Row 20 is the first row below the mask.
  EXPECT_EQ(PixelOf(*partial, 10, 20) >> 24, 0u);
  EXPECT_EQ(PixelOf(*partial, 599, 599) >> 24, 0u);
  // A partial mask is logged once per load as a warning, and the load still succeeds.
  EXPECT_EQ(log.Count("smaller than the image"), 1u);

  // A mask that rounds to a different power of two is not applied.
  AddAsset("s/small.png", EncodePng(Solid(16, 16, 0xff000000u), false));
  // 16 x 16 rounds to 16, not 1024, so the mask is skipped. The image loads unchanged and opaque.
  auto ignored = TTexture::GetMasked("s/tall.png", "s/small.png");
  ASSERT_TRUE(ignored);
  EXPECT_FALSE(ignored->HasAlpha());
  EXPECT_EQ(PixelOf(*ignored, 5, 5), 0xff00ff00u);
}

TEST_F(TextureLoad, AutomaticMaskForJpeg) {
  AddAsset("auto/sky.jpg", EncodeJpeg(Solid(32, 32, 0xff8080ffu)));
  // The automatic mask for "name.jpg" is "name.mask.png" in the same folder.
  AddAsset("auto/sky.mask.png", EncodePng(GreyRamp(32, 32), false));
  auto without = TTexture::Get("auto/sky.jpg");
  EXPECT_FALSE(without->HasAlpha()) << "the setting is off";
  // Releases the maskless texture so the Get after the setting changes builds a new one under the
  // same key.
  without.reset();
  SetSetting("automergemask", "1");
  auto with = TTexture::Get("auto/sky.jpg");
  ASSERT_TRUE(with);
  EXPECT_TRUE(with->HasAlpha());
  EXPECT_EQ(with->MaskName(), "auto/sky.mask.png");
  // The ramp mask runs from alpha 0 at column 0 to 255 at the last column, 31.
  EXPECT_EQ(PixelOf(*with, 0, 0) >> 24, 0u);
  EXPECT_EQ(PixelOf(*with, 31, 0) >> 24, 255u);
}

TEST_F(TextureLoad, MissingAndCorruptFilesLogOneLineEach) {
  // Truncated files of each format: PNG cut to 60 bytes, JPEG to 200, JPEG 2000 to 120.
  AddAsset("bad/cut.png", EncodePng(Pattern(32, 32, true), true).substr(0, 60));
  AddAsset("bad/cut.jpg", EncodeJpeg(Pattern(32, 32, false)).substr(0, 200));
  AddAsset("bad/cut.jp2", EncodeJpeg2000(Pattern(32, 32, false), false, false).substr(0, 120));
  AddAsset("bad/empty.png", "");
  AddAsset("bad/text.png", "hello");
  const char* names[] = {"bad/missing.png", "bad/missing", "bad/cut.png", "bad/cut.jpg", "bad/cut.jp2",
                         "bad/empty.png", "bad/text.png"};
  for (const char* name : names) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(TTexture::Get(name)) << name;
    // Every failure, whether the file is missing, unguessable, cut, empty or not an image, writes
    // exactly one log line.
    EXPECT_EQ(log.Lines().size(), 1u) << name << ": " << log.Joined();
  }
  TestSupport::LogCapture quiet;
  // TryGet fails the same way as Get but writes nothing to the log.
  EXPECT_FALSE(TTexture::TryGet("bad/missing.png"));
  EXPECT_TRUE(quiet.Lines().empty());
}

TEST_F(TextureLoad, CreateLockUnlockAndRestore) {
  auto texture = TTexture::Create(100, 30, true);
  ASSERT_TRUE(texture);
  // A created texture is registered under a key built from its own address.
  EXPECT_EQ(TAssetManager::Instance().Find(CreatedTextureKey(texture.get())), texture);
  EXPECT_TRUE(texture->Flags() & kTextureCreated);
  // 100 rounds up to 128 and 30 rounds up to 32.
  EXPECT_EQ(texture->GetTextureSize(), (TTextureSize{128, 32}));
  // A texture created with alpha starts fully transparent, with every word 0.
  EXPECT_EQ(PixelOf(*texture, 5, 5), 0u);
  EXPECT_EQ(PixelOf(*TTexture::Create(4, 4, false), 1, 1), 0xff000000u) << "an opaque texture starts black";

  uint32_t* pixels = nullptr;
  int pitch = 0;
  ASSERT_TRUE(texture->Lock(pixels, pitch));
  // Pitch is the rounded width, 128, not the requested 100.
  EXPECT_EQ(pitch, 128);
  pixels[2 * pitch + 3] = 0x80112233u;  // 0xAARRGGBB
  // Unlock pushes the locked pixels to a device texture created with Target access.
  texture->Unlock();
  TDeviceTexture* device = texture->DeviceTexture();
  ASSERT_TRUE(device);
  EXPECT_EQ(device->Access(), TTextureAccess::Target);
  auto* bytes = TNullRenderDevice::PixelsOf(*device);
  // Byte offset (2 * 128 + 3) * 4 = 1036 is the first of that pixel's four bytes.
  size_t at = (2 * 128 + 3) * 4;
  EXPECT_EQ((*bytes)[at], 0x11);  // the device holds R, G, B, A bytes
  EXPECT_EQ((*bytes)[at + 1], 0x22);
  EXPECT_EQ((*bytes)[at + 2], 0x33);
  EXPECT_EQ((*bytes)[at + 3], 0x80);

  // A lost device: release, restore, and the pixels are back on a new device texture.
  TAssetManager::Instance().ReleaseAll();
  // After ReleaseAll, RestoreAll builds a new device texture and refills it with the pixels
  // written through Lock.
  TAssetManager::Instance().RestoreAll();
  TDeviceTexture* restored = texture->DeviceTexture();
  ASSERT_TRUE(restored);
  EXPECT_EQ((*TNullRenderDevice::PixelsOf(*restored))[at + 3], 0x80);
  // A zero side is rejected, and so is a side of 100000.
  EXPECT_FALSE(TTexture::Create(0, 5, true));
  EXPECT_FALSE(TTexture::Create(5, 100000, true));
}

TEST_F(TextureLoad, ReleasedTexturesDrawNothingUntilRestored) {
  AddAsset("r.png", EncodePng(Solid(4, 4, 0xffffffffu), true));
  auto texture = TTexture::Get("r.png");
  // A released texture issues no draw call until Restore.
  texture->Release();
  Begin();
  texture->Draw(TDrawSpec{});
  End();
  EXPECT_EQ(device_->drawCalls, 0);
  texture->Restore();
  Begin();
  texture->Draw(TDrawSpec{});
  End();
  EXPECT_EQ(device_->drawCalls, 1);
}

TEST_F(TextureLoad, Blit) {
  AddAsset("blit/src.png", EncodePng(Pattern(20, 10, true), true));
  auto source = TTexture::Get("blit/src.png");
  auto target = TTexture::Create(16, 16, true);
  // The fields are left, top, right, bottom, so the part is 12 - 2 = 10 wide and 9 - 3 = 6 high.
  TEdgeRect part{2, 3, 12, 9};  // 10 x 6
  source->Blit(10, 12, &part, target.get());  // clipped to 6 x 4 by the target
  EXPECT_EQ(PixelOf(*target, 10, 12), PixelOf(*source, 2, 3));
  // The target has 16 - 10 = 6 columns and 16 - 12 = 4 rows left. Target (15, 15) therefore
  // receives source (2 + 5, 3 + 3) = (7, 6).
  EXPECT_EQ(PixelOf(*target, 15, 15), PixelOf(*source, 7, 6));
  // Column 9 is left of the destination and keeps the created texture's zero.
  EXPECT_EQ(PixelOf(*target, 9, 12), 0u);
  auto* bytes = TNullRenderDevice::PixelsOf(*target->DeviceTexture());
  uint32_t p = PixelOf(*source, 7, 6);
  // The blit also updates the target's device texture, shown by the alpha byte of its last pixel.
  EXPECT_EQ((*bytes)[(15 * 16 + 15) * 4 + 3], p >> 24) << "the blitted part reached the device";

  // Nothing happens while a frame is being drawn.
  auto other = TTexture::Create(16, 16, true);
  // Between BeginDraw and EndDraw, Blit does nothing, neither to a texture nor to the screen.
  Renderer().BeginDraw();
  source->Blit(0, 0, nullptr, other.get());
  source->Blit(0, 0, nullptr, nullptr);
  Renderer().EndDraw();
  EXPECT_EQ(PixelOf(*other, 0, 0), 0u);
  EXPECT_EQ(device_->drawCalls, 0);

  // A null target draws to the screen outside a frame with blending off. A null part means the
  // whole 20 x 10 image, so the far corner lands at (5 + 20, 5 + 10) = (25, 15).
  source->Blit(5, 5, nullptr, nullptr);
  EXPECT_EQ(device_->drawCalls, 1) << "to the screen outside a frame";
  EXPECT_EQ(device_->lastBlendMode, kBlendNone);
  EXPECT_FLOAT_EQ(device_->lastVertices[2].x, 25);
  EXPECT_FLOAT_EQ(device_->lastVertices[2].y, 15);
}
