// Modal dialogs opened from Lua and answered through the event source: clicks on buttons, Enter and
// Escape, commands that run inside the script's coroutine, and dialogs that fail to load.
#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

// Each case opens simple.lua in a coroutine and closes it one of four ways. It then checks what
// DoModal returned: a click returns the clicked button's name, Enter gives the "ok" result and
// Escape gives the "cancel" result.
TEST_F(WindowTest, DoModalReturnsTheNameOfTheClosingButton) {
  struct Case {
    const char* how;
    std::string expected;
  };
  for (const Case& c : {Case{"click ok", "ok"}, Case{"click cancel", "cancel"}, Case{"enter", "ok"},
                        Case{"escape", "cancel"}}) {
    SCOPED_TRACE(c.how);
    // The globals are reset on each pass, so a value left by the previous case cannot satisfy this
    // case's checks.
    Lua("gResult = nil; gDone = false");
    StartCoroutine("gResult = DoModal('windowtests/simple.lua'); gDone = true");
    Pump();
    // There are two entries: the screen at the bottom of the stack and the dialog above it. After
    // the dialog closes, only the screen is left.
    ASSERT_EQ(manager_->ModalStack().size(), 2u) << "the dialog is on top of the screen";
    std::string how = c.how;
    if (how == "click ok") ClickWindow("ok");
    if (how == "click cancel") ClickWindow("cancel");
    if (how == "enter") PressKey(KEY_ENTER, '\r');
    if (how == "escape") PressKey(KEY_ESCAPE, 27);
    // The pump lets the waiting coroutine resume after the close, so DoModal can return and gDone
    // can be set.
    Pump();
    EXPECT_TRUE(Script().GetGlobalBool("gDone"));
    EXPECT_EQ(Global("gResult"), c.expected);
    EXPECT_EQ(manager_->ModalStack().size(), 1u);
    EXPECT_EQ(Global("gReturnValue"), "") << "DoModal clears gReturnValue";
  }
}

// The panel is 300 by 160 and is centred on the 800 by 600 screen: (800 − 300) / 2 = 250 and (600
// − 160) / 2 = 220. The modal window's width and height reach the panel's right and bottom edges,
// 550 and 380.
TEST_F(WindowTest, DialogIsCentredAndTheModalWindowFitsItsChildren) {
  StartCoroutine("DoModal('windowtests/simple.lua')");
  Pump();
  TWindow* panel = FindWindow("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->AbsoluteRect(), (TWindowRect{250, 220, 550, 380}));
  TModalWindow* top = manager_->GetTopModal();
  EXPECT_EQ(top->Width(), 550);
  EXPECT_EQ(top->Height(), 380);
  EXPECT_EQ(top->Name(), "windowtests/simple.lua");
  // The dialog's ok and cancel buttons become the default and cancel buttons, which is what Enter
  // and Escape act on.
  EXPECT_EQ(top->DefaultButton(), FindWindow("ok"));
  EXPECT_EQ(top->CancelButton(), FindWindow("cancel"));
}

// The yes button's command runs inside the coroutine that called DoModal. It sets gCommandRan and
// closes the dialog, and its own text becomes DoModal's result.
TEST_F(WindowTest, ButtonCommandRunsInsideTheCoroutineAndMayCloseTheDialog) {
  StartCoroutine("gResult = DoModal('windowtests/confirm.lua')");
  Pump();
  ClickWindow("yes");
  Pump();
  EXPECT_EQ(Number("gCommandRan"), 1);
  EXPECT_EQ(Global("gResult"), "closed by command");
  EXPECT_EQ(manager_->ModalStack().size(), 1u);
}

// The "ask" button's command opens a third modal level, and that DoModal already waits when
// ClickWindow returns, without a pump. Answering with Enter sets gAnswer and pops back to the main
// window.
TEST_F(WindowTest, CommandOpensANestedDialogFromTheMainWindow) {
  StartCoroutine("DoMainWindow('windowtests/main.lua'); gMainDone = 1");
  Pump();
  ASSERT_EQ(manager_->ModalStack().size(), 2u);
  ClickWindow("ask");
  ASSERT_EQ(manager_->ModalStack().size(), 3u) << "the command's DoModal waits inside the coroutine";
  PressKey(KEY_ENTER, '\r');
  EXPECT_EQ(Global("gAnswer"), "ok");
  EXPECT_EQ(manager_->ModalStack().size(), 2u);
  ClickWindow("quit");
  Pump();
  EXPECT_EQ(Number("gMainDone"), 1) << "DoMainWindow returns once its window is gone";
  EXPECT_EQ(manager_->ModalStack().size(), 1u);
}

// The inline dialog keeps the coroutine in its own WaitForMessage loop and logs each message as
// type:name. Both the button click and the unhandled Q key reach the script, the key as a "raw:"
// message.
TEST_F(WindowTest, ButtonPressesAndUnconsumedKeysReachTheWaitingScript) {
  StartCoroutine(
      "PushModal('inline'); MakeDialog{ Button{ name = 'go', x = 0, y = 0, w = 50, h = 20, label = '#Go' } };"
      "gLog = ''; while true do local m = WaitForMessage(); if m then gLog = gLog .. m.type .. ':' .. m.name .. ';' end end");
  Pump();
  ClickWindow("go");
  PressKey('Q', 'q');
  EXPECT_EQ(Global("gLog"), "3:go;4:raw:Q;");
}

// A dialog file that raises an error and one that cannot be found behave alike. Each leaves the
// stack as it was, gives an empty result and lets the calling script go on. The error text goes to
// the log.
TEST_F(WindowTest, ADialogFileThatFailsIsPoppedAndReported) {
  TestSupport::LogCapture log;
  StartCoroutine("gResult = DoModal('windowtests/broken.lua'); gAfter = 'ran'");
  Pump();
  EXPECT_EQ(manager_->ModalStack().size(), 1u);
  EXPECT_EQ(Global("gAfter"), "ran");
  EXPECT_EQ(Global("gResult"), "");
  EXPECT_TRUE(log.Contains("this dialog is broken")) << log.Joined();
  StartCoroutine("gResult = DoModal('windowtests/missing.lua'); gAfter2 = 'ran'");
  Pump();
  EXPECT_EQ(manager_->ModalStack().size(), 1u);
  EXPECT_EQ(Global("gAfter2"), "ran");
}

// An empty table gives nil at once. A table whose first element names the dialog file is published
// as gDialogTable, so the dialog can read extra fields such as answer.
TEST_F(WindowTest, DisplayDialogReadsItsTableAndRefusesAnEmptyOne) {
  Lua("gEmpty = DisplayDialog({}) == nil and 'nil' or 'value'");
  EXPECT_EQ(Global("gEmpty"), "nil");
  StartCoroutine("gResult = DisplayDialog({ 'windowtests/simple.lua', answer = 42 })");
  Pump();
  Lua("gAnswer = gDialogTable.answer");
  EXPECT_EQ(Number("gAnswer"), 42);
  ClickWindow("cancel");
  EXPECT_EQ(Global("gResult"), "cancel");
}

TEST_F(WindowTest, HotKeyOfADialogPressesItsButton) {
  StartCoroutine(
      "gResult = DoModal('windowtests/simple.lua')");
  Pump();
  // The hot key is registered on the dialog now on top, so Control-Alt-x presses its cancel button
  // and DoModal returns "cancel".
  Lua("RegisterHotkey('Control-Alt-x', 'cancel')");
  PressKey('X', 'x', MOD_CONTROL | MOD_ALT);
  EXPECT_EQ(Global("gResult"), "cancel");
}

}  // namespace WindowTests
