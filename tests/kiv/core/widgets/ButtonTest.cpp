// Buttons, check boxes and sliders driven by mouse and key events through a stage: commands,
// looks and sounds in order, capture, radio groups, drags, and objects that disappear under the
// mouse or inside their own commands.
#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/core/Event.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/CheckBox.h"
#include "kiv/core/widgets/SimpleButton.h"
#include "kiv/core/widgets/SimpleButtonState.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/Slider.h"
#include "kiv/core/widgets/WidgetTypes.h"
#include "tests/support/TestSupport.h"
#include "tests/kiv/core/widgets/WidgetTestSupport.h"

namespace WidgetTests {

using KIV::Core::CheckBox;
using KIV::Core::SimpleButton;
using KIV::Core::Slider;

namespace {

// A 124 x 44 button at (100, 100) whose every command and look sound is logged.
std::string ButtonTable(const std::string& name, float x, float y, const std::string& extra = "") {
  // Builds a Lua function that appends "name:what;" to the global log, so the test can compare the
  // order of commands as one string.
  auto command = [&name](const char* what) {
    return std::string("function() log = log .. '") + name + ":" + what + ";' end";
  };
  // The trailing ", " before extra is still valid Lua when extra is empty. The label '#name' shows
  // as the bare name, as the label test checks with "ok". Only the up, over and down looks carry
  // sounds.
  return "{ name = '" + name + "', transformMatrix = { x = " + std::to_string(x) + ", y = " + std::to_string(y) + " }," +
         " label = '#" + name + "', sound = 'click.ogg'," +
         " upState = { bitmap = 'ui/buttons/small_up.png', sound = 'up.ogg' }," +
         " overState = { bitmap = 'ui/buttons/small_over.png', sound = 'over.ogg' }," +
         " downState = { bitmap = 'ui/buttons/small_down.png', sound = 'down.ogg' }," +
         " disabledState = { bitmap = 'ui/buttons/small_disabled.png' }," + " pressCommand = " + command("press") +
         ", command = " + command("click") + ", releaseOutsideCommand = " + command("outside") +
         ", rollOverCommand = " + command("over") + ", rollOutCommand = " + command("out") +
         ", dragOverCommand = " + command("dragover") + ", dragOutCommand = " + command("dragout") + ", " + extra + " }";
}

using ButtonTest = WidgetTest;

}  // namespace

// The sound list shows that dragging out and back in while pressed plays no look sounds. Releasing
// inside plays click.ogg rather than over.ogg.
TEST_F(ButtonTest, PressDragOutDragInAndClick) {
  SimpleButton* button = Build<SimpleButton>(ButtonTable("ok", 100, 100));
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kUp);
  Move(110, 110);
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kOver);
  EXPECT_EQ(SimpleButton::OverButton(), button);
  EXPECT_TRUE(Press(110, 110));
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kDown);
  // The press captures the mouse on the stage until release, so later moves reach only this
  // button.
  EXPECT_EQ(stage_.CaptureCount(), 1u);
  Move(10, 10);
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kOver);  // dragged out: the over look
  Move(110, 110);
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kDown);
  EXPECT_TRUE(Release(110, 110));
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kOver);
  EXPECT_EQ(stage_.CaptureCount(), 0u);
  Move(10, 10);
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kUp);
  EXPECT_EQ(Log(), "ok:over;ok:press;ok:dragout;ok:dragover;ok:click;ok:out;");
  EXPECT_EQ(Sounds(), "over.ogg;down.ogg;click.ogg;up.ogg;");
  // The click position recorded is the release point.
  EXPECT_EQ(SimpleButton::LastClickPosition(), (Lanternkit::TPoint{110, 110}));
}

