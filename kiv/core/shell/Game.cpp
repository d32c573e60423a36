/*
 * Runs the game's screen stack: a state machine of BaseGameState screens, the transitions played
 * when the top changes, music, widget access and the watermark. A screen change captures the
 * current picture, prepares the new top's transition or the default one, changes the machine and
 * then starts the transition. While a transition is current, Update advances only it and most
 * input is refused. States taken off the stack are parked and replaced transitions are retired;
 * both are released at the end of Update, so objects still running in this frame are not destroyed
 * during their own calls.
 */
#include "kiv/core/shell/Game.h"

#include <ctime>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/script/Script.h"
#include "engine/textures/Texture.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"
#include "kiv/core/shell/BaseGameState.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/MovieClip.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/base/ScriptCommand.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Transition.h"
#include "kiv/core/shell/Watermark.h"
#include "kiv/core/widgets/WidgetAccess.h"
#include "kiv/core/widgets/WidgetTypes.h"
#include "kiv/core/tweening/Tween.h"

namespace KIV::Core {

using Tweening::Transition;

namespace {

// The single current game, set by the constructor. The destructor clears it only while it still
// points at that game.
Game* gGame = nullptr;

Lanternkit::TScript* WindowManagerScript() {
  Lanternkit::TWindowManager* manager = Lanternkit::TWindowManager::Current();
  return manager ? manager->Script() : nullptr;
}

// Calls the game's OnTransitionFinished when a transition has played to its end.
class GameTransitionAction : public Transition::Action {
 public:
  explicit GameTransitionAction(Game& game) : game_(game) {}
  // Runs when a transition ends; it retires the transition and tells the top state.
  void Run(Transition&) override { game_.OnTransitionFinished(); }

 private:
  Game& game_;
};

// A transition owns its ease; descriptions share theirs between the transitions made from them.
class SharedEase : public Tweening::Tween {
 public:
  explicit SharedEase(std::shared_ptr<Tweening::Tween> ease) : ease_(std::move(ease)) {}
  // Forwards to the shared ease, which stays alive while any transition made from the description
  // holds it.
  float Evaluate(float t, float b, float c, float d) const override { return ease_->Evaluate(t, b, c, d); }

