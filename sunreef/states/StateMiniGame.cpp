/*
 * Runs a mini-game's life as phases. InitAfterChildren reads the style, finds the main, control,
 * countdown and score children, and works out the area. Enter pauses the clock and pushes the
 * instructions, plus the first-time tutorial on top. The script's OnTutorialButtonOk calls
 * StartPlay, which moves the inner machine to the Normal state, and that state runs a game step
 * and a time check each frame. A time-up telegram leads to the Complete state, which pushes the
 * results screen. A confirmed completion becomes a telegram in Execute, whose handler banks the
 * score and leaves for the map or the main menu.
 */
#include "sunreef/states/StateMiniGame.h"

#include <algorithm>
#include <memory>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/hud/GameClock.h"

namespace KIV::Sunreef::States {

using Core::StateRegistry;

namespace {

// These are the globals cleared by UnregisterScriptFunctions; they must match the names registered
// in RegisterScriptFunctions.
constexpr const char* kMiniGameFunctions[] = {"EndMinigame", "OnTutorialButtonOk", "OnCompleteButtonOk"};

struct AreaOfMiniGame {
  const char* type;
  int area;
};
// Maps a mini-game type name to the area whose progress it feeds; names not listed here get -1.
constexpr AreaOfMiniGame kAreas[] = {{"StateMGSandwich", 0}, {"StateMGRavingBalls", 1}, {"StateMGSandCastle", 2}};

Lanternkit::TScript* GameScript() {
  Core::Game* game = Core::Game::Current();
  return game ? game->Script() : nullptr;
}

template <class T>
T* ChildOf(Core::DisplayObject* parent, const char* name) {
  // A lookup by name in the parent's container; the result is null for a null parent, a missing
  // child or a child of another type.
  Core::DisplayObjectContainer* container = parent ? parent->AsContainer() : nullptr;
  Core::DisplayObject* child = container ? container->FindChildByName(name) : nullptr;
  return child && child->Is<T>() ? static_cast<T*>(child) : nullptr;
}

}  // namespace

StateMiniGame::StateMiniGame() {
  // Seeded from the game's generator, which --seed fixes: one seed, one mini-game.
  Core::Game* game = Core::Game::Current();
  // Without a running game, the seed is 1.
  random_.Seed(game ? game->Random().Next() : 1);
}

StateMiniGame::~StateMiniGame() {
  // The script globals are cleared here as well as in Exit, before the inner machine drops its
  // states.
  UnregisterScriptFunctions();
  machine_.DropStates();
}

int StateMiniGame::AreaOfType(const std::string& type) {
  for (const AreaOfMiniGame& entry : kAreas)
    if (type == entry.type) return entry.area;
  return -1;
}

bool StateMiniGame::InPlayArea(Lanternkit::TPoint p) {
  // The bounds are strict, so a point exactly on an edge is outside.
  return p.x > kPlayLeft && p.x < kPlayRight && p.y > kPlayTop && p.y < kPlayBottom;
}

void StateMiniGame::Init(const Lanternkit::TWindowStyle& style) {
  BaseGameState::Init(style);
  gameTime_ = TimeManagement::ReadInt(style, "gameTime", kDefaultGameTimeMs);
  // A negative "initScore" starts at 0.
  initScore_ = std::max(0, TimeManagement::ReadInt(style, "initScore", 0));
  tutorialText_ = style.GetString("tutorialText", "");
  assetList_ = style.GetString("assets", "");
  tutorialPath_ = style.GetString("tutorialPath", "");
  type_ = style.GetString("type", "");
}

void StateMiniGame::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  // Init runs on every call, but loaded_ lets the child lookups and the setup below happen only
  // once.
  Init(style);
  if (loaded_) return;
  loaded_ = true;
  Core::Stage& stage = GetStage();
  main_ = Core::Handle<Core::DisplayObject>(stage.FindChildByName("mainContainer"));
  controls_ = Core::Handle<Core::DisplayObject>(stage.FindChildByName("controlsContainer"));
  clock_ = Core::Handle<GameCountDownClock>(ChildOf<GameCountDownClock>(controls_.Get(), "gameClock"));
  scoreText_ = Core::Handle<Core::DisplayObject>(ChildOf<Core::Text>(controls_.Get(), "scoreText"));
  if (GameCountDownClock* clock = clock_.Get()) {
    clock->SetEndTime(gameTime_);
    clock->SetClock(&GetClock());
    clock->Update();  // shows the whole time under the instructions
  } else {
    Lanternkit::LogPrintf("Mini-game: no countdown \"gameClock\" in \"controlsContainer\"; the game ends at once");
  }
  score_ = initScore_;
  ShowScore();
  const char* ownType = TypeName();
  // The object's own type name wins when it is non-empty, else the style's "type" is used; e.g.
  // "StateMGRavingBalls" gives area 1.
  area_ = AreaOfType(*ownType ? ownType : type_);
  if (area_ < 0) Lanternkit::LogPrintf("Mini-game: unknown type '%s', its score is not banked", type_.c_str());
  // The first-time tutorial needs both a tutorial path and a known area.
  if (!tutorialPath_.empty() && area_ >= 0) {
    if (SunreefGame* game = SunreefGame::Current())
      showFirstTimeTutorial_ = game->Progress().IsMiniGameTutorialPending(area_);
  }
  LoadGame(style);
}