TEST_F(ButtonTest, ReleaseOutsideRunsItsOwnCommandAndNothingElseSeesIt) {
  SimpleButton* button = Build<SimpleButton>(ButtonTable("ok", 100, 100));
  SimpleButton* other = Build<SimpleButton>(ButtonTable("other", 300, 100));
  Move(110, 110);
  Press(110, 110);
  // While the capture is held the other button stays up, even with the mouse over it.
  Move(310, 110);  // over the other button while captured: only the pressed one hears it
  EXPECT_EQ(other->GetCurrentState(), SimpleButton::kUp);
  // A release outside is not reported as handled. The button drops straight to up, because the
  // mouse is not over it, and only releaseOutsideCommand runs.
  EXPECT_FALSE(Release(310, 110));
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kUp);
  EXPECT_EQ(stage_.CaptureCount(), 0u);
  EXPECT_EQ(Log(), "ok:over;ok:press;ok:dragout;ok:outside;");
  // The capture is over: the other button reacts again.
  Move(311, 111);
  EXPECT_EQ(other->GetCurrentState(), SimpleButton::kOver);
}

TEST_F(ButtonTest, MovingFromButtonToButtonRollsTheFirstOut) {
  SimpleButton* a = Build<SimpleButton>(ButtonTable("a", 100, 100));
  // Both buttons are built at the same place, then b is moved so each can be reached on its own.
  SimpleButton* b = Build<SimpleButton>(ButtonTable("b", 100, 100));  // on top of a
  b->SetPosition(200, 100);
  Move(110, 110);
  Move(210, 110);
  EXPECT_FALSE(a->IsOver());
  EXPECT_EQ(SimpleButton::OverButton(), b);
  // The first button's out runs before the second's over.
  EXPECT_EQ(Log(), "a:over;a:out;b:over;");
}

TEST_F(ButtonTest, DisabledButtonsShowTheirLookAndRunNothing) {
  SimpleButton* button = Build<SimpleButton>(ButtonTable("ok", 100, 100, "enabled = false"));
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kDisabled);
  Move(110, 110);
  // A disabled button handles neither press nor release, and runs no command at all, not even
  // rollOverCommand.
  EXPECT_FALSE(Press(110, 110));
  EXPECT_FALSE(Release(110, 110));
  EXPECT_EQ(Log(), "");
  button->SetEnabled(true);
  // After being enabled again it shows up, although the mouse is still over it.
  EXPECT_EQ(button->GetCurrentState(), SimpleButton::kUp);
}

TEST_F(ButtonTest, DisablingHidingOrRemovingAPressedButtonFreesTheMouse) {
  enum Way { kDisable, kHide, kRemove };
  // Each way of losing a pressed button must free the capture, clear the pressed flag, and stop
  // the static over pointer from naming it. Otherwise the other button could never become over.
  for (Way way : {kDisable, kHide, kRemove}) {
    SimpleButton* button = Build<SimpleButton>(ButtonTable("ok", 100, 100));
    SimpleButton* other = Build<SimpleButton>(ButtonTable("other", 300, 100));
    Move(110, 110);
    Press(110, 110);
    ASSERT_EQ(stage_.CaptureCount(), 1u);
    if (way == kDisable) button->SetEnabled(false);
    if (way == kHide) button->SetVisible(false);
    if (way == kRemove) stage_.RemoveChild(button);
    EXPECT_EQ(stage_.CaptureCount(), 0u) << way;
    EXPECT_FALSE(button->IsPressed()) << way;
    EXPECT_NE(SimpleButton::OverButton(), button) << way;
    Move(310, 110);
    EXPECT_EQ(other->GetCurrentState(), SimpleButton::kOver) << way;
    // A removed button no longer belongs to the stage, so the test deletes it. DeleteAllChildren
    // clears the rest before the next round.
    if (way == kRemove) delete button;
    stage_.DeleteAllChildren();
  }
}

