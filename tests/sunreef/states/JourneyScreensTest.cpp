// The screens of the player's journey around the levels: the story comic's paging and closing, the
// map's pending screens, camera and level choice, the loading screen's bar and hand-over, the timed
// message, and the asset lists they load.
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptAssets.h"
#include "engine/sound/SoundAssets.h"
#include "engine/textures/TextureAssets.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/shell/AssetLists.h"
#include "kiv/core/widgets/SimpleButton.h"
#include "kiv/core/widgets/SimpleButtonState.h"
#include "sunreef/SRMessages.h"
#include "sunreef/states/StateComic.h"
#include "sunreef/states/StateLevelSelector.h"
#include "sunreef/states/StateLoading.h"
#include "sunreef/states/StateMessage.h"
#include "tests/sunreef/states/SunreefScreenTest.h"

namespace ShellTests {

using KIV::Sunreef::States::StateComic;
using KIV::Sunreef::States::StateLevelSelector;
using KIV::Sunreef::States::StateLoading;
using KIV::Sunreef::States::StateMessage;

namespace {

// A screen that keeps the telegrams it receives (the screen below a comic or a message).
class RecordingScreen : public BaseGameState {
 public:
  // Records the telegram's message id and claims it handled; the tests compare the whole list, so
  // a screen that sends its closing telegram twice shows up as a second entry.
  bool HandleMessage(const KIV::Core::Telegram& telegram) override {
    messages.push_back(telegram.message);
    return true;
  }
  // Message ids in the order they arrived, with duplicates kept.
  std::vector<int> messages;
};

// Adds to the Sunreef screen fixture the asset loaders, a screen that records telegrams, in-memory
// files, and Lua hooks that write screen changes down instead of making them.
class JourneyScreensTest : public SunreefScreenTest {
 protected:
  // The texture, sound and script loaders must be registered before any screen loads an asset
  // list. Registering RecordingScreen by name lets Show create it like a scripted screen. Running
  // screenparts.lua here puts its definitions into the Lua state before the first screen is built.
  void MakeGame() override {
    SunreefScreenTest::MakeGame();
    RegisterTextureAssetLoaders();
    RegisterSoundAssetLoader();
    RegisterScriptAssetLoader();
    game_->RegisterState("RecordingScreen", &CreateStateOf<RecordingScreen>);
    Lua("dofile('assets/scripts/lib/screenparts.lua')");
  }
  void TearDown() override {
    // Each name AddFile registered is handed back with a null pointer and size zero before the
    // base teardown runs; the strings in texts_ that held those bytes are destroyed with the
    // fixture.
    for (const std::string& name : memoryFiles_) RegisterMemoryFile(name, nullptr, 0);
    SunreefScreenTest::TearDown();
  }

  // From now on the screen changes asked of the scripts are written down instead of made; a swap
  // still replaces the top screen (by an empty one) when `replace` is set.
  void RecordScreenChanges(bool replace = false) {
    // Replaces the global SwapToState and PushState with recorders. Describe turns a request into
    // the kind, the script (p[1]) and its other keys as sorted key=value pairs, so pairs() order
    // cannot change the text. For example, SwapToState({'x.lua'}) gives "swap x.lua ", with a
    // trailing space because there are no keys. With replace set, a swap also inserts an empty
    // BaseGameState named 'next' through InsertState(false), so a screen that waits to be replaced
    // sees its swap happen.
    Lua(std::string("gChanges = {} gReplaceOnSwap = ") + (replace ? "true " : "false ") +
        "local function Describe(kind, p) local keys = {} "
        "  for k, v in pairs(p) do if k ~= 1 then table.insert(keys, k .. '=' .. tostring(v)) end end "
        "  table.sort(keys) return kind .. ' ' .. p[1] .. ' ' .. table.concat(keys, ',') end "
        "function SwapToState(p) table.insert(gChanges, Describe('swap', p)) "
        "  if gReplaceOnSwap then local t = { type = 'BaseGameState', name = 'next' } "
        "    CreateState(t) PostStateCreate(t) InsertState(false) end end "
        "function PushState(p) table.insert(gChanges, Describe('push', p)) end");
  }
  // Lua, Number and Global only reach globals, so the count and then each entry (Lua indices start
  // at 1) are copied through gChangeCount and gChange one at a time.
  std::vector<std::string> Changes() {
    Lua("gChangeCount = table.getn(gChanges)");
    std::vector<std::string> changes;
    for (int i = 1; i <= static_cast<int>(Number("gChangeCount")); ++i) {
      Lua("gChange = gChanges[" + std::to_string(i) + "]");
      changes.push_back(Global("gChange"));
    }
    return changes;
  }
  // A file the game's file layer finds (a level script, an asset list), also for dofile.
  void AddFile(const std::string& name, const std::string& text) {
    // Each text is held in its own unique_ptr so its data pointer stays put when texts_ grows; the
    // file layer is given only that pointer and size. The file is registered both bare and under
    // "assets/" so a lookup by asset name and a dofile of the assets path both find it, and both
    // names are kept for TearDown.
    texts_.push_back(std::make_unique<std::string>(text));
    for (const std::string& logical : {name, "assets/" + name}) {
      RegisterMemoryFile(logical, texts_.back()->data(), texts_.back()->size());
      memoryFiles_.push_back(logical);
    }
  }