 private:
  std::shared_ptr<Tweening::Tween> ease_;
};

std::unique_ptr<Tweening::Tween> ShareEase(std::shared_ptr<Tweening::Tween> ease) {
  return ease ? std::make_unique<SharedEase>(std::move(ease)) : nullptr;
}

std::unique_ptr<MusicPlayer> DefaultMusicPlayer(std::unique_ptr<MusicPlayer> player) {
  // Without a given player, the game plays music through a SoundMusicPlayer.
  return player ? std::move(player) : std::make_unique<SoundMusicPlayer>();
}

}  // namespace

Game* Game::Current() { return gGame; }

Game::Game(Lanternkit::TScript* script, std::unique_ptr<MusicPlayer> music)
    : music_(DefaultMusicPlayer(std::move(music))), machine_(this), widgets_(std::make_unique<WidgetAccess>()) {
  gGame = this;
  DisplayServices::Install(this);
  // Without a given script, the game uses the window manager's script, if there is one.
  script_ = script ? script : WindowManagerScript();
  // Widget and keyframe commands go to the main script's coroutine.
  ScriptCommand::SetMainScriptSource(+[]() -> Lanternkit::TScript* {
    return gGame ? gGame->Script() : nullptr;
  });
  RegisterScriptFunctions();
  RegisterEngineDisplayTypes();
  // Run after the script functions and display types are registered, so the file can use them.
  if (script_) script_->DoLuaFile("kiv/kivutilities.lua");
  RegisterState("BaseGameState", &CreateStateOf<BaseGameState>);
  random_.Seed(static_cast<uint32_t>(std::time(nullptr)));
  LoadWatermark();
}

void Game::LoadWatermark() {
  watermark_ = std::make_unique<Watermark>();
  // A watermark that fails to load is dropped, so Draw and OnFullScreenChanged skip it.
  if (!watermark_->Load()) {
    watermark_.reset();
    return;
  }
  int width = 800, height = 600;
  GetGameSize(width, height);
  watermark_->Layout(width, height);
}

Game::~Game() {
  // Shutdown runs before gGame is cleared, so the states released during it still find the game.
  Shutdown();
  if (gGame == this) {
    gGame = nullptr;
    DisplayServices::Install(nullptr);
  }
}

void Game::RegisterEngineDisplayTypes() {
  // The widget, particle and layout types register themselves with their modules.
  RegisterDisplayType("KivBitmap", &CreateDisplayObjectOf<Bitmap>);
  RegisterDisplayType("KivContainer", &CreateDisplayObjectOf<DisplayObjectContainer>);
  RegisterDisplayType("KivMovieClip", &CreateDisplayObjectOf<MovieClip>);
  RegisterDisplayType("KivParticles", &Particles::Create);
  RegisterDisplayType("TransitionFade", &CreateDisplayObjectOf<Tweening::TransitionFade>);
  RegisterDisplayType("TransitionNone", &CreateDisplayObjectOf<Tweening::TransitionNone>);

  // The widgets and layout containers, their script constants and the widget-access answers.
  RegisterWidgetTypes(DisplayTypeRegistry::Instance(), script_);
  SetWidgetAccess(std::make_unique<KivWidgetAccess>());
}

void Game::RegisterDisplayType(const std::string& name, DisplayCreateFunction create) {
  DisplayTypeRegistry::Instance().Register(name, create, script_);
}

void Game::RegisterState(const std::string& name, StateCreateFunction create) {
  // A null creator is ignored; a name given twice keeps the later creator.
  if (create) stateTypes_[name] = create;
}

std::shared_ptr<BaseGameState> Game::CreateState(const std::string& name) const {
  auto it = stateTypes_.find(name);
  // Null for a name that was never registered.
  return it == stateTypes_.end() ? nullptr : it->second();
}

void Game::SetWidgetAccess(std::unique_ptr<WidgetAccess> access) {
  if (access) widgets_ = std::move(access);
}

void Game::GetGameSize(int& width, int& height) const {
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  width = context ? context->Width() : 800;
  height = context ? context->Height() : 600;
}

// --- transitions ---

void Game::SetDefaultTransition(const std::string& typeName, std::map<std::string, std::string> parameters,
                                std::shared_ptr<Tweening::Tween> ease, float duration) {
  // The old default is retired rather than deleted, because it may be mid-call this frame; it goes
  // at the end of the next Update.
  if (currentTransition_ == defaultTransition_.get()) currentTransition_ = nullptr;
  if (defaultTransition_) retiredTransitions_.push_back(std::move(defaultTransition_));
  DisplayObject* created = DisplayTypeRegistry::Instance().Create(typeName);
  // A type that creates something other than a transition is deleted and logged. Any failure
  // leaves no default transition.
  if (created && !created->Is<Transition>()) {
    Lanternkit::LogPrintf("SetDefaultTransition: '%s' is not a transition", typeName.c_str());
    delete created;
    created = nullptr;
  }
  if (!created) return;
  defaultTransition_.reset(static_cast<Transition*>(created));
  defaultTransition_->SetRealTime(true);
  defaultTransition_->SetDuration(duration);
  if (ease) {
    defaultTransition_->SetEase(ShareEase(std::move(ease)));
  }
  defaultTransition_->SetParameters(std::move(parameters));
}

void Game::RetireCurrentTransition() {
  // Only a state's own transition is retired; the default one stays for later changes.
  if (currentTransition_ && currentTransition_ != defaultTransition_.get() && ownedTransition_)
    retiredTransitions_.push_back(std::move(ownedTransition_));
  if (currentTransition_) currentTransition_->Stop();
  currentTransition_ = nullptr;
}

void Game::SetUpTransition(BaseGameState* state) {
  RetireCurrentTransition();
  const TransitionDescription* description = state ? state->GetTransitionDescription() : nullptr;
  // The state's own description wins; without a usable one, the default transition plays.
  if (description && description->create) {
    DisplayObject* created = description->create();
    if (created && created->Is<Transition>()) {
      ownedTransition_.reset(static_cast<Transition*>(created));
      ownedTransition_->SetRealTime(description->realTime);
      ownedTransition_->SetDuration(description->duration);
      if (description->ease) {
        ownedTransition_->SetEase(ShareEase(description->ease));
      }
      ownedTransition_->SetParameters(description->parameters);
      currentTransition_ = ownedTransition_.get();
    } else {
      delete created;
    }
  }
  if (!currentTransition_) currentTransition_ = defaultTransition_.get();
  // Each prepared transition reports its end to Game::OnTransitionFinished.
  if (currentTransition_) currentTransition_->SetEndAction(std::make_unique<GameTransitionAction>(*this));
}

void Game::StartTransition(const std::shared_ptr<Lanternkit::TTexture>& oldPicture, BaseGameState* top) {
  // Without a transition, the top is told right away that one finished, so its clock starts.
  if (!currentTransition_) {
    if (top) top->OnTransitionFinished();
    return;
  }
  currentTransition_->SetOldPicture(oldPicture);
  // The new picture is captured after the stack changed, and only when the transition shows it.
  currentTransition_->SetNewPicture(currentTransition_->ShowsNewPicture() ? CaptureScreen() : nullptr);
  currentTransition_->Start();
  if (top) top->OnTransitionStarted();
}

void Game::OnTransitionFinished() {
  RetireCurrentTransition();
  if (auto top = GetTopState()) top->OnTransitionFinished();
}

// --- the screen stack ---

std::shared_ptr<BaseGameState> Game::GetTopState() const {
  return std::static_pointer_cast<BaseGameState>(machine_.GetCurrentState());
}

BaseGameState* Game::ScreenAt(size_t depthFromBottom) const {
  return static_cast<BaseGameState*>(machine_.StateAt(depthFromBottom).get());
}

void Game::ParkStack(size_t keep) {
  // Keeps shared references to the states from index keep upward. Example: with depth 3 and keep
  // 2, only the top is parked, so it outlives the machine's removal until ReleaseParkedStates.
  for (size_t i = keep; i < machine_.Depth(); ++i) parkedStates_.push_back(machine_.StateAt(i));
}

void Game::ReleaseParkedStates() {
  // States released here may release others (their stages, scripts): take the list first.
  std::vector<std::shared_ptr<State>> parked;
  parked.swap(parkedStates_);
  parked.clear();
}

void Game::SwapScreen(std::shared_ptr<BaseGameState> state) {
  if (!state) return;
  SetUpTransition(state.get());
  if (currentTransition_) {
    // capturedScreen_ is reset at the start of each Update, so several changes in one frame share
    // the first picture, taken before any of them.
    if (!capturedScreen_) capturedScreen_ = CaptureScreen();
  }
  // Only the top is parked, since only it is replaced.
  if (machine_.Depth() > 0) ParkStack(machine_.Depth() - 1);
  machine_.ChangeState(state);
  StartTransition(capturedScreen_, GetTopState().get());
}

void Game::PushScreen(std::shared_ptr<BaseGameState> state) {
  if (!state) return;
  SetUpTransition(state.get());
  if (currentTransition_) {
    if (!capturedScreen_) capturedScreen_ = CaptureScreen();
  }
  machine_.PushState(state);
  StartTransition(capturedScreen_, GetTopState().get());
}

void Game::PopScreen() {
  if (machine_.Depth() == 0) return;
  // Captured every time, since the transition is known only after the pop.
  if (!capturedScreen_) capturedScreen_ = CaptureScreen();
  ParkStack(machine_.Depth() - 1);
  machine_.PopState();
  std::shared_ptr<BaseGameState> top = GetTopState();
  if (!top) {
    // Nothing left to show a transition for.
    RetireCurrentTransition();
    return;
  }
  // The transition belongs to the newly uncovered top.
  SetUpTransition(top.get());
  StartTransition(capturedScreen_, top.get());
}

void Game::PopAllScreens() {
  ParkStack(0);
  // Every state is parked first, so clearing the machine destroys none of them during this call.
  machine_.ClearStates();
  music_.Clear();
}

void Game::Shutdown() {
  // Screens and the transition go first. The states and transitions set aside are released last,
  // once nothing refers to them.
  PopAllScreens();
  RetireCurrentTransition();
  stateUnderConstruction_.reset();
  constructionStack_.clear();
  ReleaseParkedStates();
  retiredTransitions_.clear();
}

// --- frame ---

void Game::RunVanishSet() {
  std::set<Object::Id> ids;
  // Swapped first, so objects vanished while others are deleted wait for the next run. Ids whose
  // object is already gone are skipped.
  ids.swap(vanishSet_);
  for (Object::Id id : ids) {
    DisplayObject* object = Object::FindAs<DisplayObject>(id);
    if (!object) continue;
    if (DisplayObjectContainer* parent = object->GetParent()) parent->RemoveChild(object);
    delete object;
  }
}

void Game::Update() {
  capturedScreen_.reset();
  // While a transition is current, neither the vanish set nor the states run; the game beneath
  // stands still.
  if (Transition* transition = currentTransition_) {
    transition->Update();
  } else {
    RunVanishSet();
    machine_.Update();
  }
  // Retired transitions and parked states are released here, after every call of the frame has
  // returned.
  retiredTransitions_.clear();
  ReleaseParkedStates();
}

void Game::Draw() {
  // Every screen is drawn from the bottom up, so lower screens show under dialogs.
  for (size_t i = 0; i < machine_.Depth(); ++i) {
    std::shared_ptr<State> state = machine_.StateAt(i);
    static_cast<BaseGameState*>(state.get())->Draw(*this);
  }
  // A running transition is drawn over the screens, then the watermark over everything.
  if (currentTransition_ && currentTransition_->IsRunning()) currentTransition_->Draw(IdentityDrawSpec());
  if (watermark_) watermark_->Draw();
}

std::shared_ptr<Lanternkit::TTexture> Game::CaptureScreen() {
  ++captureCount_;
  int width = 800, height = 600;
  GetGameSize(width, height);
  // A size outside 1 to 8192 gives no picture.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  auto texture = Lanternkit::TTexture::Create(width, height, true);
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  Lanternkit::TRenderer* renderer = context ? context->Renderer() : nullptr;
  // Without a renderer or a render target, the texture is returned undrawn.
  if (!texture || !renderer || !texture->BeginRenderTarget()) return texture;
  Lanternkit::TMatrix2D savedTransform = renderer->Transform();
  int savedBlend = renderer->BlendMode();
  renderer->Begin2d();
  renderer->SetTransform(Lanternkit::TMatrix2D::Identity());
  renderer->SetClipRect(nullptr);
  // Cleared to opaque black, so transparent screens capture over black.
  renderer->Clear({0, 0, 0, 1});
  Draw();
  renderer->End2d();
  texture->EndRenderTarget();
  // The renderer's transform and blend mode are restored after drawing into the texture.
  renderer->SetTransform(savedTransform);
  renderer->SetBlendMode(savedBlend);
  return texture;
}

// --- input: nothing but characters and the fourth mouse notification while a transition plays ---

bool Game::OnMouseRelease(Lanternkit::TPoint point) {
  // Refused while a transition is current.
  if (currentTransition_) return false;
  auto top = GetTopState();
  return top && top->OnMouseRelease(*this, point);
}

bool Game::OnMousePress(Lanternkit::TPoint point) {
  if (currentTransition_) return false;
  auto top = GetTopState();
  return top && top->OnMousePress(*this, point);
}

bool Game::OnMouseMove(Lanternkit::TPoint point) {
  if (currentTransition_) return false;
  auto top = GetTopState();
  return top && top->OnMouseMove(*this, point);
}

bool Game::OnNotify() {
  if (currentTransition_) return false;
  auto top = GetTopState();
  return top && top->OnNotify(*this);
}

// Not blocked by a transition, unlike the other mouse input.
bool Game::OnMouseOther(Lanternkit::TPoint point) {
  auto top = GetTopState();
  return top && top->OnMouseOther(*this, point);
}

bool Game::OnKeyPress(int key, int flags) {
  if (currentTransition_) return false;
  auto top = GetTopState();
  return top && top->OnKeyPress(*this, key, flags);
}

bool Game::OnKeyRelease(int key) {
  if (currentTransition_) return false;
  auto top = GetTopState();
  return top && top->OnKeyRelease(*this, key);
}

// Characters reach the top even while a transition plays.
bool Game::OnCharacter(int code) {
  auto top = GetTopState();
  return top && top->OnCharacter(*this, code);
}

// --- services ---

void Game::Vanish(DisplayObject& object) {
  // Hidden at once; deleted by the next Update that runs without a transition.
  object.SetVisible(false);
  vanishSet_.insert(object.GetId());
}

void Game::CloseScreen(Stage& stage) {
  auto top = GetTopState();
  // Pops only when the stage belongs to the top screen; any other stage is ignored.
  if (top && &stage == &top->GetStage()) PopScreen();
}

DisplayObject* Game::FindInTopStage(const std::string& name) const {
  auto top = GetTopState();
  return top ? top->GetStage().FindChildByName(name) : nullptr;
}

void Game::SetFocus(const std::string& name) {
  auto top = GetTopState();
  DisplayObject* object = FindInTopStage(name);
  // Focus is set only on an interactive object of the top stage.
  if (top && object && object->AsInteractive()) top->GetStage().SetFocus(object->AsInteractive());
}

void Game::OnActivate(bool active) {
  // Recorded even when no screen is on the stack.
  active_ = active;
  auto top = GetTopState();
  if (!top) return;
  if (active) {
    top->OnActivate();
  } else {
    top->OnDeactivate();
  }
}

void Game::OnFullScreenChanged(bool fullScreen) {
  // Every screen is rescaled, not just the top, so lower screens are right when uncovered.
  for (size_t i = 0; i < machine_.Depth(); ++i) {
    std::shared_ptr<State> state = machine_.StateAt(i);
    static_cast<BaseGameState*>(state.get())->OnFullScreenChanged(fullScreen);
  }
  if (watermark_) {
    int width = 800, height = 600;
    GetGameSize(width, height);
    watermark_->Layout(width, height);
  }
}

}  // namespace KIV::Core