TEST_F(ButtonTest, APressLostWithAHiddenDialogDoesNotClickLater) {
  auto* dialog = new KIV::Core::DisplayObjectContainer();
  stage_.AddChild(dialog);
  SimpleButton* button = Build<SimpleButton>(ButtonTable("ok", 100, 100), dialog);
  Move(110, 110);
  Press(110, 110);
  dialog->SetVisible(false);
  // Hiding the parent does not free the capture at once. The next mouse move finds the captured
  // button hidden and drops it.
  Move(111, 111);  // the stage drops the capture of the hidden button
  EXPECT_EQ(stage_.CaptureCount(), 0u);
  dialog->SetVisible(true);
  // Showing the dialog again does not revive the lost press, so the release runs no command.
  EXPECT_FALSE(Release(111, 111));
  EXPECT_EQ(Log(), "ok:over;ok:press;");
  (void)button;
}

TEST_F(ButtonTest, DeletedButtonsLeaveNoOverButtonBehind) {
  Build<SimpleButton>(ButtonTable("a", 100, 100));
  Move(110, 110);
  ASSERT_TRUE(SimpleButton::OverButton());
  // Deleting the children must clear the static over pointer, or it would dangle. A new button at
  // the same place then becomes the over button.
  stage_.DeleteAllChildren();  // closing the dialog
  EXPECT_EQ(SimpleButton::OverButton(), nullptr);
  SimpleButton* b = Build<SimpleButton>(ButtonTable("b", 100, 100));
  Move(111, 111);
  EXPECT_EQ(SimpleButton::OverButton(), b);
}

TEST_F(ButtonTest, ACommandThatDeletesItsButtonEndsTheEvent) {
  SimpleButton* button = nullptr;
  // Lets a Lua command delete every child of the stage, including the button running it.
  script_.RegisterFunction("CloseDialog", [this] { stage_.DeleteAllChildren(); });
  // The button deletes itself from its click, press or roll-over command. The rest of that move,
  // press and release must not touch it, so each command runs exactly once.
  for (const char* key : {"command", "pressCommand", "rollOverCommand"}) {
    button = Build<SimpleButton>("{ transformMatrix = { x = 100, y = 100 }, upState = { bitmap = 'ui/buttons/small_up.png' }, " +
                                 std::string(key) + " = function() log = log .. 'ran;' CloseDialog() end }");
    Move(110, 110);
    Press(110, 110);
    Release(110, 110);
    EXPECT_EQ(stage_.ChildCount(), 0) << key;
    EXPECT_EQ(stage_.CaptureCount(), 0u) << key;
    // Moving away resets the over state, so the next round's move is a fresh roll-over.
    Move(10, 10);
  }
  EXPECT_EQ(Log(), "ran;ran;ran;");
  (void)button;
}

TEST_F(ButtonTest, EnterAndEscapePressTheDefaultAndCancelButtons) {
  SimpleButton* ok = Build<SimpleButton>(ButtonTable("ok", 100, 100));
  SimpleButton* cancel = Build<SimpleButton>(ButtonTable("cancel", 300, 100));
  CheckBox* box = Build<CheckBox>("{ name = 'box' }");
  KIV::Core::KivWidgetAccess access;
  EXPECT_TRUE(access.IsPushButton(*ok));
  EXPECT_FALSE(access.IsPushButton(*box));
  stage_.SetDefaultButton(ok);
  stage_.SetCancelButton(cancel);
  // Enter and Escape act on key release. They run only the button's command and click sound, with
  // no roll-over or press commands.
  EXPECT_TRUE(stage_.OnKeyRelease(Lanternkit::KEY_ENTER));
  EXPECT_TRUE(stage_.OnKeyRelease(Lanternkit::KEY_ESCAPE));
  EXPECT_EQ(Log(), "ok:click;cancel:click;");
  EXPECT_EQ(Sounds(), "click.ogg;click.ogg;");
  cancel->SetEnabled(false);
  // A disabled cancel button leaves Escape unhandled and runs nothing.
  EXPECT_FALSE(stage_.OnKeyRelease(Lanternkit::KEY_ESCAPE));
  EXPECT_EQ(Log(), "ok:click;cancel:click;");
}