void StateMiniGame::LoadAssetList() {
  if (assetList_.empty()) return;
  Lanternkit::TScript* script = GameScript();
  // The list is a script that sets the global "assets" to a list of asset names.
  if (!script || !Lanternkit::FileExists(assetList_) || !script->DoLuaFile(assetList_)) {
    Lanternkit::LogPrintf("Mini-game: the asset list '%s' cannot be read", assetList_.c_str());
    return;
  }
  std::unique_ptr<Lanternkit::TLuaTable> names{script->GetGlobalTable("assets")};
  // The global is cleared at once, so the next list script starts without these names.
  script->ClearGlobal("assets");
  if (!names) return;
  for (const std::string& name : TimeManagement::StringListOf(*names)) assets_.AddAsset(name);
}

void StateMiniGame::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  LoadAssetList();
  // The clock stays paused and input stays off until StartPlay; the dialogs pushed below sit above
  // this screen.
  GetClock().Pause();
  SetRootInteractive(false);
  RegisterScriptFunctions();
  Core::Game* game = Core::Game::Current();
  if (!game) return;
  game->ScriptPushState(kInstructionScreen, {{"tutorialText", tutorialText_}});
  // The tutorial is pushed after the instructions, so it is on top and shows first. It is saved as
  // seen before it appears.
  if (showFirstTimeTutorial_) {
    showFirstTimeTutorial_ = false;
    if (SunreefGame* sunreef = SunreefGame::Current()) {
      sunreef->Progress().SetMiniGameTutorialPending(area_, false);
      sunreef->SaveUserData();
    }
    game->ScriptPushState(kTutorialScreen, {{"basePath", tutorialPath_}});
  }
}

void StateMiniGame::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  machine_.Update();
  // The confirmation reaches HandleMessage as a zero-delay telegram to this object itself.
  if (completionConfirmed_ && phase_ == Phase::Complete) {
    completionConfirmed_ = false;
    Send(0, GetId(), GetId(), MSG_MINIGAME_COMPLETION_CONFIRMED);
  }
}

void StateMiniGame::Exit(Object* owner) {
  UnregisterScriptFunctions();
  BaseGameState::Exit(owner);
}

void StateMiniGame::Resume(Object* owner) {
  // The clock runs only in play: a dialog closing over the instructions or results leaves it paused.
  if (phase_ == Phase::Playing) BaseGameState::Resume(owner);
}

void StateMiniGame::OnTransitionFinished() {
  // The same rule as Resume: outside play, a finished transition leaves the clock alone.
  if (phase_ == Phase::Playing) BaseGameState::OnTransitionFinished();
}

int StateMiniGame::Send(int delayMs, Object::Id sender, Object::Id receiver, int message) {
  return GetDispatcher().Send(delayMs, sender, receiver, message);
}

bool StateMiniGame::HandleMessage(const Core::Telegram& telegram) {
  if (telegram.message == MSG_MINIGAME_COMPLETION_CONFIRMED) {
    // Once the score is banked, or before completion, a confirmation is swallowed, so the score is
    // added at most once.
    if (phase_ != Phase::Complete) return true;
    BankScore();
    return true;
  }
  return machine_.HandleMessage(telegram);
}

