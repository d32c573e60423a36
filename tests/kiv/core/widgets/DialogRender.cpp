// A small options dialog with every widget (text with a shadow, slider, check box, text and password
// fields with the cursor, typewriter text, table and flow layouts of buttons, a disabled button),
// built from tests/widgets/fixtures/dialog.lua and drawn on the real renderer (SDL on the offscreen
// driver) against a golden image. SUNREEF_UPDATE_GOLDEN=1 rewrites the golden image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Renderer.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/CheckBox.h"
#include "kiv/core/widgets/FlowLayoutContainer.h"
#include "kiv/core/widgets/SimpleButton.h"
#include "kiv/core/widgets/Slider.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/TableLayoutContainer.h"
#include "kiv/core/widgets/TextField.h"
#include "kiv/core/widgets/TypewriterText.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HeadlessRendererTest.h"
#include "tests/support/TestSupport.h"
#include "tests/kiv/core/widgets/WidgetTestSupport.h"

using namespace Lanternkit;
using namespace KIV::Core;

namespace {

constexpr int kWidth = 520, kHeight = 380;
constexpr int kTolerance = 3;

using Create = DisplayObject* (*)();
const std::map<std::string, Create> kTypes = {
    {"KivBitmap", [] () -> DisplayObject* { return new Bitmap(); }},
    {"KivText", [] () -> DisplayObject* { return new Text(); }},
    {"KivTextField", [] () -> DisplayObject* { return new TextField(); }},
    {"KivTypewriterText", [] () -> DisplayObject* { return new TypewriterText(); }},
    {"KivButton", [] () -> DisplayObject* { return new SimpleButton(); }},
    {"KivCheckBox", [] () -> DisplayObject* { return new CheckBox(); }},
    {"KivSlider", [] () -> DisplayObject* { return new Slider(); }},
    {"KivTableLayoutContainer", [] () -> DisplayObject* { return new TableLayoutContainer(); }},
    {"KivFlowLayoutContainer", [] () -> DisplayObject* { return new FlowLayoutContainer(); }},
};

// What the screen builder does with nested tables: create, add, read, then the children, then the
// container's second reading.
void BuildChildren(DisplayObjectContainer& parent, const TLuaTable& list) {
  for (int i = 1; i <= list.Length(); ++i) {
    std::unique_ptr<TLuaTable> entry = list.Table(i);
    if (!entry) continue;
    auto type = kTypes.find(entry->GetString("type"));
    ASSERT_NE(type, kTypes.end()) << entry->GetString("type");
    DisplayObject* object = type->second();
    parent.AddChild(object, false);
    TWindowStyle style(entry.get());
    object->Init(style);
    if (DisplayObjectContainer* container = object->AsContainer()) {
      if (std::unique_ptr<TLuaTable> children = entry->Table("children")) BuildChildren(*container, *children);
      container->InitAfterChildren(style);
    }
  }
}

class DialogRenderTest : public TestSupport::HeadlessRendererTest {
 protected:
  void SetUp() override {
    HeadlessRendererTest::SetUp();
    if (IsSkipped()) return;
    WidgetTests::IndexUiAssets();
  }
};

}  // namespace

TEST_F(DialogRenderTest, DialogMatchesItsGoldenImage) {
  TestSupport::VirtualTime time(5000);
  TRgbaImage picture;
  picture.width = kWidth;
  picture.height = kHeight;
  picture.pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
  {
    TScript script;
    TFileIndex::Instance().Insert("widgettests/dialog.lua", TestSupport::SourcePath("tests/kiv/core/widgets/fixtures/dialog.lua"));
    ASSERT_TRUE(script.DoLuaFile("widgettests/dialog.lua"));
    std::unique_ptr<TLuaTable> dialog{script.GetGlobalTable("dialog")};
    ASSERT_TRUE(dialog);
    Stage stage;
    BuildChildren(stage, *dialog);
    // The player field has the focus with its cursor on; the typewriter has typed part of its text;
    // the mouse is over OK.
    auto* player = static_cast<TextField*>(stage.FindChildByName("player"));
    stage.SetFocus(player);
    player->ToggleCursor();
    for (int i = 0; i < 26; ++i) {
      time.Advance(20);
      stage.Update();
    }
    stage.OnMouseMove({130, 300});
    TRenderer& renderer = *context_->Renderer();
    ASSERT_TRUE(renderer.BeginDraw());
    renderer.Clear({0.3f, 0.55f, 0.65f, 1});
    renderer.Begin2d();
    stage.Draw(IdentityDrawSpec());
    renderer.End2d();
    ASSERT_TRUE(platform_->RenderDevice()->ReadPixels({0, 0, kWidth, kHeight}, picture.pixels.data(), kWidth * 4));
    renderer.EndDraw(false);
  }
  for (size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;  // colour only
  TestSupport::ExpectMatchesGolden(picture, "tests/kiv/core/widgets/golden/dialog.png", "widgets_dialog.png", kTolerance);
}
