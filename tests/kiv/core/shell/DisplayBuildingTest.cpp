// Display trees built from nested script tables, and what happens to names the registry does not
// know.
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/MovieClip.h"
#include <set>

#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

// Every test starts on a screen named 'screen'. Build then replaces it with a ProbeState named
// 'built', whose stage holds the given children.
class BuildTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    BuildState("name = 'screen'", false);
  }
  // StageOf reads the current top state, so after Build it is the stage of 'built'.
  Stage& StageOf() { return game_->GetTopState()->GetStage(); }
  void Build(const std::string& children) {
    // Build runs the steps a state script uses, in order: create the state, make the hierarchy
    // under it, finish it with PostStateCreate, then InsertState(false) puts it in place of the
    // state below.
    Lua("CreateState({type = 'ProbeState', name = 'built'}); MakeDisplayHierarchy{ " + children +
        " }; PostStateCreate({type = 'ProbeState', name = 'built'}); InsertState(false)");
  }
  // Only direct children are listed, in child order.
  std::vector<std::string> ChildNames(DisplayObjectContainer& container) {
    std::vector<std::string> names;
    for (int i = 0; i < container.ChildCount(); ++i) names.push_back(container.ChildAt(i)->GetName());
    return names;
  }
};

// Tables nested in a container's table become that container's children. A depth of 0 afterwards
// shows that every container entered while building was left again.
TEST_F(BuildTest, NestedTablesBecomeATree) {
  Build("KivContainer{ name = 'outer', KivBitmap{ name = 'picture' }, KivContainer{ name = 'inner', "
        "KivBitmap{ name = 'deep' } } }, KivBitmap{ name = 'last' }");
  EXPECT_EQ(ChildNames(StageOf()), (std::vector<std::string>{"outer", "last"}));
  auto* outer = StageOf().FindChildByName("outer")->AsContainer();
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(ChildNames(*outer), (std::vector<std::string>{"picture", "inner"}));
  // FindChildByName reaches grandchildren: 'deep' sits under 'inner', which sits under 'outer'.
  EXPECT_EQ(StageOf().FindChildByName("deep")->GetParent()->GetName(), "inner");
  EXPECT_EQ(game_->ConstructionDepth(), 0u);
}

// An object of an unregistered type is not created, and its own child 'orphan' is dropped with it.
// 'after' still goes into 'outer' and 'top' onto the stage, and the unknown name is logged once.
TEST_F(BuildTest, UnknownTypesKeepTheLaterSiblingsInTheirParent) {
  TestSupport::LogCapture log;
  Build("KivContainer{ name = 'outer', KivBitmap{ name = 'before' }, "
        "function() DoDisplayObject({ typename = 'NoSuchType', name = 'ghost', "
        "KivBitmap{ name = 'orphan' } }) end, KivBitmap{ name = 'after' } }, KivBitmap{ name = 'top' }");
  auto* outer = StageOf().FindChildByName("outer")->AsContainer();
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(ChildNames(*outer), (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(ChildNames(StageOf()), (std::vector<std::string>{"outer", "top"}));
  EXPECT_EQ(StageOf().FindChildByName("orphan"), nullptr);
  EXPECT_EQ(game_->ConstructionDepth(), 0u);
  EXPECT_EQ(log.Count("unknown display type 'NoSuchType'"), 1u);
}

// A bitmap is no container, so its child 'inside' is dropped while 'next' still lands on the stage
// beside it.
TEST_F(BuildTest, ChildrenOfANonContainerHaveNowhereToGo) {
  Build("KivBitmap{ name = 'leaf', KivBitmap{ name = 'inside' } }, KivBitmap{ name = 'next' }");
  EXPECT_EQ(ChildNames(StageOf()), (std::vector<std::string>{"leaf", "next"}));
  EXPECT_EQ(StageOf().FindChildByName("inside"), nullptr);
  EXPECT_EQ(game_->ConstructionDepth(), 0u);
}

// Registering a type adds a script function of that name, which sets typename on the table it is
// given. A name with quotes and parentheses is refused and logged, and it is not registered.
TEST_F(BuildTest, RegisteringATypeDefinesItsScriptConstructor) {
  game_->RegisterDisplayType("Pool", &CreateDisplayObjectOf<DisplayObjectContainer>);
  Lua("local t = {}; Pool(t); gType = t.typename");
  EXPECT_EQ(Global("gType"), "Pool");
  TestSupport::LogCapture log;
  game_->RegisterDisplayType("bad name'); os.exit(", &CreateDisplayObjectOf<DisplayObjectContainer>);
  EXPECT_FALSE(DisplayTypeRegistry::Instance().Has("bad name'); os.exit("));
  EXPECT_EQ(log.Count("refused type name"), 1u);
}

// Whether the parameter text is valid or not, an object is made under the given parent, and
// gCurrentDefaultStyle holds the same table afterwards. An unknown type gives nullptr.
TEST_F(BuildTest, CreateFromScriptTextRestoresTheDefaultStyle) {
  Lua("gStyleA = { name = 'styled' }; gCurrentDefaultStyle = gStyleA");
  for (const char* parameters : {"transformMatrix = {x = 5}", "broken = = ="}) {
    SCOPED_TRACE(parameters);
    DisplayObject* object = game_->CreateFromScriptText(&StageOf(), "KivBitmap", parameters, "{}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetParent(), &StageOf());
    Lua("gSame = (gCurrentDefaultStyle == gStyleA) and 1 or 0");
    EXPECT_EQ(Number("gSame"), 1);
  }
  EXPECT_EQ(game_->CreateFromScriptText(nullptr, "NoSuchType", "", "nil"), nullptr);
}

// Fields in the parameter text win over the style's: the name comes from the parameters and the
// alpha of 0.5 from gLooks.
TEST_F(BuildTest, CreateFromScriptTextReadsTheNamedStyleUnderItsFields) {
  Lua("gLooks = { name = 'from the style', alpha = 0.5 }; gCurrentDefaultStyle = { alpha = 0.25 }");
  DisplayObject* object = game_->CreateFromScriptText(&StageOf(), "KivBitmap", "name = 'own'", "gLooks");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetName(), "own");
  EXPECT_FLOAT_EQ(object->GetAlpha(), 0.5f) << "the named style, not gCurrentDefaultStyle";
  EXPECT_EQ(object->GetScriptTypeName(), "KivBitmap");
  DisplayObject* plain = game_->CreateFromScriptText(&StageOf(), "KivBitmap", "", "noSuchStyle");
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->GetAlpha(), 1.0f) << "no style of that name: no default keys";
}

// For a bitmap or a missing name, the label, toggle and slider queries answer "", false and 0, and
// the cancel and default setters change nothing. Visibility, by contrast, applies to any display
// object.
TEST_F(BuildTest, WidgetFunctionsGiveNeutralAnswersForOtherObjects) {
  Build("KivBitmap{ name = 'picture' }");
  Lua("gLabel = KivGetLabel('picture'); gToggle = KivGetButtonToggleState('picture') and 1 or 0;"
      "gSlider = KivGetSliderValue('nothing'); KivSetCancelButton('picture'); KivSetDefaultButton('nothing');"
      "SetVisibleDisplayObject('picture', false)");
  EXPECT_EQ(Global("gLabel"), "");
  EXPECT_EQ(Number("gToggle"), 0);
  EXPECT_EQ(Number("gSlider"), 0);
  EXPECT_EQ(StageOf().GetCancelButton(), nullptr);
  EXPECT_FALSE(StageOf().FindChildByName("picture")->IsVisible());
}

}  // namespace ShellTests
