// Golden pictures: a rendered picture is compared with a PNG in the source tree, channel by channel
// within a tolerance. SUNREEF_UPDATE_GOLDEN=1 rewrites the golden picture instead of comparing. The
// picture is also written to the build folder, to look at when it differs. Needs lk_platform.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/PngFile.h"
#include "tests/support/TestSupport.h"

namespace TestSupport {

inline void ExpectMatchesGolden(const Lanternkit::TRgbaImage& picture, const std::string& goldenRelativePath,
                                const std::string& copyName, int tolerance) {
  const char* build = std::getenv("SUNREEF_BUILD_DIR");
  const std::string copyPath = std::string(build && *build ? build : ".") + "/" + copyName;
  Lanternkit::WritePngFile(copyPath, picture);

  const std::string goldenPath = SourcePath(goldenRelativePath);
  const char* update = std::getenv("SUNREEF_UPDATE_GOLDEN");
  if (update && *update == '1') {
    ASSERT_TRUE(Lanternkit::WritePngFile(goldenPath, picture)) << goldenPath;
    GTEST_SKIP() << "golden picture written to " << goldenPath;
  }
  Lanternkit::TRgbaImage golden;
  ASSERT_TRUE(Lanternkit::ReadPngFile(goldenPath, golden))
      << "missing " << goldenPath << " (run with SUNREEF_UPDATE_GOLDEN=1)";
  Lanternkit::TImageDifference difference = Lanternkit::CompareImages(picture, golden, tolerance);
  EXPECT_FALSE(difference.sizeMismatch) << goldenRelativePath;
  EXPECT_EQ(difference.pixelsOverTolerance, 0)
      << goldenRelativePath << ": largest channel difference " << difference.maxChannelDelta << "; see " << copyPath;
}

}  // namespace TestSupport