void StateMiniGame::BankScore() {
  // The phase moves to Banked first, so a repeated confirmation finds nothing to do.
  phase_ = Phase::Banked;
  UnregisterScriptFunctions();
  if (SunreefGame* game = SunreefGame::Current(); game && area_ >= 0) {
    ProgressRecord& progress = game->Progress();
    // The score is added to the area's points and saved at once, e.g. 120 points plus a score of
    // 35 gives 155.
    progress.SetUpgradePoints(area_, progress.GetUpgradePoints(area_) + score_);
    game->SaveUserData();
  }
  Core::Game* game = Core::Game::Current();
  if (!game) return;
  while (game->ScreenCount() > 1 && game->GetTopState().get() != this) game->PopScreen();
  game->ScriptSwapToState(ScreenAfterResults());
}

std::string StateMiniGame::ScreenAfterResults() const {
  // The map is used when its script file exists, otherwise the main menu.
  return Lanternkit::FileExists(kLevelSelector) ? kLevelSelector : kMainMenu;
}

void StateMiniGame::RegisterScriptFunctions() {
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  Object::Id self = GetId();
  // The functions capture the id, not the pointer, and look the mini-game up on each call.
  auto miniGame = [self]() { return Object::FindAs<StateMiniGame>(self); };
  script->RegisterFunction("EndMinigame", [miniGame](double delayMs) {
    // A delay of zero or less becomes 0, and EndAfter then raises it to 1 ms.
    if (StateMiniGame* game = miniGame()) game->EndAfter(delayMs > 0 ? static_cast<int>(delayMs) : 0);
  });
  script->RegisterFunction("OnTutorialButtonOk", [miniGame]() {
    if (StateMiniGame* game = miniGame()) game->StartPlay();
  });
  script->RegisterFunction("OnCompleteButtonOk", [miniGame]() {
    if (StateMiniGame* game = miniGame()) game->ConfirmCompletion();
  });
}

void StateMiniGame::UnregisterScriptFunctions() {
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  for (const char* name : kMiniGameFunctions) script->ClearGlobal(name);
}

// --- play ---

void StateMiniGame::StartPlay() {
  // Only the instructions phase starts play, so repeated OK clicks start it once.
  if (phase_ != Phase::Instructions) return;
  phase_ = Phase::Playing;
  if (Lanternkit::TScript* script = GameScript()) script->ClearGlobal("OnTutorialButtonOk");
  machine_.ChangeState(StateRegistry::Shared<StateMiniGameNormal>());
}

void StateMiniGame::EnterPlay() {
  GetClock().Start();
  StartClock();
  SetRootInteractive(true);
  Core::Game* game = Core::Game::Current();
  // When the game window is not active as play starts, the pause dialog opens straight away.
  if (game && !game->IsActive()) OpenPauseDialog();
}

void StateMiniGame::StartClock() {
  if (GameCountDownClock* clock = clock_.Get()) clock->Start();
  OnPlayStarted();
}

int StateMiniGame::Remaining() const {
  const GameCountDownClock* clock = clock_.Get();
  // Without a countdown, the time left is 0, so the first play frame ends the game.
  return clock ? clock->Remaining() : 0;
}

void StateMiniGame::CheckTimeUp() {
  // The time-up telegram is sent only once, after a grace delay.
  if (timeUpSent_ || Remaining() > 0) return;
  EndAfter(kTimeUpGraceMs);
}

void StateMiniGame::EndAfter(int delayMs) {
  if (timeUpSent_ || phase_ != Phase::Playing) return;
  timeUpSent_ = true;
  // Ending is allowed only in play, with a delay of at least 1 ms; e.g. EndMinigame(0) sends the
  // telegram after 1 ms.
  Send(std::max(1, delayMs), GetId(), GetId(), MSG_MINIGAME_TIME_UP);
}

void StateMiniGame::OnTimeUp() {
  Core::Game* game = Core::Game::Current();
  if (game)
    while (game->ScreenCount() > 1 && game->GetTopState().get() != this) game->PopScreen();
  phase_ = Phase::Complete;
  machine_.ChangeState(StateRegistry::Shared<StateMiniGameComplete>());
}