TEST_F(ButtonTest, LabelsAreCentredInThePictureOrSizedToTheText) {
  SimpleButton* button = Build<SimpleButton>(ButtonTable("ok", 0, 0));
  // The up look is a SimpleButtonState holding the picture and the label.
  auto* look = static_cast<KIV::Core::SimpleButtonState*>(button->GetStateObject(SimpleButton::kUp));
  ASSERT_TRUE(look->GetLabel());
  int width = 0, height = 0;
  ASSERT_TRUE(look->GetPicture()->GetSourceImageSize(width, height));
  // A label on a picture takes the picture's source size and the centring flags.
  EXPECT_EQ(look->GetLabel()->GetWidth(), width);
  EXPECT_EQ(look->GetLabel()->GetHeight(), height);
  EXPECT_EQ(look->GetLabel()->GetLayoutFlags(), SimpleButton::kCentredLabelFlags);
  EXPECT_EQ(look->GetLabel()->GetText(), "ok");
  // A state without its own table shows the up look.
  SimpleButton* bare = Build<SimpleButton>("{ label = '#Just text', upState = {} }");
  // The disabled look of a button with only an up table is the up look itself, so its label is
  // sized to the text. The width bounds are loose on purpose.
  auto* text = static_cast<KIV::Core::SimpleButtonState*>(bare->GetStateObject(SimpleButton::kDisabled))->GetLabel();
  ASSERT_TRUE(text);
  EXPECT_LT(text->GetWidth(), 400);
  EXPECT_GT(text->GetWidth(), 9);
  EXPECT_EQ(bare->GetStateObject(SimpleButton::kOver), bare->GetStateObject(SimpleButton::kUp));
}

TEST_F(ButtonTest, RadioGroupsKeepOneBoxSelected) {
  auto boxTable = [](const char* name, int x, bool selected) {
    return std::string("{ name = '") + name + "', group = 'size', selected = " + (selected ? "true" : "false") +
           ", transformMatrix = { x = " + std::to_string(x) + ", y = 100 }," +
           " upState = { bitmap = 'ui/controls/checkbox_up.png' }, selectedIcon = { image = 'ui/controls/checkbox_tick.png' } }";
  };
  CheckBox* a = Build<CheckBox>(boxTable("a", 100, true));
  CheckBox* b = Build<CheckBox>(boxTable("b", 200, false));
  EXPECT_TRUE(a->IsSelected());
  EXPECT_TRUE(a->GetSelectedIcon()->IsVisible());
  // Clicks 5 pixels inside a box at x, with a full move, press and release.
  auto click = [this](float x) {
    Move(x + 5, 105);
    Press(x + 5, 105);
    Release(x + 5, 105);
  };
  click(200);
  EXPECT_FALSE(a->IsSelected());
  EXPECT_TRUE(b->IsSelected());
  EXPECT_FALSE(a->GetSelectedIcon()->IsVisible());
  // Clicking the selected box of a group again keeps it selected. Only boxes without a group
  // toggle off.
  click(200);  // the selected box of a group stays selected
  EXPECT_TRUE(b->IsSelected());
  EXPECT_EQ(CheckBox::SelectedInGroup("size"), b);

  // The group forgets a deleted box; a new box of the group can be selected safely.
  stage_.DeleteAllChildren();
  // Deleting the boxes must remove the group's record of its selected box.
  EXPECT_EQ(CheckBox::SelectedInGroup("size"), nullptr);
  CheckBox* c = Build<CheckBox>(boxTable("c", 100, false));
  KIV::Core::KivWidgetAccess access;
  // Selecting through KivWidgetAccess works on a new box of the emptied group.
  EXPECT_TRUE(access.SetToggleState(*c, true));
  bool checked = false;
  EXPECT_TRUE(access.GetToggleState(*c, checked));
  EXPECT_TRUE(checked);
  // A box without a group toggles.
  CheckBox* lone = Build<CheckBox>("{ transformMatrix = { x = 400, y = 100 }, upState = { bitmap = 'ui/controls/checkbox_up.png' } }");
  click(400);
  EXPECT_TRUE(lone->IsSelected());
  click(400);
  EXPECT_FALSE(lone->IsSelected());
}

