// Where the program finds its data: beside itself in a build tree, else in the installed data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Folders.h"
#include "tests/support/TestSupport.h"

using Lanternkit::FindDataFolder;

namespace {

const std::vector<std::string> kInstalled = {"../share/games/sunreef"};

struct LayoutCase {
  const char* name;
  std::vector<const char*> assetFolders;  // folders (under the temporary root) that get an "assets" folder
  const char* exeFolder;
  const char* expected;  // under the root, with a trailing "/"; null: no data found
};

class DataFolderLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(DataFolderLayouts, FindsTheAssetsFolder) {
  const auto& c = GetParam();
  TestSupport::TempDir root;
  for (const char* folder : c.assetFolders) std::filesystem::create_directories(root / folder + "/assets");
  std::filesystem::create_directories(root / c.exeFolder);
  std::string found = FindDataFolder(root / c.exeFolder + "/", kInstalled);
  EXPECT_EQ(found, c.expected ? root / c.expected : "");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderLayouts,
    testing::Values(LayoutCase{"BuildTree", {"build"}, "build", "build/"},
                    LayoutCase{"Games", {"usr/share/games/sunreef"}, "usr/games", "usr/share/games/sunreef/"},
                    LayoutCase{"Bin", {"opt/sr/share/games/sunreef"}, "opt/sr/bin", "opt/sr/share/games/sunreef/"},
                    LayoutCase{"BesideWins", {"usr/games", "usr/share/games/sunreef"}, "usr/games", "usr/games/"},
                    LayoutCase{"None", {}, "usr/games", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, AFileNamedAssetsIsNoDataFolder) {
  TestSupport::TempDir root;
  std::filesystem::create_directories(root / "games");
  TestSupport::WriteFileBytes(root / "games/assets", "not a folder");
  EXPECT_EQ(FindDataFolder(root / "games/", kInstalled), "");
}

}  // namespace