  // The static_cast relies on Show having left the new screen on top.
  RecordingScreen& ShowRecordingScreen() {
    Show("RecordingScreen", "name = 'below'", "");
    return static_cast<RecordingScreen&>(*game_->GetTopState());
  }
  // A comic over the recording screen with the layer and buttons the game's comic screens have.
  StateComic& ShowComic(const std::string& fields) {
    // The caller's fields come after the fixed ones. The button labels are string-table labels,
    // while nextLabel and endLabel are the texts the tests look for on the next button.
    Show("StateComic",
         "comicLayer = 'layer', nextButton = 'next', prevButton = 'prev', skipButton = 'skip', "
         "clickReminder = 'reminder', endLabel = '#END', nextLabel = '#NEXT', " + fields,
         "KivContainer{ name = 'layer' }, KivText{ name = 'reminder', w = 10, h = 10 }, "
         "MenuButton{ name = 'next', label = 'comic_next', x = 600, y = 550 }, "
         "MenuButton{ name = 'prev', label = 'comic_prev', x = 200, y = 550 }, "
         "MenuButton{ name = 'skip', label = 'comic_skip', x = 400, y = 550 }",
         true);
    return static_cast<StateComic&>(*game_->GetTopState());
  }
  // The label of a button's up look.
  std::string ButtonText(BaseGameState& state, const char* name) {
    // State object 0 is the button's up look. Both casts assume the named object really is a
    // SimpleButton, and a look without a label gives "<no text>" so a failed check prints
    // something readable.
    auto* button = static_cast<KIV::Core::SimpleButton*>(Find(state, name));
    auto* look = static_cast<KIV::Core::SimpleButtonState*>(button->GetStateObject(0));
    return look->GetLabel() ? look->GetLabel()->GetText() : "<no text>";
  }
  // The log is captured during the swap so that, if the map does not end up on top, the failure
  // message carries the log lines that say why.
  StateLevelSelector& ShowMap() {
    TestSupport::LogCapture log;
    Lua("SwapToState({'scripts/states/statelevelselector.lua'})");
    EXPECT_TRUE(game_->GetTopState() && game_->GetTopState()->Is<StateLevelSelector>()) << log.Joined();
    return static_cast<StateLevelSelector&>(*game_->GetTopState());
  }

