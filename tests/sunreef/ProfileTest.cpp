// Player profiles in the preferences file: users, volumes, the integrity marker, the progress record
// that always belongs to the current user, and the aspect-ratio layout.
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "sunreef/AspectRatioAdjuster.h"
#include "sunreef/GameSettings.h"
#include "sunreef/ProfileManager.h"
#include "sunreef/SunreefGame.h"
#include "tests/kiv/core/shell/ShellTestHarness.h"

namespace ShellTests {

using KIV::Sunreef::AspectRatioAdjuster;
using KIV::Sunreef::ProfileManager;
using KIV::Sunreef::ProgressRecord;
using KIV::Sunreef::SunreefGame;

// Records what the profile manager asks of the host in public fields, so a test can set the
// desktop and stretch answers beforehand and read volumes, the full-screen flag and the fill flag
// afterwards.
class FakeHost : public KIV::Sunreef::ProfileHost {
 public:
  bool IsFullScreen() const override { return fullScreen; }
  // Width and height are dropped. Only the full-screen flag is kept, and tests read it after
  // ToggleFullScreen, a restart or SetFixAspectRatio.
  void SetDisplayMode(int, int, bool full) override { fullScreen = full; }
  // The height is fixed at 1050 and only the width varies, so a test can narrow the desktop to 800
  // to make the window not fit.
  bool GetDesktopSize(int& w, int& h) const override {
    w = desktopWidth;
    h = 1050;
    return true;
  }
  // The size is always 1680x1050. `stretches` decides whether it counts, and with true the
  // full-screen switch takes the wide layout.
  bool GetStretchedScreenSize(int& w, int& h) const override {
    w = 1680;
    h = 1050;
    return stretches;
  }
  // Group 1000 goes to effects and every other group to music. This is how a test can tell that
  // the stored sound volume reached the host on the next start.
  void SetGroupVolume(int group, float volume) override { (group == 1000 ? effects : music) = volume; }
  void SetFillAlways(bool on) override { fillAlways = on; }
  void LayoutGameWindow() override {}

  bool fullScreen = false;
  bool stretches = false;
  bool fillAlways = false;
  int desktopWidth = 1680;
  // -1 means the manager has not yet set that group's volume.
  float effects = -1, music = -1;
};

class ProfileTest : public ShellTest {
 protected:
  // Only the encryption key is set here. The game is built in Open, once it is known whether a
  // prefs file already exists.
  void MakeGame() override { SetSetting("encryptionkey", TString(KIV::Sunreef::kEncryptionKey)); }
  // The game goes first because it was constructed from *profile_. The aspect-ratio singleton is
  // reset so a layout chosen in one test does not carry into the next.
  void TearDown() override {
    game_.reset();
    profile_.reset();
    AspectRatioAdjuster::Instance().Reset();
    ShellTest::TearDown();
  }
  // Simulates a program start, and calling it twice simulates a restart. Existence is checked
  // before the manager is built because Start writes prefs.dat, and the first-start test expects
  // the file to exist afterwards.
  void Open() {
    game_.reset();
    profile_.reset();
    bool existed = FileExists("user:prefs.dat");
    auto host = std::make_unique<FakeHost>();
    // Non-owning pointer taken before ownership moves into the manager. It stays valid until
    // profile_ is reset by the next Open or by TearDown.
    host_ = host.get();
    profile_ = std::make_unique<ProfileManager>(&Script(), std::move(host), existed);
    profile_->Start();
    // Built after Start so the game sees the loaded user. ProbeState is registered so BuildState
    // and scripted dialogs can create a state to inspect.
    game_ = std::make_unique<SunreefGame>(*profile_, &Script(), std::make_unique<RecordingMusic>(&music_));
    game_->RegisterState("ProbeState", &CreateStateOf<ProbeState>);
  }
  // Open always stores a SunreefGame in game_, so the downcast holds once Open has run.
  SunreefGame& Game() { return static_cast<SunreefGame&>(*game_); }
  // Every name is followed by ';', giving "Ann;Bob;" for two users and "" for none, the form the
  // cases compare against.
  std::string Names() {
    std::string names;
    for (int i = 0; i < profile_->GetNumUsers(); ++i) names += profile_->GetUserName(i) + ";";
    return names;
  }

