// Asset maps: extension guessing, loader dispatch, queries and the getters' misses.
#include <gtest/gtest.h>

#include "engine/assets/AssetMap.h"
#include "tests/assets/AssetTestSupport.h"

using namespace Lanternkit;

namespace {

// Records the file and query its loader was given, so tests can check what reached the loader.
class FakeTexture : public TAsset {
  LK_ASSET_TYPE(FakeTexture, TAsset)
 public:
  TString file, query;
};
class FakeSound : public TAsset {
  LK_ASSET_TYPE(FakeSound, TAsset)
};

class AssetMaps : public AssetTest::FileLayerTest {
 protected:
  void SetUp() override {
    for (TAssetKind kind : {TAssetKind::Texture, TAssetKind::AnimatedTexture}) {
      // One loader serves both texture kinds: each call is logged in `loads`, animated ones with a
      // suffix; a file name containing "broken" fails with null, and a texture already in the
      // cache is returned instead of a new one.
      TAssetMap::RegisterLoader(kind, [this, kind](const TString& file, const TString& query) -> std::shared_ptr<TAsset> {
        loads.push_back(file + (kind == TAssetKind::Texture ? "" : " (animated)"));
        if (file.find("broken") != TString::npos) return nullptr;
        // The loader goes through the cache, as every asset type's Get does.
        if (auto cached = TAssetManager::Instance().FindAs<FakeTexture>(file)) return cached;
        auto texture = std::make_shared<FakeTexture>();
        texture->file = file;
        texture->query = query;
        TAssetManager::Instance().Store(file, texture);
        return texture;
      });
    }
    // Sounds get a fresh asset on every load and bypass the cache.
    TAssetMap::RegisterLoader(TAssetKind::Sound, [](const TString&, const TString&) { return std::make_shared<FakeSound>(); });
  }
  // The loaders are registered on TAssetMap itself and the texture loaders capture this fixture,
  // so they are removed before the fixture is destroyed.
  void TearDown() override {
    for (TAssetKind kind : {TAssetKind::Texture, TAssetKind::AnimatedTexture, TAssetKind::Sound})
      TAssetMap::RegisterLoader(kind, nullptr);
    FileLayerTest::TearDown();
  }
  std::vector<TString> loads;
};

// The backslash name is stored with slashes and without the extension found, while the loader gets
// the full file name.
TEST_F(AssetMaps, GuessesTheExtensionAndStoresUnderTheNameGiven) {
  Asset("images/logo.png", "png");
  Build();
  TAssetMap map;
  EXPECT_TRUE(map.AddAsset("images\\logo"));
  EXPECT_TRUE(map.HasAsset("images/logo"));
  EXPECT_FALSE(map.HasAsset("images/logo.png"));
  auto texture = TAssetMap::As<FakeTexture>(map.GetTexture("images/logo"));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->file, "images/logo.png");
  EXPECT_EQ(loads, (std::vector<TString>{"images/logo.png"}));
}

TEST_F(AssetMaps, ProbesExtensionsInTheirOrder) {
  Asset("a.png", "");
  Asset("a.anm", "");
  Asset("b.ogg", "");
  Asset("b.lua", "");
  Asset("c", "exact name");
  Build();
  // With both present, a.anm wins over a.png and b.ogg over b.lua; a file without an extension is
  // found by its exact name, and no match gives an empty string.
  EXPECT_EQ(TAssetMap::FindAssetFile("a"), "a.anm");
  EXPECT_EQ(TAssetMap::FindAssetFile("b"), "b.ogg");
  EXPECT_EQ(TAssetMap::FindAssetFile("c"), "c");
  EXPECT_EQ(TAssetMap::FindAssetFile("d"), "");
  TAssetMap map;
  EXPECT_TRUE(map.AddAsset("a"));
  EXPECT_EQ(loads, (std::vector<TString>{"a.anm (animated)"}));
  EXPECT_TRUE(map.GetTexture("a"));  // animated textures are textures too
  EXPECT_TRUE(map.AddAsset("b"));
  EXPECT_TRUE(map.GetSound("b"));
}

