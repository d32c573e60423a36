// The display types and screen states the game registers by name.
#include <set>
#include <string>

#include "kiv/core/display/DisplayTypeRegistry.h"
#include "sunreef/GameTypes.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

TEST_F(ShellTest, TheEngineLayerAndGameTypeNamesAreAllThere) {
  // These engine display types must already be registered in the registry.
  for (const char* name : {"KivBitmap", "KivButton", "KivCheckBox", "KivContainer", "KivMovieClip", "KivParticles",
                           "KivSlider", "KivText", "KivTypewriterText", "KivTextField", "TransitionFade",
                           "TransitionNone", "KivFlowLayoutContainer", "KivTableLayoutContainer"})
    EXPECT_TRUE(DisplayTypeRegistry::Instance().Has(name)) << name;
  std::set<std::string> names;
  // Inserting each game type's name into a set catches any name listed twice.
  for (const auto& type : KIV::Sunreef::kGameDisplayTypes) EXPECT_TRUE(names.insert(type.name).second) << type.name;
  EXPECT_TRUE(names.count("Sea") && names.count("VolleyBall") && names.count("CustomTextField"));
  // The first screen state type must be StateMainMenu.
  EXPECT_EQ(std::string(KIV::Sunreef::kScreenStateTypes[0].name), "StateMainMenu");
}

}  // namespace ShellTests
