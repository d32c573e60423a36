// The full-screen check box of the options screen.
#include <gtest/gtest.h>

#include "kiv/core/display/Bitmap.h"
#include "sunreef/SRFullScreenCheckbox.h"
#include "tests/kiv/core/widgets/WidgetTestSupport.h"

namespace WidgetTests {

using FullScreenCheckboxTest = WidgetTest;

TEST_F(FullScreenCheckboxTest, TheFullScreenBoxShowsTheModeAClickSwitchesTo) {
  // No engine context: the screen counts as windowed, so a click (which then switches to full
  // screen) shows the box selected whatever it showed before.
  auto* box = Build<KIV::Sunreef::SRFullScreenCheckbox>(
      "{ selected = false, transformMatrix = { x = 100, y = 100 }, upState = { bitmap = 'ui/controls/checkbox_up.png' },"
      "  selectedIcon = { image = 'ui/controls/checkbox_tick.png' }, command = function() log = log .. 'toggle;' end }");
  EXPECT_FALSE(box->IsSelected());  // "selected" only shows the icon
  EXPECT_FALSE(box->GetSelectedIcon()->IsVisible());
  Move(105, 105);
  Press(105, 105);
  Release(105, 105);
  EXPECT_TRUE(box->IsSelected());
  EXPECT_TRUE(box->GetSelectedIcon()->IsVisible());
  box->SetSelected(false);
  EXPECT_TRUE(box->IsSelected());
  EXPECT_EQ(Log(), "toggle;");
}

}  // namespace WidgetTests