TEST_F(AssetMaps, PassesTheQueryToTheLoaderAndStoresWithoutIt) {
  Asset("ui/button.png", "");
  Build();
  TAssetMap map;
  // The text after the question mark goes to the loader, and the asset is stored under the name
  // before it.
  EXPECT_TRUE(map.AddAsset("ui/button?mipmap=0"));
  auto texture = TAssetMap::As<FakeTexture>(map.GetTexture("ui/button"));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->query, "mipmap=0");
}

// Three ways to fail, each logged: no file for any extension, a loader returning null, and no
// loader for the file's kind; the silent flag keeps the first two quiet.
TEST_F(AssetMaps, FailuresLogUnlessSilent) {
  Asset("broken.png", "");
  Asset("model.mesh", "");
  Build();
  TAssetMap map;
  TestSupport::LogCapture log;
  EXPECT_FALSE(map.AddAsset("missing"));
  EXPECT_TRUE(log.Contains("TAssetMap::AddAsset: Failed to find asset missing with any standard extension "
                           "(jpg/jp2/png/anm/xml/ogg/mesh)"));
  EXPECT_FALSE(map.AddAsset("broken"));
  EXPECT_TRUE(log.Contains("TAssetMap::AddAsset: Error loading broken.png"));
  EXPECT_FALSE(map.AddAsset("model"));  // no model loader installed
  EXPECT_TRUE(log.Contains("TAssetMap::AddAsset: Error loading model.mesh"));
  log.Clear();
  EXPECT_FALSE(map.AddAsset("missing", true));
  EXPECT_FALSE(map.AddAsset("broken", true));
  EXPECT_TRUE(log.Lines().empty());
}

// Without autoLoad a getter only reports the miss; with it, the asset is loaded on first use
// without a log line, and a name with no file still logs.
TEST_F(AssetMaps, GettersLogMissesAndAutoLoad) {
  Asset("later.png", "");
  Asset("song.ogg", "");
  Build();
  TAssetMap map;
  TestSupport::LogCapture log;
  EXPECT_FALSE(map.GetTexture("later"));
  EXPECT_TRUE(log.Contains("Texture asset not found: later (auto load set to false)"));
  EXPECT_FALSE(map.GetSound("song"));
  EXPECT_TRUE(log.Contains("Sound asset not found: song"));
  map.autoLoad = true;
  log.Clear();
  EXPECT_TRUE(map.GetTexture("later"));
  EXPECT_TRUE(map.GetSound("song"));
  EXPECT_TRUE(log.Lines().empty()) << log.Joined();
  EXPECT_FALSE(map.GetTexture("nothing"));
  EXPECT_TRUE(log.Contains("Texture asset not found: nothing (auto load set to true)"));
  // A sound is not a texture.
  EXPECT_FALSE(map.GetTexture("song"));
}

// The maps hold the assets; once both are gone the cache no longer finds the texture, so it did
// not keep it alive by itself.
TEST_F(AssetMaps, KeepsAssetsAliveWhileTheCacheOnlyWatches) {
  Asset("k.png", "");
  Build();
  {
    TAssetMap map;
    map.AddAsset("k");
    EXPECT_TRUE(TAssetManager::Instance().Find("k.png"));
    TAssetMap second;
    second.AddAsset("k");
    EXPECT_EQ(second.GetTexture("k"), map.GetTexture("k"));  // one shared instance through the cache
  }
  EXPECT_FALSE(TAssetManager::Instance().Find("k.png"));
}

TEST(AssetKinds, ExtensionDispatch) {
  TAssetKind kind;
  struct {
    const char* extension;
    TAssetKind kind;
  } cases[] = {{"jpg", TAssetKind::Texture},         {"PNG", TAssetKind::Texture},
               {"jp2", TAssetKind::Texture},         {"xml", TAssetKind::AnimatedTexture},
               {"anm", TAssetKind::AnimatedTexture}, {"ogg", TAssetKind::Sound},
               {"spx", TAssetKind::Sound},           {"lua", TAssetKind::Script},
               {"mesh", TAssetKind::Model}};
  for (auto& c : cases) {
    // Extensions match regardless of case, and both xml and anm count as animated textures.
    ASSERT_TRUE(TAssetMap::KindOfExtension(c.extension, kind)) << c.extension;
    EXPECT_EQ(kind, c.kind) << c.extension;
  }
  EXPECT_FALSE(TAssetMap::KindOfExtension("txt", kind));
}

}  // namespace