TEST_F(ButtonTest, SliderFollowsTheDragAndReportsItsValue) {
  Slider* slider = Build<Slider>(
      "{ name = 'volume', transformMatrix = { x = 200, y = 100 }, railtop = 'ui/controls/slider_rail_top.png',"
      " railmid = 'ui/controls/slider_rail_mid.png', railbot = 'ui/controls/slider_rail_bot.png',"
      " sliderimage = 'ui/controls/slider_knob.png', sliderrollimage = 'ui/controls/slider_knob_over.png',"
      " h = 200, w = 24, offset = -12, value = 0, sound = 'release.ogg',"
      " changeCommand = function() changes = (changes or 0) + 1 end }");
  // The rail length is the h field.
  ASSERT_EQ(slider->GetLength(), 200);
  // The knob is placed only by Draw, so this call comes before the hover check.
  slider->Draw(KIV::Core::IdentityDrawSpec());  // places the knob
  Move(200, 110);  // on the knob (48 x 50 from x = -12)
  EXPECT_TRUE(slider->IsKnobHovered());
  EXPECT_TRUE(Press(200, 110));
  EXPECT_TRUE(slider->IsDragging());
  struct Step {
    float y, value;
  } steps[] = {{200, 0.5f}, {300, 1}, {450, 1}, {50, 0}, {150, 0.25f}};
  for (const Step& step : steps) {
    Move(250, step.y);  // sideways too: only y counts
    stage_.Update();
    EXPECT_FLOAT_EQ(slider->GetValue(), step.value) << step.y;
  }
  // changeCommand ran once for each of the five steps, including the 450 step, where the value
  // stayed at 1.
  EXPECT_EQ(script_.GetGlobalNumber("changes"), 5);
  // The release ends the drag, frees the capture and plays the slider's sound once.
  Release(250, 150);
  EXPECT_FALSE(slider->IsDragging());
  EXPECT_EQ(stage_.CaptureCount(), 0u);
  EXPECT_EQ(Sounds(), "release.ogg;");
  // Releases elsewhere do not sound.
  Release(600, 500);
  EXPECT_EQ(Sounds(), "release.ogg;");

  KIV::Core::KivWidgetAccess access;
  // Values are clamped to [0, 1]: 1.5 reads back as 1, and -3 as 0.
  EXPECT_TRUE(access.SetSliderValue(*slider, 1.5f));
  float value = 0;
  EXPECT_TRUE(access.GetSliderValue(*slider, value));
  EXPECT_EQ(value, 1);
  slider->SetValue(-3);
  EXPECT_EQ(slider->GetValue(), 0);
}

TEST_F(ButtonTest, DisablingOrHidingADraggedSliderEndsTheDrag) {
  for (int way = 0; way < 2; ++way) {
    Slider* slider = Build<Slider>("{ sliderimage = 'ui/controls/slider_knob.png', h = 100, transformMatrix = { x = 50, y = 50 } }");
    slider->Draw(KIV::Core::IdentityDrawSpec());
    Move(60, 60);
    ASSERT_TRUE(Press(60, 60));
    // Round 0 disables the dragged slider and round 1 hides it. Either must end the drag and free
    // the capture at once, without a later mouse move.
    if (way == 0) slider->SetEnabled(false);
    if (way == 1) slider->SetVisible(false);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(stage_.CaptureCount(), 0u);
    stage_.DeleteAllChildren();
  }
}

TEST_F(ButtonTest, SlidersShorterThanTheirCapsStillHaveALength) {
  Slider* slider = Build<Slider>("{ railtop = 'ui/controls/slider_rail_top.png', railbot = 'ui/controls/slider_rail_bot.png', h = 0 }");
  // Even with h 0, the length is never 0. With both cap pictures it is 28, and with no pictures at
  // all it is 1.
  EXPECT_EQ(slider->GetLength(), 28);
  Slider* bare = Build<Slider>("{ h = 0 }");
  EXPECT_EQ(bare->GetLength(), 1);
}