void StateMiniGame::EnterComplete() {
  GetClock().Pause();
  SetRootInteractive(false);
  if (GameCountDownClock* clock = clock_.Get()) clock->Stop();
  int money = 0;
  // The "money" shown is the area's points before this score is added; BankScore adds it later.
  if (SunreefGame* game = SunreefGame::Current(); game && area_ >= 0) money = game->Progress().GetUpgradePoints(area_);
  if (Core::Game* game = Core::Game::Current())
    game->ScriptPushState(kCompletionScreen, {{"score", std::to_string(score_)}, {"money", std::to_string(money)}});
}

void StateMiniGame::OpenPauseDialog() {
  if (Core::Game* game = Core::Game::Current())
    game->ScriptPushState(kPauseDialog, {{"title", "wnd_minigame_sure"}, {"name", "miniGamePaused"}});
}

void StateMiniGame::OnDeactivate() {
  BaseGameState::OnDeactivate();
  // Losing focus in play asks for the pause dialog through a telegram; after time-up it does not.
  if (phase_ == Phase::Playing && !timeUpSent_) Send(0, GetId(), GetId(), MSG_OPEN_PAUSE_SCREEN);
}

void StateMiniGame::SetRootInteractive(bool interactive) { GetStage().SetEnableChildren(interactive); }

// --- score ---

void StateMiniGame::AddScore(int n) {
  if (n >= 0)
    score_ += n;
  else
    score_ = score_ + n < 0 ? 0 : score_ + n;
  ShowScore();
}

void StateMiniGame::ShowScore() {
  // scoreText_ was found through ChildOf<Text>, so it is either null or a Text.
  if (Core::DisplayObject* text = scoreText_.Get()) static_cast<Core::Text*>(text)->SetText(std::to_string(score_));
}

// --- input ---

Core::DisplayObjectContainer* StateMiniGame::GetMainContainer() const {
  Core::DisplayObject* main = main_.Get();
  return main ? main->AsContainer() : nullptr;
}

bool StateMiniGame::PassesInputFilter(Lanternkit::TPoint point) const {
  Core::DisplayObject* main = main_.Get();
  Lanternkit::TPoint local = point;
  if (main) {
    bool ok = true;
    // The press is mapped into the main container's own space. A matrix that cannot be inverted
    // rejects it, and without a main container the screen point is tested as it is.
    Lanternkit::TMatrix2D inverse = main->WorldDrawSpec().matrix.Inverse(&ok);
    if (!ok) return false;
    local = inverse.Apply(point);
  }
  return InPlayArea(local);
}

bool StateMiniGame::OnMousePress(Core::Game& game, Lanternkit::TPoint point) {
  // Presses outside the play area are refused before any widget sees them.
  if (!PassesInputFilter(point)) return false;
  if (BaseGameState::OnMousePress(game, point)) return true;
  // The game's own press handler runs only when no widget took the press and play is on.
  return phase_ == Phase::Playing && OnPlayAreaPress(point);
}

bool StateMiniGame::OnMouseRelease(Core::Game& game, Lanternkit::TPoint point) {
  if (!PassesInputFilter(point)) return false;
  return BaseGameState::OnMouseRelease(game, point);
}

// --- the two states ---

void StateMiniGameNormal::OnEnter(StateMiniGame& game) { game.EnterPlay(); }

void StateMiniGameNormal::OnExecute(StateMiniGame& game) {
  game.RunGameStep();
  // Each frame the game step runs first, then the time check, which may queue the end.
  game.CheckTimeUp();
}

bool StateMiniGameNormal::OnMessage(StateMiniGame& game, const Core::Telegram& telegram) {
  switch (telegram.message) {
    case MSG_MINIGAME_TIME_UP:
      game.OnTimeUp();
      return true;
    case MSG_OPEN_PAUSE_SCREEN:
      game.OpenPauseDialog();
      return true;
    default:
      // Other telegrams are left unhandled, so HandleMessage returns false for them.
      return false;
  }
}

// Entering the Complete state stops the clock, the countdown and input, then pushes the results
// screen.
void StateMiniGameComplete::OnEnter(StateMiniGame& game) { game.EnterComplete(); }

}  // namespace KIV::Sunreef::States