  std::unique_ptr<ProfileManager> profile_;
  FakeHost* host_ = nullptr;
};

TEST_F(ProfileTest, FirstStartHasNoUserAndTheConfiguredVolumes) {
  Open();
  EXPECT_EQ(profile_->GetCurrentUser(), -1);
  EXPECT_FLOAT_EQ(profile_->GetSoundVolume(), 0.75f);
  EXPECT_FLOAT_EQ(host_->music, 0.75f);
  EXPECT_FALSE(profile_->IsCorrupted());
  EXPECT_TRUE(FileExists("user:prefs.dat"));
  Lua("gCorrupted = IsFileCorrupted() and 1 or 0; gUser = GetCurrentUser()");
  EXPECT_EQ(Number("gCorrupted"), 0);
  EXPECT_EQ(Number("gUser"), -1);
  // A clean result here shows that the file written by the first start carries the integrity
  // marker.
  Open();  // the second start reads its own file back
  EXPECT_FALSE(profile_->IsCorrupted());
}

TEST_F(ProfileTest, NewUsersInheritTheCurrentChoices) {
  Open();
  profile_->CreateNewUser("Ann");
  Lua("SetSoundVolume(0.4); SetMusicVolume(7); ToggleFullScreen()");
  // A volume of 7 is clamped to 1.
  EXPECT_FLOAT_EQ(profile_->GetMusicVolume(), 1.0f) << "volumes stay within 0..1";
  // Bob is created from script and inherits Ann's sound volume 0.4 and full screen.
  Lua("CreateNewUser('Bob')");
  EXPECT_EQ(profile_->GetCurrentUser(), 1);
  EXPECT_FLOAT_EQ(profile_->GetSoundVolume(), 0.4f);
  EXPECT_TRUE(profile_->Prefs().GetInt("fullScreen", 0, 1) == 1);
  // The 'BOB' and 'Bobby' checks show that name matching ignores case but does not accept a
  // prefix.
  Lua("gFirst = IsFirstTimePlayed() and 1 or 0; MarkAsPlayed(); gAfter = IsFirstTimePlayed() and 1 or 0;"
      "gInUse = IsNameInUse('BOB') and 1 or 0; gFree = IsNameInUse('Bobby') and 1 or 0");
  EXPECT_EQ(Number("gFirst"), 1);
  EXPECT_EQ(Number("gAfter"), 0);
  EXPECT_EQ(Number("gInUse"), 1);
  EXPECT_EQ(Number("gFree"), 0);
  Open();
  EXPECT_EQ(profile_->GetCurrentUser(), 1) << "the next start selects the same user";
  // On restart the stored effects volume and full-screen flag are pushed to the new host.
  EXPECT_FLOAT_EQ(host_->effects, 0.4f);
  EXPECT_TRUE(host_->fullScreen);
}

TEST_F(ProfileTest, DeletingUsersAndIndexesOutOfRange) {
  struct Case {
    const char* script;
    std::string names;
    int current;
  };
  Open();
  for (const char* name : {"Ann", "Bob", "Cy"}) profile_->CreateNewUser(name);
  // The cases run in order on one manager, each starting from what the previous one left. Every
  // out-of-range index leaves names and the current user alone. After SetCurrentUser(0) selects
  // Bob, DeleteUser(1) removes Cy. On the empty list GetCurrentUser() returns -1, so the last
  // delete is out of range too.
  const Case cases[] = {
      {"DeleteUser(-1)", "Ann;Bob;Cy;", 2},
      {"DeleteUser(3)", "Ann;Bob;Cy;", 2},
      {"SetCurrentUser(7)", "Ann;Bob;Cy;", 2},
      {"SetCurrentUser(-4)", "Ann;Bob;Cy;", 2},
      {"SetUserName(-1, 'x'); SetUserName(9, 'x')", "Ann;Bob;Cy;", 2},
      {"DeleteUser(0)", "Bob;Cy;", 1},  // the last user when there is no user before
      {"SetCurrentUser(0); DeleteUser(1)", "Bob;", 0},
      {"DeleteUser(0)", "", -1},
      {"DeleteUser(GetCurrentUser())", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Lua(c.script);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(profile_->GetCurrentUser(), c.current);
  }
  // Deleting every user still leaves the global marker entry in place.
  EXPECT_EQ(profile_->Prefs().GetString("CORRUPTED_KEY", ""), ProfileManager::kIntegrityMarker)
      << "the global table survived";
}

TEST_F(ProfileTest, FileWithoutTheMarkerIsReportedCorrupted) {
  {
    TPrefs prefs(true, "sunreef");
    prefs.SetInt("curuser", -1);
  }
  Open();
  EXPECT_TRUE(profile_->IsCorrupted());
}

TEST_F(ProfileTest, ProgressAlwaysBelongsToTheCurrentUser) {
  Open();
  profile_->CreateNewUser("Ann");
  // The medal is stored for scenario 2, level 3, and the save writes Ann's record.
  Game().Progress().RecordMedal(2, 3, 1);
  Game().SaveUserData();
  profile_->CreateNewUser("Bob");
  EXPECT_EQ(Game().Progress().GetLevelState(2, 3), 0) << "a new user starts from the defaults";
  Game().SaveUserData();
  profile_->SetCurrentUser(0);
  EXPECT_EQ(Game().Progress().GetLevelState(2, 3), 1);
  // Indexes 3 and 25 are past the last scenario and level, and -1 is below the first; each reads
  // as 0.
  Lua("gState = GetLevelState(2, 3); gOut = GetLevelState(3, 0) + GetLevelState(0, 25) + GetLevelState(-1, 0)");
  EXPECT_EQ(Number("gState"), 1);
  EXPECT_EQ(Number("gOut"), 0);
  profile_->DeleteUser(0);
  EXPECT_EQ(Game().Progress().GetLevelState(2, 3), 0) << "the remaining user's own record";
}

TEST_F(ProfileTest, StoredRecordOfAnotherSizeIsKeptAside) {
  Open();
  profile_->CreateNewUser("Ann");
  for (int size : {1300, 100}) {
    SCOPED_TRACE(size);
    // 1300 and 100 bytes are both sizes the record does not expect. Only byte 0 is set, so the
    // partial load can show that it fills from the start.
    std::string stored(static_cast<size_t>(size), '\0');
    stored[0] = 1;  // level 0 of the night club won
    profile_->Prefs().SetBinary(SunreefGame::kUserDataKey, stored.data(), size, 0);
    // The kept key is written empty before each load. Its length still being 0 after the loop
    // shows that an existing kept entry is left as it is.
    profile_->Prefs().SetBinary(SunreefGame::kKeptUserDataKey, nullptr, 0, 0);
    TestSupport::LogCapture log;
    Game().LoadUserData();
    EXPECT_EQ(Game().Progress().GetLevelState(0, 0), 1);
    // With a null buffer, GetBinary returns the stored length.
    EXPECT_EQ(profile_->Prefs().GetBinary(SunreefGame::kUserDataKey, nullptr, 0, 0), size) << "not overwritten";
    EXPECT_EQ(log.Count("is kept as"), 1u);
  }
  EXPECT_EQ(profile_->Prefs().GetBinary(SunreefGame::kKeptUserDataKey, nullptr, 0, 0), 0)
      << "an earlier kept copy is never replaced";
}

TEST_F(ProfileTest, AspectRatioOfAWideFullScreen) {
  struct Case {
    int width, height;
    float factor;
    int offset;
  };
  // The wide factor is the ratio of aspect ratios: (800/600)/(1680/1050) = 1.3333/1.6 = 0.8333.
  // 1024x768 is already 4:3, and 1280x1024 (5:4) is narrower than 4:3, so both keep factor 1 and
  // offset 0. Only wider screens are narrowed.
  for (const Case& c : {Case{1680, 1050, 0.8333f, 67}, Case{1024, 768, 1.0f, 0}, Case{1280, 1024, 1.0f, 0}}) {
    SCOPED_TRACE(c.width);
    AspectRatioAdjuster::Instance().SetToFullsceen(c.width, c.height, 800, 600);
    EXPECT_NEAR(AspectRatioAdjuster::Instance().GetScaleFactorX(), c.factor, 1e-4f);
    EXPECT_EQ(AspectRatioAdjuster::Instance().GetClientAreaOffsetInX(), c.offset);
  }
  Open();
  // With a stretchable screen reported, SetFullScreen takes the wide layout: the host is told to
  // fill, and both the game and the top state's stage use the 0.8333 scale.
  host_->stretches = true;
  BuildState("name = 'wide'", false);
  ASSERT_NE(game_->GetTopState(), nullptr);
  TestSupport::LogCapture log;
  profile_->SetFullScreen(true);
  EXPECT_TRUE(host_->fillAlways);
  EXPECT_NEAR(game_->GetHorizontalScale(), 0.8333f, 1e-4f);
  EXPECT_NEAR(game_->GetTopState()->GetStage().GetScale().x, 0.8333f, 1e-4f);
  EXPECT_TRUE(log.Contains("[KIV]: AspectRatioAdjuster::SetToFullsceen [ClientAreaOffsetInX: 67.0000]"));
  // Turning the fix off brings the stage back to scale 1 while still in full screen.
  profile_->SetFixAspectRatio(false);
  EXPECT_FLOAT_EQ(game_->GetTopState()->GetStage().GetScale().x, 1.0f);
}

TEST_F(ProfileTest, ConfigurationWithoutASizeFallsBackTo800x600) {
  // Zero for the width, the height and the sound level are all replaced: 800x600 with one log
  // line, and 750 for the sound level.
  static const char kConfig[] = "width = 0\nheight = 0\ndefaultSoundLevel = 0\n";
  RegisterMemoryFile("scripts/config.lua", kConfig, sizeof kConfig - 1);
  TestSupport::LogCapture log;
  Open();
  EXPECT_EQ(profile_->Width(), 800);
  EXPECT_EQ(profile_->Height(), 600);
  EXPECT_EQ(profile_->Config().defaultSoundLevel, 750);
  EXPECT_EQ(log.Count("is not usable; using 800x600"), 1u);
}

TEST_F(ProfileTest, WindowThatCannotFitTheDesktopSwitchesToFullScreenOnce) {
  // The memory script stands in for the dialog state that appears when the window cannot fit. Its
  // ProbeState name lets the test see that this dialog, and not some other state, is on top.
  static const char kDialog[] = "gIsDialog = 1\nreturn { type = 'ProbeState', name = 'small desktop' }\n";
  RegisterMemoryFile("scripts/states/okdialog.lua", kDialog, sizeof kDialog - 1);
  Open();
  // A desktop only 800 wide makes enabling the aspect fix switch to full screen and show the
  // dialog.
  host_->desktopWidth = 800;
  host_->fullScreen = false;
  profile_->SetFixAspectRatio(true);
  EXPECT_TRUE(host_->fullScreen);
  ASSERT_NE(game_->GetTopState(), nullptr);
  EXPECT_EQ(game_->GetTopState()->GetStateName(), "small desktop");
  // Back in a window, a second request neither switches nor shows the dialog again.
  host_->fullScreen = false;
  profile_->SetFixAspectRatio(true);
  EXPECT_FALSE(host_->fullScreen) << "asked once per run";
}

}  // namespace ShellTests
