// The window script: its native functions, the message objects, the window library's queues and
// waits, and how messages reach a script that is waiting, idle or busy.
#include <fstream>

#include "tests/windows/WindowTestHarness.h"

namespace WindowTests {

TEST_F(WindowTest, WaitForMessageReturnsTheNewestQueuedMessageFirst) {
  // No coroutine is suspended: messages go to gMessageQueue.
  for (const char* name : {"first", "second", "third"}) manager_->PostMessage(kGeneric, name);
  Pump();
  Lua("gQueued = table.getn(gMessageQueue)");
  EXPECT_EQ(Number("gQueued"), 3);
  StartCoroutine("gOrder = ''; for i = 1, 3 do gOrder = gOrder .. WaitForMessage().name .. ' ' end");
  // WaitForMessage takes the newest entry first, so the three names come back in reverse order of
  // posting.
  EXPECT_EQ(Global("gOrder"), "third second first ");
}

// GetLabel returns the text for TText and TButton windows. For a missing name, or for a window of
// another class, it returns a string built from the name instead of raising an error.
TEST_F(WindowTest, GetLabelAnswersForTextsOtherWindowsAndMissingNames) {
  Lua("PushModal('labels'); MakeDialog{ Text{ name = 'title', x = 0, y = 0, w = 80, h = 20, label = '#Hello' },"
      " Button{ name = 'ok', x = 0, y = 30, w = 80, h = 20, label = '#OK' },"
      " Window{ name = 'frame', x = 0, y = 60, w = 80, h = 20 } }");
  struct Case {
    const char* name;
    const char* expected;
  };
  for (const Case& c : {Case{"title", "Hello"}, Case{"ok", "OK"}, Case{"nowhere", "nowhere_is_not_found"},
                        Case{"frame", "frame_is_not_a_TText_window_or_TButton"}}) {
    Lua(std::string("gLabel = GetLabel('") + c.name + "')");
    EXPECT_EQ(Global("gLabel"), c.expected) << c.name;
  }
  Lua("SetLabel('title', '#Changed'); gLabel = GetLabel('title')");
  EXPECT_EQ(Global("gLabel"), "Changed");
  while (manager_->GetTopModal()) manager_->PopModal();
  Lua("gLabel = GetLabel('title')");
  EXPECT_EQ(Global("gLabel"), "") << "no modal window";
}

TEST_F(WindowTest, PauseWithAnyKeyEndsEarlyOnAnUnconsumedKey) {
  StartCoroutine("local start = GetTimer(); Pause(500, true); gWaited = GetTimer() - start");
  // Four idle passes are 64 ms of virtual time, well short of the 500 ms pause, so gWaited is
  // still unset, which Global reads as "".
  Pump(4);
  EXPECT_EQ(Global("gWaited"), "") << "still pausing";
  PressKey('A', 'a');
  EXPECT_GT(Number("gWaited"), 0);
  // The wait ended on the key, so it lies between 0 and 500 ms.
  EXPECT_LT(Number("gWaited"), 500);
}

TEST_F(WindowTest, PauseWithoutAnyKeyKeepsTheMessagesForLater) {
  StartCoroutine(
      "local start = GetTimer(); Pause(500); gWaited = GetTimer() - start; gKept = WaitForMessage().name");
  Pump(4);
  PressKey('A', 'a');
  // Without the any-key flag, the key does not shorten the pause.
  EXPECT_EQ(Global("gWaited"), "");
  Pump(40);
  EXPECT_GE(Number("gWaited"), 500);
  // After 640 more ms the pause has ended, and the key waited in the queue as "raw:A" for the next
  // WaitForMessage.
  EXPECT_EQ(Global("gKept"), "raw:A");
}

TEST_F(WindowTest, MessagesAreUserdataWithTypeAndNameAndComeBackAsTheSameObject) {
  Lua("local m = CreateNamedMessage(kUserMessageBase + 1, 'hello');"
      "gType = m.type; gName = m.name; gOther = tostring(m.other); gKind = type(m)");
  // kUserMessageBase + 1 reads back as 1001. Fields a message does not have, such as "other", read
  // as nil.
  EXPECT_EQ(Number("gType"), 1001);
  EXPECT_EQ(Global("gName"), "hello");
  EXPECT_EQ(Global("gOther"), "nil");
  EXPECT_EQ(Global("gKind"), "userdata");
  StartCoroutine(
      "local m = CreateNamedMessage(1001, 'mine'); PostMessage(m);"
      "local back = WaitForMessage(); gSame = rawequal(back, m) and 'same' or 'different'");
  Pump();
  EXPECT_EQ(Global("gSame"), "same");
  // Two full collections run the __gc of the messages created above.
  Lua("collectgarbage(); collectgarbage()");  // the userdata's __gc frees each message once
}

TEST_F(WindowTest, GetConfigNeverAnswersProtectedSettings) {
  // "encryptionkey" is a protected setting. It is given a value here so the test shows GetConfig
  // and IsEnabled hide it even when it is set.
  SetSetting("encryptionkey", "abcdefghijkl");
  SetSetting("difficulty", "3");
  SetSetting("sound", "1");
  // GetConfig returns the given default for absent settings, and nil when no default is given.
  Lua("gKey = GetConfig('encryptionkey', 'none'); gDifficulty = GetConfig('difficulty', '1');"
      "gAbsent = GetConfig('absent', 'fallback'); gNil = tostring(GetConfig('absent'));"
      "gOn = IsEnabled('sound') and 'on' or 'off'; gKeyOn = IsEnabled('encryptionkey') and 'on' or 'off'");
  EXPECT_EQ(Global("gKey"), "none");
  EXPECT_EQ(Global("gDifficulty"), "3");
  EXPECT_EQ(Global("gAbsent"), "fallback");
  EXPECT_EQ(Global("gNil"), "nil");
  EXPECT_EQ(Global("gOn"), "on");
  EXPECT_EQ(Global("gKeyOn"), "off");
}

TEST_F(WindowTest, ReadFileStaysInsideTheDataFiles) {
  // Writes a script one level above the data files. If any ReadFile below ran it, gEscaped would
  // become 'yes'.
  std::ofstream(dir_ / "outside.lua") << "gEscaped = 'yes'\n";
  for (const char* name : {"::outside.lua", "../outside.lua", "user:../outside.lua", "::/etc/hostname"}) {
    // pcall catches ReadFile's error, so a refused name sets gOk to 'refused' instead of stopping
    // the chunk.
    Lua(std::string("gOk = pcall(ReadFile, '") + name + "') and 'read' or 'refused'");
    EXPECT_EQ(Global("gOk"), "refused") << name;
  }
  EXPECT_EQ(Global("gEscaped"), "");
  // A name registered in the file index is read normally.
  Lua("PushModal('x'); gOk = pcall(ReadFile, 'windowtests/links.lua') and 'read' or 'refused'");
  EXPECT_EQ(Global("gOk"), "read");
}

TEST_F(WindowTest, AMessageForABusyScriptIsDroppedWithALogLineAndItsCommandStillRuns) {
  TestSupport::LogCapture log;
  // A coroutine that only yields never waits for messages, so it counts as busy and cannot receive
  // one.
  StartCoroutine("while true do Yield() end");
  Pump();
  auto message = std::make_unique<TMessage>(kGeneric, "lost");
  Lua("gCommand = function() gCommandRan = 'yes' end");
  // The message takes ownership of the Lua function through the unique_ptr. It is run even though
  // the message itself is dropped.
  message->SetCommand(std::unique_ptr<TLuaFunction>(Script().GetGlobalFunction("gCommand")));
  manager_->PostMessage(std::move(message));
  Pump();
  // The log line shows the message type (0) and its name.
  EXPECT_TRUE(log.Contains("message 0 'lost' dropped")) << log.Joined();
  EXPECT_EQ(Global("gCommandRan"), "yes");
}

TEST_F(WindowTest, CodeRunWhileTheScriptWaitsRunsInsideItsCoroutine) {
  Lua("gInside = coroutine.running() ~= nil and 'inside' or 'outside'");
  // With no coroutine running, code from C++ runs on the main Lua thread.
  EXPECT_EQ(Global("gInside"), "outside");
  StartCoroutine("while true do WaitForMessage() end");
  Pump();
  Lua("gInside = coroutine.running() ~= nil and 'inside' or 'outside'");
  // While the coroutine is waiting, DoLuaString runs code inside it, so coroutine.running() is not
  // nil.
  EXPECT_EQ(Global("gInside"), "inside");
  EXPECT_TRUE(Script().IsWaitingForMessage());
}

TEST_F(WindowTest, WaitingOutsideTheCoroutineIsAnErrorNotAHang) {
  TestSupport::LogCapture log;
  // Outside the coroutine, WaitForMessage raises an error. The rest of the chunk is skipped, so
  // gReached stays unset.
  Lua("gResult = WaitForMessage(); gReached = 'yes'");
  EXPECT_TRUE(log.Contains("only the window script's coroutine can wait")) << log.Joined();
  EXPECT_EQ(Global("gReached"), "");
}

TEST_F(WindowTest, EngineQuitResumesAWaitingScriptWithNothing) {
  StartCoroutine("gGot = tostring(WaitForMessage()); gResumed = 'yes'");
  Pump();
  // EV_QUIT is dispatched directly because Pump stops on EV_QUIT without dispatching it.
  manager_->Dispatch(MakeEvent(EV_QUIT));
  EXPECT_EQ(Global("gResumed"), "yes");
  EXPECT_EQ(Global("gGot"), "nil");
}

TEST_F(WindowTest, UnknownWindowTypeCreatesNothingAndKeepsTheParent) {
  TestSupport::LogCapture log;
  // DoWindow with an unknown typename creates neither the window nor its child. Calling the
  // 'after' creator directly shows that later windows still go to the top modal.
  Lua("PushModal('types'); DoWindow({ typename = 'Nonsense', name = 'ghost',"
      " Text{ name = 'orphan', x = 0, y = 0, w = 10, h = 10, label = '#o' } });"
      "Text{ name = 'after', x = 0, y = 0, w = 10, h = 10, label = '#a' }()");
  EXPECT_EQ(FindWindow("ghost"), nullptr);
  EXPECT_EQ(FindWindow("orphan"), nullptr);
  ASSERT_NE(FindWindow("after"), nullptr);
  EXPECT_EQ(FindWindow("after")->Parent(), manager_->GetTopModal());
  EXPECT_TRUE(log.Contains("unknown window type 'Nonsense'"));
}

TEST_F(WindowTest, StylesAndNestedCreatorsPlaceAndDressTheWindows) {
  Lua("PushModal('styles'); ReadFile('windowtests/styles.lua')");
  auto* styled = dynamic_cast<TText*>(FindWindow("styled"));
  auto* appended = dynamic_cast<TText*>(FindWindow("appended"));
  ASSERT_TRUE(styled && appended);
  EXPECT_EQ(styled->FontSize(), 20);
  EXPECT_EQ(styled->TextColor(), (TColor{1, 0, 0, 1}));
  EXPECT_EQ(styled->TextFlags(), 0);
  EXPECT_EQ(appended->FontSize(), 20) << "an appended style keeps its parent style";
  EXPECT_EQ(appended->TextFlags(), 1);
  TWindow* box = FindWindow("box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Rect(), (TWindowRect{300, 100, 500, 150}));
  // inner's rect is in box's coordinates. Box is 200 by 50, and a negative x places inner relative
  // to box's right edge.
  EXPECT_EQ(FindWindow("inner")->Rect(), (TWindowRect{140, 0, 190, 20})) << "negative x counts from the right";
  Lua("gStyle = tostring(gCurrentDefaultStyle)");
  EXPECT_EQ(Global("gStyle"), "nil") << "MakeDialog restores the default style";
}

TEST_F(WindowTest, DialogSizeIsKnownWhileTheChildrenAreMade) {
  Lua("PushModal('sizes'); MakeDialog{ Window{ x = 0, y = 0, w = 300, h = 100,"
      " function() gXs = DistributeX(3); gYs = DistributeY(1) end } }");
  Lua("gText = gXs[1] .. ',' .. gXs[2] .. ',' .. gXs[3] .. ';' .. gYs[1]");
  EXPECT_EQ(Global("gText"), "75,150,225;50");
}

TEST_F(WindowTest, WaitForCloseMessageRemembersOtherWindowsThatClosed) {
  // PushModal returns a handle to each window. The coroutine waits only for a's close message.
  StartCoroutine("gA = PushModal('a'); gB = PushModal('b'); WaitForCloseMessage(gA); gDone = 'yes'");
  Pump();
  // Popping down to a closes b on the way. b's close is kept in gClosedWindows while the script
  // waits for a.
  manager_->PopModalsTo(Global("gA"));
  Pump();
  EXPECT_EQ(Global("gDone"), "yes");
  Lua("gRemembered = gClosedWindows[gB] and 'yes' or 'no'");
  EXPECT_EQ(Global("gRemembered"), "yes");
}

TEST_F(WindowTest, FlushMessagesEmptiesBothQueues) {
  // One entry goes into each queue before FlushMessages empties both.
  StartCoroutine("table.insert(gCommandQueue, function() end); PostMessage(CreateNamedMessage(0, 'a'));"
                 "FlushMessages(); gCounts = table.getn(gMessageQueue) .. table.getn(gCommandQueue)");
  Pump(4);
  EXPECT_EQ(Global("gCounts"), "00");
}

TEST_F(WindowTest, SplashEndsWithItsTimeOrEarlierOnAKeyUnlessAbortIsDisabled) {
  struct Case {
    const char* style;
    bool pressKey;
    bool endsEarly;
  };
  // Three cases: no style with no key runs the full 300 ms, a key ends it early, and disableAbort
  // makes the splash ignore the key.
  for (const Case& c : {Case{"nil", false, false}, Case{"nil", true, true}, Case{"{ disableAbort = 1 }", true, false}}) {
    SCOPED_TRACE(c.style);
    Lua("gSplashDone = nil");
    // The image name is not in the file index, yet the splash modal still opens and times out.
    StartCoroutine(std::string("DisplaySplash('ui/missing.png', 300, ") + c.style + "); gSplashDone = 'yes'");
    Pump(2);
    EXPECT_EQ(manager_->GetTopModal()->Name(), "DisplaySplash");
    if (c.pressKey) PressKey('K', 'k');
    EXPECT_EQ(Global("gSplashDone") == "yes", c.endsEarly);
    // Thirty idle passes are 480 ms, past the 300 ms duration, so every case has finished.
    // Afterwards only one modal remains.
    Pump(30);
    EXPECT_EQ(Global("gSplashDone"), "yes");
    EXPECT_EQ(manager_->ModalStack().size(), 1u);
  }
}

TEST_F(WindowTest, SmallServiceFunctions) {
  // %1% in a string table entry is replaced by GetString's extra argument.
  TStringTable::Instance().Set("welcome", "Welcome, %1%!");
  // StripKeyFromLabel splits "&Quit" into "Quit" and the key "@Q". TagHotKey underlines the key's
  // letter. Color scales by 1/255 (51 → 0.2) and fills the fourth entry with 1. StartMovie returns
  // false here.
  Lua("gWelcome = GetString('welcome', 'Ann'); local s, k = StripKeyFromLabel('&Quit'); gStripped = s .. '|' .. k;"
      "gTagged = TagHotKey('@q', 'Quit'); SetState(kPause, true); SetState(kLevel, 3);"
      "StringToClipboard('copied'); local c = Color(255, 0, 51); gColor = c[1] .. ',' .. c[3] .. ',' .. c[4];"
      "gMovie = tostring(StartMovie('intro'))");
  EXPECT_EQ(Global("gWelcome"), "Welcome, Ann!");
  EXPECT_EQ(Global("gStripped"), "Quit|@Q");
  EXPECT_EQ(Global("gTagged"), "<u>Q</u>uit");
  // SetState stores values as strings under lower-case names: true becomes "1" and 3 becomes "3".
  EXPECT_EQ(Script().States().at("pause"), "1");
  EXPECT_EQ(Script().States().at("level"), "3");
  EXPECT_EQ(platform_->clipboard, "copied");
  EXPECT_EQ(Global("gColor"), "1,0.2,1");
  EXPECT_EQ(Global("gMovie"), "false");
}

}  // namespace WindowTests

namespace WindowTests {

TEST_F(WindowTest, RegisteredWindowTypesGetALuaConstructor) {
  struct Custom : TWindow {
    const char* GetClassName() const override { return "Custom"; }
  };
  // The registered name becomes a Lua creator usable inside MakeDialog, and each call of the
  // factory makes a new window.
  manager_->RegisterWindowType("CustomPanel", [] { return new Custom(); });
  Lua("PushModal('custom'); MakeDialog{ CustomPanel{ name = 'mine', x = 1, y = 2, w = 3, h = 4 } }");
  TWindow* mine = FindWindow("mine");
  ASSERT_NE(mine, nullptr);
  EXPECT_STREQ(mine->GetClassName(), "Custom");
  // x = 1, y = 2, w = 3, h = 4 give right 1 + 3 = 4 and bottom 2 + 4 = 6.
  EXPECT_EQ(mine->Rect(), (TWindowRect{1, 2, 4, 6}));
  TestSupport::LogCapture log;
  // A name that is not a usable identifier is refused with a log line.
  manager_->RegisterWindowType("bad name()", [] { return new TWindow(); });
  EXPECT_TRUE(log.Contains("is not a usable type name"));
}

TEST_F(WindowTest, TheRootScreenFollowsTheDisplayMode) {
  // The hook passes each new display mode to EnsureScreen. The root stays the same TScreen object,
  // resized to the new mode.
  context_->onDisplayMode = [this](int width, int height) { manager_->EnsureScreen(width, height); };
  context_->SetDisplayMode(1024, 768, false);
  EXPECT_EQ(manager_->RootWindow(), screen_);
  EXPECT_EQ(screen_->Rect(), (TWindowRect{0, 0, 1024, 768}));
}

}  // namespace WindowTests