  std::vector<std::unique_ptr<std::string>> texts_;
  std::vector<std::string> memoryFiles_;
};

// --- the story comic ---

TEST_F(JourneyScreensTest, ComicFindsItsPagesWithOrWithoutTheFinalSlashAndTurnsThem) {
  // Both spellings of the base path must give one slash before story_1.lua, and the same count of
  // three pages.
  for (const char* base : {"level/story/intro", "level/story/intro/"}) {
    SCOPED_TRACE(base);
    ShowRecordingScreen();
    StateComic& comic = ShowComic(std::string("basePath = '") + base + "'");
    EXPECT_EQ(comic.PagePath(1), "level/story/intro/story_1.lua");
    EXPECT_EQ(comic.GetPageCount(), 3);
    EXPECT_EQ(comic.GetCurrentPage(), 1);
    EXPECT_GT(static_cast<DisplayObjectContainer*>(Find(comic, "layer"))->ChildCount(), 0) << "page 1 is built";
    EXPECT_FALSE(Find(comic, "prev")->IsVisible());
    EXPECT_NE(ButtonText(comic, "next").find("NEXT"), std::string::npos);
    // On the first page PreviousPage changes nothing.
    Lua("PreviousPage()");
    EXPECT_EQ(comic.GetCurrentPage(), 1) << "nothing before the first page";
    Lua("NextPage()");
    // A frame is run before checking that the prev button shows and that the layer holds one page.
    Frame();
    EXPECT_TRUE(Find(comic, "prev")->IsVisible());
    EXPECT_EQ(static_cast<DisplayObjectContainer*>(Find(comic, "layer"))->ChildCount(), 1) << "one page at a time";
    Lua("NextPage()");
    EXPECT_EQ(comic.GetCurrentPage(), 3);
    // On the last page the next button carries endLabel instead of nextLabel.
    EXPECT_NE(ButtonText(comic, "next").find("END"), std::string::npos) << ButtonText(comic, "next");
    Lua("PreviousPage()");
    EXPECT_EQ(comic.GetCurrentPage(), 2);
    EXPECT_NE(ButtonText(comic, "next").find("NEXT"), std::string::npos);
  }
}

TEST_F(JourneyScreensTest, ComicClosesOnceAndTellsTheScreenBelow) {
  struct Case {
    const char* fields;
    int message;
  };
  // The comic's name and displayCredits choose which telegram the screen below receives; the last
  // case checks that an out-animation name that resolves to nothing does not hold the comic open.
  const Case cases[] = {
      {"name = 'storycomic'", KIV::Sunreef::MSG_BEGIN_COMIC_FINISHED},
      {"name = 'comic'", KIV::Sunreef::MSG_CONTINUE_AFTER_RESULTS},
      {"name = 'comic', displayCredits = true", KIV::Sunreef::MSG_COMIC_ENDED_WITH_CREDITS},
      // An exit transition without an active out-animation does not keep the comic open.
      {"name = 'x', useExitTransition = true, outAnimationMap = { next = 'gNoSuchAnimation' }",
       KIV::Sunreef::MSG_BEGIN_COMIC_FINISHED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    RecordingScreen& below = ShowRecordingScreen();
    ShowComic(std::string("basePath = 'level/story/intro', ") + c.fields);
    // From page 1, the third NextPage is the last page's Next and closes the comic; the SkipComic
    // and NextPage after it must neither close it again nor send a second telegram.
    Lua("NextPage(); NextPage(); NextPage(); SkipComic(); NextPage()");  // the last page's Next, then more
    Frame();
    Frame();
    EXPECT_EQ(game_->ScreenCount(), 1u) << "the comic popped itself, and only itself";
    EXPECT_EQ(game_->GetTopState().get(), &below);
    EXPECT_EQ(below.messages, std::vector<int>{c.message});
  }
}

// The out-animation fades alpha from 1 to 0 over keyframe indices 0 to 10. Five frames leave the
// comic closing but still on top; it leaves only after OnAnimationFinished is called as many times
// as outAnimationMap has entries, two here.
TEST_F(JourneyScreensTest, ComicWithAnExitTransitionClosesWhenItsAnimationsEnd) {
  RecordingScreen& below = ShowRecordingScreen();
  Lua("gOut = { active = true, animation = { keyframes = { { index = 0, alpha = 1 }, { index = 10, alpha = 0 } } } }");
  StateComic& comic = *static_cast<StateComic*>(
      Show("StateComic",
           "basePath = 'level/story/intro', comicLayer = 'layer', useExitTransition = true, "
           "outAnimationMap = { layer = 'gOut', missing = 'gOut' }",
           "KivMovieClip{ name = 'clip', autoPlay = false, KivContainer{ name = 'layer' } }", true));
  Lua("SkipComic()");
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(game_->GetTopState().get(), &comic) << "the out-animation plays first";
  EXPECT_TRUE(comic.IsClosing());
  Lua("OnAnimationFinished(); OnAnimationFinished()");
  EXPECT_EQ(game_->GetTopState().get(), &below);
  EXPECT_EQ(below.messages.size(), 1u);
}

TEST_F(JourneyScreensTest, ComicClosesByItselfAfterTheLastPage) {
  // Run with no delay after the last page and with a 500 ms delay. Thirty 100 ms frames (3 s) on
  // page 1 must not close it.
  for (int after : {0, 500}) {
    SCOPED_TRACE(after);
    RecordingScreen& below = ShowRecordingScreen();
    StateComic& comic = ShowComic("basePath = 'level/story/intro', closeAtLastScreen = true, closeAtLastScreenAfter = " +
                                  std::to_string(after));
    for (int i = 0; i < 30; ++i) Frame(100);
    EXPECT_EQ(game_->GetTopState().get(), &comic) << "not before the last page";
    Lua("NextPage(); NextPage()");
    EXPECT_EQ(game_->GetTopState().get(), &comic) << "not on the frame the last page is shown";
    if (after > 0) {
      // With after = 500, 498 ms keep the comic open and the next 2 ms close it. With after = 0,
      // only the 2 ms frame runs.
      Frame(after - 2);
      EXPECT_EQ(game_->GetTopState().get(), &comic);
    }
    Frame(2);
    EXPECT_EQ(game_->GetTopState().get(), &below);
    EXPECT_EQ(below.messages.size(), 1u);
  }
}

TEST_F(JourneyScreensTest, ComicWithoutPagesOrWithoutAScreenBelow) {
  TestSupport::LogCapture log;
  RecordingScreen& below = ShowRecordingScreen();
  ShowComic("basePath = 'level/story/no_such_comic'");
  // The comic is shown and closed in one step, and the missing first page is logged once with its
  // full path.
  EXPECT_EQ(game_->GetTopState().get(), &below) << "a comic without pages closes at once";
  EXPECT_EQ(below.messages.size(), 1u);
  EXPECT_EQ(log.Count("Comic: no page level/story/no_such_comic/story_1.lua"), 1u);
  // A comic that replaced the screen it came from (a level's end comic) hands over to the map.
  Show("StateComic", "basePath = 'level/story/intro'", "");
  RecordScreenChanges();
  Lua("SkipComic(); SkipComic()");
  EXPECT_EQ(Changes(), std::vector<std::string>{"swap scripts/states/statelevelselector.lua "});
}

// --- the map ---

TEST_F(JourneyScreensTest, MapCameraCentresAnAreaAndKeepsTheMapOnScreen) {
  struct Case {
    TPoint point, screen, map, offset;
  };
  // OffsetFor centres the point and then clamps between 0 and screen minus map. Beach: 400 - 676 =
  // -276 and 300 - 736 = -436, both kept. Pool: 300 - 298 = 2 clamps to 0. Club: 400 - 318 = 82
  // clamps to 0. Corner: -1200 and -900 clamp to -800 and -600. A 640-wide map is narrower than
  // the 800-wide screen, so x stays 0.
  const Case cases[] = {
      {{1092, 298}, {800, 600}, {1600, 1200}, {-692, 0}},   // the pool: clamped at the top
      {{318, 368}, {800, 600}, {1600, 1200}, {0, -68}},     // the club: clamped at the left
      {{676, 736}, {800, 600}, {1600, 1200}, {-276, -436}}, // the beach: centred
      {{1600, 1200}, {800, 600}, {1600, 1200}, {-800, -600}},
      {{300, 300}, {800, 600}, {640, 1200}, {0, 0}},       // a map narrower than the screen
  };
  for (const Case& c : cases) {
    TPoint offset = StateLevelSelector::OffsetFor(c.point, c.screen, c.map);
    EXPECT_EQ(offset.x, c.offset.x) << c.point.x << "," << c.point.y;
    EXPECT_EQ(offset.y, c.offset.y) << c.point.x << "," << c.point.y;
  }
}

TEST_F(JourneyScreensTest, MapOpensWhatIsPendingOneAtATimeIntroFirst) {
  auto& progress = Sunreef().Progress();
  progress.SetIntroPending(true);
  progress.SetEndingPending(true);
  progress.AddRebuildPoint();
  Sunreef().SetLastVisitedScenario(1);
  Sunreef().SetLastVisitedLevel(7);
  ShowMap();
  RecordScreenChanges();
  // Pushes are only recorded and never made, so the map stays on top for all 100 frames. Each
  // pending screen must still be asked for once, in the order intro, ending, rebuild tutorial.
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(Changes(), (std::vector<std::string>{
                           "push scripts/states/statecomic.lua background=level/story/textures/bg_pool,"
                           "basePath=level/story/intro/",
                           "push scripts/states/stateendcomic.lua background=level/story/textures/bg_pool,"
                           "basePath=level/story/ending/",
                           "push scripts/states/statetutorial.lua basePath=level/tutorial/rebuild/",
                       }));
  EXPECT_FALSE(progress.IsIntroPending());
  EXPECT_FALSE(progress.IsEndingPending());
  // Then the dialog of the part played last, once.
  EXPECT_EQ(Number("gScenary"), 1);
  // With nothing left pending, the map opens the dialog of the last visited scenario and level.
  EXPECT_EQ(Number("gArea"), 7);
  EXPECT_NE(Find(*game_->GetTopState(), "levelDialog"), nullptr);
  // The rebuild tutorial is offered once per run.
  ShowMap();
  RecordScreenChanges();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(Changes().empty());
}

TEST_F(JourneyScreensTest, MapGlidesToTheChosenLevelWaitsThenLoadsItOnce) {
  // Gives level 7 of core/pool a script. Medals on levels 0 to 5 of scenario 1 open level index 6
  // but not 7.
  AddFile("level/core/pool/level_7.lua", "return {}");
  Sunreef().Progress().SetIntroPending(false);
  for (int level = 0; level < 6; ++level) Sunreef().Progress().RecordMedal(1, level, 1);
  StateLevelSelector& map = ShowMap();
  for (int i = 0; i < 30; ++i) Frame();
  RecordScreenChanges();
  TestSupport::LogCapture log;
  // The third argument names the level file, so (1, 6, 7) is the one that maps to level_7.lua.
  // Each refusal leaves the camera still and logs one "Map: " line.
  Lua("SelectLevel(1, 7, 8, 'core/pool')");  // locked
  Lua("SelectLevel(1, 5, 6, 'core/pool')");  // open, but no level script
  EXPECT_FALSE(map.IsCameraMoving());
  EXPECT_EQ(log.Count("Map: "), 2u) << log.Joined();
  Lua("SelectLevel(1, 6, 7, 'core/pool')");
  EXPECT_TRUE(map.IsCameraMoving());
  // This is the pool's offset from the camera test, clamped at the top.
  EXPECT_EQ(map.GetCameraTarget().x, -692);
  EXPECT_EQ(map.GetCameraTarget().y, 0);
  EXPECT_FALSE(static_cast<DisplayObjectContainer*>(Find(map, "buttonContainer"))->AreChildrenEnabled());
  EXPECT_EQ(Sunreef().GetLastVisitedScenario(), 1);
  EXPECT_EQ(Sunreef().GetLastVisitedLevel(), 7);
  // The choice is already made and the buttons are disabled, so a repeat must not restart the
  // glide or record anything.
  Lua("SelectLevel(1, 6, 7, 'core/pool')");  // a second choice changes nothing
  int frames = 0;
  while (map.IsCameraMoving() && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_LT(frames, 200);
  EXPECT_EQ(map.GetCameraOffset().x, -692);
  EXPECT_EQ(Find(map, "buttonContainer")->GetPosition().x, -692) << "the map follows the camera";
  EXPECT_NE(Find(map, "selectedParticles"), nullptr);
  // Twenty frames short of the pause after the glide, nothing has been asked for yet. The twenty
  // frames after that must bring exactly one swap to the loading screen with the pool's asset
  // list.
  Frame(StateLevelSelector::kWaitAfterGlideMs - 20);
  EXPECT_TRUE(Changes().empty()) << "the pause at the place";
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Changes(), std::vector<std::string>{"swap scripts/states/stateloading.lua "
                                                "assetScript=level/core/pool/assets.lua,"
                                                "nextState=level/core/pool/level_7.lua"});
}

TEST_F(JourneyScreensTest, AClickedLevelOpensItsPartsDialogOrFirstTheLookChooser) {
  auto& progress = Sunreef().Progress();
  progress.SetIntroPending(false);
  progress.AddRebuildPoint();
  progress.AddRebuildPoint();
  Sunreef().SetRebuildTutorialShown(true);
  StateLevelSelector& map = ShowMap();
  for (int i = 0; i < 30; ++i) Frame();
  // Style 0 means the part has no look yet, so the click opens the style chooser first.
  ASSERT_EQ(progress.GetAreaStyle(0, 1), 0);
  Lua("OnAreaClicked(0, 7)");  // the club's second part has no look yet
  Frame();
  EXPECT_NE(Find(map, "styleDialog"), nullptr);
  EXPECT_FALSE(static_cast<DisplayObjectContainer*>(Find(map, "buttonContainer"))->AreChildrenEnabled());
  Lua("SelectAreaStyle(0, 7, 2)");
  Frame();
  EXPECT_EQ(progress.GetAreaStyle(0, 1), 2);
  // Of the two rebuild points added above, one is spent on the new look.
  EXPECT_EQ(progress.GetRebuildPoints(), 1) << "a new look costs a rebuild point";
  EXPECT_EQ(Find(map, "styleDialog"), nullptr);
  EXPECT_NE(Find(map, "levelDialog"), nullptr) << "then the part's dialog";
  // Each of these is refused (look 0, scenario 5, area 99), so the point count stays at 1.
  Lua("SelectAreaStyle(0, 7, 0); SelectAreaStyle(5, 7, 1); SelectAreaStyle(0, 99, 1)");  // refused
  EXPECT_EQ(progress.GetRebuildPoints(), 1);
  Lua("CloseScenary()");
  Frame();
  EXPECT_EQ(Find(map, "levelDialog"), nullptr);
  EXPECT_TRUE(static_cast<DisplayObjectContainer*>(Find(map, "buttonContainer"))->AreChildrenEnabled());
  Lua("OnAreaClicked(1, 0)");  // the pool's first part starts with a look
  Frame();
  EXPECT_NE(Find(map, "levelDialog"), nullptr);
  EXPECT_EQ(Number("gScenary"), 1);
  EXPECT_EQ(Number("gArea"), 1);
}

TEST_F(JourneyScreensTest, MapOpensTheCreditsAfterTheEndingComic) {
  StateLevelSelector& map = ShowMap();
  Sunreef().Progress().SetIntroPending(false);
  for (int i = 0; i < 30; ++i) Frame();
  RecordScreenChanges();
  // Sends the telegram straight through the map's dispatcher, as the end comic would, and expects
  // the credits to be pushed.
  map.GetDispatcher().Send(0, 0, map.GetId(), KIV::Sunreef::MSG_COMIC_ENDED_WITH_CREDITS);
  EXPECT_EQ(Changes(), std::vector<std::string>{"push scripts/states/statecredits.lua "});
}

// --- loading ---

TEST_F(JourneyScreensTest, LoadingBarShowsTheShareLoaded) {
  struct Case {
    size_t loaded, total;
    int width, shown;
  };
  // Loaded times width over total, truncated: 3/10 of 300 is 90 and 1/3 of 100 is 33.3, shown as
  // 33. A total of 0 gives the full width rather than dividing by zero.
  for (const Case& c : {Case{3, 10, 300, 90}, Case{0, 10, 300, 0}, Case{10, 10, 300, 300}, Case{0, 0, 300, 300},
                        Case{1, 3, 100, 33}}) {
    EXPECT_EQ(StateLoading::BarWidth(c.loaded, c.total, c.width), c.shown) << c.loaded << "/" << c.total;
  }
}

TEST_F(JourneyScreensTest, LoadingLoadsOneEntryPerFrameThenOpensTheNextScreenOnce) {
  AddFile("test/assets.lua",
          "assets = { 'ui/loading/bar', 'ui/map/trail_dot', 'no/such/picture', 'audio/fx/sr_ui_click.ogg',\n"
          "           'fx/pfx_map_select.lua' }\n"
          "soundAliases = { click = 'audio/fx/sr_ui_click.ogg' }\n");
  RecordScreenChanges(true);
  TestSupport::LogCapture log;
  auto* loading = static_cast<StateLoading*>(
      Show("StateLoading", "nextState = 'level/core/club/level_1.lua', assetScript = 'test/assets.lua'",
           "KivBitmap{ name = 'loadBar', image = 'ui/loading/bar', center = { x = 0, y = 0 } }", false, 0));
  // The replacing swap takes the loading screen off the stack, so this shared_ptr keeps the object
  // alive for the checks on `loading` below.
  std::shared_ptr<BaseGameState> keep = game_->GetTopState();
  EXPECT_EQ(loading->GetLoader()->Total(), 5u);
  for (int i = 0; i < 30; ++i) Frame();  // the fade-in, then one entry per frame
  EXPECT_EQ(Changes(), std::vector<std::string>{"swap level/core/club/level_1.lua "});
  EXPECT_EQ(log.Count("no/such/picture"), 1u) << "a missing entry is one line";
  // All five entries are counted, the missing one included, so the bar reaches its full width of
  // 480.
  EXPECT_EQ(Find(*loading, "loadBar")->DrawSpec().rect.right, 480) << "the whole bar";
  // Ten more frames after the hand-over must not swap again.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Changes().size(), 1u);
  // The list stays loaded for the screen it was loaded for, with its short sound names.
  EXPECT_NE(Sunreef().AssetLists().FindSound("click"), nullptr);
  EXPECT_NE(Sunreef().AssetLists().FindSound("audio/fx/sr_ui_click.ogg"), nullptr);
  EXPECT_EQ(Sunreef().AssetLists().FindSound("ui/loading/bar"), nullptr) << "a picture is no sound";
  Lanternkit::TAssetMap& list = *Sunreef().AssetLists().Top();
  EXPECT_NE(list.GetTexture("ui/map/trail_dot"), nullptr);
  EXPECT_NE(list.GetScript("fx/pfx_map_select.lua"), nullptr) << "scripts are compiled ahead too";
}

// Uses the club's real asset list of over 100 entries to watch the bar move one entry per frame.
TEST_F(JourneyScreensTest, LoadingBarGrowsWithTheList) {
  RecordScreenChanges(true);
  auto& loading = static_cast<StateLoading&>(
      *Show("StateLoading", "nextState = 'x.lua', assetScript = 'level/core/club/assets.lua'",
            "KivBitmap{ name = 'loadBar', image = 'ui/loading/bar', center = { x = 0, y = 0 } }"));
  std::shared_ptr<BaseGameState> keep = game_->GetTopState();
  const KIV::Core::AssetListLoader& loader = *loading.GetLoader();
  ASSERT_GT(loader.Total(), 100u);
  size_t before = loader.Loaded();
  Frame();
  EXPECT_EQ(loader.Loaded(), before + 1);
  // The bar's right edge follows BarWidth with a full width of 480.
  EXPECT_EQ(Find(loading, "loadBar")->DrawSpec().rect.right, StateLoading::BarWidth(before + 1, loader.Total(), 480));
  EXPECT_TRUE(Changes().empty());
  while (!loader.IsDone()) Frame();
  EXPECT_EQ(Changes(), std::vector<std::string>{"swap x.lua "});
}

TEST_F(JourneyScreensTest, AnEmptyOrMissingAssetListOpensTheNextScreenAtOnce) {
  TestSupport::LogCapture log;
  RecordScreenChanges(true);
  // A list that cannot be found counts as empty: the swap happens during Show and the missing file
  // is logged once.
  Show("StateLoading", "nextState = 'next.lua', assetScript = 'no/such/list.lua'", "");
  EXPECT_EQ(Changes(), std::vector<std::string>{"swap next.lua "});
  EXPECT_EQ(log.Count("Asset list no/such/list.lua not found"), 1u);
  // A next screen that does not open leaves the player on the map, not on the loading screen.
  RecordScreenChanges(false);
  Show("StateLoading", "nextState = 'broken.lua', assetScript = ''", "");
  EXPECT_EQ(Changes(), (std::vector<std::string>{"swap broken.lua ", "swap scripts/states/statelevelselector.lua "}));
}

// --- the timed message ---

TEST_F(JourneyScreensTest, MessageClosesWhenItsTimeHasPassedAndTellsTheScreenBelowOnce) {
  RecordingScreen& below = ShowRecordingScreen();
  Show("StateMessage", "time = 2000", "", true);
  auto& message = static_cast<StateMessage&>(*game_->GetTopState());
  int shown = message.GetClock().GetTime();
  // The clock has already run for `shown` ms when the message appears, so this stops 1 ms before
  // 2000; the 2 ms frame after it crosses the limit.
  Frame(2000 - shown - 1);
  EXPECT_EQ(game_->GetTopState().get(), &message);
  Frame(2);
  EXPECT_EQ(game_->GetTopState().get(), &below);
  // Five more frames must not deliver a second MSG_START_PLAY.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(below.messages, std::vector<int>{KIV::Sunreef::MSG_START_PLAY});
}

}  // namespace
}  // namespace ShellTests