namespace {

// Clicks a button through the stage of the game's top screen.
void ClickOnTop(KIV::Core::Game& game, float x, float y) {
  KIV::Core::Stage& stage = game.GetTopState()->GetStage();
  stage.OnMouseMove({x, y});
  stage.OnMousePress({x, y});
  // The release looks up the top screen again, so it reaches whatever screen is on top after the
  // press.
  game.GetTopState()->GetStage().OnMouseRelease({x, y});
}

}  // namespace

TEST_F(ButtonTest, CloseButtonsPopTheirOwnScreenOnceAfterTheirCommand) {
  KIV::Core::Game game(&script_);
  struct Case {
    const char* command;
    size_t screensLeft;
  } cases[] = {
      {"function() log = log .. 'closing;' end", 1},
      // The command already left the screen: the button's own pop does not take a second one.
      {"function() log = log .. 'popping;' PopState() end", 1},
  };
  for (const Case& c : cases) {
    // Two screens are pushed, so closing the dialog should leave exactly one.
    game.PushScreen(game.CreateState("BaseGameState"));
    game.PushScreen(game.CreateState("BaseGameState"));
    KIV::Core::Stage& dialog = game.GetTopState()->GetStage();
    Build<SimpleButton>(std::string("{ close = true, transformMatrix = { x = 100, y = 100 },"
                                    " upState = { bitmap = 'ui/buttons/small_up.png' }, command = ") + c.command + " }",
                        &dialog);
    ClickOnTop(game, 110, 110);
    game.Update();  // parked screens are released here
    // Both cases leave one screen: when the command has already popped, the button's close does
    // not pop the screen beneath.
    EXPECT_EQ(game.ScreenCount(), c.screensLeft) << c.command;
    game.PopAllScreens();
  }
  EXPECT_EQ(Log(), "closing;popping;");
}

TEST_F(ButtonTest, PushLooksTakeTheChildTablesThatFollow) {
  // The helper script defines the KivButton, KivBitmap and KivText builders used below.
  Lanternkit::TFileIndex::Instance().Insert("kiv/kivutilities.lua", TestSupport::SourcePath("assets/kiv/kivutilities.lua"));
  KIV::Core::Game game(&script_);
  // push = true on upState makes the following KivBitmap table a child of the button's up look
  // instead of the screen.
  script_.DoLuaString("CreateState{ type = 'BaseGameState' }"
                     " MakeDisplayHierarchy{"
                     "   KivButton{ name = 'pushed', upState = { push = true },"
                     "              KivBitmap{ name = 'inside', image = 'ui/icons/star.png' } },"
                     "   KivText{ name = 'after', label = '#after' } }"
                     " InsertState(true)");
  ASSERT_EQ(game.ScreenCount(), 1u);
  // The builder's construction depth must be back to 0 once InsertState has run.
  EXPECT_EQ(game.ConstructionDepth(), 0u);
  KIV::Core::Stage& stage = game.GetTopState()->GetStage();
  auto* button = static_cast<SimpleButton*>(stage.FindChildByName("pushed"));
  ASSERT_TRUE(button);
  KIV::Core::DisplayObjectContainer* look = button->GetStateObject(SimpleButton::kUp)->AsContainer();
  ASSERT_TRUE(look);
  ASSERT_EQ(look->ChildCount(), 1);
  EXPECT_EQ(look->ChildAt(0)->GetName(), "inside");
  // The builder's stack stayed balanced: the next table went to the screen.
  ASSERT_TRUE(stage.FindChildByName("after"));
  // The table after the pushed button must go to the stage itself, showing that the push did not
  // leave the button on the builder's stack.
  EXPECT_EQ(stage.FindChildByName("after")->GetParent(), &stage);
  game.PopAllScreens();
}

}  // namespace WidgetTests
